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
    void O5ToO9();
    void O1ToO5();
    void O8ToO10();
    void C5ToC7();
    void O6ToO8();
    void C1ToC3();
    void C1ToC3Of5();
    void C1ToC2();
};
