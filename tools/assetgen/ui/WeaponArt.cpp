// The weapon atlases (bullet, bomb, shield, laser) and the ship's hit and destruction runs.
// A shot's picture is also its collision box, so each shot fills its picture.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Effects.h"
#include "ui/Weapons.h"

namespace assetgen::ui {
namespace {

namespace N = AssetNames;

// The bolt's colours from the middle outwards: the core, then the head and its glow, then the
// streak behind.
constexpr Rgb kBoltCore = Hex(0xfffbe0);
constexpr Rgb kBolt = Hex(0xffd23f);
constexpr Rgb kBoltEdge = Hex(0xff7a1f);
constexpr Rgb kLaser = Hex(0xff4fd8);
constexpr Rgb kShield = Hex(0x4fd8ff);
// Used both as the slice's width in the atlas and to work out its stretch: 960.0 / 32 = 30.
// Changing it here keeps the stretched beam 960 wide.
constexpr int kLaserTailW = 32;

}  // namespace

// A glowing energy bolt flying right, tapering into a streak behind.
void DrawBullet(cairo_t* cr, double w, double h) {
    // The shape is measured back from the right edge in units of h, so the round head keeps its
    // proportions while a wider picture lengthens the streak. At 40 x 18 the head's centre is at x
    // = 31.9 with radius 6.84, so the outline's tip is at 38.74.
    const double cy = h / 2;
    Glow(cr, w - h * 0.7, cy, h * 0.9, kBolt, 0.55);
    cairo_new_path(cr);
    cairo_move_to(cr, 1, cy);
    cairo_curve_to(cr, w * 0.4, cy - h * 0.12, w * 0.6, cy - h * 0.38, w - h * 0.45, cy - h * 0.38);
    cairo_arc(cr, w - h * 0.45, cy, h * 0.38, -M_PI / 2, M_PI / 2);
    cairo_curve_to(cr, w * 0.6, cy + h * 0.38, w * 0.4, cy + h * 0.12, 1, cy);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    // The first two stops share one colour and differ in opacity, so the streak fades out towards
    // the left without changing hue.
    cairo_pattern_add_color_stop_rgba(p, 0, kBoltEdge.r, kBoltEdge.g, kBoltEdge.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, kBoltEdge.r, kBoltEdge.g, kBoltEdge.b, 0.9);
    cairo_pattern_add_color_stop_rgb(p, 1, kBolt.r, kBolt.g, kBolt.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern while it is the source, so this gives up
    // just the reference made here.
    cairo_pattern_destroy(p);
    cairo_new_path(cr);
    // At 40 x 18 the core runs to 30.1 + 11.16 = 41.26, so the bright head meets the picture's
    // right edge, the front of the collision box.
    Ellipse(cr, w - h * 0.55, cy, h * 0.62, h * 0.26);
    SetColour(cr, kBoltCore);
    cairo_fill(cr);
}

// A round cartoon bomb with tail fins, flying right, its fuse sparking.
void DrawBomb(cairo_t* cr, double w, double h) {
    // At 40 x 34 this gives a centre of (22.4, 18.7) and a radius of 13.6. The centre sits right
    // of and below the middle to leave room for the fins on the left and the fuse above.
    const double cx = w * 0.56, cy = h * 0.55, r = h * 0.4;
    // The same fin mirrored about the bomb's middle line. Both are painted before the body, which
    // covers their roots: the inner corners lie within r of the centre.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        Polygon(cr, {{cx - r * 0.7, cy + side * r * 0.3},
                     {2, cy + side * r * 1.05},
                     {5, cy + side * r * 0.2},
                     {cx - r * 0.5, cy}});
        CartoonFill(cr, {Hex(0xe8453c), kOutlineWidthSmall, 0.3, 0.1});
    }
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    CartoonFill(cr, {Hex(0x3a3550), kOutlineWidthSmall, 0.55, 0.2, 0.2});
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - r * 0.15, cy - r * 0.4, r * 0.3, r * 0.8);
    SetColour(cr, Hex(0xffd23f), 0.9);
    cairo_fill(cr);
    // Fuse and spark.
    cairo_new_path(cr);
    RoundedRect(cr, cx + r * 0.45, cy - r * 1.05, r * 0.45, r * 0.4, 2);
    CartoonFill(cr, {Hex(0x8a8598), 1.5, 0.3, 0});
    // The fuse curls up to the spark, whose tips stay a pixel inside the picture: the bomb
    // fills its collision box.
    constexpr double kSpark = 4.5, kTop = 2;
    // At 40 x 34 the fuse starts at (33.28, 4.42). Five right and four up would put the spark at
    // (38.28, 0.42), so both limits apply and it lands at (34.5, 5.5). In a larger picture the
    // limits may not be reached.
    const double fx = cx + r * 0.8, fy = cy - r * 1.05;
    const double sx = std::min(w - kSpark - 1, fx + 5), sy = std::max(kSpark + 1, fy - 4);
    cairo_new_path(cr);
    cairo_move_to(cr, fx - 2, fy);
    // The control points are held at kTop or lower for the same reason: here fy - 3 is 1.42 and
    // becomes 2, so the curl does not run out through the top.
    cairo_curve_to(cr, fx + 1, std::max(kTop, fy - 3), fx + 3, std::max(kTop, fy - 2), sx, sy);
    StrokePath(cr, 1.5, Hex(0x6a5a40));
    Sparkle(cr, sx, sy, kSpark, Hex(0xffe04a));
}

