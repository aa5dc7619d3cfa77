// Planet 9: a plump angry bird that lobs eggs to the left, and a roaring yeti.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Draws planet 9's pink bird, the egg it throws and the yeti, and registers them during static
// initialisation. The bird and yeti are redrawn from a frame index and frame count: sines of the
// loop angle drive wings, arms and mouth, while blinks and the bird's shot are tied to particular
// frames. The egg takes no frame number, so it is a single still picture. Limbs, horns and
// feathers that must look attached are painted before the body that covers their roots, while the
// wing, beak and faces go on top.
const Rgb kPlumage = Hex(0xff6b8b);
const Rgb kBeak = Hex(0xffbf3f);

// Attacking bird: round pink body facing left, crest, big beak; its wing beats and the beak
// snaps open to fire.
void AtkBird(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 50, cy = 64;
    const double beat = std::sin(ph);
    // The shot happens on the last frame alone, frame 5 when n is 6, and switches on both the wide
    // beak and the squawk lines.
    const bool fire = f == n - 1;
    // Tail feathers on the right.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx + 30, cy + 10);
        // The three feathers fan out at -0.5, -0.1 and 0.3 radians, and the beat sways them
        // together by up to 0.06. They pivot on a point inside the body, which hides their roots.
        cairo_rotate(cr, -0.5 + i * 0.4 + 0.06 * beat);
        Shape(
            cr, [](cairo_t* c) { Ellipse(c, 10, 0, 12, 4.5); }, Darker(kPlumage, 0.2),
            kOutlineWidthSmall);
        cairo_restore(cr);
    }
    // Feet.
    for (int s : {-1, 1}) {
        OutlinedLine(cr, {{cx + s * 9, cy + 34}, {cx + s * 9, cy + 42}}, 3, kBeak, 1.4, false);
        for (int k : {-1, 0, 1}) {
            // The extra -1 shifts the toes left, the way the bird faces, giving offsets of -5, -1
            // and 3 from the leg.
            OutlinedLine(cr, {{cx + s * 9, cy + 42}, {cx + s * 9 + k * 4 - 1, cy + 45}}, 2, kBeak,
                         1.2, false);
        }
    }
    // Crest.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx - 4, cy - 36);
        // Adding i to the phase makes the crest feathers sway one after another instead of as a
        // block.
        cairo_rotate(cr, -0.9 + i * 0.45 + 0.05 * std::sin(ph * 2 + i));
        Shape(
            cr, [](cairo_t* c) { Ellipse(c, 0, -8, 3.5, 9); }, Hex(0xffd23f), kOutlineWidthSmall);
        cairo_restore(cr);
    }
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, cx, cy - 40);
        cairo_curve_to(c, cx + 28, cy - 40, cx + 38, cy - 10, cx + 36, cy + 10);
        cairo_curve_to(c, cx + 34, cy + 34, cx + 18, cy + 40, cx, cy + 40);
        cairo_curve_to(c, cx - 22, cy + 40, cx - 37, cy + 26, cx - 37, cy + 2);
        cairo_curve_to(c, cx - 37, cy - 24, cx - 24, cy - 40, cx, cy - 40);
        cairo_close_path(c);
    };
    const Look look{.fill = kPlumage, .shade = 0.3, .gloss = true};
    Shape(cr, body, look, [&] {
        SetColour(cr, Hex(0xfff0e0));
        // The belly sits 8 units left of the body's centre to suit a bird seen turned to the left.
        Ellipse(cr, cx - 8, cy + 18, 22, 20);
        cairo_fill(cr);
    });
    // Wing on the near side, beating.
    cairo_save(cr);
    cairo_translate(cr, cx + 12, cy + 2);
    // The wing pivots at its shoulder between -0.7 and 0.3 radians. It points right from there, so
    // the negative end of the range is the raised one.
    cairo_rotate(cr, -0.5 * beat - 0.2);
    Shape(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, -6, -6);
            cairo_curve_to(c, 10, -14, 30, -8, 32, 6);
            cairo_curve_to(c, 24, 4, 26, 12, 18, 12);
            cairo_curve_to(c, 14, 18, 2, 14, -6, 6);
            cairo_close_path(c);
        },
        Look{Darker(kPlumage, 0.15), kOutlineWidth, 0.25, 0.3, 0.35, 0.1, false});
    cairo_restore(cr);
    // Angry eye and brow looking left.
    const EyeLook eye{.lookX = -0.7, .open = f == 2 ? 0.05 : 0.9, .pupil = 0.55};
    Eye(cr, cx - 14, cy - 14, 8, eye);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 24, cy - 27);
    cairo_line_to(cr, cx - 4, cy - 22);
    StrokePath(cr, 3.2, kOutline);
    // Beak, open when it fires.
    const double gape = fire ? 7 : 1;
    Shape(
        cr,
        [&](cairo_t* c) {
            Polygon(c, {{cx - 30, cy - 6}, {cx - 50 + 4, cy - 2 - gape * 0.3}, {cx - 30, cy + 2}});
        },
        Look{kBeak, kOutlineWidthSmall, 0.2, 0.3, 0.4, 0.15, false});
    Shape(
        cr,
        [&](cairo_t* c) {
            Polygon(c, {{cx - 30, cy + 2}, {cx - 44, cy + 4 + gape}, {cx - 30, cy + 8}});
        },
        Look{Darker(kBeak, 0.15), kOutlineWidthSmall, 0.2, 0.3, 0.3, 0.15, false});
    Blush(cr, cx - 16, cy + 2, 5, 3, 0.5);
    if (fire) {
        // Squawk lines around the open beak.
        for (int sd : {-1, 1}) {
            // The sign mirrors the strokes above and below the beak's corner line, and the second
            // pair starts further out and runs longer, so the lines spread.
            for (int k = 0; k < 2; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx - 33 - k * 5, cy + 2 + sd * (10 + k * 2));
                cairo_line_to(cr, cx - 39 - k * 5, cy + 2 + sd * (17 + k * 3));
                StrokePath(cr, 2.2, kHighlight, 0.9);
            }
        }
    }
}

