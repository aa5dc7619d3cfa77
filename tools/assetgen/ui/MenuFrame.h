#pragma once
// Where the menu's frame picture (menuScreenBG, drawn on the 960 x 640 design canvas) has its
// window and the display slot in its desk. The menu puts its set bar on the slot; the menu's
// layout tests read these to check that the two meet.

#include "CanvasBox.h"

namespace assetgen::ui::menuFrame {

using ui::Box;

// The window through which the menu background and the pages show.
inline constexpr Box kWindow{24, 84, 912, 450};
inline constexpr double kWindowRadius = 36;

// The top bar's left bay, clear of the window's rim, where the two gallery buttons sit,
// centred: the frame's 3 px rim along the screen's edge closes it on the left and a seam as
// far from its right side on the right; the lamp row runs on from there.
inline constexpr Box kGalleryBay{8, 8, 248, 68};
inline constexpr double kGallerySeamX = kGalleryBay.Right() + 6;

// The dark display slot in the desk below the window, under the pages' middle column: the
// previous arrow, the set number and the next arrow stand in it.
inline constexpr Box kSetSlot{212, 544, 280, 80};
inline constexpr double kSetSlotRadius = 24;
// The slot's inner rim line runs this far inside its edge.
inline constexpr double kSetSlotRimInset = 4;

}  // namespace assetgen::ui::menuFrame
