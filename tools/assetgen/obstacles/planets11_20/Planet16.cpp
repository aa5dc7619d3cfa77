// Planet 16: a propeller robot that carries and drops bombs, and a goggle-eyed car that flings
// its spare tyre.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

const Rgb kRobotYellow = Hex(0xffd84a);
const Rgb kVisor = Hex(0x1e2a55);
const Rgb kScreenCyan = Hex(0x48e0d0);
const Rgb kSteel = Hex(0xaab4d0);
const Rgb kMagenta = Hex(0xd83aa0);

// Origin (46, 44); body x 17-75, y 12.5-75.5; the bomb hangs in the claws at x 28-64, y 66+.
void DrawRobot(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double bob = 1.2 * std::sin(kTau * t);
    // Shifts the whole robot, claws included, so the parts keep their spacing as it bobs.
    cairo_translate(cr, 0, bob);
    // Propeller: two blades seen edge-on as they spin (half a turn per loop).
    const double spin = kPi * t;
    // The blades sit half a turn apart, so their cosines have opposite signs: one grows right from
    // the hub at x 46, the other ends there. At t = 0 they cover x 46-74 and 18-46; at t = 0.5
    // each shrinks to 4 px. After half a turn the two have swapped places, and as they look alike
    // the loop closes.
    for (int k = 0; k < 2; ++k) {
        const double c = std::cos(spin + k * kPi);
        auto blade = [c](cairo_t* cc) {
            const double len = 24 * std::fabs(c) + 4;
            const double x = c >= 0 ? 46 : 46 - len;
            RoundedRect(cc, x, 5, len, 5, 2.5);
        };
        Paint(cr, blade, kMagenta, PaintLook{kOutlineWidthSmall, 0.2, 0.3, 0.35, 0.2, false});
    }
    Line(cr, {46, 9}, {46, 17}, 5.0);
    // A thinner steel line over the wide one leaves 1.4 px showing on each side as its outline.
    Line(cr, {46, 9}, {46, 17}, 2.2, kSteel);
    Paint(
        cr, [](cairo_t* c) { Ellipse(c, 46, 7.5, 4.5, 3); }, kSteel,
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.4, 0.2, false});
    // Arms reach down to the claws that grip the bomb.
    for (int side = -1; side <= 1; side += 2) {
        // Mirrored about x 46: shoulders at x 21 and 71, claws centred on 31.5 and 60.5. The
        // shoulders lie within the shell's area, so drawing the arms before the shell hides where
        // they start.
        const double sx = 46 + side * 25, cx = 46 + side * 14.5;
        const std::vector<Pt> arm = {{sx, 50}, {sx + side * 4, 64}, {cx + side * 3, 76}};
        OutlinedStroke(
            cr, [arm](cairo_t* c) { SmoothOpen(c, arm); }, 4.5, kSteel, 1.75);
        // Pincers curl inward round the bomb's flanks.
        auto claw = [cx, side](cairo_t* c) {
            SmoothClosed(c, {{cx + side * 5, 74},
                             {cx - side * 1, 75},
                             {cx - side * 4, 83},
                             {cx + side * 1, 86},
                             {cx + side * 6, 80}});
        };
        Paint(cr, claw, kSteel, PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    }
    // Head-body with a visor.
    auto shell = [](cairo_t* c) { RoundedRect(c, 19, 15, 54, 46, 13); };
    Paint(cr, shell, kRobotYellow, PaintLook{kOutlineWidth, 0.28, 0.2, 0.45, 0.08, true});
    // Ear bolts.
    for (const double x : {16.5, 75.5})
        Paint(
            cr, [x](cairo_t* c) { Circle(c, x, 38, 5); }, kSteel,
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    auto visor = [](cairo_t* c) { RoundedRect(c, 25, 22, 42, 24, 8); };
    Flat(cr, visor, kVisor, kOutlineWidthSmall);
    Gloss(cr, 34, 26, 8, 2.4, 0, 0.35, kSoftGloss);
    // Screen eyes: blink on the last frame, scan left and right otherwise.
    const double look = 2.5 * std::sin(kTau * t);
    const bool blink = i == n - 1;
    for (const double x : {37.0, 55.0}) {
        const double ex = x + look;
        Glow(cr, ex, 34, 10, kScreenCyan, 0.5, kBrightGlow);
        Fill(
            cr,
            [ex, blink](cairo_t* c) {
                if (blink)
                    RoundedRect(c, ex - 5, 33, 10, 3, 1.5);
                else
                    RoundedRect(c, ex - 4, 28.5, 8, 11, 3.5);
            },
            kScreenCyan);
    }
    // Belly plate with two blinking lamps.
    Flat(
        cr, [](cairo_t* c) { RoundedRect(c, 31, 50, 30, 7, 3.5); }, Darker(kRobotYellow, 0.3),
        kOutlineWidthSmall);
    // The outer lamps light on even frames and the middle one on odd frames. An even frame count
    // keeps them alternating where the loop wraps.
    const bool on = (i % 2) == 0;
    Fill(
        cr, [](cairo_t* c) { Circle(c, 38, 53.5, 2.2); }, on ? Hex(0xff4a6a) : Hex(0x7a2a3a));
    Fill(
        cr, [](cairo_t* c) { Circle(c, 46, 53.5, 2.2); }, on ? Hex(0x7a6a2a) : kRobotYellow);
    Fill(
        cr, [](cairo_t* c) { Circle(c, 54, 53.5, 2.2); }, on ? kScreenCyan : Hex(0x2a5a6a));
}

// The bomb fills its 36 x 35 picture.
void DrawBomb(cairo_t* cr, double, double) {
    Line(cr, {18, 8}, {23, 3}, 4.0);
    Line(cr, {18, 8}, {23, 3}, 1.8, Hex(0xd8b070));
    Twinkle(cr, 25, 3, 4.5, Hex(0xffe14a), 1.0, kRoundTwinkle);
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 12.5, 6, 11, 6, 1.5); }, kSteel,
        PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.3, 0.15, false});
    auto ball = [](cairo_t* c) { Circle(c, 18, 21.5, 12.5); };
    // The stripe is as wide as the picture while the ball spans x 5.5-30.5, so it is passed to
    // Paint as inner detail and relies on being confined to the ball.
    Paint(cr, ball, Hex(0x6a78a8), PaintLook{kOutlineWidth, 0.35, 0.2, 0.45, 0.1, true}, [&] {
        Fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, 0, 19, 36, 5); }, kMagenta);
    });
}

