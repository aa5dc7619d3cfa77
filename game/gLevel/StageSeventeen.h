#pragma once
// Level script of planet 17 (ironPo, and Rex that shoot leftwards): six missions as runs of
// placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSeventeen final : public LevelDesign {
  public:
    StageSeventeen() : LevelDesign(17) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece IronPo() const { return Stage(os.obs_stage17_ironPo()); }
    Piece Rex() const { return Attack(os.obs_stage17_Rex()); }

    // speedXM + speedXSS, the pace of most of the planet's placements, and speedXL + speedXSS,
    // that of its universe debris from mission 3 on.
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
    const double speedXLSS = vs.speedXL() + vs.speedXSS();
    // Groups that several missions repeat unchanged.
    void O2ToO9(), C1ToC7(), O1ToO3(), C4ToC5(), C1ToC2(), O1(), O4(), C4(), C6ToC7();
    // Groups that several missions repeat with some values changed.
    void O5(Piece piece);
    void O4Of4(Piece piece, Piece piece2);
    void C5(double speed);
    void C2(Piece piece);
    void O3(double x);
};
