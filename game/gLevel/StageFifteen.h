#pragma once
// Level script of planet 15 (gems clustered round each Nimbet, volcanoes that fire upward): six
// missions as runs of placements, every scripted entry moving at one speed.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageFifteen final : public LevelDesign {
  public:
    StageFifteen() : LevelDesign(15) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Gem() const { return Stage(os.obs_stage15_gem()); }
    Piece Volcano() const { return Attack(os.obs_stage15_volcano()); }
    // Groups that several missions repeat unchanged.
    void C1ToC11();
    void O1ToO9();
    void C4ToC11();
    void O1ToO6();
    void O1ToO5();
    void C4ToC8();
    void O13ToO14();
    void O14ToO16();
    void C1ToC2();
    void C9ToC10();
    void O11ToO12();
    void O8();
    void C4ToC6();
    void C2();
};
