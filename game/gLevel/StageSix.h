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

    Piece Regular(int32_t poolNumber) const { return {os.regularID(), poolNumber}; }

    // A shooting tree dx right of the cursor and its partner disXM right of it, both at y; the
    // cursor ends on the partner.
    void TreePair(double dx, double y, Piece partner, double speed);

    const double W = vs.screenWFull();
    const double H = vs.screenHFull();
    const double Hh = vs.screenHHalf();
    // Groups that several missions repeat unchanged.
    void O2ToO5(double speed);
    void O1(double speed);
    void C5ToC7(double speed);
    void C3(double speed);
    void C6ToC7(double speed);
};
