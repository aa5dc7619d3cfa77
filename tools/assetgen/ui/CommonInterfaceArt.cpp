// The menu's shared atlas: the characters and their speech bubble, the frame's moving parts
// (the bobbing box and the turning radar), the menu's buttons, badges, locks and the gallery.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/Planets.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace ci = AssetNames::commonInterface;

// The bubble's label box is 160 x 80 at (40, 20) inside it; the menu stands the bubble above
// the characters' heads, so its tail points down between them.
constexpr int kBubbleW = 240, kBubbleH = 156;

// The body spans 14..226 by 6..114 and the tail's tip lands at (182, 152), so the picture fits a
// region of 240 x 156. The size handed in is ignored: a change to kBubbleW or kBubbleH leaves the
// drawing as it is until these numbers follow.
void DrawSpeechBubble(cairo_t* cr, double, double) {
    const double x = 14, y = 6, w = 212, h = 108, r = 30;
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, r);
    // The tail joins the same path as the body and starts 4 above the lower edge (y 110 against
    // 114), so the two shapes overlap and leave no gap between them. Its base is 34 wide, from x
    // 142 to x 176.
    AddBubbleTail(cr, {.root = {x + 162, y + h - 4},
                       .c1 = {x + 160, y + h + 10},
                       .c2 = {x + 160, y + h + 22},
                       .tip = {x + 168, y + h + 38},
                       .c3 = {x + 156, y + h + 28},
                       .c4 = {x + 138, y + h + 12},
                       .back = {x + 128, y + h - 4}});
    FillBubble(cr, y, y + h, Hex(0xeae6f8), x + 10, y + 6, w - 20);
}

// A supply crate with a Nimbet peeking over its rim; the menu shows it rising from behind the
// desk at the lower left, so the Nimbet and the crate's lid are what shows.
void DrawCrate(cairo_t* cr, double w, double h) {
    // The crate leaves 64 free above its rim for the Nimbet's head and the beacons. At 280 x 220
    // it is 252 x 150 and ends at y 214, 6 short of the region's bottom.
    const double x = 14, y = 64, bw = w - 28, bh = h - y - 6;
    // Beacons on the lid's corners, and the Nimbet behind the crate's front.
    for (double bx : {x + 26, x + bw - 26}) {
        // The glow goes down first so that the beacon sits on top of it. The beacon reaches y + 2,
        // and the crate's front, drawn later, covers that foot.
        Glow(cr, bx, y - 8, 16, Hex(0xffd23f), 0.7);
        cairo_new_path(cr);
        RoundedRect(cr, bx - 7, y - 14, 14, 16, 6);
        CartoonFill(cr, {Hex(0xffd23f), 2, 0.6, 0});
    }
    NimbetPose pose;
    pose.mouth = 1;
    pose.wave = 1;
    pose.lookX = 0.6;
    // Must be drawn before the crate's front. With y = 64 the Nimbet's feet are at 66 + 37 = 103
    // and its head near 29, so the front hides everything below the rim and only the upper half
    // peeks out.
    DrawNimbet(cr, w * 0.5, y + 2, 74, pose);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, bw, bh, 16);
    CartoonFill(cr, {Hex(0xff9a2e), kOutlineWidth, 0.35, 0.2});
    // Hazard stripes along the lid and a panel with a Nimbet emblem below.
    cairo_save(cr);
    // The body's outline is built again to serve as a clip, which trims the slanted stripes to the
    // crate's sides and rounded upper corners.
    cairo_new_path(cr);
    RoundedRect(cr, x, y, bw, bh, 16);
    cairo_clip(cr);
    // Stripes 14 wide repeat every 28 and lean 20 to the right over the lid's height of 24.
    // Starting 40 to the left of the crate and stopping 40 past it fills both ends in spite of the
    // lean; the clip removes the surplus.
    for (double sx = x - 40; sx < x + bw + 40; sx += 28) {
        cairo_new_path(cr);
        Polygon(cr, {{sx, y}, {sx + 14, y}, {sx + 34, y + 24}, {sx + 20, y + 24}});
        SetColour(cr, Hex(0x2b2458), 0.85);
        cairo_fill(cr);
    }
    // Ends the clip. If it stayed on, the hands below would lose the part that rises above the
    // rim.
    cairo_restore(cr);
    cairo_new_path(cr);
    // The lid's lower edge, on the line where the stripes end, so it covers their flat cut ends.
    cairo_move_to(cr, x, y + 24);
    cairo_line_to(cr, x + bw, y + 24);
    StrokePath(cr, kOutlineWidth);
    // The Nimbet's hands on the rim.
    for (double hx : {w * 0.5 - 30, w * 0.5 + 32}) {
        // Drawn after the front, unlike the rest of the Nimbet, so that the hands seem to grip the
        // rim from behind.
        cairo_new_path(cr);
        Ellipse(cr, hx, y + 1, 10, 7);
        CartoonFill(cr, {kNimbetGreen, kOutlineWidthSmall, 0.4, 0.1});
    }
    cairo_new_path(cr);
    // Centred, since 0.32 + 0.36 / 2 = 0.5. With bh = 150 the panel is 100 high, starts 14 below
    // the lid line and ends 12 above the crate's bottom.
    RoundedRect(cr, x + bw * 0.32, y + 38, bw * 0.36, bh - 50, 12);
    CartoonFill(cr, {Hex(0x2b2458), kOutlineWidth, 0.15, 0});
    // The smaller limit wins so the emblem fits the panel both ways: here min(252 * 0.15, 100 *
    // 0.42) = min(37.8, 42) = 37.8.
    DrawNimbetIcon(cr, w / 2, y + 38 + (bh - 50) / 2, std::min(bw * 0.15, (bh - 50) * 0.42));
    for (double rx : {x + 16, x + bw - 16}) {
        for (double ry : {y + 38, y + bh - 14}) {
            cairo_new_path(cr);
            Circle(cr, rx, ry, 5);
            CartoonFill(cr, {Hex(0xffe0b0), 2, 0.6, 0});
        }
    }
}

