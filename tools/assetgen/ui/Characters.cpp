/*
 * Draws the game's characters with cairo as layered vector shapes: the green Nimbets, and the two
 * crew members as a head, a bust or a standing figure. Each part's place and size is a fraction of
 * one length passed in, so a character scales as a whole, and outline widths follow that length
 * down to a minimum. Painting runs from back to front, so the order of the calls decides what
 * hides what. The head is drawn about its own centre after a translation, while the bust and the
 * figure work in canvas coordinates and lay down hair, body, neck and collar before calling the
 * head.
 */
#include "ui/Characters.h"

#include <cmath>

#include "draw/Draw.h"

namespace assetgen::ui {
namespace {

constexpr Rgb kNimbetBelly = Hex(0xb8f09a);
// Shared by Nimbets and crew; it is painted half transparent, so it tints whatever skin lies
// beneath.
constexpr Rgb kCheek = Hex(0xff7aa8);
constexpr Rgb kAntennaBall = Hex(0xffd23f);
constexpr Rgb kBow = Hex(0xff5fa2);

constexpr Rgb kSkinMale = Hex(0xf4c095);
constexpr Rgb kSkinFemale = Hex(0xffd9bf);
constexpr Rgb kHairMale = Hex(0xff7b2e);
constexpr Rgb kHairFemale = Hex(0x8d4fd8);
constexpr Rgb kSuitMale = Hex(0x3b7be0);
constexpr Rgb kSuitFemale = Hex(0xe0509a);
// Used for the male's collar and suit stripe, the female's star clip, and the belt buckle of both.
constexpr Rgb kTrim = Hex(0xffd23f);
constexpr Rgb kIrisMale = Hex(0x3a6d2a);
constexpr Rgb kIrisFemale = Hex(0x2d6fd0);
constexpr Rgb kMouth = Hex(0x8a2340);
constexpr Rgb kTongue = Hex(0xff8095);
constexpr Rgb kSweat = Hex(0x9fdcff);
constexpr Rgb kHeadset = Hex(0x3a3550);

// Draws one eye centred on (x, y). A blink of 0 is wide open and 1 is shut; only the height
// shrinks. With r = 10, a blink of 0.5 gives a half-height of 6.25, while 0.9 gives 1.25, below
// the limit of 1.5, so the shut arc is drawn instead of a sliver of white.
void CharacterEye(cairo_t* cr, double x, double y, double r, double blink, double lookX, Rgb iris) {
    const double ry = r * 1.25 * (1 - blink);
    if (ry < r * 0.15) {
        // Shut: a soft arc.
        cairo_new_path(cr);
        MirroredCurve(cr, x, y, r, 0, 0.4, 0.5);
        StrokePath(cr, r * 0.35);
        return;
    }
    Flat(
        cr, [&](cairo_t* c) { Ellipse(c, x, y, r, ry); }, kWhite, r * 0.22);
    // The iris and pupil keep their size while the eye narrows, so they are clipped to the white
    // and the lids seem to close over them. The restore at the end lifts the clip; without it
    // later drawing would be cut to this eye.
    cairo_save(cr);
    Ellipse(cr, x, y, r, ry);
    cairo_clip(cr);
    // A lookX of 1 moves the iris 0.3 r to the right. With its radius of 0.68 r it then reaches
    // 0.98 r, just inside the white; larger values push it under the clip.
    const double px = x + lookX * r * 0.3;
    cairo_new_path(cr);
    Circle(cr, px, y + r * 0.12, r * 0.68);
    SetColour(cr, iris);
    cairo_fill(cr);
    Circle(cr, px, y + r * 0.12, r * 0.4);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    // The highlight is placed from px, so it travels with the gaze, and it comes last because it
    // overlaps both iris and pupil.
    Circle(cr, px - r * 0.25, y - r * 0.18, r * 0.22);
    SetColour(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Long hair falling to the shoulders, and a ponytail; drawn behind the shoulders.
void DrawBackHair(cairo_t* cr, double r, double lw) {
    // Long hair falling behind the shoulders, and a ponytail.
    cairo_new_path(cr);
    // Coordinates are relative to the head's centre at the origin, so the caller must have
    // translated there. The hair falls to 1.2 r, below the chin at 0.98 r, and its two sides
    // mirror each other.
    cairo_move_to(cr, -0.98 * r, 0.1 * r);
    cairo_curve_to(cr, -1.15 * r, -1.35 * r, 1.15 * r, -1.35 * r, 0.98 * r, 0.1 * r);
    cairo_curve_to(cr, 1.05 * r, 0.8 * r, 1.2 * r, 1.05 * r, 0.95 * r, 1.2 * r);
    cairo_line_to(cr, -0.95 * r, 1.2 * r);
    cairo_curve_to(cr, -1.2 * r, 1.05 * r, -1.05 * r, 0.8 * r, -0.98 * r, 0.1 * r);
    cairo_close_path(cr);
    // A shade darker than the front hair, so the two layers stay apart where they meet.
    CartoonFill(cr, {Darker(kHairFemale, 0.12), lw, 0.2, 0.2});
    cairo_new_path(cr);
    // The ponytail starts inside the outline of the hair just drawn, so its root joins on without
    // a gap; it hangs on the right side only.
    cairo_move_to(cr, 0.75 * r, -0.75 * r);
    cairo_curve_to(cr, 1.55 * r, -1.1 * r, 1.75 * r, -0.2 * r, 1.45 * r, 0.45 * r);
    cairo_curve_to(cr, 1.4 * r, 0.0 * r, 1.25 * r, -0.45 * r, 0.85 * r, -0.45 * r);
    cairo_close_path(cr);
    CartoonFill(cr, {kHairFemale, lw, 0.3, 0.2});
}

}  // namespace

// Draws a Nimbet about (cx, cy). The body and feet roughly fill a square of side size, but the
// antennae rise above it, their tips at 0.72 of size over the centre, so a picture needs extra
// room at the top.
void DrawNimbet(cairo_t* cr, double cx, double cy, double size, const NimbetPose& p) {
    const double s = size;
    const double sx = 1 + p.squash * 0.12, sy = 1 - p.squash * 0.12;
    // Below a size of about 33 the outline stops thinning and stays at 1.5.
    const double lw = std::max(1.5, s * 0.045);
    cairo_save(cr);
    // Squash about the feet so the Nimbet stays on the ground.
    cairo_translate(cr, cx, cy + s / 2);
    // The scale acts about the line half a size below the centre, because the translations on
    // either side of it move that line to the origin and back. At size 100 and squash 1 the body's
    // top drops from 44 above cy to about 33 above it, while the ground line stays at 50 below.
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, 0, -s / 2);

    // Antennae, behind the head.
    auto antenna = [&](double side, bool heart) {
        // The root lies inside the body's outline, so the body painted later hides where the
        // antenna begins.
        const double bx = side * s * 0.12, by = -s * 0.38;
        const double tx = side * s * 0.26, ty = -s * 0.72;
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * s * 0.02, by - s * 0.2, tx - side * s * 0.1, ty + s * 0.1,
                       tx, ty);
        StrokePath(cr, lw * 2.2);
        cairo_move_to(cr, bx, by);
        cairo_curve_to(cr, bx + side * s * 0.02, by - s * 0.2, tx - side * s * 0.1, ty + s * 0.1,
                       tx, ty);
        // The same curve is stroked again, thinner, over the first stroke. Widths of 2.2 lw and
        // 0.9 lw leave an edge of 0.65 lw on each side of the green.
        SetColour(cr, kNimbetGreenDark);
        cairo_set_line_width(cr, lw * 0.9);
        cairo_stroke(cr);
        if (heart) {
            const double r = s * 0.085;
            cairo_new_path(cr);
            // The heart runs from its lower point up the left lobe to the notch, then down the
            // right lobe, which mirrors the left.
            cairo_move_to(cr, tx, ty + r * 0.9);
            cairo_curve_to(cr, tx - r * 1.6, ty - r * 0.1, tx - r * 0.7, ty - r * 1.4, tx,
                           ty - r * 0.45);
            cairo_curve_to(cr, tx + r * 0.7, ty - r * 1.4, tx + r * 1.6, ty - r * 0.1, tx,
                           ty + r * 0.9);
            cairo_close_path(cr);
            CartoonFill(cr, {kBow, lw, 0.5, 0.1});
        } else {
            cairo_new_path(cr);
            Circle(cr, tx, ty, s * 0.075);
            CartoonFill(cr, {kAntennaBall, lw, 0.55, 0.15});
        }
    };
    antenna(-1, p.girl);
    antenna(1, p.girl);

