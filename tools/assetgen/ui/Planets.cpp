/*
 * Draws the planets and the starry backdrops with cairo. DrawPlanet takes a look from kLooks and
 * stacks it from back to front: glow, far half of the ring, clipped disc with its surface and
 * shading, rim and outline, near half of the ring. Details are scattered by an Rng seeded from the
 * planet or universe number, so a picture repeats exactly, and an added or removed draw shifts
 * what is scattered after it. Planet shapes are sized as fractions of the radius, while thin lines
 * have a pixel minimum. DrawUniverseSky fixes its random values in loop coordinates first and then
 * places them for the requested offset.
 */
#include "ui/Planets.h"

#include <array>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen::ui {
namespace {

// The value only chooses the branch in PaintSurface. A planet's look is found by its position in
// kLooks, so the order here does not number the planets.
enum class Surface {
    Islands,
    Jungle,
    Rainbow,
    Flowers,
    Dunes,
    Snowy,
    Forest,
    Ice,
    Peaks,
    Swamp,
    Eggplant,
    Lava,
    Dream,
    Pipes,
    Crystal,
    City,
    Rust,
    Ocean,
    Garden,
    Fortress
};

// base fills the whole disc. The part played by second and third depends on the surface: land and
// shore on Islands, petals and flower middles on Flowers, lit windows and street bands on City.
// ringColour is read only when ring is true.
struct PlanetLook {
    Surface surface;
    Rgb base, second, third;
    bool ring;
    Rgb ringColour;
    Rgb atmosphere;
};

// Indexed by planet number with no range check, so callers must pass 0 to 19. Moving a row gives
// the look to another planet and also changes its scatter, because the seed comes from the index.
constexpr std::array<PlanetLook, 20> kLooks{{
    {Surface::Islands, Hex(0x2ec4e6), Hex(0x7fd35a), Hex(0xffe08a), false, Hex(0), Hex(0x9fefff)},
    {Surface::Jungle, Hex(0x44a844), Hex(0x22702e), Hex(0xa8e060), false, Hex(0), Hex(0xb8ff9a)},
    {Surface::Rainbow, Hex(0xffb3de), Hex(0xff6b6b), Hex(0x6ec6ff), true, Hex(0xfff3c4),
     Hex(0xffd8f0)},
    {Surface::Flowers, Hex(0xe05aa8), Hex(0xfff6d8), Hex(0xffd23f), false, Hex(0), Hex(0xffb0e0)},
    {Surface::Dunes, Hex(0xe8923a), Hex(0xffc46a), Hex(0xb8632a), true, Hex(0xffe0a8),
     Hex(0xffd090)},
    {Surface::Snowy, Hex(0xeaf6ff), Hex(0x2f9a3a), Hex(0xe8453c), false, Hex(0), Hex(0xffffff)},
    {Surface::Forest, Hex(0x9a7040), Hex(0x4f9a3a), Hex(0xd8a050), true, Hex(0xc8b090),
     Hex(0xe0c8a0)},
    {Surface::Ice, Hex(0xb8ecff), Hex(0xffffff), Hex(0x6ab8e8), false, Hex(0), Hex(0xe0fbff)},
    {Surface::Peaks, Hex(0xa8b8d8), Hex(0xffffff), Hex(0x6a7aa8), false, Hex(0), Hex(0xdde8ff)},
    {Surface::Swamp, Hex(0x7a8a3a), Hex(0x5a4a2a), Hex(0xb0c860), false, Hex(0), Hex(0xc8e08a)},
    {Surface::Eggplant, Hex(0x7b3fa8), Hex(0x4fb84a), Hex(0x5a2a80), true, Hex(0xf0a840),
     Hex(0xd0a0ff)},
    {Surface::Lava, Hex(0x6a1f1a), Hex(0xff8a2a), Hex(0xffd23f), false, Hex(0), Hex(0xff7a3a)},
    {Surface::Dream, Hex(0xc4a4ff), Hex(0xffffff), Hex(0x8a6ae0), true, Hex(0xffc8f0),
     Hex(0xeedcff)},
    {Surface::Pipes, Hex(0x6f8270), Hex(0x4a5a4c), Hex(0xc0703a), false, Hex(0), Hex(0xb0d0b0)},
    {Surface::Crystal, Hex(0x3a2a6a), Hex(0x5ff0ff), Hex(0xff6a3a), false, Hex(0), Hex(0x9ad8ff)},
    {Surface::City, Hex(0x4a6a9a), Hex(0xffe06a), Hex(0x2a3a5a), true, Hex(0x9ab0d0),
     Hex(0xa8c8ff)},
    {Surface::Rust, Hex(0xc0643a), Hex(0x8a3a2a), Hex(0xe8a060), true, Hex(0xa0a0b0),
     Hex(0xffb890)},
    {Surface::Ocean, Hex(0x1f64d8), Hex(0x5fa8ff), Hex(0x7fd35a), false, Hex(0), Hex(0x8fd8ff)},
    {Surface::Garden, Hex(0x6ed36a), Hex(0xffd23f), Hex(0xff7ab0), false, Hex(0), Hex(0xc8ffb0)},
    {Surface::Fortress, Hex(0x2c1438), Hex(0xff3a4a), Hex(0x6a2a7a), true, Hex(0x8a2a4a),
     Hex(0xff6a8a)},
}};

// Only builds the outline; the caller starts a new path before it and fills after it. Each call
// takes seven values from rng, so two patches at the same centre get different lumps.
void Patch(cairo_t* cr, double cx, double cy, double r, Rng& rng) {
    std::vector<double> bumps(7);
    for (double& b : bumps) b = rng.Range(0.7, 1.2);
    LumpyCircle(cr, cx, cy, r, bumps, 3, 0.8);
}

// Builds a closed band without painting it: the top edge runs left to right, the bottom edge back
// again. y0 and y1 are fractions of r from the centre. With r = 100, y0 = -0.3 and y1 = -0.18 the
// edges lie about 30 and 18 above cy, each waving by up to 3. The bottom wave is one radian ahead,
// so the thickness varies along the band.
void WavyBand(cairo_t* cr, double cx, double cy, double r, double y0, double y1, double phase) {
    cairo_new_path(cr);
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const double x = cx - r + 2 * r * i / n;
        cairo_line_to(cr, x, cy + y0 * r + std::sin(i * 0.7 + phase) * r * 0.03);
    }
    for (int i = n; i >= 0; --i) {
        const double x = cx - r + 2 * r * i / n;
        cairo_line_to(cr, x, cy + y1 * r + std::sin(i * 0.7 + phase + 1) * r * 0.03);
    }
    cairo_close_path(cr);
}

