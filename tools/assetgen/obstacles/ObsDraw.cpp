/*
 * Draws cartoon artwork with cairo and packages the drawings as named regions. The path builders
 * append geometry to the current path without clearing or painting it, so several can be combined
 * before one fill, stroke or clip. The painters take a path as a callback and replay it for each
 * pass, so a callback must give the same geometry on every call and do no painting itself. Faces
 * and effects are built from these two layers and restore the cairo state they change. Animation
 * helpers turn a frame index into a phase or a repeatable pseudo-random number, and frame runs are
 * queued as closures to be drawn later.
 */
#include "ObsDraw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

namespace assetgen::obs {

namespace {

constexpr double kPi = std::numbers::pi;

// Light comes from the upper left: shades fall toward this direction.
constexpr double kLightX = 0.55;
// Together with kLightX this is almost exactly a unit vector (0.3025 + 0.6972 = 0.9997), so an
// offset of d times the pair moves a path by a distance of d.
constexpr double kLightY = 0.835;

// Measures the geometry alone: line width and clip play no part. The path must still be current,
// so call it before a fill, stroke or clip consumes it.
void Extents(cairo_t* cr, double& x0, double& y0, double& x1, double& y1) {
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
}

// Paints colour c at alpha over the area inside the current clip but outside path moved by
// (dx, dy): a crescent along the side the move uncovers.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb c, double alpha) {
    // The group gives the erase below its own layer; clearing directly on the target would punch a
    // hole in the artwork already there. Pushing and popping a group also saves and restores the
    // state, so the CLEAR operator does not outlive it.
    cairo_push_group(cr);
    SetColor(cr, c);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_save(cr);
    // Only the erasing copy is shifted. The colour covers the whole clip, so what survives is the
    // strip the shifted copy no longer reaches.
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

}  // namespace

// Re-expresses a rectangle relative to the art's origin; the size passes through. A rectangle at x
// 120 with art at x 100 gives 20.
Box BodyBox(double rectW, double rectH, double rectX, double rectY, double artX, double artY) {
    return {rectX - artX, rectY - artY, rectW, rectH};
}

// Here the rectangle's position is an offset from the frame's centre: a 200 wide frame with rectX
// -30 gives 70.
Box CentredBodyBox(double frameW, double frameH, double rectW, double rectH, double rectX,
                   double rectY) {
    return {frameW / 2 + rectX, frameH / 2 + rectY, rectW, rectH};
}

// ---- colour -------------------------------------------------------------------------------

void SetColor(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// Linear blend per channel: t 0 gives a, t 1 gives b, and 0.2 towards 1.0 at t 0.25 gives 0.4. t
// is not clamped, so values outside 0 to 1 extrapolate past the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) {
    return Mix(c, kHighlight, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, kShade, t);
}

// ---- paths --------------------------------------------------------------------------------

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capping the radius at half the shorter side keeps the corner arcs from overlapping: a 40 by
    // 10 box asked for radius 8 gets 5 and becomes a pill.
    r = std::min({r, w / 2, h / 2});
    // Starting a sub-path stops cairo from joining the first arc to an earlier current point. The
    // straight sides need no calls, because each further arc is linked to the previous one by a
    // line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// Adds a unit circle under a scaled matrix. The path survives the restore while the scale does
// not, so a later stroke keeps an even pen width. Both radii must be non-zero, since a zero scale
// is not invertible and puts the cairo context into an error state.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<Pt>& pts) {
    // An empty list adds nothing, which also protects the pts[0] access; the generators below rely
    // on this when asked for zero corners.
    if (pts.empty()) return;
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
}

// Runs a closed curve through every point, turning each span into a cubic Bezier whose end
// tangents follow the neighbouring points. Tension 1 is the usual Catmull-Rom curve and 0 gives
// straight edges. With fewer than three points nothing is added.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    if (n < 3) return;
    // Example: at tension 1, neighbours at x 0 and x 60 put the control point 10 beyond the point
    // between them.
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i < n; ++i) {
        // Adding n before subtracting keeps the unsigned index from wrapping below zero at i 0.
        const Pt& p0 = p[(i + n - 1) % n];
        const Pt& p1 = p[i];
        const Pt& p2 = p[(i + 1) % n];
        const Pt& p3 = p[(i + 2) % n];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k,
                       p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
    cairo_close_path(cr);
}

