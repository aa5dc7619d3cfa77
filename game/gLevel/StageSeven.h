#pragma once
// Level script of planet 7 (racoons that drop their shot, racoons that shoot off): six missions as
// runs of placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageSeven final : public LevelDesign {
  public:
    StageSeven() : LevelDesign(7) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Racoon() const { return Attack(os.obs_stage7_atkRacoon()); }
    Piece TOffRacoon() const { return StageSpecial(os.obs_stage7_tOffRacoon()); }

    // Shapes several missions share; each starts from the cursor and leaves it on its last entry.
    // Three racoons and a snaking Nimbet below the second, the first racoon at x0.
    void RacoonTrio(double x0);
    // The second trio, from 1.4 W, its Nimbet half a disXSS left of the second racoon.
    void SecondRacoonTrio();
    // Sixteen small asteroids in two clusters, the first 1.5 W right of the cursor.
    void AsteroidClusters();
    // Refill Nimbet, prison break, three Nimbets and a diagonal, from the closing's start.
    void ClosingHead(double speed);
    // Nineteen racoons stepping disXSS to the right, from x0, alternating 0.1 H and 0.2 H.
    void RacoonZigzag(double x0);
    // Six columns of two light bulbs from 2.2 W.
    void BulbLattice(double speed);
    // Eleven fridges and traffic lights, the first `lead` left of the cursor.
    void RowOfEleven(double lead);
    // Two columns of sofas and televisions, at the cursor and 0.1 W right of it; the block adds
    // three entries to the second column.
    void FurnitureColumns();
    void FurnitureBlock();
    // Ten entries in two triples of columns, faster to the right.
    void TwoTriples(double left, double middle, double right, int32_t trafficMovement);
    // The closing of missions 5 and 6 up to the first furniture block.
    void C1ToC8(double speedC3, double speedHoles);
    // Groups that several missions repeat unchanged.
    void C7(), O1ToO5(), C1ToC4(), O7ToO9();
};
