#pragma once
// Level script of planet 11 (whisky bottles, eggplants that shoot off): six missions as runs of
// placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageEleven final : public LevelDesign {
  public:
    StageEleven() : LevelDesign(11) {}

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
    Piece Whisky() const { return {os.stageSpecialID(), os.obs_stage11_whisky()}; }
    Piece EggPlant() const { return {os.stageSpecialID(), os.obs_stage11_eggPlant()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece WashingMac() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece Sofa() const { return {os.regularID(), os.obs_sofa()}; }
    Piece Frige() const { return {os.regularID(), os.obs_frige()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }
    Piece Asteroid() const { return {os.universeID(), os.obs_u1_asteroid_s()}; }

    // One single entry at the cursor x, the cursor y first set to y: selection, then values.
    void Put(Piece piece, double y, double speed, double rotation, int32_t movement);
};
