// Planet 13: a three-scoop ice-cream tower melting in the heat, and an alien asleep in a
// sleeping bag, drifting by with its nightcap on.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Draws two looping obstacles and registers their atlases during static initialisation. Every
// moving part is computed from the frame's phase alone, through sines or a wrapped fraction, so no
// state passes between frames. Items that travel and then jump back to their start fade on the
// way, which softens the jump. Nested save and restore pairs decide which parts sway, breathe or
// tilt together, so where a shape is drawn matters as much as its coordinates.
const Rgb kCone = Hex(0xf2b860);
const Rgb kConeLine = Hex(0xb8732e);
const Rgb kStrawberry = Hex(0xff8fb8);
const Rgb kBlueberry = Hex(0x7fd0f5);
const Rgb kVanilla = Hex(0xfff2cc);
const Rgb kCherry = Hex(0xe8283c);

// List drips from left to right: ScoopOutline walks them backwards along the lower edge, and
// another order would make the outline cross itself.
struct Drip {
    double x;       // centre of the drip along the scoop's lower edge
    // In picture coordinates, not relative to the scoop, so moving a scoop means moving its drips
    // as well.
    double length;  // resting length
    // The shortest length too, since swing is only ever added: length 22 with swing 7 runs from 22
    // to 29.
    double swing;   // how much it grows and shrinks over the loop
    double offset;  // phase offset in the loop
};

// A scoop: a dome over (cx, cy) whose lower edge at cy hangs down in drips.
std::vector<Pt> ScoopOutline(double cx, double cy, double rx, double ry,
                             const std::vector<Drip>& drips, double t) {
    // Traces the outline in one direction: over the dome from left to right, down the right
    // shoulder, then back along the drips to the left shoulder.
    std::vector<Pt> pts;
    for (int k = 0; k <= 8; ++k) {
        // With y pointing down, angles from pi to 2 pi go over the top: k 0 is (cx - rx, cy), k 4
        // is (cx, cy - ry) and k 8 is (cx + rx, cy).
        const double a = kPi + kPi * k / 8.0;
        pts.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
    }
    pts.push_back({cx + rx * 1.02, cy + ry * 0.18});
    // Lower edge from right to left, dropping into each drip.
    for (auto it = drips.rbegin(); it != drips.rend(); ++it) {
        const double len = it->length + it->swing * (0.5 + 0.5 * std::sin(kTau * (t + it->offset)));
        const double y0 = cy + ry * 0.22;
        // Five points make one drip 11 units wide, so neighbours need centres more than 11 apart.
        // For the scoop at cy 114 with ry 22, y0 is 118.84 and a drip of length 22 ends at 142.84.
        pts.push_back({it->x + 5.5, y0});
        pts.push_back({it->x + 3.2, y0 + len * 0.7});
        pts.push_back({it->x, y0 + len + 2});
        pts.push_back({it->x - 3.2, y0 + len * 0.7});
        pts.push_back({it->x - 5.5, y0});
    }
    pts.push_back({cx - rx * 1.02, cy + ry * 0.18});
    return pts;
}

void Scoop(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c,
           const std::vector<Drip>& drips, double t) {
    const auto pts = ScoopOutline(cx, cy, rx, ry, drips, t);
    Paint(
        cr, [pts](cairo_t* cc) { SmoothClosed(cc, pts); }, c,
        PaintLook{kOutlineWidth, 0.22, 0.22, 0.45, 0.08, true});
}