// A curved wall of energy standing in front of the ship.
void DrawShieldWall(cairo_t* cr, double w, double h) {
    // The wall is the right-hand end of a large ellipse centred outside the picture. Its front
    // lies at -0.9w + 1.85w = 0.95w, which is 53.2 for a width of 56.
    const double cx = -w * 0.9, cy = h / 2, R = w * 1.85;
    // The wall runs on past the picture's left edge: it fades out there.
    SoftLayer(
        cr, [&](cairo_t* c) { Ellipse(c, cx, cy, R, h * 0.5 - 1); },
        [&] {
            cairo_save(cr);
            cairo_rectangle(cr, 0, 0, w, h);
            cairo_clip(cr);
            cairo_new_path(cr);
            Ellipse(cr, cx, cy, R, h * 0.5 - 1);
            Ellipse(cr, cx, cy, R - w * 0.55, h * 0.44);
            // With the even-odd rule the area inside both ellipses stays empty, leaving a
            // crescent. At mid-height of a 56-wide picture it runs from x = 22.4 to 53.2, and it
            // narrows towards the top and bottom.
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, kShield.r, kShield.g, kShield.b, 0.05);
            cairo_pattern_add_color_stop_rgba(p, 0.55, kShield.r, kShield.g, kShield.b, 0.45);
            cairo_pattern_add_color_stop_rgba(p, 1, 0.85, 1, 1, 0.9);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            // The bright leading edge and a hexagon shimmer.
            cairo_new_path(cr);
            // The stroke is 3 wide and drawn 1.5 inside the outer ellipse, so its outer side falls
            // on the wall's own edge rather than beyond it.
            Ellipse(cr, cx, cy, R - 1.5, h * 0.5 - 2.5);
            SetColour(cr, kWhite, 0.95);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            cairo_new_path(cr);
            Ellipse(cr, cx, cy, R - 6, h * 0.5 - 7);
            SetColour(cr, kShield, 0.9);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            for (int row = 0; row < 9; ++row) {
                // Nine rows from 0.1h to 0.9h, so dy stays between -0.8 and 0.8.
                const double y = h * (0.1 + 0.8 * row / 8.0);
                const double dy = (y - cy) / (h * 0.5);
                // Solves the ellipse for x at this height, so the hexagons follow the curved
                // front. In a 56-wide picture the middle row gets 53.2 and the first row 11.76.
                const double edge = cx + R * std::sqrt(std::max(0.0, 1 - dy * dy));
                for (int k = 0; k < 2; ++k) {
                    // Two columns 12 apart, with odd rows shifted by 6, half a column, for a
                    // honeycomb look.
                    const double x = edge - 10 - k * 12 - (row % 2) * 6;
                    // A hexagon reaches 4 from its centre, so one closer than that would be cut by
                    // the left edge. The first row loses both: 11.76 - 10 = 1.76.
                    if (x < 4) continue;
                    cairo_new_path(cr);
                    for (int i = 0; i < 6; ++i)
                        cairo_line_to(cr, x + 4 * std::cos(i * M_PI / 3),
                                      y + 4 * std::sin(i * M_PI / 3));
                    cairo_close_path(cr);
                    SetColour(cr, kWhite, 0.35 - k * 0.12);
                    cairo_set_line_width(cr, 1.2);
                    cairo_stroke(cr);
                }
            }
            cairo_restore(cr);
        });
}