// The egg it throws: speckled, tumbling, a streak behind.
void Egg(cairo_t* cr, double, double) {
    // Drawn first and to the right, starting just past the egg's end at x 57.5, because the egg
    // flies left.
    SpeedLines(cr, 58, 27, 13, 3, 10, 0.7, 2.4);
    const double cx = 31.5, cy = 27;
    auto egg = [&](cairo_t* c) {
        // The left end is the narrow one; the egg is tallest right of centre, and the lower half
        // mirrors the upper about cy.
        cairo_move_to(c, cx - 26, cy);
        cairo_curve_to(c, cx - 26, cy - 14, cx - 6, cy - 20, cx + 8, cy - 18);
        cairo_curve_to(c, cx + 22, cy - 16, cx + 26, cy - 6, cx + 26, cy);
        cairo_curve_to(c, cx + 26, cy + 6, cx + 22, cy + 16, cx + 8, cy + 18);
        cairo_curve_to(c, cx - 6, cy + 20, cx - 26, cy + 14, cx - 26, cy);
        cairo_close_path(c);
    };
    const Look look{.fill = Hex(0xbff0ff), .gloss = true};
    Shape(cr, egg, look, [&] {
        for (int i = 0; i < 9; ++i) {
            SetColour(cr, Hex(0x4aa8d8), 0.7);
            Circle(cr, cx - 18 + Hash01(i, 1) * 40, cy - 12 + Hash01(i, 2) * 26,
                   1.5 + Hash01(i, 3) * 2);
            cairo_fill(cr);
        }
    });
}

