// Special pool (pencil, cola bottle; each at rest and flying off) and universe pool (log,
// small asteroid).
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/item/ItemArt.h"

namespace assetgen::item {

namespace {

// A yellow pencil lying along x, its point at the left end; dy lifts it.
void DrawPencil(cairo_t* cr, double dy) {
    const double y0 = 2 + dy, y1 = 15 + dy, ym = (y0 + y1) / 2;
    const double tipX = 14, woodX = 28, ferruleX = 61, eraserX = 66.5, endX = 74;
    // Eraser and ferrule.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, eraserX - 2, y0, endX - eraserX + 2, y1 - y0, 3.5); },
        Look{Hex(0xff8fb1), kOutlineWidthSmall, 0.25, 0.3, 0.4, 0.15, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_rectangle(c, ferruleX, y0 - 0.5, eraserX - ferruleX, y1 - y0 + 1);
        },
        Look{Hex(0xc9d6e3), kOutlineWidthSmall, 0.3, 0.3, 0.5, 0.15, false});
    for (double x : {ferruleX + 1.7, ferruleX + 3.4}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x, y1);
        StrokePath(cr, 0.9, Hex(0x7d8aa3));
    }
    // Sharpened wood cone and the graphite point.
    auto cone = [&](cairo_t* c) {
        cairo_move_to(c, woodX, y0);
        cairo_line_to(c, tipX, ym);
        cairo_line_to(c, woodX, y1);
        cairo_close_path(c);
    };
    Shape(cr, cone, Look{Hex(0xf6d2a0), kOutlineWidthSmall, 0.2, 0.3, 0.3, 0.1, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, tipX + 5.5, ym - 2.2);
            cairo_line_to(c, tipX, ym);
            cairo_line_to(c, tipX + 5.5, ym + 2.2);
            cairo_close_path(c);
        },
        Hex(0x3a3550), 1.2);
    // Hexagonal body: three facets.
    auto body = [&](cairo_t* c) { cairo_rectangle(c, woodX, y0, ferruleX - woodX, y1 - y0); };
    Shape(cr, body, Look{Hex(0xffc93d), kOutlineWidthSmall, 0, 0.1, 0, 0.1, false}, [&] {
        SetColour(cr, kHighlight, 0.45);
        cairo_rectangle(cr, woodX, y0, ferruleX - woodX, 3.5);
        cairo_fill(cr);
        SetColour(cr, kShade, 0.22);
        cairo_rectangle(cr, woodX, y1 - 4, ferruleX - woodX, 4);
        cairo_fill(cr);
    });
    // Scalloped edge where the paint meets the wood.
    cairo_new_path(cr);
    cairo_move_to(cr, woodX, y0);
    cairo_curve_to(cr, woodX + 2.5, y0 + 2, woodX + 2.5, ym - 2, woodX, ym - 1);
    cairo_curve_to(cr, woodX + 2.5, ym, woodX + 2.5, y1 - 2, woodX, y1);
    StrokePath(cr, 1.3, kOutline);
}

void PencilBase(cairo_t* cr, double, double) {
    DrawPencil(cr, 0);
}

void PencilFlying(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    SpeedLines(cr, 76, 8.5, 12, 3, 4.5, 0.7, 2);
    DrawPencil(cr, 0.8 * std::sin(ph * 2));
}

// A cola bottle lying along x, neck to the right; capped or popped open.
void DrawCola(cairo_t* cr, bool capped, double shake, int f) {
    cairo_save(cr);
    cairo_translate(cr, 0, shake);
    const double y0 = 2, y1 = 24, ym = 13;
    auto bottle = [&](cairo_t* c) {
        cairo_move_to(c, 18, y0 + 1);
        cairo_line_to(c, 62, y0 + 1);
        cairo_curve_to(c, 74, y0 + 1, 80, ym - 5, 88, ym - 5);
        cairo_line_to(c, 98, ym - 5);
        cairo_line_to(c, 98, ym + 5);
        cairo_line_to(c, 88, ym + 5);
        cairo_curve_to(c, 80, ym + 5, 74, y1 - 1, 62, y1 - 1);
        cairo_line_to(c, 18, y1 - 1);
        cairo_curve_to(c, 10, y1 - 1, 11, y0 + 1, 18, y0 + 1);
        cairo_close_path(c);
    };
    const Look glass{.fill = Hex(0x8c4424), .shade = 0.3, .highlight = 0.25};
    Shape(cr, bottle, glass);
    ClipTo(cr, bottle, [&] {
        // Fizz rising inside the drink.
        for (int i = 0; i < 9; ++i) {
            const double x = 16 + i * 8 + 3 * Hash01(i, f);
            const double y = ym + (Hash01(i, f + 20) - 0.5) * 14;
            SetColour(cr, Hex(0xffd9a8), 0.55);
            Circle(cr, x, y, 1 + Hash01(i, 3));
            cairo_fill(cr);
        }
        // Red label with a white wave.
        SetColour(cr, Hex(0xe8343f));
        cairo_rectangle(cr, 26, y0, 32, y1 - y0);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, 26, ym + 3);
        cairo_curve_to(cr, 34, ym - 6, 44, ym + 8, 58, ym - 3);
        StrokePath(cr, 2.6, kHighlight);
        SetColour(cr, kOutline, 0.8);
        cairo_rectangle(cr, 26, y0, 1.5, y1 - y0);
        cairo_rectangle(cr, 56.5, y0, 1.5, y1 - y0);
        cairo_fill(cr);
        // Long shine along the glass.
        SetColour(cr, kHighlight, 0.5);
        RoundedRect(cr, 15, y0 + 3.5, 70, 2.5, 1.2);
        cairo_fill(cr);
    });
    Stroke(cr, bottle, kOutlineWidthSmall);
    // Lip of the neck, and the crown cap while it holds.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, 96, ym - 6.5, 4, 13, 1.5); }, Hex(0x8a4a28),
        kOutlineWidthSmall);
    if (capped) {
        Shape(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 99.5, ym - 7);
                for (int i = 0; i <= 6; ++i) {
                    cairo_line_to(c, 102 + (i % 2) * 1.5, ym - 7 + i * 14.0 / 6);
                }
                cairo_line_to(c, 99.5, ym + 7);
                cairo_close_path(c);
            },
            Hex(0xd9dde6), kOutlineWidthSmall);
    }
    cairo_restore(cr);
}

