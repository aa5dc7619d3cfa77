/*
 * Draws single frames of explosions, knocks and energy bursts with cairo, working from a moment t
 * and keeping nothing between calls. DrawBlast layers glow, ring, smoke, fireball and sparks in
 * that order, and DrawVaporise runs it without smoke or sparks before adding arcs and motes.
 * Easing sets the sizes and clamped ramps the opacity. Random placement comes from generators
 * seeded afresh in the call, so an extra draw moves whatever the same generator places after it.
 */
#include "ui/Effects.h"

#include <algorithm>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen::ui {
namespace {

// Fast start, gentle stop: t = 0.5 already gives 1 - 0.125 = 0.875. The input is not clamped here,
// so callers keep t within 0 to 1.
double EaseOut(double t) {
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
double Clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}

// A lumpy round cloud: a circle whose edge wobbles by seeded bumps.
void Cloud(cairo_t* cr, double cx, double cy, double r, uint64_t seed, double lumpiness) {
    Rng rng(seed);
    std::vector<double> bumps(9);
    for (double& b : bumps) b = 1 + rng.Range(-lumpiness, lumpiness);
    LumpyCircle(cr, cx, cy, r, bumps, 4);
}

// A cluster of round puffs filling roughly a circle of radius r: the path of a cartoon
// fireball or smoke cloud. Each puff keeps its place as r changes, so frames stay coherent.
void Puffs(cairo_t* cr, double cx, double cy, double r, uint64_t seed, double spread) {
    Rng rng(seed);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r * 0.62);
    for (int i = 0; i < 7; ++i) {
        // Even angles, each nudged by up to 0.3 radians. Distances and sizes are fractions of r,
        // so a new r only scales the cluster. At spread 1 a puff reaches at most 0.48 + 0.5 = 0.98
        // of r.
        const double a = i * 2 * M_PI / 7 + rng.Range(-0.3, 0.3);
        const double d = r * rng.Range(0.32, 0.48) * spread;
        Circle(cr, cx + d * std::cos(a), cy + d * std::sin(a), r * rng.Range(0.36, 0.5));
    }
}

}  // namespace

BlastColours FireColours() {
    return {Hex(0xfffbe6), Hex(0xffe04a), Hex(0xff8a2a), Hex(0xe0342a), Hex(0x5a4a6a)};
}
// The smoke colour counts even for a blast with smoke turned off, since DrawBlast cools the
// fireball's rim towards it.
BlastColours EnergyColours() {
    return {Hex(0xffffff), Hex(0xffa8f4), Hex(0xff4fd8), Hex(0x9b3cff), Hex(0x6a4a9a)};
}
BlastColours ShieldColours() {
    return {Hex(0xffffff), Hex(0xaef6ff), Hex(0x4fd8ff), Hex(0x2a7dff), Hex(0x4a6a9a)};
}

