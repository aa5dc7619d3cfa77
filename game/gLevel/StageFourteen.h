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
    // Shapes several missions share; each starts from the cursor after its step.
    void RoachTrio(double speed);
    void TubeCorridor(double y, int32_t movement, int32_t lastMovement);
    void SnakingFloor(int32_t movement);
    void SnakingNimbetLine();
    void RoachPairAndGrid(Step x);
    void FirstBulbCluster(double speed);
    void SecondBulbCluster(double speed);
    void FastBulbsAndFields();
    void BulbNimbetPrisonForm(Step x, double nimbetY, double speed);
    void TissueBoxLine();
    // Groups that several missions repeat unchanged.
    void SnakingTubeCorridors(), LowTubeRow(), O12ToO14(), O10ToO24(), O11ToO17(), TubeZigzag();
    // Groups that several missions repeat with some values changed.
    void O1ToO8(int32_t lastLowTube, int32_t lastHighTube, double vDownX);
    void RacingStream(Piece last);
    void C16ToC20(double trioSpeed, double lineSpeed);
    void MixedNimbetLine(double speed);
    void C25ToC36(Piece inStaircase, Piece inZigzag);
};
