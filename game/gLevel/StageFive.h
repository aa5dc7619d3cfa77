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
    // Shapes several missions share; each starts from the cursor after its step.
    void FridgePair(Step x, int32_t lowerMovement);
    void FourEntryColumn(Step x);
    void UnitFridges(Step x);
    void UnitCactusPair(Step x);
    void UnitCacti(Step x);
    void FridgeCactusUnitOfFour(Step x);
    void FridgeCactusUnit(Step x);
    void BottleTail(double speed);
    // Groups that several missions repeat unchanged.
    void O5ToO10(), O6ToO8(), O1ToO5(), O8ToO11(), O12ToO16(), C1ToC4(), C8ToC10();
    // Groups that several missions repeat with some values changed.
    void O1ToO3(double dx);
    void O1ToO10(double dx, double dx2);
    void C1ToC5(double dx);
};
