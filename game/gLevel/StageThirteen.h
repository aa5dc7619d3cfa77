#pragma once
// Level script of planet 13 (meltingTs and sleepingAs among stop-sign grids, hole columns and
// prison blocks): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageThirteen final : public LevelDesign {
  public:
    StageThirteen() : LevelDesign(13) {}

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

    // The words of the figure lists, each with the kind it is always placed with.
    Piece MeltingT() const { return {os.stageID(), os.obs_stage13_meltingT()}; }
    Piece SleepingA() const { return {os.stageID(), os.obs_stage13_sleepingA()}; }
    Piece StopSign() const { return {os.regularID(), os.obs_stopSign()}; }
    Piece Traffic() const { return {os.regularID(), os.obs_traffic()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }
    Piece TissueBox() const { return {os.regularID(), os.obs_tissueBox()}; }
    Piece Wheel() const { return {os.regularID(), os.obs_wheel()}; }
    Piece Sofa() const { return {os.regularID(), os.obs_sofa()}; }
    Piece Fridge() const { return {os.regularID(), os.obs_frige()}; }
    Piece WashingMac() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece LightBulb() const { return {os.regularID(), os.obs_lightBulb()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }
    Piece Pencil() const { return {os.specialID(), os.obs_special_pencil()}; }
    Piece Cola() const { return {os.specialID(), os.obs_special_cola()}; }
    Piece Asteroid() const { return {os.universeID(), os.obs_u1_asteroid_s()}; }
    Piece Log() const { return {os.universeID(), os.obs_u1_log()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }

    // The mission header with the opening cursor y.
    void Header(double a, double b, double y);
    // Moves the cursor x by `step`, then places one entry at the cursor at height y, which the
    // cursor keeps. A Nimbet counts.
    void Put(double step, double y, Piece piece, double speed, double rotation, int32_t movement);

    const double W = vs.screenWFull();
    const double H = vs.screenHFull();
};