    // Arms, behind the body's edge.
    auto arm = [&](double side, double lift) {
        cairo_save(cr);
        cairo_translate(cr, side * s * 0.36, s * 0.1);
        // Multiplying by side mirrors the turn, so the same lift means the same pose on both arms.
        // A lift of 0 gives 0.5 radians, hanging down and outwards; a lift of 1 gives -0.8,
        // pointing up.
        cairo_rotate(cr, side * (0.5 - lift * 1.3));
        cairo_new_path(cr);
        Ellipse(cr, side * s * 0.1, 0, s * 0.13, s * 0.075);
        CartoonFill(cr, {kNimbetGreen, lw, 0.3, 0.15});
        cairo_restore(cr);
    };
    // Only the right arm waves. The left gets a small negative lift, so at a wave of 1 it droops
    // from 0.5 to 0.89 radians as a counterbalance.
    arm(-1, -p.wave * 0.3);
    arm(1, p.wave);

    // Feet.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // Painted before the body, which covers the tops of the feet and leaves the toes showing.
        Ellipse(cr, side * s * 0.17, s * 0.45, s * 0.14, s * 0.07);
        CartoonFill(cr, {kNimbetGreenDark, lw, 0.25, 0});
    }

    // Body: a soft bean, wider at the bottom.
    cairo_new_path(cr);
    // The widest point, 0.44 s, is at 0.1 s below the centre, which makes the bean bottom-heavy.
    // The handles at the top and bottom are level, so the halves join without a corner.
    cairo_move_to(cr, 0, -s * 0.44);
    cairo_curve_to(cr, s * 0.3, -s * 0.44, s * 0.44, -s * 0.2, s * 0.44, s * 0.1);
    cairo_curve_to(cr, s * 0.44, s * 0.36, s * 0.26, s * 0.46, 0, s * 0.46);
    cairo_curve_to(cr, -s * 0.26, s * 0.46, -s * 0.44, s * 0.36, -s * 0.44, s * 0.1);
    cairo_curve_to(cr, -s * 0.44, -s * 0.2, -s * 0.3, -s * 0.44, 0, -s * 0.44);
    cairo_close_path(cr);
    CartoonFill(cr, {kNimbetGreen, lw, 0.45, 0.25, 0.15});

