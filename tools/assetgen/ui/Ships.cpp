/*
 * Holds the table of ship models and draws the nine ship bodies. DrawShipBody picks a livery by
 * set and a painter by class and set; the painters use fixed coordinates with the nose to the
 * right, so the caller moves the origin beforehand. Each painter works from back to front: flames,
 * wings or pods, guns if it has them, nozzles, hull, then windows and lamps. The hull passes
 * through Plate, the band functions and Finish with one point list, because bands cover the first
 * shading and outline and Finish puts them back. Movement comes from phase alone, so frames can be
 * drawn in any order.
 */
#include "ui/Ships.h"

#include <array>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen::ui {
namespace {

// Shared by the three classes of a set. The flame colours go from the outside of the flame to its
// core.
struct Livery {
    Rgb hull, accent, trim, glass;
    Rgb flameOuter, flameMid, flameCore;
};

// Indexed by set minus one, so set must be 1, 2 or 3.
constexpr std::array<Livery, 3> kLiveries{{
    {Hex(0xf3ecdc), Hex(0xe8453c), Hex(0xffd23f), Hex(0x6ec6ff), Hex(0xff5a1f), Hex(0xffb238),
     Hex(0xfff4b8)},
    {Hex(0xd6e6f4), Hex(0x2f7fe0), Hex(0x3fe0d0), Hex(0x9fe8ff), Hex(0x2a7dff), Hex(0x6fe4ff),
     Hex(0xeafdff)},
    {Hex(0xffbf2e), Hex(0x7b4fe0), Hex(0xff5fc8), Hex(0xffb0f2), Hex(0xb338ff), Hex(0xff7ae6),
     Hex(0xfff0ff)},
}};

// Rows must stay in class order with sets 1 to 3 inside each class, since ShipOf computes the row
// and DrawShipBody uses the same formula for its painters. The last two numbers go with the
// painters' coordinates: 90 and 60 in the first row, where LightShip1 has its nose point at x = 90
// and its lower wing ending at y = 59.
constexpr std::array<ShipModel, 9> kShips{{
    {ShipClass::Light, 1, 124, 72, 21, 4, 90, 60},
    {ShipClass::Light, 2, 130, 64, 17, 5, 100, 50},
    {ShipClass::Light, 3, 132, 60, 19, 6, 100, 45},
    {ShipClass::Medium, 1, 148, 72, 16, 5, 116, 59},
    {ShipClass::Medium, 2, 150, 72, 29, 5, 114, 60},
    {ShipClass::Medium, 3, 150, 68, 17, 6, 105, 55},
    {ShipClass::Heavy, 1, 200, 92, 31, 5, 167, 79},
    {ShipClass::Heavy, 2, 180, 130, 29, 4, 140, 120},
    {ShipClass::Heavy, 3, 200, 72, 23, 5, 170, 60},
}};

// Flame length per frame of the six-frame loop: an irregular flicker reads as fire.
constexpr std::array<double, 6> kFlicker{1.0, 0.78, 1.12, 0.88, 1.06, 0.82};

// Turns phase into one of six frames; salt starts each engine at another place in the loop. The
// tiny addition keeps a phase that rounding left just under a frame boundary from falling back a
// frame. Phase 0.5 with salt 3 gives 3 + 3 = 6, which wraps to entry 0 and length 1.0. Neither
// argument may be negative, or the index would leave the table.
double Flicker(double phase, int salt) {
    const int i = (int(std::floor(phase * 6 + 1e-6)) + salt) % 6;
    return kFlicker[size_t(i)];
}

// Plate and Finish must share this width, so that the outline drawn after the bands covers the
// first one exactly.
constexpr double kLine = 2.5;

// An engine flame pointing left from (x, y).
void EngineFlame(cairo_t* cr, const Livery& l, double x, double y, double len, double rad) {
    // Lies under the flame, so it shows only as a halo around it.
    Glow(cr, x - len * 0.3, y, rad * 2.6, l.flameMid, 0.45);
    // Adds one teardrop whose lower side mirrors the upper. k scales the length and w the half
    // width: for len 24 and k 0.42 the tip is about 10 pixels left of x. The root starts 2 pixels
    // to the right of x, where the nozzle drawn later hides it.
    auto drop = [&](double k, double w, Rgb c, double alpha) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + 2, y - rad * w);
        cairo_curve_to(cr, x - len * k * 0.35, y - rad * w * 1.05, x - len * k * 0.8,
                       y - rad * w * 0.35, x - len * k, y);
        cairo_curve_to(cr, x - len * k * 0.8, y + rad * w * 0.35, x - len * k * 0.35,
                       y + rad * w * 1.05, x + 2, y + rad * w);
        cairo_close_path(cr);
        SetColour(cr, c, alpha);
        cairo_fill(cr);
    };
    // This box has to contain all three drops. Their control points go out to 1.05 rad and the box
    // to 1.1 rad, so a wider or longer drop needs a larger box too.
    const auto covers = [&](cairo_t* c) {
        cairo_rectangle(c, x - len, y - rad * 1.1, len + 2, rad * 2.2);
    };
    SoftLayer(cr, covers, [&] {
        // Largest first, since each following drop lies inside the one before and would be hidden
        // by it.
        drop(1.0, 1.0, l.flameOuter, 0.9);
        drop(0.72, 0.72, l.flameMid, 1.0);
        drop(0.42, 0.42, l.flameCore, 1.0);
    });
}

