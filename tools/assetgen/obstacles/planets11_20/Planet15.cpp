// Planet 15: a cut gem that glints as it drifts, and a volcano that lobs lava bombs upward.
#include <cmath>

#include "draw/Draw.h"
#include "obstacles/PlanetAtlas.h"

namespace assetgen {
namespace {

// Side view of a brilliant cut: table on top, girdle at y 28, culet at the bottom;
// body x 18.5-68.5, y 20.5-42.5.
const Rgb kGem = Hex(0x3fc8f5);

// The five corners are repeated in DrawGem's facet table, so a corner moved here must move there
// too, or the facets no longer meet the edge. The same path serves as fill, clip and final
// outline.
void GemOutline(cairo_t* cr) {
    Polygon(cr, {{29, 21}, {58, 21}, {68.5, 28}, {43.5, 42.5}, {18.5, 28}});
}

void DrawGem(cairo_t* cr, double, double, int i, int n) {
    const double t = Phase(i, n);
    Glow(cr, 43.5, 31, 28, Hex(0x9fe8ff), 0.35 + 0.1 * std::sin(kTau * t), kBrightGlow);
    Fill(cr, GemOutline, kGem);
    ClipTo(cr, GemOutline, [&] {
        struct Facet {
            std::vector<Pt> pts;
            Rgb colour;
        };
        // The six facets tile the outline without gaps: the table, a triangle on each side of it
        // and three triangles meeting at the culet (43.5, 42.5). Lighter tones on the left and
        // darker ones on the right make the light seem to come from the left.
        const std::vector<Facet> facets = {
            {{{29, 21}, {58, 21}, {52, 28}, {35, 28}}, Lighter(kGem, 0.45)},  // table
            {{{18.5, 28}, {29, 21}, {35, 28}}, Lighter(kGem, 0.25)},
            {{{58, 21}, {68.5, 28}, {52, 28}}, Darker(kGem, 0.1)},
            {{{18.5, 28}, {35, 28}, {43.5, 42.5}}, Lighter(kGem, 0.1)},
            {{{35, 28}, {52, 28}, {43.5, 42.5}}, kGem},
            {{{52, 28}, {68.5, 28}, {43.5, 42.5}}, Darker(kGem, 0.3)},
        };
        for (const auto& f : facets)
            Fill(
                cr, [&f](cairo_t* c) { Polygon(c, f.pts); }, f.colour);
        // Edges get a second pass because a neighbour filled later would cover half of a line
        // already drawn.
        for (const auto& f : facets)
            Stroke(
                cr, [&f](cairo_t* c) { Polygon(c, f.pts); }, 1.2, Darker(kGem, 0.55), 0.7);
        // A glint band sweeps across the stone once a loop.
        const double gx = 6 + 90 * t;
        // The band leans left and travels 90 px. At t = 0 its top right corner is at x 13, still
        // left of the stone, and by about t = 0.76 it has passed the right corner at x 68.5, so
        // the clip hides the jump back to the start.
        Fill(
            cr,
            [gx](cairo_t* c) {
                Polygon(c, {{gx, 18}, {gx + 7, 18}, {gx - 9, 46}, {gx - 16, 46}});
            },
            kWhite, 0.6);
    });
    // Drawn outside the clip so the line keeps its full width; inside, its outer half would be cut
    // away.
    Stroke(cr, GemOutline, 2.5);
    // Twinkles around the stone, each on its own beat.
    const Pt spots[] = {{62, 17}, {20, 21}, {72, 40}, {30, 47}};
    for (int k = 0; k < 4; ++k) {
        // Each k shifts the wave by 0.27 of a loop. The negative half is clamped to zero, so for k
        // = 0 the twinkle has size 7 at full strength at t = 0.25 and strength 0 at t = 0.75.
        const double s = std::sin(kTau * (t + k * 0.27));
        Twinkle(cr, spots[k].x, spots[k].y, 3.5 + 3.5 * std::max(0.0, s), kWhite, std::max(0.0, s),
                kRoundTwinkle);
    }
}

// --- volcano ----------------------------------------------------------------------------
// Origin (69, 83); body x 36-102, y 28-138; the lava bombs leave the crater at x ~67.
const Rgb kRock = Hex(0x6e6488);
const Rgb kRockDark = Hex(0x4a3f62);
const Rgb kLava = Hex(0xff7a1f);
const Rgb kLavaHot = Hex(0xffd23f);

void ConeOutline(cairo_t* cr) {
    SmoothClosed(cr, {{50, 36},
                      {57, 30},
                      {63, 33},
                      {69, 29},
                      {76, 32},
                      {82, 29},
                      {88, 36},
                      {92, 60},
                      {98, 95},
                      {106, 124},
                      {118, 139},
                      {94, 144},
                      {69, 143},
                      {44, 144},
                      {20, 139},
                      {32, 124},
                      {40, 95},
                      {46, 60}});
}

void LavaRiver(cairo_t* cr, const std::vector<Pt>& pts, double w0, double w1) {
    auto path = [pts, w0, w1](cairo_t* c) { Taper(c, pts, w0, w1); };
    Paint(cr, path, kLava, PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.0, 0.1, false});
    Stroke(
        cr, [pts](cairo_t* c) { SmoothOpen(c, pts); }, w1 * 0.45 + 1.2, kLavaHot, 0.9);
}

struct VolcanoPose {
    double glow;   // crater glow 0..1
    double smoke;  // smoke plume size
    double burst;  // lava splash 0..1
    double drift;  // smoke drift to the right
};

// Paints from back to front: smoke and splash come before the cone, so the rim hides whatever dips
// behind it, and the crater mouth comes last to cover the tops of the lava rivers.
void DrawVolcano(cairo_t* cr, const VolcanoPose& p) {
    // Smoke plume above the crater.
    Glow(cr, 69, 40, 32 + 8 * p.glow, Hex(0xff8a2a), 0.35 + 0.4 * p.glow, kBrightGlow);
    const Rgb smoke = Hex(0xc8c0d8);
    OutlinedPuff(cr, 66 + 4 * p.drift, 22 - 4 * p.smoke, 8 + 5 * p.smoke, smoke, 1.0, 3);
    OutlinedPuff(cr, 80 + 10 * p.drift, 10 - 2 * p.smoke, 6 + 5 * p.smoke, smoke, 0.9, 8);
    // Splash of lava drops over the rim.
    if (p.burst > 0) {
        const Pt drops[] = {{52, 14}, {86, 10}, {60, 4}, {78, 20}, {46, 24}, {94, 24}};
        for (int k = 0; k < 6; ++k) {
            const double r = 3.2 + 1.5 * QuickHash01(k, 4);
            const Pt d = drops[k];
            // y grows downward, so a weaker burst leaves the drops lower: 3 px at 0.5, none at 1.
            const double lift = 6 * (1 - p.burst);
            Paint(
                cr, [d, r, lift](cairo_t* c) { Circle(c, d.x, d.y + lift, r); },
                k % 2 ? kLavaHot : kLava,
                PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.3, 0.15, false});
        }
    }
    Paint(cr, ConeOutline, kRock, PaintLook{kOutlineWidth, 0.3, 0.2, 0.35, 0.06, false});
    ClipTo(cr, ConeOutline, [&] {
        // Strata and a darker flank.
        Fill(
            cr,
            [](cairo_t* c) {
                SmoothClosed(c, {{80, 30}, {126, 146}, {84, 150}, {84, 60}});
            },
            kRockDark, 0.45);
        Stroke(
            cr,
            [](cairo_t* c) {
                SmoothOpen(c, {{24, 134}, {50, 128}, {80, 132}, {114, 134}});
            },
            2.0, kRockDark, 0.7);
        for (const auto& s : {Pt{52, 96}, Pt{84, 110}, Pt{60, 128}, Pt{94, 84}, Pt{46, 120}})
            Fill(
                cr, [s](cairo_t* c) { Ellipse(c, s.x, s.y, 5, 2.2); }, kRockDark, 0.6);
        // Rocky ridges between the lava.
        for (const auto& r :
             std::vector<std::vector<Pt>>{{{52, 44}, {46, 80}, {40, 112}, {34, 128}},
                                          {{86, 46}, {92, 80}, {100, 114}},
                                          {{70, 70}, {72, 100}, {66, 130}}})
            Stroke(
                cr, [r](cairo_t* c) { SmoothOpen(c, r); }, 2.2, kRockDark, 0.8);
        // Lava rivers down the flanks, fatter when the crater is full.
        const double f = 1 + 0.25 * p.glow;
        // f reaches 1.25 at full glow, which widens this river's top from 9 to 11.25.
        LavaRiver(cr, {{60, 32}, {56, 52}, {60, 70}, {52, 92}, {48, 110}}, 9 * f, 3.5 * f);
        LavaRiver(cr, {{76, 32}, {82, 52}, {78, 72}, {86, 96}}, 8 * f, 3 * f);
        LavaRiver(cr, {{68, 33}, {70, 50}, {66, 62}}, 6 * f, 2.5);
    });
    // The clipped rocks and lava have covered the inner half of the outline, so it is drawn again.
    Stroke(cr, ConeOutline, kOutlineWidth);
    // Crater mouth, glowing.
    auto crater = [](cairo_t* c) { Ellipse(c, 69, 32, 17, 5); };
    Flat(cr, crater, Mix(kLava, kLavaHot, p.glow), kOutlineWidthSmall);
    Fill(
        cr, [](cairo_t* c) { Ellipse(c, 69, 31.2, 10, 2.6); }, kLavaHot, 0.7 + 0.3 * p.glow);
}

