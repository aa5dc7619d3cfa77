#pragma once
// Where the results picture (goodEnding, drawn on the 960 x 640 design canvas) has the desk that
// the buttons stand on; the pilot stands behind its right end. The results tests read it to
// check that he stands whole on the screen.

#include "CanvasBox.h"

namespace assetgen::ui::resultsPicture {

using ui::Box;

// The desk along the bottom, running on past the bottom edge.
inline constexpr Box kDesk{110, 552, 740, 130};
inline constexpr double kDeskRadius = 34;

}  // namespace assetgen::ui::resultsPicture
