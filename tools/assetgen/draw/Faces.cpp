/*
 * Draws eyes, mouths and cheek colour around a given centre, straight into the caller's context.
 * An open eye or mouth goes down in steps: a closed path is made, its details are painted under a
 * clip to that path, and the outline is stroked once the clip is lifted, so it covers their cut
 * edges. Below a small opening a single curve takes the shape's place and the function returns
 * early. Nothing is remembered between calls, so a blink is made by calling again with a smaller
 * opening.
 */
#include <algorithm>
#include <cmath>

#include "draw/Draw.h"

namespace assetgen {

void Eye(cairo_t* cr, double cx, double cy, double r, const EyeLook& look) {
    cairo_save(cr);
    if (look.open < 0.15) {
        cairo_new_path(cr);
        MirroredCurve(cr, cx, cy, r, 0, 0.4, 0.45);
        StrokePath(cr, std::max(look.outline, r * 0.28));
        if (look.lashes) {
            // The angles 0.35, 0.85 and 1.35 are mirrored by kPi - a, so the three lashes start
            // about 0.85, 0.59 and 0.20 of r left of the centre and hang downward.
            for (int i = 0; i < 3; ++i) {
                const double a = 0.35 + i * 0.5;
                cairo_move_to(cr, cx + r * std::cos(kPi - a) * 0.9, cy + r * 0.3 * std::sin(a) + 1);
                cairo_line_to(cr, cx + r * std::cos(kPi - a) * 1.2,
                              cy + r * 0.3 * std::sin(a) + r * 0.45);
                StrokePath(cr, look.outline * 0.8);
            }
        }
        cairo_restore(cr);
        return;
    }
    const double ry = r * look.open;
    auto white = [&](cairo_t* c) { Ellipse(c, cx, cy, r, ry); };
    ClipTo(cr, white, [&] {
        SetColour(cr, kHighlight);
        cairo_paint(cr);
        // The iris moves by 0.9 of the room left beside it. With r = 10 and pupil = 0.6, lookX = 1
        // shifts it 3.6 and its rim ends at 9.6, still inside. The vertical move uses r rather
        // than ry, so a half-open eye hides part of the iris by the clip instead of squashing it.
        const double pr = r * look.pupil;
        const double px = cx + look.lookX * (r - pr) * 0.9;
        const double py = cy + look.lookY * (r - pr) * 0.9;
        SetColour(cr, look.iris);
        Circle(cr, px, py, pr);
        cairo_fill(cr);
        // A nearly black iris gets no separate pupil.
        if (look.iris.r + look.iris.g + look.iris.b > 0.4) {
            SetColour(cr, kOutline);
            Circle(cr, px, py, pr * 0.55);
            cairo_fill(cr);
        }
        SetColour(cr, kHighlight);
        Circle(cr, px + pr * 0.35, py - pr * 0.4, pr * 0.38);
        cairo_fill(cr);
        Circle(cr, px - pr * 0.35, py + pr * 0.4, pr * 0.16);
        cairo_fill(cr);
        // Lower shade of the eyeball.
        SetColour(cr, kShade, 0.15);
        // This ellipse hangs below the eyeball; the clip keeps just the part inside it.
        Ellipse(cr, cx + r * 0.2, cy + ry * 0.9, r, ry * 0.45);
        cairo_fill(cr);
    });
    Stroke(cr, white, look.outline);
    if (look.lashes) {
        for (int i = 0; i < 3; ++i) {
            // These angles lie in the upper left quarter, since y grows downward. Taking 0.3 off
            // each one leans the lash outward from the rim's own direction.
            const double a = kPi + 0.35 + i * 0.42;
            const double ex = cx + r * std::cos(a), ey = cy + ry * std::sin(a);
            cairo_move_to(cr, ex, ey);
            cairo_line_to(cr, ex + r * 0.45 * std::cos(a - 0.3), ey + r * 0.45 * std::sin(a - 0.3));
            StrokePath(cr, look.outline);
        }
    }
    cairo_restore(cr);
}

void HappyEye(cairo_t* cr, double cx, double cy, double r, double width) {
    cairo_save(cr);
    cairo_new_path(cr);
    MirroredCurve(cr, cx, cy, r, 0.35, 0.5, -0.6);
    StrokePath(cr, width);
    cairo_restore(cr);
}

void Smile(cairo_t* cr, double cx, double cy, double w, double open, double width) {
    cairo_save(cr);
    const double hw = w / 2;
    if (open <= 0.05) {
        cairo_new_path(cr);
        MirroredCurve(cr, cx, cy, hw, 0, 0.5, 0.6);
        StrokePath(cr, width);
        cairo_restore(cr);
        return;
    }
    // The curve's lowest point is three quarters of depth below the corners: hw = 10 and open = 1
    // give depth 14 and a mouth 10.5 deep.
    const double depth = hw * (0.5 + 0.9 * open);
    auto mouth = [&](cairo_t* c) {
        cairo_move_to(c, cx - hw, cy);
        cairo_curve_to(c, cx - hw * 0.6, cy + hw * 0.12, cx + hw * 0.6, cy + hw * 0.12, cx + hw,
                       cy);
        cairo_curve_to(c, cx + hw * 0.8, cy + depth, cx - hw * 0.8, cy + depth, cx - hw, cy);
        cairo_close_path(c);
    };
    ClipTo(cr, mouth, [&] {
        SetColour(cr, Hex(0x5a1730));
        cairo_paint(cr);
        SetColour(cr, Hex(0xff7a8a));
        // The tongue spans 0.5 to 1.4 of depth, so the clip leaves its top showing above the lower
        // lip.
        Ellipse(cr, cx + hw * 0.1, cy + depth * 0.95, hw * 0.6, depth * 0.45);
        cairo_fill(cr);
    });
    Stroke(cr, mouth, width);
    cairo_restore(cr);
}

void Frown(cairo_t* cr, double cx, double cy, double w, double width) {
    cairo_save(cr);
    const double hw = w / 2;
    cairo_new_path(cr);
    MirroredCurve(cr, cx, cy, hw, 0.3, 0.4, -0.35);
    StrokePath(cr, width);
    cairo_restore(cr);
}

void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    SoftEllipse(cr, cx, cy, rx, ry, 0, Hex(0xff6f9a), alpha, {0.6, 0.7});
}

