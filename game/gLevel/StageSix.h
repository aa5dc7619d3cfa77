#pragma once
// Level script of planet 6 (Christmas trees that shoot, turning santa aliens): six missions as
// runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSix final : public LevelDesign {
  public:
    StageSix() : LevelDesign(6) {}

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

    Piece Tree() const { return {os.attackID(), os.obs_stage6_xMasTree()}; }
    Piece Santa() const { return {os.stageID(), os.obs_stage6_santaAlien()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Regular(int32_t poolNumber) const { return {os.regularID(), poolNumber}; }

    // The mission header with the cursor y at disYM.
    void Header(double a, double b);
    // One entry dx right of the cursor at height y; the cursor stays on it. A Nimbet counts.
    void Put(double dx, double y, Piece piece, double speed, double rotation, int32_t movement);
    // A shooting tree dx right of the cursor and its partner disXM right of it, both at y; the
    // cursor ends on the partner.
    void TreePair(double dx, double y, Piece partner, double speed);

    const double W = vs.screenWFull();
    const double H = vs.screenHFull();
    const double Hh = vs.screenHHalf();
};
