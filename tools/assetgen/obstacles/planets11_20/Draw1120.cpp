/*
 * Draws the parts from which obstacle pictures are built with cairo, from raw outlines up to eyes,
 * flames and smoke, and registers them as named regions. Shapes travel as PathFn callbacks that
 * add sub-paths, so one outline can be replayed for filling, clipping, shifted shading and
 * stroking. Paint is the centre of this: it measures the path, fills it, clips to it, lays shade
 * and light inside, then strokes the edge. The cairo context is the shared state, so colour, line
 * style and current path carry over from call to call unless a save and restore encloses them.
 * Variation comes from Hash and the phase argument, which makes each frame reproducible.
 */
#include "obstacles/planets11_20/Draw1120.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen::planets1120 {

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

namespace {

// Bezier controls of the Catmull-Rom segment p1 -> p2.
void Segment(cairo_t* cr, Pt p0, Pt p1, Pt p2, Pt p3) {
    // The current point must already be p1. Each control sits a sixth of the neighbours' distance
    // from its end: for (0,0), (6,0), (12,6), (12,12) the controls are (8,1) and (11,4).
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6.0, p1.y + (p2.y - p0.y) / 6.0,
                   p2.x - (p3.x - p1.x) / 6.0, p2.y - (p3.y - p1.y) / 6.0, p2.x, p2.y);
}

}  // namespace

// Fewer than three points add nothing. Neighbour indices wrap round, so the last segment runs back
// to the first point with a matching tangent and the seam does not show; adding n before
// subtracting keeps the unsigned index from going below zero.
void Blob(cairo_t* cr, const std::vector<Pt>& pts) {
    const size_t n = pts.size();
    if (n < 3) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i < n; ++i)
        Segment(cr, pts[(i + n - 1) % n], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]);
    cairo_close_path(cr);
}

// Needs at least two points, otherwise the path is left as it was. The sub-path stays open, so it
// suits stroking.
void Curve(cairo_t* cr, const std::vector<Pt>& pts) {
    const size_t n = pts.size();
    if (n < 2) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // The ends repeat themselves so the curve leaves and arrives along its chords.
        const Pt p0 = i == 0 ? pts[0] : pts[i - 1];
        const Pt p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
        Segment(cr, p0, pts[i], pts[i + 1], p3);
    }
}

void Poly(cairo_t* cr, const std::vector<Pt>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Evaluates the same spline that Curve draws, as points. Each segment yields t from 0 up to but
// not including 1, so a joint appears once, and the last point is added at the end: 3 points at 8
// per segment give 2 * 8 + 1 = 17. With fewer than two points the input comes back unchanged.
std::vector<Pt> Sample(const std::vector<Pt>& pts, int perSegment) {
    std::vector<Pt> out;
    const size_t n = pts.size();
    if (n < 2) return pts;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt p0 = i == 0 ? pts[0] : pts[i - 1];
        const Pt p1 = pts[i], p2 = pts[i + 1];
        const Pt p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
        for (int k = 0; k < perSegment; ++k) {
            const double t = static_cast<double>(k) / perSegment;
            const double t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double c, double d) {
                return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                              (-a + 3 * b - 3 * c + d) * t3);
            };
            out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    out.push_back(pts[n - 1]);
    return out;
}

// Samples the centre line, offsets each sample to both sides by half the local width, then walks
// out along one side, round the far cap, back along the other and round the near cap. A centre
// line of fewer than two points draws nothing.
void Taper(cairo_t* cr, const std::vector<Pt>& centre, double w0, double w1) {
    const std::vector<Pt> s = Sample(centre, 8);
    const size_t n = s.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    std::vector<double> angle(n);
    for (size_t i = 0; i < n; ++i) {
        // The direction comes from the samples before and after; at either end the sample itself
        // stands in for the missing neighbour.
        const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < n ? i + 1 : n - 1];
        angle[i] = std::atan2(b.y - a.y, b.x - a.x);
        // The width follows the sample index, not the distance. From w0 = 10 to w1 = 4 over 17
        // samples, sample 8 has a width of 7 and so hw = 3.5.
        const double hw = 0.5 * (w0 + (w1 - w0) * static_cast<double>(i) / (n - 1));
        const double nx = -std::sin(angle[i]), ny = std::cos(angle[i]);
        left.push_back({s[i].x + nx * hw, s[i].y + ny * hw});
        right.push_back({s[i].x - nx * hw, s[i].y - ny * hw});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    // Sweeping with falling angles from the left side to the right passes through the heading
    // itself, so the cap bulges forwards.
    cairo_arc_negative(cr, s[n - 1].x, s[n - 1].y, w1 / 2, angle[n - 1] + kPi / 2,
                       angle[n - 1] - kPi / 2);
    for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    // The same falling sweep starts on the right side here and passes through the reverse heading,
    // so this cap bulges backwards.
    cairo_arc_negative(cr, s[0].x, s[0].y, w0 / 2, angle[0] - kPi / 2, angle[0] + kPi / 2);
    cairo_close_path(cr);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // A radius beyond half the smaller side would make the corner arcs overlap. For 20 by 10 with
    // r = 8 it becomes 5, which gives a pill shape.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // cairo_arc joins each arc to the current point with a straight line, and those lines form the
    // four sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

// Both radii must be non-zero, because a zero scale puts the cairo context into an error state.
// The restore undoes the scale but keeps the path, so a later stroke has an even width all round.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    // Without a new sub-path the arc would be joined by a line to the previous point, for instance
    // between two circles of one PathFn.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_close_path(cr);
}

