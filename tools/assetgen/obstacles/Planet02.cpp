// Planet 2: a dancing native of the planet behind a carved wooden mask, and a grinning skull on
// crossed bones.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Paints the two animated obstacles of planet 2 with cairo and registers them during static
// initialisation. Each painter derives an angle from the frame index and count, then feeds sines
// of it to the moving parts; nothing is kept between frames, so a frame depends on its arguments
// alone. The angle is used at whole multiples, plus fixed offsets, so motion closes whenever the
// angle spans a full turn. Parts go on back to front, and later shapes hide the joints of earlier
// ones, so the drawing order is part of the art.
const Rgb kBone = Hex(0xfff1d2);

// The native: leafy crown, tall carved mask for a body, grass skirt, a spear; it hops in place.
void Native(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(2);
    // The absolute value gives two hops per turn of the angle, each rising 0 to 3 px and never
    // sinking below the ground.
    const double hop = 3 * std::fabs(std::sin(ph));
    const double cx = 50;
    const Rgb skin = Hex(0xb48cff);

    // Legs stepping in turn under the skirt.
    for (int s : {-1, 1}) {
        // Only one foot lifts at a time, because the sign of s flips the sine and max drops the
        // negative half. With sin(ph) = 1 the right foot rises to y 125 while the left stays at
        // 128.
        const double lift = s * 3 * std::sin(ph);
        const double fx = cx + s * 9, fy = 128 - std::max(0.0, lift);
        // The legs are drawn before the hop translation so the feet keep their own height. Only
        // the hip end subtracts hop, which keeps it at y 112 in body coordinates, behind the skirt
        // blades that reach 118.
        OutlinedLine(cr, {{cx + s * 7, 112 - hop}, {fx, fy - 4}}, 6, skin, kOutlineWidthSmall,
                     false);
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, fx + s * 3, fy, 6.5, 3.5); }, skin,
            kOutlineWidthSmall);
    }
    cairo_save(cr);
    // Everything up to the final restore rides on this shift, so a part added outside the pair
    // would not hop with the body.
    cairo_translate(cr, 0, -hop);
    // Spear held upright on the right.
    const double spearX = 80 + 1.5 * std::sin(ph);
    OutlinedLine(cr, {{spearX, 128}, {spearX, 30}}, 3.5, Hex(0xc98a4b), kOutlineWidthSmall, false);
    Shape(
        cr,
        [&](cairo_t* c) {
            Polygon(c, {{spearX, 14}, {spearX + 6, 30}, {spearX, 34}, {spearX - 6, 30}});
        },
        Look{Hex(0xd6e2f0), kOutlineWidthSmall, 0.3, 0.3, 0.5, 0.15, false});
    for (int k = 0; k < 2; ++k) {
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, spearX - 3 + k * 6, 38, 2.2, 5); },
            k ? pal.accentA : pal.accentB, 1.3);
    }
    // Leafy crown behind the mask, fanning out and swaying.
    const Rgb leaf[] = {Hex(0x2fbf9a), Hex(0x46d6a8), Hex(0x2fbf9a), Hex(0x46d6a8), Hex(0x2fbf9a)};
    for (int i = 0; i < 5; ++i) {
        // Leaves are modelled along +x, so -pi/2 turns the middle one (i = 2) straight up and the
        // others fan out by 0.42 radians each. The i * 0.7 offset makes the sway run across the
        // crown.
        const double a = -kPi / 2 + (i - 2) * 0.42 + 0.08 * std::sin(ph + i * 0.7);
        // Lengths come out as 30, 35, 40, 35, 30, tallest in the middle.
        const double len = 40 - std::abs(i - 2) * 5;
        cairo_save(cr);
        // All leaves pivot at (50, 58), just inside the mask's top edge, so the mask drawn later
        // covers their meeting point.
        cairo_translate(cr, cx, 58);
        cairo_rotate(cr, a);
        Shape(
            cr,
            [&](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, len * 0.3, -7, len * 0.75, -6, len, 0);
                cairo_curve_to(c, len * 0.75, 6, len * 0.3, 7, 0, 0);
                cairo_close_path(c);
            },
            Look{leaf[i], kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.15, false});
        cairo_new_path(cr);
        cairo_move_to(cr, 4, 0);
        cairo_line_to(cr, len - 4, 0);
        StrokePath(cr, 1.2, Darker(leaf[i], 0.35));
        cairo_restore(cr);
    }
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx - 13, 52, 4.5); }, Hex(0xff5fa2), kOutlineWidthSmall);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx - 13, 52, 1.8); }, pal.accentB, 1.2);
    // Hands gripping the mask's sides; the right one holds the spear too.
    Shape(
        cr, [&](cairo_t* c) { Circle(c, 29, 84, 4.5); }, skin, kOutlineWidthSmall);
    Shape(
        cr, [&](cairo_t* c) { Circle(c, spearX, 86, 4.5); }, skin, kOutlineWidthSmall);
    // Grass skirt.
    for (int i = 0; i < 11; ++i) {
        // Eleven blades run from x 33 to 67. Their roots at y 100 stay still while the middle
        // moves by half the swing and the tip by all of it, which bends each blade.
        const double x = cx - 17 + i * 3.4;
        const double swing = 2.5 * std::sin(ph * 2 + i * 0.6);
        OutlinedLine(cr, {{x, 100}, {x + swing * 0.5, 108}, {x + swing, 118}}, 3,
                     i % 2 ? Hex(0xf0c85a) : Hex(0xe0ae3e), 1.2);
    }
    // The mask.
    auto mask = [&](cairo_t* c) {
        cairo_move_to(c, cx, 52);
        cairo_curve_to(c, cx + 22, 52, cx + 21, 78, cx + 20, 92);
        cairo_curve_to(c, cx + 19, 104, cx + 8, 108, cx, 108);
        cairo_curve_to(c, cx - 8, 108, cx - 19, 104, cx - 20, 92);
        cairo_curve_to(c, cx - 21, 78, cx - 22, 52, cx, 52);
        cairo_close_path(c);
    };
    const Look wood{.fill = Hex(0xd9823b), .shade = 0.3};
    Shape(cr, mask, wood, [&] {
        // Carved grooves and painted stripes.
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            // Each groove is 3 px lower and 4 px shorter than the last, from 28 px wide down to
            // 20.
            cairo_move_to(cr, cx - 14 + i * 2, 58 + i * 3);
            cairo_curve_to(cr, cx - 5, 55 + i * 3, cx + 5, 55 + i * 3, cx + 14 - i * 2, 58 + i * 3);
            StrokePath(cr, 1.4, Hex(0x9c5420));
        }
        for (int s : {-1, 1}) {
            for (int k = 0; k < 2; ++k) {
                cairo_new_path(cr);
                cairo_move_to(cr, cx + s * 16, 80 + k * 5);
                cairo_line_to(cr, cx + s * 10, 82 + k * 5);
                StrokePath(cr, 2.2, Hex(0xffffff), 0.9);
            }
        }
    });
    // Big carved eyes that glint.
    const double glint = 0.5 + 0.5 * std::sin(ph * 2);
    for (int s : {-1, 1}) {
        const double ex = cx + s * 9, ey = 71;
        Shape(
            cr, [&](cairo_t* c) { Circle(c, ex, ey, 7.5); }, Hex(0xfff4d8), kOutlineWidthSmall);
        Shape(
            cr, [&](cairo_t* c) { Circle(c, ex, ey, 4); }, Hex(0x2a1b3e), 1.2);
        // The glow radius runs from 5 to 7, inside the eye's 7.5. The white glint is painted
        // afterwards so the glow cannot tint it.
        Glow(cr, ex, ey, 5 + glint * 2, pal.accentB, 0.5, kBroadGlow);
        SetColour(cr, kHighlight);
        Circle(cr, ex + 1.3, ey - 1.5, 1.4);
        cairo_fill(cr);
    }
    // Nose ridge and a wide toothy grin.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 74);
    cairo_line_to(cr, cx - 3, 84);
    cairo_line_to(cr, cx + 3, 84);
    StrokePath(cr, 1.8, kOutline);
    auto mouth = [&](cairo_t* c) {
        cairo_move_to(c, cx - 12, 90);
        cairo_curve_to(c, cx - 6, 94, cx + 6, 94, cx + 12, 90);
        cairo_curve_to(c, cx + 10, 101, cx - 10, 101, cx - 12, 90);
        cairo_close_path(c);
    };
    ClipTo(cr, mouth, [&] {
        SetColour(cr, Hex(0x4a1c2a));
        // Paint floods the whole clip, so the mouth path alone decides where the dark colour
        // lands. The teeth start at y 89, above the mouth corners at 90, and the clip trims them
        // to the lip.
        cairo_paint(cr);
        SetColour(cr, Hex(0xfff8ec));
        for (int i = 0; i < 5; ++i) {
            cairo_rectangle(cr, cx - 10 + i * 4.2, 89, 3.2, 4.5);
        }
        cairo_fill(cr);
    });
    // The outline is stroked after the clip ends, since inside it the outer half of the line would
    // be cut away.
    Stroke(cr, mouth, kOutlineWidthSmall);
    cairo_restore(cr);
}

