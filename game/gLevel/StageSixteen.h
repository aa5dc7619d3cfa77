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
    // The planet's obstacles, each with the kind it is placed as.
    Piece Car() const { return Attack(os.obs_stage16_car()); }
    Piece Robot() const { return Attack(os.obs_stage16_robot()); }

    // speedXM + speedXSS, the pace of most of the planet's placements.
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
    // Groups that several missions repeat unchanged.
    void O1ToO7(), O2ToO7(), O2ToO6(), C1ToC4(), C2ToC4(), C1ToC3(), O1ToO2(), O7(), C7(), O4(),
        O1(), O1Of1();
    // Groups that several missions repeat with some values changed.
    void C5ToC6(double x, double y);
    void O5(double x, double x2, double x3);
    void C4(Piece piece, Piece piece2);
    void O8(double x, Piece piece, Piece piece2);
    void O10(Piece piece, Piece piece2, double y);
};