// A radar dial: rings, ticks and a sweep, lopsided so its turning shows.
void DrawRadar(cairo_t* cr, double w, double) {
    // c serves as both x and y of the centre, so the region has to be square. The 3 taken off the
    // radius leave room for the outline.
    const double c = w / 2, R = w / 2 - 3;
    cairo_new_path(cr);
    Circle(cr, c, c, R);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, R);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.1, 0.35, 0.45, 0.85);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.12, 0.25, 0.95);
    cairo_set_source(cr, p);
    // Keeps the circle as the current path, because the outline below strokes it again.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so ours can be dropped as soon as the
    // fill is done; without this call the pattern would leak.
    cairo_pattern_destroy(p);
    StrokePath(cr, kOutlineWidth + 1);
    for (double k : {0.3, 0.55, 0.8}) {
        cairo_new_path(cr);
        Circle(cr, c, c, R * k);
        SetColour(cr, Hex(0x5ff0d0), 0.45);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    // 72 ticks stand 5 degrees apart, and every sixth, so each 30 degrees, is longer, thicker and
    // brighter. They grow inward from R - 4: at R = 147 a long one runs from 143 to 129, a short
    // one to 137.
    for (int i = 0; i < 72; ++i) {
        const double a = i * M_PI / 36, len = i % 6 == 0 ? 14 : 6;
        cairo_new_path(cr);
        cairo_move_to(cr, c + (R - 4) * std::cos(a), c + (R - 4) * std::sin(a));
        cairo_line_to(cr, c + (R - 4 - len) * std::cos(a), c + (R - 4 - len) * std::sin(a));
        SetColour(cr, Hex(0x9ff8e0), i % 6 == 0 ? 0.9 : 0.5);
        cairo_set_line_width(cr, i % 6 == 0 ? 3 : 1.5);
        cairo_stroke(cr);
    }
    // The sweep: a bright edge with a fading wedge behind it.
    for (int i = 0; i < 24; ++i) {
        // Cairo's y axis points down, so -pi / 2 is straight up and smaller angles lie
        // counter-clockwise. The fading tail therefore trails a sweep that moves clockwise. Slices
        // step by 0.04 but are 0.045 wide, and the small overlap hides seams between them.
        const double a0 = -M_PI / 2 - i * 0.04;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c);
        // The end angle is below the start, so the arc has to run in the negative direction;
        // cairo_arc would go the long way round and fill nearly the whole dial.
        cairo_arc_negative(cr, c, c, R * 0.8, a0, a0 - 0.045);
        cairo_close_path(cr);
        // Opacity falls evenly from 0.35 at the bright edge to about 0.015 in the last slice. The
        // divisor is a double, since an integer division would give 0 for every slice.
        SetColour(cr, Hex(0x5ff0d0), 0.35 * (1 - i / 24.0));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, c, c);
    cairo_line_to(cr, c, c - R * 0.8);
    SetColour(cr, Hex(0xc8fff0));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Blips.
    const std::pair<double, double> blips[] = {{0.45, -2.0}, {0.68, -0.7}, {0.3, 1.4}, {0.6, 2.6}};
    for (auto [d, a] : blips) {
        // Each pair is a distance as a share of R and an angle in radians. The first, {0.45,
        // -2.0}, lands at about (122, 90) on the 300 wide dial, up and to the left of the centre
        // at 150.
        Glow(cr, c + R * d * std::cos(a), c + R * d * std::sin(a), 12, Hex(0xffe04a), 0.8);
        cairo_new_path(cr);
        Circle(cr, c + R * d * std::cos(a), c + R * d * std::sin(a), 4);
        SetColour(cr, Hex(0xfff3c4));
        cairo_fill(cr);
    }
    // Drawn last, to cover the point where the slices and the bright edge meet.
    cairo_new_path(cr);
    Circle(cr, c, c, 9);
    CartoonFill(cr, {Hex(0x5ff0d0), 2.5, 0.5, 0});
}

