// Regular pool 1-5: tissue box, wheel, fire ball, washing machine, fridge.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/item/ItemArt.h"

namespace assetgen::item {

namespace {

// Draws five household obstacles as looping animations with cairo and adds them to the caller's
// list of regions. AddHouseholdA hands each drawing function to AddRun with a name, a frame count
// and a frame size. Each function paints one frame from nothing but the frame number f and the
// frame count n, so no state passes from one frame to the next. Positions are absolute pixels and
// the two size arguments are ignored, so a changed frame size needs changed coordinates too.
// Painting runs from back to front: later shapes hide parts of earlier ones, and the order of the
// calls matters.
const Rgb kChrome = Hex(0xc9d6e3);

// A chrome ring: dark outline, metal band, a bright arc on its upper left.
void ChromeRing(cairo_t* cr, double cx, double cy, double r, double band) {
    // The radius r is the middle of the band, since a stroke spreads equally to both sides of its
    // path. The dark stroke is wider by two outline widths, which leaves one outline width showing
    // on each side once the metal goes over it.
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    StrokePath(cr, band + 2 * kOutlineWidth, kOutline);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    StrokePath(cr, band, kChrome);
    cairo_new_path(cr);
    // Cairo's y axis points down, so angles from pi to 1.5 pi cover the upper left and the shaded
    // arc below covers the lower right. The path has to be cleared first, because cairo_arc joins
    // itself to any current point with a straight line.
    cairo_arc(cr, cx, cy, r, kPi * 1.0, kPi * 1.5);
    StrokePath(cr, band * 0.35, kHighlight, 0.9);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, kPi * 0.05, kPi * 0.55);
    StrokePath(cr, band * 0.35, kShade, 0.35);
}

// Tissue box: a flowered box, a tissue fluttering out of its slot.
void TissueBox(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double sway = std::sin(ph);
    // The tissue, behind the box top.
    auto tissue = [&](cairo_t* c) {
        // The sway moves the tip 7 pixels either way, from x 16 to x 30, while the base points at
        // y 19 stay fixed, so the tissue bends instead of sliding out of the box.
        const double tip = 23 + sway * 7;
        SmoothClosed(c,
                     {{15, 19},
                      {17, 11},
                      {tip - 4, 5 + std::fabs(sway)},
                      {tip, 1.5},
                      {tip + 5, 6 - sway},
                      {31 - sway, 11},
                      {33, 19}},
                     0.9);
    };
    const Look paper{.fill = Hex(0xffffff), .outline = kOutlineWidthSmall, .shade = 0.18};
    Shape(cr, tissue, paper);
    cairo_new_path(cr);
    cairo_move_to(cr, 23 + sway * 5, 5);
    cairo_curve_to(cr, 22, 10, 25, 13, 24, 18);
    StrokePath(cr, 1.2, Hex(0xb9c6e8));

    // Top face and front face.
    const Rgb blue = Hex(0x59b7ff);
    // The top is a trapezium whose lower edge meets the front face at y 19. It starts at y 13 and
    // so covers the lower part of the tissue drawn above.
    auto top = [](cairo_t* c) { Polygon(c, {{10, 13}, {38, 13}, {40, 19}, {7, 19}}); };
    auto front = [](cairo_t* c) { RoundedRect(c, 7, 19, 33, 18, 2.5); };
    Look look{.fill = blue, .outline = kOutlineWidthSmall};
    Shape(cr, front, look, [&] {
        // Little white flowers on the print.
        for (int i = 0; i < 4; ++i) {
            const double x = 11 + i * 8.5, y = 25 + (i % 2) * 6;
            for (int k = 0; k < 5; ++k) {
                const double a = k * 2 * kPi / 5;
                SetColour(cr, Hex(0xffffff), 0.85);
                Circle(cr, x + 1.8 * std::cos(a), y + 1.8 * std::sin(a), 1.3);
                cairo_fill(cr);
            }
            SetColour(cr, Hex(0xffd23f));
            Circle(cr, x, y, 1.1);
            cairo_fill(cr);
        }
    });
    // The same look is reused for the top face: only the fill and the shade change, and the thin
    // outline carries over.
    look.fill = Lighter(blue, 0.35);
    look.shade = 0.1;
    Shape(cr, top, look);
    // Slot with the tissue rising from it.
    SetColour(cr, Hex(0x24305e));
    Ellipse(cr, 24, 16, 8.5, 1.8);
    cairo_fill(cr);
    // The tissue is painted again over the top face and the slot, but only above y 16, the middle
    // of the slot. The slot's front half, down to y 17.8, stays dark in front of it, which makes
    // the tissue seem to come out of the hole.
    ClipTo(
        cr, [](cairo_t* c) { cairo_rectangle(c, 0, 0, 48, 16); },
        [&] { Shape(cr, tissue, paper); });
}

// Wheel: a chunky tyre with a red rim; spokes and tread turn a fifth of a turn per loop.
void Wheel(cairo_t* cr, double, double, int f, int n) {
    const double cx = 63, cy = 63;
    // A fifth of a turn is 72 degrees, exactly the gap between two of the five spokes, so the
    // wheel looks the same when the loop restarts. The 20 tread blocks are 18 degrees apart and
    // move on by four places. Changing the number of spokes, nuts or blocks means checking this
    // divisor again.
    const double spin = LoopAngle(f, n) / 5;
    // Speed swooshes around it.
    for (int i = 0; i < 2; ++i) {
        const double a0 = spin * 5 * 0.2 + i * kPi + 0.4;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 48 + i * 4, a0, a0 + 1.1);
        StrokePath(cr, 3, kHighlight, 0.35);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 54 + i * 3, a0 + 0.3, a0 + 0.9);
        StrokePath(cr, 2, kHighlight, 0.22);
    }
    const Rgb rubber = Hex(0x3b3550);
    // Tread blocks outside the tyre's round.
    for (int i = 0; i < 20; ++i) {
        const double a = spin + i * 2 * kPi / 20;
        cairo_save(cr);
        // After the move and the turn, local x points away from the hub, so a block is 5 deep and
        // 9 along the rim. It spans radius 33 to 38, and the tyre disc of radius 34.5 drawn next
        // hides its inner end.
        cairo_translate(cr, cx + 35.5 * std::cos(a), cy + 35.5 * std::sin(a));
        cairo_rotate(cr, a);
        Shape(
            cr, [](cairo_t* c) { RoundedRect(c, -2.5, -4.5, 5, 9, 1.5); }, rubber,
            kOutlineWidthSmall);
        cairo_restore(cr);
    }
    const Look tyre{.fill = rubber, .highlight = 0.25};
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 34.5); }, tyre);
    // Sidewall groove.
    cairo_new_path(cr);
    Circle(cr, cx, cy, 29);
    StrokePath(cr, 2, Hex(0x5a5373));
    const Look rim{.fill = Hex(0xff5a4e), .shade = 0.3};
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 24); }, rim);
    // This dark disc is the well behind the spokes. It leaves the red rim visible between radius
    // 18.5 and 24, and the spokes stop at 18, just inside it.
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 18.5); }, Hex(0x2a2440), kOutlineWidthSmall);
    // Five chrome spokes.
    for (int i = 0; i < 5; ++i) {
        const double a = spin + i * 2 * kPi / 5;
        OutlinedLine(cr, {{cx, cy}, {cx + 18 * std::cos(a), cy + 18 * std::sin(a)}}, 5.5, kChrome,
                     kOutlineWidthSmall, false);
    }
    const Look hub{.fill = kChrome, .gloss = true};
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 9.5); }, hub);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 4); }, Hex(0xff5a4e), kOutlineWidthSmall);
    for (int i = 0; i < 5; ++i) {
        // The extra pi / 5 puts each nut halfway between two spokes. At radius 6.8 the nuts lie on
        // the hub, between the red cap of radius 4 and the hub's edge at 9.5.
        const double a = spin + kPi / 5 + i * 2 * kPi / 5;
        SetColour(cr, kOutline);
        Circle(cr, cx + 6.8 * std::cos(a), cy + 6.8 * std::sin(a), 1.2);
        cairo_fill(cr);
    }
    // The shine does not use spin, so the light stays still while the wheel turns beneath it.
    Gloss(cr, cx - 14, cy - 18, 9, 4, -0.7, 0.35);
}

