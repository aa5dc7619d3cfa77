// Planet 7: a raccoon that drops acorns on the ship, and a raccoon with a jetpack that blasts
// off.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Draws planet 7's two raccoons and the acorn, and hands them to RegisterPlanetAtlas during static
// initialisation. Both animals go through DrawRaccoon: the caller fills a RaccoonPose, partly from
// sines of the loop angle, and passes a callback that paints the paws and anything they hold. The
// still and running take-off pictures share one function, told apart by a flag. Parts fixed to the
// leaning raccoon but drawn outside DrawRaccoon go through RaccoonSpace, which repeats its
// transform. Layering comes from paint order alone, so moving a call changes what covers what.
const Rgb kFur = Hex(0xa3a9c2);
const Rgb kFurLight = Hex(0xe6e8f2);
const Rgb kMask = Hex(0x3a3550);

// The defaults give an upright, open-eyed raccoon with a flat mouth, so callers set just what
// differs. Positive angles turn from +x towards +y, so a lean of -0.2 tips the head to the left.
struct RaccoonPose {
    double cx = 0, cy = 0;  // centre of the body
    double scale = 1;
    double tail = 0;       // tail swish, radians
    double ears = 0;       // ear twitch
    // Has no effect while goggles is set, because that branch draws lenses instead of eyes.
    double open = 1;       // eyelids
    double lean = 0;       // whole-body lean, radians
    bool goggles = false;  // goggles pulled down over the eyes
    bool grin = false;
};

void Ear(cairo_t* cr, double x, double y, double a) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, a);
    Shape(
        cr,
        [](cairo_t* c) {
            Polygon(c, {{-8, 4}, {0, -12}, {8, 4}});
        },
        kFur, kOutlineWidthSmall);
    SetColour(cr, Hex(0xff9ab8));
    Polygon(cr, {{-4, 2}, {0, -6}, {4, 2}});
    cairo_fill(cr);
    cairo_restore(cr);
}

