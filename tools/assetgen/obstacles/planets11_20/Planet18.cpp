// Planet 18: an irate one-eyed alien fuming steam (it turns, so it reads at any angle), and a
// dog-headed fish that swims upright, tongue out, wearing its collar.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Draws the two obstacles of planet 18 with cairo, frame by frame, and registers them during
// static initialisation. Both drawers turn the frame index into a cycle phase and drive their
// motion from sines of it, plus a few tests on the index itself. Parts are painted back to front,
// so a later shape hides the roots of earlier ones. The unnamed size arguments are ignored:
// coordinates are fixed for the sizes in the registration, 66 x 92 and 146 x 158, with the origins
// at their centres. A new size therefore means moving the coordinates too.
const Rgb kIrateRed = Hex(0xff5a3c);
const Rgb kIrateSpot = Hex(0xd83a3a);
const Rgb kAntennaTip = Hex(0xffe14a);

// Centred on the origin (33, 46); body x 10-56, y 23-69.
void DrawIrateAlien(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double s = std::sin(kTau * t);
    // Flips between -0.8 on even frames and +0.8 on odd ones. With an even frame count the flip
    // also holds across the wrap from the last frame to the first.
    const double shake = (i % 2 ? 1.0 : -1.0) * 0.8;
    // Steam puffs rise off the head and fade.
    for (int k = 0; k < 2; ++k) {
        // The two puffs run half a cycle apart, so one is halfway up when the other starts. Each
        // climbs from y 20 towards 6 while its radius grows from 3 towards 7 and its opacity falls
        // from 1 towards 0.15.
        const double p = std::fmod(t + k * 0.5, 1.0);
        const double x = k == 0 ? 14 - 6 * p : 52 + 6 * p;
        OutlinedPuff(cr, x, 20 - 14 * p, 3 + 4 * p, kWhite, 1.0 - p * 0.85, 4 + k);
    }
    // Tentacle feet wriggling below.
    for (int k = -1; k <= 1; ++k) {
        // The knee takes +3w and the tip -3w, so each leg bends into an S. The offset of 1.8
        // radians per leg keeps the three out of step.
        const double w = std::sin(kTau * t + k * 1.8);
        const std::vector<Pt> leg = {
            {33.0 + k * 11, 62}, {33.0 + k * 13 + 3 * w, 75}, {33.0 + k * 15 - 3 * w, 86}};
        Paint(
            cr, [leg](cairo_t* c) { Taper(c, leg, 10, 5); }, Darker(kIrateRed, 0.12),
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.3, 0.15, false});
    }
    // The shake covers what is drawn from here to the last restore. Steam and feet come earlier,
    // so they stay put while the upper body rattles.
    cairo_save(cr);
    cairo_translate(cr, shake, 0);
    // Antennae crackling at the tips.
    for (int side = -1; side <= 1; side += 2) {
        const std::vector<Pt> stalk = {
            {33.0 + side * 9, 28}, {33.0 + side * 14, 17}, {33.0 + side * 17 + s * side, 7}};
        OutlinedStroke(
            cr, [stalk](cairo_t* c) { SmoothOpen(c, stalk); }, 2.4, kIrateRed, 1.3);
        const Pt tip = stalk.back();
        // The side test swaps odd and even for the right tip: on even frames the right one glows
        // at 0.9 and the left at 0.5, on odd frames the reverse.
        Glow(cr, tip.x, tip.y, 8, kAntennaTip, 0.5 + 0.4 * ((i + (side > 0)) % 2), kBrightGlow);
        Paint(
            cr, [tip](cairo_t* c) { Circle(c, tip.x, tip.y, 3.6); }, kAntennaTip,
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    }
    auto body = [](cairo_t* c) {
        SmoothClosed(
            c, {{33, 24}, {49, 29}, {56, 45}, {52, 61}, {33, 68.5}, {14, 61}, {10, 45}, {17, 29}});
    };
    // Painted after the stalks and legs because it has to cover their roots, at y 28 and y 62.
    Paint(cr, body, kIrateRed, PaintLook{kOutlineWidth, 0.3, 0.18, 0.45, 0.1, true});
    for (const auto& p : {Pt{48, 52}, Pt{17, 52}, Pt{44, 33}})
        Fill(
            cr, [p](cairo_t* c) { Circle(c, p.x, p.y, 2.6); }, kIrateSpot, 0.8);
    // One big glaring eye under a furious brow.
    LiddedEye(cr, 33, 42, 10.5, 9.5, 0.15 * s, 0.2, 0.72, kOutlineWidthSmall,
              Darker(kIrateRed, 0.15));
    Stroke(
        cr,
        [i](cairo_t* c) {
            // Frames 0, 3, 6 and so on deepen the scowl: the brow's ends rise to 26.8 and its
            // middle drops to 35.2, against 28 and 34 in the others.
            const double d = i % 3 == 0 ? 1.2 : 0;
            SmoothOpen(c, {{20, 28 - d}, {33, 34 + d}, {46, 28 - d}});
        },
        4.4);
    // Gritted teeth.
    const double g = 0.8 * std::sin(kTau * t * 2);
    // The teeth lines below repeat the same g * 0.3 offset, at most 0.24 units, so that they stay
    // inside the box. Its height of 8 puts the seam at 58 and the uprights from 54 to 62.
    auto mouth = [g](cairo_t* c) { RoundedRect(c, 23, 54 + g * 0.3, 20, 8, 3.5); };
    Flat(cr, mouth, kWhite, kOutlineWidthSmall);
    Line(cr, {23, 58 + g * 0.3}, {43, 58 + g * 0.3}, 1.4);
    for (const double x : {28.0, 33.0, 38.0}) Line(cr, {x, 54 + g * 0.3}, {x, 62 + g * 0.3}, 1.3);
    // Throbbing anger mark on the temple.
    const double v = 1.0 + 0.25 * (0.5 + 0.5 * s);
    cairo_save(cr);
    cairo_translate(cr, 47, 27);
    // The scale runs from 1 when s is -1 to 1.25 when s is 1. It follows the translate, so the
    // mark swells about its own centre at (47, 27).
    cairo_scale(cr, v, v);
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        // One hook is drawn four times, a quarter turn apart. The inner save and restore drop each
        // rotation before the next; without them the angles would add up.
        cairo_rotate(cr, k * kPi / 2);
        OutlinedStroke(
            cr,
            [](cairo_t* c) {
                SmoothOpen(c, {{1.5, -5}, {1.8, -1.8}, {5, -1.5}});
            },
            1.8, Hex(0xffe0e0), 0.9);
        cairo_restore(cr);
    }
    // This restore ends the mark's own position and scale; the one after it ends the shake.
    cairo_restore(cr);
    cairo_restore(cr);
}