// x is the left end and y the middle line. The dark ellipse near the left end is the opening that
// the flame comes out of.
void Nozzle(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, x, y - h / 2, w, h, std::min(w, h) * 0.3);
    CartoonFill(cr, {Hex(0x55506a), kLine, 0.3, 0.2});
    cairo_new_path(cr);
    Ellipse(cr, x + 1.5, y, w * 0.2, h * 0.32);
    SetColour(cr, Hex(0x2a2438));
    cairo_fill(cr);
}

void Canopy(cairo_t* cr, const Livery& l, double cx, double cy, double rx, double ry) {
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, rx, ry);
    CartoonFill(cr, {l.glass, kLine, 0.0, 0.25, 0.25});
    // Two streaks of reflected light.
    cairo_save(cr);
    // The glass outline is built again as a clip so that the reflections cannot spill over its
    // edge. The clip must be undone at the end, or the ship's later parts would be cut to the
    // canopy.
    Ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx - rx * 0.25, cy - ry * 0.35, rx * 0.55, ry * 0.3);
    SetColour(cr, kWhite, 0.75);
    cairo_fill(cr);
    cairo_new_path(cr);
    Circle(cr, cx + rx * 0.45, cy - ry * 0.45, ry * 0.14);
    SetColour(cr, kWhite, 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Fills, shades and outlines a polygon given by its corners in order. For a hull this is only the
// first coat, which Finish completes after the bands.
void Plate(cairo_t* cr, const std::vector<Pt>& pts, Rgb colour, double highlight = 0.35,
           double shade = 0.2) {
    cairo_new_path(cr);
    Polygon(cr, pts);
    CartoonFill(cr, {colour, kLine, highlight, shade});
}

// Paints colour over the part of the current path that lies inside the band [x0, x1].
void BandX(cairo_t* cr, const std::vector<Pt>& hull, double x0, double x1, Rgb colour) {
    // Clips to the hull passed in and starts a new path, so any path the caller had built is lost.
    cairo_save(cr);
    cairo_new_path(cr);
    Polygon(cr, hull);
    cairo_clip(cr);
    cairo_new_path(cr);
    // The rectangle runs far past any ship above and below, so only the hull limits the band's
    // height. x0 and x1 may also lie beyond the hull: 76 to 100 on a nose that ends at 90 simply
    // colours the whole tip.
    cairo_rectangle(cr, x0, -500, x1 - x0, 1000);
    SetColour(cr, colour);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The same method turned sideways: y0 and y1 set the stripe and the hull limits its length. An
// alpha below 1 lets the colours beneath show through.
void BandY(cairo_t* cr, const std::vector<Pt>& hull, double y0, double y1, Rgb colour,
           double alpha = 1) {
    cairo_save(cr);
    cairo_new_path(cr);
    Polygon(cr, hull);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -500, y0, 1000, y1 - y0);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Re-shades and outlines a hull after bands were painted on it.
void Finish(cairo_t* cr, const std::vector<Pt>& hull) {
    // The shading follows the hull's own height, so it is measured from the points first.
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto [x, y] : hull) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    cairo_save(cr);
    cairo_new_path(cr);
    Polygon(cr, hull);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    // Light covers the top 45 percent and shade the bottom 40, with a clear strip between.
    // HeavyShip3's hull runs from y = 9 to 51, so its highlight is gone by about 28 and its shade
    // begins near 34.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.35);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.6, kShade.r, kShade.g, kShade.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 1, kShade.r, kShade.g, kShade.b, 0.3);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    // The path is built again after the restore because the clip would cut off the outer half of
    // the outline.
    cairo_new_path(cr);
    Polygon(cr, hull);
    StrokePath(cr, kLine);
}

// A smooth hull: points are joined by a closed Catmull-Rom curve, sampled into a polygon so
// that bands and finishes can clip to it.
std::vector<Pt> Smooth(const std::vector<Pt>& pts, int steps = 8) {
    std::vector<Pt> out;
    const size_t n = pts.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from going below zero at i = 0. The
        // wrap-around in all four lines closes the curve.
        const Pt& p0 = pts[(i + n - 1) % n];
        const Pt& p1 = pts[i];
        const Pt& p2 = pts[(i + 1) % n];
        const Pt& p3 = pts[(i + 2) % n];
        // s stops short of steps because t = 1 is the first point of the next span, so no point
        // appears twice. The result has n times steps points: 64 for eight points at the default.
        for (int s = 0; s < steps; ++s) {
            const double t = double(s) / steps, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                // a to d are the four points on one axis. At t = 0 this is exactly b, so the curve
                // passes through each given point, but it can bulge between them. Halfway from
                // (34, 14) to (66, 16) in LightShip1 it gives (50.1, 13.8), slightly above both
                // ends.
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    return out;
}

// The lamp stays visible when unlit, in a darker shade; only the lit state adds a glow, drawn
// first so that it lies behind the lamp.
void Beacon(cairo_t* cr, double x, double y, Rgb colour, bool lit) {
    if (lit) Glow(cr, x, y, 9, colour, 0.8);
    cairo_new_path(cr);
    Circle(cr, x, y, 2.8);
    SetColour(cr, lit ? Lighter(colour, 0.4) : Darker(colour, 0.3));
    // The circle is kept because StrokePath outlines the same path.
    cairo_fill_preserve(cr);
    StrokePath(cr, 1.5);
}

// x is the rear end, y the axis and len the whole length. The coloured muzzle is laid over the
// last 0.9 thick and is a little taller than the barrel.
void Gun(cairo_t* cr, double x, double y, double len, double thick, Rgb tip) {
    cairo_new_path(cr);
    RoundedRect(cr, x, y - thick / 2, len, thick, thick * 0.4);
    CartoonFill(cr, {Hex(0x6a6580), kLine * 0.8, 0.35, 0.15});
    cairo_new_path(cr);
    RoundedRect(cr, x + len - thick * 0.9, y - thick * 0.62, thick * 0.9, thick * 1.24,
                thick * 0.3);
    CartoonFill(cr, {tip, kLine * 0.8, 0.4, 0});
}

void Porthole(cairo_t* cr, const Livery& l, double x, double y, double r) {
    cairo_new_path(cr);
    Circle(cr, x, y, r);
    CartoonFill(cr, {l.glass, 2, 0.6, 0.2});
}

// ---------------------------------------------------------------- the nine ships

void LightShip1(cairo_t* cr, const Livery& l, double phase) {
    // The red lamp is lit in the first half of the loop and the green one in the second, so one of
    // the two is always on.
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 4, 30, 24 * Flicker(phase, 0), 8);
    Plate(cr, {{24, 22}, {44, 22}, {30, 1}, {17, 1}}, l.accent);
    Plate(cr, {{24, 38}, {44, 38}, {30, 59}, {17, 59}}, l.accent);
    // Kept in a variable because Plate, the bands and Finish must all follow the same outline. A
    // different list for any of them would leave colour or lines beside the hull.
    const std::vector<Pt> hull =
        Smooth({{8, 19}, {34, 14}, {66, 16}, {90, 30}, {66, 44}, {34, 46}, {8, 41}, {3, 30}});
    Nozzle(cr, 0, 30, 12, 18);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 76, 100, l.accent);
    // Painted after the nose band, so where stripes and nose meet the stripe is on top.
    BandY(cr, hull, 33, 37, l.accent);
    Finish(cr, hull);
    Canopy(cr, l, 58, 26, 13, 8);
    Beacon(cr, 22, 3, Hex(0xff4040), lit);
    Beacon(cr, 22, 57, Hex(0x40ff80), !lit);
}

