#pragma once
// Level script of planet 14 (still tubes, turning roaches): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageFourteen final : public LevelDesign {
  public:
    StageFourteen() : LevelDesign(14) {}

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

    // The words of the group tables, each with the kind it is always placed with.
    Piece Tube() const { return {os.stageID(), os.obs_stage14_tube()}; }
    Piece Roach() const { return {os.stageID(), os.obs_stage14_roach()}; }
    Piece LightBulb() const { return {os.regularID(), os.obs_lightBulb()}; }
    Piece TissueBox() const { return {os.regularID(), os.obs_tissueBox()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }

    // Moves the cursor x by `step`, then places one entry at the cursor at height y, which the
    // cursor keeps. A Nimbet counts.
    void Put(double step, double y, Piece piece, double speed, double rotation, int32_t movement);
    // Sets the cursor x to x, then places one entry there as Put does.
    void PutTo(double x, double y, Piece piece, double speed, double rotation, int32_t movement);
    // Places one entry at x (an expression on the cursor x) and height y; the cursor x stays.
    void PutAt(double x, double y, Piece piece, double speed, double rotation, int32_t movement);

    const double W = vs.screenWFull();
    const double H = vs.screenHFull();
    const double Hh = vs.screenHHalf();
};
