#pragma once
// Level script of planet 10 (disappearing balls, droppings): six missions as runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageTen final : public LevelDesign {
  public:
    StageTen() : LevelDesign(10) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The base's mission header, then the cursor's start height.
    void Header(double a, double b);
    // The base's random step, then the closing segment's start height.
    void RandomSegment(int32_t length);
    // One single entry at the cursor x, the cursor y first set to y: selection, then values.
    void Place(double y, int32_t kind, int32_t poolNumber, double speed, double rotation,
               int32_t movement);
    // Fractions of the screen, as the missions write positions.
    double W(double f) const { return vs.screenWFull() * f; }
    double H(double f) const { return vs.screenHFull() * f; }
};
