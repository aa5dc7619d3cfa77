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
    // Groups that several missions repeat unchanged.
    void G1ToG29(), G1ToG16(), G1ToG9(), G10ToG27(), G10ToG26(), G1ToG4(), G10ToG24(), G6ToG8(),
        G17ToG20(), G1(), G10ToG12(), G3();
    // Groups that several missions repeat with some values changed.
    void G36(double x, double speed);
    void G37(double x, double dx);
    void G18ToG20(double x);
    void G18ToG20Of2(double x, double x2, double x3);
    void G29(double y, int32_t movement, double dx);
    void G5(Piece piece);
    void G16(double x);
};
