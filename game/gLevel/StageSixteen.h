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

    Piece Robot() const { return {os.attackID(), os.obs_stage16_robot()}; }
    Piece Car() const { return {os.attackID(), os.obs_stage16_car()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }
    Piece TissueBox() const { return {os.regularID(), os.obs_tissueBox()}; }
    Piece WashingMac() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece LightBulb() const { return {os.regularID(), os.obs_lightBulb()}; }
    Piece Sofa() const { return {os.regularID(), os.obs_sofa()}; }
    Piece Pencil() const { return {os.specialID(), os.obs_special_pencil()}; }

    // The mission header; the cursor starts at mid-height.
    void Header(double a, double b);
    // The random segment; the closing starts again from (1.2 W, 0.5 H).
    void RandomSegment(int32_t length);
    // Moves the cursor x and hands it back: where a formation starts.
    double MoveX(Step x);
    // Moves the cursor, then places one entry on it.
    void Put(Step x, Step y, Piece piece, double speed, double rotation, int32_t movement);

    // speedXM + speedXSS, the pace of most of the planet's placements.
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
};