    // Belly patch.
    cairo_new_path(cr);
    Ellipse(cr, 0, s * 0.27, s * 0.22, s * 0.15);
    SetColour(cr, kNimbetBelly, 0.55);
    cairo_fill(cr);

    // Face.
    CharacterEye(cr, -s * 0.15, -s * 0.1, s * 0.11, p.blink, p.lookX, Hex(0x2a5a9a));
    CharacterEye(cr, s * 0.15, -s * 0.1, s * 0.11, p.blink, p.lookX, Hex(0x2a5a9a));
    if (p.girl) {
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            // Both lashes of an eye are separate strokes in one path, so a single call draws them.
            // They start close to the eye's outer edge.
            cairo_move_to(cr, side * s * 0.25, -s * 0.17);
            cairo_line_to(cr, side * s * 0.31, -s * 0.23);
            cairo_move_to(cr, side * s * 0.26, -s * 0.11);
            cairo_line_to(cr, side * s * 0.33, -s * 0.13);
            StrokePath(cr, lw * 0.8);
        }
    }
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Ellipse(cr, side * s * 0.28, s * 0.06, s * 0.07, s * 0.04);
        SetColour(cr, kCheek, 0.5);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // A mouth of 1 is open with a tongue and 2 is turned down; every other value gives the closed
    // smile.
    if (p.mouth == 1) {
        cairo_move_to(cr, -s * 0.1, s * 0.05);
        cairo_curve_to(cr, -s * 0.08, s * 0.2, s * 0.08, s * 0.2, s * 0.1, s * 0.05);
        cairo_close_path(cr);
        SetColour(cr, kMouth);
        cairo_fill_preserve(cr);
        StrokePath(cr, lw * 0.8);
        cairo_new_path(cr);
        Ellipse(cr, 0, s * 0.14, s * 0.045, s * 0.025);
        SetColour(cr, kTongue);
        cairo_fill(cr);
    } else if (p.mouth == 2) {
        cairo_move_to(cr, -s * 0.07, s * 0.1);
        cairo_curve_to(cr, -s * 0.03, s * 0.06, s * 0.03, s * 0.06, s * 0.07, s * 0.1);
        StrokePath(cr, lw);
    } else {
        cairo_move_to(cr, -s * 0.08, s * 0.05);
        cairo_curve_to(cr, -s * 0.04, s * 0.11, s * 0.04, s * 0.11, s * 0.08, s * 0.05);
        StrokePath(cr, lw);
    }

    if (p.girl) {
        // A bow on the head.
        const double bx = -s * 0.2, by = -s * 0.37, r = s * 0.14;
        // The two loops mirror each other and meet at one point, which the knot drawn afterwards
        // covers. The bow comes last so that it lies over the head.
        for (double side : {-1.0, 1.0}) {
            cairo_new_path(cr);
            cairo_move_to(cr, bx, by);
            cairo_curve_to(cr, bx + side * r * 1.6, by - r * 1.2, bx + side * r * 1.8, by + r * 1.1,
                           bx, by);
            cairo_close_path(cr);
            CartoonFill(cr, {kBow, lw, 0.4, 0.15});
        }
        cairo_new_path(cr);
        Circle(cr, bx, by, r * 0.4);
        CartoonFill(cr, {Lighter(kBow, 0.2), lw, 0.3, 0});
    }
    cairo_restore(cr);
}

