// Planet 6: a mischievous Christmas tree that lobs wrapped sweets, and a little alien in a Santa
// hat and beard.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

const Rgb kPine = Hex(0x2fa85f);
const Rgb kSnow = Hex(0xf4fbff);  // beard and fur

// Christmas tree: four snowy tiers, a star, twinkling lights, a face; one branch arm winds up
// and flings a sweet to the left.
void XmasTree(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(6);
    const double cx = 90;
    // Stand and trunk.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, cx - 7, 196, 14, 16, 2); }, Hex(0x8a5a3c));
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 19, 207);
            cairo_line_to(c, cx + 19, 207);
            cairo_line_to(c, cx + 15, 222);
            cairo_line_to(c, cx - 15, 222);
            cairo_close_path(c);
        },
        Look{Hex(0xe8343f), kOutlineWidth, 0.3, 0.25, 0.4, 0.1, false});
    SetColour(cr, Hex(0xffd23f));
    cairo_rectangle(cr, cx - 17, 212, 34, 3);
    cairo_fill(cr);
    // The throwing arm: a bough reaching out to the left, swinging over the loop.
    const double swing = 0.45 * std::sin(ph);
    cairo_save(cr);
    cairo_translate(cr, cx - 24, 112);
    cairo_rotate(cr, swing);
    // A bough: a short fir branch with a scalloped underside.
    Shape(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 4, -6);
            cairo_curve_to(c, -10, -9, -22, -8, -32, -5);
            cairo_curve_to(c, -28, -1, -26, 2, -24, 3);
            for (int i = 0; i < 4; ++i) {
                const double x0 = -24 + i * 7, x1 = x0 + 7;
                cairo_curve_to(c, x0 + 1, 7, x1 - 1, 7, x1, 4);
            }
            cairo_line_to(c, 4, 6);
            cairo_close_path(c);
        },
        Look{kPine, kOutlineWidthSmall, 0.28, 0.3, 0.35, 0.12, false});
    cairo_restore(cr);
    const Rgb bulbs[] = {pal.accentB, pal.accentC, Hex(0xfff3a0), pal.accentA};
    // Tiers, bottom first, each a scalloped triangle.
    struct Tier {
        double top, bottom, half;
    };
    const Tier tiers[] = {{150, 200, 31}, {112, 165, 27}, {76, 128, 22}, {40, 92, 16}};
    for (const Tier& t : tiers) {
        auto tier = [&](cairo_t* c) {
            cairo_move_to(c, cx, t.top);
            cairo_curve_to(c, cx + t.half * 0.4, t.top + (t.bottom - t.top) * 0.4,
                           cx + t.half * 0.8, t.bottom - 10, cx + t.half, t.bottom - 2);
            const int scallops = 4;
            for (int i = 0; i < scallops; ++i) {
                const double x0 = cx + t.half - 2 * t.half * i / scallops;
                const double x1 = cx + t.half - 2 * t.half * (i + 1) / scallops;
                cairo_curve_to(c, x0 - 2, t.bottom + 4, x1 + 2, t.bottom + 4, x1, t.bottom - 2);
            }
            cairo_curve_to(c, cx - t.half * 0.8, t.bottom - 10, cx - t.half * 0.4,
                           t.top + (t.bottom - t.top) * 0.4, cx, t.top);
            cairo_close_path(c);
        };
        const Look look{.fill = kPine, .shade = 0.28};
        Shape(cr, tier, look);
        Stroke(cr, tier, kOutlineWidth);
        // Gold tinsel swag across the visible band, lights along it, except on the face's tier.
        if (t.top == 76) continue;
        const double y0 = t.bottom - 20, sag = 7;
        const Pt a0{cx - t.half * 0.72, y0 - 4}, a1{cx + t.half * 0.72, y0 - 8};
        std::vector<Pt> swag;
        for (int i = 0; i <= 8; ++i) {
            const double u = i / 8.0;
            swag.push_back(
                {a0.x + (a1.x - a0.x) * u, a0.y + (a1.y - a0.y) * u + sag * 4 * u * (1 - u)});
        }
        OutlinedLine(cr, swag, 2.6, Hex(0xffd23f), 1.3);
        for (int i = 1; i < 8; i += 2) {
            const Pt& b = swag[i];
            const int k = i / 2 + static_cast<int>(t.top);
            const bool lit = ((k + f) % 3) != 0;
            const Rgb col = bulbs[k % 4];
            if (lit) Glow(cr, b.x, b.y + 3, 7, col, 0.7, kBroadGlow);
            Shape(
                cr, [&](cairo_t* c) { Circle(c, b.x, b.y + 3, 2.7); },
                Look{lit ? col : Darker(col, 0.45), 1.3, 0.1, 0.3, 0.5, 0.3, false});
        }
    }
    // Baubles.
    const Pt baubles[] = {{cx - 16, 192}, {cx + 20, 190}, {cx + 12, 152}};
    for (int i = 0; i < 3; ++i) {
        Shape(
            cr, [&](cairo_t* c) { Circle(c, baubles[i].x, baubles[i].y, 5); },
            Look{i == 1 ? pal.accentC : pal.accentB, kOutlineWidthSmall, 0.25, 0.3, 0.4, 0.15,
                 true});
    }
    // Face on the middle tier: sly eyes and a grin.
    for (int s : {-1, 1}) {
        const EyeLook eye{.lookX = -0.6, .open = f == 4 ? 0.05 : 0.75, .pupil = 0.6};
        Eye(cr, cx + s * 8, 108, 5.5, eye);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 3, 100);
        cairo_line_to(cr, cx + s * 13, 98 + (s > 0 ? -2 : 2));
        StrokePath(cr, 2.2, kOutline);
    }
    Smile(cr, cx, 118, 14, 0.45);
    // The star on top, pulsing.
    const double pulse = 0.5 + 0.5 * std::sin(ph * 2);
    Glow(cr, cx, 26, 18 + 4 * pulse, Hex(0xfff3a0), 0.55, kBroadGlow);
    Shape(
        cr, [&](cairo_t* c) { Star(c, cx, 27, 14, 6, 5, 0); },
        Look{Hex(0xffd23f), kOutlineWidth, 0.25, 0.3, 0.5, 0.12, false});
}

