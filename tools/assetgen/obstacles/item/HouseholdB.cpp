// Regular pool 6-10: stop sign, sofa, traffic light, television, light bulb.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/item/ItemArt.h"

namespace assetgen::item {

namespace {

// Draws five looping household obstacles with cairo and hands their drawing functions to AddRun,
// so that a frame is painted from nothing but its index f and, where used, the count n. The
// functions share no changing state: motion comes from sines of the loop angle, from f / n, or
// from four-entry tables. They ignore the two size arguments and draw at fixed coordinates, which
// therefore have to fit the sizes given in AddHouseholdB. Depth is purely paint order, so parts
// that should look hidden are drawn first and covered later.
const Rgb kMetal = Hex(0xb7c3d3);

// Stop sign: an octagon on a snapped-off post; it rocks and a glint sweeps its face.
void StopSign(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 44.5, cy = 45.5;
    cairo_save(cr);
    // Move, turn, move back: the rocking pivots on the middle of the sign instead of the picture's
    // corner. The swing peaks at 0.05 radians, about 3 degrees, and holds for post, lettering and
    // glint until the restore.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, 0.05 * std::sin(ph));
    cairo_translate(cr, -cx, -cy);
    // Post, broken off below with a jagged end.
    auto post = [&](cairo_t* c) {
        cairo_move_to(c, cx - 4.5, cy + 20);
        cairo_line_to(c, cx + 4.5, cy + 20);
        cairo_line_to(c, cx + 4.5, 108);
        cairo_line_to(c, cx + 1.5, 104);
        cairo_line_to(c, cx - 1, 112);
        cairo_line_to(c, cx - 4.5, 106);
        cairo_close_path(c);
    };
    Shape(cr, post, Look{kMetal, kOutlineWidthSmall, 0.3, 0.35, 0.5, 0.15, false});
    for (double y : {82.0, 94.0}) {
        SetColour(cr, kOutline, 0.6);
        Circle(cr, cx, y, 1.4);
        cairo_fill(cr);
    }
    const double r = 29.8;
    auto octagon = [&](cairo_t* c) { RegularPolygon(c, cx, cy, r, 8, kPi / 8); };
    const Look look{.fill = Hex(0xf7f7fa), .shade = 0.2};
    // The turn of pi/8 is half of an octagon's pi/4 step, which puts a flat edge on top instead of
    // a corner. The red face repeats the shape 4.5 smaller, so this pale one stays visible as a
    // rim.
    Shape(cr, octagon, look);
    auto face = [&](cairo_t* c) { RegularPolygon(c, cx, cy, r - 4.5, 8, kPi / 8); };
    const Look red{.fill = Hex(0xe8343f), .outline = 1.6, .shade = 0.25, .highlight = 0.3};
    Shape(cr, face, red);
    TextInkCentred(cr, "STOP", cx, cy + 0.5,
                   {kSans, 15.5, true, Hex(0xffffff), Hex(0xffffff), 1.6});
    // The glint crosses the face once per loop.
    ClipTo(cr, face, [&] {
        const double t = static_cast<double>(f) / n;
        // With n = 6, gx goes from -0.5 to 74.5 in steps of 15. At the start the band ends at x =
        // 3.5, left of the face. A further step would put it at 69.5 and beyond, past the right
        // edge near 68, so the jump back to the first frame is not seen.
        const double gx = cx - 45 + t * 90;
        cairo_new_path(cr);
        cairo_move_to(cr, gx - 6, cy - 30);
        cairo_line_to(cr, gx + 4, cy - 30);
        cairo_line_to(cr, gx - 10, cy + 30);
        cairo_line_to(cr, gx - 20, cy + 30);
        cairo_close_path(cr);
        SetColour(cr, kHighlight, 0.35);
        cairo_fill(cr);
    });
    cairo_restore(cr);
}

// Sofa: a plump loveseat whose torn back lets two springs boing while feathers drift out.
void Sofa(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const Rgb cloth = Hex(0xff7a90);
    const Rgb clothDark = Darker(cloth, 0.25);
    // Top left corner of the backrest and armrest frame. The 70 units above it are room for the
    // feathers, whose centres climb to almost y = 6.5, and the legs end at 143.5.
    const double x0 = 34.5, y0 = 70.5, w = 73;

    // Feathers float above the tear, each one climbing one lane per loop.
    for (int i = 0; i < 4; ++i) {
        // The hash gives each feather its own starting height, and fmod wraps it back into the
        // lane: an offset of 0.7 at half the loop gives 1.2, which becomes 0.2.
        const double t = std::fmod(Hash01(i, 7) + static_cast<double>(f) / n, 1.0);
        const double fx = x0 + 10 + Hash01(i, 3) * 55 + 8 * std::sin(t * 2 * kPi + i);
        const double fy = y0 - 6 - t * 58;
        // The tilt makes one and a half swings per climb, so it does not end where it began. The
        // fade below hides that break, because the feather has all but vanished when t wraps.
        const double a = 0.6 * std::sin(t * 2 * kPi * 1.5 + i);
        cairo_save(cr);
        cairo_translate(cr, fx, fy);
        cairo_rotate(cr, a);
        // Full strength for the first 80 percent of the climb, then a straight drop towards zero;
        // t = 0.9 gives 0.5.
        const double fade = t < 0.8 ? 1.0 : (1 - t) / 0.2;
        // The box has to take in the whole feather: the vane bulges to 5.25 on either side, and
        // the quill reaches down to y = 14, below the vane's tip at 11.
        Faded(
            cr, fade, [](cairo_t* c) { cairo_rectangle(c, -6, -11, 12, 25); },
            [&] {
                Shape(
                    cr,
                    [](cairo_t* c) {
                        cairo_move_to(c, 0, -11);
                        cairo_curve_to(c, 7, -7, 7, 5, 0, 11);
                        cairo_curve_to(c, -7, 5, -7, -7, 0, -11);
                        cairo_close_path(c);
                    },
                    Look{Hex(0xffffff), 1.4, 0.15, 0.2, 0, 0.05, false});
                cairo_new_path(cr);
                cairo_move_to(cr, 0, -8);
                cairo_line_to(cr, 0, 14);
                StrokePath(cr, 1.2, kOutline);
            },
            1.4);
        cairo_restore(cr);
    }
    // Two springs out of the tear, stretching in turn.
    for (int s = 0; s < 2; ++s) {
        const double bx = x0 + 26 + s * 22, by = y0 + 6;
        // The length runs between 20 and 32. The half-turn offset sets the springs against each
        // other, so one is longest while the other is shortest.
        const double len = 20 + 12 * (0.5 + 0.5 * std::sin(ph + s * kPi));
        std::vector<Pt> coil;
        for (int k = 0; k <= 16; ++k) {
            const double t = k / 16.0;
            // Three full waves over 17 points. The sine is back at zero at the last point, so the
            // coil ends exactly on bx, where the knob is placed.
            coil.push_back({bx + 6 * std::sin(t * 6 * kPi), by - t * len});
        }
        OutlinedLine(cr, coil, 2.8, kMetal, 1.6);
        Shape(
            cr, [&](cairo_t* c) { Circle(c, bx, by - len - 2, 3.2); }, kMetal, 1.6);
    }
    // Legs.
    for (double x : {x0 + 9, x0 + w - 9}) {
        // Drawn before the base, which reaches down to y0 + 66 and so covers the leg tops at y0 +
        // 64.
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(
                    c,
                    {{x - 4, y0 + 64}, {x + 4, y0 + 64}, {x + 2.5, y0 + 73}, {x - 2.5, y0 + 73}});
            },
            Hex(0x8a5a3c), kOutlineWidthSmall);
    }
    // Backrest with its tear.
    auto back = [&](cairo_t* c) { RoundedRect(c, x0 + 8, y0, w - 16, 42, 12); };
    // Painted after the springs and feathers, so it hides the spring feet at y0 + 6 and they seem
    // to rise from inside the sofa.
    Shape(cr, back, Look{cloth, kOutlineWidth, 0.25, 0.16, 0.35, 0.07, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            SmoothClosed(c, {{x0 + 22, y0 + 6},
                             {x0 + 36, y0 + 3},
                             {x0 + 52, y0 + 6},
                             {x0 + 45, y0 + 12},
                             {x0 + 36, y0 + 9},
                             {x0 + 28, y0 + 12}});
        },
        Hex(0xfff6e6), 1.6);
    // Tufted buttons.
    for (int i = 0; i < 3; ++i) {
        SetColour(cr, clothDark);
        Circle(cr, x0 + 22 + i * 14.5, y0 + 27, 2.2);
        cairo_fill(cr);
    }
    // Seat cushions.
    for (int i = 0; i < 2; ++i) {
        // Squash moves the cushion's top down by sq and takes the same amount off its height, so
        // the bottom stays at y0 + 52, tucked behind the base that starts at y0 + 50. The two
        // cushions move in opposite phase.
        const double sq = 1.5 * std::sin(ph + i * kPi);
        Shape(
            cr,
            [&](cairo_t* c) { RoundedRect(c, x0 + 12 + i * 24.5, y0 + 36 + sq, 24.5, 16 - sq, 6); },
            Look{Lighter(cloth, 0.12), kOutlineWidth, 0.2, 0.2, 0.45, 0.1, false});
    }
    // Base and armrests.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x0 + 6, y0 + 50, w - 12, 16, 5); },
        Look{clothDark, kOutlineWidth, 0.25, 0.2, 0.25, 0.1, false});
    for (int s = 0; s < 2; ++s) {
        // Left arm first, then the right one, flush with the sofa's outer edge. Both come last so
        // that they cover the ends of the base and cushions.
        const double ax = s ? x0 + w - 15 : x0;
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, ax, y0 + 24, 15, 42, 7); },
            Look{cloth, kOutlineWidth, 0.28, 0.22, 0.4, 0.08, false});
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, ax + 7.5, y0 + 27, 7.5, 5); },
            Look{Lighter(cloth, 0.2), kOutlineWidthSmall, 0.1, 0.2, 0.3, 0.1, false});
    }
}

