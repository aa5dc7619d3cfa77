// Planet 4: a potted flower that breaks into a dance and shimmies away, and a big flower that
// spits pollen balls downward.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {

namespace {

// Shared by both flowers: stems use kStem, leaf arms and the big flower's short leaves use kLeaf,
// and the vein lines are a darkened kLeaf.
const Rgb kStem = Hex(0x35b27f);
const Rgb kLeaf = Hex(0x47c98a);

// A ring of rounded petals around (cx, cy).
void Petals(cairo_t* cr, double cx, double cy, int count, double r, double len, double wide,
            double rotation, Rgb color) {
    for (int i = 0; i < count; ++i) {
        const double a = rotation + i * 2 * kPi / count;
        // The save and restore around each petal keep the turns from adding up, as every angle is
        // measured from the caller's own axes.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        // The petal lies along the turned x axis from r - 2 to r + len - 2. With r = 11 and len =
        // 17 that is 9 to 26, so a face disc of radius 14 drawn afterwards hides the inner ends. A
        // change in len moves only the tip.
        Shape(
            cr, [&](cairo_t* c) { Ellipse(c, r + len / 2 - 2, 0, len / 2, wide / 2); },
            Look{color, kOutlineWidthSmall, 0.22, 0.3, 0.35, 0.12, false});
        cairo_restore(cr);
    }
}

// One pose of the potted flower, in pixels and radians. The defaults are the rest pose, which
// DancingFlowerBase draws unchanged; DancingFlower fills in the fields for each frame.
struct FlowerPose {
    double sway = 0;            // stem lean: x offset of the head
    double tilt = 0;            // head turn, radians
    double armL = 0, armR = 0;  // leaf lift, radians
    // Raises pot, stem, leaves and head together, since potTop and the head's y both subtract it.
    double hop = 0;             // pot lift
    // Moves only the head, 3 pixels down per unit, so the stem shortens or stretches while the pot
    // stays put.
    double squash = 0;
    bool dancing = false;
    int frame = 0;
};

// Paints from back to front: the pot hides the stem's foot and the head hides its top, so the
// order of the blocks matters.
void DrawDancingFlower(cairo_t* cr, const FlowerPose& p) {
    const double cx = 40, potTop = 90 - p.hop;
    const double hx = cx + p.sway, hy = 38 - p.hop + p.squash * 3;
    // Stem, an S between pot and head.
    OutlinedLine(cr,
                 {{cx, potTop + 2},
                  {cx - p.sway * 0.6, potTop - 18},
                  {hx + p.sway * 0.3, hy + 26},
                  {hx, hy + 10}},
                 5, kStem, kOutlineWidthSmall);
    // Leaf arms.
    for (int s : {-1, 1}) {
        const double lift = s < 0 ? p.armL : p.armR;
        const double ax = cx - p.sway * 0.25, ay = potTop - 22;
        cairo_save(cr);
        cairo_translate(cr, ax, ay);
        // Angles grow clockwise on screen, so the left leaf adds lift and the right one subtracts
        // it, and both rise. At lift 0 each points 0.35 radians above level.
        cairo_rotate(cr, s < 0 ? kPi + 0.35 + lift : -0.35 - lift);
        Shape(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 0, 0);
                cairo_curve_to(c, 6, -8, 18, -9, 25, -2);
                cairo_curve_to(c, 18, 6, 6, 6, 0, 0);
                cairo_close_path(c);
            },
            Look{kLeaf, kOutlineWidthSmall, 0.25, 0.3, 0.35, 0.12, false});
        cairo_new_path(cr);
        cairo_move_to(cr, 3, -0.5);
        cairo_curve_to(cr, 10, -3, 16, -3, 22, -2);
        StrokePath(cr, 1.2, Darker(kLeaf, 0.3));
        cairo_restore(cr);
    }
    // Pot.
    auto pot = [&](cairo_t* c) {
        cairo_move_to(c, cx - 17, potTop + 6);
        cairo_line_to(c, cx + 17, potTop + 6);
        cairo_line_to(c, cx + 13, potTop + 18);
        cairo_line_to(c, cx - 13, potTop + 18);
        cairo_close_path(c);
    };
    Shape(cr, pot, Look{Hex(0xe8773a), kOutlineWidth, 0.3, 0.25, 0.35, 0.1, false});
    // The rim reaches down to potTop + 8 and the body starts at potTop + 6, so the rim must come
    // second to cover the joint.
    Shape(
        cr, [&](cairo_t* c) { RoundedRect(c, cx - 20, potTop - 1, 40, 9, 3); },
        Look{Hex(0xff9a55), kOutlineWidth, 0.25, 0.25, 0.4, 0.12, false});
    // Head: petals, face.
    cairo_save(cr);
    // From here the origin is the middle of the face, so tilt turns petals, eyes and mouth as one.
    cairo_translate(cr, hx, hy);
    cairo_rotate(cr, p.tilt);
    // Eight petals look the same after a turn of 2 * pi / 8, about 0.785. Over the eight frames
    // the ring reaches 0.7, so the step back to frame 0 is about 0.085, close to the usual 0.1,
    // and the loop has no visible jump.
    Petals(cr, 0, 0, 8, 11, 17, 12, p.frame * 0.1, Hex(0xff6fae));
    const Look face{.fill = Hex(0xffd23f), .gloss = true};
    Shape(
        cr, [](cairo_t* c) { Circle(c, 0, 0, 14); }, face);
    if (p.dancing) {
        HappyEye(cr, -5, -2, 3.2);
        HappyEye(cr, 5, -2, 3.2);
        Smile(cr, 0, 4, 10, 0.8);
    } else {
        const EyeLook eye{.pupil = 0.62, .outline = 1.4};
        Eye(cr, -5, -2, 3.6, eye);
        Eye(cr, 5, -2, 3.6, eye);
        Smile(cr, 0, 5, 8, 0);
    }
    Blush(cr, -9, 4, 3, 2, 0.7);
    Blush(cr, 9, 4, 3, 2, 0.7);
    cairo_restore(cr);
}