void LightShip2(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 3, 20, 22 * Flicker(phase, 0), 6);
    // Salt 3 puts this engine half a loop from its twin: at phase 0 the lengths are 22 and about
    // 19.4, so the flames do not move as one.
    EngineFlame(cr, l, 3, 31, 22 * Flicker(phase, 3), 6);
    Plate(cr, {{28, 17}, {58, 17}, {52, 1}, {40, 1}}, l.accent);
    Plate(cr, {{28, 33}, {58, 33}, {52, 49}, {40, 49}}, l.accent);
    Plate(cr, {{6, 17}, {22, 17}, {12, 3}, {4, 3}}, l.trim, 0.4, 0.1);
    const std::vector<Pt> hull =
        Smooth({{8, 15}, {40, 12}, {74, 14}, {100, 25}, {74, 36}, {40, 38}, {8, 35}, {4, 25}});
    Nozzle(cr, 0, 20, 11, 10);
    Nozzle(cr, 0, 31, 11, 10);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 84, 110, l.accent);
    BandY(cr, hull, 24, 27, l.accent);
    BandY(cr, hull, 28, 29.5, l.trim);
    Finish(cr, hull);
    Canopy(cr, l, 64, 21, 17, 6.5);
    // Glowing intake.
    Glow(cr, 36, 29, 8, l.trim, 0.6);
    Beacon(cr, 46, 3, Hex(0xff4040), lit);
    Beacon(cr, 46, 47, Hex(0x40ff80), !lit);
}