// Traffic light: red, red and amber, green, amber, one lamp state per frame.
void TrafficLight(cairo_t* cr, double, double, int f, int) {
    const double x0 = 14.5, y0 = 24.5, w = 83, h = 176;
    const double cx = x0 + w / 2;
    // Pole stubs above and below the housing.
    for (const auto& [ya, yb] : {std::pair{2.0, y0 + 4}, std::pair{y0 + h - 4, 223.0}}) {
        // The stubs span 2 to 28.5 and 196.5 to 223. Each runs 4 units into the housing, which is
        // drawn over them, so no gap shows at the joint.
        Shape(
            cr, [&](cairo_t* c) { RoundedRect(c, cx - 7, ya, 14, yb - ya, 3); },
            Look{Hex(0x6f7b94), kOutlineWidthSmall, 0.3, 0.4, 0.4, 0.15, false});
    }
    SetColour(cr, kOutline, 0.5);
    for (double y : {8.0, 214.0}) {
        cairo_rectangle(cr, cx - 7, y, 14, 2);
        cairo_fill(cr);
    }
    auto housing = [&](cairo_t* c) { RoundedRect(c, x0, y0, w, h, 16); };
    const Look look{.fill = Hex(0xffc83d), .shade = 0.24, .shadeSize = 0.12};
    Shape(cr, housing, look);
    // Dark face plate.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, x0 + 9, y0 + 9, w - 18, h - 18, 11); },
        Look{Hex(0x2b2640), kOutlineWidthSmall, 0.2, 0.1, 0.15, 0.05, false});
    // Rows are frames, columns are lamps from top to bottom, in the same order as the colours in
    // lit.
    const bool on[4][3] = {
        {true, false, false}, {true, true, false}, {false, false, true}, {false, true, false}};
    const Rgb lit[3] = {Hex(0xff3b3b), Hex(0xffb12e), Hex(0x3dff7a)};
    const double lr = 21;
    for (int i = 0; i < 3; ++i) {
        // Centres fall at 57.5, 112.5 and 167.5, the middle one halfway down the housing. The
        // spacing of 55 leaves 5 units between visors of radius 25.
        const double ly = y0 + 33 + i * 55;
        const bool l = on[f % 4][i];
        // The halo goes under the lamp so that the disc keeps a crisp edge; the white glow further
        // down goes on top to make the centre look hot.
        if (l) Glow(cr, cx, ly, lr * 2.1, lit[i], 0.55, kBroadGlow);
        const Look lamp{.fill = l ? lit[i] : Mix(lit[i], Hex(0x1d1433), 0.72),
                        .outline = kOutlineWidthSmall,
                        .shade = l ? 0.12 : 0.3,
                        .highlight = l ? 0.6 : 0.2};
        Shape(
            cr, [&](cairo_t* c) { Circle(c, cx, ly, lr); }, lamp);
        if (l) {
            Glow(cr, cx - 3, ly - 3, lr * 0.8, Hex(0xffffff), 0.55, kBroadGlow);
        }
        Gloss(cr, cx - 8, ly - 10, 7, 3.5, -0.6, l ? 0.7 : 0.35);
        // Visor over the lamp.
        Shape(
            cr,
            [&](cairo_t* c) {
                // Without a new sub-path, cairo_arc would join the arc to any current point with a
                // straight line.
                cairo_new_sub_path(c);
                cairo_arc(c, cx, ly, lr + 4, kPi * 1.02, kPi * 1.98);
                // Cairo's y axis points down, so angles from pi to 2 pi pass over the top of the
                // lamp. The inner arc has to run backwards to bring the outline home along the
                // same side.
                cairo_arc_negative(c, cx, ly - 3, lr + 1, kPi * 1.95, kPi * 1.05);
                cairo_close_path(c);
            },
            Look{Hex(0x3e3858), kOutlineWidthSmall, 0.1, 0.2, 0.3, 0.2, false});
    }
    // Bolts in the corners.
    for (double bx : {x0 + 5, x0 + w - 5}) {
        for (double by : {y0 + 5, y0 + h - 5}) {
            SetColour(cr, kOutline, 0.7);
            Circle(cr, bx, by, 1.6);
            cairo_fill(cr);
        }
    }
}

