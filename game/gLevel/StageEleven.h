#pragma once
// Level script of planet 11 (whisky bottles, eggplants that shoot off): six missions as runs of
// placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageEleven final : public LevelDesign {
  public:
    StageEleven() : LevelDesign(11) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece EggPlant() const { return StageSpecial(os.obs_stage11_eggPlant()); }
    Piece Whisky() const { return StageSpecial(os.obs_stage11_whisky()); }
    // Groups that several missions repeat unchanged.
    void O1ToO4(), C1ToC4(), O1ToO3(), O1(), O3(), O7(), O10(), Wave(),
        FireBallAsteroidsNimbet();
    // Groups that several missions repeat with some values changed.
    void O1ToO8(Piece fourth);
    void O8(Piece piece);
    void C1ToC3(Piece third, double back);
    void Tail(Step firstAsteroid);
    void FurnitureAndFridges(Step washingX);
    void WhiskyColumns(double speed);
};
