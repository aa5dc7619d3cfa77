#pragma once
// Level script of planet 3 (rainbows, ball fairies): six missions as runs of placements.
#include "gLevel/LevelDesign.h"

class StageThree final : public LevelDesign {
  public:
    StageThree() : LevelDesign(3) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece BallFairy() const { return Stage(os.obs_stage3_ballFairy()); }
    Piece Rainbow() const { return Stage(os.obs_stage3_rainbow()); }
    // Groups that several missions repeat unchanged.
    void O1ToO2(), O15ToO16();
    // Groups that several missions repeat with some values changed.
    void O3(double dx, int32_t movement);
};