void LightShip3(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    // One full sine per loop, so the last frame runs into the first without a jump. It swings
    // between 0.3 and 1.0, so the core's glow never goes out.
    const double pulse = 0.65 + 0.35 * std::sin(phase * 2 * M_PI);
    EngineFlame(cr, l, 4, 22, 26 * Flicker(phase, 0), 7.5);
    Plate(cr, {{18, 15}, {74, 15}, {40, 0.5}, {12, 0.5}}, l.accent);
    Plate(cr, {{18, 30}, {74, 30}, {40, 44.5}, {12, 44.5}}, l.accent);
    // Painted over the wings and before the hull, so a gun lies on its wing.
    Gun(cr, 34, 4, 34, 5, l.trim);
    Gun(cr, 34, 41, 34, 5, l.trim);
    const std::vector<Pt> hull =
        Smooth({{8, 14}, {40, 9}, {78, 12}, {100, 22}, {78, 33}, {40, 36}, {8, 31}, {3, 22}});
    Nozzle(cr, 0, 22, 12, 14);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 86, 110, l.accent);
    BandY(cr, hull, 20.5, 23.5, l.accent);
    Finish(cr, hull);
    // Energy core behind the canopy.
    Glow(cr, 36, 22, 14, l.trim, 0.7 * pulse);
    cairo_new_path(cr);
    Circle(cr, 36, 22, 5);
    CartoonFill(cr, {Lighter(l.trim, 0.4), 2, 0.6, 0});
    Canopy(cr, l, 66, 19, 15, 6.5);
    Beacon(cr, 14, 2, l.trim, lit);
    Beacon(cr, 14, 43, l.trim, !lit);
}