// ---------------------------------------------------------------- crew

CrewColours ColoursOf(Crew who) {
    // Every value other than Male takes the female colours, as in the drawing functions below. The
    // suit colour is the constant the figures are painted with, so whatever uses it matches them.
    const Rgb suit = who == Crew::Male ? kSuitMale : kSuitFemale;
    const Rgb back = who == Crew::Male ? Hex(0x6ec6ff) : Hex(0xffa8d0);
    return {{suit.r, suit.g, suit.b}, {back.r, back.g, back.b}};
}

// Draws a head centred on (cx, cy). The face reaches 0.95 r up and 0.98 r down, but the male's
// hair spikes go to 1.4 r above the centre and the female's ponytail well past 1 r to the right.
// Pass backHair only when no body has been drawn beneath, since that hair would cover the
// shoulders.
void DrawCrewHead(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r, bool backHair) {
    const bool male = who == Crew::Male;
    const Rgb skin = male ? kSkinMale : kSkinFemale;
    const Rgb hair = male ? kHairMale : kHairFemale;
    const double lw = std::max(2.0, r * 0.055);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    auto P = [r](double x, double y) { return Pt{x * r, y * r}; };

    if (!male && backHair) DrawBackHair(cr, r, lw);

    // Ears and face.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The face is painted over the inner part of each ear, and the headset cups later cover
        // nearly all of the rest.
        Ellipse(cr, side * 0.86 * r, 0.12 * r, 0.16 * r, 0.22 * r);
        CartoonFill(cr, {skin, lw, 0.2, 0.15});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -0.95 * r);
    cairo_curve_to(cr, 0.55 * r, -0.95 * r, 0.88 * r, -0.55 * r, 0.88 * r, 0.0);
    cairo_curve_to(cr, 0.88 * r, 0.55 * r, 0.45 * r, 0.98 * r, 0, 0.98 * r);
    cairo_curve_to(cr, -0.45 * r, 0.98 * r, -0.88 * r, 0.55 * r, -0.88 * r, 0.0);
    cairo_curve_to(cr, -0.88 * r, -0.55 * r, -0.55 * r, -0.95 * r, 0, -0.95 * r);
    cairo_close_path(cr);
    CartoonFill(cr, {skin, lw, 0.25, 0.18, 0.08});

    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Ellipse(cr, side * 0.52 * r, 0.42 * r, 0.17 * r, 0.1 * r);
        SetColour(cr, kCheek, mood == Mood::Happy ? 0.55 : 0.3);
        cairo_fill(cr);
    }

    // Eyes and brows.
    const Rgb iris = male ? kIrisMale : kIrisFemale;
    const double ey = 0.12 * r, ex = 0.36 * r;
    for (double side : {-1.0, 1.0}) {
        const double x = side * ex;
        // Joy replaces the eyes with upward arcs, shock shows a small pupil in a larger white with
        // no iris, and any other mood uses the ordinary eye, fully open and looking ahead.
        if (mood == Mood::Happy) {
            cairo_new_path(cr);
            cairo_move_to(cr, x - 0.17 * r, ey + 0.04 * r);
            cairo_curve_to(cr, x - 0.08 * r, ey - 0.14 * r, x + 0.08 * r, ey - 0.14 * r,
                           x + 0.17 * r, ey + 0.04 * r);
            StrokePath(cr, lw * 1.3);
        } else if (mood == Mood::Shock) {
            Flat(
                cr, [&](cairo_t* c) { Ellipse(c, x, ey, 0.18 * r, 0.23 * r); }, kWhite, lw);
            cairo_new_path(cr);
            Circle(cr, x, ey + 0.02 * r, 0.065 * r);
            SetColour(cr, kOutline);
            cairo_fill(cr);
        } else {
            CharacterEye(cr, x, ey, 0.16 * r, 0, 0, iris);
        }
        // The happy eye is a closed arc with no upper outer corner for lashes to grow from.
        if (!male && mood != Mood::Happy) {
            // Lashes at the outer corner.
            cairo_new_path(cr);
            cairo_move_to(cr, x + side * 0.15 * r, ey - 0.12 * r);
            cairo_line_to(cr, x + side * 0.27 * r, ey - 0.22 * r);
            StrokePath(cr, lw);
        }
        // Brows: level, raised for shock, arched for joy.
        const double lift = mood == Mood::Shock ? 0.14 : mood == Mood::Happy ? 0.04 : 0;
        cairo_new_path(cr);
        // The first point is the end nearest the nose. It rises by the full lift but the outer end
        // by only 0.6 of it, so shock puts them 0.44 r and 0.384 r above the eye's centre and the
        // brows tilt as if alarmed.
        cairo_move_to(cr, x - side * 0.15 * r, ey - (0.3 + lift) * r);
        cairo_curve_to(cr, x - side * 0.05 * r, ey - (0.38 + lift) * r, x + side * 0.1 * r,
                       ey - (0.38 + lift) * r, x + side * 0.2 * r, ey - (0.3 + lift * 0.6) * r);
        StrokePath(cr, lw * (male ? 1.8 : 1.2), male ? Darker(kHairMale, 0.5) : kOutline);
    }

    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, -0.04 * r, 0.34 * r);
    cairo_curve_to(cr, 0.02 * r, 0.4 * r, 0.07 * r, 0.38 * r, 0.08 * r, 0.33 * r);
    // A darker tone of the skin instead of the outline colour keeps the nose fainter than the eyes
    // and mouth.
    StrokePath(cr, lw * 0.8, Darker(skin, 0.45));

    // Mouth.
    cairo_new_path(cr);
    if (mood == Mood::Happy) {
        cairo_move_to(cr, -0.3 * r, 0.52 * r);
        cairo_curve_to(cr, -0.25 * r, 0.88 * r, 0.25 * r, 0.88 * r, 0.3 * r, 0.52 * r);
        cairo_close_path(cr);
        SetColour(cr, kMouth);
        cairo_fill_preserve(cr);
        cairo_save(cr);
        // Tongue and teeth are plain shapes larger than the space they fill, so they are clipped
        // to the mouth.
        cairo_clip_preserve(cr);
        cairo_new_path(cr);
        Ellipse(cr, 0, 0.8 * r, 0.16 * r, 0.1 * r);
        SetColour(cr, kTongue);
        cairo_fill(cr);
        cairo_rectangle(cr, -0.3 * r, 0.5 * r, 0.6 * r, 0.08 * r);
        SetColour(cr, kWhite);
        cairo_fill(cr);
        cairo_restore(cr);
        // The path is built again because the tongue and teeth used up the earlier one, and
        // restoring the state does not bring a path back. Stroking after the restore keeps the
        // outline's outer half, which the clip would cut off, and covers the edges of the teeth.
        cairo_move_to(cr, -0.3 * r, 0.52 * r);
        cairo_curve_to(cr, -0.25 * r, 0.88 * r, 0.25 * r, 0.88 * r, 0.3 * r, 0.52 * r);
        cairo_close_path(cr);
        StrokePath(cr, lw);
    } else if (mood == Mood::Shock) {
        Ellipse(cr, 0, 0.66 * r, 0.12 * r, 0.16 * r);
        SetColour(cr, kMouth);
        cairo_fill_preserve(cr);
        StrokePath(cr, lw);
        // A drop of sweat on the brow.
        const double sx = 0.68 * r, sy = -0.38 * r, d = 0.12 * r;
        cairo_new_path(cr);
        // The drop starts and ends at its point, 1.8 d above its middle, and rounds out at the
        // bottom.
        cairo_move_to(cr, sx, sy - d * 1.8);
        cairo_curve_to(cr, sx + d * 1.1, sy, sx + d, sy + d, sx, sy + d);
        cairo_curve_to(cr, sx - d, sy + d, sx - d * 1.1, sy, sx, sy - d * 1.8);
        cairo_close_path(cr);
        CartoonFill(cr, {kSweat, lw * 0.8, 0.6, 0});
    } else {
        cairo_move_to(cr, -0.22 * r, 0.58 * r);
        cairo_curve_to(cr, -0.1 * r, 0.7 * r, 0.1 * r, 0.7 * r, 0.22 * r, 0.58 * r);
        StrokePath(cr, lw * 1.1, male ? kOutline : Hex(0xb83a6a));
    }

    // Front hair.
    if (male) {
        // The points run from the left temple over the crown to the right temple, alternating tips
        // and notches, then back along the fringe. The order matters, as the polygon joins them in
        // turn; the lowest fringe tips stop at about 0.16 r above the centre, clear of the eyes.
        std::vector<Pt> spikes{P(-0.95, 0.1),   P(-1.08, -0.42), P(-0.86, -0.5),  P(-1.0, -0.95),
                               P(-0.52, -0.88), P(-0.5, -1.32),  P(-0.12, -1.02), P(0.12, -1.4),
                               P(0.34, -1.0),   P(0.82, -1.18),  P(0.72, -0.78),  P(1.1, -0.62),
                               P(0.93, -0.36),  P(0.96, 0.08),   P(0.8, -0.18),   P(0.66, -0.5),
                               P(0.44, -0.3),   P(0.22, -0.58),  P(0.0, -0.34),   P(-0.24, -0.6),
                               P(-0.46, -0.32), P(-0.68, -0.5),  P(-0.82, -0.16)};
        cairo_new_path(cr);
        Polygon(cr, spikes);
        CartoonFill(cr, {hair, lw, 0.35, 0.2, 0.12});
    } else {
        cairo_new_path(cr);
        cairo_move_to(cr, -0.96 * r, 0.25 * r);
        cairo_curve_to(cr, -1.08 * r, -0.8 * r, -0.5 * r, -1.18 * r, 0.05 * r, -1.15 * r);
        cairo_curve_to(cr, 0.62 * r, -1.12 * r, 1.06 * r, -0.78 * r, 0.96 * r, 0.25 * r);
        // From here the outline returns from right to left as the fringe: scallops that meet about
        // 0.4 r above the centre and sag to about 0.25 r between, with a longer lock at each
        // temple.
        cairo_curve_to(cr, 0.86 * r, -0.1 * r, 0.78 * r, -0.3 * r, 0.62 * r, -0.42 * r);
        cairo_curve_to(cr, 0.5 * r, -0.2 * r, 0.3 * r, -0.2 * r, 0.22 * r, -0.38 * r);
        cairo_curve_to(cr, 0.08 * r, -0.16 * r, -0.2 * r, -0.16 * r, -0.28 * r, -0.42 * r);
        cairo_curve_to(cr, -0.4 * r, -0.2 * r, -0.62 * r, -0.2 * r, -0.7 * r, -0.4 * r);
        cairo_curve_to(cr, -0.82 * r, -0.2 * r, -0.9 * r, 0.0, -0.96 * r, 0.25 * r);
        cairo_close_path(cr);
        CartoonFill(cr, {hair, lw, 0.35, 0.2, 0.12});
        // A star clip.
        cairo_new_path(cr);
        Star(cr, -0.62 * r, -0.72 * r, 0.2 * r, 0.09 * r, 5, 0.2);
        CartoonFill(cr, {kTrim, lw * 0.8, 0.4, 0});
    }

    // Headset: ear cups and a microphone.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // The corner is the cup's centre, 0.9 r out, less half its width, so both cups sit evenly.
        // They come after the hair in order to lie on top of it.
        RoundedRect(cr, side * 0.9 * r - 0.13 * r, -0.1 * r, 0.26 * r, 0.42 * r, 0.1 * r);
        CartoonFill(cr, {kHeadset, lw, 0.3, 0});
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 0.92 * r, 0.25 * r);
    cairo_curve_to(cr, 0.9 * r, 0.7 * r, 0.6 * r, 0.8 * r, 0.36 * r, 0.78 * r);
    StrokePath(cr, lw * 2.4);
    // The microphone's arm is stroked twice like the antennae, a thin coloured line over a wide
    // one, running from the right cup to beside the mouth.
    cairo_move_to(cr, 0.92 * r, 0.25 * r);
    cairo_curve_to(cr, 0.9 * r, 0.7 * r, 0.6 * r, 0.8 * r, 0.36 * r, 0.78 * r);
    SetColour(cr, kHeadset);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, 0.34 * r, 0.78 * r, 0.08 * r);
    CartoonFill(cr, {male ? kSuitMale : kSuitFemale, lw * 0.8, 0.4, 0});
    cairo_restore(cr);
}