// The frame number indexes the poses directly, so the frame count registered below must match the
// four entries. They run calm, swelling, eruption, settling; the smoke drifts on to 1.0 and then
// starts afresh near the crater.
void DrawVolcanoRun(cairo_t* cr, double, double, int i, int) {
    static const VolcanoPose poses[] = {
        {0.0, 0.2, 0.0, 0.0}, {0.5, 0.5, 0.0, 0.3}, {1.0, 1.0, 1.0, 0.6}, {0.4, 0.7, 0.0, 1.0}};
    DrawVolcano(cr, poses[i]);
}

// The lava bomb: a glowing rock over its rect (3.5, 34, 20 x 20), its flame trailing below.
void DrawLavaBomb(cairo_t* cr, double, double) {
    Glow(cr, 13.5, 46, 13, Hex(0xff8a2a), 0.7, kBrightGlow);
    // The flame starts inside the rock, which is painted over it and hides the root.
    Flame(cr, {13.5, 49}, kPi / 2, 34, 18, 0.3, FlameColours{});
    auto rock = [](cairo_t* c) {
        SmoothClosed(
            c, {{13.5, 34.5}, {21, 37}, {23, 45}, {19, 52.5}, {11, 53.5}, {4.5, 48}, {5, 39}});
    };
    Paint(cr, rock, kRockDark, PaintLook{kOutlineWidthSmall, 0.2, 0.2, 0.35, 0.12, false});
    // Glowing cracks.
    Stroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{8, 41}, {13, 44}, {12, 50}});
        },
        2.2, kLavaHot);
    Stroke(
        cr,
        [](cairo_t* c) {
            SmoothOpen(c, {{13, 44}, {19, 42}, {20, 47}});
        },
        2.0, kLava);
    Twinkle(cr, 7, 26, 3.5, kLavaHot, 0.9, kRoundTwinkle);
    Twinkle(cr, 20, 18, 2.6, kLavaHot, 0.7, kRoundTwinkle);
}

// Each entry gives frame count, frame width and height, and the drawing method; the volcano's also
// gives the size and method of its bomb. The constant exists so that the call runs during program
// start-up.
const bool kRegistered = RegisterPlanetAtlas(15, {6, 87, 63, DrawGem},
                                             {4, 138, 166, DrawVolcanoRun, 27, 84, DrawLavaBomb});

}  // namespace

}  // namespace assetgen
