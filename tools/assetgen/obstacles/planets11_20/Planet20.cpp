// Planet 20: a robotic electric eel that fires lightning bolts, and Vorgak, a three-eyed
// horned beast that drools falling globs of goo.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Draws planet 20's two animated creatures and the single still of what each one shoots. The eel's
// motion comes from sines of the cycle phase and from the frame index, whereas the horned beast
// steps through a fixed table of poses handed to one painter. Lightning on the eel and on its bolt
// shares one zigzag helper, where the seed decides the shape. Shapes are layered back to front,
// and details inside a shape are clipped, after which its outline may be stroked again.
// Registration at the end ties each projectile to its shooter.
const Rgb kEelMetal = Hex(0x5ad0e0);
const Rgb kEelStripe = Hex(0xffe14a);
const Rgb kEelJoint = Hex(0x2a6a8a);
const Rgb kLed = Hex(0xff4a8a);
const Rgb kBolt = Hex(0xfff27a);
const Rgb kArc = Hex(0x9ff8ff);

// A jagged electric crackle from a to b.
void Crackle(cairo_t* cr, Pt a, Pt b, double amp, int seed, double alpha) {
    std::vector<Pt> pts;
    for (int k = 0; k <= 5; ++k) {
        const double f = k / 5.0;
        // Both ends get no offset, so the crackle really meets a and b. In between, a hash of 0.75
        // with amp 4 gives (0.75 - 0.5) * 2 * 4 = 2 units.
        const double off = (k == 0 || k == 5) ? 0 : (QuickHash01(seed, k) - 0.5) * 2 * amp;
        // The length is a divisor below, so a and b must be different points.
        const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Goes a fraction f along the line and then sideways along its unit normal (-dy, dx) /
        // len. The jag is thus equally wide whatever the line's direction.
        pts.push_back({a.x + dx * f - dy / len * off, a.y + dy * f + dx / len * off});
    }
    auto zig = [pts](cairo_t* c) {
        cairo_move_to(c, pts[0].x, pts[0].y);
        for (size_t k = 1; k < pts.size(); ++k) cairo_line_to(c, pts[k].x, pts[k].y);
    };
    // A wide, half-strength stroke first and a thin white one over it give a bright core with a
    // halo. Both use the same points.
    Stroke(cr, zig, 4.0, kArc, 0.5 * alpha);
    Stroke(cr, zig, 1.6, kWhite, alpha);
}

