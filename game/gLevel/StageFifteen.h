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
    void C1ToC11(), O1ToO9(), C4ToC11(), O1ToO6(), O1ToO5(), C4ToC8(), O13ToO14(), O14ToO16(),
        C9ToC10(), ClusterAndWashingMac(), O8(), C4ToC6();
    // Groups that several missions repeat with some values changed.
    void O15ToO16(double x, double x2);
    void C1(int32_t movement);
    void C7(int32_t movement);
    void O7(double x, double dx);
    void O13(double x);
    void O14(double x);
    void C9(double x);
    void C2(double x, double y);
    void O8Of1(double x);
    void C3(double x);
    void FireBallLine(double x, double y, int32_t movement);
    void FiveFireBalls(double x, int32_t movement);
};
