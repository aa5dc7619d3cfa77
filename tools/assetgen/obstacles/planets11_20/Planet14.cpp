// Planet 14: a giant toothpaste tube squeezing out a striped swirl, and a scuttling cockroach
// seen from above (it turns, so it reads at any angle).
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

const Rgb kTubeWhite = Hex(0xf4f6ff);
const Rgb kTubeRed = Hex(0xe8343c);
const Rgb kTubeBlue = Hex(0x3f8fe8);
const Rgb kPasteCyan = Hex(0x6fe0f0);
const Rgb kNozzle = Hex(0xdfe4f0);

// Upright tube: crimped seal at the bottom, nozzle at the top; body x 11-91, y 21.5-218.5.
void TubePath(cairo_t* cr, double pinch) {
    SmoothClosed(cr, {{13, 204},
                      {12, 150},
                      {13 + pinch, 128},
                      {14, 96},
                      {18, 66},
                      {30, 50},
                      {40, 44},
                      {62, 44},
                      {72, 50},
                      {84, 66},
                      {88, 96},
                      {89 - pinch, 128},
                      {90, 150},
                      {89, 204}});
}

void PasteSwirl(cairo_t* cr, double grow, double sway) {
    // Three stacked curls narrowing to a tip, like a squeezed ribbon of paste.
    const double h = 6 + 16 * grow;
    std::vector<Pt> pts = {{38, 30},
                           {37 + sway, 26 - h * 0.3},
                           {45 + sway * 1.5, 22 - h * 0.65},
                           {53 + sway * 2, 20 - h},
                           {58 + sway * 1.5, 22 - h * 0.65},
                           {65 + sway, 26 - h * 0.3},
                           {64, 30}};
    auto path = [pts](cairo_t* c) { SmoothClosed(c, pts); };
    Paint(cr, path, kTubeWhite, PaintLook{kOutlineWidth, 0.2, 0.22, 0.5, 0.1, false});
    ClipTo(cr, path, [&] {
        for (int k = -2; k < 4; ++k) {
            const double y = 28 - k * 7 - grow * 3;
            Stroke(
                cr,
                [y](cairo_t* c) {
                    SmoothOpen(c, {{30, y + 4}, {50, y - 2}, {72, y + 3}});
                },
                2.6, k % 2 ? kPasteCyan : kTubeRed, 0.95);
        }
    });
    Stroke(cr, path, kOutlineWidth);
}

