// Planet 11: a whisky bottle that turns bottle rocket, and a sleepy eggplant that wakes up and
// spreads its calyx leaves into wings.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

const Rgb kGlass = Hex(0xb8ecf2);
const Rgb kWhisky = Hex(0xe88a1e);
const Rgb kWhiskyDeep = Hex(0xc2651a);
const Rgb kLabel = Hex(0xfff0c8);
const Rgb kLabelRed = Hex(0xd8343c);
const Rgb kGold = Hex(0xffd23f);
const Rgb kCork = Hex(0xc98a4b);

// The bottle lies with its neck to the right; the collision body spans x 10.5-121.5, y 16-64.
void BottleGlass(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 20, 17);
    cairo_line_to(cr, 78, 17);
    cairo_curve_to(cr, 90, 17, 92, 30, 100, 31);
    cairo_line_to(cr, 112, 31);
    cairo_line_to(cr, 112, 49);
    cairo_line_to(cr, 100, 49);
    cairo_curve_to(cr, 92, 50, 90, 63, 78, 63);
    cairo_line_to(cr, 20, 63);
    cairo_curve_to(cr, 13, 63, 11, 58, 11, 50);
    cairo_line_to(cr, 11, 30);
    cairo_curve_to(cr, 11, 22, 13, 17, 20, 17);
    cairo_close_path(cr);
}

// tilt: the whisky's surface leans when the bottle accelerates (-1..1).
void DrawBottle(cairo_t* cr, bool corked, double tilt) {
    const PaintLook glassLook{kOutlineWidth, 0.18, 0.16, 0.55, 0.08, false};
    Paint(cr, BottleGlass, kGlass, glassLook);
    // Whisky lies along the bottom of the lying bottle.
    ClipTo(cr, BottleGlass, [&] {
        auto liquid = [tilt](cairo_t* c) {
            const double level = 38;
            cairo_move_to(c, 8, level - tilt * 6);
            cairo_curve_to(c, 40, level - tilt * 3 + 2, 80, level + tilt * 3 - 2, 116,
                           level + tilt * 8);
            cairo_line_to(c, 116, 70);
            cairo_line_to(c, 8, 70);
            cairo_close_path(c);
        };
        Fill(cr, liquid, kWhisky);
        InnerShade(cr, liquid, -2, -8, 0.28);
        Fill(
            cr,
            [tilt](cairo_t* c) {
                cairo_move_to(c, 8, 38 - tilt * 6);
                cairo_curve_to(c, 40, 38 - tilt * 3 + 2, 80, 38 + tilt * 3 - 2, 116, 38 + tilt * 8);
                cairo_line_to(c, 116, 42 + tilt * 8);
                cairo_curve_to(c, 80, 42 + tilt * 3 - 2, 40, 42 - tilt * 3 + 2, 8, 42 - tilt * 6);
                cairo_close_path(c);
            },
            Lighter(kWhisky, 0.45), 0.8);
        Fill(
            cr, [](cairo_t* c) { cairo_rectangle(c, 8, 56, 110, 10); }, kWhiskyDeep, 0.45);
    });
    // Label with a crest: cream band, red ribbon, gold medallion and a little star.
    auto label = [](cairo_t* c) { RoundedRect(c, 30, 19, 40, 42, 4); };
    Paint(cr, label, kLabel, PaintLook{kOutlineWidthSmall, 0.18, 0.2, 0.0, 0.1, false});
    Flat(
        cr, [](cairo_t* c) { cairo_rectangle(c, 30, 45, 40, 8); }, kLabelRed, 0);
    Stroke(
        cr, [](cairo_t* c) { cairo_rectangle(c, 30, 45, 40, 8); }, 1.5);
    Paint(
        cr, [](cairo_t* c) { Circle(c, 50, 33, 9); }, kGold, PaintLook{2.0, 0.25, 0.2, 0.4, 0.1});
    {
        std::vector<Pt> star;
        for (int k = 0; k < 10; ++k) {
            const double a = -kPi / 2 + k * kPi / 5;
            const double r = k % 2 ? 2.4 : 5.6;
            star.push_back({50 + std::cos(a) * r, 33 + std::sin(a) * r});
        }
        Flat(
            cr, [star](cairo_t* c) { Polygon(c, star); }, kLabelRed, 1.2);
    }
    Line(cr, {37, 57}, {63, 57}, 1.4, kLabelRed, 0.9);
    Stroke(cr, label, kOutlineWidthSmall);
    // Neck ring and glass sheen.
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 108, 28.5, 8, 23, 3); }, Lighter(kGlass, 0.3),
        PaintLook{kOutlineWidthSmall, 0.25, 0.15, 0.5, 0.15, false});
    Line(cr, {20, 22}, {74, 22}, 3.2, kWhite, 0.75);
    Line(cr, {16, 27}, {18, 27}, 3.0, kWhite, 0.6);
    Line(cr, {98, 35}, {106, 35}, 2.4, kWhite, 0.7);
    if (corked)
        Paint(
            cr, [](cairo_t* c) { RoundedRect(c, 115, 32, 8, 16, 2.5); }, kCork,
            PaintLook{kOutlineWidthSmall, 0.3, 0.2, 0.35, 0.15, false});
}

