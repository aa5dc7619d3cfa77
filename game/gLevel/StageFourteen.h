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
    // Groups that several missions repeat unchanged.
    void RoachColumn(), RoachColumnOf4(), ColaPencilGrid(), CorridorAndFloor(),
        BulbTrioToWall(), SnakingTubeCorridor(), LowTubeRow(), BulbTrioAgain(),
        BulbTrioOf1(), RoachPair(), FastBulbPair(), TubeZigzag();
    // Groups that several missions repeat with some values changed.
    void SnakingFloor(int32_t movement);
    void RoachTrio(double speed, double speed2);
    void MixedNimbetLine(double speed);
    void RacingStream(Piece piece);
};
