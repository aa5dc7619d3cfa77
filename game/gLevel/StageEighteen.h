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
    struct Piece {
        int32_t kind;
        int32_t poolNumber;
    };

    Piece IrAlien() const { return {os.stageID(), os.obs_stage18_irAlien()}; }
    Piece DogFish() const { return {os.stageID(), os.obs_stage18_dogFish()}; }
    Piece Fridge() const { return {os.regularID(), os.obs_frige()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }
    Piece Sofa() const { return {os.regularID(), os.obs_sofa()}; }
    Piece FireBall() const { return {os.regularID(), os.obs_fireBall()}; }
    Piece Washer() const { return {os.regularID(), os.obs_washingMac()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }

    // One entry at (x, y); the cursor moves onto it. A rescue Nimbet is counted as it is placed.
    void Put(double x, double y, Piece piece, double speed, double rotation, int32_t movement);
    // The two halves of an entry, for the one place where two selections precede their values.
    void Select(Piece piece);
    void Values(double x, double y, double speed, double rotation, int32_t movement);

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

    const double speedXMSS = vs.speedXM() + vs.speedXSS();
    const double speedXLSS = vs.speedXL() + vs.speedXSS();
    const double speedXExLSS = vs.speedXExL() + vs.speedXSS();
    // The prison break and its Nimbet outrun everything else.
    const double speedBreak = vs.speedXExL() * 1.7;
};
