// Planet 8: a snowwoman in a bonnet who waves a twig arm, and a man frozen in a block of ice.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Draws planet 8's snowwoman and the man in the ice block, and registers both during static
// initialisation. Each picture is rebuilt from scratch for a frame number, with no state kept
// between calls: motion comes from the frame index, the loop angle, and Hash01 values that scatter
// flakes, mist and icicles. Order of painting matters throughout, because later shapes hide the
// roots and joins of earlier ones. In the ice block it also makes the man look enclosed, since
// translucent ice is laid over him inside a shared clip.
const Rgb kSnow = Hex(0xf6fbff);
const Rgb kTwig = Hex(0x8a5a3c);
const Rgb kCoal = Hex(0x2a2540);

void Snowflake(cairo_t* cr, double x, double y, double r, double alpha) {
    cairo_save(cr);
    // Three full diameters, 60 degrees apart, give the six points.
    for (int i = 0; i < 3; ++i) {
        const double a = i * kPi / 3;
        cairo_new_path(cr);
        cairo_move_to(cr, x - r * std::cos(a), y - r * std::sin(a));
        cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        StrokePath(cr, 1.4, kSnow, alpha);
    }
    cairo_restore(cr);
}

// The angle is in radians with y pointing down, so negative values raise the arm. From (81, 68)
// with length 30, an angle of -0.9 puts the hand near (99.6, 44.5) and -1.35 near (87.6, 38.7).
void TwigArm(cairo_t* cr, const Pt& from, double angle, double len) {
    const Pt hand{from.x + len * std::cos(angle), from.y + len * std::sin(angle)};
    OutlinedLine(cr, {from, hand}, 3, kTwig, 1.6, false);
    for (int s : {-1, 1}) {
        const double a = angle + s * 0.6;
        OutlinedLine(cr, {hand, {hand.x + 8 * std::cos(a), hand.y + 8 * std::sin(a)}}, 2.2, kTwig,
                     1.4, false);
    }
    const Pt mid{from.x + len * 0.6 * std::cos(angle), from.y + len * 0.6 * std::sin(angle)};
    OutlinedLine(cr, {mid, {mid.x + 7 * std::cos(angle - 0.9), mid.y + 7 * std::sin(angle - 0.9)}},
                 2, kTwig, 1.4, false);
}

// Snowwoman: three snowballs, a pink bonnet, a scarf, a carrot nose; one arm waves at 1 fps.
void Snowwoman(cairo_t* cr, double, double, int f, int) {
    const double cx = 66;
    // Snowflakes drifting down, a new spot each frame.
    for (int i = 0; i < 6; ++i) {
        const double x = 8 + Hash01(i, 1) * 116;
        // Moves a flake down 22 units per frame and wraps it at 140. A hash of 0.9 starts at 126;
        // on frame 1 that becomes 148, wraps to 8, and is drawn at 11.
        const double y = std::fmod(Hash01(i, 2) * 140 + f * 22, 140) + 3;
        // Keeps the column behind the body free of flakes. The test uses x, which has no frame
        // term, so a flake does not blink in and out as it falls.
        if (std::fabs(x - cx) < 26) continue;
        Snowflake(cr, x, y, 3 + 2 * Hash01(i, 3), 0.85);
    }
    const double waves[] = {-0.9, -1.35, -0.9, -1.35};
    // Both arms are painted before the snowballs, and their shoulder ends lie inside the middle
    // ball's radius of 19, so the joins are hidden.
    TwigArm(cr, {cx - 15, 70}, kPi + 0.45, 28);
    TwigArm(cr, {cx + 15, 68}, waves[f % 4], 30);
    const Look snow{.fill = kSnow, .shade = 0.2, .shadeSize = 0.18};
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, 114, 23); }, snow);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, 76, 19); }, snow);
    for (int i = 0; i < 3; ++i) {
        SetColour(cr, kCoal);
        // The buttons land at 70, 79 and 102. The extra 14 carries the last one past the overlap
        // of the two balls, which lies between 91 and 95, and onto the lower ball.
        Circle(cr, cx, 70 + i * 9 + (i == 2 ? 14 : 0), 2.4);
        cairo_fill(cr);
    }
    // Scarf with a hanging end.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, cx - 16, 52, 32, 8, 4); },
        Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.15, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            Polygon(c, {{cx + 5, 56}, {cx + 13, 56}, {cx + 15, 76}, {cx + 6, 74}});
        },
        Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.15, false});
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + 7 + i * 2.6, 74 - i * 0.2);
        cairo_line_to(cr, cx + 7 + i * 2.6, 78);
        StrokePath(cr, 1.6, Hex(0xff6b8b));
    }
    // Head.
    Look head = snow;
    // Changes a copy, so the gloss goes on the head and not on the two body balls already drawn
    // with the shared look.
    head.gloss = true;
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, 38, 15); }, head);
    const EyeLook eye{
        .open = f == 2 ? 0.05 : 1, .pupil = 0.9, .iris = kCoal, .outline = 1.4, .lashes = true};
    Eye(cr, cx - 5.5, 35, 2.8, eye);
    Eye(cr, cx + 5.5, 35, 2.8, eye);
    Shape(
        cr,
        [&](cairo_t* c) {
            Polygon(c, {{cx - 1, 38}, {cx + 11, 41}, {cx - 1, 42.5}});
        },
        Look{Hex(0xff8a3d), 1.4, 0.2, 0.3, 0.4, 0.15, false});
    Blush(cr, cx - 9, 42, 3, 2, 0.7);
    Blush(cr, cx + 9, 42, 3, 2, 0.7);
    Smile(cr, cx - 1, 45.5, 7, 0, 1.8);
    // Bonnet with a flower.
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx - 18, 34);
            cairo_curve_to(c, cx - 19, 14, cx + 19, 14, cx + 18, 34);
            cairo_curve_to(c, cx + 12, 27, cx - 12, 27, cx - 18, 34);
            cairo_close_path(c);
        },
        Look{Hex(0xb58cff), kOutlineWidthSmall, 0.25, 0.3, 0.4, 0.12, false});
    // Petal centres are 72 degrees apart on a ring of radius 3.5. Neighbours are about 4.1 units
    // apart, less than two petal radii, so they overlap without gaps, and the orange disc painted
    // last covers the middle.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * kPi / 5;
        Shape(
            cr,
            [&](cairo_t* c) { Circle(c, cx + 10 + 3.5 * std::cos(a), 22 + 3.5 * std::sin(a), 3); },
            Hex(0xffd23f), 1.2);
    }
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx + 10, 22, 2); }, Hex(0xff8a3d), 1);
}

