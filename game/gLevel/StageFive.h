#pragma once
// Level script of planet 5 (bottles, cacti): six missions as runs of placements.
#include "gLevel/LevelDesign.h"

class StageFive final : public LevelDesign {
  public:
    StageFive() : LevelDesign(5) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Bottle() const { return Stage(os.obs_stage5_bottle()); }
    Piece Catus() const { return Attack(os.obs_stage5_catus()); }
    // Groups that several missions repeat unchanged.
    void O5ToO9(), O1ToO5(), O8ToO10(), C5ToC7(), O6ToO8(), C1ToC2();
    // Groups that several missions repeat with some values changed.
    void O1ToO4(double dx, double dx2);
    void C1ToC3(double dx);
    void O1ToO3(double dx);
};
