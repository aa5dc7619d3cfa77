// Planet 10: a magic ball that keeps fading nearly out of sight, and a cheerful swirl of poo with
// its two flies.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Disappearing ball: a glossy star-swirled orb that fades to a dashed ghost and back, shedding
// sparkles as it goes; it never vanishes fully, since it still hits.
void DisappearBall(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 35, cy = 33, r = 17.5;
    const double alpha = 0.62 + 0.38 * std::cos(ph);  // 1 at frame 0, about 0.25 halfway
    const double fade = 1 - alpha;
    // Sparkles drifting off while it fades.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3 + 0.4;
        const double d = r + 4 + 12 * fade;
        Twinkle(cr, cx + d * std::cos(a), cy + d * std::sin(a), 2 + 4 * fade, Hex(0xfff3ff),
                fade * 1.3);
    }
    auto ball = [&](cairo_t* c) { Circle(c, cx, cy, r); };
    const Look look{.fill = Hex(0xff5fc8), .shade = 0.3, .gloss = true};
    Faded(
        cr, alpha, ball,
        [&] {
            Shape(cr, ball, look);
            ClipTo(cr, ball, [&] {
                for (int i = 0; i < 3; ++i) {
                    const double a = ph * 0.5 + i * 2 * kPi / 3;
                    const double rr = 9;
                    Shape(
                        cr,
                        [&](cairo_t* c) {
                            Star(c, cx + rr * std::cos(a), cy + rr * std::sin(a), 4.5, 2, 5, a);
                        },
                        Hex(0xfff3a0), 1.2);
                }
                SetColour(cr, Hex(0xffffff), 0.5);
                cairo_new_path(cr);
                cairo_arc(cr, cx, cy, r * 0.55, ph, ph + 2.2);
                cairo_set_line_width(cr, 2);
                cairo_stroke(cr);
            });
            Stroke(cr, ball, kOutlineWidthSmall);
        },
        kOutlineWidthSmall);
    // A dashed rim keeps its place visible while it is faint.
    if (fade > 0.1) {
        cairo_save(cr);
        const double dash[] = {4, 3.5};
        cairo_set_dash(cr, dash, 2, ph * 3);
        cairo_new_path(cr);
        Circle(cr, cx, cy, r + 1);
        SetColour(cr, Hex(0xffffff), std::min(1.0, fade * 1.6));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Poo: a tall soft-serve swirl with a happy face; it wobbles, stink wafts and two flies circle.
void Poo(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 38, base = 153;
    const Rgb brown = Hex(0x9a5b33);
    // Stink lines.
    for (int i = 0; i < 3; ++i) {
        const double x = cx - 16 + i * 16;
        cairo_new_path(cr);
        for (int k = 0; k <= 8; ++k) {
            const double y = 30 - k * 3.5;
            const double xx = x + 3 * std::sin(ph + k * 0.8 + i);
            if (k == 0) {
                cairo_move_to(cr, xx, y);
            } else {
                cairo_line_to(cr, xx, y);
            }
        }
        StrokePath(cr, 2.2, Hex(0xc9f07a), 0.7);
    }
    // Coils from the bottom up, each narrower; the stack sways a little.
    const double sway = std::sin(ph);
    struct Coil {
        double y, half, h;
    };
    const Coil coils[] = {{base - 14, 30, 28},
                          {base - 40, 26, 26},
                          {base - 64, 21, 24},
                          {base - 86, 16, 22},
                          {base - 105, 11, 18}};
    for (int i = 0; i < 5; ++i) {
        const Coil& k = coils[i];
        const double x = cx + sway * i * 0.9;
        auto coil = [&](cairo_t* c) {
            RoundedRect(c, x - k.half, k.y - k.h / 2, k.half * 2, k.h, k.h / 2);
        };
        const Look look{.fill = brown, .shade = 0.3, .highlight = 0.35};
        Shape(cr, coil, look);
        // The swirl's groove running across each coil.
        cairo_new_path(cr);
        cairo_move_to(cr, x - k.half + 5, k.y + k.h * 0.18);
        cairo_curve_to(cr, x - k.half * 0.3, k.y - k.h * 0.15, x + k.half * 0.3, k.y + k.h * 0.3,
                       x + k.half - 4, k.y - k.h * 0.05);
        StrokePath(cr, 1.8, Darker(brown, 0.35));
    }
    // Curl on top.
    const double tx = cx + sway * 4.5;
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, tx - 8, base - 112);
            cairo_curve_to(c, tx - 8, base - 122, tx + 4, base - 126, tx + 6 + sway, base - 122);
            cairo_curve_to(c, tx + 2, base - 120, tx + 4, base - 114, tx + 8, base - 112);
            cairo_close_path(c);
        },
        Look{brown, kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.15, false});
    // Face on the second coil.
    const double fx = cx + sway * 0.9, fy = base - 42;
    const EyeLook eye{.open = f == 4 ? 0.05 : 1, .pupil = 0.6};
    Eye(cr, fx - 8, fy - 4, 5.5, eye);
    Eye(cr, fx + 8, fy - 4, 5.5, eye);
    Blush(cr, fx - 15, fy + 3, 3.5, 2.2, 0.6);
    Blush(cr, fx + 15, fy + 3, 3.5, 2.2, 0.6);
    Smile(cr, fx, fy + 4, 11, 0.6);
    // Two flies circling above, wings blurred.
    for (int i = 0; i < 2; ++i) {
        const double a = ph + i * kPi;
        const double x = cx + 22 * std::cos(a), y = 16 + 8 * std::sin(a);
        for (int s : {-1, 1}) {
            SetColour(cr, Hex(0xeaf8ff), 0.7);
            Ellipse(cr, x + s * 2.5, y - 3.5, 2.5, 3.5 + (f % 2));
            cairo_fill(cr);
        }
        Shape(
            cr, [&](cairo_t* c) { Circle(c, x, y, 3); }, Hex(0x3a3550), 1.2);
    }
}

const bool kRegistered = RegisterPlanetAtlas(10, {8, 70, 66, DisappearBall}, {8, 76, 158, Poo});

}  // namespace

}  // namespace assetgen
