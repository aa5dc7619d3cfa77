#pragma once
// Level script of planet 6 (Christmas trees that shoot, turning santa aliens): six missions as
// runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSix final : public LevelDesign {
  public:
    StageSix() : LevelDesign(6) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Santa() const { return Stage(os.obs_stage6_santaAlien()); }
    Piece Tree() const { return Attack(os.obs_stage6_xMasTree()); }

    // A shooting tree dx right of the cursor and its partner disXM right of it, both at y; the
    // cursor ends on the partner.
    void TreePair(double dx, double y, Piece partner, double speed);
    // Groups that several missions repeat with some values changed.
    void O1(double dx, double speed);
    void PairsFiveToNine(double dx, double speed);
    void O2(double y, double speed);
    void O3(double dx, double y, double speed);
    void O2ToO5(double speed);
    void C1ToC7(double lastPairY, double lastY);
    void C3(double speed, Piece sixth, double lastY);
    void C5ToC7(double speed, double lastY);
    void C6ToC7(double speed);
    void C8ToC9(double sofaSpeed);
};
