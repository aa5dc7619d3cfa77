#pragma once
// Level script of planet 17 (ironPo, and Rex that shoot leftwards): six missions as runs of
// placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSeventeen final : public LevelDesign {
  public:
    StageSeventeen() : LevelDesign(17) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece IronPo() const { return Stage(os.obs_stage17_ironPo()); }
    Piece Rex() const { return Attack(os.obs_stage17_Rex()); }

    // Groups that several missions repeat unchanged.
    void O1ToO3(), O1ToO9(), C1ToC2(), C4ToC5(), C1ToC7(), C6ToC7(), Run06HSetBack(),
        RexTrioFarAndVs();
    // Groups that several missions repeat with some values changed.
    void FastWave(int32_t first, int32_t second, Piece third);
    void RexTrioAndWall(double x);
    void Run02H(Step x, Piece third);
    void Run04H(Step x, Step third);
    void Run08H(Step x, Piece second);
    void Run06HTight(Piece third, Piece trioMiddle);
    void FireBallTrio(double y1, double y2, double y3);
    void Lattice(Piece bottom);
    void WallAndLogs(Step wallX, double back);
    void WallAndLogColumn(double wallX);
    void TriosAndChevron(Piece fourth);
    void DebrisChain(double speed, Piece first, Piece seventh);
    void RexStairRun(Step x, double y);
};