// The wrapped sweet it throws: striped candy with twisted ends, a streak behind.
void Sweet(cairo_t* cr, double, double) {
    SpeedLines(cr, 44, 20.5, 8, 3, 6, 0.7, 2);
    const double cx = 25.5, cy = 20.5;
    for (int s : {-1, 1}) {
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{cx + s * 9, cy},
                            {cx + s * 20, cy - 9},
                            {cx + s * 18, cy},
                            {cx + s * 20, cy + 9}});
            },
            Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.2, 0.3, 0.4, 0.15, false});
    }
    auto candy = [&](cairo_t* c) { Ellipse(c, cx, cy, 12, 10); };
    Shape(cr, candy, Look{Hex(0xffffff), kOutlineWidthSmall, 0.2, 0.2, 0, 0.1, false}, [&] {
        for (int i = -3; i <= 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + i * 6 - 6, cy - 11);
            cairo_line_to(cr, cx + i * 6 + 2, cy + 11);
            StrokePath(cr, 3, Hex(0xe8343f));
        }
        Gloss(cr, cx - 4, cy - 5, 5, 2.5, -0.5, 0.7);
    });
}

// Santa alien: a round lilac alien with a white beard and a floppy red hat; the pompom swings.
void SantaAlien(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 29, cy = 32, r = 15;
    const Rgb skin = Hex(0xa98bff);
    auto head = [&](cairo_t* c) { Circle(c, cx, cy, r); };
    Shape(cr, head, Look{skin, kOutlineWidthSmall, 0.28, 0.18, 0.4, 0.08, false});
    // Beard over the lower half.
    const double wob = 0.8 * std::sin(ph * 2);
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - r - 1, cy + 1);
            cairo_curve_to(c, cx - r, cy + 12 + wob, cx - 6, cy + 18, cx, cy + 18 + wob);
            cairo_curve_to(c, cx + 6, cy + 18, cx + r, cy + 12 - wob, cx + r + 1, cy + 1);
            cairo_curve_to(c, cx + 8, cy + 7, cx - 8, cy + 7, cx - r - 1, cy + 1);
            cairo_close_path(c);
        },
        Look{kSnow, kOutlineWidthSmall, 0.2, 0.25, 0, 0.1, false});
    Smile(cr, cx, cy + 6, 6, 0.4, 1.4);
    const EyeLook eye{.open = (f == 2) ? 0.05 : 1, .pupil = 0.62, .outline = 1.4};
    Eye(cr, cx - 5.5, cy - 2, 3.6, eye);
    Eye(cr, cx + 5.5, cy - 2, 3.6, eye);
    Blush(cr, cx - 10, cy + 2, 2.5, 1.6, 0.7);
    Blush(cr, cx + 10, cy + 2, 2.5, 1.6, 0.7);
    // Hat: red cone flopping to the right, fur brim, pompom on a swing.
    const double flop = 0.25 * std::sin(ph);
    const Pt tip{cx + 15 + 3 * std::cos(ph), cy - 24 + 3 * std::sin(ph) * 0.5};
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 13, cy - 9);
            cairo_curve_to(c, cx - 10, cy - 24, cx + 2, cy - 28, tip.x, tip.y);
            cairo_curve_to(c, cx + 6 + flop * 10, cy - 20, cx + 10, cy - 16, cx + 13, cy - 9);
            cairo_close_path(c);
        },
        Look{Hex(0xe8343f), kOutlineWidthSmall, 0.3, 0.25, 0.4, 0.12, false});
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, cx - 15, cy - 12, 30, 7, 3.5); }, kSnow,
        kOutlineWidthSmall);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, tip.x, tip.y, 4); }, kSnow, kOutlineWidthSmall);
}

const bool kRegistered =
    RegisterPlanetAtlas(6, {6, 180, 226, XmasTree, 52, 40, Sweet}, {6, 58, 62, SantaAlien});

}  // namespace

}  // namespace assetgen