void SmoothOpen(cairo_t* cr, const std::vector<Pt>& p, double tension) {
    const size_t n = p.size();
    if (n < 2) return;
    const double k = tension / 6.0;
    cairo_move_to(cr, p[0].x, p[0].y);
    for (size_t i = 0; i + 1 < n; ++i) {
        // An open curve has no neighbour beyond its ends, so the end point stands in for the
        // absent one. With just two points the controls fall on the segment and the result is a
        // straight line.
        const Pt& p0 = p[i == 0 ? 0 : i - 1];
        const Pt& p1 = p[i];
        const Pt& p2 = p[i + 1];
        const Pt& p3 = p[std::min(i + 2, n - 1)];
        cairo_curve_to(cr, p1.x + (p2.x - p0.x) * k, p1.y + (p2.y - p0.y) * k,
                       p2.x - (p3.x - p1.x) * k, p2.y - (p3.y - p1.y) * k, p2.x, p2.y);
    }
}

void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < sides; ++i) {
        // The first corner lies at the rotation angle itself, so rotation 0 puts it to the right
        // of the centre, unlike StarPath, which starts at the top.
        const double a = rotation + 2 * kPi * i / sides;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(cr, pts);
}

void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate every half step: five points give ten corners 36 degrees
        // apart, with even indices on the outer radius.
        const double a = rotation - kPi / 2 + kPi * i / points;
        const double r = (i % 2 == 0) ? rOuter : rInner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(cr, pts);
}

// Makes an irregular closed outline by jittering points around an ellipse. The jitter depends only
// on the seed and the index, so replaying the path for fill, shading and outline gives the same
// blob. Fewer than three lobes adds nothing, because SmoothClosed rejects it.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, double amount, int seed,
              int lobes) {
    std::vector<Pt> pts;
    for (int i = 0; i < lobes; ++i) {
        // Each angle shifts by at most 0.2 radians. Up to 15 lobes the spacing exceeds 0.4, so
        // neighbouring points cannot swap order and fold the outline.
        const double a = 2 * kPi * i / lobes + (Hash01(seed, i * 7 + 3) - 0.5) * 0.4;
        // Scales the radius between 1 - amount and 1 + amount: amount 0.1 gives 0.9 to 1.1.
        const double k = 1.0 + (Hash01(seed, i) - 0.5) * 2 * amount;
        pts.push_back({cx + rx * k * std::cos(a), cy + ry * k * std::sin(a)});
    }
    SmoothClosed(cr, pts);
}

// ---- shapes -------------------------------------------------------------------------------

void Shape(cairo_t* cr, const PathFn& path, const Look& look) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    // The bounds must be read before cairo_clip, which clears the path.
    Extents(cr, x0, y0, x1, y1);
    const double size = std::min(x1 - x0, y1 - y0);

    cairo_save(cr);
    cairo_clip(cr);
    SetColor(cr, look.fill);
    cairo_paint(cr);
    if (look.shade > 0) {
        const double d = look.shadeSize * size;
        // Moving the cut-out towards the light leaves the shade on the lower right. For a 100 by
        // 60 shape with shadeSize 0.1, d is 6 and the move is (-3.3, -5.01).
        Crescent(cr, path, -d * kLightX, -d * kLightY, kShade, look.shade);
    }
    if (look.highlight > 0) {
        // The floor of 1.5 units keeps the lit edge visible on small shapes.
        const double d = std::max(1.5, look.highlightSize * size);
        Crescent(cr, path, d * kLightX, d * kLightY, kHighlight, look.highlight);
    }
    if (look.gloss) {
        Gloss(cr, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.25, (x1 - x0) * 0.14, (y1 - y0) * 0.08,
              -0.6, 0.5);
    }
    cairo_restore(cr);

    // Drawn after the clip is lifted, because the stroke is centred on the edge and its outer half
    // would otherwise be cut off.
    if (look.outline > 0) Outline(cr, path, look.outline);
    cairo_restore(cr);
}

