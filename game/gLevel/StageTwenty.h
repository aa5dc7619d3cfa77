#pragma once
// Level script of planet 20 (roboE that shoots across, Vorgak that drops its shot): six
// missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageTwenty final : public LevelDesign {
  public:
    StageTwenty() : LevelDesign(20) {}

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

    // The planet's two obstacles always enter as attackers.
    Piece RoboE() const { return {os.attackID(), os.obs_stage20_roboE()}; }
    Piece Vorgak() const { return {os.attackID(), os.obs_stage20_Vorgak()}; }
    // Aliens pass their kind code as the pool number too.
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }
    Piece Regular(int32_t poolNumber) const { return {os.regularID(), poolNumber}; }
    Piece Traffic() const { return Regular(os.obs_traffic()); }
    Piece Bulb() const { return Regular(os.obs_lightBulb()); }
    Piece Wheel() const { return Regular(os.obs_wheel()); }
    Piece Sofa() const { return Regular(os.obs_sofa()); }
    Piece Tv() const { return Regular(os.obs_tv()); }
    Piece TissueBox() const { return Regular(os.obs_tissueBox()); }
    Piece FireBall() const { return Regular(os.obs_fireBall()); }
    Piece WashingMac() const { return Regular(os.obs_washingMac()); }
    Piece Frige() const { return Regular(os.obs_frige()); }
    Piece StopSign() const { return Regular(os.obs_stopSign()); }
    Piece Log() const { return {os.universeID(), os.obs_u1_log()}; }
    Piece Asteroid() const { return {os.universeID(), os.obs_u1_asteroid_s()}; }

    // The mission header with the cursor y at disYM.
    void Header(double a, double b);
    // One entry dx right of the cursor at height y (the base's step); the cursor stays on it.
    void Put(double dx, double y, Piece piece, double speed, double rotation, int32_t movement);

    const double Hh = vs.screenHHalf();
};
