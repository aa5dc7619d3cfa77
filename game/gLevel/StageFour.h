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
    // Groups that several missions repeat unchanged.
    void O1ToO8(), C1ToC4(), O1ToO5(), O7ToO8(), C1ToC3(), O1ToO4(), O1ToO4Of3();
    // Groups that several missions repeat with some values changed.
    void C5ToC7(double x, double dx);
};
