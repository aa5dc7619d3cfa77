// Planet 1: a magician's top hat that twinkles, and a cocktail coconut with straw and umbrella.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Top hat: crown and brim fill the body, a feather sways in the band, sparkles twinkle round it.
void Hat(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(1);
    // Twinkles around the hat, each on its own beat.
    const Pt spots[] = {{12, 18}, {86, 14}, {8, 58}, {90, 52}, {48, 8}};
    for (int i = 0; i < 5; ++i) {
        const double k = 0.5 + 0.5 * std::sin(ph + i * 1.7);
        Twinkle(cr, spots[i].x, spots[i].y, 3 + 5 * k, i % 2 ? pal.accentB : kHighlight,
                0.4 + 0.6 * k);
    }
    const double bob = 1.5 * std::sin(ph);
    cairo_save(cr);
    cairo_translate(cr, 0, bob);
    cairo_translate(cr, 47.5, 54);
    cairo_rotate(cr, 0.05 * std::sin(ph + 0.6));
    cairo_translate(cr, -47.5, -54);
    const Rgb felt = Hex(0x4f7df0);
    // Brim.
    auto brim = [](cairo_t* c) {
        cairo_move_to(c, 23, 52);
        cairo_curve_to(c, 23, 46, 72, 46, 72, 52);
        cairo_curve_to(c, 72, 59, 23, 59, 23, 52);
        cairo_close_path(c);
    };
    Shape(cr, brim, Look{Darker(felt, 0.15), kOutlineWidth, 0.3, 0.3, 0.3, 0.15, false});
    // Crown, flaring a little toward its top.
    auto crown = [](cairo_t* c) {
        cairo_move_to(c, 33, 51);
        cairo_line_to(c, 30.5, 24);
        cairo_curve_to(c, 30.5, 18, 64.5, 18, 64.5, 24);
        cairo_line_to(c, 62, 51);
        cairo_curve_to(c, 55, 54, 40, 54, 33, 51);
        cairo_close_path(c);
    };
    const Look look{.fill = felt, .shade = 0.3, .gloss = true};
    Shape(cr, crown, look);
    // Top of the crown.
    Shape(
        cr, [](cairo_t* c) { Ellipse(c, 47.5, 22.5, 17, 3.6); },
        Look{Lighter(felt, 0.25), kOutlineWidthSmall, 0.15, 0.3, 0.3, 0.2, false});
    // Orange band with a star buckle.
    ClipTo(cr, crown, [&] {
        SetColour(cr, pal.accentA);
        cairo_rectangle(cr, 25, 39, 45, 9);
        cairo_fill(cr);
        SetColour(cr, kOutline);
        cairo_rectangle(cr, 25, 38, 45, 1.6);
        cairo_rectangle(cr, 25, 47.5, 45, 1.6);
        cairo_fill(cr);
    });
    Stroke(cr, crown, kOutlineWidth);
    // Feather tucked in the band.
    cairo_save(cr);
    cairo_translate(cr, 58, 42);
    cairo_rotate(cr, 0.55 + 0.12 * std::sin(ph * 2));
    Shape(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0, 0);
            cairo_curve_to(c, -7, -10, -4, -24, 2, -30);
            cairo_curve_to(c, 7, -22, 6, -9, 0, 0);
            cairo_close_path(c);
        },
        Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.15, false});
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, -1, -10, 0, -20, 2, -28);
    StrokePath(cr, 1.2, Hex(0xffc2d1));
    cairo_restore(cr);
    Shape(
        cr, [](cairo_t* c) { Star(c, 47.5, 43.5, 6, 2.8, 5, 0); }, pal.accentB, 1.6);
    cairo_restore(cr);
}