// A standing raccoon: head on a pear body, ringed tail to its right, paws at the chest.
void DrawRaccoon(cairo_t* cr, const RaccoonPose& p, const std::function<void()>& paws) {
    cairo_save(cr);
    // Points are scaled first, then leaned, then moved, the reverse of the call order.
    // RaccoonSpace makes the same three calls; changing one place without the other would pull the
    // jetpack off the raccoon's back.
    cairo_translate(cr, p.cx, p.cy);
    cairo_rotate(cr, p.lean);
    cairo_scale(cr, p.scale, p.scale);
    // Tail behind, ringed.
    cairo_save(cr);
    // Moving the origin to the tail's root before rotating makes the swish pivot there, where the
    // body painted later hides the join.
    cairo_translate(cr, 22, 30);
    cairo_rotate(cr, p.tail);
    auto tail = [](cairo_t* c) {
        cairo_move_to(c, -4, 6);
        cairo_curve_to(c, 14, 10, 34, 0, 36, -22);
        cairo_curve_to(c, 37, -34, 26, -40, 20, -32);
        cairo_curve_to(c, 24, -20, 12, -6, -4, -6);
        cairo_close_path(c);
    };
    Shape(cr, tail, Look{.fill = kFur}, [&] {
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            // The angle takes the values 0.2, 0.62, 1.04 and 1.46 along an arc that follows the
            // tail's bend. The cosine terms narrow a band's sideways reach from about 23.5 units
            // to 2.7 while its drop stays at 10, so the bands turn from slanted to nearly upright.
            const double a = 0.2 + i * 0.42;
            cairo_move_to(cr, 6 + 26 * std::sin(a) - 10 * std::cos(a), -20 * (1 - std::cos(a)) - 2);
            cairo_line_to(cr, 6 + 26 * std::sin(a) + 14 * std::cos(a), -20 * (1 - std::cos(a)) + 8);
            StrokePath(cr, 5, kMask);
        }
    });
    cairo_restore(cr);
    // Feet.
    for (int s : {-1, 1}) {
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, s * 12, 44, 10, 5.5); }, kMask, kOutlineWidthSmall);
    }
    // Body with a pale belly.
    auto body = [](cairo_t* c) {
        cairo_move_to(c, 0, -12);
        cairo_curve_to(c, 22, -12, 30, 20, 26, 34);
        cairo_curve_to(c, 22, 46, -22, 46, -26, 34);
        cairo_curve_to(c, -30, 20, -22, -12, 0, -12);
        cairo_close_path(c);
    };
    Shape(cr, body, Look{.fill = kFur}, [&] {
        SetColour(cr, kFurLight);
        Ellipse(cr, 0, 24, 15, 18);
        cairo_fill(cr);
    });
    // Head.
    const double hy = -26;
    // Painted before the head, which hides the ears' bases. The right ear takes half the twitch,
    // so a value of 0.12 turns the left ear to -0.47 and the right to 0.41.
    Ear(cr, -17, hy - 14, -0.35 - p.ears);
    Ear(cr, 17, hy - 14, 0.35 + p.ears * 0.5);
    auto head = [&](cairo_t* c) {
        cairo_move_to(c, 0, hy - 20);
        cairo_curve_to(c, 20, hy - 20, 28, hy - 4, 30, hy + 6);
        cairo_curve_to(c, 20, hy + 18, -20, hy + 18, -30, hy + 6);
        cairo_curve_to(c, -28, hy - 4, -20, hy - 20, 0, hy - 20);
        cairo_close_path(c);
    };
    const Look look{.fill = kFur, .gloss = true};
    Shape(cr, head, look, [&] {
        // The bandit mask across the eyes and the pale muzzle.
        SetColour(cr, kMask);
        cairo_new_path(cr);
        // The mask runs to 32 units either side, past the head's widest points at 30, so no strip
        // of fur is left at the edges.
        cairo_move_to(cr, -32, hy - 2);
        cairo_curve_to(cr, -18, hy - 12, 18, hy - 12, 32, hy - 2);
        cairo_curve_to(cr, 26, hy + 10, 10, hy + 6, 0, hy + 2);
        cairo_curve_to(cr, -10, hy + 6, -26, hy + 10, -32, hy - 2);
        cairo_close_path(cr);
        cairo_fill(cr);
        SetColour(cr, kFurLight);
        Ellipse(cr, 0, hy + 10, 13, 8);
        cairo_fill(cr);
        Ellipse(cr, 0, hy - 15, 9, 5);
        cairo_fill(cr);
    });
    if (p.goggles) {
        for (int s : {-1, 1}) {
            Shape(
                cr, [&](cairo_t* c) { Circle(c, s * 10, hy - 2, 8); }, Hex(0xffbf69));
            Shape(
                cr, [&](cairo_t* c) { Circle(c, s * 10, hy - 2, 5); },
                Look{Hex(0x7fe0ff), kOutlineWidthSmall, 0.2, 0.3, 0.6, 0.2, true});
        }
    } else {
        const EyeLook eye{.open = p.open, .pupil = 0.62};
        Eye(cr, -10, hy - 2, 5.5, eye);
        Eye(cr, 10, hy - 2, 5.5, eye);
    }
    Shape(
        cr, [&](cairo_t* c) { Ellipse(c, 0, hy + 6, 4, 3); }, kMask, 1.4);
    if (p.grin) {
        Smile(cr, 0, hy + 10, 10, 0.5, 1.6);
    } else {
        Smile(cr, 0, hy + 10, 7, 0, 1.6);
    }
    // Runs before the restore, so the callback draws in raccoon space and on top of everything
    // else. The test lets a caller pass an empty function, which would throw if called.
    if (paws) paws();
    cairo_restore(cr);
}

