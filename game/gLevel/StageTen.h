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
    void O1ToO7();
    void O1ToO4();
    void C2ToC7();
    void O1ToO3();
    void O1();
    void C1();
    void C3ToC7();
    void O3ToO4();
    void C2();
    void O5ToO6();
    void O4();
    void C3ToC5();
    void O2();
};