namespace {

// The neck under a head centred on (cx, cy), and the pointed collar of the suit.
void NeckAndCollar(cairo_t* cr, Crew who, double cx, double cy, double r, double lw) {
    // Works in canvas coordinates, without a translation. The neck starts at 0.7 r, above the
    // chin, so this must be called after the torso and before the head, which hides the neck's
    // upper end.
    const bool male = who == Crew::Male;
    cairo_new_path(cr);
    RoundedRect(cr, cx - 0.3 * r, cy + 0.7 * r, 0.6 * r, 0.5 * r, 0.1 * r);
    CartoonFill(cr, {male ? kSkinMale : kSkinFemale, lw, 0, 0.25});
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 0.62 * r, cy + 1.0 * r);
    cairo_line_to(cr, cx, cy + 1.55 * r);
    cairo_line_to(cr, cx + 0.62 * r, cy + 1.0 * r);
    cairo_line_to(cr, cx + 0.42 * r, cy + 1.35 * r);
    cairo_line_to(cr, cx, cy + 1.75 * r);
    cairo_line_to(cr, cx - 0.42 * r, cy + 1.35 * r);
    cairo_close_path(cr);
    CartoonFill(cr, {male ? kTrim : kWhite, lw, 0.3, 0});
}

}  // namespace

