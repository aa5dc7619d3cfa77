// Planet 12: a fire octopus that spits fireballs from its siphon, and a phoenix-like fire bird
// that bursts into a flaming dash.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Draws the sprite frames of two obstacles as cairo vector art and registers them from a
// namespace-scope initialiser. The run drawers turn a frame index into a small pose struct, and a
// drawing function turns that pose into shapes, so timing and attitude are tuned in the pose
// tables. Parts are painted back to front: flames and far limbs first, then the body that covers
// their roots, then the face and near wing. No state is carried from one frame to the next.
const Rgb kOctoRed = Hex(0xe0354f);
const Rgb kOctoSpot = Hex(0xff8f7a);
const Rgb kSucker = Hex(0xffd9b8);
const FlameColours kFire{Hex(0xff4f1f), Hex(0xffa51f), Hex(0xfff27a)};

// The octopus faces left; origin at (92, 133), body x 42.5-141.5, y 75-191.
struct OctoPose {
    double puff = 0;   // cheeks swell before a shot
    double spit = 0;   // siphon flash
    // DrawOctopusRun sets this from the frame's phase; DrawOctopus uses it as the time for the
    // flame crown as well as the tentacles.
    double curl = 0;   // tentacle phase 0..1
    double blink = 1;  // eye openness
};

// Walks six points from the root in five steps of len / 5, turning a little more at each one, so
// the bend tightens towards the tip. With dir 2.2 and curl 0.55 the first step heads 2.2 rad and
// the last 2.2 + 0.55 * 1.56, about 3.06, almost straight left. The sign of curl picks the way it
// bends.
void Tentacle(cairo_t* cr, Pt root, double dir, double curl, double len, double width) {
    std::vector<Pt> pts;
    double x = root.x, y = root.y, a = dir;
    for (int k = 0; k < 6; ++k) {
        pts.push_back({x, y});
        x += std::cos(a) * len / 5;
        y += std::sin(a) * len / 5;
        a += curl * (0.15 + 0.16 * k);
    }
    auto path = [pts, width](cairo_t* c) { Taper(c, pts, width, width * 0.28); };
    Paint(cr, path, kOctoRed, PaintLook{kOutlineWidth, 0.28, 0.25, 0.35, 0.12, false});
    // Suckers along the inner side.
    const auto s = SampleCurve(pts, 4);
    // Starts past the root and stops before the tip. Writing the bound as k + 3 < size keeps s[k +
    // 1] in range and avoids unsigned underflow for a short curve.
    for (size_t k = 2; k + 3 < s.size(); k += 3) {
        const double ang = std::atan2(s[k + 1].y - s[k].y, s[k + 1].x - s[k].x);
        // Positive curl turns the heading towards (-sin, cos), so this sign puts the suckers on
        // the inside of the bend.
        const double side = curl > 0 ? 1 : -1;
        // Follows the taper of the path above: the factor falls from 1 towards 0.28, the same end
        // width given to Taper. Change both together or the suckers drift off the arm.
        const double w = width * (1 - 0.72 * k / s.size()) * 0.32;
        const double sx = s[k].x - std::sin(ang) * w * side, sy = s[k].y + std::cos(ang) * w * side;
        Flat(
            cr, [=](cairo_t* c) { Circle(c, sx, sy, std::max(1.2, w * 0.55)); }, kSucker, 1.2);
    }
}