void DancingFlowerBase(cairo_t* cr, double, double) {
    FlowerPose p;
    DrawDancingFlower(cr, p);
}

void DancingFlower(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    FlowerPose p;
    p.dancing = true;
    p.frame = f;
    p.sway = 9 * std::sin(ph);
    p.tilt = 0.3 * std::sin(ph);
    // The leaves work in opposition: when the sine is 1 the left lift is 0.9 and the right 0, and
    // neither goes below 0.
    p.armL = 0.45 + 0.45 * std::sin(ph);
    p.armR = 0.45 - 0.45 * std::sin(ph);
    p.hop = 3 * std::fabs(std::sin(ph));
    // Works with hop for a double bounce. Upright, hop is 0 and squash 1, so the head sits at y
    // 41; at either end of the sway hop is 3 and squash -1, which lifts it to 32.
    p.squash = std::cos(2 * ph);
    // Music notes bobbing away behind it.
    for (int i = 0; i < 2; ++i) {
        // The two notes run half a loop apart. The cast keeps f / n from being an integer
        // division, which would give 0 in every frame.
        const double t = std::fmod(i * 0.5 + static_cast<double>(f) / n, 1.0);
        const double x = 68 + 12 * t, y = 40 - 30 * t + 4 * std::sin(t * 7);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A note is solid until t = 0.8 and then fades, down to half at 0.9, so its return to the
        // start is not seen. The rectangle spans the note's head and flag, and has to grow with
        // them.
        Faded(
            cr, t < 0.8 ? 1.0 : (1 - t) / 0.2,
            [](cairo_t* c) { cairo_rectangle(c, -3.4, -5, 10.4, 13.6); },
            [&] {
                Shape(
                    cr, [](cairo_t* c) { Ellipse(c, 0, 6, 3.4, 2.6); }, Hex(0xfff3c4), 1.4);
                OutlinedLine(cr, {{2.8, 6}, {2.8, -5}, {7, -3}}, 1.6, Hex(0xfff3c4), 1.2, false);
            },
            2);
        cairo_restore(cr);
    }
    DrawDancingFlower(cr, p);
}