// Origin (66, 72); the solid column is x 30.5-47.5, y 28-116, with the head at its foot
// facing left; the thin tail arches over to the right.
void DrawRoboEel(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    // The name c is taken by the cosine here, which is why the path lambdas in this function call
    // their context cc.
    const double s = std::sin(kTau * t), c = std::cos(kTau * t);
    // Tail arching over to the right, ending in a waving fin.
    const std::vector<Pt> tail = {{39, 40},     {48, 26},         {66, 22},         {84, 30},
                                  {94, 48 + s}, {98, 68 + 2 * s}, {104, 84 + 3 * c}};
    // The moving points swing by 1, 2 and then 3 units, so the wave grows towards the tip while
    // the root stays still.
    auto tailPath = [tail](cairo_t* cc) { Taper(cc, tail, 15, 6); };
    Paint(cr, tailPath, kEelMetal, PaintLook{kOutlineWidth, 0.3, 0.25, 0.4, 0.12, false});
    const auto ts = SampleCurve(tail, 3);
    // Written as k + 2 < size rather than k < size - 2, because the size is unsigned and the
    // subtraction would wrap round for a short list. It also leaves the last two samples without a
    // dot, where the fin sits.
    for (size_t k = 2; k + 2 < ts.size(); k += 3) {
        // Repeats the taper from 15 to 6 along the samples, so the dots shrink with the tail, from
        // a radius of about 4 to under 2.
        const double w = 15 - 9.0 * k / ts.size();
        Fill(
            cr, [p = ts[k], w](cairo_t* cc) { Circle(cc, p.x, p.y, w * 0.28); }, kEelStripe);
    }
    cairo_save(cr);
    // Must equal the tail's last point, or the fin would come away from the tail as it moves.
    cairo_translate(cr, 104, 84 + 3 * c);
    cairo_rotate(cr, 1.2 + 0.35 * s);
    auto fin = [](cairo_t* cc) {
        SmoothClosed(cc, {{0, 0}, {10, -9}, {22, -6}, {18, 2}, {22, 9}, {10, 8}});
    };
    Paint(cr, fin, kEelStripe, PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.35, 0.12, false});
    cairo_restore(cr);
    // Upright body column: armoured rings over a darker core.
    auto column = [](cairo_t* cc) { RoundedRect(cc, 31, 30, 16, 52, 8); };
    Paint(cr, column, kEelJoint, PaintLook{kOutlineWidth, 0.2, 0.2, 0.3, 0.12, false});
    for (int k = 0; k < 4; ++k) {
        // Rings are 9 high and 11 apart, so 2 units of the dark core show between them. The fourth
        // ends at y 75, just above the head, which covers the column's foot.
        const double y = 33 + k * 11;
        auto ring = [y](cairo_t* cc) { RoundedRect(cc, 30.5, y, 17, 9, 4); };
        Paint(cr, ring, k % 2 ? kEelStripe : kEelMetal,
              PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.15, false});
    }
    // Head at the foot of the column, jaw working, mouth to the left where the bolt leaves.
    const double jaw = 0.5 + 0.5 * std::sin(kTau * t + 1.0);
    cairo_save(cr);
    cairo_translate(cr, 42, 96);
    // A negative angle about the hinge at (42, 96) lowers the part to its left. At jaw = 1 the
    // front of the jaw drops nearly 8 units. The teeth are drawn before the restore and move
    // along.
    cairo_rotate(cr, -0.3 * jaw);
    cairo_translate(cr, -42, -96);
    auto lower = [](cairo_t* cc) {
        SmoothClosed(cc, {{46, 96}, {46, 110}, {34, 115}, {22, 108}, {16, 97}, {30, 95}});
    };
    Paint(cr, lower, kEelMetal, PaintLook{kOutlineWidth, 0.3, 0.25, 0.3, 0.12, false});
    for (int k = 0; k < 3; ++k)
        Flat(
            cr,
            [k](cairo_t* cc) {
                Polygon(cc, {{21.0 + k * 6, 97}, {24.0 + k * 6, 101}, {27.0 + k * 6, 97}});
            },
            kWhite, 1.2);
    cairo_restore(cr);
    auto head = [](cairo_t* cc) {
        SmoothClosed(
            cc, {{40, 76}, {49, 82}, {50, 94}, {44, 98}, {28, 96}, {15, 93}, {16, 86}, {26, 79}});
    };
    Paint(cr, head, kEelMetal, PaintLook{kOutlineWidth, 0.3, 0.2, 0.45, 0.12, true});
    Line(cr, {30, 80}, {30, 95}, 1.6, kEelJoint, 0.8);
    for (int k = 0; k < 3; ++k)
        Fill(
            cr, [k](cairo_t* cc) { Circle(cc, 44, 83.0 + k * 4, 1.3); }, kEelJoint);
    // LED eye blinking and a charge building at the mouth.
    const bool lit = i % 3 != 2;
    // The eye is lit for two frames and dark for the third; glow and disc use the same flag so
    // they change together.
    Glow(cr, 37, 86, 8, kLed, lit ? 0.8 : 0.2, kBrightGlow);
    Flat(
        cr, [](cairo_t* cc) { Circle(cc, 37, 86, 3.6); }, lit ? kLed : Darker(kLed, 0.5), 1.6);
    // Tied to the jaw: as the mouth opens the glow widens from 8 to 13 and brightens from 0.6 to
    // 0.9.
    Glow(cr, 16, 96, 8 + 5 * jaw, kArc, 0.6 + 0.3 * jaw, kBrightGlow);
    // Crackles running over the body.
    for (int k = 0; k < 2; ++k) {
        // The remainder keeps the start between y 34 and y 74, on the column and upper head. At t
        // = 0.5 the first crackle is at 34 + 22 = 56, and the second has wrapped from 44 to 4,
        // giving 38.
        const double y = 34 + std::fmod(t * 44 + k * 22, 40.0);
        // The frame index is part of the seed, so the zigzag jumps to a new shape each frame, and
        // adding k keeps the two crackles from sharing one.
        Crackle(cr, {27, y}, {51, y + 6}, 4, i * 7 + k, 0.9);
    }
    Crackle(cr, {60, 20}, {80, 28}, 3, i * 3 + 11, 0.6 + 0.4 * s);
}

