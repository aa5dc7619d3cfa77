#pragma once
// The player's nine ships: light, medium and heavy classes in three equipment sets, each set a
// visible upgrade of the one before (cream and red, then silver and blue, then gold and purple).
#include <cairo.h>

namespace assetgen::ui {

enum class ShipClass { Light, Medium, Heavy };

struct ShipModel {
    ShipClass cls;
    int set;  // 1-3
    // The animation frame: the body's top-left corner lies at (bodyX, bodyY) of an artW x artH
    // frame centred on the ship's position, so the body covers the ship's collision rectangle.
    int artW, artH, bodyX, bodyY, bodyW, bodyH;
};

const ShipModel& ShipOf(ShipClass cls, int set);

// Draws the ship with its body's top-left corner at the origin; the engine flames reach left
// of it. phase runs 0..1 over one loop of the engine flicker.
void DrawShipBody(cairo_t* cr, const ShipModel& ship, double phase);

}  // namespace assetgen::ui