// Attacking raccoon: holds an acorn at its chest and lets it drop, then grabs another.
void AtkRaccoon(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    RaccoonPose p;
    p.cx = 64;
    p.cy = 70;
    p.tail = 0.15 * std::sin(ph);
    // Clamping at zero drops the negative half of the sine, so the ears twitch and then rest
    // instead of swinging both ways.
    p.ears = 0.12 * std::max(0.0, std::sin(ph * 2));
    p.open = f == 5 ? 0.05 : 1;
    p.grin = true;
    // The acorn sits in the paws for most of the loop and is let go on the last frames.
    const bool holding = f < n - 2;
    DrawRaccoon(cr, p, [&] {
        // With n at 8, the acorn is held on frames 0 to 5 and gone on 6 and 7, when the paws move
        // from 8 to 12 units off centre.
        const double spread = holding ? 0 : 4;
        if (holding) {
            Shape(
                cr, [](cairo_t* c) { Ellipse(c, 0, 0, 6.5, 8); }, Hex(0xd9a05a),
                kOutlineWidthSmall);
            Shape(
                cr, [](cairo_t* c) { Ellipse(c, 0, -6, 8, 4.5); }, Hex(0x8a5a3c),
                kOutlineWidthSmall);
        }
        // Painted after the acorn so the paws overlap its sides: their inner edges sit 2.5 units
        // from the centre, inside its half-width of 6.5.
        for (int s : {-1, 1}) {
            Shape(
                cr, [&](cairo_t* c) { Ellipse(c, s * (8 + spread), 2, 5.5, 4.5); }, kMask,
                kOutlineWidthSmall);
        }
    });
}

// The acorn it drops.
void Acorn(cairo_t* cr, double, double) {
    const double cx = 13.5;
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 8, 7);
            cairo_curve_to(c, cx - 9, 16, cx - 3, 21, cx, 22);
            cairo_curve_to(c, cx + 3, 21, cx + 9, 16, cx + 8, 7);
            cairo_close_path(c);
        },
        Look{Hex(0xe0a85e), kOutlineWidthSmall, 0.25, 0.3, 0.45, 0.15, false});
    auto cap = [&](cairo_t* c) {
        cairo_move_to(c, cx - 9.5, 8);
        cairo_curve_to(c, cx - 10, 1, cx + 10, 1, cx + 9.5, 8);
        cairo_curve_to(c, cx + 5, 10, cx - 5, 10, cx - 9.5, 8);
        cairo_close_path(c);
    };
    Shape(cr, cap, Look{Hex(0x8a5a3c), kOutlineWidthSmall, 0.25, 0.3, 0.3, 0.15, false});
    // The first hatch line ends at cx - 10, outside the cap's edge at cx - 9.5, so the strokes are
    // clipped to the same path that drew the cap.
    ClipTo(cr, cap, [&] {
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - 8 + i * 5, 3);
            cairo_line_to(cr, cx - 10 + i * 5, 9);
            StrokePath(cr, 1, Hex(0x5e3a22));
        }
    });
    OutlinedLine(cr, {{cx, 3}, {cx + 1, 0.5}}, 2, Hex(0x5e3a22), 1.2, false);
}

// The jetpack strapped to the take-off raccoon's back: two tanks, nozzles below.
void Jetpack(cairo_t* cr, double x, double y) {
    // The nozzles come before the tanks, whose lower ends cover the nozzle tops by 2 units. The
    // 13-unit spacing is repeated by the flames in TakeOffRaccoon.
    for (int k = 0; k < 2; ++k) {
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{x + k * 13, y + 30},
                            {x + 10 + k * 13, y + 30},
                            {x + 12 + k * 13, y + 38},
                            {x - 2 + k * 13, y + 38}});
            },
            Hex(0x6f7b94), kOutlineWidthSmall);
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, x - 1 + k * 13, y - 6, 12, 38, 6); },
            Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.3, 0.3, 0.45, 0.12, false});
    }
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x - 3, y + 6, 29, 6, 2); }, Hex(0xffbf69),
        kOutlineWidthSmall);
}