// The thresholds below are in t, which ends at 0.93: the flash ends at 0.35, smoke starts at 0.3,
// the fireball fades from 0.45 and the ring is gone at 0.7.
void DrawBlast(cairo_t* cr, const Blast& b, double life) {
    // The last frame keeps a wisp of smoke rather than nothing.
    const double t = life * 0.93;
    const BlastColours& c = b.colours;
    const double grow = EaseOut(Clamp01(t / 0.55));
    const double fade = Clamp01((t - 0.45) / 0.55);  // 0 until the middle, then to 1
    const double lw = std::max(1.5, b.radius * 0.035);

    // Bright flash at the very start.
    if (t < 0.35) Glow(cr, b.cx, b.cy, b.radius * (0.8 + t), c.core, 0.9 * (1 - t / 0.35));

    // Shock ring.
    if (b.ring && t < 0.7) {
        // The ring runs from 0.35 to 1.1 radii as its line thins, so it gets ahead of the
        // fireball, which stays within 0.92.
        const double rr = b.radius * (0.35 + 0.75 * EaseOut(t / 0.7));
        const double width = b.radius * 0.08 * (1 - t / 0.7) + 1;
        SoftLayer(
            cr, [&](cairo_t* p) { Circle(p, b.cx, b.cy, rr + width); },
            [&] {
                cairo_new_path(cr);
                Circle(cr, b.cx, b.cy, rr);
                SetColour(cr, c.hot, 0.8 * (1 - t / 0.7));
                cairo_set_line_width(cr, width);
                cairo_stroke(cr);
            });
    }

    // Smoke puffs that linger and drift up.
    if (b.smoke && t > 0.3) {
        // A generator of its own keeps the smoke independent of the other parts; each puff takes
        // three draws in a fixed order, so it keeps its angle from frame to frame.
        Rng rng(b.seed * 7 + 3);
        for (int i = 0; i < 5; ++i) {
            const double a = rng.Range(0, 2 * M_PI);
            const double d = b.radius * rng.Range(0.3, 0.6) * (0.6 + t * 0.5);
            const double r = b.radius * rng.Range(0.25, 0.38) * (0.6 + t * 0.6);
            // Fades in over t = 0.3 to 0.5, holds 0.55 until 0.6, then falls; at t = 0.93 it is
            // 0.55 * (1 - 0.825), about 0.1.
            const double alpha = 0.55 * Clamp01((t - 0.3) / 0.2) * (1 - Clamp01((t - 0.6) / 0.4));
            const double x = b.cx + d * std::cos(a),
                         y = b.cy + d * std::sin(a) - t * b.radius * 0.2;
            SoftLayer(
                cr, [&](cairo_t* p) { Circle(p, x, y, r * 1.2); },
                [&] {
                    cairo_new_path(cr);
                    Cloud(cr, x, y, r, b.seed + i, 0.12);
                    SetColour(cr, c.smoke, alpha);
                    cairo_fill(cr);
                });
        }
    }

    // The fireball: a cluster of puffs in three layers, from the rim to the white core, each
    // cooling and shrinking away as it fades.
    const double r = b.radius * (0.3 + 0.62 * grow) * (1 - 0.3 * fade);
    // Squaring fade keeps the fireball solid for longer: at t = 0.725 fade is 0.5 but alpha still
    // 0.75. The last frame has about 0.24.
    const double alpha = 1 - fade * fade;
    if (alpha > 0.01) {
        const double hot = 1 - Clamp01(t / 0.8);
        Puffs(cr, b.cx, b.cy, r, b.seed, 1.0);
        // Stroked at double width before the fill, which then covers the inner half and the lines
        // where puffs overlap, leaving a rim of about lw.
        SetColour(cr, kOutline, alpha * 0.85);
        cairo_set_line_width(cr, lw * 2);
        cairo_stroke_preserve(cr);
        SetColour(cr, Mix(c.rim, c.smoke, fade), alpha);
        cairo_fill(cr);
        Puffs(cr, b.cx - r * 0.05, b.cy - r * 0.07, r * 0.76, b.seed + 1, 1.0);
        SetColour(cr, Mix(c.flame, c.rim, fade), alpha);
        cairo_fill(cr);
        // This layer also shrinks as hot falls, down to 0.45 of its share of r from t = 0.8 on.
        Puffs(cr, b.cx - r * 0.1, b.cy - r * 0.13, r * 0.52 * (0.45 + 0.55 * hot), b.seed + 2, 0.9);
        SetColour(cr, Mix(c.hot, c.flame, 1 - hot), alpha);
        cairo_fill(cr);
        if (hot > 0.1) {
            Puffs(cr, b.cx - r * 0.14, b.cy - r * 0.18, r * 0.28 * hot, b.seed + 3, 0.8);
            SetColour(cr, c.core, alpha * hot);
            cairo_fill(cr);
        }
    }

    // Sparks fly out with short trails.
    Rng rng(b.seed * 13 + 5);
    for (int i = 0; i < b.sparks; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        const double speed = rng.Range(0.7, 1.15);
        // With the ease complete the factor would be 0.8 to 1.18 radii, so the fastest sparks can
        // pass the ring.
        const double d = b.radius * (0.2 + 0.85 * EaseOut(t) * speed);
        const double tail = b.radius * 0.16 * (1 - t);
        const double sa = 1 - Clamp01((t - 0.5) / 0.5);
        if (sa <= 0) continue;
        const double x = b.cx + d * std::cos(a), y = b.cy + d * std::sin(a);
        Line(cr, {x, y}, {x - tail * std::cos(a), y - tail * std::sin(a)},
             std::max(1.5, b.radius * 0.05) * (1 - t * 0.6), c.hot, sa);
    }
}

