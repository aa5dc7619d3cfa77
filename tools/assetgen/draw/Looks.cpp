/*
 * Paints shapes given as path functions: plain fills and strokes first, then shaded looks built on
 * them. A shaded look fills the shape, clips to it, lays shade and light along opposite sides,
 * then lifts the clip and strokes the outline. Both bands come from a shifted copy of the shape:
 * what the copy leaves uncovered is coloured. A path function is called several times for one
 * shape, so it must give the same path each time. Translucent fills and strokes go through the
 * soft layers, which fade at the picture's border, and opaque ones are drawn directly.
 */
#include <algorithm>

#include "draw/Draw.h"

namespace assetgen {

namespace {

// Light comes from the upper left: shades fall toward this direction.
constexpr double kLightX = 0.55;
// Together with kLightX this is very nearly a vector of length 1, so a shift of d along it moves a
// shape by d.
constexpr double kLightY = 0.835;

// Paints colour c at alpha over the area inside the current clip but outside path moved by
// (dx, dy): a crescent along the side the move uncovers.
void Crescent(cairo_t* cr, const PathFn& path, double dx, double dy, Rgb c, double alpha) {
    cairo_push_group(cr);
    SetColour(cr, c);
    cairo_paint(cr);
    // Clearing affects just the group, so it cuts a hole in the colour without erasing the
    // picture. Popping the group brings back the earlier operator.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    cairo_new_path(cr);
    path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
}

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
};

// The path's extents; leaves no path behind.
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
    // With the even-odd rule, the rectangle alone counts once and is filled, while the shifted
    // copy inside it counts twice and is left empty. The margin of 50 keeps the rectangle beyond
    // the shape on every side.
    cairo_rectangle(cr, b.x0 - 50, b.y0 - 50, b.w() + 100, b.h() + 100);
    cairo_save(cr);
    cairo_translate(cr, dx, dy);
    path(cr);
    cairo_restore(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
    // The rule outlasts the fill, so it is put back for whatever the caller draws next.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// ---------------------------------------------------------------- fills and strokes

void Fill(cairo_t* cr, const PathFn& path, Rgb fill, double alpha) {
    const auto paint = [&] {
        cairo_new_path(cr);
        path(cr);
        SetColour(cr, fill, alpha);
        cairo_fill(cr);
    };
    // The path serves both as the layer's area and as what is painted.
    if (alpha < 1)
        SoftLayer(cr, path, paint);
    else
        paint();
}

void Flat(cairo_t* cr, const PathFn& path, Rgb fill, double outline) {
    Fill(cr, path, fill);
    if (outline > 0) Stroke(cr, path, outline);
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

void StrokePath(cairo_t* cr, double width, Rgb colour, double alpha) {
    // The path is dropped even when nothing is drawn, or it would be joined to the next one.
    if (width <= 0) {
        cairo_new_path(cr);
        return;
    }
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    if (alpha >= 1) return cairo_stroke(cr);
    double x0, y0, x1, y1;
    // These extents include the line's width, joins and caps, so the width must be set first and
    // no extra reach is needed.
    cairo_stroke_extents(cr, &x0, &y0, &x1, &y1);
    // The soft layer starts new paths of its own, so the path is copied, then put back inside the
    // callback.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    SoftLayerWithin(cr, x0, y0, x1, y1, [&] {
        cairo_append_path(cr, path);
        cairo_stroke(cr);
    });
    cairo_path_destroy(path);
}

void DashedStrokePath(cairo_t* cr, std::initializer_list<double> dashes, double width, Rgb colour,
                      double alpha, bool round) {
    SetColour(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, std::data(dashes), int(dashes.size()), 0);
    cairo_stroke(cr);
    // Dashes stay set in the context and would break up later lines.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb colour, double alpha) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    StrokePath(cr, width, colour, alpha);
    cairo_restore(cr);
}

void DrawAt(cairo_t* cr, double x, double y, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    draw();
    cairo_restore(cr);
}

void DrawAt(cairo_t* cr, double x, double y, double sx, double sy,
            const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // The scale also applies to line widths, and a negative factor mirrors the drawing.
    cairo_scale(cr, sx, sy);
    draw();
    cairo_restore(cr);
}

void ClipTo(cairo_t* cr, const PathFn& path, const std::function<void()>& inside) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    // The clip narrows whatever clip was in force, so nested calls paint where all their shapes
    // overlap.
    cairo_clip(cr);
    inside();
    cairo_restore(cr);
}

void OutlinedStroke(cairo_t* cr, const PathFn& path, double width, Rgb colour, double outline) {
    // A width of 6 with an outline of 2 is stroked 10 wide underneath, which leaves 2 showing on
    // each side.
    if (outline > 0) Stroke(cr, path, width + 2 * outline);
    Stroke(cr, path, width, colour);
}

void OutlinedLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb colour, double outline,
                  bool smooth) {
    if (pts.size() < 2) return;
    auto path = [&](cairo_t* c) {
        if (smooth) {
            SmoothOpen(c, pts);
        } else {
            cairo_move_to(c, pts[0].x, pts[0].y);
            for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(c, pts[i].x, pts[i].y);
        }
    };
    OutlinedStroke(cr, path, width, colour, outline);
    // A thin light line along the upper side keeps long strokes from looking flat.
    if (width >= 4) {
        cairo_save(cr);
        // At width 10 the light line moves 1.8 left and 1.8 up and is 3 wide, so it stays within
        // the stroke.
        cairo_translate(cr, -width * 0.18, -width * 0.18);
        Stroke(cr, path, width * 0.3, kHighlight, 0.3);
        cairo_restore(cr);
    }
}