// Television: a retro set on splayed legs with rabbit ears; its test card rolls and crackles.
void Television(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double x0 = 33.5, y0 = 40.5, w = 78, h = 78;
    // Rabbit-ear antenna, the ears sway apart and together.
    const double spread = 0.08 * std::sin(ph);
    for (int s : {-1, 1}) {
        // Straight up is -pi/2. Multiplying by s mirrors the lean, so both ears open and close
        // together, between 0.47 and 0.63 radians from upright.
        const double a = -kPi / 2 + s * (0.55 + spread);
        const double bx = x0 + w / 2, by = y0 + 2;
        const double tx = bx + 40 * std::cos(a), ty = by + 40 * std::sin(a);
        OutlinedLine(cr, {{bx, by}, {tx, ty}}, 2.2, kMetal, 1.6, false);
        Shape(
            cr, [&](cairo_t* c) { Circle(c, tx, ty, 3.2); }, Hex(0xff6b8b), 1.6);
    }
    Shape(
        cr, [&](cairo_t* c) { Ellipse(c, x0 + w / 2, y0 + 1, 10, 5.5); }, Hex(0x4a3f66),
        kOutlineWidthSmall);
    // Legs.
    for (int s : {-1, 1}) {
        const double lx = x0 + w / 2 + s * 27;
        OutlinedLine(cr, {{lx, y0 + h - 4}, {lx + s * 6, y0 + h + 14}}, 4, Hex(0x8a5a3c),
                     kOutlineWidthSmall, false);
    }
    auto cabinet = [&](cairo_t* c) { RoundedRect(c, x0, y0, w, h, 13); };
    const Look wood{.fill = Hex(0xe58b3a)};
    Shape(cr, cabinet, wood);
    // Wood grain.
    ClipTo(cr, cabinet, [&] {
        for (int i = 0; i < 4; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, x0, y0 + 14 + i * 18);
            cairo_curve_to(cr, x0 + 20, y0 + 10 + i * 18, x0 + 50, y0 + 20 + i * 18, x0 + w,
                           y0 + 13 + i * 18);
            StrokePath(cr, 1.2, Hex(0xb8621f), 0.5);
        }
    });
    // The grain runs right to the cabinet's edge and paints over the inner part of the outline, so
    // the outline is stroked again.
    Stroke(cr, cabinet, kOutlineWidth);
    // The screen: a bulging rounded rectangle on the left.
    const double sx = x0 + 7, sy = y0 + 9, sw = 50, sh = 52;
    auto screen = [&](cairo_t* c) { RoundedRect(c, sx, sy, sw, sh, 12); };
    ClipTo(cr, screen, [&] {
        const Rgb bars[] = {Hex(0xffffff), Hex(0xffe14a), Hex(0x48e0d0), Hex(0x5fd35a),
                            Hex(0xd83aa0), Hex(0xff4f4f), Hex(0x5a4fd6)};
        for (int i = 0; i < 7; ++i) {
            SetColour(cr, bars[i]);
            // The extra 0.5 makes neighbouring bars overlap, which keeps antialiased seams from
            // showing; the last bar's excess is cut by the clip.
            cairo_rectangle(cr, sx + i * sw / 7, sy, sw / 7 + 0.5, sh * 0.72);
            cairo_fill(cr);
        }
        SetColour(cr, Hex(0x20203a));
        cairo_rectangle(cr, sx, sy + sh * 0.72, sw, sh * 0.28);
        cairo_fill(cr);
        // Static speckle on the lower band, new every frame.
        for (int i = 0; i < 40; ++i) {
            SetColour(cr, kHighlight, 0.3 + 0.6 * Hash01(f, i + 100));
            // Position depends on the frame and speck index alone; swapping the arguments gives x
            // and y different values.
            cairo_rectangle(cr, sx + Hash01(f, i) * sw, sy + sh * 0.72 + Hash01(i, f) * sh * 0.28,
                            1.6, 1.6);
            cairo_fill(cr);
        }
        // A bright rolling band.
        const double by = sy - 10 + (static_cast<double>(f) / n) * (sh + 20);
        SetColour(cr, kHighlight, 0.28);
        cairo_rectangle(cr, sx, by, sw, 7);
        cairo_fill(cr);
        for (double y = sy; y < sy + sh; y += 3) {
            SetColour(cr, kShade, 0.12);
            cairo_rectangle(cr, sx, y, sw, 1);
            cairo_fill(cr);
        }
        // Glass curvature: dark corners and a shine.
        cairo_pattern_t* vig = cairo_pattern_create_radial(sx + sw / 2, sy + sh / 2, sw * 0.3,
                                                           sx + sw / 2, sy + sh / 2, sw * 0.75);
        // Clear within 15 units of the centre, darkest at 37.5. The middle of a side edge, 25
        // away, gets an alpha of about 0.24, while the corners come close to the full 0.55.
        cairo_pattern_add_color_stop_rgba(vig, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(vig, 1, 0.11, 0.08, 0.2, 0.55);
        cairo_set_source(cr, vig);
        cairo_paint(cr);
        // The context holds its own reference to the pattern, so this gives up only the one from
        // creation.
        cairo_pattern_destroy(vig);
        Gloss(cr, sx + 14, sy + 12, 11, 5, -0.6, 0.5);
    });
    cairo_new_path(cr);
    screen(cr);
    // The wide brown stroke forms the bezel, and the thin outline then goes along its middle. Both
    // come after the clip ends, or their outer halves would be cut off.
    StrokePath(cr, 4.5, Hex(0x3e2a1c));
    Stroke(cr, screen, kOutlineWidthSmall);
    // Side panel: two knobs and a speaker grille.
    const double px = x0 + 63;
    for (int k = 0; k < 2; ++k) {
        const double ky = y0 + 17 + k * 15;
        Shape(
            cr, [&](cairo_t* c) { Circle(c, px, ky, 5.5); }, Hex(0xfff0d0), kOutlineWidthSmall);
        const double a = (k ? -ph : ph) * 0.25 + kPi * 0.3 * k;
        cairo_new_path(cr);
        cairo_move_to(cr, px, ky);
        cairo_line_to(cr, px + 4.5 * std::cos(a), ky + 4.5 * std::sin(a));
        StrokePath(cr, 1.5, kOutline);
    }
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, px - 5, y0 + 48 + i * 5);
        cairo_line_to(cr, px + 5, y0 + 48 + i * 5);
        StrokePath(cr, 2, Hex(0x6e3a14));
    }
    // Screen light spilling on the cabinet.
    Glow(cr, sx + sw / 2, sy + sh / 2, 40, Hex(0xbfe8ff), 0.12 + 0.05 * std::sin(ph * 3),
         kBroadGlow);
}