void MediumShip1(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 4, 30, 20 * Flicker(phase, 0), 9);
    // Salts 0, 2 and 4 give the three engines different lengths in each frame; at phase 0 the
    // factors are 1.0, 1.12 and 1.06.
    EngineFlame(cr, l, 14, 6, 14 * Flicker(phase, 2), 4.5);
    EngineFlame(cr, l, 14, 53, 14 * Flicker(phase, 4), 4.5);
    // Side pods.
    for (double y : {6.0, 53.0}) {
        cairo_new_path(cr);
        // The pods start at x = 14, where the small flames begin, and are painted over them to
        // cover the flame roots.
        RoundedRect(cr, 14, y - 6, 56, 12, 6);
        CartoonFill(cr, {l.accent, kLine, 0.4, 0.2});
    }
    const std::vector<Pt> hull = Smooth({{10, 12},
                                         {50, 10},
                                         {88, 10},
                                         {112, 18},
                                         {116, 30},
                                         {112, 41},
                                         {88, 49},
                                         {50, 49},
                                         {10, 47},
                                         {5, 30}});
    Nozzle(cr, 0, 30, 12, 22);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 22, 30, l.accent);
    BandY(cr, hull, 40, 44, l.trim);
    Finish(cr, hull);
    Porthole(cr, l, 44, 27, 4.5);
    Porthole(cr, l, 58, 27, 4.5);
    Canopy(cr, l, 92, 24, 16, 11);
    Beacon(cr, 66, 6, Hex(0xff4040), lit);
    Beacon(cr, 66, 53, Hex(0x40ff80), !lit);
}

void MediumShip2(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 5, 20, 26 * Flicker(phase, 0), 7);
    EngineFlame(cr, l, 5, 40, 26 * Flicker(phase, 3), 7);
    Plate(cr, {{10, 14}, {40, 14}, {22, 0.5}, {6, 0.5}}, l.accent);
    Plate(cr, {{10, 46}, {40, 46}, {22, 59.5}, {6, 59.5}}, l.accent);
    Gun(cr, 62, 7, 48, 7, l.trim);
    Gun(cr, 62, 53, 48, 7, l.trim);
    const std::vector<Pt> hull = Smooth({{8, 14},
                                         {44, 10},
                                         {78, 11},
                                         {104, 22},
                                         {114, 30},
                                         {104, 38},
                                         {78, 49},
                                         {44, 50},
                                         {8, 46},
                                         {4, 30}});
    Nozzle(cr, 0, 20, 12, 12);
    Nozzle(cr, 0, 40, 12, 12);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 96, 120, l.accent);
    BandY(cr, hull, 28, 32, l.accent);
    BandY(cr, hull, 33, 35, l.trim);
    Finish(cr, hull);
    Canopy(cr, l, 76, 24, 16, 9);
    Glow(cr, 40, 30, 9, l.trim, 0.55);
    Beacon(cr, 8, 2, Hex(0xff4040), lit);
    Beacon(cr, 8, 58, Hex(0x40ff80), !lit);
}

void MediumShip3(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    const double pulse = 0.65 + 0.35 * std::sin(phase * 2 * M_PI);
    EngineFlame(cr, l, 4, 27.5, 28 * Flicker(phase, 0), 10);
    Plate(cr, {{14, 16}, {56, 16}, {34, 0.5}, {10, 0.5}}, l.accent);
    Plate(cr, {{14, 39}, {56, 39}, {34, 54.5}, {10, 54.5}}, l.accent);
    Gun(cr, 40, 9, 52, 6, l.trim);
    Gun(cr, 40, 46, 52, 6, l.trim);
    // Not passed through Smooth, so this hull keeps its straight facets. The plain corner list
    // serves Plate, the bands and Finish just as well.
    const std::vector<Pt> hull = {{6, 17},  {28, 8},  {72, 8},  {92, 16}, {105, 27.5},
                                  {92, 39}, {72, 47}, {28, 47}, {6, 38}};
    Nozzle(cr, 0, 27.5, 12, 22);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 88, 110, l.accent);
    BandX(cr, hull, 28, 33, l.accent);
    BandY(cr, hull, 26, 29, l.trim, 0.9);
    Finish(cr, hull);
    Glow(cr, 48, 27.5, 16, l.trim, 0.75 * pulse);
    cairo_new_path(cr);
    Star(cr, 48, 27.5, 7, 3.5, 4);
    CartoonFill(cr, {Lighter(l.trim, 0.5), 2, 0.5, 0});
    Canopy(cr, l, 76, 23, 13, 8);
    Beacon(cr, 12, 2, l.trim, lit);
    Beacon(cr, 12, 53, l.trim, !lit);
}