// The disc is only 60% opaque, so whatever lies under the lock still shows, dimmed. The region
// must be square, as w gives both coordinates of the centre.
void DrawRoundLock(cairo_t* cr, double w, double) {
    const double c = w / 2, R = w / 2 - 3;
    cairo_new_path(cr);
    Circle(cr, c, c, R);
    SetColour(cr, Hex(0x120e2a), 0.6);
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    cairo_new_path(cr);
    Circle(cr, c, c, R - 7);
    DashedStrokePath(cr, {10, 7}, 3, Hex(0x8a80d8), 0.8, true);
    DrawPadlock(cr, c, c, R * 0.95);
}

// A corner radius of half the body's height gives the button fully round ends. The caption is
// centred 16 right of the middle to make room for the arrow, and both share the same centre line.
void DrawBackButton(cairo_t* cr, double w, double h) {
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, kButtonOrange);
    DrawIcon(cr, Icon::Back, 32, h / 2 - 3, 28);
    DrawCaption(cr, "BACK", w / 2 + 16, h / 2 - 3, 28, true);
}

// One drawing for both directions. The arrow is nudged 2 towards the side it points to, and w
// stands for the height too, so the region must be square.
void DrawArrowButton(cairo_t* cr, double w, bool next) {
    DrawRoundButton(cr, w / 2, w / 2, w / 2, kButtonBlue);
    DrawIcon(cr, next ? Icon::Next : Icon::Back, w / 2 + (next ? 2 : -2), w / 2 - 3, w * 0.48);
}

// The gallery's picture-frame buttons: closed shows a padlock, open a small view of its picture.
void DrawGalleryButton(cairo_t* cr, double w, double h, int which) {
    // Picture 0 is the locked one, with a grey frame; the others get gold. At 84 x 60 the window
    // is 64 x 38, with 8 of frame above it and 14 below.
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, 12, which == 0 ? Hex(0x6a6490) : kGold);
    const double ix = 10, iy = 8, iw = w - 20, ih = h - 22;
    DrawWindow(cr, ix, iy, iw, ih, 6, Hex(0x2a1b5e), Hex(0x6b3f8f), [&] {
        if (which == 0) {
            DrawStars(cr, ix, iy, iw, ih, 20, 9, kWhite);
        } else if (which == 2) {
            DrawStars(cr, ix, iy, iw, ih, 14, 10, kWhite);
            // Five planets in a zigzag: centres go from 12% to 88% of the window's width in steps
            // of 19%, the even ones at 40% of its height and the odd ones at 60%.
            for (int i = 0; i < 5; ++i)
                DrawPlanet(cr, i * 4 + 1, ix + iw * (0.12 + i * 0.19),
                           iy + ih * (0.5 + (i % 2 ? 0.1 : -0.1)), ih * 0.22);
        } else {
            DrawStars(cr, ix, iy, iw, ih, 14, 11, kWhite);
            cairo_new_path(cr);
            Star(cr, ix + iw / 2, iy + ih * 0.52, ih * 0.42, ih * 0.2, 5);
            CartoonFill(cr, {Hex(0xffe04a), 2, 0.5, 0.1});
            // The two Nimbets stand at equal distances left and right of the star, the girl on the
            // right, and are drawn after it so they come in front.
            for (double side : {-1.0, 1.0}) {
                NimbetPose pose;
                pose.mouth = 1;
                pose.wave = 1;
                pose.girl = side > 0;
                DrawNimbet(cr, ix + iw / 2 + side * iw * 0.32, iy + ih * 0.62, ih * 0.5, pose);
            }
        }
    });
    // Drawn after the window, so the padlock or the sparkle lies on top of the picture and may
    // reach over the frame.
    if (which == 0)
        DrawPadlock(cr, w / 2, iy + ih / 2 + 1, ih * 0.8);
    else
        Sparkle(cr, w - 14, 10, 8, kWhite);
}

