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
    void O1ToO7();
    void O2ToO7();
    void O2ToO6();
    void C1ToC4();
    void C2ToC4();
    void C1ToC3();
    void O1ToO2();
    void O7();
    void C7();
    void O4();
    void C1();
    void O1();
    void C5ToC6();
    void O5();
    void C4();
};