void ColaBase(cairo_t* cr, double, double) {
    DrawCola(cr, true, 0, 0);
}

// Flying: the cap is gone and a foaming jet out of the neck drives it off.
void ColaFlying(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double shake = 0.9 * std::sin(ph * 2);
    const double ym = 13 + shake;
    // The foam jet: a spray widening to the right, its edge a row of streaming puffs.
    auto spray = [&](cairo_t* c) {
        cairo_move_to(c, 99, ym - 3.5);
        cairo_curve_to(c, 108, ym - 5, 116, ym - 8 + std::sin(ph), 124, ym - 7);
        cairo_line_to(c, 124, ym + 7);
        cairo_curve_to(c, 116, ym + 8 + std::sin(ph), 108, ym + 5, 99, ym + 3.5);
        cairo_close_path(c);
        for (int i = 0; i < 8; ++i) {
            const double t = std::fmod(i / 8.0 + static_cast<double>(f) / n, 1.0);
            const double x = 103 + t * 22, r = 2 + t * 3.8;
            const double side = (i % 2 ? 1 : -1) * (1.5 + t * 5);
            Circle(c, x, ym + side, r);
        }
    };
    UnionShape(cr, spray, Look{Hex(0xfff6e4), 1.5, 0.18, 0.25, 0, 0.1, false});
    for (int i = 0; i < 4; ++i) {
        const double t = std::fmod(i / 4.0 + static_cast<double>(f) / n + 0.1, 1.0);
        SetColour(cr, Hex(0xd9b48a), 0.8);
        Circle(cr, 104 + t * 18, ym + (Hash01(i, 7) - 0.5) * 6, 1.1 + t);
        cairo_fill(cr);
    }
    // Droplets thrown off the jet.
    for (int i = 0; i < 4; ++i) {
        SetColour(cr, Hex(0xc98a55));
        Circle(cr, 106 + 6 * i + 3 * Hash01(f, i), ym + (i % 2 ? -8 : 8) * Hash01(i, f), 1.4);
        cairo_fill(cr);
    }
    DrawCola(cr, false, shake, f);
}