// Fire ball: a bright head and a flickering tail streaming right, with embers.
void FireBall(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double hx = 18, hy = 18;
    Glow(cr, hx + 6, hy, 24, Hex(0xff8a3d), 0.5, kBroadGlow);
    for (int i = 0; i < 5; ++i) {
        // Each ember starts at its own point of the cycle and wraps after one loop: an offset of
        // 0.7 at frame 3 of 6 gives 1.2, which becomes 0.2. Without the cast, f / n would be an
        // integer division and stay 0 for every frame below n.
        const double t = std::fmod(Hash01(i, 3) + static_cast<double>(f) / n, 1.0);
        // Over its life an ember moves from x 46 towards 92, and the factor 0.4 + t widens the
        // vertical spread as it goes. It shrinks, reddens and fades at the same time.
        const double x = 46 + t * 46, y = hy + (Hash01(i, 9) - 0.5) * 22 * (0.4 + t);
        const double r = 2.2 * (1 - t) + 0.6;
        SetColour(cr, Mix(Hex(0xffe45c), Hex(0xe8432a), t), 1 - t * 0.7);
        Circle(cr, x, y, r);
        cairo_fill(cr);
    }
    // The length pulses twice per loop and the other sine once. Whole multiples of ph bring both
    // back to their starting values when the loop closes.
    RipplingFlame(cr, hx, hy, 72 + 4 * std::sin(ph * 2), 11, 0.02 * std::sin(ph), ph);
    // The white-hot core of the head.
    cairo_pattern_t* core = cairo_pattern_create_radial(hx - 1, hy - 1, 0, hx, hy, 8);
    cairo_pattern_add_color_stop_rgba(core, 0, 1, 1, 0.97, 1);
    cairo_pattern_add_color_stop_rgba(core, 0.6, 1, 0.93, 0.55, 1);
    // The last stop has zero alpha at radius 8, the same radius as the circle filled below, so the
    // core melts into the flame without a hard edge.
    cairo_pattern_add_color_stop_rgba(core, 1, 1, 0.85, 0.3, 0);
    cairo_set_source(cr, core);
    Circle(cr, hx, hy, 8);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is set as the source, so this
    // only gives up the one received at creation.
    cairo_pattern_destroy(core);
}