void DrawWhiskyBase(cairo_t* cr, double, double) {
    DrawBottle(cr, true, 0.0);
}

// Bottle rocket: the cork is gone and burning spirit roars out of the neck.
void DrawWhiskyRun(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double s = std::sin(kTau * t);
    DriftingSpeedLines(cr, 92, 8, 14, 44, 2, t, kWhite, 0.6);
    DriftingSpeedLines(cr, 92, 66, 72, 44, 2, t + 0.5, kWhite, 0.6);
    Glow(cr, 126, 40, 30, Hex(0x6fb7ff), 0.55, kBrightGlow);
    FlameColours spirit{Hex(0xff6a1f), Hex(0xffc23a), Hex(0xfff8d8)};
    Flame(cr, {118, 40 + s * 0.8}, std::sin(kTau * t * 2) * 0.05, 62 + 6 * std::cos(kTau * t), 24,
          t, spirit);
    // A blue collar of burning spirit at the mouth of the neck.
    FlameColours blue{Hex(0x3f6fff), Hex(0x7fc8ff), Hex(0xe8f8ff)};
    Flame(cr, {116, 40}, 0.0, 14, 20, t + 0.5, blue, 1.5);
    cairo_save(cr);
    cairo_translate(cr, 66, 40);
    cairo_rotate(cr, 0.025 * s);
    cairo_translate(cr, -66, -40 + 0.8 * std::cos(kTau * t * 2));
    DrawBottle(cr, false, 0.7 + 0.2 * s);
    cairo_restore(cr);
}

const Rgb kAubergine = Hex(0x7d3fb0);
const Rgb kCalyx = Hex(0x9bd34a);
const Rgb kStem = Hex(0x6aa23a);

void LeafPath(cairo_t* cr, double length, double width) {
    SmoothClosed(cr, {{0, 0},
                      {length * 0.3, -width * 0.55},
                      {length * 0.72, -width * 0.42},
                      {length, 0},
                      {length * 0.7, width * 0.4},
                      {length * 0.28, width * 0.5}});
}

// A leaf rooted at (x, y) pointing along angle.
void Leaf(cairo_t* cr, double x, double y, double angle, double length, double width) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    Paint(
        cr, [&](cairo_t* c) { LeafPath(c, length, width); }, kCalyx,
        PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.12, false});
    Line(cr, {2, 0}, {length * 0.8, 0}, 1.2, Darker(kCalyx, 0.35), 0.8);
    cairo_restore(cr);
}

struct EggPose {
    double spread = 0;  // 0: leaves droop over the head, 1: spread up as wings
    double flap = 0;    // extra wing angle
    double squash = 1;  // vertical scale of the body about its foot
    double lean = 0;    // radians, negative leans forward (left)
    double open = 0;    // eyes
    bool brave = false;
    bool dust = false;
};

void EggBody(cairo_t* cr) {
    SmoothClosed(cr, {{36, 45},
                      {41.5, 48.5},
                      {43.5, 58},
                      {44.8, 71},
                      {44, 84},
                      {36, 91.3},
                      {27, 86},
                      {25.3, 73},
                      {26.8, 60},
                      {30, 49}});
}

