// Planet 17: an iron porcupine rolled into a spiked ball (it turns, so it reads at any angle),
// and Rex, a stomping tyrannosaur that roars plasma balls.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

const Rgb kIron = Hex(0x8fa0c8);
const Rgb kIronDark = Hex(0x5a6890);
const Rgb kIronSpike = Hex(0xd0dbf2);

// Centred on the origin at (35, 27); everything stays within 26 px of it.
void DrawIronPorcupine(cairo_t* cr, double, double, int i, int) {
    const double cx = 35, cy = 27;
    // Even, so that long and short spikes and the two colours still alternate where the ring
    // closes.
    const int spikes = 14;
    // Spikes bristle: every other one a little longer on alternate frames.
    for (int k = 0; k < spikes; ++k) {
        const double a = kTau * k / spikes + 0.1;
        // Adding the frame number swaps long and short on each frame: spike 0 reaches 24.5 px on
        // frame 0 and 22 on frame 1.
        const double tip = 24.5 - ((k + i) % 2 ? 2.5 : 0);
        auto spike = [=](cairo_t* c) {
            // The bases lie at radius 13, under the ball of radius 15.5 painted later. Each spans
            // 0.54 rad against a spacing of about 0.45, so no gap shows between them.
            Polygon(c, {{cx + std::cos(a - 0.27) * 13, cy + std::sin(a - 0.27) * 13},
                        {cx + std::cos(a) * tip, cy + std::sin(a) * tip},
                        {cx + std::cos(a + 0.27) * 13, cy + std::sin(a + 0.27) * 13}});
        };
        Paint(cr, spike, k % 2 ? kIronSpike : Lighter(kIron, 0.3),
              PaintLook{1.5, 0.3, 0.3, 0.0, 0.1, false});
    }
    auto ball = [cx, cy](cairo_t* c) { Circle(c, cx, cy, 15.5); };
    Paint(cr, ball, kIron, PaintLook{kOutlineWidth, 0.32, 0.2, 0.45, 0.1, true});
    // Rivets round the shell.
    for (int k = 0; k < 6; ++k) {
        const double a = kTau * k / 6 + 0.5;
        Flat(
            cr,
            [=](cairo_t* c) { Circle(c, cx + std::cos(a) * 11.5, cy + std::sin(a) * 11.5, 1.4); },
            kIronDark, 0.8);
    }
    // Face peeking out of the curl: looks left, right, blinks, grins.
    static const double lookX[] = {-0.7, 0.7, 0.0, -0.3};
    const double open = i == 2 ? 0.0 : 1.0;
    LiddedEye(cr, cx - 5, cy - 2, 3.8, 4.4, lookX[i % 4], 0.1, open, 1.6, kIron);
    LiddedEye(cr, cx + 5, cy - 2, 3.8, 4.4, lookX[i % 4], 0.1, open, 1.6, kIron);
    Flat(
        cr, [cx, cy](cairo_t* c) { Ellipse(c, cx, cy + 5, 3, 2.2); }, Hex(0x2a2040), 1.2);
    if (i == 3)
        Stroke(
            cr,
            [cx, cy](cairo_t* c) {
                SmoothOpen(c, {{cx - 5, cy + 8}, {cx, cy + 11}, {cx + 5, cy + 8}});
            },
            1.6);
}

// --- Rex -----------------------------------------------------------------------------------
// Faces left; origin (123, 139); body x 81-165, y 103-175; the plasma leaves the mouth at
// about (26, 88).
const Rgb kRexSkin = Hex(0xff8a3d);
const Rgb kRexBelly = Hex(0xffd27a);
const Rgb kRexPlate = Hex(0x48e0d0);
// Same value as kRexPlate, but kept apart. DrawPlasma's flame spells the colour out again, so a
// change here has to be made there too.
const Rgb kPlasma = Hex(0x48e0d0);

// The hip stays where the caller puts it and lift raises just the foot, from y 181 to 174 at a
// lift of 7, so the shin shortens. The toes point left, the way Rex faces, and the far leg is
// darker to set it back.
void Leg(cairo_t* cr, double hipX, double hipY, double lift, bool far) {
    const Rgb skin = far ? Darker(kRexSkin, 0.25) : kRexSkin;
    const double fy = 181 - lift;
    // Shin and clawed foot first, so the thigh's curve covers the knee.
    auto shin = [=](cairo_t* c) { Taper(c, {{hipX + 2, hipY + 8}, {hipX - 3, fy - 8}}, 18, 13); };
    Paint(cr, shin, skin, PaintLook{kOutlineWidth, 0.25, 0.2, 0.3, 0.12, false});
    auto foot = [=](cairo_t* c) {
        SmoothClosed(c, {{hipX - 22, fy},
                         {hipX - 20, fy - 7},
                         {hipX - 6, fy - 11},
                         {hipX + 7, fy - 8},
                         {hipX + 9, fy}});
    };
    Paint(cr, foot, skin, PaintLook{kOutlineWidth, 0.25, 0.2, 0.3, 0.12, false});
    for (int k = 0; k < 3; ++k) {
        const double x = hipX - 23 + k * 7;
        Flat(
            cr,
            [=](cairo_t* c) {
                Polygon(c, {{x, fy - 3}, {x - 5, fy + 1}, {x + 2, fy + 1}});
            },
            kWhite, 1.2);
    }
    auto thigh = [=](cairo_t* c) { Ellipse(c, hipX, hipY, 18, 22); };
    Paint(cr, thigh, skin, PaintLook{kOutlineWidth, 0.28, 0.2, 0.35, 0.1, false});
}