// --- car --------------------------------------------------------------------------------
// Front view; origin (87, 84); body x 39-135, y 32.5-135.5.
const Rgb kCarBody = Hex(0x48e0d0);
const Rgb kGlassBlue = Hex(0xbfe8ff);
const Rgb kTyre = Hex(0x4a4466);
const Rgb kChrome = Hex(0xe2e8f5);

// One frame's state of the car. A negative bounce stretches it upward, open is how far the eyes
// are open, and a puff of 0 leaves the exhaust out.
struct CarPose {
    double bounce;  // + squashes down
    bool beacon;
    double open;
    double puff;
};

// x and y give the top left corner. The three tread lines sit at quarters of the height: for h =
// 31 they are 7.75, 15.5 and 23.25 px down.
void Tyre(cairo_t* cr, double x, double y, double w, double h) {
    Paint(
        cr, [=](cairo_t* c) { RoundedRect(c, x, y, w, h, 7); }, kTyre,
        PaintLook{kOutlineWidth, 0.3, 0.2, 0.3, 0.12, false});
    for (int k = 1; k < 4; ++k)
        Line(cr, {x + 3, y + h * k / 4.0}, {x + w - 3, y + h * k / 4.0}, 1.6, Lighter(kTyre, 0.3));
}

void DrawCar(cairo_t* cr, const CarPose& p) {
    const double sq = p.bounce;  // squash: body lower and wider
    // Exhaust puffs from under the back, both sides.
    if (p.puff > 0) {
        OutlinedPuff(cr, 30, 128, 7 * p.puff, Hex(0xd8d0e8), 0.9, 2);
        OutlinedPuff(cr, 146, 126, 6 * p.puff, Hex(0xd8d0e8), 0.9, 6);
    }
    // Tyres come before the squash is applied, so they stay firm on the ground while the body
    // moves above them.
    Tyre(cr, 44, 106, 22, 31);
    Tyre(cr, 108, 106, 22, 31);
    cairo_save(cr);
    // Scales about (87, 130), which therefore stays put; cairo applies the last of these calls to
    // a point first. At bounce 1 the beacon's top moves from y 24 to about 28.2 and the body's
    // right edge from x 135 to 136.4.
    cairo_translate(cr, 87, 130);
    cairo_scale(cr, 1 + 0.03 * sq, 1 - 0.04 * sq);
    cairo_translate(cr, -87, -130);
    // Roof beacon.
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 80, 24, 14, 10, 4); },
        p.beacon ? Hex(0xff5ab8) : Hex(0x9a3a7a),
        PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.4, 0.15, false});
    if (p.beacon) {
        Glow(cr, 87, 28, 22, Hex(0xff7ac8), 0.7, kBrightGlow);
        Twinkle(cr, 87, 27, 7, kWhite, 0.9, kRoundTwinkle);
    }
    // Side mirrors like ears.
    for (int side = -1; side <= 1; side += 2) {
        const double mx = 87 + side * 52;
        Line(cr, {87 + side * 38.0, 70}, {mx, 64}, 5.0);
        Line(cr, {87 + side * 38.0, 70}, {mx, 64}, 2.2, kChrome);
        Paint(
            cr, [mx](cairo_t* c) { Ellipse(c, mx, 61, 6, 5); }, kCarBody,
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    }
    // Cabin and windscreen.
    auto cabin = [](cairo_t* c) {
        SmoothClosed(c, {{62, 36}, {112, 36}, {122, 50}, {128, 76}, {46, 76}, {52, 50}});
    };
    Paint(cr, cabin, kCarBody, PaintLook{kOutlineWidth, 0.25, 0.2, 0.45, 0.08, false});
    auto screen = [](cairo_t* c) {
        SmoothClosed(c, {{65, 42}, {109, 42}, {116, 53}, {120, 72}, {54, 72}, {58, 53}});
    };
    Flat(cr, screen, kGlassBlue, kOutlineWidthSmall);
    // The glare bands run from y 40 to 76, past the glass at both ends, so the clip gives them
    // ends that follow the screen.
    ClipTo(cr, screen, [&] {
        Fill(
            cr,
            [](cairo_t* c) {
                Polygon(c, {{70, 40}, {82, 40}, {66, 76}, {54, 76}});
            },
            kWhite, 0.7);
        Fill(
            cr,
            [](cairo_t* c) {
                Polygon(c, {{88, 40}, {93, 40}, {77, 76}, {72, 76}});
            },
            kWhite, 0.55);
        InnerShade(cr, screen, -6, -6, 0.2);
    });
    // Lower body: bonnet, headlight eyes and grinning grille.
    auto body = [](cairo_t* c) { RoundedRect(c, 39, 70, 96, 46, 18); };
    // Starts at y 70, 6 px above the cabin's lower corners, and so hides the seam.
    Paint(cr, body, kCarBody, PaintLook{kOutlineWidth, 0.3, 0.18, 0.45, 0.08, true});
    for (const double x : {62.0, 112.0}) {
        Paint(
            cr, [x](cairo_t* c) { Circle(c, x, 88, 13); }, kChrome,
            PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.12, false});
        // The sign flips at the centre line, so both pupils turn inward.
        LiddedEye(cr, x, 88, 9.5, 9.5, x < 87 ? 0.35 : -0.35, 0.2, p.open, kOutlineWidthSmall,
                  Darker(kCarBody, 0.15));
    }
    auto grille = [](cairo_t* c) {
        SmoothClosed(c, {{72, 96}, {102, 96}, {100, 106}, {87, 110}, {74, 106}});
    };
    Flat(cr, grille, Hex(0x2a1a40), kOutlineWidthSmall);
    for (const double x : {79.0, 87.0, 95.0}) Line(cr, {x, 97}, {x, 107}, 2.0, kChrome, 0.9);
    // Chrome bumper and yellow fog lamps.
    auto bumper = [](cairo_t* c) { RoundedRect(c, 36, 110, 102, 9, 4.5); };
    Paint(cr, bumper, kChrome, PaintLook{kOutlineWidthSmall, 0.3, 0.4, 0.5, 0.15, false});
    for (const double x : {48.0, 126.0})
        Flat(
            cr, [x](cairo_t* c) { Ellipse(c, x, 104, 4.5, 3.5); }, Hex(0xffe14a),
            kOutlineWidthSmall);
    // Ends the squash and gives the caller its transform back; a part that should bounce with the
    // body has to be drawn before this.
    cairo_restore(cr);
}