// The beam's muzzle: a hot orb with short rays.
void DrawLaserHead(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2;
    Glow(cr, cx, cy, std::min(w, h) * 0.62, kLaser, 0.9);
    for (int i = 0; i < 8; ++i) {
        // Turned by an eighth of pi so that no ray lies along the beam or straight up and down.
        // Each is a thin wedge, 0.12 radians to either side.
        const double a = i * M_PI / 4 + M_PI / 8;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + w * 0.45 * std::cos(a - 0.12), cy + h * 0.45 * std::sin(a - 0.12));
        cairo_line_to(cr, cx + w * 0.45 * std::cos(a + 0.12), cy + h * 0.45 * std::sin(a + 0.12));
        cairo_close_path(cr);
        SetColour(cr, Hex(0xffb8f2), 0.7);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // The two ellipses go over the rays, hiding the point where the wedges meet.
    Ellipse(cr, cx, cy, w * 0.28, h * 0.3);
    SetColour(cr, Hex(0xffa8f4));
    cairo_fill(cr);
    cairo_new_path(cr);
    Ellipse(cr, cx, cy, w * 0.17, h * 0.19);
    SetColour(cr, kWhite);
    cairo_fill(cr);
}

// One slice of the beam; the game stretches it across the screen, so it varies only
// from top to bottom.
void DrawLaserTail(cairo_t* cr, double w, double h) {
    // The gradient's axis is vertical, so each column of pixels is alike and sideways stretching
    // changes nothing. The stops mirror each other about 0.5, fading to clear at top and bottom;
    // keep them in pairs when editing.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    const Rgb deep = Hex(0x9b3cff);
    cairo_pattern_add_color_stop_rgba(p, 0, deep.r, deep.g, deep.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.15, deep.r, deep.g, deep.b, 0.7);
    cairo_pattern_add_color_stop_rgb(p, 0.32, kLaser.r, kLaser.g, kLaser.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, 1, 0.92, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 1, 0.92, 1);
    cairo_pattern_add_color_stop_rgb(p, 0.68, kLaser.r, kLaser.g, kLaser.b);
    cairo_pattern_add_color_stop_rgba(p, 0.85, deep.r, deep.g, deep.b, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, deep.r, deep.g, deep.b, 0);
    // Adds to the current path without clearing it, so the caller must hand over a context with an
    // empty path.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// Ripples of light where a shot meets the shield.
void DrawShieldImpact(cairo_t* cr, double w, double h, double t) {
    // t is the run's progress from 0 to 1. The glow widens from 0.6R to R while it fades out, and
    // the rings and the star are timed from the same t.
    const BlastColours c = ShieldColours();
    const double cx = w / 2, cy = h / 2, R = std::min(w, h) / 2 - 2;
    Glow(cr, cx, cy, R * (0.6 + 0.4 * t), c.flame, 0.8 * (1 - t));
    for (int k = 0; k < 3; ++k) {
        // Each ring starts 0.18 behind the one before and has its own progress u. At t = 0.5 the
        // three stand at 0.6, 0.42 and 0.24; the last one first appears after t = 0.3.
        const double u = t * 1.2 - k * 0.18;
        // Skips rings that have not started or are already spent, which also keeps the opacity 1 -
        // u above zero.
        if (u <= 0 || u >= 1) continue;
        cairo_new_path(cr);
        Circle(cr, cx, cy, R * (0.2 + 0.8 * u));
        SetColour(cr, k == 0 ? c.core : c.hot, 1 - u);
        cairo_set_line_width(cr, 4 * (1 - u) + 1);
        cairo_stroke(cr);
    }
    // The star's opacity, 1 - 2t, reaches zero at t = 0.5, so it is dropped from there on.
    if (t < 0.5) {
        cairo_new_path(cr);
        Star(cr, cx, cy, R * 0.6 * (1 - t), R * 0.2 * (1 - t), 6, t);
        SetColour(cr, c.core, 1 - t * 2);
        cairo_fill(cr);
    }
}

// Each atlas pairs its file stem with a function that builds its list of regions: still pictures
// first, then any animation run. In a run f is the frame and n the number of frames, and Progress
// turns them into the t that the effects take.
void RegisterWeaponAtlases() {
    RegisterAtlas(
        {std::string(N::bullet::stem), [] {
             std::vector<RegionSpec> r{
                 {std::string(N::bullet::wp_atk_bullet_001),
                  40,
                  18,
                  DrawBullet,
                  {.right = true, .why = "the bolt's head is the front of its collision box"}}};
             // Seven frames of 64 x 64. The blast is centred, and its size of 0.45w is 28.8, a
             // little under half the frame.
             AddRun(r, N::bullet::expr_2_, 7, 64, 64,
                    [](cairo_t* cr, double w, double h, int f, int n) {
                        DrawBlast(cr, {w / 2, h / 2, w * 0.45, FireColours(), 21, 8, false, true},
                                  Progress(f, n));
                    });
             return r;
         }});
    RegisterAtlas(
        {std::string(N::bomb::stem), [] {
             std::vector<RegionSpec> r{{std::string(N::bomb::wp_atk_bomb_001), 40, 34, DrawBomb}};
             AddRun(r, N::bomb::expr_5_, 12, 150, 150,
                    [](cairo_t* cr, double w, double h, int f, int n) {
                        DrawBlast(cr, {w / 2, h / 2, w * 0.46, FireColours(), 55, 14, true, true},
                                  Progress(f, n));
                    });
             return r;
         }});
    RegisterAtlas({std::string(N::shield::stem), [] {
                       std::vector<RegionSpec> r{
                           {std::string(N::shield::wp_atk_shield_001), 56, 150, DrawShieldWall}};
                       AddRun(r, N::shield::expr_3_, 7, 80, 80,
                              [](cairo_t* cr, double w, double h, int f, int n) {
                                  DrawShieldImpact(cr, w, h, Progress(f, n));
                              });
                       return r;
                   }});
    // The beam needs two stills, the muzzle and the slice. The slice is marked on its left and
    // right because it carries on past both sides.
    RegisterAtlas({std::string(N::laser::stem), [] {
                       std::vector<RegionSpec> r{
                           {std::string(N::laser::wp_atk_laser_head), 60, 44, DrawLaserHead},
                           {std::string(N::laser::wp_atk_laser_tail),
                            kLaserTailW,
                            12,
                            DrawLaserTail,
                            {.left = true,
                             .right = true,
                             .bleed = Bleed::Joined,
                             .why = "one slice of the beam, stretched across the screen from "
                                    "under the muzzle"},
                            {},
                            // The game draws it the width of the screen.
                            {.x = 960.0 / kLaserTailW}}};
                       AddRun(r, N::laser::expr_4_, 10, 120, 120,
                              [](cairo_t* cr, double w, double h, int f, int n) {
                                  DrawVaporise(cr, w / 2, h / 2, w * 0.46, Progress(f, n), 44);
                              });
                       return r;
                   }});
    RegisterAtlas(
        {std::string(N::shipHit::stem), [] {
             std::vector<RegionSpec> r;
             // Eight frames at 20 per second: the knock-back lasts 0.4 s.
             AddRun(r, N::shipHit::expr_6_, 8, 140, 110,
                    [](cairo_t* cr, double w, double h, int f, int n) {
                        // Sized from h because the frame is wider than it is high: 0.48 x 110 =
                        // 52.8 fits in the half-height of 55, whereas 0.48 of the width would not.
                        DrawHitFlash(cr, w / 2, h / 2, h * 0.48, Progress(f, n));
                    });
             // The destruction run shares this atlas with the hit but has larger, square frames
             // and twice as many of them.
             AddRun(r, N::shipHit::expr_1_, 16, 200, 200,
                    [](cairo_t* cr, double w, double h, int f, int n) {
                        DrawBlast(cr, {w / 2, h / 2, w * 0.46, FireColours(), 11, 16, true, true},
                                  Progress(f, n));
                    });
             return r;
         }});
}
// The function has internal linkage, so other source files cannot call it by name; this line is
// what hands it over for registration.
ASSETGEN_REGISTER(RegisterWeaponAtlases);

}  // namespace
}  // namespace assetgen::ui
