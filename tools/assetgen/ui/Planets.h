#pragma once
// The twenty planets, each with its own look (tropical sea, candy rainbow, lava, robot city...),
// drawn the same way on the menu's planet buttons and in the mission backgrounds.
#include <cairo.h>

#include "Palette.h"

namespace assetgen::ui {

// Planet index 0-19, centred on (cx, cy) with radius r; a ringed planet's ring reaches about
// 1.55 r sideways.
void DrawPlanet(cairo_t* cr, int planetIndex, double cx, double cy, double r);
bool HasRing(int planetIndex);
// The planet's main colour, for glows and frames around it.
Rgb PlanetColour(int planetIndex);

// Space behind everything: a seeded field of stars over the rectangle.
void DrawStars(cairo_t* cr, double x, double y, double w, double h, int count, uint64_t seed,
               Rgb tint);
// A universe's backdrop of sky, nebulae, galaxies and stars, as one picture of a seamless
// loop `period` wide seen from `offset` (the strip's pictures are slices of the same loop).
void DrawUniverseSky(cairo_t* cr, int universe, double offset, double period, double w, double h);

}  // namespace assetgen::ui