// Yeti: a big ball of blue-white fur with curled horns, roaring with both fists pumping.
void Yeti(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const double cx = 57, cy = 89;
    const Rgb fur = Hex(0xeef6ff);
    const Rgb face = Hex(0x7f9bff);
    const double pump = std::sin(ph);
    // Arms raised, pumping in turn.
    for (int s : {-1, 1}) {
        // The sides get opposite signs, so one fist rises as the other falls. With pump at 1 the
        // left fist is at y 25 and the right at 41. The elbow takes half the lift and the shoulder
        // none, so the arm bends instead of sliding.
        const double lift = 8 * (s < 0 ? pump : -pump);
        const Pt shoulder{cx + s * 36, cy - 14};
        const Pt fist{cx + s * 44, cy - 56 - lift};
        OutlinedLine(cr, {shoulder, {cx + s * 46, cy - 34 - lift * 0.5}, fist}, 15, fur,
                     kOutlineWidth);
        Shape(
            cr, [&](cairo_t* c) { Blob(c, fist.x, fist.y - 3, 10, 9, 0.12, 7 + s, 7); },
            Look{fur, kOutlineWidth, 0.25, 0.25, 0.3, 0.1, false});
    }
    // Horns.
    for (int s : {-1, 1}) {
        Shape(
            cr,
            [&](cairo_t* c) {
                // Multiplying x offsets by s mirrors one horn into the other. The base corners are
                // about 42 units from the body's centre, within its radius of roughly 45, so the
                // body covers them.
                cairo_move_to(c, cx + s * 14, cy - 40);
                cairo_curve_to(c, cx + s * 22, cy - 56, cx + s * 34, cy - 56, cx + s * 30, cy - 68);
                cairo_curve_to(c, cx + s * 42, cy - 54, cx + s * 30, cy - 38, cx + s * 22, cy - 36);
                cairo_close_path(c);
            },
            Look{Hex(0xbfe8ff), kOutlineWidthSmall, 0.3, 0.3, 0.45, 0.15, false});
    }
    // Feet.
    for (int s : {-1, 1}) {
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, cx + s * 20, cy + 45, 14, 7); }, face, kOutlineWidth);
    }
    // Shaggy body.
    auto body = [&](cairo_t* c) {
        // The unevenness varies between 0.05 and 0.07, so the shaggy outline stirs while the size
        // passed in stays the same.
        Blob(c, cx, cy, 46, 45, 0.06 + 0.01 * std::sin(ph * 2), 21, 16);
    };
    const Look look{.fill = fur, .shade = 0.24, .shadeSize = 0.14};
    Shape(cr, body, look, [&] {
        // Fur strokes.
        for (int i = 0; i < 14; ++i) {
            // Picks a direction and a distance from the centre for a tuft. Neither uses the frame
            // number, so the tufts do not jump about while the outline moves; those near the
            // middle end up under the face patch.
            const double a = Hash01(i, 1) * 2 * kPi, r = 18 + Hash01(i, 2) * 22;
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 2, y + 3, x + 1, y + 6, x - 1, y + 8);
            StrokePath(cr, 1.6, Hex(0xb8c8ee));
        }
    });
    // Face patch.
    auto patch = [&](cairo_t* c) {
        cairo_move_to(c, cx, cy - 26);
        cairo_curve_to(c, cx + 26, cy - 26, cx + 28, cy + 2, cx + 24, cy + 14);
        cairo_curve_to(c, cx + 16, cy + 26, cx - 16, cy + 26, cx - 24, cy + 14);
        cairo_curve_to(c, cx - 28, cy + 2, cx - 26, cy - 26, cx, cy - 26);
        cairo_close_path(c);
    };
    Shape(cr, patch, Look{face, kOutlineWidthSmall, 0.25, 0.2, 0.35, 0.08, false});
    // Brow, eyes, roaring mouth with fangs.
    for (int s : {-1, 1}) {
        const EyeLook eye{.open = f == 3 ? 0.05 : 0.85, .pupil = 0.55};
        Eye(cr, cx + s * 9, cy - 12, 5.5, eye);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 3, cy - 19);
        // The inner ends sit 3 units lower than the outer ones, which makes the scowl.
        cairo_line_to(cr, cx + s * 16, cy - 22);
        StrokePath(cr, 3.4, Hex(0x3a3f8f));
    }
    const double open = 0.5 + 0.5 * std::sin(ph * 2);
    auto mouth = [&](cairo_t* c) {
        // The depth runs from 4 to 12, which puts the middle of the lower lip between 5.75 and
        // 11.75 units below cy; the mouth narrows but does not shut completely.
        const double mh = 4 + 8 * open;
        cairo_move_to(c, cx - 13, cy + 2);
        cairo_curve_to(c, cx - 6, cy, cx + 6, cy, cx + 13, cy + 2);
        cairo_curve_to(c, cx + 11, cy + 3 + mh, cx - 11, cy + 3 + mh, cx - 13, cy + 2);
        cairo_close_path(c);
    };
    // The clip confines the flood of dark paint to the mouth. The same path is stroked afterwards,
    // outside the clip, so the lip line keeps its full width.
    ClipTo(cr, mouth, [&] {
        SetColour(cr, Hex(0x4a1c3a));
        cairo_paint(cr);
        SetColour(cr, Hex(0xff7a8a));
        Ellipse(cr, cx, cy + 11 + 6 * open, 7, 4);
        cairo_fill(cr);
    });
    Stroke(cr, mouth, kOutlineWidthSmall);
    // Painted after the lip line so the fangs hang over it. They reach 7 units below cy, past the
    // lower lip when the mouth is at its narrowest.
    for (int s : {-1, 1}) {
        Shape(
            cr,
            [&](cairo_t* c) {
                Polygon(c, {{cx + s * 9, cy + 1}, {cx + s * 5, cy + 1}, {cx + s * 7, cy + 7}});
            },
            Hex(0xffffff), 1.2);
    }
}

// The constant exists for the call that initialises it, which runs before main in the usual case,
// provided this object file is linked in.
const bool kRegistered =
    RegisterPlanetAtlas(9, {6, 106, 112, AtkBird, 72, 54, Egg}, {8, 114, 142, Yeti});

}  // namespace

}  // namespace assetgen
