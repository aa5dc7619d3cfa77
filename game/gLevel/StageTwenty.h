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
    // The planet's obstacles, each with the kind it is placed as.
    Piece RoboE() const { return Attack(os.obs_stage20_roboE()); }
    Piece Vorgak() const { return Attack(os.obs_stage20_Vorgak()); }

    // The planet's two obstacles always enter as attackers.
    // Aliens pass their kind code as the pool number too.
    Piece Regular(int32_t poolNumber) const { return {os.regularID(), poolNumber}; }

    const double Hh = vs.screenHHalf();
    // Groups that several missions repeat unchanged.
    void G1ToG29();
    void G1ToG16();
    void G1ToG9();
    void G10ToG27();
    void G10ToG26();
    void G1ToG4();
    void G10ToG24();
    void G6ToG8();
    void G17ToG20();
    void G36();
    void G1();
    void G10ToG12();
    void G16();
    void G3();
};