// Skull: a bone-white grin on crossed bones; the jaw chatters and the sockets glow.
void Skull(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(2);
    const double cx = 55, cy = 38;
    // Crossed bones behind.
    for (int s : {-1, 1}) {
        // With s = -1 the bone runs from (11, 70) up to (99, 14); with s = 1 it runs from (11, 14)
        // down to (99, 70).
        const Pt a{cx - 44, cy + 4 - s * 28}, b{cx + 44, cy + 4 + s * 28};
        OutlinedLine(cr, {a, b}, 8, kBone, kOutlineWidth, false);
        for (const Pt& e : {a, b}) {
            const double dx = (e.x < cx ? -1 : 1), dy = (e.y < cy ? -1 : 1);
            for (int k : {-1, 1}) {
                const double ox = e.x + (k > 0 ? 3.5 * dy : 0),
                             oy = e.y + (k > 0 ? 0 : 3.5 * dx * -dy * dy);
                // Two knobs overlap at each bone end. At (99, 70) their centres fall at (104.5,
                // 68) and (97, 68.5), closer together than two radii of 5.8.
                Shape(
                    cr, [&](cairo_t* c) { Circle(c, ox + k * 2 * dy, oy - k * 2 * dx, 5.8); },
                    kBone);
            }
        }
    }
    // The jaw drops between 1.5 and 4 px, twice per turn. Even at 4 its top edge, y 56, stays
    // behind the cranium drawn next, so no gap opens.
    const double jaw = 1.5 + 2.5 * (0.5 + 0.5 * std::sin(ph * 2));
    // Jaw with its teeth, below the cranium.
    auto jawPath = [&](cairo_t* c) { RoundedRect(c, cx - 17, cy + 14 + jaw, 34, 19, 8); };
    Shape(cr, jawPath, Look{kBone, kOutlineWidth, 0.3, 0.25, 0.4, 0.1, false});
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 12 + i * 6, cy + 15 + jaw);
        cairo_line_to(cr, cx - 12 + i * 6, cy + 22 + jaw);
        StrokePath(cr, 1.6, kOutline);
    }
    // Cranium with cheekbones.
    auto cranium = [&](cairo_t* c) {
        cairo_move_to(c, cx - 20, cy + 20);
        cairo_curve_to(c, cx - 32, cy + 12, cx - 31, cy - 27, cx, cy - 27);
        cairo_curve_to(c, cx + 31, cy - 27, cx + 32, cy + 12, cx + 20, cy + 20);
        cairo_curve_to(c, cx + 12, cy + 24, cx - 12, cy + 24, cx - 20, cy + 20);
        cairo_close_path(c);
    };
    const Look look{.fill = kBone, .shade = 0.3, .gloss = true};
    Shape(cr, cranium, look);
    // Upper teeth along the cranium's lower edge.
    ClipTo(cr, cranium, [&] {
        for (int i = 0; i < 5; ++i) {
            cairo_new_path(cr);
            // These lines use the same x steps as the jaw's teeth, so both rows stay aligned;
            // change them together. They run past the bone to y 62 and the clip ends them at its
            // curved edge.
            cairo_move_to(cr, cx - 12 + i * 6, cy + 15);
            cairo_line_to(cr, cx - 12 + i * 6, cy + 24);
            StrokePath(cr, 1.6, kOutline);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 16, cy + 15);
        cairo_curve_to(cr, cx - 6, cy + 17, cx + 6, cy + 17, cx + 16, cy + 15);
        StrokePath(cr, 1.6, kOutline);
        // A crack.
        cairo_new_path(cr);
        // The crack starts slightly above the skull's outline at this x, so the clip makes it
        // begin exactly at the edge.
        cairo_move_to(cr, cx + 10, cy - 27);
        cairo_line_to(cr, cx + 7, cy - 20);
        cairo_line_to(cr, cx + 12, cy - 15);
        cairo_line_to(cr, cx + 9, cy - 10);
        StrokePath(cr, 1.5, kOutline);
    });
    // Eye sockets with a glow that pulses.
    const double pulse = 0.5 + 0.5 * std::sin(ph);
    for (int s : {-1, 1}) {
        const double ex = cx + s * 11.5, ey = cy - 2;
        Shape(
            cr,
            [&](cairo_t* c) {
                // Cairo keeps the finished path when the state is restored, so the ellipse stays
                // tilted while the later outline stroke is not affected by the rotation. The sign
                // of s mirrors the tilt.
                cairo_save(c);
                cairo_translate(c, ex, ey);
                cairo_rotate(c, s * 0.25);
                Ellipse(c, 0, 0, 9, 10);
                cairo_restore(c);
            },
            Look{Hex(0x2a1640), kOutlineWidthSmall, 0, 0.1, 0, 0.1, false});
        // The glow radius grows from 8 to 11 once per turn, half the jaw's rate, and the bright
        // core swells from 2.5 to 3.5 with it.
        Glow(cr, ex, ey + 1, 8 + 3 * pulse, pal.accentC, 0.7, kBroadGlow);
        SetColour(cr, Lighter(pal.accentC, 0.6));
        Circle(cr, ex, ey + 1, 2.5 + pulse);
        cairo_fill(cr);
    }
    // Nose hole.
    Shape(
        cr,
        [&](cairo_t* c) {
            cairo_move_to(c, cx, cy + 6);
            cairo_curve_to(c, cx - 5, cy + 13, cx - 2, cy + 14, cx, cy + 12);
            cairo_curve_to(c, cx + 2, cy + 14, cx + 5, cy + 13, cx, cy + 6);
            cairo_close_path(c);
        },
        Look{Hex(0x2a1640), 1.4, 0, 0.1, 0, 0.1, false});
}

// The initialiser is here for its side effect of registering both painters. They ignore their two
// double arguments and draw at fixed coordinates, so changing the sizes given here does not
// rescale the art.
const bool kRegistered = RegisterPlanetAtlas(2, {8, 106, 136, Native}, {6, 110, 82, Skull});

}  // namespace

}  // namespace assetgen