// One sine drives the walk: its positive half lifts the near foot, its negative half the far one,
// and its absolute value dips the body once per step. Body, neck and head are drawn under that
// shift, the legs outside it so the feet keep their own height.
void DrawRex(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double s = std::sin(kTau * t);
    // One jaw opening per frame, widest on frame 3; it turns the lower jaw, deepens the mouth and
    // decides when the plasma glow shows.
    static const double jaws[] = {0.1, 0.35, 0.85, 1.0, 0.55, 0.15};
    const double jaw = jaws[i % 6];
    const double bob = 1.5 * std::fabs(std::sin(kTau * t));
    // Far leg first, then tail, body, near leg, neck and head.
    Leg(cr, 140, 152, std::max(0.0, -s) * 7, true);
    const double sway = 6 * s;
    // The tail is drawn outside the bobbing transform, so its root adds bob by hand to stay joined
    // to the body. Sway grows towards the tip: at s = 1 the last three points move 2.4, 6 and 9.6
    // px.
    const std::vector<Pt> tail = {
        {150, 124 + bob}, {185, 122 + sway * 0.4}, {214, 116 + sway}, {240, 108 + sway * 1.6}};
    Paint(
        cr, [tail](cairo_t* c) { Taper(c, tail, 40, 6); }, kRexSkin,
        PaintLook{kOutlineWidth, 0.28, 0.2, 0.35, 0.1, false});
    // Plates along the tail.
    const auto tp = SampleCurve(tail, 3);
    // Skips the first and last samples and takes every other one between. Testing k + 1 avoids
    // size() - 1, which would wrap round on an empty curve.
    for (size_t k = 1; k + 1 < tp.size(); k += 2) {
        // Plate width and height above the curve shrink along with the taper: k = 1 gives 8.3 and
        // 9.1 px, k = 3 gives 6.9 and 7.3.
        const double w = 9 - k * 0.7;
        const Pt p = tp[k];
        const double y = p.y - (20 - k * 1.8) * 0.5;
        Paint(
            cr,
            [p, w, y](cairo_t* c) {
                Polygon(c, {{p.x - w, y + 3}, {p.x, y - w}, {p.x + w, y + 3}});
            },
            kRexPlate, PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.0, 0.1, false});
    }
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    auto body = [](cairo_t* c) {
        SmoothClosed(c, {{92, 112},
                         {122, 104},
                         {152, 110},
                         {168, 132},
                         {160, 160},
                         {128, 170},
                         {98, 164},
                         {82, 142}});
    };
    Paint(cr, body, kRexSkin, PaintLook{kOutlineWidth, 0.3, 0.16, 0.4, 0.07, true}, [&] {
        // The belly reaches y 180, below the body's lowest points at 170, so it is drawn as
        // Paint's inner detail and relies on being cut to the body.
        Fill(
            cr, [](cairo_t* c) { Ellipse(c, 108, 158, 30, 22); }, kRexBelly);
        for (int k = 0; k < 4; ++k)
            Line(cr, {88, 146.0 + k * 7}, {128, 150.0 + k * 7}, 1.6, Darker(kRexBelly, 0.25), 0.7);
    });
    // Back plates.
    for (int k = 0; k < 4; ++k) {
        // The squared term bends the row along the back: the outer plates sit at y 111.6, the
        // inner two at 108.4.
        const double x = 100 + k * 15, y = 108 + (k - 1.5) * (k - 1.5) * 1.6;
        const double w = 8;
        Paint(
            cr,
            [x, y, w](cairo_t* c) {
                Polygon(c, {{x - w, y + 3}, {x + 1, y - 11}, {x + w, y + 4}});
            },
            kRexPlate, PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.0, 0.1, false});
    }
    Stroke(cr, body, kOutlineWidth);
    cairo_restore(cr);
    // The hip follows the bob but the foot must not, so this leg is drawn between the two shifted
    // sections.
    Leg(cr, 112, 150 + bob, std::max(0.0, s) * 7, false);
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    // Tiny arms.
    OutlinedStroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{94, 128}, {84, 134}, {79, 131}});
        },
        4.5, kRexSkin, 1.75);
    // Neck and head, the jaw hinging open for the roar.
    auto neck = [](cairo_t* c) { Taper(c, {{104, 120}, {84, 104}, {66, 92}}, 34, 26); };
    Paint(cr, neck, kRexSkin, PaintLook{kOutlineWidth, 0.25, 0.2, 0.0, 0.1, false});
    // Mouth cavity shows as the jaw drops.
    Flat(
        cr,
        [jaw](cairo_t* c) {
            // The lower lip drops with the jaw, from y 99.6 at 0.1 to 114 at 1, to fill the gap
            // that the turning jaw opens.
            SmoothClosed(c, {{74, 94}, {44, 90}, {20, 90}, {24, 98 + 16 * jaw}, {60, 102}});
        },
        Hex(0x6a1a3a), kOutlineWidthSmall);
    cairo_save(cr);
    cairo_translate(cr, 70, 96);
    // Turns about the hinge at (70, 96). With y downward a negative angle swings the left-pointing
    // jaw down: at 1 the point (22, 98) goes to about (27, 117). The lower teeth are drawn under
    // the same rotation.
    cairo_rotate(cr, -0.42 * jaw);
    cairo_translate(cr, -70, -96);
    auto lowerJaw = [](cairo_t* c) {
        SmoothClosed(c, {{74, 96}, {60, 106}, {36, 105}, {22, 98}, {26, 94}, {58, 94}});
    };
    Paint(cr, lowerJaw, kRexBelly, PaintLook{kOutlineWidth, 0.28, 0.2, 0.3, 0.12, false});
    for (int k = 0; k < 4; ++k) {
        const double x = 30 + k * 8;
        Flat(
            cr,
            [x](cairo_t* c) {
                Polygon(c, {{x, 95}, {x + 2.5, 89.5}, {x + 5, 95}});
            },
            kWhite, 1.2);
    }
    cairo_restore(cr);
    // True on frames 2, 3 and 4. The glow comes before the skull, so the muzzle covers its upper
    // part.
    if (jaw > 0.5) {
        Glow(cr, 28, 90, 14 + 10 * jaw, kPlasma, 0.8, kBrightGlow);
        Fill(
            cr, [](cairo_t* c) { Circle(c, 28, 90, 5); }, kWhite, 0.9);
    }
    auto skull = [](cairo_t* c) {
        SmoothClosed(c, {{84, 84},
                         {78, 68},
                         {60, 62},
                         {36, 66},
                         {18, 76},
                         {14, 87},
                         {26, 92},
                         {58, 96},
                         {76, 98}});
    };
    Paint(cr, skull, kRexSkin, PaintLook{kOutlineWidth, 0.28, 0.18, 0.4, 0.1, true});
    for (int k = 0; k < 5; ++k) {
        const double x = 20 + k * 8;
        Flat(
            cr,
            [x](cairo_t* c) {
                Polygon(c, {{x, 90}, {x + 2.5, 96}, {x + 5, 90.5}});
            },
            kWhite, 1.2);
    }
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 22, 77, 2.2, 1.6); }, kOutline);
    const double open = i == n - 1 ? 0.1 : 1.0;
    LiddedEye(cr, 56, 76, 6.5, 7, -0.6, 0.1, open, kOutlineWidthSmall, Darker(kRexSkin, 0.15));
    Line(cr, {46, 67}, {64, 71}, 3.4);
    // Head plates.
    for (int k = 0; k < 2; ++k) {
        const double x = 66 + k * 11, y = 63 + k * 3;
        Paint(
            cr,
            [x, y](cairo_t* c) {
                Polygon(c, {{x - 6, y + 3}, {x, y - 8}, {x + 6, y + 4}});
            },
            kRexPlate, PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.0, 0.1, false});
    }
    // Covers the joins where the teeth and head plates overlap the skull's edge.
    Stroke(cr, skull, kOutlineWidth);
    cairo_restore(cr);
}