// Light bulb: a glowing glass bulb on its screw cap; the filament hums and flickers.
void LightBulb(cairo_t* cr, double, double, int f, int) {
    const double cx = 28, cy = 25;
    const double levels[] = {1.0, 0.8, 1.0, 0.45};
    // One brightness drives halo, rays, glass and filament, so they dim together; the fourth frame
    // is the deep dip.
    const double lv = levels[f % 4];
    Glow(cr, cx, cy, 28, Hex(0xfff2a0), 0.55 * lv, kBroadGlow);
    // Rays.
    for (int i = 0; i < 8; ++i) {
        const double a = i * kPi / 4 + kPi / 8;
        const double r0 = 20, r1 = 20 + 5 * lv;
        // Angles start at 22.5 degrees and step by 45. With y pointing down, 67.5 and 112.5
        // degrees aim at the cap and are skipped, which leaves six rays.
        if (a > kPi * 0.3 && a < kPi * 0.7) continue;  // no rays into the cap
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r0 * std::cos(a), cy + r0 * std::sin(a));
        cairo_line_to(cr, cx + r1 * std::cos(a), cy + r1 * std::sin(a));
        StrokePath(cr, 2.2, Hex(0xfff6c0), 0.9 * lv);
    }
    // Screw cap.
    auto cap = [&](cairo_t* c) { RoundedRect(c, cx - 8, cy + 13, 16, 12, 2.5); };
    // Drawn before the glass, whose neck ends at cy + 14 and so overlaps the cap's top edge by one
    // unit.
    Shape(cr, cap, Look{kMetal, kOutlineWidthSmall, 0.3, 0.3, 0.5, 0.12, false});
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 8, cy + 16 + i * 3.5);
        cairo_line_to(cr, cx + 8, cy + 17.5 + i * 3.5);
        StrokePath(cr, 1.3, Hex(0x6f7b94));
    }
    Shape(
        cr, [&](cairo_t* c) { Ellipse(c, cx, cy + 27, 3.5, 2.2); }, Hex(0x4a4560), 1.5);
    // Glass: round top narrowing to the neck.
    auto glass = [&](cairo_t* c) {
        // Traced from the left of the neck over the top and mirrored about cx. Fill, clip and
        // final outline all use this one path, so they stay aligned.
        cairo_move_to(c, cx - 7, cy + 14);
        cairo_curve_to(c, cx - 8, cy + 8, cx - 16, cy + 5, cx - 16, cy - 3);
        cairo_curve_to(c, cx - 16, cy - 13, cx - 8, cy - 16, cx, cy - 16);
        cairo_curve_to(c, cx + 8, cy - 16, cx + 16, cy - 13, cx + 16, cy - 3);
        cairo_curve_to(c, cx + 16, cy + 5, cx + 8, cy + 8, cx + 7, cy + 14);
        cairo_close_path(c);
    };
    const Look look{.fill = Mix(Hex(0xfff8d8), Hex(0xffd86a), 1 - lv),
                    .outline = kOutlineWidthSmall,
                    .shade = 0.12,
                    .highlight = 0.5};
    Shape(cr, glass, look);
    // The clip keeps this white core inside the bulb, so it does not brighten the outer halo.
    ClipTo(cr, glass, [&] { Glow(cr, cx, cy - 2, 14, Hex(0xffffff), 0.7 * lv, kBroadGlow); });
    // Filament.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, cy + 12);
    cairo_line_to(cr, cx - 4, cy + 2);
    // The zigzag between the two wires: x steps through cx - 3, -1, +1 and +3 while y alternates
    // between cy - 2 and cy + 1.
    for (int i = 0; i < 4; ++i) cairo_line_to(cr, cx - 4 + (i + 0.5) * 2, cy - 2 + (i % 2) * 3);
    cairo_line_to(cr, cx + 4, cy + 2);
    cairo_line_to(cr, cx + 4, cy + 12);
    StrokePath(cr, 1.5, Mix(Hex(0xff8a3d), Hex(0xffffff), lv * 0.5));
    Gloss(cr, cx - 7, cy - 8, 4, 2.2, -0.8, 0.8);
    // The inner glow covers part of the first outline, so the edge is drawn once more on top.
    Stroke(cr, glass, kOutlineWidthSmall);
}

}  // namespace

// The traffic light and the bulb step through four-entry tables, so a count of 4 shows each state
// once; another count that is not a multiple of 4 would break their cycle at the wrap. The other
// three take n and spread their motion over it. A changed picture size does not rescale the
// drawings, since their coordinates are fixed.
void AddHouseholdB(std::vector<RegionSpec>& out) {
    AddRun(out, "obs_6_", 6, 89, 116, StopSign);
    AddRun(out, "obs_7_", 8, 142, 148, Sofa);
    AddRun(out, "obs_8_", 4, 113, 225, TrafficLight);
    AddRun(out, "obs_9_", 6, 145, 140, Television);
    AddRun(out, "obs_10_", 4, 56, 56, LightBulb);
}

}  // namespace assetgen::item