// Draws head and chest, the chest ending 2.5 r below the head's centre with a closed lower edge.
// Nothing is clipped here, so the caller's picture has to cut or cover that edge if it should not
// show.
void DrawCrewBust(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r) {
    const bool male = who == Crew::Male;
    const Rgb suit = male ? kSuitMale : kSuitFemale;
    const double lw = std::max(2.0, r * 0.055);
    if (!male) {
        // The hair is drawn about the origin, so it has to be moved to the head's centre here, and
        // it goes first so that the shoulders cover its ends.
        DrawAt(cr, cx, cy, [&] { DrawBackHair(cr, r, lw); });
    }
    // Shoulders and chest.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 1.55 * r, cy + 2.5 * r);
    cairo_curve_to(cr, cx - 1.6 * r, cy + 1.45 * r, cx - 1.15 * r, cy + 1.05 * r, cx - 0.45 * r,
                   cy + 0.98 * r);
    cairo_line_to(cr, cx + 0.45 * r, cy + 0.98 * r);
    cairo_curve_to(cr, cx + 1.15 * r, cy + 1.05 * r, cx + 1.6 * r, cy + 1.45 * r, cx + 1.55 * r,
                   cy + 2.5 * r);
    cairo_close_path(cr);
    CartoonFill(cr, {suit, lw, 0.3, 0.2});
    NeckAndCollar(cr, who, cx, cy, r, lw);
    // A badge with a little Nimbet face, the crew's emblem.
    const double bx = cx + (male ? -0.85 : 0.85) * r, by = cy + 1.75 * r;
    cairo_new_path(cr);
    Circle(cr, bx, by, 0.22 * r);
    CartoonFill(cr, {kNimbetGreen, lw * 0.8, 0.5, 0.1});
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Circle(cr, bx + side * 0.07 * r, by - 0.02 * r, 0.04 * r);
        SetColour(cr, kOutline);
        cairo_fill(cr);
    }
    // The back hair is already beneath the shoulders; asking for it again here would paint it over
    // the neck and collar.
    DrawCrewHead(cr, who, mood, cx, cy, r, false);
}

