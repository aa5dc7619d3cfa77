// Planet 19: a snail whose shell turns rocket, and a grandma who takes off on jet boots.
// Both wait at rest until they shoot off to the left.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Draws planet 19's two obstacles, each as a looping run animation and as one still picture at
// rest. Each has a pose struct whose defaults mean rest: the base drawer passes an untouched pose,
// the run drawer fills one from the frame's phase, and both go through the same painter. Body
// coordinates are therefore shared by the two pictures. The run frames are wider only on the
// right, where the jets and speed lines go. Exhaust is painted before the figure, outside its
// transform, and so has to follow the figure's movement by itself.
const Rgb kSnailSkin = Hex(0xf5a8d8);
const Rgb kShell = Hex(0xffc83a);
const Rgb kShellLine = Hex(0xd8742a);
const Rgb kNozzleGrey = Hex(0xb8c0dc);
const FlameColours kJet{Hex(0xff5a1f), Hex(0xffa51f), Hex(0xfff6c0)};

// Faces left; origin (65, 71); body x 24-106, y 38-104.
struct SnailPose {
    // The run drawer keeps this between 0.7 and 1.0, so the stalks flutter without ever standing
    // up in flight.
    double wind = 0;  // 0 at rest .. 1 eye stalks blown back
    double lookX = -0.4;
    bool rocket = false;
    double phase = 0;
};

void DrawSnail(cairo_t* cr, const SnailPose& p) {
    const double t = p.phase;
    // Two shakes per cycle in flight and exactly 0 at rest, so the translate below can be applied
    // in both cases.
    const double shake = p.rocket ? 0.8 * std::sin(kTau * t * 2) : 0;
    if (p.rocket) {
        // Jet from the nozzle at the shell's back.
        Glow(cr, 116, 68, 34, Hex(0xff8a2a), 0.55, kBrightGlow);
        // The flame lies outside the translate below, so the shake is added to its y by hand to
        // keep it on the nozzle. It starts at x 110, inside the nozzle that ends at 112 and is
        // painted over it later.
        Flame(cr, {110, 68 + shake}, 0.04 * std::sin(kTau * t), 72 + 8 * std::cos(kTau * t), 26, t,
              kJet);
        DriftingSpeedLines(cr, 112, 32, 40, 60, 2, t, kWhite, 0.6);
        // Half a cycle away from the upper band, so that the two sets of lines do not move in
        // step.
        DriftingSpeedLines(cr, 112, 98, 106, 60, 2, t + 0.5, kWhite, 0.6);
    } else {
        // A glistening slime trail behind.
        Stroke(
            cr,
            [](cairo_t* c) {
                SmoothOpen(c, {{96, 104}, {112, 105}, {126, 104}});
            },
            4.0, Hex(0xd8f6ff), 0.5);
    }
    cairo_save(cr);
    cairo_translate(cr, 0, shake);
    // Eye stalks: upright at rest, swept back by the speed.
    for (int k = 0; k < 2; ++k) {
        const double bx = 34 + k * 9, by = 60;
        // The rear stalk bends further than the front one: at full wind they move back 22 and 18.
        const double back = p.wind * (18 + 4 * k);
        // At rest the tips sit at (26, 22) and (42, 19). At wind 1 they reach (44, 36) and (64,
        // 33), both further back and lower, as if pressed down by the air.
        const double tx = 26 + k * 16 + back, ty = 22 + k * -3 + p.wind * 14;
        // The middle point takes a further fifth of the sweep, which makes the stalk bow instead
        // of merely tilting.
        const std::vector<Pt> stalk = {
            {bx, by}, {(bx + tx) / 2 - 2 + back * 0.2, (by + ty) / 2}, {tx, ty}};
        OutlinedStroke(
            cr, [stalk](cairo_t* c) { SmoothOpen(c, stalk); }, 4.4, kSnailSkin, 1.8);
        LiddedEye(cr, tx, ty, 6, 6.5, p.lookX, 0, 1.0, kOutlineWidthSmall,
                  Darker(kSnailSkin, 0.15));
    }
    // Soft body: the head rises at the front and the foot runs under the shell.
    auto body = [](cairo_t* c) {
        SmoothClosed(c, {{30, 56},
                         {46, 54},
                         {54, 74},
                         {80, 90},
                         {108, 96},
                         {104, 104},
                         {60, 104},
                         {30, 102},
                         {22, 92},
                         {24, 70}});
    };
    // Painted after the stalks to cover their lower ends at y 60.
    Paint(cr, body, kSnailSkin, PaintLook{kOutlineWidth, 0.26, 0.2, 0.4, 0.08, true});
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 30, 84, 3.5, 2); }, Hex(0xff6aa8), 0.7);
    Stroke(
        cr,
        [&p](cairo_t* c) {
            if (p.rocket)
                SmoothOpen(c, {{26, 88}, {31, 92}, {38, 89}});
            else
                SmoothOpen(c, {{27, 87}, {32, 91}, {38, 88}});
        },
        2.2);
    // The nozzle goes in before the shell, whose right edge at x 105 then hides the front of it
    // and makes it look fixed on.
    if (p.rocket) {
        // Nozzle bolted to the back of the shell.
        Paint(
            cr,
            [](cairo_t* c) {
                Polygon(c, {{96, 58}, {112, 54}, {112, 82}, {96, 78}});
            },
            kNozzleGrey, PaintLook{kOutlineWidth, 0.3, 0.25, 0.45, 0.1, false});
        Line(cr, {104, 56}, {104, 80}, 1.6, kOutline, 0.7);
    }
    // Spiral shell.
    auto shell = [](cairo_t* c) { Circle(c, 76, 64, 29); };
    Paint(cr, shell, kShell, PaintLook{kOutlineWidth, 0.3, 0.16, 0.45, 0.08, true});
    std::vector<Pt> spiral;
    for (int k = 0; k <= 40; ++k) {
        // Starts straight up and turns 0.42 radians a step, so 40 steps make about 2.7 turns.
        const double a = -kPi / 2 + k * 0.42;
        // The radius grows from 4 to 26, which leaves 3 units to the shell's edge at 29. One turn
        // takes about 15 steps, so neighbouring coils lie some 8 units apart. A larger step or
        // more points would need checking against that edge.
        const double r = 4 + k * 0.55;
        spiral.push_back({76 + std::cos(a) * r, 64 + std::sin(a) * r});
    }
    Stroke(
        cr, [spiral](cairo_t* c) { SmoothOpen(c, spiral); }, 3.2, kShellLine);
    // Strokes the rim once more so that it lies on top of the spiral.
    Stroke(cr, shell, kOutlineWidth);
    cairo_restore(cr);
}