// Cocktail coconut: half a shell of pink punch, a bendy straw and a spinning paper umbrella.
void Coconut(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 49, rimY = 38;
    // Umbrella behind the rim, leaning left; its panels turn a little each frame.
    cairo_save(cr);
    cairo_translate(cr, 36, rimY + 2);
    cairo_rotate(cr, -0.42 + 0.05 * std::sin(ph));
    OutlinedLine(cr, {{0, 0}, {0, -30}}, 1.8, Hex(0xfff0d0), 1.4, false);
    auto canopy = [](cairo_t* c) {
        cairo_move_to(c, -17, -25);
        cairo_curve_to(c, -14, -39, 14, -39, 17, -25);
        cairo_curve_to(c, 6, -28, -6, -28, -17, -25);
        cairo_close_path(c);
    };
    ClipTo(cr, canopy, [&] {
        const Rgb cols[] = {Hex(0xffd23f), Hex(0xff5fa2)};
        const double shift = (static_cast<double>(f) / n) * 2;
        for (int i = -3; i < 4; ++i) {
            const double x0 = (i + std::fmod(shift, 2.0)) * 6;
            SetColour(cr, cols[(i + 10) % 2]);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -40);
            cairo_line_to(cr, x0 - 3, -24);
            cairo_line_to(cr, x0 + 3, -24);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
    });
    Stroke(cr, canopy, kOutlineWidthSmall);
    cairo_restore(cr);
    // Bendy straw, striped.
    std::vector<Pt> straw = {{58, rimY + 2}, {63, 18}, {64, 10}, {72, 4}};
    OutlinedLine(cr, straw, 4.5, Hex(0xffffff), kOutlineWidthSmall);
    cairo_save(cr);
    cairo_set_dash(cr, std::array<double, 2>{3, 3}.data(), 2, 0);
    cairo_new_path(cr);
    SmoothOpen(cr, straw);
    SetColour(cr, Hex(0x4aa8d8));
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The shell: brown and hairy outside.
    auto shell = [&](cairo_t* c) {
        cairo_move_to(c, cx - 23, rimY);
        cairo_curve_to(c, cx - 24, rimY + 34, cx + 24, rimY + 34, cx + 23, rimY);
        cairo_close_path(c);
    };
    const Look look{.fill = Hex(0x9a5b33), .shade = 0.3};
    Shape(cr, shell, look, [&] {
        for (int i = 0; i < 14; ++i) {
            const double x = cx - 20 + Hash01(i, 1) * 40, y = rimY + 4 + Hash01(i, 2) * 20;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + 3 * (Hash01(i, 3) - 0.5), y + 4);
            StrokePath(cr, 1.2, Hex(0x6b3a1c));
        }
        // Three "eyes" of the coconut.
        for (int i = 0; i < 3; ++i) {
            SetColour(cr, Hex(0x5a3019));
            Circle(cr, cx - 6 + i * 6, rimY + 18 + (i == 1 ? 3 : 0), 2);
            cairo_fill(cr);
        }
    });
    // White flesh rim and the punch.
    Shape(
        cr, [&](cairo_t* c) { Ellipse(c, cx, rimY, 23, 6.5); }, Hex(0xfff8ec), kOutlineWidthSmall);
    const double ripple = std::sin(ph);
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 19, rimY);
            cairo_curve_to(c, cx - 8, rimY - 4.5 - ripple, cx + 8, rimY - 4.5 + ripple, cx + 19,
                           rimY);
            cairo_curve_to(c, cx + 8, rimY + 4.5 + ripple, cx - 8, rimY + 4.5 - ripple, cx - 19,
                           rimY);
            cairo_close_path(c);
        },
        Look{Hex(0xff7eb6), 1.4, 0.1, 0.3, 0.4, 0.25, false});
    // Bubbles popping on the punch.
    for (int i = 0; i < 3; ++i) {
        const double t = std::fmod(Hash01(i, 6) + static_cast<double>(f) / n, 1.0);
        SetColour(cr, kHighlight, 0.9 * (1 - t));
        Circle(cr, cx - 10 + i * 9, rimY - 1 - t * 3, 1 + t * 1.5);
        cairo_fill(cr);
    }
    // A cherry on the rim.
    OutlinedLine(cr, {{cx + 14, rimY - 2}, {cx + 17, rimY - 9}, {cx + 22, rimY - 12}}, 1.4,
                 Hex(0x6bbf4a), 1.2);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx + 14, rimY - 1, 4.5); },
        Look{Hex(0xe8343f), kOutlineWidthSmall, 0.2, 0.3, 0.5, 0.15, true});
}

const bool kRegistered = RegisterPlanetAtlas(1, {6, 98, 78, Hat}, {6, 100, 72, Coconut});

}  // namespace

}  // namespace assetgen