// Big flower: a wide bloom with a face whose mouth opens to drop a pollen ball; long leaves
// sway at its foot.
void BigFlower(cairo_t* cr, double, double, int f, int n) {
    const double ph = LoopAngle(f, n);
    const UniversePalette& pal = PaletteOfPlanet(4);
    const double cx = 135, cy = 68;
    // Long leaves, swaying.
    for (int s : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            const double len = k ? 70 : 105;
            const double lift = (k ? 0.45 : 0.2) + 0.08 * std::sin(ph + s + k);
            cairo_save(cr);
            cairo_translate(cr, cx, 128);
            // Mirrors the leaf for the left side. It has to come before the rotation, so that the
            // same negative angle lifts the leaves on both sides.
            cairo_scale(cr, s, 1);
            cairo_rotate(cr, -lift);
            Shape(
                cr,
                [&](cairo_t* c) {
                    cairo_move_to(c, 0, 0);
                    cairo_curve_to(c, len * 0.3, -16, len * 0.7, -14, len, 2);
                    cairo_curve_to(c, len * 0.7, 4, len * 0.3, 9, 0, 0);
                    cairo_close_path(c);
                },
                Look{k ? kLeaf : kStem, kOutlineWidth, 0.25, 0.3, 0.35, 0.1, false});
            cairo_new_path(cr);
            cairo_move_to(cr, 6, -1);
            cairo_curve_to(cr, len * 0.35, -6, len * 0.7, -5, len - 6, 1);
            StrokePath(cr, 1.4, Darker(kLeaf, 0.35));
            cairo_restore(cr);
        }
    }
    // Thick stem.
    OutlinedLine(cr, {{cx, 140}, {cx + 3, 120}, {cx, cy + 30}}, 12, kStem, kOutlineWidth);
    // Two rings of petals, breathing.
    const double breathe = 1.5 * std::sin(ph);
    // Ten petals stand about 0.628 apart, so a turn of 0.31 puts the outer ones in the gaps of the
    // inner ring, which is drawn over them.
    Petals(cr, cx, cy, 10, 26, 22 + breathe, 20, 0.31, Hex(0xff5f6e));
    Petals(cr, cx, cy, 10, 22, 14 + breathe * 0.5, 15, 0, Hex(0xffa24a));
    // Face disc.
    const Look disc{.fill = Hex(0xffd23f), .gloss = true};
    Shape(
        cr, [&](cairo_t* c) { Circle(c, cx, cy, 27); }, disc);
    // Seed speckles.
    for (int i = 0; i < 10; ++i) {
        // Neither angle nor radius depends on the frame, so the speckles hold still while the
        // petals breathe.
        const double a = i * 2.4, r = 18 + 5 * Hash01(i, 2);
        SetColour(cr, Hex(0xd99a1e));
        Circle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 1.4);
        cairo_fill(cr);
    }
    // Stern eyebrows and eyes.
    for (int s : {-1, 1}) {
        const EyeLook eye{.lookY = 0.5, .open = (f == 3) ? 0.05 : 0.85, .pupil = 0.6};
        Eye(cr, cx + s * 9, cy - 6, 6, eye);
        cairo_new_path(cr);
        cairo_move_to(cr, cx + s * 4, cy - 13);
        cairo_line_to(cr, cx + s * 15, cy - 16);
        StrokePath(cr, 2.4, kOutline);
    }
    // The mouth opens wide as it spits, once per loop; a pollen ball waits on the lip.
    const double open = 0.5 + 0.5 * std::sin(ph - kPi / 2);
    auto mouth = [&](cairo_t* c) {
        const double mh = 2 + 9 * open;
        cairo_move_to(c, cx - 9, cy + 10);
        cairo_curve_to(c, cx - 4, cy + 8, cx + 4, cy + 8, cx + 9, cy + 10);
        cairo_curve_to(c, cx + 8, cy + 10 + mh, cx - 8, cy + 10 + mh, cx - 9, cy + 10);
        cairo_close_path(c);
    };
    // The clip cuts the ball off at the lips; the same path is stroked afterwards, so the outline
    // covers the cut edge.
    ClipTo(cr, mouth, [&] {
        SetColour(cr, Hex(0x5a1730));
        cairo_paint(cr);
        SetColour(cr, Hex(0xffe98a));
        Circle(cr, cx, cy + 14 + 6 * open, 5);
        cairo_fill(cr);
    });
    Stroke(cr, mouth, kOutlineWidthSmall);
    // Pollen puffs drifting off the bloom.
    for (int i = 0; i < 4; ++i) {
        // Each puff keeps its own angle and start and moves straight outward, from r = 52 to 82.
        // Its opacity falls to 0 as t nears 1, which hides the wrap.
        const double t = std::fmod(Hash01(i, 3) + static_cast<double>(f) / n, 1.0);
        const double a = Hash01(i, 8) * 2 * kPi;
        const double r = 52 + 30 * t;
        SetColour(cr, pal.accentB, 0.8 * (1 - t));
        Circle(cr, cx + r * std::cos(a), cy + r * 0.7 * std::sin(a), 2.2);
        cairo_fill(cr);
    }
}

// The pollen ball it drops: a fuzzy yellow ball with tiny spikes.
void PollenBall(cairo_t* cr, double, double) {
    const double c = 11;
    Glow(cr, c, c, 11, Hex(0xfff3a0), 0.5, kBroadGlow);
    // The spikes stop half an outline plus half a pixel short of the edge of the 22 pixel picture,
    // so the stroke is not cut off. The lambda's parameter is k because c is already the centre.
    Shape(
        cr, [&](cairo_t* k) { Star(k, c, c, c - kOutlineWidthSmall / 2 - 0.5, 7.5, 12, 0); },
        Look{Hex(0xffc93d), kOutlineWidthSmall, 0.25, 0.3, 0.45, 0.15, false});
    Shape(
        cr, [&](cairo_t* k) { Circle(k, c, c, 5.5); }, Hex(0xffe98a), 1.4);
    Gloss(cr, c - 2.5, c - 3, 2.5, 1.5, -0.6, 0.8);
}

// The initializer makes the call during program start. The drawing functions ignore the size they
// are passed and use fixed coordinates, such as 135 for the middle of 270, so a new size here
// needs new coordinates there.
const bool kRegistered =
    RegisterPlanetAtlas(4, {8, 85, 114, DancingFlower, 85, 114, DancingFlowerBase},
                        {8, 270, 152, BigFlower, 22, 22, PollenBall});

}  // namespace

}  // namespace assetgen