void DrawHitFlash(cairo_t* cr, double cx, double cy, double radius, double t) {
    // The starburst reaches full size at t = 0.3 and fades from 0.35. Unlike in DrawBlast, t is
    // not scaled down, so nothing is left at t = 1.
    const double pop = t < 0.3 ? EaseOut(t / 0.3) : 1.0;
    const double fade = Clamp01((t - 0.35) / 0.65);
    // A red-white starburst.
    if (fade < 1) {
        Glow(cr, cx, cy, radius * (0.7 + 0.3 * pop), Hex(0xff5a4a), 0.65 * (1 - fade));
        cairo_new_path(cr);
        Star(cr, cx, cy, radius * 0.62 * pop * (1 - fade * 0.4), radius * 0.3 * pop, 8, t * 0.6);
        SetColour(cr, Hex(0xfff1a8), 1 - fade);
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0xff6a3a), 1 - fade);
        cairo_set_line_width(cr, std::max(1.5, radius * 0.05));
        cairo_stroke(cr);
        cairo_new_path(cr);
        Star(cr, cx, cy, radius * 0.32 * pop, radius * 0.16 * pop, 8, t * 0.6 + 0.2);
        SetColour(cr, kWhite, 1 - fade);
        cairo_fill(cr);
    }
    // Little stars circling out: the knock.
    for (int i = 0; i < 5; ++i) {
        // The stars circle 2.2 radians, about 126 degrees, over the whole life; the 0.6 on y below
        // flattens the orbit into an ellipse.
        const double a = t * 2.2 + i * 2 * M_PI / 5;
        const double d = radius * (0.45 + 0.4 * EaseOut(t));
        const double sa = 1 - Clamp01((t - 0.55) / 0.45);
        if (sa <= 0) continue;
        cairo_new_path(cr);
        Star(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.6, radius * 0.13, radius * 0.06, 5,
             a);
        SetColour(cr, Hex(0xffe04a), sa);
        cairo_fill_preserve(cr);
        SetColour(cr, kOutline, sa);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

void DrawVaporise(cairo_t* cr, double cx, double cy, double radius, double t, uint64_t seed) {
    const BlastColours c = EnergyColours();
    // A pink energy burst without smoke...
    DrawBlast(cr, {cx, cy, radius * 0.85, c, seed, 0, false, true}, t);
    // ...crackling arcs while it is hot...
    Rng rng(seed);
    if (t < 0.6) {
        for (int i = 0; i < 7; ++i) {
            double a = rng.Range(0, 2 * M_PI);
            std::vector<Pt> arc{{cx, cy}};
            for (int k = 1; k <= 4; ++k) {
                // Four steps outward, each bending the angle by up to 0.5 radians, make a jagged
                // line. Its tip lies 0.96 * (0.6 + t) radii out, 0.58 at t = 0.
                const double d = radius * 0.24 * k * (0.6 + t);
                a += rng.Range(-0.5, 0.5);
                arc.push_back({cx + d * std::cos(a), cy + d * std::sin(a)});
            }
            auto path = [&](cairo_t* p) {
                cairo_move_to(p, arc[0].x, arc[0].y);
                for (size_t k = 1; k < arc.size(); ++k) cairo_line_to(p, arc[k].x, arc[k].y);
            };
            SoftLayer(
                cr, path,
                [&] {
                    cairo_new_path(cr);
                    path(cr);
                    SetColour(cr, c.rim, 1 - t / 0.6);
                    cairo_set_line_width(cr, 4);
                    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke_preserve(cr);
                    SetColour(cr, c.core, 1 - t / 0.6);
                    cairo_set_line_width(cr, 1.8);
                    cairo_stroke(cr);
                },
                2);
        }
    }
    // ...and motes that drift outward and fade.
    const double fade = Clamp01((t - 0.4) / 0.6);
    for (int i = 0; i < 16; ++i) {
        const double a = rng.Range(0, 2 * M_PI);
        const double d = radius * (0.25 + rng.Range(0.5, 0.8) * EaseOut(t));
        const double r = radius * rng.Range(0.04, 0.08) * (1 - fade * 0.6);
        // At t = 1 a mote still has alpha 0.1 and 0.4 of its full size, so the last frame is not
        // empty.
        const double alpha = 1 - fade * 0.9;
        const double x = cx + d * std::cos(a), y = cy + d * std::sin(a);
        Glow(cr, x, y, r * 3, c.flame, 0.6 * alpha);
        SoftLayer(
            cr, [&](cairo_t* p) { Circle(p, x, y, r + 0.6); },
            [&] {
                cairo_new_path(cr);
                Circle(cr, x, y, r);
                SetColour(cr, i % 3 == 0 ? c.core : c.hot, alpha);
                cairo_fill_preserve(cr);
                SetColour(cr, c.rim, alpha);
                cairo_set_line_width(cr, 1.2);
                cairo_stroke(cr);
            });
    }
}

}  // namespace assetgen::ui