namespace {

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

// Bounds of the bare path in user space, without any line width. The current path is thrown away
// before and after, so callers must build theirs again.
Box Extents(cairo_t* cr, const PathFn& path) {
    cairo_new_path(cr);
    path(cr);
    Box b{};
    cairo_path_extents(cr, &b.x0, &b.y0, &b.x1, &b.y1);
    cairo_new_path(cr);
    return b;
}

// Fills the part of the current clip that a copy of the path shifted by (dx, dy) leaves free.
void FillOutsideShifted(cairo_t* cr, const PathFn& path, const Box& b, double dx, double dy, Rgb c,
                        double alpha) {
    cairo_new_path(cr);
    // The rectangle and the shifted copy share one even-odd fill: a point in the rectangle alone
    // counts once and is painted, a point also inside the copy counts twice and stays free. The
    // caller must have clipped to the shape first, or the whole surround is painted.
    cairo_rectangle(cr, b.x0 - 50, b.y0 - 50, b.w() + 100, b.h() + 100);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    path(cr);
    // The path is not part of the saved state, so the shifted outline survives while the
    // translation ends.
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
    // Back to winding, under which overlapping sub-paths that turn the same way fill solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// The shape's smaller side sets the depth of shade and light, so small and large parts look alike.
// The path may be called up to five times and must give the same outline each time.
void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const Look& look) {
    cairo_save(cr);
    const Box b = Extents(cr, path);
    const double side = std::max(1.0, std::min(b.w(), b.h()));
    path(cr);
    SetColour(cr, fill);
    // Keeps the path so that the clip below can use it.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    if (look.shade > 0) {
        // Moving the copy up and left uncovers a crescent at the lower right. For a 40 by 100
        // shape with the default look, d is 7.2 and the shift is (-3.96, -7.2).
        const double d = side * look.shadeShift;
        FillOutsideShifted(cr, path, b, -0.55 * d, -d, kShade, look.shade);
    }
    if (look.light > 0) {
        // The floor of 1.5 keeps the rim light visible on small shapes: a side of 10 would give
        // just 1.0 at the default shift.
        const double d = std::max(1.5, side * look.lightShift);
        FillOutsideShifted(cr, path, b, 0.6 * d, d, kHighlight, look.light);
    }
    if (look.gloss)
        Gloss(cr, b.x0 + b.w() * 0.32, b.y0 + b.h() * 0.26, b.w() * 0.16, b.h() * 0.09, 0.38);
    cairo_restore(cr);
    // Stroked after the restore has lifted the clip, which would otherwise cut off the outer half
    // of the line.
    if (look.outline > 0) Stroke(cr, path, look.outline);
}

void Flat(cairo_t* cr, const PathFn& path, Rgb fill, double outline) {
    Fill(cr, path, fill);
    if (outline > 0) Stroke(cr, path, outline);
}

void Fill(cairo_t* cr, const PathFn& path, Rgb fill, double alpha) {
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, fill, alpha);
    cairo_fill(cr);
}

// The line is centred on the path, so half of the width falls inside the shape. Width, round joins
// and caps, and colour stay set on the context afterwards.
void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb colour, double alpha) {
    cairo_new_path(cr);
    path(cr);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, colour, alpha);
    cairo_stroke(cr);
}

// The shade falls on the side opposite to the shift: dx = -4, dy = -6 darkens the right and bottom
// edges.
void InnerShade(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha) {
    cairo_save(cr);
    const Box b = Extents(cr, path);
    path(cr);
    cairo_clip(cr);
    FillOutsideShifted(cr, path, b, dx, dy, kShade, alpha);
    cairo_restore(cr);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    // A zero radius would make the scale below invalid.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling before the source is set turns the round gradient into an ellipse, since cairo fixes
    // a pattern to the coordinates in force at that moment.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    // Drops this function's own reference; the context holds another, and the gradient stays its
    // current source until a colour is set.
    cairo_pattern_destroy(g);
}