// Washing machine: it shakes on its feet, clothes tumble in the drum, soap bubbles rise.
void WashingMachine(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double jx = 1.6 * std::sin(ph * 2), rot = 0.012 * std::sin(ph * 2 + 0.8);
    // Bubbles drift up from the lid; each one rises one full lane per loop.
    for (int i = 0; i < 7; ++i) {
        const double t = std::fmod(Hash01(i, 1) + static_cast<double>(f) / n, 1.0);
        const double x = 48 + Hash01(i, 2) * 70 + 6 * std::sin(t * 5 + i);
        const double y = 66 - t * 62;
        const double r = 3 + 6 * Hash01(i, 4) * (0.5 + t);
        // A bubble is opaque for the first 85 percent of its climb and then fades, for example to
        // 0.4 at t = 0.94. It reaches zero at the top, so its jump back to the bottom is not seen.
        Bubble(cr, x, y, r, t < 0.85 ? 1.0 : (1 - t) / 0.15);
    }
    cairo_save(cr);
    // Shifting to a point near the feet, turning and shifting back makes the machine rock about
    // its base, so the top swings furthest. Everything up to the matching restore shakes with it;
    // the bubbles above were drawn earlier and do not.
    cairo_translate(cr, 83 + jx, 164);
    cairo_rotate(cr, rot);
    cairo_translate(cr, -83, -164);
    // Feet.
    for (double x : {44.0, 122.0}) {
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, x - 6, 158, 12, 11, 3); }, Hex(0x5b5470),
            kOutlineWidthSmall);
    }
    auto body = [](cairo_t* c) { RoundedRect(c, 33, 64, 100, 98, 11); };
    const Look look{.fill = Hex(0xf2f5fb), .shade = 0.22};
    Shape(cr, body, look);
    // Control panel strip.
    ClipTo(cr, body, [&] {
        SetColour(cr, Hex(0x8fd3ff));
        cairo_rectangle(cr, 33, 64, 100, 20);
        cairo_fill(cr);
        SetColour(cr, kOutline);
        cairo_rectangle(cr, 33, 83, 100, 2.5);
        cairo_fill(cr);
    });
    // The strip and its dividing line were painted over the inner part of the body's outline, so
    // the outline is drawn again.
    Stroke(cr, body, kOutlineWidth);
    // Soap drawer, a small display and two knobs.
    Shape(
        cr, [](cairo_t* c) { RoundedRect(c, 41, 69, 24, 10, 2.5); }, Hex(0xdfe8f4),
        kOutlineWidthSmall);
    Shape(
        cr, [](cairo_t* c) { RoundedRect(c, 72, 69, 22, 10, 2.5); }, Hex(0x2a3a5e),
        kOutlineWidthSmall);
    // The display changes shade on every other frame. With an even frame count the blinking also
    // carries on evenly from the last frame to the first.
    SetColour(cr, f % 2 ? Hex(0x7dffb2) : Hex(0x4fdc8a));
    cairo_rectangle(cr, 75, 72, 6, 4);
    cairo_rectangle(cr, 83, 72, 8, 4);
    cairo_fill(cr);
    for (int k = 0; k < 2; ++k) {
        const double kx = 106 + k * 15, ky = 74;
        Shape(
            cr, [&](cairo_t* c) { Circle(c, kx, ky, 5.5); }, k ? Hex(0xff6b8b) : Hex(0xffd23f),
            kOutlineWidthSmall);
        const double a = ph * (k ? -1 : 1) * 0.25 - kPi / 2;
        cairo_new_path(cr);
        cairo_move_to(cr, kx, ky);
        cairo_line_to(cr, kx + 4 * std::cos(a), ky + 4 * std::sin(a));
        StrokePath(cr, 1.6, kOutline);
    }
    // The drum door: chrome ring around blue glass with tumbling socks.
    const double dx = 83, dy = 123, dr = 27;
    auto glass = [&](cairo_t* c) { Circle(c, dx, dy, dr); };
    ClipTo(cr, glass, [&] {
        SetColour(cr, Hex(0x2f6fb8));
        // cairo_paint fills the whole clip area, which here is the round glass; outside this clip
        // it would cover the entire frame.
        cairo_paint(cr);
        const double spin = LoopAngle(f, n);
        // Water level sloshing.
        cairo_new_path(cr);
        // The two ends of the surface move in opposite directions, so the water tilts. When the
        // sine is 1 the left end is at y 130 and the right at 122. The corners below lie outside
        // the glass and are cut off by the clip.
        cairo_move_to(cr, dx - dr, dy + 3 + 4 * std::sin(spin));
        cairo_curve_to(cr, dx - 8, dy - 3 + 4 * std::sin(spin), dx + 8, dy + 9 - 4 * std::sin(spin),
                       dx + dr, dy + 3 - 4 * std::sin(spin));
        cairo_line_to(cr, dx + dr, dy + dr);
        cairo_line_to(cr, dx - dr, dy + dr);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x5ec3ff), 0.8);
        cairo_fill(cr);
        const Rgb socks[] = {Hex(0xff6b8b), Hex(0xffd23f), Hex(0x9bd34a)};
        for (int i = 0; i < 3; ++i) {
            const double a = spin * 0.5 + i * 2 * kPi / 3;
            cairo_save(cr);
            // Moving first and turning second spins each sock about its own middle while it
            // travels round the drum at radius 12.
            cairo_translate(cr, dx + 12 * std::cos(a), dy + 12 * std::sin(a));
            cairo_rotate(cr, a * 1.5);
            Shape(
                cr,
                [](cairo_t* c) {
                    cairo_move_to(c, -3, -8);
                    cairo_line_to(c, 3, -8);
                    cairo_line_to(c, 3, 2);
                    cairo_curve_to(c, 3, 7, -1, 8, -7, 7);
                    cairo_curve_to(c, -9, 4, -7, 1, -3, 1);
                    cairo_close_path(c);
                },
                socks[i], 1.6);
            cairo_restore(cr);
        }
        for (int i = 0; i < 4; ++i) {
            Bubble(cr, dx - 14 + i * 9, dy + 14 - 6 * std::sin(spin + i), 2.2 + i % 2, 0.9);
        }
        Gloss(cr, dx - 10, dy - 12, 11, 5, -0.7, 0.55);
    });
    // With radius 30.5 and band 7 the metal runs from 27 to 34, so its inner edge meets the glass
    // and the ring's dark outline covers the edge of the clipped contents.
    ChromeRing(cr, dx, dy, dr + 3.5, 7);
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, dx + dr + 4, dy - 8, 5, 16, 2); }, kChrome,
        kOutlineWidthSmall);
    // Suds spilling over the lid's back edge.
    for (int i = 0; i < 4; ++i) {
        // Odd blobs sit 2 pixels higher and are larger, and each swells at a different moment. The
        // Look values below are given by position, so they depend on the order of its members.
        const double bx = 92 + i * 9, by = 63 - (i % 2) * 2;
        Shape(
            cr, [&](cairo_t* c) { Circle(c, bx, by, 5 + (i % 2) * 1.5 + 0.8 * std::sin(ph + i)); },
            Look{Hex(0xffffff), kOutlineWidthSmall, 0.12, 0.2, 0, 0.07, false});
    }
    cairo_restore(cr);
}

