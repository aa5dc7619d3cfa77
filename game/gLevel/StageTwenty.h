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
    void G1ToG9(), G1ToG16(), G1ToG29(), G1(), G3(), G7ToG8(), G17FourMore(), G10ToG12(),
        G10ToG24(), G10ToG27(), G10ToG26();
    // Groups that several missions repeat with some values changed.
    void G1ToG8(Piece lastOfG5);
    void G2(int32_t upper, int32_t lower);
    void G4(double y, int32_t movement);
    void G5(Piece last);
    void G6(double y, int32_t movement);
    void G16(double x);
    void G17(double x);
    void G18ToG20(double x18, double x19, double x20);
    void G29(double x, double step);
    void G30(double x, double secondStep, int32_t secondMovement);
    void G31ToG35(double x31, double x32, double x33, double x34, double x35);
    void G14(double x, double lastStep);
    void G25(double y, int32_t movement, Step thirdStep, Piece third, Piece last);
    void G26(double y, int32_t movement, Piece third, Step lastStep, Piece last);
    void G27(double y, int32_t movement, Piece third, Piece last);
    void G36(double x, double speed);
    void G37(double x, double step);
    void G37OfTen(double x, double step);
    void G38(double x, double speed, Piece third, Piece fifth);
};
