#pragma once
// Level script of planet 12 (fire octopuses that shoot, fire birds that shoot off): six missions
// as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageTwelve final : public LevelDesign {
  public:
    StageTwelve() : LevelDesign(12) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece FireBird() const { return StageSpecial(os.obs_stage12_fireBird()); }
    Piece FireOct() const { return Attack(os.obs_stage12_fireOct()); }
    // Groups that several missions repeat unchanged.
    void O1ToO9(), C1ToC5(), O1ToO7(), C3ToC5(), O1ToO4(), C4ToC5(), C1ToC2(), O5(),
        FireOctsAndKnots();
    // Groups that several missions repeat with some values changed.
    void Walls(double speed);
    void Diagonals(double speed);
    void C2(double tvSpeed, Step runStart, double jumpX);
    void FireBirdRun(Step first);
};