// Fridge: a retro mint fridge whose door keeps popping open a crack to puff out cold air.
void Fridge(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    // Door gap over the loop: shut, creaks open, puffs, slams shut.
    const double gaps[] = {0, 0, 2.5, 5, 5, 3, 0, 0};
    // The table has one entry per frame of the eight-frame run, and the modulo keeps the index
    // inside it. It is 0 at both ends, so the door is shut where the loop joins. A different frame
    // count needs a new table.
    const double gap = gaps[f % 8];
    const Rgb mint = Hex(0x8fe6cf);
    const double x0 = 29, y0 = 20, w = 130, h = 234;

    // Cold mist drifting out of the door seam.
    for (int i = 0; i < 5; ++i) {
        const double t = std::fmod(Hash01(i, 5) + static_cast<double>(f) / n, 1.0);
        const double px = x0 - 2 - t * 26, py = y0 + 90 + i * 30 + 8 * std::sin(t * 4 + i);
        // The mist thins to nothing as t nears 1, which hides the wrap. A shut door still leaks
        // faintly, with a factor of 0.4, and the widest gap of 5 raises that to 1.4.
        SoftPuff(cr, px, py, 7 + t * 9, Hex(0xe8fbff), 0.5 * (1 - t) * (0.4 + gap / 5));
    }
    // Feet.
    for (double x : {x0 + 14, x0 + w - 14}) {
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, x - 7, y0 + h - 6, 14, 14, 3); }, Hex(0x5b5470),
            kOutlineWidthSmall);
    }
    auto cabinet = [&](cairo_t* c) { RoundedRect(c, x0, y0, w, h, 18); };
    const Look look{.fill = mint, .shade = 0.2, .shadeSize = 0.1};
    Shape(cr, cabinet, look);
    // Lit inside showing through the door gap.
    const double split = y0 + 78;
    // The light goes on before the doors, so the main door covers whatever spreads to its right.
    // The lit strip ends half a pixel short of the door's left edge.
    if (gap > 0) {
        SetColour(cr, Hex(0xfff8c8));
        cairo_rectangle(cr, x0 + 2, split + 6, gap + 1.5, h - 84);
        cairo_fill(cr);
        Glow(cr, x0 + 2, split + 80, 30 + gap * 4, Hex(0xfff3a0), 0.35, kBroadGlow);
    }
    // The two doors: the freezer above the split line and the main door below.
    auto freezer = [&](cairo_t* c) { RoundedRect(c, x0 + 4, y0 + 4, w - 8, split - y0 - 6, 14); };
    // The gap is added to the left edge and taken off the width, so the right edge stays at x 155
    // on the hinge side: at gap 5 the door runs from 38 to 155 instead of from 33.
    auto door = [&](cairo_t* c) {
        RoundedRect(c, x0 + 4 + gap, split + 4, w - 8 - gap, y0 + h - split - 10, 14);
    };
    const Look doorLook{
        .fill = Lighter(mint, 0.15), .shade = 0.16, .shadeSize = 0.06, .highlight = 0.45};
    Shape(cr, freezer, doorLook);
    Shape(cr, door, doorLook);
    // Frost on the freezer's top edge.
    ClipTo(cr, freezer, [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y0);
        for (int i = 0; i <= 12; ++i) {
            const double x = x0 + i * w / 12.0;
            // Odd points hang 5 pixels lower, giving a ragged edge. The hash depends on i and not
            // on the frame, so the frost keeps its shape through the loop.
            cairo_line_to(cr, x, y0 + 9 + (i % 2 ? 5 : 0) + 2 * Hash01(i, 2));
        }
        cairo_line_to(cr, x0 + w, y0);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xf4fdff), 0.9);
        cairo_fill(cr);
    });
    // Chrome handles on the left edge (hinges are on the right).
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x0 + 14, y0 + 30, 9, 36, 4.5); }, kChrome);
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x0 + 14 + gap, split + 22, 9, 62, 4.5); }, kChrome);
    // Badge and fridge magnets on the main door.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x0 + 48, y0 + 14, 38, 11, 5.5); }, kChrome,
        kOutlineWidthSmall);
    // The star, heart and drawing shift with the main door, as its handle does. The badge is high
    // up on the freezer, which does not move, so it takes no shift.
    const double mx = gap;
    Shape(
        cr, [&](cairo_t* c) { Star(c, x0 + 82 + mx, split + 40, 11, 5, 5, 0.2 * std::sin(ph)); },
        Hex(0xffd23f), kOutlineWidthSmall);
    Shape(
        cr,
        [&](cairo_t* c) {
            const double hx = x0 + 104 + mx, hy = split + 70;
            cairo_move_to(c, hx, hy + 9);
            cairo_curve_to(c, hx - 13, hy, hx - 8, hy - 10, hx, hy - 4);
            cairo_curve_to(c, hx + 8, hy - 10, hx + 13, hy, hx, hy + 9);
            cairo_close_path(c);
        },
        Hex(0xff6b8b), kOutlineWidthSmall);
    // A child's drawing held by a round magnet.
    cairo_save(cr);
    cairo_translate(cr, x0 + 72 + mx, split + 100);
    cairo_rotate(cr, -0.08);
    Shape(
        cr, [](cairo_t* c) { cairo_rectangle(c, -18, -14, 36, 30); }, Hex(0xfffdf4),
        kOutlineWidthSmall);
    cairo_new_path(cr);
    cairo_move_to(cr, -13, 10);
    cairo_curve_to(cr, -6, -8, 2, 6, 12, -6);
    StrokePath(cr, 1.8, Hex(0x4aa8d8));
    SetColour(cr, Hex(0xffbf3f));
    Circle(cr, 9, -7, 4);
    cairo_fill(cr);
    Shape(
        cr, [](cairo_t* c) { Circle(c, 0, -14, 3.5); }, Hex(0x6ec6ff), 1.6);
    cairo_restore(cr);
    // Icicles under the freezer door.
    for (int i = 0; i < 3; ++i) {
        // The icicles start at the freezer's bottom edge and, at 8 pixels or more, reach across
        // the 6 pixel seam onto the main door, so they have to be drawn after both.
        const double ix = x0 + 60 + i * 16, iy = split - 2;
        const double len = 8 + 4 * Hash01(i, 8);
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{ix - 3.5, iy}, {ix + 3.5, iy}, {ix, iy + len}});
            },
            Look{Hex(0xe6fbff), 1.5, 0.1, 0.2, 0.6, 0.15, false});
    }
}

}  // namespace

// Entries are appended to whatever out already holds. The numbers are frame count, width and
// height; Fridge and its gap table both rely on 8 frames.
void AddHouseholdA(std::vector<RegionSpec>& out) {
    AddRun(out, "obs_1_", 6, 48, 48, TissueBox);
    AddRun(out, "obs_2_", 6, 126, 126, Wheel);
    AddRun(out, "obs_3_", 6, 96, 36, FireBall);
    AddRun(out, "obs_4_", 8, 166, 172, WashingMachine);
    AddRun(out, "obs_5_", 8, 190, 270, Fridge);
}

}  // namespace assetgen::item