// --- dog fish ---------------------------------------------------------------------------
// Upright: dog head on top, fish body and tail below; origin (73, 79); body x 50-97,
// y 20.5-137.5.
const Rgb kFishGold = Hex(0xffb43a);
const Rgb kFishBelly = Hex(0xffe08a);
const Rgb kFin = Hex(0x48e0d0);
const Rgb kDogTan = Hex(0xf2cf98);
const Rgb kDogEar = Hex(0xc0784a);
const Rgb kCollar = Hex(0xe8343c);

void DrawDogFish(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    // The cosine runs a quarter cycle off the sine. Giving one to the left limb and the other to
    // the right keeps fins and ears from moving as mirror images.
    const double s = std::sin(kTau * t), c2 = std::cos(kTau * t);
    // Bubbles rising at the side.
    for (int k = 0; k < 3; ++k) {
        const double p = std::fmod(t + k / 3.0, 1.0);
        // The sway completes one full turn per rise and the opacity reaches 0 at p = 1, so a
        // bubble's jump from y 10 back to y 70 does not show.
        const double x = 34 + 5 * std::sin(kTau * (p + k * 0.3)), y = 70 - 60 * p;
        // Multiplication and remainder bind equally and run left to right, so this is (2 * k) % 3:
        // the radii are 2.5, 4.5 and 3.5.
        const double r = 2.5 + 2 * k % 3;
        Fill(
            cr, [x, y, r](cairo_t* c) { Circle(c, x, y, r); }, Hex(0xd8f6ff), 0.35 * (1 - p));
        Stroke(
            cr, [x, y, r](cairo_t* c) { Circle(c, x, y, r); }, 1.4, kWhite, 0.9 * (1 - p));
    }
    // Tail fan swishing.
    cairo_save(cr);
    // Puts the pivot at the tail's root, so the swish of 0.22 radians either way moves the tips
    // and hardly the joint. The body, painted later down to y 134, covers that joint.
    cairo_translate(cr, 73, 128);
    cairo_rotate(cr, 0.22 * s);
    auto tail = [](cairo_t* c) {
        SmoothClosed(c, {{-8, -4},
                         {-26, 18},
                         {-22, 26},
                         {-8, 20},
                         {0, 14},
                         {8, 20},
                         {22, 26},
                         {26, 18},
                         {8, -4}});
    };
    Paint(cr, tail, kFin, PaintLook{kOutlineWidth, 0.25, 0.25, 0.35, 0.12, false});
    for (const double x : {-12.0, 0.0, 12.0})
        Line(cr, {x * 0.3, 4}, {x * 1.4, 20}, 1.5, Darker(kFin, 0.35), 0.7);
    cairo_restore(cr);
    // Pectoral fins waving.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 73 + side * 22, 96);
        // The angle stays between 0.25 and 0.75 radians. Multiplying by side turns the two fins in
        // opposite directions, so both tips droop below the shoulder.
        cairo_rotate(cr, side * (0.5 + 0.25 * (side > 0 ? s : c2)));
        auto fin = [side](cairo_t* c) {
            SmoothClosed(c,
                         {{0, -5}, {side * 14.0, -8}, {side * 24.0, 0}, {side * 14.0, 8}, {0, 5}});
        };
        Paint(cr, fin, kFin, PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.35, 0.12, false});
        cairo_restore(cr);
    }
    // Fish body with scales.
    auto body = [](cairo_t* c) {
        SmoothClosed(
            c, {{73, 56}, {94, 66}, {97, 94}, {90, 118}, {73, 134}, {56, 118}, {50, 94}, {53, 66}});
    };
    Paint(cr, body, kFishGold, PaintLook{kOutlineWidth, 0.28, 0.18, 0.4, 0.08, true});
    // Belly and scales may run past the outline here, because the clip cuts them to the body
    // shape.
    ClipTo(cr, body, [&] {
        Fill(
            cr, [](cairo_t* c) { Ellipse(c, 66, 100, 12, 30); }, kFishBelly, 0.9);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 4; ++col) {
                // Odd rows shift by 5, half the column spacing of 10, so that the scales interlock
                // like roof tiles.
                const double x = 57 + col * 10 + (row % 2) * 5, y = 76 + row * 10;
                Stroke(
                    cr,
                    [x, y](cairo_t* c) {
                        // Without a new sub-path, cairo_arc would first draw a line from any
                        // current point to the start of the arc. With y pointing down, angles 0.2
                        // to pi - 0.2 trace the lower half of the circle.
                        cairo_new_sub_path(c);
                        cairo_arc(c, x, y, 5, 0.2, kPi - 0.2);
                    },
                    1.5, Darker(kFishGold, 0.35), 0.55);
            }
    });
    // The outline is stroked again because the clipped belly and scales have painted over its
    // inner half.
    Stroke(cr, body, kOutlineWidth);
    // Collar with a gold tag.
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 52, 60, 43, 8, 4); }, kCollar,
        PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    Paint(
        cr, [s](cairo_t* c) { Circle(c, 73 + 1.5 * s, 72, 4.2); }, Hex(0xffd23f),
        PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.15, false});
    // Floppy ears behind the head.
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 73 + side * 20, 29);
        // The opposite sign to the fins: these hang down from their pivot, and this turn swings
        // them outward by 0.25 to 0.65 radians. The head is painted next and hides the pivots.
        cairo_rotate(cr, -side * (0.45 + 0.2 * (side > 0 ? c2 : s)));
        auto ear = [side](cairo_t* c) {
            SmoothClosed(c, {{0, -4},
                             {side * 9.0, 2},
                             {side * 11.0, 20},
                             {side * 5.0, 30},
                             {side * -3.0, 22},
                             {side * -4.0, 4}});
        };
        Paint(cr, ear, kDogEar, PaintLook{kOutlineWidth, 0.25, 0.25, 0.3, 0.12, false});
        cairo_restore(cr);
    }
    auto head = [](cairo_t* c) {
        SmoothClosed(
            c, {{73, 21}, {90, 26}, {97, 42}, {92, 58}, {73, 64}, {56, 60}, {50, 44}, {56, 26}});
    };
    Paint(cr, head, kDogTan, PaintLook{kOutlineWidth, 0.25, 0.18, 0.45, 0.1, true});
    // Muzzle patch, nose and panting tongue.
    auto muzzle = [](cairo_t* c) { Ellipse(c, 73, 50, 13, 9); };
    Flat(cr, muzzle, Lighter(kDogTan, 0.55), 0);
    // Runs from 0 to 1 twice per cycle, which moves the tongue's tip between y 66 and y 71. The
    // crease uses the same value to keep its length in proportion.
    const double pant = 0.5 + 0.5 * std::sin(kTau * t * 2);
    auto tongue = [pant](cairo_t* c) {
        SmoothClosed(
            c, {{68, 54}, {78, 54}, {79, 62 + 4 * pant}, {73, 66 + 5 * pant}, {67, 62 + 4 * pant}});
    };
    Paint(cr, tongue, Hex(0xff7fa8), PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.4, 0.12, false});
    Line(cr, {73, 56}, {73, 62 + 4 * pant}, 1.2, Hex(0xc84a78));
    // The lip line comes after the tongue so that it covers the tongue's flat top edge at y 54.
    Stroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{63, 52}, {68, 56}, {73, 53}, {78, 56}, {83, 52}});
        },
        2.0);
    Paint(
        cr, [](cairo_t* c) { Ellipse(c, 73, 46, 5, 3.6); }, Hex(0x2a1a30),
        PaintLook{kOutlineWidthSmall, 0.0, 0.2, 0.4, 0.2, true});
    // The last frame of the cycle is the blink; in an 8-frame run that is frame 7.
    const double open = i == n - 1 ? 0.1 : 1.0;
    LiddedEye(cr, 64, 36, 5.5, 6.5, 0.3 * s, 0.1, open, kOutlineWidthSmall, Darker(kDogTan, 0.15));
    LiddedEye(cr, 82, 36, 5.5, 6.5, 0.3 * s, 0.1, open, kOutlineWidthSmall, Darker(kDogTan, 0.15));
}

// The initialiser exists for its side effect of registering the planet. It stands last because
// globals in one source file are initialised in order, so the colours above are set before it
// runs.
const bool kRegistered =
    RegisterPlanetAtlas(18, {6, 66, 92, DrawIrateAlien}, {8, 146, 158, DrawDogFish});

}  // namespace

}  // namespace assetgen
