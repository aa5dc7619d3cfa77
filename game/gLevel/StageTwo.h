#pragma once
// Level script of planet 2 (natives, skulls): six missions as runs of placements.
#include "gLevel/LevelDesign.h"

class StageTwo final : public LevelDesign {
  public:
    StageTwo() : LevelDesign(2) {}

    void Level1() override;
    void Level2() override;
    void Level3() override;
    void Level4() override;
    void Level5() override;
    void Level6() override;

  private:
    // The planet's obstacles, each with the kind it is placed as.
    Piece Native() const { return Stage(os.obs_stage2_native()); }
    Piece Skull() const { return Stage(os.obs_stage2_skull()); }
    // Groups that several missions repeat unchanged.
    void O1ToO21(), C1ToC9(), O1ToO9(), C1ToC3(), O5ToO9(), O1ToO3(), O5ToO7(), O11ToO19(),
        DiagonalsWallAndBox(), NativesArrowAndSkull();
    // Groups that several missions repeat with some values changed.
    void O2ToO4(double dx);
    void SkullColumn(Step x);
    void ColumnRowAndDiagonal(Step x, Piece top);
};