void LiddedEye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY,
               double open, double outline, Rgb lid) {
    if (open <= 0.05) {
        // Closed: a lash line curving down, the look of a contented sleeper.
        Stroke(
            cr,
            [&](cairo_t* c) {
                // The unit arc is stretched while the path is built, and the scale is undone
                // before stroking, so the line keeps an even width.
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
    Fill(cr, sclera, kWhite);
    cairo_save(cr);
    cairo_new_path(cr);
    sclera(cr);
    cairo_clip(cr);
    // Sized by the smaller radius, the pupil fits both ways, and each axis has its own travel: rx
    // = 10 and ry = 8 give pr = 4.8 and at most 4.68 across, 2.88 down for looks within 1.
    const double pr = std::min(rx, ry) * 0.6;
    const double px = cx + lookX * (rx - pr) * 0.9;
    const double py = cy + lookY * (ry - pr) * 0.9;
    Fill(
        cr, [&](cairo_t* c) { Circle(c, px, py, pr); }, kOutline);
    Fill(
        cr, [&](cairo_t* c) { Circle(c, px - pr * 0.32, py - pr * 0.36, pr * 0.34); }, kWhite);
    if (open < 0.98) {
        // The lid's edge slides from the top of the eye at open = 1 to the bottom at 0; open = 0.5
        // puts it on cy. The rectangle starts 2 outside the eye, and the extra 2 in its height
        // makes it end exactly on lidY.
        const double lidY = cy - ry + 2 * ry * (1 - open);
        cairo_new_path(cr);
        cairo_rectangle(cr, cx - rx - 2, cy - ry - 2, 2 * rx + 4, lidY - (cy - ry) + 2);
        SetColour(cr, lid);
        cairo_fill(cr);
        Line(cr, {cx - rx, lidY}, {cx + rx, lidY}, outline);
    }
    // The clip must go before the outline is stroked, or the outer half of the line would be cut
    // off.
    cairo_restore(cr);
    Stroke(cr, sclera, outline);
}

}  // namespace assetgen
