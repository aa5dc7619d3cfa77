#include <algorithm>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen {

namespace {

void AddFalloff(cairo_pattern_t* p, Rgb c, double alpha, Falloff f) {
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, f.at, c.r, c.g, c.b, alpha * f.share);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
}

// One tongue of a three-layer flame along +x from the origin.
std::vector<Pt> FlameOutline(double len, double w, double phase, double seed) {
    const double s = std::sin(kTau * phase + seed);
    const double c = std::cos(kTau * phase + seed * 1.7);
    const double tipY = w * 0.22 * s;
    const double l = len * (1.0 + 0.08 * c);
    return {{-w * 0.22, 0},
            {0.02 * l, -w * 0.5},
            {0.28 * l, -w * (0.48 + 0.05 * c)},
            {0.55 * l, -w * 0.3 + tipY * 0.4},
            {0.78 * l, -w * 0.18 + tipY * 0.8},
            {l, tipY},
            {0.72 * l, w * 0.14 + tipY * 0.7},
            {0.62 * l, w * 0.3 + tipY * 0.3},
            {0.34 * l, w * (0.46 - 0.05 * s)},
            {0.02 * l, w * 0.5}};
}

}  // namespace

// A soft ellipse of colour, turned by angle; shared with the blush of the faces.
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Rgb c,
                 double alpha, Falloff falloff) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (angle != 0) cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddFalloff(g, c, alpha, falloff);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, Falloff falloff) {
    if (r <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddFalloff(p, c, alpha, falloff);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha,
           Falloff falloff) {
    SoftEllipse(cr, cx, cy, rx, ry, angle, kHighlight, alpha, falloff);
}

void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    AddFalloff(p, kShade, alpha, {0.6, 0.6});
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    Circle(cr, 0, 0, rx);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    Glow(cr, cx, cy, r * 0.8, c, alpha * 0.5);
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.18, 4);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

void Twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha,
             const TwinkleLook& look) {
    if (r <= look.smallest || alpha <= 0) return;
    Glow(cr, cx, cy, r * look.glow, c, look.glowAlpha * alpha, look.falloff);
    const double t = r * 0.18, b = look.bend;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + t * b, cy - t, cx + t, cy - t * b, cx + r, cy);
    cairo_curve_to(cr, cx + t, cy + t * b, cx + t * b, cy + t, cx, cy + r);
    cairo_curve_to(cr, cx - t * b, cy + t, cx - t, cy + t * b, cx - r, cy);
    cairo_curve_to(cr, cx - t, cy - t * b, cx - t * b, cy - t, cx, cy - r);
    cairo_close_path(cr);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

void RipplingFlame(cairo_t* cr, double x, double y, double len, double wide, double angle,
                   double phase, double alpha) {
    struct Layer {
        Rgb c;
        double k;
    };
    const Layer layers[] = {
        {Hex(0xe8432a), 1.0}, {Hex(0xff9a2e), 0.72}, {Hex(0xffe45c), 0.45}, {Hex(0xfff8d8), 0.22}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    for (int i = 0; i < 4; ++i) {
        const double l = len * (0.35 + 0.65 * layers[i].k);
        const double w = wide * (0.3 + 0.7 * layers[i].k);
        const double ph = phase + i * 1.3;
        // Outline points: the upper edge out to the tip, the lower edge back, then the round
        // back behind the base.
        std::vector<Pt> pts;
        const int steps = 7;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double half = w * std::pow(1 - t, 0.85) * (1 + 0.28 * std::sin(t * 9 + ph));
            pts.push_back({l * t, -half + std::sin(ph + t * 3) * w * 0.25 * t});
        }
        for (int k = steps - 1; k >= 1; --k) {
            const double t = static_cast<double>(k) / steps;
            const double half = w * std::pow(1 - t, 0.85) * (1 + 0.28 * std::sin(t * 9 + ph + 2));
            pts.push_back({l * t, half + std::sin(ph + t * 3) * w * 0.25 * t});
        }
        for (int k = 1; k <= 5; ++k) {
            const double a = kPi / 2 + kPi * k / 6;
            pts.push_back({w * 0.95 * std::cos(a), w * std::sin(a)});
        }
        auto tongue = [&](cairo_t* c) { SmoothClosed(c, pts, 0.9); };
        cairo_new_path(cr);
        tongue(cr);
        SetColour(cr, layers[i].c, alpha);
        cairo_fill(cr);
        if (i == 0 && alpha > 0.5) Stroke(cr, tongue, kOutlineWidthSmall);
    }
    cairo_restore(cr);
}