void DrawSnailBase(cairo_t* cr, double, double) {
    DrawSnail(cr, SnailPose{});
}

void DrawSnailRun(cairo_t* cr, double, double, int i, int n) {
    SnailPose p;
    p.rocket = true;
    p.phase = Phase(i, n);
    // The rocket flag and the wind are separate fields: the flag picks the jet, nozzle and mouth,
    // the wind only bends the stalks. Both must be set for a picture that agrees with itself.
    p.wind = 0.85 + 0.15 * std::sin(kTau * p.phase);
    p.lookX = -0.8;
    DrawSnail(cr, p);
}

// --- grandma --------------------------------------------------------------------------
// Faces left; origin (70, 87); body x 47.5-92.5, y 21.5-152.5.
const Rgb kSkin = Hex(0xffd6b8);
const Rgb kHair = Hex(0xece8f5);
const Rgb kDress = Hex(0xff7a8a);
const Rgb kShawl = Hex(0xffd84a);
const Rgb kBagBlue = Hex(0x48b8e0);
const Rgb kShoe = Hex(0x8a4a6a);

// Filled by position in the run drawer, so the order of these fields matters there.
struct GrandmaPose {
    double lean = 0;  // radians about the feet, negative leans forward (left)
    bool flying = false;
    double phase = 0;
};