// The plasma ball over its rect (12.5, 11, 20 x 20), trailing right.
void DrawPlasma(cairo_t* cr, double, double) {
    Glow(cr, 22.5, 21, 20, kPlasma, 0.7, kBrightGlow);
    // Angle 0 points right. The flame starts inside the ball, which is painted over its root.
    Flame(cr, {26, 21}, 0.0, 22, 20, 0.2,
          FlameColours{Hex(0x2a9adf), Hex(0x48e0d0), Hex(0xe8fffa)});
    auto ball = [](cairo_t* c) { Circle(c, 22.5, 21, 10); };
    Paint(cr, ball, kPlasma, PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.0, 0.1, false});
    Fill(
        cr, [](cairo_t* c) { Circle(c, 21, 19.5, 6); }, Hex(0xe8fffa));
    Stroke(cr, ball, kOutlineWidthSmall);
    Twinkle(cr, 9, 12, 3, kWhite, 0.9, kRoundTwinkle);
    Twinkle(cr, 10, 31, 2.4, kWhite, 0.8, kRoundTwinkle);
}

// The frame counts match the porcupine's four looks and Rex's six jaw values. The modulo in each
// method keeps other counts in range, but the cycle would then be cut short or partly repeated.
const bool kRegistered = RegisterPlanetAtlas(17, {4, 70, 56, DrawIronPorcupine},
                                             {6, 246, 190, DrawRex, 48, 42, DrawPlasma});

}  // namespace

}  // namespace assetgen