void Flame(cairo_t* cr, Pt base, double angle, double length, double width, double phase,
           const FlameColours& colours, double outline) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    auto layer = [&](double lf, double wf, double seed) {
        const auto pts = FlameOutline(length * lf, width * wf, phase, seed);
        return [pts](cairo_t* c) { SmoothClosed(c, pts); };
    };
    const auto outer = layer(1.0, 1.0, 0.0);
    Fill(cr, outer, colours.outer);
    Fill(cr, layer(0.74, 0.72, 1.3), colours.middle);
    Fill(cr, layer(0.46, 0.44, 2.1), colours.inner);
    if (outline > 0) Stroke(cr, outer, outline);
    cairo_restore(cr);
}

void OutlinedPuff(cairo_t* cr, double cx, double cy, double r, Rgb fill, double alpha, int seed) {
    if (r <= 0.5 || alpha <= 0) return;
    std::vector<Pt> centres;
    std::vector<double> radii;
    centres.push_back({cx, cy});
    radii.push_back(r * 0.7);
    for (int k = 0; k < 5; ++k) {
        const double a = kTau * (k / 5.0 + QuickHash01(seed, k) * 0.12);
        centres.push_back({cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.4});
        radii.push_back(r * (0.42 + 0.16 * QuickHash01(seed + 7, k)));
    }
    auto all = [&](cairo_t* c) {
        for (size_t k = 0; k < centres.size(); ++k) Circle(c, centres[k].x, centres[k].y, radii[k]);
    };
    cairo_push_group(cr);
    // Outline of the union: every circle stroked wide, then all filled over the inner strokes.
    Stroke(cr, all, kOutlineWidthSmall * 2);
    Fill(cr, all, fill);
    cairo_save(cr);
    cairo_new_path(cr);
    all(cr);
    cairo_clip(cr);
    for (size_t k = 0; k < centres.size(); ++k)
        Fill(
            cr,
            [&](cairo_t* c) {
                Circle(c, centres[k].x + radii[k] * 0.3, centres[k].y + radii[k] * 0.35, radii[k]);
            },
            kShade, 0.12);
    Gloss(cr, cx - r * 0.25, cy - r * 0.3, r * 0.35, r * 0.2, 0, 0.4, kSoftGloss);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void DriftingSpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count,
                        double phase, Rgb colour, double alpha) {
    for (int k = 0; k < count; ++k) {
        const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
        const double y = y0 + (y1 - y0) * t;
        const double shift = std::fmod(phase + QuickHash01(k, 3), 1.0);
        const double len = length * (0.45 + 0.55 * QuickHash01(k, 9));
        const double sx = x + shift * length * 0.6;
        Line(cr, {sx, y}, {sx + len, y}, 2.2, colour, alpha * (1.0 - 0.6 * shift));
    }
}

void SpeedLines(cairo_t* cr, double x, double y, double len, int count, double spacing,
                double alpha, double width) {
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        const double off = (i - (count - 1) / 2.0) * spacing;
        const double l = len * (0.6 + 0.4 * Hash01(i, 11));
        const double sx = x + len * 0.25 * Hash01(i, 5);
        cairo_new_path(cr);
        cairo_move_to(cr, sx, y + off);
        cairo_line_to(cr, sx + l, y + off);
        StrokePath(cr, width, kHighlight, alpha);
    }
    cairo_restore(cr);
}

void SoftPuff(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_push_group(cr);
    SetColour(cr, c);
    Circle(cr, cx - r * 0.45, cy + r * 0.15, r * 0.62);
    Circle(cr, cx + r * 0.1, cy - r * 0.2, r * 0.75);
    Circle(cr, cx + r * 0.55, cy + r * 0.2, r * 0.55);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

void Bubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
    cairo_save(cr);
    SetColour(cr, Hex(0xd9f4ff), 0.45 * alpha);
    Circle(cr, cx, cy, r);
    cairo_fill_preserve(cr);
    SetColour(cr, kOutline, 0.7 * alpha);
    cairo_set_line_width(cr, r > 6 ? 1.6 : 1.1);
    cairo_stroke(cr);
    SetColour(cr, kHighlight, 0.9 * alpha);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.62, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, std::max(1.0, r * 0.22));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

}  // namespace assetgen
