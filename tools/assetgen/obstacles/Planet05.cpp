// Planet 5: a message in a bottle, and a grumpy cactus that spits a spiny cactus pad.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

const Rgb kCactus = Hex(0x2fae74);

// Bottle: blue glass with a cork, a rolled note inside; the water sloshes and a glint runs.
void Bottle(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 16.5;
    auto glass = [&](cairo_t* c) {
        cairo_move_to(c, cx - 4.5, 6);
        cairo_line_to(c, cx + 4.5, 6);
        cairo_line_to(c, cx + 4.5, 20);
        cairo_curve_to(c, cx + 4.5, 25, cx + 11.5, 25, cx + 11.5, 32);
        cairo_line_to(c, cx + 11.5, 64);
        cairo_curve_to(c, cx + 11.5, 69, cx + 9, 69, cx + 6, 69);
        cairo_line_to(c, cx - 6, 69);
        cairo_curve_to(c, cx - 9, 69, cx - 11.5, 69, cx - 11.5, 64);
        cairo_line_to(c, cx - 11.5, 32);
        cairo_curve_to(c, cx - 11.5, 25, cx - 4.5, 25, cx - 4.5, 20);
        cairo_close_path(c);
    };
    ClipTo(cr, glass, [&] {
        SetColour(cr, Hex(0x5ab8ff), 0.55);
        cairo_paint(cr);
        // Water inside, tilting.
        const double tilt = 3.5 * std::sin(ph);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12, 50 + tilt);
        cairo_curve_to(cr, cx - 4, 48 + tilt, cx + 4, 52 - tilt, cx + 12, 50 - tilt);
        cairo_line_to(cr, cx + 12, 70);
        cairo_line_to(cr, cx - 12, 70);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x2f7fd8), 0.8);
        cairo_fill(cr);
        // The rolled note, rocking with the water.
        cairo_save(cr);
        cairo_translate(cr, cx, 45);
        cairo_rotate(cr, 0.12 * std::sin(ph + 0.5));
        Shape(
            cr, [](cairo_t* c) { RoundedRect(c, -5, -12, 10, 24, 3); }, Hex(0xfff0c8), 1.2);
        SetColour(cr, Hex(0xe8343f));
        cairo_rectangle(cr, -5, -1.5, 10, 3);
        cairo_fill(cr);
        cairo_restore(cr);
        // Glint sliding down the glass.
        const double gy = 26 + 40 * f / n;
        SetColour(cr, kHighlight, 0.7);
        RoundedRect(cr, cx - 9, gy, 2.6, 9, 1.3);
        cairo_fill(cr);
        SetColour(cr, kHighlight, 0.35);
        RoundedRect(cr, cx - 9, 30, 2.2, 34, 1.1);
        cairo_fill(cr);
    });
    Stroke(cr, glass, kOutlineWidthSmall);
    // Cork, wiggling loose.
    cairo_save(cr);
    cairo_translate(cr, cx, 7);
    cairo_rotate(cr, 0.08 * std::sin(ph * 2));
    Shape(
        cr, [](cairo_t* c) { RoundedRect(c, -5.5, -6, 11, 10, 2.5); },
        Look{Hex(0xd49a5c), kOutlineWidthSmall, 0.3, 0.3, 0.4, 0.15, false});
    SetColour(cr, Hex(0x9c6432));
    Circle(cr, -2, -2, 0.9);
    Circle(cr, 2, 0, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
}

struct CactusPose {
    double lean = 0;  // sway, radians about the foot
    double puff = 0;  // 0..1 cheeks filling before the spit
    bool spit = false;
    double blink = 1.0;
};

// An arm of the cactus: out from the trunk at (x, y), then up.
void CactusArm(cairo_t* cr, double x, double y, double side, double out, double up, double wave) {
    const double ex = x + side * out, ey = y - up - wave;
    OutlinedLine(cr, {{x, y}, {x + side * out * 0.8, y + 1}, {ex, y - 6}, {ex, ey}}, 12, kCactus,
                 kOutlineWidth);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, ex, ey, 6); }, kCactus);
}