void Shape(cairo_t* cr, const PathFn& path, Rgb fill, double outline) {
    Look look;
    look.fill = fill;
    look.outline = outline;
    Shape(cr, path, look);
}

// Outlines overlapping sub-paths as one silhouette. The stroke goes down first at double width;
// the fill then hides its inner half and the seams between the parts, leaving look.outline visible
// around the outside.
void UnionShape(cairo_t* cr, const PathFn& path, const Look& look) {
    cairo_save(cr);
    if (look.outline > 0) Outline(cr, path, look.outline * 2);
    Look inner = look;
    inner.outline = 0;
    Shape(cr, path, inner);
    cairo_restore(cr);
}

void Outline(cairo_t* cr, const PathFn& path, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Paints a soft tilted ellipse as a unit circle with a radial gradient, fading from alpha at the
// centre to nothing at the rim. The scale must be in force when the source is set, since that
// fixes the gradient to the current coordinates. Both radii must be non-zero.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, kHighlight.r, kHighlight.g, kHighlight.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, kHighlight.r, kHighlight.g, kHighlight.b,
                                      alpha * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, kHighlight.r, kHighlight.g, kHighlight.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this drops just the local one.
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Runs the callback with drawing confined to the path. The clip narrows one already in force and
// ends with the restore, so work that must cross the edge, such as an outline, belongs after this
// call.
void ClipTo(cairo_t* cr, const PathFn& path, const std::function<void()>& inside) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
}

void OutlinedLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb color, double outline,
                  bool smooth) {
    if (pts.size() < 2) return;
    auto path = [&] {
        cairo_new_path(cr);
        if (smooth) {
            SmoothOpen(cr, pts);
        } else {
            cairo_move_to(cr, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
        }
    };
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (outline > 0) {
        path();
        SetColor(cr, kOutline);
        // Twice the outline is added because the extra width is split between both sides: width 10
        // with outline 2 strokes 14 and leaves 2 showing on each.
        cairo_set_line_width(cr, width + 2 * outline);
        cairo_stroke(cr);
    }
    path();
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // A thin light line along the upper side keeps long strokes from looking flat.
    if (width >= 4) {
        cairo_save(cr);
        // At width 10 the shift is 1.8 on each axis, about 2.55 in all. With a half-width of 1.5
        // the light line reaches at most 4.05 from the centre line, inside the body's 5.
        cairo_translate(cr, -width * 0.18, -width * 0.18);
        path();
        SetColor(cr, kHighlight, 0.3);
        cairo_set_line_width(cr, width * 0.3);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

// Strokes and consumes the current path. Colour, width, cap and join stay set afterwards, so
// callers wrap it in a save and restore.
void StrokePath(cairo_t* cr, Rgb c, double width, double alpha) {
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// ---- faces --------------------------------------------------------------------------------

void Eye(cairo_t* cr, double cx, double cy, double r, const EyeLook& look) {
    cairo_save(cr);
    // Below 0.15 the eye is drawn as a single sagging lid line. This also keeps the vertical
    // radius of the open eye from shrinking to zero, which Ellipse cannot take.
    if (look.open < 0.15) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - r, cy);
        cairo_curve_to(cr, cx - r * 0.4, cy + r * 0.45, cx + r * 0.4, cy + r * 0.45, cx + r, cy);
        StrokePath(cr, kOutline, std::max(look.outline, r * 0.28));
        if (look.lashes) {
            for (int i = 0; i < 3; ++i) {
                const double a = 0.35 + i * 0.5;
                cairo_move_to(cr, cx + r * std::cos(kPi - a) * 0.9, cy + r * 0.3 * std::sin(a) + 1);
                cairo_line_to(cr, cx + r * std::cos(kPi - a) * 1.2,
                              cy + r * 0.3 * std::sin(a) + r * 0.45);
                StrokePath(cr, kOutline, look.outline * 0.8);
            }
        }
        cairo_restore(cr);
        return;
    }
    const double ry = r * look.open;
    auto white = [&](cairo_t* c) { Ellipse(c, cx, cy, r, ry); };
    ClipTo(cr, white, [&] {
        SetColor(cr, kHighlight);
        cairo_paint(cr);
        const double pr = r * look.pupil;
        // With a look value of -1 to 1 along one axis the iris stays within the full eye circle: r
        // 10 and pupil 0.6 give an iris of 6 and a travel of 3.6, so its edge reaches 9.6. The
        // vertical travel also uses r, so a half-open lid crops the iris through the clip.
        const double px = cx + look.lookX * (r - pr) * 0.9;
        const double py = cy + look.lookY * (r - pr) * 0.9;
        SetColor(cr, look.iris);
        Circle(cr, px, py, pr);
        cairo_fill(cr);
        // A bright enough iris gets a separate dark pupil; a channel sum of 0.4 or less is dark
        // enough to serve as the pupil itself.
        if (look.iris.r + look.iris.g + look.iris.b > 0.4) {
            SetColor(cr, kOutline);
            Circle(cr, px, py, pr * 0.55);
            cairo_fill(cr);
        }
        SetColor(cr, kHighlight);
        Circle(cr, px + pr * 0.35, py - pr * 0.4, pr * 0.38);
        cairo_fill(cr);
        Circle(cr, px - pr * 0.35, py + pr * 0.4, pr * 0.16);
        cairo_fill(cr);
        // Lower shade of the eyeball.
        SetColor(cr, kShade, 0.15);
        Ellipse(cr, cx + r * 0.2, cy + ry * 0.9, r, ry * 0.45);
        cairo_fill(cr);
    });
    Outline(cr, white, look.outline);
    if (look.lashes) {
        for (int i = 0; i < 3; ++i) {
            // The three lashes start on the upper left rim, and the -0.3 below tilts them further
            // towards the left.
            const double a = kPi + 0.35 + i * 0.42;
            const double ex = cx + r * std::cos(a), ey = cy + ry * std::sin(a);
            cairo_move_to(cr, ex, ey);
            cairo_line_to(cr, ex + r * 0.45 * std::cos(a - 0.3), ey + r * 0.45 * std::sin(a - 0.3));
            StrokePath(cr, kOutline, look.outline);
        }
    }
    cairo_restore(cr);
}

void HappyEye(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy + r * 0.35);
    cairo_curve_to(cr, cx - r * 0.5, cy - r * 0.6, cx + r * 0.5, cy - r * 0.6, cx + r,
                   cy + r * 0.35);
    StrokePath(cr, kOutline, width);
    cairo_restore(cr);
}

// Up to 0.05 open the mouth is one curved line; beyond that it becomes a closed shape that deepens
// with open. For w 20 and open 0.5, hw is 10 and depth is 9.5, though the lower curve sags to only
// three quarters of that, about 7.1.
void Smile(cairo_t* cr, double cx, double cy, double w, double open, double width) {
    cairo_save(cr);
    const double hw = w / 2;
    if (open <= 0.05) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - hw, cy);
        cairo_curve_to(cr, cx - hw * 0.5, cy + hw * 0.6, cx + hw * 0.5, cy + hw * 0.6, cx + hw, cy);
        StrokePath(cr, kOutline, width);
        cairo_restore(cr);
        return;
    }
    const double depth = hw * (0.5 + 0.9 * open);
    auto mouth = [&](cairo_t* c) {
        cairo_move_to(c, cx - hw, cy);
        cairo_curve_to(c, cx - hw * 0.6, cy + hw * 0.12, cx + hw * 0.6, cy + hw * 0.12, cx + hw,
                       cy);
        cairo_curve_to(c, cx + hw * 0.8, cy + depth, cx - hw * 0.8, cy + depth, cx - hw, cy);
        cairo_close_path(c);
    };
    ClipTo(cr, mouth, [&] {
        SetColor(cr, Hex(0x5a1730));
        cairo_paint(cr);
        SetColor(cr, Hex(0xff7a8a));
        // Centred below the mouth's lowest point on purpose, so the clip trims it to a mound that
        // follows the lower lip.
        Ellipse(cr, cx + hw * 0.1, cy + depth * 0.95, hw * 0.6, depth * 0.45);
        cairo_fill(cr);
    });
    Outline(cr, mouth, width);
    cairo_restore(cr);
}