void Line(cairo_t* cr, Pt a, Pt b, double width, Rgb colour, double alpha) {
    Stroke(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, a.x, a.y);
            cairo_line_to(c, b.x, b.y);
        },
        width, colour, alpha);
}

void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY,
         double open, double outline, Rgb lid) {
    // Below this opening neither white nor pupil is drawn, and the lash line is the whole eye.
    // With y pointing down, the arc from 0.15 to 0.85 pi is the lower part of the circle.
    if (open <= 0.05) {
        // Closed: a lash line curving down, the look of a contented sleeper.
        Stroke(
            cr,
            [&](cairo_t* c) {
                cairo_save(c);
                cairo_translate(c, cx, cy - ry * 0.35);
                cairo_scale(c, rx, ry * 0.75);
                cairo_new_sub_path(c);
                cairo_arc(c, 0, 0, 1, 0.15 * kPi, 0.85 * kPi);
                cairo_restore(c);
            },
            std::max(outline, 2.0));
        return;
    }
    auto sclera = [&](cairo_t* c) { Ellipse(c, cx, cy, rx, ry); };
    Fill(cr, sclera, Rgb{1, 1, 1});
    cairo_save(cr);
    cairo_new_path(cr);
    sclera(cr);
    cairo_clip(cr);
    // The pupil's travel is limited to the room left beside it. With rx = 10 and ry = 12 the
    // radius is 6, so lookX = 1 moves it by 3.6 and its edge reaches 9.6; the clip catches what a
    // diagonal look pushes over the rim.
    const double pr = std::min(rx, ry) * 0.6;
    const double px = cx + lookX * (rx - pr) * 0.9;
    const double py = cy + lookY * (ry - pr) * 0.9;
    Fill(
        cr, [&](cairo_t* c) { Circle(c, px, py, pr); }, kOutline);
    Fill(
        cr, [&](cairo_t* c) { Circle(c, px - pr * 0.32, py - pr * 0.36, pr * 0.34); },
        Rgb{1, 1, 1});
    if (open < 0.98) {
        // The lid edge drops from the top of the eye as open falls: with ry = 10 and open = 0.25
        // it lies at cy + 5, three quarters of the way down.
        const double lidY = cy - ry + 2 * ry * (1 - open);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - rx - 2, cy - ry - 2, 2 * rx + 4, lidY - (cy - ry) + 2);
        SetColour(cr, lid);
        cairo_fill(cr);
        Line(cr, {cx - rx, lidY}, {cx + rx, lidY}, outline);
    }
    cairo_restore(cr);
    // Comes last and unclipped, so the rim covers the edges of the pupil and lid.
    Stroke(cr, sclera, outline);
}

namespace {

// Outline for Blob with the root near x = 0 and the tip at +x. The sideways swing tipY is weighted
// more heavily towards the tip, so the root stays put: at w = 20 the tip moves up to 4.4 either
// way. Phase enters as a full turn, so 0 and 1 give the same shape.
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

void Flame(cairo_t* cr, Pt base, double angle, double length, double width, double phase,
           const FlameColours& colours, double outline) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    auto layer = [&](double lf, double wf, double seed) {
        const auto pts = FlameOutline(length * lf, width * wf, phase, seed);
        // The points are captured by value because the callback outlives this local.
        return [pts](cairo_t* c) { Blob(c, pts); };
    };
    // The layers share the root and shrink towards it, and their different seeds keep the tongues
    // from swaying in step.
    const auto outer = layer(1.0, 1.0, 0.0);
    Fill(cr, outer, colours.outer);
    Fill(cr, layer(0.74, 0.72, 1.3), colours.middle);
    Fill(cr, layer(0.46, 0.44, 2.1), colours.inner);
    if (outline > 0) Stroke(cr, outer, outline);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha, Rgb colour) {
    if (r <= 0.3 || alpha <= 0) return;
    Glow(cr, cx, cy, r * 0.9, colour, alpha * 0.5);
    cairo_new_path(cr);
    // Both controls of each curve lie at this small offset from the centre, which pulls the edges
    // inwards and leaves four thin points.
    const double k = r * 0.18;
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx + k, cy - k, cx + k, cy - k, cx + r, cy);
    cairo_curve_to(cr, cx + k, cy + k, cx + k, cy + k, cx, cy + r);
    cairo_curve_to(cr, cx - k, cy + k, cx - k, cy + k, cx - r, cy);
    cairo_curve_to(cr, cx - k, cy - k, cx - k, cy - k, cx, cy - r);
    cairo_close_path(cr);
    SetColour(cr, colour, alpha);
    cairo_fill(cr);
}

