#pragma once
// Level script of planet 10 (disappearing balls, droppings): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageTen final : public LevelDesign {
  public:
    StageTen() : LevelDesign(10) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece DisappearBall() const { return Stage(os.obs_stage10_disappearBall()); }
    Piece Shit() const { return Stage(os.obs_stage10_shit()); }
    // Groups that several missions repeat unchanged.
    void O1ToO7(), O1ToO4(), C2ToC7(), O1ToO3(), C3ToC7(), O3ToO4(), O5ToO6(), O4(), C3ToC5();
    // Groups that several missions repeat with some values changed.
    void O1(int32_t movement);
    void O2(double x);
    void O5(double y, int32_t movement);
    void O9ToO13(Piece piece);
    void C1(Piece tip, int32_t movement, int32_t nimbetMovement);
    void C2(Piece middle, int32_t movement, int32_t middleMovement);
    void C8(int32_t movement, int32_t movement2);
    void C8LastFive(int32_t movement, int32_t movement2);
    void WideningColumns(int32_t movement);
};
