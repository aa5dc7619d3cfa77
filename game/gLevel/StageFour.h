#pragma once
// Level script of planet 4 (dancing and big flowers): six missions as runs of placements.
#include "gLevel/LevelDesign.h"

class StageFour final : public LevelDesign {
  public:
    StageFour() : LevelDesign(4) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece DancingFlower() const { return StageSpecial(os.obs_stage4_dancingFlower()); }
};