void RegisterCommonInterface() {
    // Declares the flat lower edge of the two crew pictures as intended, with the reason. It is
    // static so that the lambda below can use it without a capture.
    static constexpr Cut kStandsOnBottom{.bottom = true,
                                         .why = "the crew stand on the screen's bottom edge"};
    // The waving arm reaches near one side of the picture, so the lowered hand hangs close to
    // the body to stay inside the other.
    static constexpr double kArmOut = 0.5;
    RegisterAtlas(
        {std::string(ci::stem), [] {
             std::vector<RegionSpec> r{
                 {std::string(ci::inter_com_ani_boy_nice), kBubbleW, kBubbleH, DrawSpeechBubble},
                 {std::string(ci::inter_com_box_001), 280, 220, DrawCrate},
                 Round({std::string(ci::inter_com_ani_circle_001), 300, 300, DrawRadar}),
                 {std::string(ci::inter_com_ani_boy_001), 250, 360,
                  [](cairo_t* cr, double w, double h) {
                      // The figure runs down to h, the region's full height, which is why this
                      // entry carries kStandsOnBottom. He stands 20 left of the middle and the
                      // girl 20 right of it, at x 105 and 145.
                      DrawCrewFigure(cr, Crew::Male, Mood::Happy, w / 2 - 20, 96, 58, h, kArmOut);
                  },
                  kStandsOnBottom},
                 {std::string(ci::inter_com_ani_girl_001), 250, 360,
                  [](cairo_t* cr, double w, double h) {
                      DrawCrewFigure(cr, Crew::Female, Mood::Happy, w / 2 + 20, 96, 58, h, kArmOut);
                  },
                  kStandsOnBottom},
                 {std::string(ci::inter_com_return), 156, 60, DrawBackButton},
                 Round({std::string(ci::mission_btn_arrow_p), 64, 64,
                        [](cairo_t* cr, double w, double) { DrawArrowButton(cr, w, false); }}),
                 Round({std::string(ci::mission_btn_arrow), 64, 64,
                        [](cairo_t* cr, double w, double) { DrawArrowButton(cr, w, true); }}),
                 {std::string(ci::shop_ship_circlelock), 120, 120, DrawRoundLock},
                 {std::string(ci::env_icon_alian), 48, 48,
                  [](cairo_t* cr, double w, double) { DrawNimbetIcon(cr, w / 2, w / 2, w / 2); }},
                 {std::string(ci::mission_cg_box), 84, 60,
                  [](cairo_t* cr, double w, double h) { DrawGalleryButton(cr, w, h, 0); }},
                 {std::string(ci::mission_cg_box1), 84, 60,
                  [](cairo_t* cr, double w, double h) { DrawGalleryButton(cr, w, h, 1); }},
                 {std::string(ci::mission_cg_box2), 84, 60,
                  [](cairo_t* cr, double w, double h) { DrawGalleryButton(cr, w, h, 2); }},
             };
             const std::pair<std::string_view, char> grades[] = {{ci::mission_grade_s, 'S'},
                                                                 {ci::mission_grade_a, 'A'},
                                                                 {ci::mission_grade_b, 'B'},
                                                                 {ci::mission_grade_c, 'C'}};
             for (auto [name, grade] : grades) {
                 // The grade is captured by value because the callback is used after this loop and
                 // its table are gone; a reference would dangle.
                 r.push_back({std::string(name), 56, 56, [grade](cairo_t* cr, double w, double) {
                                  DrawGradeBadge(cr, grade, w / 2, w / 2, w / 2 - 1);
                              }});
             }
             return r;
         }});
}
// The function has no other caller, and its unnamed namespace keeps it out of reach of other
// files, so without this line the atlas would not be registered.
ASSETGEN_REGISTER(RegisterCommonInterface);

}  // namespace
}  // namespace assetgen::ui