// Draws a figure from the head down to the canvas height bottom, where the torso is cut off. The
// two crew members are mirrored: the male waves with the arm on the right of the picture, the
// female with the one on the left. An armOut of 0 lets the other arm hang straight and larger
// values swing it away from the body.
void DrawCrewFigure(cairo_t* cr, Crew who, Mood mood, double cx, double cy, double r, double bottom,
                    double armOut) {
    const bool male = who == Crew::Male;
    const Rgb suit = male ? kSuitMale : kSuitFemale;
    const Rgb skin = male ? kSkinMale : kSkinFemale;
    const double lw = std::max(2.0, r * 0.055);
    if (!male) {
        DrawAt(cr, cx, cy, [&] { DrawBackHair(cr, r, lw); });
    }
    // The lowered arm, behind the body.
    // An arm from its shoulder at (x, y), turned by angle, length times r long, the hand of
    // radius hand times r at handAt times r down it.
    auto arm = [&](double x, double y, double angle, double length, double handAt, double hand) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, angle);
        cairo_new_path(cr);
        // The sleeve starts 0.2 r above the pivot, so its rounded end turns about the shoulder. A
        // length of 1.55 therefore ends at 1.35 r, and a hand centred at 1.45 r overlaps the cuff.
        RoundedRect(cr, -0.28 * r, -0.2 * r, 0.56 * r, length * r, 0.28 * r);
        CartoonFill(cr, {suit, lw, 0.3, 0.2});
        cairo_new_path(cr);
        Circle(cr, 0, handAt * r, hand * r);
        CartoonFill(cr, {skin, lw, 0.3, 0.15});
        cairo_restore(cr);
    };
    const double lowered = male ? -1 : 1;
    // The signs differ because the arms are on opposite sides: a positive turn swings a hanging
    // arm to the left, a negative one to the right, so both move outwards.
    arm(cx + lowered * 1.25 * r, cy + 1.45 * r, (male ? 0.25 : -0.3) * armOut, 1.55, 1.45, 0.27);
    // Torso down to the bottom, with a belt. It runs on past the bottom and is cut there, so
    // that neither its outline nor the shade along its foot shows where the picture's edge, or
    // what stands in front, cuts the figure.
    const double foot = bottom + lw + 0.15 * (bottom - cy);
    cairo_save(cr);
    cairo_new_path(cr);
    // Only the lower edge of this rectangle cuts anything, as the torso stays within 1.5 r of the
    // middle and starts below cy. With cy = 100, bottom = 400 and lw = 4, the torso is drawn down
    // to 449 and cut at 400.
    cairo_rectangle(cr, cx - 2 * r, cy, 4 * r, bottom - cy);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 1.5 * r, foot);
    cairo_curve_to(cr, cx - 1.5 * r, cy + 1.6 * r, cx - 1.2 * r, cy + 1.05 * r, cx - 0.45 * r,
                   cy + 0.98 * r);
    cairo_line_to(cr, cx + 0.45 * r, cy + 0.98 * r);
    cairo_curve_to(cr, cx + 1.2 * r, cy + 1.05 * r, cx + 1.5 * r, cy + 1.6 * r, cx + 1.5 * r, foot);
    cairo_close_path(cr);
    CartoonFill(cr, {suit, lw, 0.3, 0.2});
    cairo_restore(cr);
    // The belt sits 3.2 r below the head's centre, or higher when the figure is cut short. With cy
    // = 100 and r = 50 it is at 260 for a bottom of 400, but at 235 for a bottom of 250.
    const double beltY = std::min(bottom - 0.3 * r, cy + 3.2 * r);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - 1.5 * r, beltY, 3.0 * r, 0.32 * r);
    CartoonFill(cr, {Hex(0x3a3550), lw, 0.2, 0});
    cairo_new_path(cr);
    RoundedRect(cr, cx - 0.28 * r, beltY - 0.04 * r, 0.56 * r, 0.4 * r, 0.08 * r);
    CartoonFill(cr, {kTrim, lw, 0.5, 0});
    // A stripe down the front of the suit.
    cairo_new_path(cr);
    // The stripe ends at the belt's top, so its height is positive only if bottom lies more than
    // 1.8 r below cy. The collar is drawn afterwards and covers the stripe's upper end.
    cairo_rectangle(cr, cx - 0.12 * r, cy + 1.5 * r, 0.24 * r, beltY - cy - 1.5 * r);
    SetColour(cr, male ? kTrim : kWhite, 0.9);
    cairo_fill(cr);
    // Neck, collar and badge as on the bust.
    NeckAndCollar(cr, who, cx, cy, r, lw);
    const double bx = cx + (male ? -0.8 : 0.8) * r, by = cy + 1.9 * r;
    cairo_new_path(cr);
    // The badge is on the side of the lowered arm, so the waving arm does not cross it.
    Circle(cr, bx, by, 0.22 * r);
    CartoonFill(cr, {kNimbetGreen, lw * 0.8, 0.5, 0.1});
    // The raised arm, waving in front.
    const double side = male ? 1 : -1;
    // A turn of 2.5 radians, about 143 degrees, points the arm up and outwards. The hand's centre
    // lands about 2 r to the side of the head's centre and 0.3 r below it, so the picture needs
    // some 2.3 r of width on that side.
    arm(cx + side * 1.2 * r, cy + 1.4 * r, side * -2.5, 1.4, 1.35, 0.3);
    DrawCrewHead(cr, who, mood, cx, cy, r, false);
}

}  // namespace assetgen::ui