void DrawCactus(cairo_t* cr, const CactusPose& p, int f) {
    const double cx = 54, foot = 134;
    // Sand mound.
    Shape(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 18, 146);
            cairo_curve_to(c, 24, 126, 84, 126, 90, 146);
            cairo_close_path(c);
        },
        Look{Hex(0xf0c06a), kOutlineWidth, 0.25, 0.25, 0.35, 0.1, false});
    cairo_save(cr);
    cairo_translate(cr, cx, foot);
    cairo_rotate(cr, p.lean);
    cairo_translate(cr, -cx, -foot);
    const double swell = 2.5 * p.puff;
    CactusArm(cr, cx - 22, 86, -1, 18, 26, p.spit ? -4 : 2 * std::sin(f));
    CactusArm(cr, cx + 22, 100, 1, 18, 24, p.spit ? 6 : 0);
    auto trunk = [&](cairo_t* c) {
        RoundedRect(c, cx - 25 - swell, 14, 50 + 2 * swell, foot - 10, 25);
    };
    const Look look{.fill = kCactus, .shade = 0.3};
    Shape(cr, trunk, look, [&] {
        for (int i = -1; i <= 1; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + i * 13, 22);
            cairo_curve_to(cr, cx + i * 16, 60, cx + i * 16, 100, cx + i * 14, foot);
            StrokePath(cr, 2, Darker(kCactus, 0.3));
        }
    });
    // Spines: tiny ticks along the ribs, longer when it bristles.
    const double spine = p.spit ? 7 : 4;
    for (int i = 0; i < 16; ++i) {
        const double y = 26 + (i / 2) * 13 + (i % 2) * 6;
        const double side = (i % 2) ? 1 : -1;
        const double x = cx + side * (25 + swell);
        if (y > 40 && y < 84) continue;  // keep the face clear
        cairo_new_path(cr);
        cairo_move_to(cr, x - side * 1, y);
        cairo_line_to(cr, x + side * spine, y - 2);
        StrokePath(cr, 1.6, Hex(0xfff8dc));
    }
    // Pink flower on the crown.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5 - kPi / 2;
        Shape(
            cr, [&](cairo_t* c) { Circle(c, cx + 6 * std::cos(a), 14 + 6 * std::sin(a), 5); },
            Hex(0xff6fae), kOutlineWidthSmall);
    }
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, 14, 3.5); }, Hex(0xffd23f), 1.4);
    // Face: cross brows, and a mouth that puffs then spits.
    for (int s : {-1, 1}) {
        const EyeLook eye{.lookX = -0.5, .open = p.blink, .pupil = 0.6};
        Eye(cr, cx + s * 9, 52, 6, eye);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 3.5, 43);
        cairo_line_to(cr, cx + s * 15, 40);
        StrokePath(cr, 2.6, kOutline);
    }
    if (p.puff > 0.05) {
        Blush(cr, cx - 16, 66, 6 * p.puff + 2, 4, 0.6);
        Blush(cr, cx + 16, 66, 6 * p.puff + 2, 4, 0.6);
    }
    if (p.spit) {
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, cx - 3, 70, 7, 6); }, Hex(0x5a1730),
            kOutlineWidthSmall);
    } else if (p.puff > 0.05) {
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, cx - 2, 70, 2.5 + p.puff, 2 + p.puff); },
            Hex(0x5a1730), kOutlineWidthSmall);
    } else {
        Frown(cr, cx, 70, 12);
    }
    cairo_restore(cr);
}

// Six frames: sway, sway, draw breath, puff, puff hard, spit (the shot leaves on the spit).
void Cactus(cairo_t* cr, double, double, int f, int) {
    // Leant no further right than keeps the raised arm inside the picture.
    const double leans[] = {0.02, -0.02, 0.0, 0.03, 0.04, -0.06};
    const double puffs[] = {0, 0, 0.3, 0.7, 1.0, 0};
    CactusPose p;
    p.lean = leans[f % 6];
    p.puff = puffs[f % 6];
    p.spit = (f % 6) == 5;
    p.blink = (f % 6) == 1 ? 0.1 : 1.0;
    DrawCactus(cr, p, f);
    if (p.spit) {
        // Burst lines at the mouth.
        for (int i = 0; i < 3; ++i) {
            const double a = kPi + (i - 1) * 0.45;
            cairo_new_path(cr);
            cairo_move_to(cr, 42 + 2 * std::cos(a), 70 + 2 * std::sin(a));
            cairo_line_to(cr, 42 + 12 * std::cos(a), 70 + 12 * std::sin(a));
            StrokePath(cr, 2.4, kHighlight, 0.9);
        }
    }
}

// The spat pad: a round little cactus with spines, flying left with a streak behind.
void CactusPad(cairo_t* cr, double, double) {
    SpeedLines(cr, 40, 25, 14, 3, 8, 0.7, 2.2);
    const double cx = 26, cy = 25;
    auto pad = [&](cairo_t* c) { Ellipse(c, cx, cy, 15, 19); };
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2 * kPi / 10 + 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 14 * std::cos(a), cy + 18 * std::sin(a));
        cairo_line_to(cr, cx + 20 * std::cos(a), cy + 24 * std::sin(a));
        StrokePath(cr, 3.2, kOutline);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 14 * std::cos(a), cy + 18 * std::sin(a));
        cairo_line_to(cr, cx + 19.5 * std::cos(a), cy + 23.5 * std::sin(a));
        StrokePath(cr, 1.5, Hex(0xfff8dc));
    }
    const Look look{.fill = kCactus, .gloss = true};
    Shape(cr, pad, look);
    for (int i = 0; i < 5; ++i) {
        SetColour(cr, Hex(0xfff8dc));
        Circle(cr, cx - 6 + (i % 3) * 6, cy - 8 + (i / 3) * 10 + (i % 2) * 3, 1.4);
        cairo_fill(cr);
    }
}

const bool kRegistered =
    RegisterPlanetAtlas(5, {6, 33, 71, Bottle}, {6, 106, 150, Cactus, 56, 50, CactusPad});

}  // namespace

}  // namespace assetgen
