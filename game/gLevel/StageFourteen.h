#pragma once
// Level script of planet 14 (still tubes, turning roaches): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageFourteen final : public LevelDesign {
  public:
    StageFourteen() : LevelDesign(14) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Roach() const { return Stage(os.obs_stage14_roach()); }
    Piece Tube() const { return Stage(os.obs_stage14_tube()); }

    const double W = vs.screenWFull();
    const double H = vs.screenHFull();
    const double Hh = vs.screenHHalf();
    // Groups that several missions repeat unchanged.
    void RoachColumn();
    void RoachColumnOf4();
    void GridOfColasAnd();
    void SnakingTubeCorridorAt();
    void LightBulbTrio();
    void RoachTrio();
    void ZigzagOfTubesBetween();
    void SnakingTubeCorridorAtOf2();
    void LowRowOfTen();
    void LightBulbTrioOf1();
    void LightBulbTrio3();
    void RoachPairAtW();
    void TwoFastLightBulbs();
};