void DrawGrandma(cairo_t* cr, const GrandmaPose& p) {
    const double t = p.phase;
    const double s = std::sin(kTau * t);
    if (p.flying) {
        // Boot jets pointing back and down; the tips reach the run frame's right side.
        Glow(cr, 100, 150, 22, Hex(0xff8a2a), 0.55, kBrightGlow);
        // The two boots swing their jets by opposite signs of s and run half a cycle apart, so
        // they do not pulse as one. Both are drawn before the lean is applied and do not tilt with
        // the body.
        Flame(cr, {80, 152}, 0.16 + 0.04 * s, 56 + 6 * std::cos(kTau * t), 16, t, kJet);
        Flame(cr, {94, 148}, 0.08 - 0.04 * s, 62 + 6 * std::sin(kTau * t), 16, t + 0.5, kJet);
        DriftingSpeedLines(cr, 104, 30, 40, 70, 2, t, kWhite, 0.6);
        DriftingSpeedLines(cr, 110, 88, 100, 70, 2, t + 0.5, kWhite, 0.6);
    }
    cairo_save(cr);
    // Moves the feet to the origin, turns, and moves back, so (70, 152) stays fixed. With a lean
    // of -0.12 the centre of the head, 110 units higher, shifts about 13 to the left.
    cairo_translate(cr, 70, 152);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -70, -152);
    // Shoes (jet boots when flying).
    for (const double x : {62.0, 78.0}) {
        // The box runs from x - 11 to x + 9, a little further to the left, the way she faces. The
        // dress painted next covers its upper edge.
        auto shoe = [x](cairo_t* c) { RoundedRect(c, x - 11, 144, 20, 10, 5); };
        Paint(cr, shoe, p.flying ? kNozzleGrey : kShoe,
              PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.12, false});
    }
    // Dress: bell-shaped with polka dots.
    auto dress = [](cairo_t* c) {
        SmoothClosed(c, {{58, 66}, {82, 66}, {88, 96}, {94, 142}, {70, 147}, {46, 142}, {52, 96}});
    };
    Paint(cr, dress, kDress, PaintLook{kOutlineWidth, 0.28, 0.14, 0.4, 0.06, false}, [&] {
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 5; ++col) {
                // Alternate rows shift by 5.5, half the spacing of 11. The last row lies at y 139
                // and disappears under the white hem, so the hem has to be filled after the dots.
                const double x = 48 + col * 11 + (row % 2) * 5.5, y = 84 + row * 11;
                Fill(
                    cr, [x, y](cairo_t* c) { Circle(c, x, y, 2.2); }, kWhite, 0.85);
            }
        Fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, 40, 136, 60, 12); }, kWhite);
        Line(cr, {40, 136}, {100, 136}, 2.0);
    });
    // Knitted shawl; its ends flap behind her in flight.
    if (p.flying) {
        // The first point is fixed under the shawl and the rest move with alternating signs, which
        // gives a ripple that travels with the phase. The shawl itself is painted later and hides
        // the join.
        const std::vector<Pt> tail = {
            {84, 72}, {96, 68 + 4 * s}, {108, 74 - 4 * s}, {120, 70 + 5 * s}, {130, 76 - 4 * s}};
        Paint(
            cr, [tail](cairo_t* c) { Taper(c, tail, 11, 9); }, kShawl,
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.3, 0.12, false});
        // Fringe at the loose end.
        const Pt end = tail.back();
        // The threads start from the tail's last point, so they follow its flapping; they spread
        // from 3 to 4 units apart on the way out.
        for (int k = -1; k <= 1; ++k)
            Line(cr, {end.x + 3, end.y + k * 3}, {end.x + 9, end.y + k * 4 + 2 * s}, 1.8,
                 Darker(kShawl, 0.2));
    }
    auto shawl = [](cairo_t* c) {
        SmoothClosed(c, {{56, 62}, {84, 62}, {90, 78}, {70, 92}, {50, 78}});
    };
    Paint(cr, shawl, kShawl, PaintLook{kOutlineWidth, 0.25, 0.2, 0.35, 0.1, false});
    for (int k = 0; k < 3; ++k)
        Stroke(
            cr,
            [k](cairo_t* c) {
                SmoothOpen(c, {{55.0 + k * 2, 69.0 + k * 6},
                               {70, 74.0 + k * 7},
                               {85.0 - k * 2, 69.0 + k * 6}});
            },
            1.4, Darker(kShawl, 0.3), 0.7);
    // Handbag held in front; it swings when she flies.
    const double swing = p.flying ? 4 * s : 0;
    Stroke(
        cr,
        [swing](cairo_t* c) {
            // Only the strap's lower end swings with the bag. The other two points stay by the
            // hand, which is painted afterwards and covers the end at (62, 88).
            SmoothOpen(c, {{50, 98 + swing}, {55, 86}, {62, 88}});
        },
        2.6);
    auto bag = [swing](cairo_t* c) { RoundedRect(c, 38, 98 + swing, 22, 17, 5); };
    Paint(cr, bag, kBagBlue, PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.12, false});
    Fill(
        cr, [swing](cairo_t* c) { Circle(c, 49, 104 + swing, 2.2); }, Hex(0xffd23f));
    // Hands.
    Paint(
        cr, [](cairo_t* c) { Circle(c, 60, 88, 4.5); }, kSkin,
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.3, 0.12, false});
    // Head with a bun and round glasses.
    Paint(
        cr, [](cairo_t* c) { Circle(c, 76, 14, 9); }, kHair,
        PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.12, false});
    Line(cr, {70, 8}, {84, 20}, 2.2, Hex(0xd83aa0));
    auto head = [](cairo_t* c) { Ellipse(c, 70, 42, 18, 19); };
    Paint(cr, head, kSkin, PaintLook{kOutlineWidth, 0.22, 0.2, 0.4, 0.1, false});
    auto hair = [](cairo_t* c) {
        SmoothClosed(c, {{52, 40},
                         {54, 28},
                         {66, 21},
                         {80, 22},
                         {89, 32},
                         {89, 44},
                         {83, 36},
                         {72, 31},
                         {60, 34}});
    };
    Paint(cr, hair, kHair, PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.12, false});
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 56, 50, 4, 2.5); }, Hex(0xff8fa8), 0.7);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 80, 50, 4, 2.5); }, Hex(0xff8fa8), 0.7);
    // Eyes: smiling shut at rest, wide awake in flight, both behind the glasses.
    for (const double x : {61.0, 76.0}) {
        if (p.flying)
            LiddedEye(cr, x, 43, 3.8, 4.2, -0.6, 0, 1.0, 1.6);
        else
            Stroke(
                cr,
                [x](cairo_t* c) {
                    cairo_new_sub_path(c);
                    // With y pointing down, angles between pi and two pi trace the upper half of
                    // the circle, which makes the closed eye an upward arch. The new sub-path
                    // keeps cairo from joining the arc to an earlier point.
                    cairo_arc(c, x, 45, 3.6, kPi + 0.3, kTau - 0.3);
                },
                2.0);
        Stroke(
            cr, [x](cairo_t* c) { Circle(c, x, 43, 6.2); }, 2.0, Hex(0x3a8ac8));
        Gloss(cr, x - 2, 40.5, 2.2, 1.4, 0, 0.7, kSoftGloss);
    }
    // The bridge fits the gap between the lenses exactly: 61 + 6.2 = 67.2 and 76 - 6.2 = 69.8.
    // Move the eyes or change the lens radius and these ends must follow.
    Line(cr, {67.2, 43}, {69.8, 43}, 2.0, Hex(0x3a8ac8));
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 66, 49, 3, 2.4); }, Darker(kSkin, 0.1));
    Stroke(
        cr,
        [&p](cairo_t* c) {
            if (p.flying)
                SmoothOpen(c, {{61, 53}, {67, 57}, {74, 53}});
            else
                SmoothOpen(c, {{62, 54}, {67, 56.5}, {72, 54}});
        },
        2.0);
    cairo_restore(cr);
}

void DrawGrandmaBase(cairo_t* cr, double, double) {
    DrawGrandma(cr, GrandmaPose{});
}

void DrawGrandmaRun(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    // The lean stays between -0.14 and -0.10, so she rocks a little but keeps pointing forward.
    DrawGrandma(cr, GrandmaPose{-0.12 + 0.02 * std::sin(kTau * t), true, t});
}

// For each obstacle the run drawer comes first with its frame count and size, then the still with
// its own size. Run and still have equal heights, 120 for the snail and 174 for the grandma, so
// the shared coordinates put both at the same level.
const bool kRegistered =
    RegisterPlanetAtlas(19, {6, 200, 120, DrawSnailRun, 130, 120, DrawSnailBase},
                        {6, 200, 174, DrawGrandmaRun, 140, 174, DrawGrandmaBase});

}  // namespace

}  // namespace assetgen