void Frown(cairo_t* cr, double cx, double cy, double w, double width) {
    cairo_save(cr);
    const double hw = w / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - hw, cy + hw * 0.3);
    cairo_curve_to(cr, cx - hw * 0.4, cy - hw * 0.35, cx + hw * 0.4, cy - hw * 0.35, cx + hw,
                   cy + hw * 0.3);
    StrokePath(cr, kOutline, width);
    cairo_restore(cr);
}

void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    const Rgb pink = Hex(0xff6f9a);
    cairo_pattern_add_color_stop_rgba(g, 0, pink.r, pink.g, pink.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, pink.r, pink.g, pink.b, alpha * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 1, pink.r, pink.g, pink.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// ---- light and effects --------------------------------------------------------------------

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_save(cr);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    // Lets an animation shrink or fade a sparkle down to nothing without any drawing.
    if (r <= 0 || alpha <= 0) return;
    cairo_save(cr);
    Glow(cr, cx, cy, r * 1.1, c, 0.45 * alpha);
    auto star = [&](cairo_t* k) {
        // The control points hug the centre, which pinches the sides between the four tips. With r
        // 10, t is 1.8 and each side passes about 2.1 from the centre on both axes.
        const double t = r * 0.18;
        cairo_move_to(k, cx, cy - r);
        cairo_curve_to(k, cx + t * 0.3, cy - t, cx + t, cy - t * 0.3, cx + r, cy);
        cairo_curve_to(k, cx + t, cy + t * 0.3, cx + t * 0.3, cy + t, cx, cy + r);
        cairo_curve_to(k, cx - t * 0.3, cy + t, cx - t, cy + t * 0.3, cx - r, cy);
        cairo_curve_to(k, cx - t, cy - t * 0.3, cx - t * 0.3, cy - t, cx, cy - r);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    star(cr);
    SetColor(cr, c, alpha);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Stacks four tongues from largest to smallest, pointing along +x from the base before rotation.
// wide is roughly the half-width at the base. The phase enters only through sines, so advancing it
// by a full turn returns the same shape and a run can loop.
void Flame(cairo_t* cr, double x, double y, double len, double wide, double angle, double phase,
           double alpha) {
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
        // Inner layers shrink less than their k suggests: for k 0.22 the length factor is 0.493
        // and the width factor 0.454.
        const double l = len * (0.35 + 0.65 * layers[i].k);
        const double w = wide * (0.3 + 0.7 * layers[i].k);
        const double ph = phase + i * 1.3;
        // Outline points: the upper edge out to the tip, the lower edge back, then the round
        // back behind the base. The edges ripple into licks that move with the phase.
        std::vector<Pt> pts;
        const int steps = 7;
        for (int k = 0; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double half = w * std::pow(1 - t, 0.85) * (1 + 0.28 * std::sin(t * 9 + ph));
            pts.push_back({l * t, -half + std::sin(ph + t * 3) * w * 0.25 * t});
        }
        // The tip at t 1 has zero half-width and was already added by the upper edge, so the way
        // back starts one step earlier to avoid a duplicate point.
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
        SetColor(cr, layers[i].c, alpha);
        cairo_fill(cr);
        // Only the outermost tongue is outlined, before the inner layers cover it. Outline takes
        // no alpha, so on a faint flame the rim would not fade with the fill.
        if (i == 0 && alpha > 0.5) Outline(cr, tongue, kOutlineWidthSmall);
    }
    cairo_restore(cr);
}

void SpeedLines(cairo_t* cr, double x, double y, double len, int count, double spacing,
                double alpha, double width) {
    cairo_save(cr);
    for (int i = 0; i < count; ++i) {
        // Centres the lines on y: four lines with spacing 10 sit at -15, -5, 5 and 15.
        const double off = (i - (count - 1) / 2.0) * spacing;
        // Hashing the line index instead of drawing a random number keeps each line's length and
        // start steady from frame to frame. Lengths run from 0.6 up to the full len.
        const double l = len * (0.6 + 0.4 * Hash01(i, 11));
        const double sx = x + len * 0.25 * Hash01(i, 5);
        cairo_new_path(cr);
        cairo_move_to(cr, sx, y + off);
        cairo_line_to(cr, sx + l, y + off);
        StrokePath(cr, kHighlight, width, alpha);
    }
    cairo_restore(cr);
}

void Puff(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_save(cr);
    // The three circles merge in one fill, and alpha is then applied once to the finished cluster.
    cairo_push_group(cr);
    SetColor(cr, c);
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
    SetColor(cr, Hex(0xd9f4ff), 0.45 * alpha);
    Circle(cr, cx, cy, r);
    // Keeps the circle as the current path so that the rim stroke below can reuse it.
    cairo_fill_preserve(cr);
    SetColor(cr, kOutline, 0.7 * alpha);
    cairo_set_line_width(cr, r > 6 ? 1.6 : 1.1);
    cairo_stroke(cr);
    SetColor(cr, kHighlight, 0.9 * alpha);
    cairo_new_path(cr);
    // These angles, 198 to 261 degrees, sweep the upper left because y grows downwards, which
    // matches the light direction.
    cairo_arc(cr, cx, cy, r * 0.62, kPi * 1.1, kPi * 1.45);
    cairo_set_line_width(cr, std::max(1.0, r * 0.22));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline) {
    cairo_save(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_new_path(cr);
    // Centres the inked box rather than the baseline or advance, so the bearings are subtracted.
    // With cx 100, width 40 and bearing 2 the pen starts at 78 and the ink spans 80 to 120.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, text.c_str());
    if (outline > 0) {
        SetColor(cr, kOutline);
        cairo_set_line_width(cr, outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Stroked before the fill, which covers the inner half, so the letters keep their weight
        // and the outline shows at its nominal width outside.
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// ---- animation ----------------------------------------------------------------------------

double Phase(int frame, int frames, double cycles) {
    return 2 * kPi * cycles * frame / std::max(1, frames);
}

double Wave(int frame, int frames, double offset, double cycles) {
    return std::sin(Phase(frame, frames, cycles) + offset);
}

// Mixes two integers into a repeatable value from 0 up to, but not including, 1. Unsigned
// arithmetic makes the overflow well defined. Changing the constants would alter every blob and
// speed line.
double Hash01(int a, int b) {
    uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ (static_cast<uint32_t>(b) + 0x7F4A7C15u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    // Keeping 24 bits and dividing by 2 to the 24th makes the largest result just under 1.
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

std::string FrameName(const std::string& prefix, int index) {
    char num[8];
    // Pads to at least three digits, so index 7 becomes 007; from 1000 on the number grows wider
    // and names no longer sort in frame order.
    std::snprintf(num, sizeof num, "%03d", index);
    return prefix + num;
}

void AddRun(std::vector<RegionSpec>& out, const std::string& prefix, int frames, int w, int h,
            const FrameFn& fn) {
    for (int i = 0; i < frames; ++i) {
        // Names count from 1 while the draw callback receives indices from 0. The closure holds
        // its own copy of fn because it may run after this call returns; whatever fn itself refers
        // to must live as long.
        out.push_back(
            {FrameName(prefix, i + 1), w, h,
             [fn, i, frames](cairo_t* cr, double fw, double fh) { fn(cr, fw, fh, i, frames); }});
    }
}

void AddStill(std::vector<RegionSpec>& out, const std::string& name, int w, int h,
              const DrawFn& fn) {
    out.push_back({name, w, h, fn});
}

}  // namespace assetgen::obs
