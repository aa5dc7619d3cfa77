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
    struct Piece {
        int32_t kind;
        int32_t poolNumber;
    };

    // The words of the figure lists, each with the kind it is always selected as.
    Piece Gem() const { return {os.stageID(), os.obs_stage15_gem()}; }
    Piece Volcano() const { return {os.attackID(), os.obs_stage15_volcano()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }
    Piece WashingMac() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece StopSign() const { return {os.regularID(), os.obs_stopSign()}; }
    Piece Traffic() const { return {os.regularID(), os.obs_traffic()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }

    // The mission header, then the opening cursor y.
    void Header(double a, double b);
    // The random segment of `length` entries, then the closing cursor y.
    void RandomSegment(int32_t length);
    // One single entry at the cursor x, the cursor y first set to y, at the planet's one speed.
    void Put(Piece piece, double y, double rotation, int32_t movement);
};