void DrawTube(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double squeeze = 0.5 - 0.5 * std::cos(kTau * t);  // 0 rest .. 1 squeezed
    const double pinch = 5 * squeeze;
    // Nozzle with thread rings; the swirl rises out of it.
    Paint(
        cr, [](cairo_t* c) { RoundedRect(c, 36, 24, 30, 24, 4); }, kNozzle,
        PaintLook{kOutlineWidth, 0.25, 0.2, 0.4, 0.1, false});
    for (int k = 0; k < 3; ++k)
        Line(cr, {37, 31.0 + k * 5}, {65, 31.0 + k * 5}, 1.6, kOutline, 0.6);
    PasteSwirl(cr, 0.35 + 0.65 * squeeze, 3 * std::sin(kTau * t));
    auto tube = [pinch](cairo_t* c) { TubePath(c, pinch); };
    Paint(cr, tube, kTubeWhite, PaintLook{kOutlineWidth, 0.22, 0.14, 0.5, 0.05, true});
    ClipTo(cr, tube, [&] {
        // Red band with a blue wave over it and a tooth emblem.
        auto band = [](cairo_t* c) {
            cairo_move_to(c, 0, 146);
            cairo_curve_to(c, 30, 140, 70, 152, 110, 144);
            cairo_line_to(c, 110, 196);
            cairo_line_to(c, 0, 196);
            cairo_close_path(c);
        };
        Fill(cr, band, kTubeRed);
        Fill(
            cr,
            [](cairo_t* c) {
                cairo_move_to(c, 0, 186);
                cairo_curve_to(c, 30, 176, 60, 196, 110, 180);
                cairo_line_to(c, 110, 210);
                cairo_line_to(c, 0, 210);
                cairo_close_path(c);
            },
            kTubeBlue);
        InnerShade(cr, tube, -8, -4, 0.18);
        Stroke(cr, band, 2.0);
    });
    auto tooth = [](cairo_t* c) {
        SmoothClosed(c, {{41, 156},
                         {51, 154},
                         {61, 156},
                         {62, 166},
                         {58, 178},
                         {54, 178},
                         {51, 170},
                         {48, 178},
                         {44, 178},
                         {40, 166}});
    };
    Paint(cr, tooth, kWhite, PaintLook{kOutlineWidthSmall, 0.15, 0.2, 0.0, 0.1, false});
    Twinkle(cr, 60, 157, 5, kWhite, 1.0, kRoundTwinkle);
    // A strained face: eyes squeezed as the tube squeezes.
    const double open = 1.0 - 0.55 * squeeze;
    LiddedEye(cr, 38, 94, 7, 8.5, 0.1, 0.0, open, kOutlineWidthSmall, Hex(0xc8cee0));
    LiddedEye(cr, 64, 94, 7, 8.5, -0.1, 0.0, open, kOutlineWidthSmall, Hex(0xc8cee0));
    Line(cr, {29, 81 + 2 * squeeze}, {44, 84}, 2.4);
    Line(cr, {73, 81 + 2 * squeeze}, {58, 84}, 2.4);
    auto mouth = [squeeze](cairo_t* c) { RoundedRect(c, 40, 110, 22, 7 + 3 * squeeze, 3.5); };
    Flat(cr, mouth, kWhite, 2.0);
    Line(cr, {51, 110}, {51, 117 + 3 * squeeze}, 1.4);
    Line(cr, {45.5, 110}, {45.5, 117 + 3 * squeeze}, 1.4);
    Line(cr, {56.5, 110}, {56.5, 117 + 3 * squeeze}, 1.4);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 27, 106, 4, 2.4); }, Hex(0xff8fb8), 0.6);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 75, 106, 4, 2.4); }, Hex(0xff8fb8), 0.6);
    // Crimped seal.
    auto seal = [](cairo_t* c) { RoundedRect(c, 9, 201, 84, 17, 3); };
    Paint(cr, seal, kNozzle, PaintLook{kOutlineWidth, 0.25, 0.2, 0.4, 0.1, false});
    for (int k = 0; k < 9; ++k)
        Line(cr, {16.0 + k * 8.7, 204}, {16.0 + k * 8.7, 215}, 1.6, kOutline, 0.55);
    // Effort sweat beside the face.
    const double s = std::fmod(t + 0.3, 1.0);
    auto drop = [s](cairo_t* c) {
        const double x = 91 + 6 * s, y = 76 + 14 * s;
        SmoothClosed(c, {{x, y - 5}, {x + 3, y + 1}, {x, y + 4}, {x - 3, y + 1}});
    };
    Fill(cr, drop, Hex(0xe8fbff), s < 0.7 ? 1.0 : (1 - s) / 0.3);
    Stroke(cr, drop, 1.5, kOutline, s < 0.7 ? 1.0 : (1 - s) / 0.3);
}

// --- cockroach ---------------------------------------------------------------------------
// Top view, head to the left; origin (88, 99) at the body's centre, body x 69.5-106.5.
const Rgb kShell = Hex(0xb8482a);
const Rgb kShellRim = Hex(0xf2b06a);
const Rgb kLeg = Hex(0xd8783a);

void LegStroke(cairo_t* cr, const std::vector<Pt>& pts, double w) {
    OutlinedStroke(
        cr, [pts](cairo_t* c) { SmoothOpen(c, pts); }, w, kLeg, 1.5);
}

