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
};
