#pragma once
// Level script of planet 15 (gems clustered round each Nimbet, volcanoes that fire upward): six
// missions as runs of placements, every scripted entry moving at one speed.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageFifteen final : public LevelDesign {
  public:
    StageFifteen() : LevelDesign(15) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Gem() const { return Stage(os.obs_stage15_gem()); }
    Piece Volcano() const { return Attack(os.obs_stage15_volcano()); }
};