// Builds the tower from the bottom up, so the drips of each scoop run over the one beneath. The
// falling drop comes before the cone, and the sweat last, outside the sway.
void DrawMeltingTower(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double wob = std::sin(kTau * t);
    // A drop leaves the cone's tip and falls once per loop.
    const double fall = std::fmod(t + 0.35, 1.0);
    // At the start the drop spans y 183 to 193. The cone painted over it ends at 188.5, so the
    // drop seems to emerge from the tip.
    const double dy = 188 + 18 * fall;
    Fill(
        cr,
        [dy](cairo_t* c) {
            SmoothClosed(c, {{75, dy - 5}, {78.5, dy + 2}, {75, dy + 5}, {71.5, dy + 2}});
        },
        kStrawberry, 1.0 - 0.7 * fall);
    Stroke(
        cr,
        [dy](cairo_t* c) {
            SmoothClosed(c, {{75, dy - 5}, {78.5, dy + 2}, {75, dy + 5}, {71.5, dy + 2}});
        },
        kOutlineWidthSmall, kOutline, 1.0 - 0.7 * fall);
    // Waffle cone.
    auto cone = [](cairo_t* c) {
        SmoothClosed(
            c, {{42, 126}, {108, 126}, {92, 160}, {78, 186}, {75, 188.5}, {72, 186}, {58, 160}});
    };
    Paint(cr, cone, kCone, PaintLook{kOutlineWidth, 0.25, 0.22, 0.35, 0.08, false}, [&] {
        // Two families of slanted lines, mirrored about x 75, form the waffle grid. They start
        // above the rim and end below the tip, so the pattern reaches every edge of the cone.
        for (int k = -4; k <= 6; ++k) {
            Line(cr, {30 + k * 12.0, 120}, {80 + k * 12.0, 195}, 2.0, kConeLine, 0.8);
            Line(cr, {120 - k * 12.0, 120}, {70 - k * 12.0, 195}, 2.0, kConeLine, 0.8);
        }
    });
    // The scoops sway a little as they soften.
    cairo_save(cr);
    // Turns about the middle of the cone's rim, so the bottom scoop hardly shifts while the
    // cherry, 95 units higher, moves about 1.7 to each side. Everything up to the matching restore
    // shares this sway.
    cairo_translate(cr, 75, 126);
    cairo_rotate(cr, 0.018 * wob);
    cairo_translate(cr, -75, -126);
    Scoop(cr, 75, 114, 39, 22, kStrawberry,
          {{50, 10, 6, 0.0}, {66, 22, 7, 0.3}, {88, 14, 8, 0.6}, {101, 8, 5, 0.8}}, t);
    // Worried face on the bottom scoop.
    LiddedEye(cr, 64, 110, 4.5, 5.5, 0.2, 0.3, 1.0);
    LiddedEye(cr, 84, 110, 4.5, 5.5, -0.2, 0.3, 1.0);
    // The outer end of each brow sits lower than the inner one and moves by one unit, which gives
    // the worried look.
    Line(cr, {58.5, 101.5 + wob}, {66, 100}, 2.0);
    Line(cr, {90, 101.5 + wob}, {82.5, 100}, 2.0);
    Stroke(
        cr,
        [wob](cairo_t* c) {
            SmoothOpen(c, {{67, 122}, {71, 120 + wob}, {75, 122}, {79, 120 - wob}, {83, 122}});
        },
        2.0);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 56, 118, 3.5, 2); }, Hex(0xff5a8f), 0.6);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 92, 118, 3.5, 2); }, Hex(0xff5a8f), 0.6);
    // The outer drips at x 50 and 97 fall to either side of the eyes and brows, and the middle one
    // stays short enough to end above the eyes.
    Scoop(cr, 74, 84, 33, 20, kBlueberry, {{50, 12, 7, 0.15}, {74, 4, 3, 0.5}, {97, 11, 6, 0.85}},
          t);
    for (const auto& s : {Pt{62, 76}, Pt{84, 72}, Pt{74, 80}, Pt{92, 82}})
        Fill(
            cr, [s](cairo_t* c) { Ellipse(c, s.x, s.y, 2.4, 1.6); }, Hex(0x3f6fd8), 0.8);
    Scoop(cr, 76, 56, 27, 18, kVanilla, {{60, 8, 5, 0.4}, {82, 12, 8, 0.7}}, t);
    for (const auto& s : {Pt{66, 48}, Pt{80, 44}, Pt{88, 52}, Pt{72, 54}})
        Fill(
            cr, [s](cairo_t* c) { Ellipse(c, s.x, s.y, 1.8, 1.1); }, Hex(0x6a3a1f), 0.8);
    // Cherry on top, bobbing.
    const double cy = 31 + 1.2 * std::sin(kTau * t + 1.0);
    // The stem hangs on the same cy as the cherry, so they bob as one. Its foot lies inside the
    // cherry's radius and is covered by the fruit painted next.
    OutlinedStroke(
        cr,
        [cy](cairo_t* c) {
            SmoothOpen(c, {{79, cy - 7}, {82, cy - 16}, {89, cy - 21}});
        },
        2.0, Hex(0x6aa23a), 1.25);
    Paint(
        cr, [cy](cairo_t* c) { Circle(c, 78, cy, 8.5); }, kCherry,
        PaintLook{kOutlineWidth, 0.28, 0.25, 0.45, 0.1, true});
    cairo_restore(cr);
    // Sweat flying off the sides.
    for (int k = 0; k < 2; ++k) {
        // The two drops run half a loop apart, one to each side.
        const double s = std::fmod(t + k * 0.5, 1.0);
        const double x = k == 0 ? 34 - 14 * s : 116 + 14 * s;
        // A small toss: y rises 1.8 units until s is 0.3, then falls to end 8 below its start.
        const double y = 70 + 10 * k - 12 * s + 20 * s * s;
        auto drop = [x, y, k](cairo_t* c) {
            const double d = k == 0 ? -1 : 1;
            SmoothClosed(
                c, {{x - 3 * d, y - 5}, {x + 3 * d, y + 1}, {x, y + 4}, {x - 3.5 * d, y + 1}});
        };
        // Opaque until s is 0.7, then fades to zero at 1 (half at 0.85), so the jump back to the
        // start goes unseen.
        const double a = s < 0.7 ? 1.0 : 1.0 - (s - 0.7) / 0.3;
        Fill(cr, drop, Hex(0xe8fbff), a);
        Stroke(cr, drop, 1.5, kOutline, a);
    }
}

