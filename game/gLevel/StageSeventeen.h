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
    struct Piece {
        int32_t kind;
        int32_t poolNumber;
    };
    // One cursor move as the mission tables write it: to a value, by a distance, or none.
    struct Step {
        double value;
        bool set;
    };
    static constexpr Step To(double value) { return {value, true}; }
    static constexpr Step By(double distance) { return {distance, false}; }
    static constexpr Step Keep{0, false};

    Piece IronPo() const { return {os.stageID(), os.obs_stage17_ironPo()}; }
    Piece Rex() const { return {os.attackID(), os.obs_stage17_Rex()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Log() const { return {os.universeID(), os.obs_u1_log()}; }
    Piece Asteroid() const { return {os.universeID(), os.obs_u1_asteroid_s()}; }
    Piece Wheel() const { return {os.regularID(), os.obs_wheel()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }

    // The mission header; the cursor starts at 0.2 H.
    void Header(double a, double b);
    // The random segment; the closing starts again from (1.2 W, 0.2 H).
    void RandomSegment(int32_t length);
    // Moves the cursor x and hands it back: where a formation starts.
    double MoveX(Step x);
    // Moves the cursor, then places one entry on it.
    void Put(Step x, Step y, Piece piece, double speed, double rotation, int32_t movement);

    // speedXM + speedXSS, the pace of most of the planet's placements, and speedXL + speedXSS,
    // that of its universe debris from mission 3 on.
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
    const double speedXLSS = vs.speedXL() + vs.speedXSS();
};
