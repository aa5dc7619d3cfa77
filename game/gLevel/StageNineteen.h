#pragma once
// Level script of planet 19 (snails and grandMas among sofas and hole columns): six missions as
// runs of placements.
#include <array>
#include <cstdint>
#include <initializer_list>

#include "gLevel/LevelDesign.h"

class StageNineteen final : public LevelDesign {
  public:
    StageNineteen() : LevelDesign(19) {}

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
    // The five entries of a sofa cluster, in list order.
    using Five = std::array<Piece, 5>;

    Piece Snail() const { return {os.stageSpecialID(), os.obs_stage19_snail()}; }
    Piece GrandMa() const { return {os.stageSpecialID(), os.obs_stage19_grandMa()}; }
    Piece Sofa() const { return {os.regularID(), os.obs_sofa()}; }
    Piece Fridge() const { return {os.regularID(), os.obs_frige()}; }
    Piece Tv() const { return {os.regularID(), os.obs_tv()}; }
    Piece Bulb() const { return {os.regularID(), os.obs_lightBulb()}; }
    Piece Tissue() const { return {os.regularID(), os.obs_tissueBox()}; }
    Piece Cola() const { return {os.specialID(), os.obs_special_cola()}; }
    Piece Nimbet() const { return {os.alienID_b(), os.alienID_b()}; }
    Piece Refill() const { return {os.alienID_g(), os.alienID_g()}; }
    Piece Prison() const { return {os.alienID_p(), os.alienID_p()}; }

    // One entry at (x, y); the cursor moves onto it. A rescue Nimbet is counted as it is placed.
    void Put(double x, double y, Piece piece, double speed, double rotation, int32_t movement);

    // Shapes that recur; `a` is the shape's anchor x.
    void DiagonalChain(double gap);
    void SofaColumn(Piece top, Piece bottom);
    void NimbetColumn();
    void SpreadCluster(Piece last);
    void Zigzag(double a, double firstY);
    void GrandMaStack(double back);
    void SnailPairs(std::initializer_list<double> steps);
    void ThreeWalls();
    void HoleColumns(double back19, double back20, double back25);
    void HighColumn(const std::array<Piece, 11>& pieces);
    void LowColumn();
    void MiddleSofaRow();
    void HighSofaRow(double lastBack);
    void Diamond(double a, double y, double lastStep);
    void RowTrio();
    void LowCluster();
    void LightBulbColumn();
    void HighCluster(const Five& pieces);
    void FastClusters(const Five& pieces, const Five& third);
    void GrandMaLine(double a, std::initializer_list<double> halfSteps);
    void SnailColumn(double a, std::initializer_list<double> steps);
    void VPair(double a);
    void NimbetFridgePairs(double a);
    void NimbetFridgeBlock(double a);

    const double Hh = vs.screenHHalf();
    const double speedXMSS = vs.speedXM() + vs.speedXSS();
};