void DrawOctopus(cairo_t* cr, const OctoPose& p) {
    const double t = p.curl;
    // Crown of flames rising from the head.
    Glow(cr, 98, 70, 58, Hex(0xff7a2a), 0.45, kBrightGlow);
    for (int k = 0; k < 5; ++k) {
        const double x = 66 + k * 15;
        // Tallest in the middle, and each flame pulses between 0.75 and 1.05 of its height, so the
        // centre one runs from 46.5 to about 65.
        const double h = (k == 2             ? 62
                          : k == 1 || k == 3 ? 50
                                             : 36) *
                         (0.9 + 0.15 * std::sin(kTau * (t + k * 0.23)));
        // Points up and fans outwards: the outer flames at x 66 and 126 lean 0.18 rad to either
        // side. The k-based offsets keep the five from flickering in step.
        Flame(cr, {x, 88}, -kPi / 2 + (x - 96) * 0.006 + 0.08 * std::sin(kTau * (t + k * 0.31)), h,
              22, t + k * 0.2, kFire);
    }
    // Tentacles behind, then the mantle over their roots.
    const double sw = std::sin(kTau * t), cw = std::cos(kTau * t);
    // Left and right arms are mirror pairs, with angles adding up to about pi (2.2 and 0.95) and
    // opposite curl. Here curl stays within 0.4 to 0.7 in size, so the suckers never change sides.
    Tentacle(cr, {62, 150}, 2.2 + 0.1 * sw, 0.55 + 0.15 * cw, 50, 17);
    Tentacle(cr, {130, 150}, 0.95 - 0.1 * sw, -0.55 - 0.15 * cw, 50, 17);
    Tentacle(cr, {78, 156}, 1.85 - 0.12 * cw, 0.6 + 0.2 * sw, 42, 18);
    Tentacle(cr, {115, 156}, 1.3 + 0.12 * cw, -0.6 - 0.2 * sw, 42, 18);
    // The middle arm's curl swings through zero, so it bends to both sides over the loop and its
    // suckers change side with it.
    Tentacle(cr, {96, 158}, 1.57 + 0.15 * sw, 0.7 * cw, 36, 19);
    const double px = 1 + 0.06 * p.puff;
    auto mantle = [px](cairo_t* c) {
        // The scale applies while the points are added, and cairo_restore leaves the path alone.
        // The cheeks therefore widen about x 96 by up to 6% without the transform leaking into
        // later drawing.
        cairo_save(c);
        cairo_translate(c, 96, 150);
        cairo_scale(c, px, 1);
        cairo_translate(c, -96, -150);
        SmoothClosed(c, {{96, 78},
                         {122, 84},
                         {138, 106},
                         {136, 134},
                         {124, 154},
                         {96, 162},
                         {66, 155},
                         {54, 134},
                         {56, 104},
                         {70, 84}});
        cairo_restore(c);
    };
    Paint(cr, mantle, kOctoRed, PaintLook{kOutlineWidth, 0.3, 0.2, 0.4, 0.07, true});
    // Spots on the dome.
    for (const auto& s : {Pt{112, 94}, Pt{126, 112}, Pt{104, 86}, Pt{120, 132}})
        Fill(
            cr, [s](cairo_t* c) { Ellipse(c, s.x, s.y, 4.5, 3.5); }, kOctoSpot, 0.75);
    // Siphon on the left flank: the fireballs leave from here.
    const double sr = 9 + 3 * p.spit + 2 * p.puff;
    // The mouth end is twice sr wide: 18 at rest, 22 when fully puffed and 24 at the shot, against
    // a fixed 16 at the root.
    auto siphon = [sr](cairo_t* c) { Taper(c, {{70, 134}, {58, 133}, {48, 132}}, 16, sr * 2); };
    Paint(cr, siphon, Darker(kOctoRed, 0.1), PaintLook{kOutlineWidth, 0.25, 0.3, 0.3, 0.12, false});
    Flat(
        cr, [sr](cairo_t* c) { Ellipse(c, 46, 132, 3.5, sr * 0.75); },
        p.spit > 0 ? Hex(0xfff27a) : Hex(0x5a0f25), 2);
    // Glow strength and flame length both scale with spit; at zero the whole flash is skipped and
    // the mouth above stays dark.
    if (p.spit > 0) {
        Glow(cr, 40, 132, 26, Hex(0xffd23f), 0.8 * p.spit, kBrightGlow);
        Flame(cr, {44, 132}, kPi, 20 * p.spit, 18, 0.3, kFire);
    }
    // Eyes look forward (left), with hot-tempered brows.
    LiddedEye(cr, 76, 114, 8, 10, -0.6, 0.1, p.blink, kOutlineWidthSmall, Darker(kOctoRed, 0.15));
    LiddedEye(cr, 98, 112, 8, 10, -0.6, 0.1, p.blink, kOutlineWidthSmall, Darker(kOctoRed, 0.15));
    Line(cr, {66, 101}, {83, 106}, 3.2);
    Line(cr, {91, 104}, {107, 100}, 3.2);
    Fill(
        cr, [px](cairo_t* c) { Ellipse(c, 66 - 4 * px, 126, 5 + 3 * (px - 1) * 10, 3); },
        Hex(0xff9fb0), 0.65);
}

void DrawOctopusRun(cairo_t* cr, double, double, int i, int n) {
    // Frame index 2 is the shot: the game relaunches the fireball on it.
    static const OctoPose poses[] = {
        {0.0, 0.0, 0.0, 1.0}, {1.0, 0.0, 0.25, 0.9}, {0.0, 1.0, 0.5, 1.0}, {0.2, 0.0, 0.75, 0.1}};
    // Works on a copy, so curl can take the frame's own phase while the static table stays
    // constant.
    OctoPose p = poses[i % 4];
    p.curl = Phase(i, n);
    DrawOctopus(cr, p);
}