// Poses are indexed by frame without wrapping, so the registered count of 4 has to match the
// table. The car rests, drops with puffs, springs up, then settles with its eyes nearly shut; the
// beacon lights on odd frames.
void DrawCarRun(cairo_t* cr, double, double, int i, int) {
    static const CarPose poses[] = {{0.0, false, 1.0, 0.0},
                                    {1.0, true, 1.0, 1.0},
                                    {-0.6, false, 1.0, 0.6},
                                    {0.2, true, 0.1, 0.0}};
    DrawCar(cr, poses[i]);
}

// The spare tyre over its rect (20, 8, 84 x 72), tumbling.
void DrawSpareTyre(cairo_t* cr, double, double) {
    // Spin arcs around it.
    for (int k = 0; k < 2; ++k) {
        // The arc is defined around the origin, so moving to the tyre's centre and turning by half
        // a circle puts the second one opposite the first: upper left, then lower right.
        cairo_save(cr);
        cairo_translate(cr, 62, 44);
        cairo_rotate(cr, k * kPi);
        Stroke(
            cr,
            [](cairo_t* c) {
                // Keeps cairo_arc from joining the arc to an earlier current point with a straight
                // line.
                cairo_new_sub_path(c);
                cairo_arc(c, 0, 0, 45, -2.7, -1.9);
            },
            3.0, kWhite, 0.6);
        cairo_restore(cr);
    }
    auto tyre = [](cairo_t* c) { Ellipse(c, 62, 44, 41, 35); };
    Paint(cr, tyre, kTyre, PaintLook{kOutlineWidth, 0.3, 0.2, 0.35, 0.08, false});
    // Tread notches round the rim.
    for (int k = 0; k < 16; ++k) {
        const double a = kTau * k / 16;
        // Radii differ across and down to follow the oval. The notches end on the outline, which
        // is stroked again afterwards to cover their ends.
        Line(cr, {62 + std::cos(a) * 36, 44 + std::sin(a) * 30.5},
             {62 + std::cos(a) * 41, 44 + std::sin(a) * 35}, 2.4);
    }
    Stroke(cr, tyre, kOutlineWidth);
    auto rim = [](cairo_t* c) { Ellipse(c, 62, 44, 22, 19); };
    Paint(cr, rim, Hex(0xffe14a), PaintLook{kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.12, false});
    Paint(
        cr, [](cairo_t* c) { Ellipse(c, 62, 44, 14, 12); }, kChrome,
        PaintLook{kOutlineWidthSmall, 0.3, 0.2, 0.5, 0.15, true});
    for (int k = 0; k < 5; ++k) {
        // The quarter turn back puts the first bolt at the top, at (62, 37).
        const double a = kTau * k / 5 - kPi / 2;
        Fill(
            cr, [a](cairo_t* c) { Circle(c, 62 + std::cos(a) * 8, 44 + std::sin(a) * 7, 1.8); },
            kOutline);
    }
}

// The robot comes with a 36 x 35 bomb picture and the car with a 124 x 88 tyre picture; these
// sizes must match the coordinates used in DrawBomb and DrawSpareTyre.
const bool kRegistered = RegisterPlanetAtlas(16, {6, 92, 88, DrawRobot, 36, 35, DrawBomb},
                                             {4, 174, 168, DrawCarRun, 124, 88, DrawSpareTyre});

}  // namespace

}  // namespace assetgen
