#pragma once
// Level script of planet 12 (fire octopuses that shoot, fire birds that shoot off): six missions
// as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageTwelve final : public LevelDesign {
  public:
    StageTwelve() : LevelDesign(12) {}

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

    // The obstacles the missions place singly, with the kind each is selected as.
    Piece FireOct() const { return {os.attackID(), os.obs_stage12_fireOct()}; }
    Piece FireBird() const { return {os.stageSpecialID(), os.obs_stage12_fireBird()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }
    Piece WashingMac() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }
    Piece Wheel() const { return {os.regularID(), os.obs_wheel()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }
    Piece Cola() const { return {os.specialID(), os.obs_special_cola()}; }

    // One single entry at the cursor x, the cursor y first set to y: selection, then values.
    void Put(Piece piece, double y, double speed, double rotation, int32_t movement);
};