// The fireball: body over its rect (20, 14, 34 x 38), tail streaming right.
void DrawFireball(cairo_t* cr, double, double) {
    Glow(cr, 38, 33, 30, Hex(0xff8a2a), 0.6, kBrightGlow);
    Flame(cr, {44, 33}, 0.0, 38, 34, 0.15, kFire);
    // The side flames root about 15.6 from the core's centre, just inside its radius of 17, so the
    // core painted later hides where they start.
    Flame(cr, {48, 22}, -0.25, 22, 12, 0.6, kFire, 1.5);
    Flame(cr, {48, 44}, 0.25, 22, 12, 0.4, kFire, 1.5);
    auto core = [](cairo_t* c) { Circle(c, 37, 33, 17); };
    Paint(cr, core, Hex(0xff6a1f), PaintLook{kOutlineWidth, 0.25, 0.2, 0.0, 0.1, false});
    Fill(
        cr, [](cairo_t* c) { Circle(c, 35, 32, 11.5); }, Hex(0xffb52a));
    Fill(
        cr, [](cairo_t* c) { Circle(c, 33, 30, 6.5); }, Hex(0xfff6b0));
    Stroke(cr, core, kOutlineWidth);
}

// --- fire bird ------------------------------------------------------------------------
// Faces left; origin (85, 75), body x 15-155, y 42-108.
const Rgb kBirdRed = Hex(0xff5a2a);
const Rgb kBirdBelly = Hex(0xffc84a);
const Rgb kWingTip = Hex(0xffe07a);
const Rgb kBeak = Hex(0xffd23f);

// The tables below fill these fields by position and all are doubles, so reordering them would
// change the poses without a compile error.
struct BirdPose {
    double wing = 0;     // -0.3 folded/swept down .. 1 raised high
    double sweep = 0;    // 0 upright wing, 1 swept back along the body
    double trail = 0.3;  // tail-flame length 0..1
    double stretch = 0;  // body stretched into a dash
    double open = 1;
    double phase = 0;
};

// Draws one wing about its shoulder. Raising it turns the fan anticlockwise and sweep turns it
// back: wing 0.95 with sweep 0 gives about -1.35 rad, nearly upright, while the dash pose gives
// about +0.7. The far wing sits 8 units further back, is turned 0.25 rad more and is mixed with
// dark red to recede.
void Wing(cairo_t* cr, const BirdPose& p, bool far) {
    cairo_save(cr);
    cairo_translate(cr, far ? 82 : 74, 62);
    const double lift = -0.35 - 1.05 * p.wing + 1.1 * p.sweep;
    cairo_rotate(cr, lift + (far ? -0.25 : 0));
    const double len = 62 - 10 * p.sweep;
    // A fan of five pinions.
    for (int k = 4; k >= 0; --k) {
        // Pinions fan from -0.5 to 0.38 rad, with the middle one longest: at full length 62 the
        // outer ones are 52.7. Counting k down paints the uppermost pinion last, on top of its
        // neighbours.
        const double a = -0.5 + k * 0.22;
        const double l = len * (0.7 + 0.3 * std::sin(kPi * (k + 1) / 6.0));
        static const Rgb shades[] = {Hex(0xff9a1f), Hex(0xff7a22), Hex(0xff6226), Hex(0xf24a2a),
                                     Hex(0xe2382c)};
        const Rgb c = shades[k];
        cairo_save(cr);
        cairo_rotate(cr, a);
        Paint(
            cr,
            [l](cairo_t* cc) {
                SmoothClosed(
                    cc, {{0, -5}, {l * 0.5, -8}, {l, -2}, {l * 0.92, 4}, {l * 0.45, 7}, {0, 5}});
            },
            far ? Mix(c, Hex(0x9a1830), 0.45) : c,
            PaintLook{kOutlineWidthSmall, 0.22, 0.25, 0.0, 0.12, false});
        // A hot yellow tip on every pinion.
        Fill(
            cr,
            [l](cairo_t* cc) {
                SmoothClosed(cc, {{l * 0.78, -4}, {l, -2}, {l * 0.93, 3}, {l * 0.78, 4}});
            },
            far ? Mix(kWingTip, Hex(0xd8402a), 0.45) : kWingTip, 0.95);
        // The tip fill runs over the edge of the pinion, so the same outline is stroked again on
        // top.
        Stroke(
            cr,
            [l](cairo_t* cc) {
                SmoothClosed(
                    cc, {{0, -5}, {l * 0.5, -8}, {l, -2}, {l * 0.92, 4}, {l * 0.45, 7}, {0, 5}});
            },
            kOutlineWidthSmall);
        cairo_restore(cr);
    }
    // Covers the roots of the five pinions where they meet at the shoulder, so it has to come
    // after the loop.
    Paint(
        cr,
        [](cairo_t* c) {
            SmoothClosed(c, {{-3, -5}, {10, -8}, {22, -3}, {18, 5}, {4, 7}, {-5, 3}});
        },
        far ? Mix(kBirdRed, Hex(0x9a1830), 0.45) : kBirdRed,
        PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.3, 0.12, false});
    cairo_restore(cr);
}

