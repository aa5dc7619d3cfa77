#pragma once
// Level script of planet 1 (hats, coconuts): six missions as runs of placements.
#include "gLevel/LevelDesign.h"

class StageOne final : public LevelDesign {
  public:
    StageOne() : LevelDesign(1) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Coconut() const { return Stage(os.obs_stage1_coconut()); }
    // Groups that several missions repeat unchanged.
    void O1ToO13(), C8ToC11(), O1ToO8(), C8ToC10(), O1ToO3();
    // Groups that several missions repeat with some values changed.
    void C3ToC4(Step first);
    void C5ToC6(Step x);
    void PencilCluster(Step x);
};
