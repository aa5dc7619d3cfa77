#pragma once
// Explosions, flashes and energy effects, drawn at a moment t of their life (0 first frame,
// 1 last frame) so that a run of frames plays them once.
#include <cairo.h>

#include <cstdint>

#include "Palette.h"

namespace assetgen::ui {

struct BlastColours {
    Rgb core, hot, flame, rim, smoke;
};

BlastColours FireColours();    // white, yellow, orange, red, plum smoke
BlastColours EnergyColours();  // white, pink, magenta, violet
BlastColours ShieldColours();  // white, cyan, blue

struct Blast {
    double cx, cy;
    double radius;  // the fireball's largest radius
    BlastColours colours;
    uint64_t seed = 1;  // places the sparks and puffs
    int sparks = 10;
    bool smoke = true;  // leaves puffs of smoke as it fades
    bool ring = true;   // a shock ring runs ahead of it
};

void DrawBlast(cairo_t* cr, const Blast& blast, double t);

// A quick star-shaped flash with spinning stars around it: a knock.
void DrawHitFlash(cairo_t* cr, double cx, double cy, double radius, double t);

// An energy shimmer that breaks up and disperses: something vaporised by a beam.
void DrawVaporise(cairo_t* cr, double cx, double cy, double radius, double t, uint64_t seed);

}  // namespace assetgen::ui