// The lightning bolt over its rect (4, 16, 95 x 33), fired from its right end.
void DrawBolt(cairo_t* cr, double, double) {
    const std::vector<Pt> upper = {{99, 28}, {80, 18}, {62, 30}, {44, 17}, {26, 29}, {4, 31}};
    const std::vector<Pt> lower = {{4, 35}, {30, 38}, {46, 27}, {64, 40}, {82, 28}, {99, 40}};
    // Walks the upper edge from right to left and the lower edge from left to right. Those
    // opposite orders are what make a simple closed outline; reversing either list would make it
    // cross itself.
    auto bolt = [&](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, upper[0].x, upper[0].y);
        for (size_t k = 1; k < upper.size(); ++k) cairo_line_to(c, upper[k].x, upper[k].y);
        for (const auto& p : lower) cairo_line_to(c, p.x, p.y);
        cairo_close_path(c);
    };
    Glow(cr, 52, 32, 44, kArc, 0.45, kBrightGlow);
    Glow(cr, 8, 33, 12, kWhite, 0.8, kBrightGlow);
    Paint(cr, bolt, kBolt, PaintLook{2.5, 0.15, 0.15, 0.0, 0.1, false});
    Stroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{96, 33}, {80, 25}, {62, 35}, {45, 23}, {28, 33}, {8, 33}});
        },
        2.0, kWhite);
    // Side branches.
    Crackle(cr, {62, 32}, {70, 12}, 3, 5, 0.9);
    // The seeds are constants since the bolt is one still picture; changing a seed redraws that
    // branch in another shape.
    Crackle(cr, {45, 24}, {36, 52}, 3, 9, 0.9);
    Crackle(cr, {82, 30}, {92, 52}, 3, 13, 0.8);
}

// --- Vorgak -----------------------------------------------------------------------------
// Origin (94, 102); body x 35.5-152.5, y 35-169; the goo leaves the mouth at about x 85.
const Rgb kVorgak = Hex(0xb85ae0);
const Rgb kVorgakBelly = Hex(0xe6b0f5);
const Rgb kHorn = Hex(0xf5e6c8);
const Rgb kEyeYellow = Hex(0xffe14a);
const Rgb kGoo = Hex(0x48e0d0);

// The fields have no defaults, so each pose has to give all of them, in this order.
struct VorgakPose {
    double mouth;     // 0 shut grin .. 1 wide roar
    double blink[3];  // eye openness
    double drool;     // length of the drip
    double breathe;   // body swell
};

void SlitEye(cairo_t* cr, double cx, double cy, double r, double open) {
    auto ball = [=](cairo_t* c) { Ellipse(c, cx, cy, r, r * 0.9); };
    // Below 0.1 the eye is drawn as a closed lid with a crease. This also keeps the slit further
    // down from shrinking to an ellipse without height when open is 0.
    if (open < 0.1) {
        Flat(cr, ball, Darker(kVorgak, 0.2), kOutlineWidthSmall);
        Line(cr, {cx - r * 0.8, cy}, {cx + r * 0.8, cy}, 2.4);
        return;
    }
    Paint(cr, ball, kEyeYellow, PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.35, 0.12, false});
    // Openness changes only the slit's height. For r = 11 the half-width stays at 2.42 and the
    // half-height is 7.92 when fully open.
    Fill(
        cr, [=](cairo_t* c) { Ellipse(c, cx, cy, r * 0.22, r * 0.72 * open); }, kOutline);
    Fill(
        cr, [=](cairo_t* c) { Circle(c, cx - r * 0.35, cy - r * 0.35, r * 0.2); }, kWhite);
}