// Raccoon-space transform of the take-off raccoon, so the pack and flames follow its lean.
void RaccoonSpace(cairo_t* cr, const RaccoonPose& p) {
    // Leaves the matrix changed, so callers bracket it with cairo_save and cairo_restore.
    cairo_translate(cr, p.cx, p.cy);
    cairo_rotate(cr, p.lean);
    cairo_scale(cr, p.scale, p.scale);
}

// Paints back to front: speed lines, pack and scarf, raccoon, then flames or raised goggles.
// Position and scale do not depend on firing, which keeps the still and running pictures lined up.
void TakeOffRaccoon(cairo_t* cr, bool firing, int f, int n) {
    const double ph = LoopAngle(f, n);
    RaccoonPose p;
    p.cx = 124;
    p.cy = 104;
    p.scale = 1.25;
    p.goggles = firing;
    p.grin = firing;
    p.tail = firing ? 0.75 + 0.08 * std::sin(ph * 2) : 0.05;
    p.lean = firing ? -0.2 + 0.03 * std::sin(ph * 2) : 0;
    if (firing) SpeedLines(cr, 176, 56, 56, 4, 13, 0.5, 2.5);
    // Pack and scarf sit behind the body.
    cairo_save(cr);
    RaccoonSpace(cr, p);
    Jetpack(cr, 20, -16);
    std::vector<Pt> scarf;
    for (int i = 0; i <= 6; ++i) {
        const double t = i / 6.0;
        if (firing) {
            // The wave is multiplied by t, so the scarf stays fixed at the neck and flaps most, by
            // up to 4 units, at its free end.
            scarf.push_back({4 + t * 44, -12 + 4 * std::sin(ph * 2 + t * 5) * t - t * 6});
        } else {
            scarf.push_back({6 + t * 6, -12 + t * 22});
        }
    }
    OutlinedLine(cr, scarf, 6, Hex(0xffd23f), kOutlineWidthSmall);
    cairo_restore(cr);
    DrawRaccoon(cr, p, [&] {
        for (int s : {-1, 1}) {
            const double px = firing ? s * 10 - 6 : s * 9;
            Shape(
                cr, [&](cairo_t* c) { Ellipse(c, px, 4, 5.5, 4.5); }, kMask, kOutlineWidthSmall);
        }
    });
    cairo_save(cr);
    RaccoonSpace(cr, p);
    if (firing) {
        for (int k = 0; k < 2; ++k) {
            // The flames start at x 25 and 38, the centres of the nozzles when the pack is drawn
            // at x 20, and at y 24, just below the nozzle ends at 22. Adding k to the phases keeps
            // the two from pulsing together.
            RipplingFlame(cr, 25 + k * 13, 24, 50 + 7 * std::sin(ph * 2 + k), 8,
                          1.05 + 0.05 * std::sin(ph + k), ph + k * 1.7);
        }
    } else {
        // At rest the goggles sit up on its head.
        for (int s : {-1, 1}) {
            Shape(
                cr, [&](cairo_t* c) { Circle(c, s * 8, -42, 6); }, Hex(0xffbf69),
                kOutlineWidthSmall);
            Shape(
                cr, [&](cairo_t* c) { Circle(c, s * 8, -42, 3.6); },
                Look{Hex(0x7fe0ff), 1.4, 0.2, 0.3, 0.6, 0.2, false});
        }
    }
    cairo_restore(cr);
}

void TakeOffBase(cairo_t* cr, double, double) {
    // With firing false no pose value or drawing uses the loop angle, so frame 0 of 1 simply
    // stands for a still picture.
    TakeOffRaccoon(cr, false, 0, 1);
}
void TakeOffRun(cairo_t* cr, double, double, int f, int n) {
    TakeOffRaccoon(cr, true, f, n);
}

const bool kRegistered = RegisterPlanetAtlas(7, {8, 128, 128, AtkRaccoon, 27, 24, Acorn},
                                             {6, 230, 186, TakeOffRun, 230, 186, TakeOffBase});

}  // namespace

}  // namespace assetgen
