#pragma once
// Level script of planet 13 (meltingTs and sleepingAs among stop-sign grids, hole columns and
// prison blocks): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageThirteen final : public LevelDesign {
  public:
    StageThirteen() : LevelDesign(13) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece MeltingT() const { return Stage(os.obs_stage13_meltingT()); }
    Piece SleepingA() const { return Stage(os.obs_stage13_sleepingA()); }
    // Groups that several missions repeat with some values changed.
    void O1(double y, double y2, double dx);
};