void HeavyShip1(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 5, 24, 30 * Flicker(phase, 0), 9);
    EngineFlame(cr, l, 5, 56, 30 * Flicker(phase, 3), 9);
    Plate(cr, {{30, 12}, {70, 12}, {54, 0.5}, {30, 0.5}}, l.accent);
    Plate(cr, {{30, 67}, {70, 67}, {54, 78.5}, {30, 78.5}}, l.accent);
    // Ten steps for each of the ten points give a polygon of 100 corners, which keeps the facets
    // short on this longer hull.
    const std::vector<Pt> hull = Smooth({{10, 10},
                                         {70, 8},
                                         {124, 9},
                                         {152, 20},
                                         {167, 40},
                                         {152, 60},
                                         {124, 70},
                                         {70, 71},
                                         {10, 69},
                                         {6, 40}},
                                        10);
    Nozzle(cr, 0, 24, 14, 18);
    Nozzle(cr, 0, 56, 14, 18);
    Plate(cr, hull, l.hull);
    // Cargo sections.
    for (double x : {44.0, 72.0, 100.0}) BandX(cr, hull, x, x + 3, Darker(l.hull, 0.25));
    BandX(cr, hull, 150, 180, l.accent);
    BandY(cr, hull, 46, 52, l.accent);
    Finish(cr, hull);
    // Windows follow Finish, whose shading would otherwise tint the glass.
    for (double x : {28.0, 58.0, 86.0, 114.0}) Porthole(cr, l, x, 32, 5);
    Canopy(cr, l, 138, 30, 16, 11);
    Beacon(cr, 54, 3, Hex(0xff4040), lit);
    Beacon(cr, 54, 76, Hex(0x40ff80), !lit);
    // Blinks together with the green lamp, against the red one.
    Beacon(cr, 112, 62, l.trim, !lit);
}

void HeavyShip2(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    EngineFlame(cr, l, 8, 44, 26 * Flicker(phase, 0), 8);
    // The middle engine is the largest, with a longer and thicker flame and the taller nozzle to
    // go with it.
    EngineFlame(cr, l, 8, 60, 30 * Flicker(phase, 2), 10);
    EngineFlame(cr, l, 8, 76, 26 * Flicker(phase, 4), 8);
    // Great swept wings with cannons at their tips.
    Plate(cr, {{34, 40}, {92, 40}, {70, 6}, {30, 6}}, l.accent);
    Plate(cr, {{34, 80}, {92, 80}, {70, 114}, {30, 114}}, l.accent);
    Gun(cr, 50, 7, 62, 9, l.trim);
    Gun(cr, 50, 113, 62, 9, l.trim);
    const std::vector<Pt> hull = Smooth({{14, 36},
                                         {60, 24},
                                         {104, 30},
                                         {132, 46},
                                         {140, 60},
                                         {132, 74},
                                         {104, 90},
                                         {60, 96},
                                         {14, 84},
                                         {8, 60}},
                                        10);
    Nozzle(cr, 2, 44, 13, 13);
    Nozzle(cr, 2, 60, 13, 16);
    Nozzle(cr, 2, 76, 13, 13);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 124, 150, l.accent);
    BandY(cr, hull, 57, 63, l.accent);
    BandY(cr, hull, 64, 66, l.trim);
    Finish(cr, hull);
    Porthole(cr, l, 48, 46, 5);
    // Two pixels higher than its neighbours, so the row of windows bows upwards like the top edge
    // of the hull.
    Porthole(cr, l, 64, 44, 5);
    Porthole(cr, l, 80, 46, 5);
    Canopy(cr, l, 106, 50, 16, 10);
    Glow(cr, 40, 70, 10, l.trim, 0.55);
    Beacon(cr, 32, 8, Hex(0xff4040), lit);
    Beacon(cr, 32, 112, Hex(0x40ff80), !lit);
}

