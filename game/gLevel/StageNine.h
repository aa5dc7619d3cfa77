#pragma once
// Level script of planet 9 (attacking birds, yattis): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageNine final : public LevelDesign {
  public:
    StageNine() : LevelDesign(9) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece AtkBird() const { return Attack(os.obs_stage9_atkBird()); }
    Piece Yatti() const { return Stage(os.obs_stage9_yatti()); }
    // Groups that several missions repeat unchanged.
    void O1ToO10(), O1ToO8(), C1ToC10(), O6ToO8(), C6ToC10(), O4(), C1ToC2(), O1ToO2();
    // Groups that several missions repeat with some values changed.
    void O11ToO12(double dx, double speed);
    void C8ToC10(double speed);
    void O13ToO15(double speed);
    void O5(double dx);
    void O11(double speed);
    void O21(double speed);
};