void DrawRoach(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    const double cx = 88, cy = 99;
    // Tripod gait: front and back legs of one side swing with the middle leg of the other.
    auto legs = [&](int side) {
        const double s = side;  // -1 upper, +1 lower
        for (int k = 0; k < 3; ++k) {
            const double ph = kTau * t + ((k % 2 == 0) == (side > 0) ? 0 : kPi);
            const double swing = 0.32 * std::sin(ph);
            const double rootX = cx - 6 + k * 6;
            const double rootY = cy + s * 7;
            const double b = (1 - k) * 0.85 + swing;
            const double l1 = 10 + 1.5 * k, l2 = 11 + 6 * k;
            const Pt knee{rootX - std::sin(b) * l1, rootY + s * std::cos(b) * l1};
            const double b2 = (1 - k) * 1.25 + swing * 1.3 - 0.25;
            const Pt foot{knee.x - std::sin(b2) * l2, knee.y + s * std::cos(b2) * l2 * 0.6};
            LegStroke(cr, {{rootX, rootY}, {knee.x, knee.y}, {foot.x, foot.y}}, 3.2 - 0.2 * k);
        }
    };
    legs(-1);
    legs(1);
    // Antennae sweep forward in long arcs.
    for (int side = -1; side <= 1; side += 2) {
        const double w = std::sin(kTau * t + (side > 0 ? 1.3 : 0));
        const std::vector<Pt> pts = {{cx - 15, cy + side * 3},
                                     {cx - 32, cy + side * (12 + 3 * w)},
                                     {cx - 52, cy + side * (26 + 6 * w)},
                                     {cx - 64 + 4 * w, cy + side * (40 + 5 * w)}};
        OutlinedStroke(
            cr, [pts](cairo_t* c) { SmoothOpen(c, pts); }, 1.8, kLeg, 1.4);
    }
    // Cerci at the tail.
    Line(cr, {cx + 16, cy - 4}, {cx + 26, cy - 9}, 4.0);
    Line(cr, {cx + 16, cy + 4}, {cx + 26, cy + 9}, 4.0);
    Line(cr, {cx + 16, cy - 4}, {cx + 26, cy - 9}, 1.6, kLeg);
    Line(cr, {cx + 16, cy + 4}, {cx + 26, cy + 9}, 1.6, kLeg);
    // Wing cases: an oval split down the middle.
    auto wings = [cx, cy](cairo_t* c) {
        SmoothClosed(c, {{cx - 8, cy - 12},
                         {cx + 8, cy - 12.5},
                         {cx + 16, cy - 7},
                         {cx + 18.5, cy},
                         {cx + 16, cy + 7},
                         {cx + 8, cy + 12.5},
                         {cx - 8, cy + 12}});
    };
    Paint(cr, wings, kShell, PaintLook{kOutlineWidth, 0.3, 0.2, 0.45, 0.1, false});
    Line(cr, {cx - 6, cy}, {cx + 18, cy}, 2.0);
    // The shine slides along the shell as it scuttles.
    const double g = std::sin(kTau * t) * 1.5;
    Gloss(cr, cx + 4 + g, cy - 7, 8, 2.6, 0, 0.6, kSoftGloss);
    Gloss(cr, cx + 4 - g, cy + 6, 6, 2, 0, 0.35, kSoftGloss);
    // Pronotum shield with its pale rim, then the head under it.
    auto head = [cx, cy](cairo_t* c) { Ellipse(c, cx - 16, cy, 5.5, 7.5); };
    Paint(cr, head, Darker(kShell, 0.2), PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.3, 0.1, false});
    auto shield = [cx, cy](cairo_t* c) { Ellipse(c, cx - 8, cy, 8.5, 13.5); };
    Paint(cr, shield, kShellRim, PaintLook{kOutlineWidth, 0.2, 0.2, 0.4, 0.1, false});
    Fill(
        cr, [cx, cy](cairo_t* c) { Ellipse(c, cx - 6.5, cy, 5, 9); }, Darker(kShell, 0.15));
    // Big eyes on the shield's front edge, looking ahead.
    const double blink = i == n - 1 ? 0.15 : 1.0;
    const Rgb lid = Darker(kShell, 0.1);
    LiddedEye(cr, cx - 14, cy - 5.5, 4.2, 4.6, -0.7, 0, blink, kOutlineWidthSmall, lid);
    LiddedEye(cr, cx - 14, cy + 5.5, 4.2, 4.6, -0.7, 0, blink, kOutlineWidthSmall, lid);
}

const bool kRegistered = RegisterPlanetAtlas(14, {6, 102, 240, DrawTube}, {6, 150, 150, DrawRoach});

}  // namespace

}  // namespace assetgen
