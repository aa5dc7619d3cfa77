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
    // The planet's obstacles, each with the kind it is placed as.
    Piece GrandMa() const { return StageSpecial(os.obs_stage19_grandMa()); }
    Piece Snail() const { return StageSpecial(os.obs_stage19_snail()); }
    // The five entries of a sofa cluster, in list order.
    using Five = std::array<Piece, 5>;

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

    // Groups that several missions repeat, with the values that change as parameters.
    void SpecialWallPair(), SpecialWallsAndBoxes(), FarV(), C1ToC14(), C1ToC12();
    void O1ToO13(Piece spreadLast, std::initializer_list<double> snailSteps);
    void SofaRowsAndDiamonds(double highRowLastBack, double secondDiamondX, double secondLastStep);
    void C1ToC8(const Five& highCluster);
    void SplitSnailColumn(Formation split);
    void PairsAndLowZigzag(double pairsX), BlockAndLowZigzag();
};
