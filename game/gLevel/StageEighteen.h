#pragma once
// Level script of planet 18 (turning irAliens, dogFish that weave big): six missions as runs of
// placements.
#include <cstdint>

#include "gLevel/LevelDesign.h"

class StageEighteen final : public LevelDesign {
  public:
    StageEighteen() : LevelDesign(18) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece DogFish() const { return Stage(os.obs_stage18_dogFish()); }
    Piece IrAlien() const { return Stage(os.obs_stage18_irAlien()); }

    // Shapes that recur; a is the first entry's x.
    void FridgeTriple(double a, double step, double speed);
    void SixDogFishWave(double a);
    void EightDogFishWave(double a);
    void AlternatingDogFishWave(double a);
    void ThreeDogFish(double a);
    void FiveDogFish(double a);
    void TwoDogFish(double a);
    void LoneNimbets(double speed);
    void RefillCluster(double a, double speed);
    void PrisonPairHigh(double a);
    void PrisonPairLow(double a);
    void UpperCage();
    void LowerCage();
    void TopRow();
    void StackedTopRow();
    void SpreadTopRow();
    void TvPair();
    void FastColumn(Piece last);
    void DogFishLineHead();
    void DogFishLine();
    void PairsAt12To14(double a, double L);
    void O6(Piece third);
    void PrisonBreak(double a);

    // Runs of steps that several missions share, with the speeds the later missions raise.
    void MidRun(double speed);
    void DenseOpening();
    void DenseMiddle(double nimbetSpeed, double fridgeSpeed, double speed);
    void PrisonRun();
    void ClosingHead(double fridgeSpeed);
    void IrAlienDiagonals();
    void FridgeDiagonals();
    void CagesAndBoxes();

    const double speedXExLSS = vs.speedXExL() + vs.speedXSS();
    // The prison break and its Nimbet outrun everything else.
    const double speedBreak = vs.speedXExL() * 1.7;
    // Groups that several missions repeat unchanged.
    void O1ToO4(), O1ToO24(), C1ToC11();
};
