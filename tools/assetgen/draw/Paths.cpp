/*
 * Adds shapes to a cairo context's current path and sets the colour or gradient they are painted
 * with. The shape functions neither fill nor stroke, so the caller paints after them, and as each
 * starts a sub-path of its own, several can be painted at once. Smooth outlines are Catmull-Rom
 * curves, given to cairo as Bezier segments or, for Taper, sampled into points by SampleCurve.
 */
#include <algorithm>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen {

// t is not clamped: 0 gives a, 1 gives b, and 0.25 between channels of 0.2 and 0.6 gives 0.3.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this one must be dropped or each call
    // would leak it.
    cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Corners larger than half a side would overlap: 40 x 10 with r = 8 is cut to 5, which makes
    // the short ends half circles.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would leave the context in an error state and stop all further drawing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, kTau);
    cairo_close_path(cr);
    // The path keeps its shape after the restore, while a later stroke gets a pen not stretched by
    // rx and ry.
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    cairo_new_sub_path(cr);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate: five points make ten corners 36 degrees apart. The quarter
        // turn back puts the first tip straight up at rotation 0.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < sides; ++i) {
        const double a = rotation + 2 * kPi * i / sides;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(cr, pts);
}

// Only the control points lie at half * lift; the middle of the curve reaches half * (drop + 3 *
// lift) / 4, so half 20, drop 0 and lift 1 dip 15 below cy.
void MirroredCurve(cairo_t* cr, double cx, double cy, double half, double drop, double pull,
                   double lift) {
    cairo_move_to(cr, cx - half, cy + half * drop);
    cairo_curve_to(cr, cx - half * pull, cy + half * lift, cx + half * pull, cy + half * lift,
                   cx + half, cy + half * drop);
}

namespace {

// The Bezier segment p1 -> p2 of a Catmull-Rom curve through p0 .. p3.
void Segment(cairo_t* cr, const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double k) {
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k, p2.x - (p3.x - p1.x) * k,
                   p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
}

}  // namespace

void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    if (n < 3) return;
    // Tension 1 gives the usual Catmull-Rom handles, a sixth of the chord between the neighbours;
    // 0 gives straight sides.
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i)
        Segment(cr, p[(i + n - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n], k);
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    if (n < 2) return;
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    // The ends repeat themselves so the curve leaves and arrives along its chords.
    for (size_t i = 0; i + 1 < n; ++i)
        Segment(cr, p[i == 0 ? 0 : i - 1], p[i], p[i + 1], p[std::min(i + 2, n - 1)], k);
}

// Each bump multiplies r at its own evenly spaced angle, with a cosine ease between neighbours:
// halfway from 1.0 to 1.2 it is 1.1.
void LumpyCircle(cairo_t* cr, double cx, double cy, double r, const std::vector<double>& bumps,
                 int steps, double squash) {
    const int n = int(bumps.size());
    cairo_new_sub_path(cr);
    for (int i = 0; i <= n * steps; ++i) {
        const double a = 2 * kPi * i / (n * steps);
        const double f = i / double(steps);
        // The last sample has f == n, which wraps to bump 0 and lands on the first point again.
        const int k = int(f) % n;
        const double u = f - std::floor(f);
        const double m =
            bumps[k] + (bumps[(k + 1) % n] - bumps[k]) * (0.5 - 0.5 * std::cos(u * kPi));
        cairo_line_to(cr, cx + r * m * std::cos(a), cy + r * m * std::sin(a) * squash);
    }
    cairo_close_path(cr);
}

void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, double amount, int seed,
          int lobes) {
    std::vector<Pt> pts;
    for (int i = 0; i < lobes; ++i) {
        const double a = 2 * kPi * i / lobes + (Hash01(seed, i * 7 + 3) - 0.5) * 0.4;
        const double k = 1.0 + (Hash01(seed, i) - 0.5) * 2 * amount;
        pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    // With fewer than three lobes this adds nothing to the path.
    SmoothClosed(cr, pts);
}

std::vector<Pt> SampleCurve(const std::vector<Pt>& pts, int perSegment) {
    std::vector<Pt> out;
    const size_t n = pts.size();
    if (n < 2) return pts;
    for (size_t i = 0; i + 1 < n; ++i) {
        const Pt p0 = i == 0 ? pts[0] : pts[i - 1];
        const Pt p1 = pts[i], p2 = pts[i + 1];
        const Pt p3 = i + 2 < n ? pts[i + 2] : pts[n - 1];
        // t stops short of 1, where the next segment starts; the very last point is added after
        // the loop. Three points at 8 per segment give 2 * 8 + 1 = 17.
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

void Taper(cairo_t* cr, const std::vector<Pt>& centre, double w0, double w1) {
    const std::vector<Pt> s = SampleCurve(centre, 8);
    const size_t n = s.size();
    if (n < 2) return;
    std::vector<Pt> left, right;
    std::vector<double> angle(n);
    for (size_t i = 0; i < n; ++i) {
        const Pt a = s[i == 0 ? 0 : i - 1], b = s[i + 1 < n ? i + 1 : n - 1];
        angle[i] = std::atan2(b.y - a.y, b.x - a.x);
        // The width follows the sample index, not the distance along the curve: from w0 = 10 to w1
        // = 2 the half width is 5, then 3 at the middle sample, then 1.
        const double hw = 0.5 * (w0 + (w1 - w0) * static_cast<double>(i) / (n - 1));
        const double nx = -std::sin(angle[i]), ny = std::cos(angle[i]);
        left.push_back({s[i].x + nx * hw, s[i].y + ny * hw});
        right.push_back({s[i].x - nx * hw, s[i].y - ny * hw});
    }
    cairo_new_sub_path(cr);
    cairo_move_to(cr, left[0].x, left[0].y);
    for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
    // left lies at angle + kPi / 2, so falling angles pass through the heading itself and round
    // the tip outwards; the cap at the start bulges backwards in the same way.
    cairo_arc_negative(cr, s[n - 1].x, s[n - 1].y, w1 / 2, angle[n - 1] + kPi / 2,
                       angle[n - 1] - kPi / 2);
    for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
    cairo_arc_negative(cr, s[0].x, s[0].y, w0 / 2, angle[0] - kPi / 2, angle[0] + kPi / 2);
    cairo_close_path(cr);
}

}  // namespace assetgen