// A log along x with a cut end on the left, a leafy twig on top and a mushroom.
void Log(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double x0 = 10, x1 = 135, y0 = 22, y1 = 49, ym = (y0 + y1) / 2;
    // Twig with leaves, swaying.
    const double sway = 0.12 * std::sin(ph);
    cairo_save(cr);
    cairo_translate(cr, 92, y0 + 2);
    cairo_rotate(cr, sway);
    OutlinedLine(cr, {{0, 0}, {3, -8}, {10, -16}}, 3.4, Hex(0x8a5a3c), kOutlineWidthSmall);
    const double la[] = {-0.9, 0.5, -0.3};
    const Pt lp[] = {{3, -8}, {10, -16}, {7, -12}};
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, lp[i].x, lp[i].y);
        cairo_rotate(cr, la[i] + 0.15 * std::sin(ph * 2 + i));
        Shape(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, 4, -4, 10, -4, 14, 0);
                cairo_curve_to(c, 10, 4, 4, 4, 0, 0);
                cairo_close_path(c);
            },
            Look{Hex(0x7ed957), 1.6, 0.2, 0.25, 0.4, 0.15, false});
        cairo_restore(cr);
    }
    cairo_restore(cr);
    // The round of the log: bark with grooves, rounded right end.
    auto bark = [&](cairo_t* c) {
        cairo_move_to(c, x0 + 8, y0);
        cairo_line_to(c, x1 - 7, y0);
        cairo_curve_to(c, x1 + 2, y0, x1 + 2, y1, x1 - 7, y1);
        cairo_line_to(c, x0 + 8, y1);
        cairo_close_path(c);
    };
    const Look look{.fill = Hex(0xa0653a), .shade = 0.3};
    Shape(cr, bark, look);
    ClipTo(cr, bark, [&] {
        for (int i = 0; i < 6; ++i) {
            const double x = x0 + 22 + i * 18 + 4 * Hash01(i, 1);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y0 + 4 + 3 * Hash01(i, 2));
            cairo_curve_to(cr, x + 6, y0 + 8, x - 3, y1 - 9, x + 5, y1 - 4);
            StrokePath(cr, 1.6, Hex(0x6b3f22));
        }
        // Knot hole.
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, x0 + 60, ym + 3, 5, 3.2); }, Hex(0x5a3219), 1.5);
    });
    Stroke(cr, bark, kOutlineWidth);
    // Cut end with growth rings.
    auto face = [&](cairo_t* c) { Ellipse(c, x0 + 8, ym, 8, (y1 - y0) / 2); };
    Shape(cr, face, Look{Hex(0xf0c98a), kOutlineWidth, 0.18, 0.2, 0.3, 0.1, false});
    for (double k : {0.65, 0.35}) {
        cairo_new_path(cr);
        Ellipse(cr, x0 + 8, ym, 8 * k, (y1 - y0) / 2 * k);
        StrokePath(cr, 1.3, Hex(0xc08a4a));
    }
    // A red mushroom near the right end, nodding.
    cairo_save(cr);
    cairo_translate(cr, 118, y0 + 1);
    cairo_rotate(cr, -0.1 * std::sin(ph + 1));
    Shape(
        cr, [](cairo_t* c) { RoundedRect(c, -2.5, -8, 5, 9, 2); }, Hex(0xfff0d0), 1.6);
    Shape(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -9, -7);
            cairo_curve_to(c, -9, -16, 9, -16, 9, -7);
            cairo_close_path(c);
        },
        Look{Hex(0xff4f4f), 1.6, 0.2, 0.3, 0.4, 0.15, false});
    SetColour(cr, Hex(0xffffff));
    Circle(cr, -3.5, -10.5, 1.5);
    Circle(cr, 3, -12, 1.3);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Small asteroid: a cratered lump with two pebbles orbiting it.
void Asteroid(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 36, cy = 36;
    auto pebble = [&](double a, double r, double size) {
        const double x = cx + r * std::cos(a), y = cy + r * 0.55 * std::sin(a);
        Shape(
            cr, [&](cairo_t* c) { Blob(c, x, y, size, size * 0.85, 0.2, 5, 6); },
            Look{Hex(0x9a8aa8), 1.5, 0.3, 0.3, 0.3, 0.15, false});
    };
    // Pebbles behind the rock on the far half of their orbit.
    const double a1 = ph, a2 = ph + kPi * 0.9;
    if (std::sin(a1) < 0) pebble(a1, 31, 3.5);
    if (std::sin(a2) < 0) pebble(a2, 29, 2.6);
    auto rock = [&](cairo_t* c) { Blob(c, cx, cy, 22.5, 21.5, 0.1, 12, 10); };
    const Look look{.fill = Hex(0xa89098), .shade = 0.34, .shadeSize = 0.2};
    Shape(cr, rock, look, [&] {
        const Pt craters[] = {
            {cx - 8, cy - 6}, {cx + 9, cy + 4}, {cx - 3, cy + 11}, {cx + 8, cy - 11}};
        const double rs[] = {6, 5, 3.5, 3};
        for (int i = 0; i < 4; ++i) {
            SetColour(cr, Hex(0x6e5a6a));
            Circle(cr, craters[i].x, craters[i].y, rs[i]);
            cairo_fill(cr);
            SetColour(cr, Hex(0xd8c6cc), 0.8);
            cairo_new_path(cr);
            cairo_arc(cr, craters[i].x, craters[i].y, rs[i], kPi * 0.1, kPi * 0.9);
            cairo_set_line_width(cr, 1.4);
            cairo_stroke(cr);
        }
        Gloss(cr, cx - 10, cy - 12, 7, 3.5, -0.7, 0.3);
    });
    if (std::sin(a1) >= 0) pebble(a1, 31, 3.5);
    if (std::sin(a2) >= 0) pebble(a2, 29, 2.6);
}

}  // namespace

void AddSpecialAndUniverse(std::vector<RegionSpec>& out) {
    // Each resting picture gives way to its run's frames in place: it is one of them.
    AddStill(out, "special/base_s_obs_1_", 84, 28, PencilBase, {}, "special/s_obs_1_");
    AddRun(out, "special/s_obs_1_", 4, 84, 28, PencilFlying);
    AddStill(out, "special/base_s_obs_2_", 130, 28, ColaBase, {}, "special/s_obs_2_");
    AddRun(out, "special/s_obs_2_", 6, 130, 28, ColaFlying);
    AddRun(out, "u1_obs_1_", 6, 140, 56, Log);
    AddRun(out, "u1_obs_2_", 8, 72, 72, Asteroid);
}

}  // namespace assetgen::item
