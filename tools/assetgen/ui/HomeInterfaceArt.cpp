// The title screen's atlas: the two Nimbets hopping and waving, the start button and the
// button to the makers' web page.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace hi = AssetNames::homeInterface;

// Ten frames at 10 per second: each Nimbet's loop lasts one second.
constexpr int kFrames = 10;

// A hop: up and down once per loop, squashed on landing and stretched when leaving the ground.
struct Hop {
    // lift runs from 0 on the ground to 1 at the top; squash is positive when flattened and
    // negative when stretched.
    double lift, squash;
};
Hop HopAt(double t) {
    const double s = std::sin(t * 2 * M_PI);
    const double lift = std::max(0.0, s);
    // In the air for the first half of the loop, on the ground for the second. Squash peaks at (1
    // - 0.6) * 2 = 0.8 when s is -1; the stretch nears -0.3 as s approaches 0.5, both on the way
    // up and on the way down.
    const double squash = s < -0.6 ? (-s - 0.6) * 2.0 : (s > 0 && s < 0.5 ? -s * 0.6 : 0);
    return {lift, squash};
}

void DrawTitleNimbet(cairo_t* cr, double w, double h, double t, bool girl) {
    // She runs half a loop behind, so one is in the air while the other is on the ground: t = 0.7
    // becomes 0.2 for her.
    const Hop hop = HopAt(girl ? std::fmod(t + 0.5, 1.0) : t);
    const double size = girl ? 132 : 146;
    const double ground = h - 8;
    // Drawn before the sway and without the lift, so the shadow stays on the ground and only
    // narrows, to 65% at the top of a hop.
    DropShadow(cr, w / 2, ground, size * 0.42 * (1 - hop.lift * 0.35), 9, 0.4);
    NimbetPose pose;
    pose.girl = girl;
    pose.squash = hop.squash;
    pose.mouth = hop.lift > 0.5 ? 1 : 0;
    // Each blinks for a tenth of the loop, at t = 0.3 for her and 0.7 for him, from the unshifted
    // t, so they never blink together.
    pose.blink = (girl ? (int(t * kFrames) == 3) : (int(t * kFrames) == 7)) ? 1 : 0;
    pose.lookX = girl ? -0.4 : 0.4;
    // Whole numbers of waves per loop, one for her and two for him, let the last frame run on into
    // the first.
    pose.wave = girl ? 0.2 * std::sin(t * 2 * M_PI) : std::sin(t * 4 * M_PI);
    cairo_save(cr);
    if (girl) {
        // She sways as she hops.
        cairo_translate(cr, w / 2, ground);
        // The turn is about the point on the ground below her, at most 0.08 radians or about 4.6
        // degrees each way.
        cairo_rotate(cr, 0.08 * std::sin(t * 2 * M_PI));
        cairo_translate(cr, -w / 2, -ground);
    }
    DrawNimbet(cr, w / 2, ground - size / 2 - hop.lift * 34, size, pose);
    cairo_restore(cr);
}

void DrawStartButton(cairo_t* cr, double w, double h) {
    Glow(cr, w / 2, h / 2, w * 0.55, Hex(0xfff3a0), 0.35);
    // A corner radius of half the body's height makes the ends fully round: 50 for a body 100
    // high.
    DrawButtonBody(cr, 10, 10, w - 20, h - 20, (h - 20) / 2, kButtonGreen);
    DrawIcon(cr, Icon::Play, 62, h / 2 - 4, 46);
    const TextStyle s{.family = kCondensed,
                      .size = 58,
                      .fill = kWhite,
                      .fillBottom = Hex(0xeaffe0),
                      .outline = 4.5,
                      .shadow = 4};
    TextCentred(cr, "START", w / 2 + 28, h / 2 - 4, s);
    Sparkle(cr, w - 34, 22, 10, kWhite);
}

// A quill feather in a badge, and the invitation to the makers' page.
void DrawLogoButton(cairo_t* cr, double w, double h) {
    DrawButtonBody(cr, 4, 4, w - 8, h - 8, 22, kButtonPurple);
    const double cx = 40, cy = h / 2 - 3;
    cairo_new_path(cr);
    Circle(cr, cx, cy, 25);
    CartoonFill(cr, {Hex(0xfff3c4), kOutlineWidthSmall, 0.4, 0.1});
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The feather is drawn upright around the origin and tilted as a whole by 0.7 radians, about
    // 40 degrees.
    cairo_rotate(cr, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, -13, 6, -11, -12, 0, -21);
    cairo_curve_to(cr, 11, -12, 13, 6, 0, 20);
    cairo_close_path(cr);
    CartoonFill(cr, {Hex(0x6ec6ff), kOutlineWidthSmall, 0.5, 0.15});
    cairo_new_path(cr);
    // The shaft runs 4 px past the vane's lower end at y = 20, which leaves a bare quill tip.
    cairo_move_to(cr, 0, 24);
    cairo_line_to(cr, 0, -15);
    StrokePath(cr, 2);
    // Three pairs of barbs leave the shaft at y = 8, 0 and -8 and rise 6 px outward.
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 8 - i * 8);
        cairo_line_to(cr, -7, 2 - i * 8);
        cairo_move_to(cr, 0, 8 - i * 8);
        cairo_line_to(cr, 7, 2 - i * 8);
        SetColour(cr, Hex(0x2f7fe0));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    const TextStyle s{.family = kCondensed, .size = 26, .outline = 2.5, .shadow = 2};
    TextCentred(cr, "VISIT", 114, h / 2 - 17, s);
    TextCentred(cr, "US!", 114, h / 2 + 11, s);
}

void RegisterHomeInterface() {
    RegisterAtlas({std::string(hi::stem), [] {
                       std::vector<RegionSpec> r{
                           {std::string(hi::inter_front_btn_start_001), 300, 120, DrawStartButton},
                           {std::string(hi::inter_front_btn_logo_001), 170, 84, DrawLogoButton}};
                       // The blink test in DrawTitleNimbet counts in kFrames too, so the run's
                       // length must use the same constant.
                       AddRun(r, hi::inter_front_ani_aliB_, kFrames, 200, 250,
                              [](cairo_t* cr, double w, double h, int f, int n) {
                                  DrawTitleNimbet(cr, w, h, Phase(f, n), false);
                              });
                       AddRun(r, hi::inter_front_ani_aliG_, kFrames, 190, 240,
                              [](cairo_t* cr, double w, double h, int f, int n) {
                                  DrawTitleNimbet(cr, w, h, Phase(f, n), true);
                              });
                       return r;
                   }});
}
ASSETGEN_REGISTER(RegisterHomeInterface);

}  // namespace
}  // namespace assetgen::ui
