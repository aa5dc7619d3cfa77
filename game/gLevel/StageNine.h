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
    // Groups that several missions repeat, with the values that change as parameters.
    void O1ToO2();
    void O3(bool fourMore);
    void O4();
    void O5ToO8(Step stairStart);
    void O1ToO10(double gridStep);
    void O11ToO12(double dx, double speed);
    void O13ToO15(double speed);
    void O16ToO18(double tvSpeed, double wallX, double wallSpeed);
    void C1ToC5(double secondPairStep);
    void C6ToC10();
    void C8ToC10(double speed);
    void C6ToC17(double speed, double checkerSpeed);
};