void DrawVorgak(cairo_t* cr, const VorgakPose& p) {
    // Dangling tentacles under the body.
    for (int k = 0; k < 4; ++k) {
        const double x = 62 + k * 21;
        // Neighbouring tentacles bend opposite ways, by 3 units at rest and 5 at a full breath.
        // Bending the next point by -w gives the S shape.
        const double w = (k % 2 ? 1 : -1) * (3 + 2 * p.breathe);
        const std::vector<Pt> tn = {{x, 158}, {x + w, 176}, {x - w, 190}, {x + w * 0.5, 200}};
        Paint(
            cr, [tn](cairo_t* c) { Taper(c, tn, 14, 5); }, Darker(kVorgak, 0.12),
            PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.3, 0.12, false});
    }
    // Horns.
    for (int side = -1; side <= 1; side += 2) {
        const std::vector<Pt> horn = {{94 + side * 34.0, 50},
                                      {94 + side * 52.0, 30},
                                      {94 + side * 60.0, 10},
                                      {94 + side * 52.0, 2}};
        Paint(
            cr, [horn](cairo_t* c) { Taper(c, horn, 18, 3); }, kHorn,
            PaintLook{kOutlineWidth, 0.3, 0.25, 0.4, 0.12, false});
        for (int k = 0; k < 2; ++k) {
            const double y = 38 - k * 12;
            Line(cr, {94 + side * (44.0 + k * 6), y}, {94 + side * (54.0 + k * 5), y - 4}, 1.6,
                 Darker(kHorn, 0.35), 0.8);
        }
    }
    // Clawed little arms.
    for (int side = -1; side <= 1; side += 2) {
        const std::vector<Pt> arm = {
            {94 + side * 54.0, 118}, {94 + side * 68.0, 130}, {94 + side * 70.0, 146}};
        Paint(
            cr, [arm](cairo_t* c) { Taper(c, arm, 16, 11); }, kVorgak,
            PaintLook{kOutlineWidth, 0.25, 0.2, 0.3, 0.12, false});
        for (int k = -1; k <= 1; ++k) {
            const double x = 94 + side * 70.0 + k * 4;
            Flat(
                cr,
                [x](cairo_t* c) {
                    Polygon(c, {{x - 2, 150}, {x, 158}, {x + 2, 150}});
                },
                kHorn, 1.4);
        }
    }
    // Body.
    const double b = 1 + 0.02 * p.breathe;
    cairo_save(cr);
    cairo_translate(cr, 94, 168);
    // Swells sideways and shrinks upwards by the same factor, so the area stays equal: a breath of
    // 1 gives 1.02 across and about 0.98 in height. The pivot at (94, 168) keeps the underside in
    // place. Eyes, mouth and drip are drawn before the restore and ride along; horns, arms and
    // tentacles are already painted and do not.
    cairo_scale(cr, b, 1 / b);
    cairo_translate(cr, -94, -168);
    auto body = [](cairo_t* c) {
        SmoothClosed(c, {{94, 36},
                         {128, 44},
                         {150, 78},
                         {152, 128},
                         {134, 160},
                         {94, 169},
                         {54, 160},
                         {36, 128},
                         {38, 78},
                         {60, 44}});
    };
    Paint(cr, body, kVorgak, PaintLook{kOutlineWidth, 0.3, 0.14, 0.45, 0.06, true}, [&] {
        Fill(
            cr, [](cairo_t* c) { Ellipse(c, 90, 150, 44, 30); }, kVorgakBelly, 0.9);
        for (const auto& s : {Pt{58, 70}, Pt{134, 84}, Pt{124, 56}, Pt{48, 104}, Pt{142, 112}})
            Fill(
                cr, [s](cairo_t* c) { Circle(c, s.x, s.y, 4); }, Darker(kVorgak, 0.2), 0.6);
    });
    // Three eyes under heavy brows.
    SlitEye(cr, 68, 84, 11, p.blink[0]);
    SlitEye(cr, 96, 68, 13, p.blink[1]);
    SlitEye(cr, 122, 84, 11, p.blink[2]);
    Line(cr, {56, 70}, {78, 76}, 3.6);
    Line(cr, {110, 76}, {134, 70}, 3.6);
    Line(cr, {84, 52}, {108, 52}, 3.6);
    // Mouth: wide and fanged, opening for the roar; goo drools from its lip.
    const double m = p.mouth;
    auto mouth = [m](cairo_t* c) {
        // Only the three lower points depend on m, so the upper lip stays still and the roar drops
        // the chin, at the middle from y 140 to 158.
        SmoothClosed(c, {{54, 118},
                         {86, 120},
                         {124, 116},
                         {132, 122},
                         {120, 132 + 14 * m},
                         {86, 140 + 18 * m},
                         {58, 132 + 12 * m}});
    };
    Flat(cr, mouth, Hex(0x4a103a), kOutlineWidth);
    // The clip lets the upper teeth start at y 116, above the lip, with their roots cut off by the
    // mouth's edge. The outline is stroked again afterwards because tongue and teeth cover its
    // inner half.
    ClipTo(cr, mouth, [&] {
        Fill(
            cr, [m](cairo_t* c) { Ellipse(c, 88, 142 + 16 * m, 22, 9 + 4 * m); }, Hex(0xff6a9a),
            0.9);
        for (int k = 0; k < 5; ++k) {
            const double x = 62 + k * 14;
            Flat(
                cr,
                [x](cairo_t* c) {
                    Polygon(c, {{x, 116}, {x + 4, 128}, {x + 8, 116}});
                },
                kHorn, 1.4);
        }
        for (int k = 0; k < 4; ++k) {
            const double x = 70 + k * 14;
            // Follows the lower lip. With the mouth shut the teeth reach from 131 to 142, so the
            // lip near 140 cuts them; at full roar they run from 147 to 158.
            const double y = 134 + 16 * m;
            Flat(
                cr,
                [x, y](cairo_t* c) {
                    Polygon(c, {{x, y + 8}, {x + 4, y - 3}, {x + 8, y + 8}});
                },
                kHorn, 1.4);
        }
    });
    Stroke(cr, mouth, kOutlineWidth);
    // The test is needed because a length of 0 would still leave a bead about 7 units high, from
    // y0 - 2 to y0 + 5. The roaring pose uses 0 to have no drip.
    if (p.drool > 0) {
        const double d = p.drool;
        auto drip = [d, m](cairo_t* c) {
            // Moves with the lower lip and is drawn outside the mouth's clip, so the goo can hang
            // over the edge. The last pose, with mouth 0.3 and drool 18, starts from 140.2 and
            // ends at 163.2.
            const double y0 = 136 + 14 * m;
            SmoothClosed(
                c, {{100, y0 - 2}, {106, y0 - 2}, {105, y0 + d}, {103, y0 + d + 5}, {100, y0 + d}});
        };
        Paint(cr, drip, kGoo, PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.4, 0.15, false});
    }
    cairo_restore(cr);
}

