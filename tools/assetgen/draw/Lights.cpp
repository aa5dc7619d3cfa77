/*
 * Draws glows, flames, smoke, shadows and other light effects, most of them as soft layers that
 * fade out where they meet the picture's border. A caller gives the area its layer covers and a
 * callback that paints it; SoftLayer measures the area and SoftLayerWithin decides whether a fade
 * is needed. If so, the callback paints into a group, which is laid down through a mask built from
 * the fade and from the ink already there. If not, it paints directly. The callback runs at most
 * once, and the mask reflects what is under the layer at that moment, so layers must be drawn from
 * back to front.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "draw/Draw.h"
#include "draw/Edges.h"

namespace assetgen {

namespace {

// Pixels over which a soft layer fades out toward a border of the picture it is drawn into; no
// more than a quarter of the picture's side, so thin pictures keep their middle, nor than half
// the layer's own size, so a small mark near the border does not vanish.
constexpr double kSoftBorder = 12;

// How a soft layer reaching from `from` to `to` fades along one axis of a picture `side` pixels
// long from pixel `start` of its surface: toward each end it reaches, from nothing on the
// outermost pixel to all of it `width` pixels in, eased between.
struct AxisFade {
    // On a side of 100, a layer from -5 to 45 fades over min(12, 25, 25) = 12 pixels, and on a
    // side of 20 over 5. An end counts as reached once the layer touches any part of the outermost
    // pixel, so low holds for from = 0.5 with start 0 but not for from = 1.
    AxisFade(int start, int side, double from, double to)
        : start(start),
          side(side),
          width(std::min({kSoftBorder, side / 4.0, (to - from) / 2})),
          low(from < start + 1),
          high(to > start + side - 1) {}
    bool Any() const { return low || high; }

    int start, side;
    double width;
    bool low, high;

    // Takes a pixel of the surface and counts it from the picture's own start. With a width of 12,
    // the outermost pixel keeps nothing, the one 6 in keeps half and the one 12 in keeps all. A
    // layer that reaches both ends gets the product of the two ramps.
    double At(int i) const {
        auto ramp = [&](int from) {
            const double t = std::clamp(from / width, 0.0, 1.0);
            return t * t * (3 - 2 * t);
        };
        i -= start;
        return (low ? ramp(i) : 1.0) * (high ? ramp(side - 1 - i) : 1.0);
    }
};

// Alpha of an image surface at a device pixel; 0 outside it.
int AlphaAt(cairo_surface_t* s, int x, int y) {
    if (cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return 0;
    double ox = 0, oy = 0;
    // A group's surface covers just the clipped area and carries an offset that says where it
    // sits. Adding the offset turns a pixel of the picture into a pixel of this surface; without
    // it, the wrong ink would be read.
    cairo_surface_get_device_offset(s, &ox, &oy);
    x += int(ox);
    y += int(oy);
    if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) ||
        y >= cairo_image_surface_get_height(s))
        return 0;
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    switch (cairo_image_surface_get_format(s)) {
        case CAIRO_FORMAT_ARGB32:
            // Cairo stores a pixel as one native-endian word with alpha on top, so reading the
            // word whole works on either byte order.
            return int(reinterpret_cast<const uint32_t*>(row)[x] >> 24);
        case CAIRO_FORMAT_A8:
            return row[x];
        default:
            return 255;
    }
}

// How much of a soft layer each pixel of the box (x0, y0, w, h) keeps, as an A8 surface: the
// fades toward the borders, but all of it wherever the picture (or the group being drawn) is
// already opaque, since a layer ending over ink leaves no edge to see. Null when every pixel
// keeps all.
cairo_surface_t* BorderMask(cairo_t* cr, const AxisFade& fx, const AxisFade& fy, int x0, int y0,
                            int w, int h) {
    cairo_surface_t* target = cairo_get_target(cr);
    cairo_surface_t* group = cairo_get_group_target(cr);
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(target);
    if (group != target) cairo_surface_flush(group);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    bool whole = true;
    for (int y = 0; y < h; ++y) {
        const double ay = fy.At(y0 + y);
        for (int x = 0; x < w; ++x) {
            const double fade = ay * fx.At(x0 + x);
            double under = AlphaAt(target, x0 + x, y0 + y) / 255.0;
            // The group will be laid over the target, so their alphas combine as they would then:
            // 0.5 over 0.5 covers 0.75.
            if (group != target) under += (1 - under) * AlphaAt(group, x0 + x, y0 + y) / 255.0;
            // Ink below gives back what the fade takes away: fade 0.25 over ink of 0.5 keeps
            // 0.625, stored as 159. Over full ink the result is 255 whatever the fade.
            const long keep = std::lround(255 * (fade + (1 - fade) * under));
            data[y * stride + x] = static_cast<unsigned char>(keep);
            whole = whole && keep == 255;
        }
    }
    // Cairo must be told that the bytes were written behind its back before it uses the surface.
    cairo_surface_mark_dirty(mask);
    // The mask would change nothing, so it is freed here and the caller draws directly. Otherwise
    // the caller owns the mask and must destroy it.
    if (whole) {
        cairo_surface_destroy(mask);
        return nullptr;
    }
    return mask;
}

// Three stops make two straight slopes: alpha 0.8 with at = 0.5 and share = 0.5 runs 0.8, 0.4, 0.
// The colour stays the same at the last stop, so just the opacity falls.
void AddFalloff(cairo_pattern_t* p, Rgb c, double alpha, Falloff f) {
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, f.at, c.r, c.g, c.b, alpha * f.share);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
}

// One tongue of a three-layer flame along +x from the origin.
std::vector<Pt> FlameOutline(double len, double w, double phase, double seed) {
    // Phase counts whole turns, so 0 and 1 give the same outline and a loop closes. The seed sets
    // how far apart the flicker of two tongues is.
    const double s = std::sin(kTau * phase + seed);
    const double c = std::cos(kTau * phase + seed * 1.7);
    // The tip sways by up to 0.22 of w and the length changes by up to 8 percent. Points nearer
    // the tip take a larger share of the sway, while the base stays put, so the tongue bends
    // rather than swings. The points run from behind the base along the -y edge to the tip and
    // back along the other edge.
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

void SoftLayerWithin(cairo_t* cr, double ux0, double uy0, double ux1, double uy1,
                     const std::function<void()>& draw) {
    cairo_surface_t* target = cairo_get_target(cr);
    // The mask needs pixels it can read, so on any other kind of surface the layer is drawn
    // without a fade.
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return draw();
    const PictureBox picture = PictureBoxOf(target);
    // The box in the picture's pixels, around its four corners however the context is turned.
    constexpr double kFar = std::numeric_limits<double>::infinity();
    double ex0 = kFar, ey0 = kFar, ex1 = -kFar, ey1 = -kFar;
    // All four corners count because a turn can make any of them the outermost: a square reaching
    // 10 each way, turned by 45 degrees, reaches about 14.1.
    for (auto [x, y] : {std::pair{ux0, uy0}, {ux1, uy0}, {ux0, uy1}, {ux1, uy1}}) {
        cairo_user_to_device(cr, &x, &y);
        ex0 = std::min(ex0, x), ey0 = std::min(ey0, y);
        ex1 = std::max(ex1, x), ey1 = std::max(ey1, y);
    }
    // Only toward the borders whose outermost pixels it reaches; elsewhere it ends on its own.
    const AxisFade fx(picture.x, picture.width, ex0, ex1), fy(picture.y, picture.height, ey0, ey1);
    if (!fx.Any() && !fy.Any()) return draw();
    // Rounded outward to whole pixels and cut to the picture, so the mask and the group are no
    // larger than what can show.
    const int x0 = std::max(picture.x, int(std::floor(ex0)));
    const int y0 = std::max(picture.y, int(std::floor(ey0)));
    const int x1 = std::min(picture.x + picture.width, int(std::ceil(ex1)));
    const int y1 = std::min(picture.y + picture.height, int(std::ceil(ey1)));
    // A layer wholly off the picture is skipped, and draw is not called.
    if (x1 <= x0 || y1 <= y0) return;
    cairo_surface_t* mask = BorderMask(cr, fx, fy, x0, y0, x1 - x0, y1 - y0);
    if (!mask) return draw();

    // The caller's matrix is kept so that draw works in its own coordinates, while the box and the
    // mask are placed in device pixels.
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    // Clipping before the group is pushed keeps the group's surface down to the box.
    cairo_clip(cr);
    cairo_set_matrix(cr, &m);
    cairo_push_group(cr);
    // The clip is applied once, when the layer is laid down; twice would thin its soft rim.
    cairo_reset_clip(cr);
    draw();
    cairo_pop_group_to_source(cr);
    // A source keeps the matrix it was set under, so resetting the matrix here places the mask
    // without moving the group.
    cairo_identity_matrix(cr);
    cairo_mask_surface(cr, mask, x0, y0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

// The extents are those of the bare path without any line width, so reach must make up for strokes
// or blur drawn beyond it. Reach is in the caller's units and grows with its scale. The path is
// cleared afterwards so that draw doesn't inherit it.
void SoftLayer(cairo_t* cr, const PathFn& covers, const std::function<void()>& draw, double reach) {
    cairo_save(cr);
    cairo_new_path(cr);
    covers(cr);
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    cairo_new_path(cr);
    cairo_restore(cr);
    SoftLayerWithin(cr, x0 - reach, y0 - reach, x1 + reach, y1 + reach, draw);
}

void Faded(cairo_t* cr, double alpha, const PathFn& covers, const std::function<void()>& draw,
           double reach) {
    // The parts are joined at full strength and thinned once. Drawn one by one at 0.5, two
    // overlapping parts would cover 0.75 where they meet and show their seams.
    const auto layer = [&] {
        cairo_push_group(cr);
        draw();
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    };
    // An opaque drawing is not a soft layer, so it keeps its full strength up to the border.
    if (alpha < 1)
        SoftLayer(cr, covers, layer, reach);
    else
        layer();
}

// A soft ellipse of colour, turned by angle; shared with the blush of the faces.
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Rgb c,
                 double alpha, Falloff falloff) {
    // Scaling by zero would put the context into an error state, and later drawing would be
    // ignored.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (angle != 0) cairo_rotate(cr, angle);
    // In the scaled space the ellipse is a unit circle, so one radial gradient fits every
    // proportion and both the extents and the fill use the same disc.
    cairo_scale(cr, rx, ry);
    auto disc = [](cairo_t* c) { cairo_arc(c, 0, 0, 1, 0, kTau); };
    SoftLayer(cr, disc, [&] {
        cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        AddFalloff(g, c, alpha, falloff);
        cairo_set_source(cr, g);
        cairo_new_path(cr);
        disc(cr);
        cairo_fill(cr);
        // The context holds its own reference to the source, so this one can be dropped.
        cairo_pattern_destroy(g);
    });
    cairo_restore(cr);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha, Falloff falloff) {
    if (r <= 0) return;
    auto disc = [&](cairo_t* c) { Circle(c, cx, cy, r); };
    SoftLayer(cr, disc, [&] {
        cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        AddFalloff(p, c, alpha, falloff);
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        disc(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha,
           Falloff falloff) {
    SoftEllipse(cr, cx, cy, rx, ry, angle, kHighlight, alpha, falloff);
}

void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Just the height is scaled: rx = 20 and ry = 5 squash a circle of radius 20 to a quarter of
    // its height, and the gradient with it.
    cairo_scale(cr, 1, ry / rx);
    auto disc = [&](cairo_t* c) { Circle(c, 0, 0, rx); };
    SoftLayer(cr, disc, [&] {
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
        AddFalloff(p, kShade, alpha, {0.6, 0.6});
        cairo_set_source(cr, p);
        cairo_new_path(cr);
        disc(cr);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    });
    cairo_restore(cr);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    // The glow is a soft layer and fades at a border; the star over it is filled directly and does
    // not.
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
    // Four curves run from tip to tip, and their control points sit close to the centre, which
    // pinches the sides. With r = 10 and bend = 0.5, the first curve is pulled to 0.9 right and
    // 1.8 up, then 1.8 right and 0.9 up. The other three repeat it around the centre.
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
    // Painted from the largest to the smallest, each over the last. For len = 100 the lengths are
    // 100, 81.8, 64.25 and about 49.3, because k sets just part of the size and the core stays
    // visible.
    const Layer layers[] = {
        {Hex(0xe8432a), 1.0}, {Hex(0xff9a2e), 0.72}, {Hex(0xffe45c), 0.45}, {Hex(0xfff8d8), 0.22}};
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // Licks reach out at most 1.28 x wide from the middle and a little past the tip.
    const auto covers = [&](cairo_t* c) {
        // The area also takes in the round back, which reaches 0.95 of wide behind the base.
        cairo_rectangle(c, -wide, -wide * 1.6, len * 1.1 + wide, wide * 3.2);
    };
    SoftLayer(cr, covers, [&] {
        for (int i = 0; i < 4; ++i) {
            const double l = len * (0.35 + 0.65 * layers[i].k);
            const double w = wide * (0.3 + 0.7 * layers[i].k);
            // The offset keeps the layers from rippling in step. Phase is in radians here, so a
            // loop closes after kTau, unlike Flame, where it closes after 1.
            const double ph = phase + i * 1.3;
            // Outline points: the upper edge out to the tip, the lower edge back, then the round
            // back behind the base.
            std::vector<Pt> pts;
            const int steps = 7;
            for (int k = 0; k <= steps; ++k) {
                const double t = static_cast<double>(k) / steps;
                // The half width falls to zero at the tip, so both edges meet in one point there.
                // The ripple changes it by up to 28 percent, and the sideways sway grows with t
                // from nothing at the base.
                const double half = w * std::pow(1 - t, 0.85) * (1 + 0.28 * std::sin(t * 9 + ph));
                pts.push_back({l * t, -half + std::sin(ph + t * 3) * w * 0.25 * t});
            }
            // Starts one step short of the tip, which the upper edge already holds, and stops
            // before the base, which the back rounds off. The added 2 puts this edge's ripple out
            // of step with the upper one.
            for (int k = steps - 1; k >= 1; --k) {
                const double t = static_cast<double>(k) / steps;
                const double half =
                    w * std::pow(1 - t, 0.85) * (1 + 0.28 * std::sin(t * 9 + ph + 2));
                pts.push_back({l * t, half + std::sin(ph + t * 3) * w * 0.25 * t});
            }
            for (int k = 1; k <= 5; ++k) {
                // The angles go from 120 to 240 degrees, from the lower side round to the upper,
                // which leads back to the first point and closes the loop.
                const double a = kPi / 2 + kPi * k / 6;
                pts.push_back({w * 0.95 * std::cos(a), w * std::sin(a)});
            }
            auto tongue = [&](cairo_t* c) { SmoothClosed(c, pts, 0.9); };
            cairo_new_path(cr);
            tongue(cr);
            SetColour(cr, layers[i].c, alpha);
            cairo_fill(cr);
            // The outermost tongue is outlined before the inner ones are painted, so they lie over
            // the line; a faint flame goes without it.
            if (i == 0 && alpha > 0.5) Stroke(cr, tongue, kOutlineWidthSmall);
        }
    });
    cairo_restore(cr);
}

void Flame(cairo_t* cr, Pt base, double angle, double length, double width, double phase,
           const FlameColours& colours, double outline) {
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    cairo_rotate(cr, angle);
    auto layer = [&](double lf, double wf, double seed) {
        const auto pts = FlameOutline(length * lf, width * wf, phase, seed);
        // The returned function carries the points by value, because it is used after this call
        // has ended.
        return [pts](cairo_t* c) { SmoothClosed(c, pts); };
    };
    const auto outer = layer(1.0, 1.0, 0.0);
    Fill(cr, outer, colours.outer);
    Fill(cr, layer(0.74, 0.72, 1.3), colours.middle);
    Fill(cr, layer(0.46, 0.44, 2.1), colours.inner);
    // Stroked last, so the inner colours cannot cover the outline.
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
        // The circles are 72 degrees apart, plus up to 43 degrees set by the seed, so they keep
        // their order around the middle. The same seed gives the same puff in every frame.
        const double a = kTau * (k / 5.0 + QuickHash01(seed, k) * 0.12);
        centres.push_back({cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.4});
        radii.push_back(r * (0.42 + 0.16 * QuickHash01(seed + 7, k)));
    }
    auto all = [&](cairo_t* c) {
        for (size_t k = 0; k < centres.size(); ++k) Circle(c, centres[k].x, centres[k].y, radii[k]);
    };
    // Smoke and steam: a soft layer, however solid it is drawn.
    const auto covers = [&](cairo_t* c) {
        for (size_t k = 0; k < centres.size(); ++k)
            Circle(c, centres[k].x, centres[k].y, radii[k] + kOutlineWidthSmall);
    };
    SoftLayer(cr, covers, [&] {
        // The puff is built at full strength in a group and thinned once, so the strokes hidden
        // under the fill stay hidden.
        cairo_push_group(cr);
        // Outline of the union: every circle stroked wide, then all filled over the inner
        // strokes.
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
                    // Each circle is shaded through a copy of itself moved down and right, held
                    // inside the puff by the clip. Where copies overlap the shade deepens: two at
                    // 0.12 give about 0.23.
                    Circle(c, centres[k].x + radii[k] * 0.3, centres[k].y + radii[k] * 0.35,
                           radii[k]);
                },
                kShade, 0.12);
        Gloss(cr, cx - r * 0.25, cy - r * 0.3, r * 0.35, r * 0.2, 0, 0.4, kSoftGloss);
        cairo_restore(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    });
}

void DriftingSpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count,
                        double phase, Rgb colour, double alpha) {
    for (int k = 0; k < count; ++k) {
        // A single line goes in the middle; the general formula would divide zero by zero.
        const double t = count == 1 ? 0.5 : static_cast<double>(k) / (count - 1);
        const double y = y0 + (y1 - y0) * t;
        // Each line wraps at its own moment: phase 0.9 with a hash of 0.3 gives 0.2. For phases
        // from 0 up, adding 1 changes nothing, so the drift loops. As a line moves on, its opacity
        // falls toward 0.4 of alpha, which softens its jump back.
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
        // Centres the rows on y: 3 lines spaced 6 apart lie at -6, 0 and 6. Length and start come
        // from the row number, so the lines hold still from frame to frame.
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
    const auto puff = [&](cairo_t* p) {
        Circle(p, cx - r * 0.45, cy + r * 0.15, r * 0.62);
        Circle(p, cx + r * 0.1, cy - r * 0.2, r * 0.75);
        Circle(p, cx + r * 0.55, cy + r * 0.2, r * 0.55);
    };
    SoftLayer(cr, puff, [&] {
        cairo_save(cr);
        // The three circles are one opaque shape inside the group, and alpha is applied to the
        // whole.
        cairo_push_group(cr);
        SetColour(cr, c);
        puff(cr);
        cairo_fill(cr);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    });
}

void Bubble(cairo_t* cr, double cx, double cy, double r, double alpha) {
    const double outline = r > 6 ? 1.6 : 1.1;
    // The rim is centred on r and reaches half its width beyond it; the area allows for the whole
    // width.
    SoftLayer(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, r + outline); },
        [&] {
            cairo_save(cr);
            SetColour(cr, Hex(0xd9f4ff), 0.45 * alpha);
            Circle(cr, cx, cy, r);
            cairo_fill_preserve(cr);
            SetColour(cr, kOutline, 0.7 * alpha);
            cairo_set_line_width(cr, outline);
            cairo_stroke(cr);
            SetColour(cr, kHighlight, 0.9 * alpha);
            cairo_new_path(cr);
            // From 198 to 261 degrees, which is the upper left with y pointing down.
            cairo_arc(cr, cx, cy, r * 0.62, kPi * 1.1, kPi * 1.45);
            cairo_set_line_width(cr, std::max(1.0, r * 0.22));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
            cairo_restore(cr);
        });
}

}  // namespace assetgen