void DrawEggplant(cairo_t* cr, const EggPose& p) {
    cairo_save(cr);
    cairo_translate(cr, 35, 91);
    cairo_rotate(cr, p.lean);
    cairo_scale(cr, 1.0 / std::sqrt(p.squash), p.squash);
    cairo_translate(cr, -35, -91);
    // Leaf wings behind the body; drooping leaves hang down its shoulders.
    const double droop = 1.95, up = -0.8;
    const double a = droop + (up - droop) * p.spread - p.flap;
    const double len = 16 + 9 * p.spread;
    Leaf(cr, 33, 47, kPi - a, len, 9 + 3 * p.spread);
    Leaf(cr, 38, 47, a, len, 9 + 3 * p.spread);
    Paint(cr, EggBody, kAubergine, PaintLook{kOutlineWidth, 0.3, 0.22, 0.4, 0.09, true});
    Gloss(cr, 30.5, 62, 2.2, 8, 0, 0.55, kSoftGloss);
    // Calyx cap and stem.
    std::vector<Pt> cap = {{27.5, 50}, {30, 47.5}, {31.5, 52.5}, {35.5, 48}, {39.5, 53},
                           {41, 47.5}, {44, 50},   {41, 43.5},   {36, 41.5}, {30.5, 43.5}};
    Paint(
        cr, [cap](cairo_t* c) { SmoothClosed(c, cap); }, kCalyx,
        PaintLook{kOutlineWidthSmall, 0.25, 0.25, 0.4, 0.12, false});
    OutlinedStroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{36, 43}, {36.5, 37}, {39.5, 32.5}});
        },
        3.5, kStem, 1.75);
    // Face on the bulb.
    const double eyeY = 69;
    if (p.open <= 0.05) {
        LiddedEye(cr, 31.5, eyeY, 3.2, 3, 0, 0, 0);
        LiddedEye(cr, 39.5, eyeY, 3.2, 3, 0, 0, 0);
        Stroke(
            cr,
            [](cairo_t* c) {
                SmoothOpen(c, {{33, 78}, {35.5, 79.5}, {38, 78}});
            },
            1.8);
    } else {
        LiddedEye(cr, 31.2, eyeY, 3.6, 4.4, -0.5, -0.1, p.open);
        LiddedEye(cr, 39.6, eyeY, 3.6, 4.4, -0.5, -0.1, p.open);
        if (p.brave) {
            Line(cr, {28.5, 63}, {33.5, 64.2}, 1.6);
            Line(cr, {42.5, 63}, {37.5, 64.2}, 1.6);
            Flat(
                cr,
                [](cairo_t* c) {
                    SmoothOpen(c, {{31.5, 77}, {35.5, 81.5}, {39.5, 77}});
                    cairo_close_path(c);
                },
                Hex(0x3a1030), 1.6);
        } else {
            Flat(
                cr, [](cairo_t* c) { Ellipse(c, 35.5, 79, 2.2, 2.6); }, Hex(0x3a1030), 1.5);
        }
    }
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 27.8, 75.5, 2.4, 1.4); }, Hex(0xff8fc8), 0.6);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 43, 75.5, 2.0, 1.4); }, Hex(0xff8fc8), 0.6);
    cairo_restore(cr);
    if (p.dust) {
        // Spring lines under the hop.
        Line(cr, {27, 95}, {23, 98.5}, 2.0, kWhite, 0.75);
        Line(cr, {35.5, 96}, {35.5, 99.5}, 2.0, kWhite, 0.75);
        Line(cr, {44, 95}, {48, 98.5}, 2.0, kWhite, 0.75);
    }
}

void DrawEggplantBase(cairo_t* cr, double, double) {
    DrawEggplant(cr, EggPose{});
}

// Plays once and holds its last frame while drifting off, so the run ends on a steady pose.
void DrawEggplantRun(cairo_t* cr, double, double, int i, int) {
    static const EggPose poses[] = {
        {0.1, 0, 1.0, 0, 1.0, false, false},       // wakes with a start
        {0.3, 0, 0.9, 0, 0.8, false, false},       // crouches
        {0.7, 0.2, 1.06, 0, 1.0, false, true},     // springs up
        {1.0, 0.35, 1.02, -0.1, 1.0, true, true},  // wings out
        {1.0, -0.25, 1.0, -0.13, 1.0, true, false},
        {1.0, 0.1, 1.0, -0.16, 1.0, true, false},  // held: gliding forward
    };
    DrawEggplant(cr, poses[i]);
    if (i >= 4) DriftingSpeedLines(cr, 49, 55, 88, 18, 3, 0.2 * i, kWhite, 0.6);
}

const bool kRegistered =
    RegisterPlanetAtlas(11, {6, 190, 80, DrawWhiskyRun, 132, 80, DrawWhiskyBase},
                        {6, 70, 100, DrawEggplantRun, 70, 100, DrawEggplantBase});

}  // namespace

}  // namespace assetgen