// The far wing goes down before the body and the near wing after everything else, which puts the
// body between them. Stretch moves the head, crest, eye and beak base left together.
void DrawBird(cairo_t* cr, const BirdPose& p) {
    const double t = p.phase;
    // Flame trail from the tail; the longest trails reach the frame's right edge.
    const double trail = 18 + 26 * p.trail;
    Glow(cr, 126, 78, 28 + 12 * p.trail, Hex(0xff8a2a), 0.4 + 0.3 * p.trail, kBrightGlow);
    Flame(cr, {114, 72}, -0.12, trail, 26, t, kFire);
    Flame(cr, {114, 86}, 0.2, trail * 0.85, 22, t + 0.4, kFire);
    Flame(cr, {112, 79}, 0.04, trail * 1.1, 18, t + 0.7, kFire);
    Wing(cr, p, true);
    // Body: a plump teardrop from the head back to the tail root.
    const double st = p.stretch;
    auto body = [st](cairo_t* c) {
        SmoothClosed(c, {{28 - 4 * st, 56},
                         {48, 52 + 2 * st},
                         {80, 60 + 2 * st},
                         {112, 68},
                         {124, 78},
                         {110, 90},
                         {80, 98 - 2 * st},
                         {50, 98 - 3 * st},
                         {30 - 3 * st, 86},
                         {24 - 4 * st, 70}});
    };
    Paint(cr, body, kBirdRed, PaintLook{kOutlineWidth, 0.28, 0.18, 0.4, 0.08, true}, [&] {
        Fill(
            cr, [](cairo_t* c) { Ellipse(c, 55, 98, 36, 14); }, kBirdBelly);
    });
    // Head crest: three little flames blown back.
    for (int k = 0; k < 3; ++k)
        Flame(cr, {34 + k * 6.0 - 4 * st, 52 + k * 1.5}, -2.0 + k * 0.35 + 0.5 * st,
              16 - k * 2 + 2 * std::sin(kTau * (t + k * 0.3)), 9, t + k * 0.3, kFire, 1.5);
    // Beak pointing left.
    auto beak = [st](cairo_t* c) {
        // Only the base moves with stretch; the tip stays at x 15, the body's left limit, so a
        // full dash shortens the beak from 15 to 11.
        SmoothClosed(c, {{30 - 4 * st, 62}, {15, 69}, {29 - 4 * st, 74}});
    };
    Paint(cr, beak, kBeak, PaintLook{kOutlineWidthSmall, 0.3, 0.3, 0.3, 0.12, false});
    LiddedEye(cr, 39 - 3 * st, 64, 5.2, 6, -0.6, 0, p.open, kOutlineWidthSmall,
              Darker(kBirdRed, 0.1));
    Wing(cr, p, false);
}

void DrawBirdBase(cairo_t* cr, double, double) {
    DrawBird(cr, BirdPose{-0.15, 0.15, 0.15, 0, 0.45, 0});
}

// Plays once after the shoot-off and stays on the dash pose.
void DrawBirdRun(cairo_t* cr, double, double, int i, int) {
    // Indexed directly by i, so it needs an entry for every frame registered below. The last
    // column is a hand-set flame phase, as this run plays once and need not loop.
    static const BirdPose poses[] = {
        {0.3, 0.0, 0.3, 0.0, 1.0, 0.0}, {0.95, 0.0, 0.45, 0.0, 1.0, 0.2},
        {0.1, 0.1, 0.6, 0.3, 1.0, 0.4}, {0.8, 0.2, 0.75, 0.6, 1.0, 0.6},
        {0.2, 0.7, 0.9, 0.9, 0.9, 0.8}, {0.05, 1.0, 1.0, 1.0, 0.85, 0.95},
    };
    // Speed lines start with the fourth frame, where the stretch reaches 0.6, and are drawn first
    // so that they pass behind the bird.
    if (i >= 3) {
        DriftingSpeedLines(cr, 70, 40, 46, 50, 2, 0.2 * i, kWhite, 0.55);
        DriftingSpeedLines(cr, 60, 106, 112, 50, 2, 0.2 * i + 0.5, kWhite, 0.55);
    }
    DrawBird(cr, poses[i]);
}

// Registration happens as a side effect of static initialisation. The bird's frame count of 6 must
// not exceed its pose table, while the octopus table wraps at 4.
const bool kRegistered =
    RegisterPlanetAtlas(12, {4, 184, 200, DrawOctopusRun, 84, 66, DrawFireball},
                        {6, 170, 150, DrawBirdRun, 170, 150, DrawBirdBase});

}  // namespace

}  // namespace assetgen