// ---------------------------------------------------------------- the cartoon looks

void CartoonFill(cairo_t* cr, const Cartoon& s) {
    // Works on the path already in the context and uses it up. The copy below is needed because
    // clipping consumes the path, which is wanted again for the shade and the outline.
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    cairo_path_t* path = cairo_copy_path(cr);

    SetVerticalGradient(cr, y0, y1, Lighter(s.base, s.gradient), Darker(s.base, s.gradient));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint(cr);
    if (s.shade > 0) {
        // The shade is what the path covers outside a copy of it moved up and left.
        cairo_push_group(cr);
        SetColour(cr, kShade, s.shade);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // For a shape 100 by 50 the copy moves 8 left and 5.5 up; the added 1 keeps a rim of shade
        // on tiny shapes. The move ends when the group is popped.
        cairo_translate(cr, -w * 0.07 - 1, -h * 0.09 - 1);
        cairo_append_path(cr, path);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    if (s.highlight > 0) {
        cairo_pattern_t* p = cairo_pattern_create_radial(
            x0 + w * 0.34, y0 + h * 0.26, 0, x0 + w * 0.34, y0 + h * 0.26, std::max(w, h) * 0.42);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, s.highlight);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, s.highlight * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);

    // The clip is gone by now, so the outline shows on both sides of the path.
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    StrokePath(cr, s.outline);
    cairo_path_destroy(path);
}

void Shape(cairo_t* cr, const PathFn& path, const Look& look) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    // Measured by the shorter side, so the bands on a long thin shape stay in proportion to its
    // thickness.
    const double size = std::min(x1 - x0, y1 - y0);

    cairo_save(cr);
    cairo_clip(cr);
    SetColour(cr, look.fill);
    cairo_paint(cr);
    if (look.shade > 0) {
        // Moving the copy toward the light uncovers the lower right: size 40 with shadeSize 0.1
        // shifts it 2.2 left and 3.34 up. The highlight moves it the other way, by at least 1.5 so
        // that it still shows on small shapes.
        const double d = look.shadeSize * size;
        Crescent(cr, path, -d * kLightX, -d * kLightY, kShade, look.shade);
    }
    if (look.highlight > 0) {
        const double d = std::max(1.5, look.highlightSize * size);
        Crescent(cr, path, d * kLightX, d * kLightY, kHighlight, look.highlight);
    }
    if (look.gloss) {
        Gloss(cr, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.25, (x1 - x0) * 0.14, (y1 - y0) * 0.08,
              -0.6, 0.5);
    }
    cairo_restore(cr);

    if (look.outline > 0) Stroke(cr, path, look.outline);
    cairo_restore(cr);
}

void Shape(cairo_t* cr, const PathFn& path, const Look& look, const std::function<void()>& inside) {
    Shape(cr, path, look);
    ClipTo(cr, path, inside);
    // What inside painted may lie over the inner half of the outline, so the line is drawn again.
    if (look.outline > 0) Stroke(cr, path, look.outline);
}

void Shape(cairo_t* cr, const PathFn& path, Rgb fill, double outline) {
    const Look look{.fill = fill, .outline = outline};
    Shape(cr, path, look);
}

void UnionShape(cairo_t* cr, const PathFn& path, const Look& look) {
    cairo_save(cr);
    // For a path of overlapping parts: each part is stroked at double width, then the fill hides
    // every stroke inside the union. Half the stroke is left outside, which is the outline's full
    // width, and the inner look has no outline of its own, so no seams appear.
    if (look.outline > 0) Stroke(cr, path, look.outline * 2);
    Look inner = look;
    inner.outline = 0;
    Shape(cr, path, inner);
    cairo_restore(cr);
}

void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const PaintLook& look) {
    cairo_save(cr);
    const Box b = Extents(cr, path);
    // At least 1, so a flat or empty path still gives a usable size.
    const double side = std::max(1.0, std::min(b.w(), b.h()));
    path(cr);
    SetColour(cr, fill);
    // The path is kept after the fill so that the clip takes exactly the same shape.
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    if (look.shade > 0) {
        const double d = side * look.shadeShift;
        FillOutsideShifted(cr, path, b, -0.55 * d, -d, kShade, look.shade);
    }
    if (look.light > 0) {
        const double d = std::max(1.5, side * look.lightShift);
        FillOutsideShifted(cr, path, b, 0.6 * d, d, kHighlight, look.light);
    }
    if (look.gloss)
        Gloss(cr, b.x0 + b.w() * 0.32, b.y0 + b.h() * 0.26, b.w() * 0.16, b.h() * 0.09, 0, 0.38,
              kSoftGloss);
    cairo_restore(cr);
    if (look.outline > 0) Stroke(cr, path, look.outline);
}

void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const PaintLook& look,
           const std::function<void()>& inside) {
    Paint(cr, path, fill, look);
    ClipTo(cr, path, inside);
    if (look.outline > 0) Stroke(cr, path, look.outline);
}

void InnerShade(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha) {
    cairo_save(cr);
    const Box b = Extents(cr, path);
    path(cr);
    cairo_clip(cr);
    // The shade falls on the side away from the shift: dx = -3 and dy = 0 darken a strip up to 3
    // wide along the right edge.
    FillOutsideShifted(cr, path, b, dx, dy, kShade, alpha);
    cairo_restore(cr);
}

}  // namespace assetgen
