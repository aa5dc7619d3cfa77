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

void Twinkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    Glow(cr, cx, cy, r * 1.1, c, 0.45 * alpha, kBroadGlow);
    const double t = r * 0.18;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + r, cy);
    cairo_curve_to(cr, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + r);
    cairo_curve_to(cr, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - r, cy);
    cairo_curve_to(cr, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - r);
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