// s is the outer radius: petal centres sit 0.55 s out and petals are 0.45 s in radius. The middle
// is painted last to cover the inner ends of the petals.
void FlowerMark(cairo_t* cr, double x, double y, double s, Rgb petal, Rgb middle) {
    for (int i = 0; i < 5; ++i) {
        const double a = i * 2 * M_PI / 5;
        cairo_new_path(cr);
        Circle(cr, x + s * 0.55 * std::cos(a), y + s * 0.55 * std::sin(a), s * 0.45);
        SetColour(cr, petal);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Circle(cr, x, y, s * 0.35);
    SetColour(cr, middle);
    cairo_fill(cr);
}

// The lighter floor is shifted right and down inside the dark ellipse. That leaves 0.34 s of dark
// on the left but only 0.10 s on the right, like a hollow lit from the upper left, which agrees
// with the shading in DrawPlanet.
void Crater(cairo_t* cr, double x, double y, double s, Rgb base) {
    cairo_new_path(cr);
    Ellipse(cr, x, y, s, s * 0.8);
    SetColour(cr, Darker(base, 0.25));
    cairo_fill(cr);
    cairo_new_path(cr);
    Ellipse(cr, x + s * 0.12, y + s * 0.1, s * 0.78, s * 0.6);
    SetColour(cr, Lighter(base, 0.12));
    cairo_fill(cr);
}

// Relies on the caller's clip to the disc: bands have straight ends and many scattered shapes
// cross the rim. Within a case, later shapes cover earlier ones, so the order of the loops is part
// of the look.
void PaintSurface(cairo_t* cr, const PlanetLook& l, double cx, double cy, double r, Rng& rng) {
    switch (l.surface) {
        case Surface::Islands:
        case Surface::Ocean:
            for (int i = 0; i < 6; ++i) {
                // Centres are spread over a rectangle, not the disc. One at (0.8, 0.7) r lies 1.06
                // r out, and the clip leaves only the part that reaches inside.
                const double x = cx + rng.Range(-0.8, 0.8) * r, y = cy + rng.Range(-0.7, 0.7) * r;
                const double s =
                    rng.Range(0.12, 0.28) * r * (l.surface == Surface::Ocean ? 0.6 : 1);
                cairo_new_path(cr);
                // The shore is a patch a quarter larger, laid under the land. Both draw their own
                // lumps, so the shore's width is uneven.
                Patch(cr, x, y, s * 1.25, rng);
                SetColour(cr, l.third);
                cairo_fill(cr);
                cairo_new_path(cr);
                Patch(cr, x, y, s, rng);
                SetColour(cr, l.second);
                cairo_fill(cr);
            }
            // Clouds come after the islands so that they drift over land as well as sea.
            for (int i = 0; i < 5; ++i) {
                cairo_new_path(cr);
                Ellipse(cr, cx + rng.Range(-0.9, 0.9) * r, cy + rng.Range(-0.8, 0.8) * r,
                        rng.Range(0.15, 0.3) * r, 0.05 * r);
                SetColour(cr, kWhite, 0.7);
                cairo_fill(cr);
            }
            break;
        case Surface::Jungle:
        case Surface::Forest:
        case Surface::Garden:
            for (int i = 0; i < 7; ++i) {
                cairo_new_path(cr);
                Patch(cr, cx + rng.Range(-0.9, 0.9) * r, cy + rng.Range(-0.8, 0.8) * r,
                      rng.Range(0.15, 0.32) * r, rng);
                // Even steps take third and odd ones second, so seven patches give four of one and
                // three of the other.
                SetColour(cr, i % 2 ? l.second : l.third, 0.85);
                cairo_fill(cr);
            }
            if (l.surface == Surface::Garden) {
                // The planet's great snail-shell swirl.
                cairo_new_path(cr);
                // A spiral whose radius grows evenly from 0.03 r to 0.504 r over about 2.8 turns.
                // Neighbouring turns are about 0.17 r apart, so the 0.07 r line leaves gaps
                // between them. After cairo_new_path the first cairo_line_to acts as a move, so no
                // stray line leads to the start.
                for (int i = 0; i < 80; ++i) {
                    const double a = i * 0.22, d = r * 0.03 + i * r * 0.006;
                    cairo_line_to(cr, cx + r * 0.15 + d * std::cos(a), cy + d * std::sin(a));
                }
                SetColour(cr, Hex(0xc07a3a), 0.8);
                cairo_set_line_width(cr, r * 0.07);
                cairo_stroke(cr);
                for (int i = 0; i < 6; ++i)
                    FlowerMark(cr, cx + rng.Range(-0.8, 0.8) * r, cy + rng.Range(-0.8, 0.8) * r,
                               r * 0.07, l.third, l.second);
            }
            break;
        case Surface::Rainbow: {
            // The stripes use these six fixed colours; this surface does not read second or third.
            const Rgb bands[] = {Hex(0xff6b6b), Hex(0xffa94a), Hex(0xffe04a),
                                 Hex(0x7fe07a), Hex(0x6ec6ff), Hex(0xb07aff)};
            // Moving the origin to the planet's centre makes the tilt turn about that centre,
            // which is why the bands are drawn at (0, 0).
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.35);
            for (int i = 0; i < 6; ++i) {
                // The fractions apply to 1.3 r here, so the first band runs from about -0.72 r to
                // -0.57 r. Bands are 0.11 high but 0.17 apart, which lets the base colour show
                // between them.
                WavyBand(cr, 0, 0, r * 1.3, -0.55 + i * 0.17, -0.44 + i * 0.17, i);
                SetColour(cr, bands[i], 0.85);
                cairo_fill(cr);
            }
            // The tilt must end here, since DrawPlanet goes on to shade with the unrotated cx and
            // cy.
            cairo_restore(cr);
            break;
        }
        case Surface::Flowers:
            for (int i = 0; i < 4; ++i) {
                WavyBand(cr, cx, cy, r, -0.9 + i * 0.5, -0.75 + i * 0.5, i);
                SetColour(cr, Darker(l.base, 0.15), 0.6);
                cairo_fill(cr);
            }
            for (int i = 0; i < 9; ++i)
                FlowerMark(cr, cx + rng.Range(-0.8, 0.8) * r, cy + rng.Range(-0.8, 0.8) * r,
                           r * rng.Range(0.07, 0.13), l.second, l.third);
            break;
        case Surface::Dunes:
        case Surface::Rust:
            for (int i = 0; i < 6; ++i) {
                // Bands are 0.14 high and start every 0.36, from -1 to 0.8. The phase step of 1.7
                // keeps neighbouring bands from waving in parallel.
                WavyBand(cr, cx, cy, r, -1 + i * 0.36, -0.86 + i * 0.36, i * 1.7);
                SetColour(cr, i % 2 ? l.second : l.third, 0.7);
                cairo_fill(cr);
            }
            for (int i = 0; i < 4; ++i)
                Crater(cr, cx + rng.Range(-0.7, 0.7) * r, cy + rng.Range(-0.6, 0.6) * r,
                       r * rng.Range(0.08, 0.15), l.base);
            break;
        case Surface::Snowy:
        case Surface::Ice:
        case Surface::Peaks:
            if (l.surface == Surface::Ice) {
                for (int i = 0; i < 7; ++i) {
                    // x and y carry over from step to step, so each crack is a random walk of four
                    // segments, not four lines from one point.
                    double x = cx + rng.Range(-0.9, 0.9) * r, y = cy + rng.Range(-0.9, 0.9) * r;
                    cairo_new_path(cr);
                    cairo_move_to(cr, x, y);
                    for (int k = 0; k < 4; ++k) {
                        x += rng.Range(-0.25, 0.25) * r, y += rng.Range(-0.25, 0.25) * r;
                        cairo_line_to(cr, x, y);
                    }
                    SetColour(cr, l.third, 0.8);
                    // Below r = 40 the scaled width would drop under one pixel, so the minimum
                    // takes over.
                    cairo_set_line_width(cr, std::max(1.0, r * 0.025));
                    cairo_stroke(cr);
                }
            } else if (l.surface == Surface::Peaks) {
                for (int i = 0; i < 8; ++i) {
                    const double x = cx + rng.Range(-0.9, 0.9) * r,
                                 y = cy + rng.Range(-0.6, 0.8) * r, s = rng.Range(0.1, 0.2) * r;
                    cairo_new_path(cr);
                    Polygon(cr, {{x - s, y + s * 0.6}, {x, y - s}, {x + s, y + s * 0.6}});
                    SetColour(cr, l.third);
                    cairo_fill(cr);
                    cairo_new_path(cr);
                    // At this height the mountain is 0.44 s wide on each side of its peak, so a
                    // cap of 0.4 s stays just inside the slopes.
                    Polygon(cr,
                            {{x - s * 0.4, y - s * 0.3}, {x, y - s}, {x + s * 0.4, y - s * 0.3}});
                    SetColour(cr, l.second);
                    cairo_fill(cr);
                }
            } else {
                for (int i = 0; i < 14; ++i) {
                    const double x = cx + rng.Range(-0.85, 0.85) * r,
                                 y = cy + rng.Range(-0.5, 0.8) * r, s = rng.Range(0.05, 0.1) * r;
                    cairo_new_path(cr);
                    Polygon(cr, {{x - s, y + s}, {x, y - s * 1.4}, {x + s, y + s}});
                    SetColour(cr, l.second);
                    cairo_fill(cr);
                    // Steps 0, 3, 6, 9 and 12 get a bauble, five of the fourteen trees.
                    if (i % 3 == 0) {
                        cairo_new_path(cr);
                        Circle(cr, x + s * 0.3, y, s * 0.3);
                        SetColour(cr, l.third);
                        cairo_fill(cr);
                    }
                }
            }
            // Polar caps.
            cairo_new_path(cr);
            // Shared by Snowy, Ice and Peaks, and drawn last so that it covers details near the
            // pole. The ellipse reaches down to 0.65 r above the centre, and the disc's clip cuts
            // off its top.
            Ellipse(cr, cx, cy - r * 0.95, r * 0.7, r * 0.3);
            SetColour(cr, kWhite, 0.9);
            cairo_fill(cr);
            break;
        case Surface::Swamp:
            for (int i = 0; i < 8; ++i) {
                cairo_new_path(cr);
                Patch(cr, cx + rng.Range(-0.9, 0.9) * r, cy + rng.Range(-0.8, 0.8) * r,
                      rng.Range(0.1, 0.25) * r, rng);
                SetColour(cr, i % 2 ? l.second : l.third, 0.75);
                cairo_fill(cr);
            }
            // The bubbles are stroked, not filled, so the patches show through them.
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                Circle(cr, cx + rng.Range(-0.8, 0.8) * r, cy + rng.Range(-0.8, 0.8) * r,
                       rng.Range(0.03, 0.06) * r);
                SetColour(cr, Lighter(l.third, 0.4), 0.8);
                cairo_set_line_width(cr, std::max(1.0, r * 0.02));
                cairo_stroke(cr);
            }
            break;
        case Surface::Eggplant:
            for (int i = 0; i < 3; ++i) {
                WavyBand(cr, cx, cy, r, -0.3 + i * 0.4, -0.18 + i * 0.4, i);
                SetColour(cr, l.third, 0.6);
                cairo_fill(cr);
            }
            // A leafy green crown at the top, like the vegetable's stem.
            cairo_new_path(cr);
            // Eleven points alternate between 0.7 r and 0.55 r above the centre, so the odd ones
            // hang down as leaf tips. The first and last lie about 1.06 r out, already off the
            // disc, so the straight sides of the crown never show.
            for (int i = 0; i <= 10; ++i) {
                const double x = cx - r * 0.8 + r * 1.6 * i / 10;
                cairo_line_to(cr, x, cy - r * (i % 2 ? 0.55 : 0.7));
            }
            cairo_line_to(cr, cx + r, cy - r * 1.2);
            cairo_line_to(cr, cx - r, cy - r * 1.2);
            cairo_close_path(cr);
            SetColour(cr, l.second);
            cairo_fill(cr);
            break;
        case Surface::Lava:
        case Surface::Fortress:
            for (int i = 0; i < 9; ++i) {
                double x = cx + rng.Range(-0.9, 0.9) * r, y = cy + rng.Range(-0.9, 0.9) * r;
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                for (int k = 0; k < 4; ++k) {
                    x += rng.Range(-0.28, 0.28) * r, y += rng.Range(-0.28, 0.28) * r;
                    cairo_line_to(cr, x, y);
                }
                SetColour(cr, l.second, 0.5);
                cairo_set_line_width(cr, std::max(2.0, r * 0.08));
                // Random walks can turn sharply, and round joins keep the wide stroke from
                // throwing long spikes at those corners. The setting lasts until DrawPlanet
                // restores its state.
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                // The path is kept so that the same crack can be stroked twice: a wide
                // half-transparent halo, then a thin bright core.
                cairo_stroke_preserve(cr);
                SetColour(cr, l.surface == Surface::Lava ? l.third : Lighter(l.second, 0.3));
                cairo_set_line_width(cr, std::max(1.0, r * 0.03));
                cairo_stroke(cr);
            }
            // Comes after the cracks so that none of them crosses the eye. Its pupil is almost as
            // tall as the iris, 0.13 r against 0.14 r, but far narrower, which makes a slit.
            if (l.surface == Surface::Fortress) {
                // A glowing red eye watching from the dark.
                Glow(cr, cx + r * 0.15, cy + r * 0.1, r * 0.5, l.second, 0.7);
                cairo_new_path(cr);
                Ellipse(cr, cx + r * 0.15, cy + r * 0.1, r * 0.26, r * 0.14);
                SetColour(cr, Hex(0xffd23f));
                cairo_fill(cr);
                cairo_new_path(cr);
                Ellipse(cr, cx + r * 0.15, cy + r * 0.1, r * 0.06, r * 0.13);
                SetColour(cr, kOutline);
                cairo_fill(cr);
            }
            break;
        case Surface::Dream:
            for (int i = 0; i < 4; ++i) {
                const double x = cx + rng.Range(-0.6, 0.6) * r, y = cy + rng.Range(-0.6, 0.6) * r;
                cairo_new_path(cr);
                // The same kind of spiral as on Garden, but starting at radius zero: it reaches
                // 0.312 r in just under two turns.
                for (int k = 0; k < 40; ++k) {
                    const double a = k * 0.3, d = k * r * 0.008;
                    cairo_line_to(cr, x + d * std::cos(a), y + d * std::sin(a));
                }
                SetColour(cr, l.third, 0.6);
                cairo_set_line_width(cr, std::max(1.5, r * 0.04));
                cairo_stroke(cr);
            }
            for (int i = 0; i < 6; ++i) {
                cairo_new_path(cr);
                Star(cr, cx + rng.Range(-0.8, 0.8) * r, cy + rng.Range(-0.8, 0.8) * r, r * 0.07,
                     r * 0.03, 5);
                SetColour(cr, l.second, 0.9);
                cairo_fill(cr);
            }
            break;
        case Surface::Pipes:
            for (int i = 0; i < 5; ++i) {
                // Nothing here is random: the pipes start at -0.85, -0.45, -0.05, 0.35 and 0.75 r
                // from the centre.
                const double y = cy - r + r * 0.4 * i + r * 0.15;
                cairo_new_path(cr);
                cairo_rectangle(cr, cx - r, y, 2 * r, r * 0.09);
                SetColour(cr, l.second);
                cairo_fill(cr);
                for (int k = 0; k < 4; ++k) {
                    cairo_new_path(cr);
                    // Each row moves its joints 0.165 r further right so that they do not line up,
                    // and those pushed past the disc are clipped. A joint stands out 0.02 r above
                    // and below its pipe.
                    cairo_rectangle(cr, cx - r + (k + 0.3 * i) * r * 0.55, y - r * 0.02, r * 0.05,
                                    r * 0.13);
                    SetColour(cr, l.third);
                    cairo_fill(cr);
                }
            }
            break;
        case Surface::Crystal:
            for (int i = 0; i < 8; ++i) {
                const double x = cx + rng.Range(-0.8, 0.8) * r, y = cy + rng.Range(-0.8, 0.8) * r;
                const double s = rng.Range(0.07, 0.14) * r;
                // The glow goes under its crystal, so the gem keeps a crisp edge.
                Glow(cr, x, y, s * 2.5, l.second, 0.5);
                cairo_new_path(cr);
                Polygon(cr,
                        {{x, y - s * 1.6}, {x + s * 0.7, y}, {x, y + s * 1.2}, {x - s * 0.7, y}});
                SetColour(cr, Lighter(l.second, 0.3));
                cairo_fill(cr);
            }
            Glow(cr, cx - r * 0.3, cy + r * 0.45, r * 0.4, l.third, 0.8);
            break;
        case Surface::City:
            for (int i = 0; i < 5; ++i) {
                // With phase 0 for each band the streets all curve alike, and at 0.06 high they
                // are thin lines.
                WavyBand(cr, cx, cy, r, -0.9 + i * 0.4, -0.84 + i * 0.4, 0);
                SetColour(cr, l.third, 0.7);
                cairo_fill(cr);
            }
            // Windows are never smaller than 1.5 pixels, a limit that applies below r = 37.5.
            for (int i = 0; i < 40; ++i) {
                cairo_new_path(cr);
                cairo_rectangle(cr, cx + rng.Range(-0.9, 0.9) * r, cy + rng.Range(-0.9, 0.9) * r,
                                std::max(1.5, r * 0.04), std::max(1.5, r * 0.04));
                SetColour(cr, l.second, rng.Range(0.5, 1));
                cairo_fill(cr);
            }
            break;
    }
}