void HeavyShip3(cairo_t* cr, const Livery& l, double phase) {
    const bool lit = phase < 0.5;
    const double pulse = 0.65 + 0.35 * std::sin(phase * 2 * M_PI);
    EngineFlame(cr, l, 5, 22, 28 * Flicker(phase, 0), 7);
    EngineFlame(cr, l, 5, 38, 28 * Flicker(phase, 3), 7);
    Plate(cr, {{34, 14}, {84, 14}, {60, 0.5}, {30, 0.5}}, l.accent);
    Plate(cr, {{34, 46}, {84, 46}, {60, 59.5}, {30, 59.5}}, l.accent);
    // The long spinal cannon rides on top.
    Gun(cr, 70, 10, 96, 8, l.trim);
    const std::vector<Pt> hull = {{8, 14},   {40, 9},   {120, 10}, {152, 18}, {170, 30},
                                  {152, 42}, {120, 50}, {40, 51},  {8, 46},   {4, 30}};
    Nozzle(cr, 0, 22, 12, 13);
    Nozzle(cr, 0, 38, 12, 13);
    Plate(cr, hull, l.hull);
    BandX(cr, hull, 150, 180, l.accent);
    // Like the other bands these come before Finish, which shades them with the hull.
    for (double x : {54.0, 84.0, 114.0}) BandX(cr, hull, x, x + 4, l.accent);
    BandY(cr, hull, 29, 32, l.trim, 0.9);
    Finish(cr, hull);
    // A row of glowing cells along the hull.
    for (double x : {40.0, 70.0, 100.0}) {
        // The three cells share one pulse and brighten together; only the glow changes, while the
        // cell itself keeps its colour.
        Glow(cr, x, 38, 10, l.trim, 0.7 * pulse);
        cairo_new_path(cr);
        Circle(cr, x, 38, 3.5);
        SetColour(cr, Lighter(l.trim, 0.6));
        cairo_fill(cr);
    }
    // The bridge.
    cairo_new_path(cr);
    // Placed after Finish, because it stands in front of the hull and brings its own outline and
    // shading.
    RoundedRect(cr, 112, 14, 30, 16, 6);
    CartoonFill(cr, {Lighter(l.hull, 0.15), kLine, 0.35, 0.15});
    Canopy(cr, l, 134, 22, 8, 5);
    Beacon(cr, 30, 2, l.trim, lit);
    Beacon(cr, 30, 58, l.trim, !lit);
}

}  // namespace

// Medium with set 2 gives 1 * 3 + 1 = 4, the fifth row. This needs ShipClass to count Light,
// Medium, Heavy from 0, and set to be 1 to 3; neither is checked. The reference points into a
// constant table and stays valid for the whole run.
const ShipModel& ShipOf(ShipClass cls, int set) {
    return kShips[size_t(int(cls) * 3 + (set - 1))];
}

// phase is the position in the loop, from 0 up to 1. Saving and restoring here keeps a painter's
// colours, line widths and transforms from reaching the caller.
void DrawShipBody(cairo_t* cr, const ShipModel& ship, double phase) {
    const Livery& l = kLiveries[size_t(ship.set - 1)];
    cairo_save(cr);
    using Fn = void (*)(cairo_t*, const Livery&, double);
    // Must list the painters in the same order as the rows of kShips, or a ship would be drawn
    // with another one's measurements.
    static constexpr Fn kDraw[9] = {LightShip1,  LightShip2, LightShip3, MediumShip1, MediumShip2,
                                    MediumShip3, HeavyShip1, HeavyShip2, HeavyShip3};
    kDraw[int(ship.cls) * 3 + (ship.set - 1)](cr, l, phase);
    cairo_restore(cr);
}

}  // namespace assetgen::ui
