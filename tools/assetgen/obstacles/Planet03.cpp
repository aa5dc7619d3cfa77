// Planet 3: a rainbow bridge between two clouds (drawn squeezed, the game stretches it five
// times across), and a fairy riding her glowing ball.
#include <cmath>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// The game shows the rainbow kRainbowStretch times as wide as its frames, so it is laid out on
// a canvas that wide and squeezed into the frame; strokes squeeze too and come out even on
// screen.
using AssetNames::obstacles::kRainbowStretch;

// The band's top edge at x on the wide canvas (670 across): a low arch.
double ArchTop(double x, double w) {
    const double u = 2 * x / w - 1;
    return 10 + 46 * u * u;
}
// How far in from each side of the wide canvas the band ends, inside its cloud's highest puff.
constexpr double kFoot = 48;
// The middle of each cloud, from its side of the wide canvas: its outline ends some 10 pixels
// (two columns of the frame) inside that side, as the game widens each column five times.
constexpr double kCloudX = 70;

void Rainbow(cairo_t* cr, double fw, double fh, int f, int n) {
    const double w = fw * kRainbowStretch, h = fh;
    const double ph = LoopAngle(f, n);
    cairo_save(cr);
    cairo_scale(cr, 1 / kRainbowStretch, 1);
    const Rgb stripes[] = {Hex(0xff4f5e), Hex(0xff9a3d), Hex(0xffe14a), Hex(0x6ee06a),
                           Hex(0x45b8ff), Hex(0x6a6cf0), Hex(0xb566f0)};
    const double band = 12;
    auto edge = [&](cairo_t* c, double offset, bool forward) {
        const int steps = 24;
        for (int k = 0; k <= steps; ++k) {
            const int i = forward ? k : steps - k;
            const double x = kFoot + (w - 2 * kFoot) * i / steps;
            const double y = ArchTop(x, w) + offset;
            if (k == 0 && forward) {
                cairo_move_to(c, x, y);
            } else {
                cairo_line_to(c, x, y);
            }
        }
    };
    auto bandPath = [&](cairo_t* c) {
        edge(c, 0, true);
        edge(c, band * 7, false);
        cairo_close_path(c);
    };
    ClipTo(cr, bandPath, [&] {
        for (int i = 0; i < 7; ++i) {
            cairo_new_path(cr);
            edge(cr, i * band, true);
            edge(cr, (i + 1) * band + 0.5, false);
            cairo_close_path(cr);
            SetColour(cr, stripes[i]);
            cairo_fill(cr);
            // A thin light line along each stripe's top.
            cairo_new_path(cr);
            edge(cr, i * band + 2.5, true);
            StrokePath(cr, 2, kHighlight, 0.28);
        }
        // A shimmer travels along the arch once per loop.
        const double sx = -120 + (w + 240) * f / n;
        cairo_pattern_t* g = cairo_pattern_create_linear(sx - 90, 0, sx + 90, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        cairo_paint(cr);
        cairo_pattern_destroy(g);
        // Shade under the band's lower edge.
        cairo_new_path(cr);
        edge(cr, band * 7 - 8, true);
        edge(cr, band * 7 + 2, false);
        cairo_close_path(cr);
        SetColour(cr, kShade, 0.25);
        cairo_fill(cr);
    });
    cairo_new_path(cr);
    bandPath(cr);
    StrokePath(cr, kOutlineWidth, kOutline);
    // Sparkles riding the band.
    for (int i = 0; i < 5; ++i) {
        const double x = std::fmod(i * 140 + 70 + 60.0 * f / n * 2, w - 100) + 50;
        const double y = ArchTop(x, w) + band * (1 + (i % 5));
        const double k = 0.5 + 0.5 * std::sin(ph * 2 + i * 1.9);
        Twinkle(cr, x, y, 5 + 6 * k, kHighlight, 0.5 + 0.5 * k);
    }
    // Clouds at both feet, puffing gently, their bottoms inside the frame; each end of the band
    // goes into a cloud's top puff, which reaches a few pixels past the band's corners.
    for (int side = 0; side < 2; ++side) {
        const double cx = side ? w - kCloudX : kCloudX, cy = h - 38;
        const double footX = side ? w - kFoot : kFoot;
        const double puff = 1.5 * std::sin(ph + side * kPi);
        auto cloud = [&](cairo_t* c) {
            Circle(c, footX, ArchTop(kFoot, w) + 22, 26 + puff);
            Circle(c, cx - 34, cy + 10, 22 + puff);
            Circle(c, cx + 34, cy + 10, 22 - puff);
            Circle(c, cx - 10, cy - 8, 30 + puff);
            Circle(c, cx + 18, cy - 2, 26 - puff);
            RoundedRect(c, cx - 56, cy + 6, 112, 26, 13);
        };
        UnionShape(cr, cloud, Look{Hex(0xffffff), kOutlineWidth, 0.18, 0.16, 0, 0.07, false});
    }
    cairo_restore(cr);
}

// The fairy's ball: a glassy orb with a swirl of light inside; she sits on top and waves.
void BallFairy(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(3);
    const double bx = 70, by = 133, br = 27.5;
    Glow(cr, bx, by, br * 1.6, Hex(0xff9be0), 0.35 + 0.1 * std::sin(ph), kBroadGlow);
    // The ball.
    auto ball = [&](cairo_t* c) { Circle(c, bx, by, br); };
    const Look look{.fill = Hex(0xd67bff), .shade = 0.3};
    Shape(cr, ball, look, [&] {
        for (int k = 0; k < 2; ++k) {
            cairo_new_path(cr);
            const double a0 = ph + k * kPi;
            for (int i = 0; i <= 20; ++i) {
                const double t = i / 20.0;
                const double a = a0 + t * 4.5;
                const double r = br * (0.15 + 0.7 * t);
                const double x = bx + r * std::cos(a), y = by + r * std::sin(a) * 0.8;
                if (i == 0) {
                    cairo_move_to(cr, x, y);
                } else {
                    cairo_line_to(cr, x, y);
                }
            }
            StrokePath(cr, 3, Hex(0xffe6ff), 0.55);
        }
        Glow(cr, bx, by, br * 0.6, Hex(0xffffff), 0.45, kBroadGlow);
        for (int i = 0; i < 4; ++i) {
            const double a = ph * 0.5 + i * kPi / 2;
            Twinkle(cr, bx + 14 * std::cos(a), by + 11 * std::sin(a), 3, pal.accentB, 0.9);
        }
        Gloss(cr, bx - 11, by - 13, 10, 5, -0.7, 0.6);
    });

    // The fairy, perched on top of the ball.
    const double fx = 68, seatY = by - br + 1;
    const double flap = std::sin(ph * 2);
    // Wings: two pairs of translucent petals that flap.
    for (int s : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            const double len = k ? 20 : 30;
            const double a = -kPi / 2 + s * (k ? 1.3 : 0.7) + s * 0.25 * flap;
            cairo_save(cr);
            cairo_translate(cr, fx, seatY - 22);
            cairo_rotate(cr, a + kPi / 2);
            auto wing = [&](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, -len * 0.45, -len * 0.3, -len * 0.35, -len, 0, -len);
                cairo_curve_to(c, len * 0.35, -len, len * 0.45, -len * 0.3, 0, 0);
                cairo_close_path(c);
            };
            cairo_new_path(cr);
            wing(cr);
            SetColour(cr, Hex(0xcff6ff), 0.55);
            cairo_fill(cr);
            cairo_new_path(cr);
            wing(cr);
            StrokePath(cr, 1.5, kOutline, 0.8);
            cairo_new_path(cr);
            cairo_move_to(cr, 0, -2);
            cairo_line_to(cr, 0, -len * 0.8);
            StrokePath(cr, 1.2, kHighlight, 0.7);
            cairo_restore(cr);
        }
    }
    const Rgb skin = Hex(0xffd9c2);
    // Legs dangling over the ball's front, kicking in turn.
    for (int s : {-1, 1}) {
        const double kick = 2.5 * std::sin(ph + (s > 0 ? kPi : 0));
        OutlinedLine(cr, {{fx + s * 3, seatY - 3}, {fx + s * 6 + kick, seatY + 9}}, 3, skin, 1.4,
                     false);
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, fx + s * 6 + kick, seatY + 10, 3, 2); }, Hex(0xff5fa2),
            1.3);
    }
    // Petal dress.
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, fx - 3, seatY - 22);
            cairo_line_to(c, fx + 3, seatY - 22);
            cairo_curve_to(c, fx + 8, seatY - 12, fx + 12, seatY - 5, fx + 11, seatY);
            cairo_curve_to(c, fx + 6, seatY + 2, fx + 3, seatY - 2, fx, seatY + 1);
            cairo_curve_to(c, fx - 3, seatY - 2, fx - 6, seatY + 2, fx - 11, seatY);
            cairo_curve_to(c, fx - 12, seatY - 5, fx - 8, seatY - 12, fx - 3, seatY - 22);
            cairo_close_path(c);
        },
        Look{Hex(0xff7eb6), kOutlineWidthSmall, 0.25, 0.25, 0.35, 0.12, false});
    // Arms: the left on the ball, the right waving the wand.
    OutlinedLine(cr, {{fx - 4, seatY - 18}, {fx - 10, seatY - 9}, {fx - 12, seatY - 2}}, 2.6, skin,
                 1.4);
    const double wave = 0.35 * std::sin(ph);
    const Pt hand{fx + 14 + 6 * std::cos(-0.9 + wave), seatY - 26 + 8 * std::sin(-0.9 + wave)};
    OutlinedLine(cr, {{fx + 4, seatY - 18}, {fx + 11, seatY - 21}, hand}, 2.6, skin, 1.4);
    OutlinedLine(cr, {hand, {hand.x + 9, hand.y - 11}}, 1.6, Hex(0xfff0d0), 1.2, false);
    const Pt tip{hand.x + 10, hand.y - 13};
    // Sparkle trail from her wand.
    for (int i = 0; i < 5; ++i) {
        const double t = std::fmod(i / 5.0 + static_cast<double>(f) / n, 1.0);
        const double x = tip.x + 4 + 20 * t + 3 * std::sin(t * 6 + i);
        const double y = tip.y - 4 - 26 * t + 8 * t * t;
        Twinkle(cr, x, y, 5 * (1 - t) + 1.5, i % 2 ? pal.accentB : kHighlight, 1 - t * 0.6);
    }
    Shape(
        cr, [&](cairo_t* c) { Star(c, tip.x, tip.y, 6, 2.6, 5, wave); }, pal.accentB, 1.4);
    // Head with a bun of lilac hair, pointy ears and big eyes.
    const double hx = fx, hy = seatY - 30;
    Shape(
        cr, [&](cairo_t* c) { Circle(c, hx + 1, hy - 10, 5); }, Hex(0x9b7bff), 1.5);
    for (int s : {-1, 1}) {
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{hx + s * 7, hy - 1}, {hx + s * 13, hy - 6}, {hx + s * 7, hy + 3}});
            },
            skin, 1.4);
    }
    Shape(
        cr, [&](cairo_t* c) { Circle(c, hx, hy, 8.5); },
        Look{skin, kOutlineWidthSmall, 0.18, 0.2, 0.4, 0.1, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, hx - 8.5, hy);
            cairo_curve_to(c, hx - 9, hy - 11, hx + 9, hy - 11, hx + 8.5, hy);
            cairo_curve_to(c, hx + 5, hy - 5, hx - 2, hy - 6, hx - 8.5, hy);
            cairo_close_path(c);
        },
        Hex(0x9b7bff), 1.5);
    const EyeLook eye{
        .open = (f == 5) ? 0.05 : 1, .pupil = 0.65, .iris = Hex(0x3a5bd0), .outline = 1.2};
    Eye(cr, hx - 3.2, hy + 1.5, 2.6, eye);
    Eye(cr, hx + 3.2, hy + 1.5, 2.6, eye);
    Blush(cr, hx - 5.5, hy + 4.5, 2, 1.3, 0.7);
    Blush(cr, hx + 5.5, hy + 4.5, 2, 1.3, 0.7);
    Smile(cr, hx, hy + 5, 3.5, 0, 1.2);
}

const bool kRegistered = RegisterPlanetAtlas(
    3, {.frames = 6, .w = 134, .h = 144, .run = Rainbow, .stretch = {.x = kRainbowStretch}},
    {8, 140, 164, BallFairy});

}  // namespace

}  // namespace assetgen