// Starts the ring's half in front of or behind the planet: the clip and a circle of radius rr
// in the ring's plane, the path left in the caller's coordinates so line widths stay
// unscaled. The caller strokes or fills, then restores.
void RingHalf(cairo_t* cr, double cx, double cy, double r, double rr, bool front) {
    // Kept so that the path can be built in the tilted, flattened ring plane and then stroked in
    // the caller's coordinates.
    cairo_matrix_t outer;
    cairo_get_matrix(cr, &outer);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1, 0.28);
    // In the ring's plane the near half is y above 0 and the far half y below 0. Dividing by 0.28
    // undoes the flattening: at r = 100 the rectangle is 714 units high here but 200 pixels on the
    // canvas. The path must be empty on entry, because anything left in it would join the clip.
    cairo_rectangle(cr, -2 * r, front ? 0 : -2 * r / 0.28, 4 * r, 2 * r / 0.28);
    cairo_clip(cr);
    cairo_new_path(cr);
    Circle(cr, 0, 0, rr);
    // Puts back the matrix alone, because cairo_restore would also drop the clip. cairo keeps the
    // points it has already been given, so the circle stays a tilted ellipse while the pen becomes
    // round again.
    cairo_set_matrix(cr, &outer);
}

// Paints one half of the ring, so DrawPlanet calls it twice, before and after the disc. Each
// RingHalf leaves a cairo_save open, and each block here must close it with cairo_restore before
// the next begins.
void Ring(cairo_t* cr, const PlanetLook& l, double cx, double cy, double r, bool front) {
    RingHalf(cr, cx, cy, r, r * 1.55, front);
    cairo_matrix_t outer;
    cairo_get_matrix(cr, &outer);
    // Repeats the transform from RingHalf so that the inner circle lies in the same plane as the
    // outer one already in the path. The tilt and the 0.28 must match in both places.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1, 0.28);
    Circle(cr, 0, 0, r * 1.22);
    cairo_set_matrix(cr, &outer);
    // Even-odd filling leaves the inner circle empty, so only the band from 1.22 r to 1.55 r is
    // coloured.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, l.ringColour, 0.9);
    cairo_fill(cr);
    cairo_restore(cr);
    // The edges and the fine groove stay inside the same half as the band.
    RingHalf(cr, cx, cy, r, r * 1.55, front);
    StrokePath(cr, std::max(1.5, r * 0.035));
    cairo_restore(cr);
    RingHalf(cr, cx, cy, r, r * 1.22, front);
    StrokePath(cr, std::max(1.0, r * 0.025));
    cairo_restore(cr);
    // The groove runs at 1.4 r, inside the band. At r = 100 the inner edge, groove and outer edge
    // lie at 122, 140 and 155.
    RingHalf(cr, cx, cy, r, r * 1.4, front);
    SetColour(cr, Darker(l.ringColour, 0.3), 0.8);
    cairo_set_line_width(cr, std::max(1.0, r * 0.03));
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace

bool HasRing(int planetIndex) {
    return kLooks[size_t(planetIndex)].ring;
}
Rgb PlanetColour(int planetIndex) {
    return kLooks[size_t(planetIndex)].base;
}

void DrawPlanet(cairo_t* cr, int planetIndex, double cx, double cy, double r) {
    const PlanetLook& l = kLooks[size_t(planetIndex)];
    // The number of draws does not depend on r, so a planet shows the same details at any size.
    // Planet 3 has the seed 1231.
    Rng rng(1000 + uint64_t(planetIndex) * 77);
    const double lw = std::max(2.0, r * 0.04);
    Glow(cr, cx, cy, r * 1.35, l.atmosphere, 0.35);
    // The far half goes down before the disc, which then hides the part that passes behind the
    // planet.
    if (l.ring) Ring(cr, l, cx, cy, r, false);

    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    SetColour(cr, l.base);
    cairo_paint(cr);
    PaintSurface(cr, l, cx, cy, r, rng);
    // Day side lit from the upper left, night side dark at the lower right.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.05,
                                                     cx - r * 0.1, cy - r * 0.1, r * 1.45);
    // White fades out by 0.35 and shade builds up beyond it. The gradient's outer circle lies well
    // past the disc, so the lower right edge sits near 0.83 and gets about 0.4 of shade, not the
    // full 0.65.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.7, kShade.r, kShade.g, kShade.b, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 1, kShade.r, kShade.g, kShade.b, 0.65);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    // cairo_set_source holds its own reference, so this one can be released.
    cairo_pattern_destroy(p);
    // The clip has to end before the outline is stroked, or the outer half of the line would be
    // cut away.
    cairo_restore(cr);

    // Atmosphere rim and outline.
    cairo_new_path(cr);
    // The rim spans r - 1.95 lw to r - 0.45 lw, so it tucks just under the inner edge of the
    // outline. At r = 100 that is 92.2 to 98.2, with the outline starting at 98.
    Circle(cr, cx, cy, r - lw * 1.2);
    SetColour(cr, l.atmosphere, 0.45);
    cairo_set_line_width(cr, lw * 1.5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    StrokePath(cr, lw);
    if (l.ring) Ring(cr, l, cx, cy, r, true);
}

// Stars are drawn one after another from a single sequence, so a larger count adds stars without
// moving the earlier ones. About three in a hundred become sparkles; the others have a radius of
// 0.5 to about 1.9.
void DrawStars(cairo_t* cr, double x, double y, double w, double h, int count, uint64_t seed,
               Rgb tint) {
    Rng rng(seed);
    for (int i = 0; i < count; ++i) {
        const double sx = x + rng.Unit() * w, sy = y + rng.Unit() * h;
        const double size = rng.Unit();
        const Rgb c = Mix(tint, kWhite, rng.Unit());
        if (size > 0.97) {
            Sparkle(cr, sx, sy, 5 + 5 * rng.Unit(), c, 0.9);
        } else {
            cairo_new_path(cr);
            Circle(cr, sx, sy, 0.5 + size * 1.4);
            SetColour(cr, c, 0.35 + 0.6 * rng.Unit());
            cairo_fill(cr);
        }
    }
}

// No random value is drawn inside an eachCopy callback. Copies off the canvas are skipped there,
// so a draw inside would make the sequence depend on offset, and neighbouring slices would no
// longer meet. universe indexes the palettes unchecked.
void DrawUniverseSky(cairo_t* cr, int universe, double offset, double period, double w, double h) {
    const UniversePalette& u = kUniverses[size_t(universe)];
    SetVerticalGradient(cr, 0, h, u.skyTop, u.skyBottom);
    cairo_paint(cr);
    // Everything below repeats every `period` pixels, so it is drawn at each copy that can show.
    auto eachCopy = [&](double x, auto&& fn) {
        // With period 4000 and offset 3800, an item at x = 100 lands at -7700, -3700 and 300, and
        // the last one shows. Three copies are enough while offset is between 0 and period and the
        // width plus an item's overhang does not exceed period. A period of zero would never leave
        // the loop.
        for (double copy = -period; copy <= period; copy += period) {
            const double px = x + copy - offset;
            fn(px);
        }
    };
    Rng rng(500 + uint64_t(universe));
    // Nebulae: clusters of soft clouds in the universe's two nebula colours, each with a
    // brighter heart.
    for (int i = 0; i < 9; ++i) {
        const double x = rng.Unit() * period, y = rng.Range(0.12, 0.88) * h;
        const double r = rng.Range(120, 220);
        const Rgb c = i % 2 ? u.nebulaA : u.nebulaB;
        const double a = rng.Range(0.14, 0.24);
        struct Puff {
            double dx, dy, r, a;
        } puffs[5];
        // The puffs are settled once per nebula so that its copies look the same.
        for (Puff& p : puffs)
            p = {rng.Range(-1.2, 1.2) * r, rng.Range(-0.4, 0.4) * r, r * rng.Range(0.4, 0.8),
                 a * rng.Range(0.6, 1.2)};
        eachCopy(x, [&](double px) {
            // Puff centres lie up to 1.2 r aside with a radius of up to 0.8 r, 2.0 r together. Too
            // small a margin here would cut clouds off at the seam between two slices.
            if (px + 2.6 * r < 0 || px - 2.6 * r > w) return;
            for (const Puff& p : puffs) {
                DrawAt(cr, px + p.dx, y + p.dy, 1.5, 0.75, [&] { Glow(cr, 0, 0, p.r, c, p.a); });
            }
            DrawAt(cr, px, y, 1.5, 0.75,
                   [&] { Glow(cr, 0, 0, r * 0.35, Lighter(c, 0.4), a * 0.9); });
        });
    }
    // A faint band of dust across the sky.
    const double bandY = rng.Range(0.35, 0.65) * h, bandPhase = rng.Unit() * 2 * M_PI;
    // Five ever narrower strokes lie on one another at very low opacity. The middle collects all
    // five, about 0.087 in total, and the outer edge only one, which gives the band soft sides.
    for (double width : {150.0, 110.0, 75.0, 45.0, 20.0}) {
        cairo_new_path(cr);
        for (int i = 0; i <= 48; ++i) {
            const double x = -20 + (w + 40) * i / 48;
            // Adding offset ties the wave to the loop rather than the slice. It makes exactly two
            // waves per period; a fraction would leave a step where the loop closes.
            cairo_line_to(cr, x,
                          bandY + std::sin((x + offset) * 2 * M_PI / period * 2 + bandPhase) * 40);
        }
        SetColour(cr, u.starTint, 0.018);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    // Far planets, small and dim.
    for (int i = 0; i < 3; ++i) {
        const double x = rng.Unit() * period, y = rng.Range(0.15, 0.85) * h;
        const double r = rng.Range(6, 14);
        const Rgb c = i == 0 ? u.accentA : i == 1 ? u.accentB : u.accentC;
        eachCopy(x, [&](double px) {
            if (px + 3 * r < 0 || px - 3 * r > w) return;
            Glow(cr, px, y, r * 2.2, c, 0.25);
            cairo_new_path(cr);
            Circle(cr, px, y, r);
            cairo_pattern_t* p =
                cairo_pattern_create_radial(px - r * 0.4, y - r * 0.4, 0, px, y, r);
            // Mixing the sky's own colour into the dark side makes the planet sink into the
            // background.
            const Rgb light = Lighter(c, 0.3), dark = Mix(c, u.skyTop, 0.6);
            cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
            cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        });
    }
    // Distant spiral galaxies.
    for (int i = 0; i < 3; ++i) {
        const double x = rng.Unit() * period, y = rng.Range(0.12, 0.8) * h;
        const double s = rng.Range(26, 44), tilt = rng.Range(-0.6, 0.6);
        eachCopy(x, [&](double px) {
            if (px + s * 2 < 0 || px - s * 2 > w) return;
            cairo_save(cr);
            cairo_translate(cr, px, y);
            cairo_rotate(cr, tilt);
            // cairo applies the latest transform first, so the galaxy is flattened in its own
            // plane and then tilted.
            cairo_scale(cr, 1, 0.45);
            Glow(cr, 0, 0, s * 1.3, u.starTint, 0.35);
            for (int arm = 0; arm < 2; ++arm) {
                cairo_new_path(cr);
                for (int k = 0; k < 30; ++k) {
                    // The second arm starts half a turn from the first. Each winds about 0.78 of a
                    // turn while its radius grows to nearly s.
                    const double a = arm * M_PI + k * 0.17, d = k * s / 30.0;
                    cairo_line_to(cr, d * std::cos(a), d * std::sin(a));
                }
                SetColour(cr, u.starTint, 0.45);
                // Stroked while the flattening is still active, so the line thins from 3 to 1.35
                // pixels where the arm runs across the squashed direction.
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            Glow(cr, 0, 0, s * 0.35, kWhite, 0.8);
            cairo_restore(cr);
        });
    }
    // Stars, seeded over the whole loop.
    for (int i = 0; i < 520; ++i) {
        const double x = rng.Unit() * period, y = rng.Unit() * h;
        // Brightness and sparkle size are both drawn for each star, though a star uses only one of
        // them. They have to be fixed before the callback.
        const double size = rng.Unit(), mix = rng.Unit(), alpha = 0.35 + 0.6 * rng.Unit();
        const double spark = 5 + 5 * rng.Unit();
        eachCopy(x, [&](double px) {
            // Sparkle sizes go up to 10, so a margin of 12 keeps a star that straddles the edge in
            // both slices.
            if (px < -12 || px > w + 12) return;
            const Rgb c = Mix(u.starTint, kWhite, mix);
            if (size > 0.975) {
                Sparkle(cr, px, y, spark, c, 0.9);
            } else {
                cairo_new_path(cr);
                Circle(cr, px, y, 0.5 + size * 1.5);
                SetColour(cr, c, alpha);
                cairo_fill(cr);
            }
        });
    }
}

}  // namespace assetgen::ui
