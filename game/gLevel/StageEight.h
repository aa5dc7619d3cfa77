#pragma once
// Level script of planet 8 (snowwomen, frozen men): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageEight final : public LevelDesign {
  public:
    StageEight() : LevelDesign(8) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece FrozenMan() const { return Stage(os.obs_stage8_frozenMan()); }
    Piece Snowwoman() const { return Stage(os.obs_stage8_snowwoman()); }
    // Groups that several missions repeat with some values changed.
    void C13(double dx);
    void C2ToC4(double dx, Formation formation, Formation formation2);
    void PencilsAndColas(Step x);
    // Groups that several missions repeat unchanged.
    void MidRowAndFastRow();
};