// --- sleeping alien -------------------------------------------------------------------
const Rgb kBag = Hex(0x4aa8d8);
const Rgb kBagHem = Hex(0xfff0d0);
const Rgb kAlienSkin = Hex(0xc9a8f5);
const Rgb kCapRed = Hex(0xe8343c);

void Zed(cairo_t* cr, double x, double y, double size, double alpha) {
    // Skips a letter too faint to see, which happens at both ends of its drift.
    if (alpha <= 0.02) return;
    auto z = [=](cairo_t* c) {
        cairo_move_to(c, x, y);
        cairo_line_to(c, x + size, y);
        cairo_line_to(c, x, y + size);
        cairo_line_to(c, x + size, y + size);
    };
    // The last argument is half the stroke width plus the 1.5 outline, so it has to follow any
    // change to the stroke.
    Faded(
        cr, alpha, z, [&] { OutlinedStroke(cr, z, size * 0.32, kWhite, 1.5); }, size * 0.16 + 1.5);
}

void DrawSleeper(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double breath = std::sin(kTau * t);
    // Zzz drifting up to the right, each one a third of a loop behind the next.
    for (int k = 0; k < 3; ++k) {
        const double s = std::fmod(t + k / 3.0, 1.0);
        // Fades in over the first 0.15 of the drift and out over the rest, reaching zero at both
        // ends. The wrap from top right back to the start is therefore invisible.
        const double alpha = s < 0.15 ? s / 0.15 : 1.0 - (s - 0.15) / 0.85;
        Zed(cr, 50 + 16 * s, 30 - 25 * s, 5 + 6 * s, alpha);
    }
    cairo_save(cr);
    cairo_translate(cr, 26, 94);
    // Breathing widens the figure as it flattens. The fixed point (26, 94) is the middle of the
    // bag's bottom edge, so the bag never lifts off its base.
    cairo_scale(cr, 1 + 0.025 * breath, 1 - 0.015 * breath);
    cairo_translate(cr, -26, -94);
    // Sleeping bag with quilted channels and a cream hem.
    auto bag = [](cairo_t* c) { RoundedRect(c, 9, 45, 34, 49, 15); };
    Paint(cr, bag, kBag, PaintLook{kOutlineWidth, 0.28, 0.2, 0.4, 0.08, true});
    ClipTo(cr, bag, [&] {
        for (int k = 0; k < 3; ++k)
            Stroke(
                cr,
                [k](cairo_t* c) {
                    SmoothOpen(c, {{9, 63.0 + k * 10}, {26, 65.0 + k * 10}, {43, 63.0 + k * 10}});
                },
                1.5, Darker(kBag, 0.35), 0.8);
        // The hem is wider than the bag and is cut to shape by the clip. It also paints over the
        // inner half of the outline, which is why the bag is stroked again afterwards.
        Fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, 0, 44, 60, 9); }, kBagHem);
        Line(cr, {8, 53}, {44, 53}, 2.0);
    });
    Stroke(cr, bag, kOutlineWidth);
    // Head on the pillow of the hem, tilted in sleep.
    cairo_save(cr);
    cairo_translate(cr, 26, 44);
    // The tilt of 0.12 rad rocks by 0.03 with the breath, on top of the breathing scale already in
    // force. It carries the antenna, face, bubble and nightcap.
    cairo_rotate(cr, 0.12 + 0.03 * breath);
    cairo_translate(cr, -26, -44);
    // One antenna pokes out from under the nightcap.
    OutlinedStroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{15, 31}, {10, 26}, {7, 19}});
        },
        2.0, kAlienSkin, 1.25);
    Paint(
        cr, [](cairo_t* c) { Circle(c, 7, 18, 3.4); }, Hex(0xffe14a),
        PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.1, false});
    auto head = [](cairo_t* c) { Ellipse(c, 26, 40, 15, 12.5); };
    Paint(cr, head, kAlienSkin, PaintLook{kOutlineWidth, 0.26, 0.2, 0.4, 0.1, true});
    LiddedEye(cr, 20, 41, 3.8, 3.2, 0, 0, 0);
    LiddedEye(cr, 32, 41, 3.8, 3.2, 0, 0, 0);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 16.5, 44, 2.6, 1.6); }, Hex(0xff7fb0), 0.7);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 35.5, 44, 2.6, 1.6); }, Hex(0xff7fb0), 0.7);
    Flat(
        cr, [breath](cairo_t* c) { Ellipse(c, 26, 46, 2.2, 1.6 + 0.6 * breath); }, Hex(0x5a2050),
        1.4);
    // Bubble from the nose swells with each breath.
    const double br = 3.2 + 2.4 * (0.5 + 0.5 * breath);
    // The centre moves right by 0.9 of the radius, so the left edge stays near x 29.5 while the
    // bubble grows from 3.2 to 5.6. It swells out of the nose instead of spreading over the face.
    Fill(
        cr, [br](cairo_t* c) { Circle(c, 30 + br * 0.9, 43 + br * 0.2, br); }, Hex(0xd8f6ff), 0.55);
    Stroke(
        cr, [br](cairo_t* c) { Circle(c, 30 + br * 0.9, 43 + br * 0.2, br); }, 1.4, kOutline, 0.8);
    Gloss(cr, 29 + br * 0.7, 41.5, br * 0.35, br * 0.25, 0, 0.9, kSoftGloss);
    // Nightcap flopping to the right with a pompom.
    auto cap = [](cairo_t* c) {
        SmoothClosed(
            c,
            {{12, 30}, {17, 22}, {28, 18.5}, {38, 18}, {45, 22.5}, {42, 25}, {36, 25}, {40, 30}});
    };
    Paint(cr, cap, kCapRed, PaintLook{kOutlineWidth, 0.25, 0.2, 0.35, 0.1, false});
    ClipTo(cr, cap, [&] {
        for (int k = 0; k < 4; ++k)
            Line(cr, {17.0 + k * 8, 15}, {13.0 + k * 8, 33}, 3.2, kWhite, 0.9);
    });
    Stroke(cr, cap, kOutlineWidthSmall);
    // Drawn after the cap so that the brim hides its lower edge and the ends of the stripes.
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 10, 27.5, 32, 5.5, 2.7); }, kWhite,
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.0, 0.1, false});
    cairo_restore(cr);
    // Placed after the head's restore, so the pompom follows the breathing but not the head's
    // tilt, and has its own small bob.
    OutlinedPuff(cr, 46, 23 + 0.6 * breath, 5, kWhite, 1.0, 11);
    // Little hands hug the hem.
    Paint(
        cr, [](cairo_t* c) { Ellipse(c, 16, 53, 4.5, 3.5); }, kAlienSkin,
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.3, 0.1, false});
    Paint(
        cr, [](cairo_t* c) { Ellipse(c, 36, 53, 4.5, 3.5); }, kAlienSkin,
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.3, 0.1, false});
    cairo_restore(cr);
}

// Both entries stop after the run drawer and give no second picture. The frame counts, 6 and 8,
// can change freely because the drawers work from the phase and have no pose table to index.
const bool kRegistered =
    RegisterPlanetAtlas(13, {6, 150, 208, DrawMeltingTower}, {8, 80, 100, DrawSleeper});

}  // namespace

}  // namespace assetgen