// Frozen man: a startled fellow in a beanie locked in a block of ice; he shivers, the ice
// glints and cold mist curls off it.
void FrozenMan(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    // The block spans 28.5 to 113.5 across and 33.5 to 118.5 down; its edges and centre position
    // nearly everything else in the picture.
    const double x0 = 28.5, y0 = 33.5, s = 85;
    const double cx = x0 + s / 2, cy = y0 + s / 2;
    // Mist.
    for (int i = 0; i < 4; ++i) {
        // The cast matters: f / n in integers would be 0 for f below n and freeze the mist. A hash
        // of 0.7 at frame 4 of 8 gives 1.2, which wraps to 0.2. Opacity falls to nothing as t
        // nears 1, so the jump back to the start is not noticeable.
        const double t = std::fmod(Hash01(i, 5) + static_cast<double>(f) / n, 1.0);
        const double side = i % 2 ? 1 : -1;
        SoftPuff(cr, cx + side * (s / 2 + 6 + t * 14), y0 + 20 + i * 16 - t * 10, 6 + t * 6,
                 Hex(0xe8fbff), 0.45 * (1 - t));
    }
    // Icicles under the block.
    for (int i = 0; i < 5; ++i) {
        // The icicles begin 4 units above the block's bottom edge, and the block painted
        // afterwards covers those tops.
        const double ix = x0 + 12 + i * 15, len = 10 + 8 * Hash01(i, 4);
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{ix - 5, y0 + s - 4}, {ix + 5, y0 + s - 4}, {ix, y0 + s + len}});
            },
            Look{Hex(0xc8f2ff), kOutlineWidthSmall, 0.2, 0.25, 0.5, 0.15, false});
    }
    // Shared by the clip and the final outline, so the ice and its border cannot drift apart.
    auto block = [&](cairo_t* c) { RoundedRect(c, x0, y0, s, s, 12); };
    // The man inside, drawn first so the ice lies over him.
    ClipTo(cr, block, [&] {
        SetColour(cr, Hex(0x9fe3ff));
        // Paint floods the whole clip region, so this has to stay inside ClipTo or it would cover
        // the mist and icicles.
        cairo_paint(cr);
        const double jit = 1.0 * std::sin(ph * 3);
        cairo_save(cr);
        cairo_translate(cr, cx + jit, cy + 4);
        // Arms flung up in surprise.
        for (int sd : {-1, 1}) {
            // Multiplying by 12.0 keeps the value a double; a plain int expression would be a
            // narrowing conversion inside the braces.
            OutlinedLine(cr, {{sd * 12.0, 8}, {sd * 24.0, -6}, {sd * 26.0, -20}}, 7, Hex(0xff8a3d),
                         kOutlineWidthSmall);
            Shape(
                cr, [&](cairo_t* c) { Circle(c, sd * 26, -22, 5); }, Hex(0x9ab8ff),
                kOutlineWidthSmall);
        }
        // Parka body.
        Shape(
            cr, [](cairo_t* c) { RoundedRect(c, -16, 2, 32, 34, 10); },
            Look{Hex(0xff8a3d), kOutlineWidthSmall, 0.25, 0.25, 0.35, 0.1, false});
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 4);
        cairo_line_to(cr, 0, 34);
        StrokePath(cr, 2, Hex(0xb8561c));
        // Head, cold blue.
        Shape(
            cr, [](cairo_t* c) { Circle(c, 0, -10, 14); },
            Look{Hex(0x9ab8ff), kOutlineWidthSmall, 0.25, 0.2, 0.4, 0.1, false});
        const EyeLook eye{.pupil = 0.45, .outline = 1.5};
        Eye(cr, -5.5, -12, 4.5, eye);
        Eye(cr, 5.5, -12, 4.5, eye);
        // Chattering teeth.
        const double chatter = (f % 2) ? 1.5 : 0;
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, -6, -4, 12, 5 + chatter, 2); }, Hex(0xffffff),
            1.4);
        // The line between the teeth moves by half the growth in height, so it stays in the
        // middle: at -1.5 when they are 5 high and at -0.75 when they are 6.5 high.
        cairo_new_path(cr);
        cairo_move_to(cr, -6, -1.5 + chatter * 0.5);
        cairo_line_to(cr, 6, -1.5 + chatter * 0.5);
        StrokePath(cr, 1, kOutline);
        Shape(
            cr, [](cairo_t* c) { Ellipse(c, 0, -7.5, 3, 2.2); }, Hex(0xff8fb1), 1.2);
        // Striped beanie with a bobble.
        Shape(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, -14, -14);
                cairo_curve_to(c, -14, -30, 14, -30, 14, -14);
                cairo_close_path(c);
            },
            Look{Hex(0xff6b8b), kOutlineWidthSmall, 0.2, 0.3, 0.3, 0.1, false});
        SetColour(cr, kSnow);
        cairo_rectangle(cr, -13, -20, 26, 3);
        cairo_fill(cr);
        Shape(
            cr, [](cairo_t* c) { Circle(c, 0, -27, 4); }, kSnow, 1.4);
        // Ends the shaking offset here, so the shiver marks, tint, facets and glint stay still
        // with the block.
        cairo_restore(cr);
        // Shiver marks.
        for (int sd : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx + sd * 36, cy - 6);
            cairo_line_to(cr, cx + sd * 33, cy - 2);
            cairo_line_to(cr, cx + sd * 36, cy + 2);
            StrokePath(cr, 1.6, Hex(0x2f6fb8), 0.6 + 0.4 * std::sin(ph * 3));
        }
        // The ice over him: a milky tint, facets and frost in the corners.
        SetColour(cr, Hex(0xdff8ff), 0.38);
        cairo_paint(cr);
        SetColour(cr, kHighlight, 0.35);
        Polygon(cr, {{x0, y0}, {x0 + 34, y0}, {x0, y0 + 30}});
        cairo_fill(cr);
        SetColour(cr, Hex(0x5ab8ff), 0.2);
        Polygon(cr, {{x0 + s, y0 + s}, {x0 + s - 40, y0 + s}, {x0 + s, y0 + s - 36}});
        cairo_fill(cr);
        // Glint sweeping across.
        const double gx = x0 - 30 + (s + 60) * f / n;
        // With n at 8 the band's top left corner starts at -1.5, left of the block, and reaches 71
        // on frame 4. A full n would put it at 143.5 with its lower corner on the right edge, so
        // the loop restarts while the band is out of sight.
        SetColour(cr, kHighlight, 0.5);
        Polygon(cr, {{gx, y0}, {gx + 10, y0}, {gx - 20, y0 + s}, {gx - 30, y0 + s}});
        cairo_fill(cr);
    });
    // Stroked after the clip has ended; inside it, the outer half of the line would be cut away.
    Stroke(cr, block, kOutlineWidth);
    // Snow cap on the block.
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, x0 + 4, y0 + 4);
            cairo_curve_to(c, x0 + 10, y0 - 9, x0 + 30, y0 - 6, x0 + 42, y0 - 4);
            cairo_curve_to(c, x0 + 56, y0 - 10, x0 + 78, y0 - 8, x0 + s - 3, y0 + 4);
            cairo_curve_to(c, x0 + 60, y0 + 8, x0 + 30, y0 + 9, x0 + 4, y0 + 4);
            cairo_close_path(c);
        },
        Look{kSnow, kOutlineWidthSmall, 0.18, 0.3, 0, 0.1, false});
    Twinkle(cr, x0 + s - 10, y0 + 14, 4 + 3 * (0.5 + 0.5 * std::sin(ph)), kHighlight, 1);
}

// The first entry's 4 matches the length of the waves table, and the second's even 8 lets the
// chattering teeth keep alternating when the loop wraps.
const bool kRegistered = RegisterPlanetAtlas(8, {4, 132, 144, Snowwoman}, {8, 142, 146, FrozenMan});

}  // namespace

}  // namespace assetgen
