#pragma once
// Level script of planet 16 (robots and cars that shoot): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSixteen final : public LevelDesign {
  public:
    StageSixteen() : LevelDesign(16) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Car() const { return Attack(os.obs_stage16_car()); }
    Piece Robot() const { return Attack(os.obs_stage16_robot()); }

    // Groups that several missions repeat, with the values that change as parameters.
    void TvLine(Step firstX, Step firstY);
    void O1();
    void WallAndGrid();
    void O2ToO6(Formation firstTwoColumns, int fastRobots);
    void O4(Formation firstTwoColumns);
    void O5(double x, double x2, double x3);
    void FastLine(double x, int robots);
    void O7(bool washingMacs = false);
    void O8(double x, Piece piece, Piece piece2);
    void O9(double speed, Piece sixth, Step lastX);
    void O10(Piece piece, Piece piece2, double y);
    void C1ToC3();
    void C2ToC4();
    void C4(Piece second, Piece third, Piece last);
    void C5ToC6(double x, double y);
    void WallsAndArrow(bool pencils);
};