// Unsigned arithmetic wraps without undefined behaviour. The low 24 bits are divided by 2^24, so
// 1.0 is not reached, and equal arguments give equal results, which keeps scattered details steady
// between frames.
double Hash(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / static_cast<double>(0x1000000);
}

void Puff(cairo_t* cr, double cx, double cy, double r, Rgb fill, double alpha, int seed) {
    if (r <= 0.5 || alpha <= 0) return;
    std::vector<Pt> centres;
    std::vector<double> radii;
    centres.push_back({cx, cy});
    radii.push_back(r * 0.7);
    for (int k = 0; k < 5; ++k) {
        // Jitter adds less than 0.12 of a turn to steps of 0.2, so the outer circles keep their
        // order and spread round the centre.
        const double a = kTau * (k / 5.0 + Hash(seed, k) * 0.12);
        centres.push_back({cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.4});
        radii.push_back(r * (0.42 + 0.16 * Hash(seed + 7, k)));
    }
    auto all = [&](cairo_t* c) {
        for (size_t k = 0; k < centres.size(); ++k) Circle(c, centres[k].x, centres[k].y, radii[k]);
    };
    // The puff is drawn opaque in a group and faded once at the end; fading each part would let
    // the overlapping circles and inner strokes show through.
    cairo_push_group(cr);
    // Outline of the union: every circle stroked wide, then all filled over the inner strokes.
    Stroke(cr, all, kOutlineWidthSmall * 2);
    // Covers the inner half of the double-width strokes, leaving an outline of kOutlineWidthSmall
    // around the union.
    Fill(cr, all, fill);
    cairo_save(cr);
    cairo_new_path(cr);
    all(cr);
    cairo_clip(cr);
    for (size_t k = 0; k < centres.size(); ++k)
        Fill(
            cr,
            [&](cairo_t* c) {
                // Each copy is moved down and right inside the clip, and the faint shade deepens
                // where copies overlap.
                Circle(c, centres[k].x + radii[k] * 0.3, centres[k].y + radii[k] * 0.35, radii[k]);
            },
            kShade, 0.12);
    Gloss(cr, cx - r * 0.25, cy - r * 0.3, r * 0.35, r * 0.2, 0.4);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

void SpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count, double phase,
                Rgb colour, double alpha) {
    for (int k = 0; k < count; ++k) {
        // A single streak goes midway between y0 and y1, which also avoids dividing by zero.
        const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
        const double y = y0 + (y1 - y0) * t;
        // Each streak has its own offset, so they do not all wrap in the same frame. With length
        // 20, a shift of 0.5 moves the start 6 to the right and leaves 0.7 of the alpha.
        const double shift = std::fmod(phase + Hash(k, 3), 1.0);
        const double len = length * (0.45 + 0.55 * Hash(k, 9));
        const double sx = x + shift * length * 0.6;
        Line(cr, {sx, y}, {sx + len, y}, 2.2, colour, alpha * (1.0 - 0.6 * shift));
    }
}

// Names count from 001 while the draw callback receives frames from 0, so frame 0 of 6 ends in
// "001" and frame 5 in "006".
void AddRun(std::vector<RegionSpec>& out, const std::string& prefix, int frames, int w, int h,
            FrameFn draw) {
    for (int i = 0; i < frames; ++i) {
        char num[16];
        std::snprintf(num, sizeof num, "%03d", i + 1);
        // The callback may run after this loop has ended, so draw, i and frames are copied into
        // it. Its save and restore keep one frame's transforms, clip and line settings from
        // reaching the next drawing.
        out.push_back(
            RegionSpec{prefix + num, w, h, [draw, i, frames](cairo_t* cr, double, double) {
                           cairo_save(cr);
                           draw(cr, i, frames);
                           cairo_restore(cr);
                       }});
    }
}

// The name is used as given, without a frame number, and the two sizes passed at drawing time are
// ignored.
void AddStill(std::vector<RegionSpec>& out, const std::string& name, int w, int h,
              std::function<void(cairo_t*)> draw) {
    out.push_back(RegionSpec{name, w, h, [draw](cairo_t* cr, double, double) {
                                 cairo_save(cr);
                                 draw(cr);
                                 cairo_restore(cr);
                             }});
}

}  // namespace assetgen::planets1120