void DrawVorgakRun(cairo_t* cr, double, double, int i, int) {
    // One row per frame: a shut grin, a half-open mouth with the middle eye closed, the roar, and
    // a settling pose with the outer eyes closed and the longest drip.
    static const VorgakPose poses[] = {
        {0.0, {1.0, 1.0, 1.0}, 6, 0.0},
        {0.2, {1.0, 0.0, 1.0}, 12, 0.6},
        {1.0, {1.0, 1.0, 1.0}, 0, 1.0},
        {0.3, {0.0, 1.0, 0.0}, 18, 0.4},
    };
    // The index goes straight into the table, so i must stay within 0 to 3. The frame count
    // registered below has to match the number of rows.
    DrawVorgak(cr, poses[i]);
}

// A falling glob of goo over its rect (27, 27, 70 x 118): heavy bulb below, tail above.
void DrawGoo(cairo_t* cr, double, double) {
    Glow(cr, 62, 108, 56, kGoo, 0.45, kBrightGlow);
    auto glob = [](cairo_t* c) {
        SmoothClosed(c, {{62, 27},
                         {70, 52},
                         {86, 80},
                         {97, 108},
                         {90, 136},
                         {62, 145},
                         {34, 136},
                         {27, 108},
                         {38, 80},
                         {54, 52}});
    };
    Paint(cr, glob, kGoo, PaintLook{kOutlineWidth, 0.3, 0.16, 0.5, 0.08, true});
    // Bubbles suspended in the goo.
    for (const auto& b : {Pt{50, 112}, Pt{74, 96}, Pt{66, 128}, Pt{58, 78}, Pt{80, 120}}) {
        // The radius comes from a hash of the bubble's own position, between 3 and 6. The sizes
        // look random, yet the picture is the same on every run.
        const double r = 3 + 3 * QuickHash01(static_cast<int>(b.x), static_cast<int>(b.y));
        Stroke(
            cr, [b, r](cairo_t* c) { Circle(c, b.x, b.y, r); }, 1.6, Lighter(kGoo, 0.6));
    }
    Gloss(cr, 46, 100, 6, 14, 0, 0.6, kSoftGloss);
    // Droplets flung off the sides.
    for (const auto& d : {Pt{18, 96}, Pt{108, 84}, Pt{104, 150}, Pt{22, 150}})
        Paint(
            cr, [d](cairo_t* c) { Circle(c, d.x, d.y, 4); }, kGoo,
            PaintLook{kOutlineWidthSmall, 0.2, 0.25, 0.4, 0.15, false});
}

// Each entry gives the animated creature first, then its projectile's still. The projectile sizes
// centre the rects named above: for the bolt 4 + 95 / 2 = 51.5, half of 103, and for the goo 27 +
// 118 / 2 = 86, half of 172. Resizing one of these frames means shifting its drawing as well.
const bool kRegistered = RegisterPlanetAtlas(20, {6, 132, 144, DrawRoboEel, 103, 65, DrawBolt},
                                             {4, 188, 204, DrawVorgakRun, 124, 172, DrawGoo});

}  // namespace

}  // namespace assetgen
