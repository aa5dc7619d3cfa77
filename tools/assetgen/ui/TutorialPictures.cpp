// The tutorial: nine pages before the first mission and two reminder pages before the second,
// each a drawing with a few short lines, and the forward and back buttons.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/Effects.h"
#include "ui/Planets.h"
#include "ui/Ships.h"
#include "ui/TutorialKit.h"
#include "ui/Weapons.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace pic = AssetNames::pictures;
using namespace tutorial;
// The page card; the strip below it holds the page dots (left) and the game's two buttons
// (right, about 330 x 90 at the corner).
constexpr double kCardX = 28, kCardY = 20, kCardW = 904, kCardH = 512;
constexpr Rgb kCard = Hex(0xfdfaf2);
}  // namespace

namespace tutorial {

// The same colour goes into fill and fillBottom so that the letters come out in one flat colour;
// the page title in DrawPage sets fillBottom by itself instead. Designated initialisers must
// follow the order in which TextStyle declares its fields.
TextStyle BodyText(double size) {
    const TextStyle s{.size = size, .bold = false, .fill = kInk, .fillBottom = kInk};
    return s;
}

TextStyle StrongText(double size, Rgb colour) {
    const TextStyle s{.size = size, .bold = true, .fill = colour, .fillBottom = colour};
    return s;
}

double TextColumn(cairo_t* cr, double x, double y, double w, double lineHeight,
                  std::initializer_list<Paragraph> paragraphs) {
    // The y that TextWrapped returns, plus the paragraph's after, is the top of the next
    // paragraph, so a longer text pushes down what follows it. With an empty list the caller gets
    // its own y back.
    for (const Paragraph& p : paragraphs)
        y = TextWrapped(cr, p.text, x, y, w, lineHeight, p.style) + p.after;
    return y;
}

// The frames, titles and texts sit at fixed heights, and picture fills the space between the
// card's top at 120 and the title at 352. It is called after the card is filled, since the fill
// would cover it, and before the title and text, which therefore lie over it.
void ReminderCards(cairo_t* cr, const std::array<Tip, 3>& tips,
                   const std::function<void(int, double)>& picture) {
    for (int i = 0; i < 3; ++i) {
        const Tip& t = tips[i];
        cairo_new_path(cr);
        // A card is 280 wide, so t.x + 140 below is its centre line and the text column of 232
        // leaves 24 on both sides. The callers' lefts of 60, 340 and 620 put the last right edge
        // at 900, inside the page card's edge at 932.
        RoundedRect(cr, t.x, 120, 280, 360, 22);
        SetColour(cr, Hex(0xece6ff));
        cairo_fill_preserve(cr);
        StrokePath(cr, kOutlineWidth);
        picture(i, t.x);
        TextCentred(cr, t.title, t.x + 140, 352, StrongText(30, Hex(0x6a3aa8)));
        TextWrapped(cr, t.text, t.x + 24, 376, 232, 32, BodyText(24), true);
    }
}

// buttons and words are parallel arrays: entry i of both describes the same answer, so reorder
// them together. The answers stand 200 apart at x 290, 490 and 690.
void PauseAnswers(cairo_t* cr, const char* carryOn) {
    const std::pair<Rgb, Icon> buttons[] = {
        {kButtonOrange, Icon::Retry}, {kButtonGreen, Icon::Play}, {kButtonBlue, Icon::Menu}};
    const char* words[] = {"start again", carryOn, "back to the menu"};
    for (int i = 0; i < 3; ++i) {
        DrawRoundButton(cr, 290 + i * 200, 270, 32, buttons[i].first);
        DrawIcon(cr, buttons[i].second, 290 + i * 200, 268, 32);
        TextCentred(cr, words[i], 290 + i * 200, 324, StrongText(22, kInk));
    }
    // The Nimbets stand at x 150, 220 and 290, which leaves the right side free for the text
    // ReminderPause puts from x 380 on. The middle one is the girl, and mouth 1 makes NimbetAt set
    // the wave as well.
    for (int i = 0; i < 3; ++i) NimbetAt(cr, 150 + i * 70, 440, 60, i == 1, 1);
}

// Paints the whole background, so a page function has to call it before it draws anything else.
// page counts from 1. The band and its dividing line end at y 102 and the card at y 532, and a
// page's own content belongs between the two.
void DrawPage(cairo_t* cr, std::string_view title, int page, int pages, Rgb accent) {
    // The sky argument grows with the page number, 200 for page 1 and 1800 for page 9. The two
    // reminder pages count from 1 again and so pass the same values as the first two tutorial
    // pages.
    DrawUniverseSky(cr, 0, 200.0 * page, 1920, kW, kH);
    // The card with a coloured title band.
    cairo_new_path(cr);
    // The shadow is the card's own shape moved 6 right and 8 down. It has to come before the card,
    // which then covers all but the rim at the right and bottom.
    RoundedRect(cr, kCardX + 6, kCardY + 8, kCardW, kCardH, 30);
    SetColour(cr, kBlack, 0.3);
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, kCardX, kCardY, kCardW, kCardH, 30);
    SetColour(cr, kCard);
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth + 1);
    // The band is a plain rectangle, so it is clipped to the card's outline to take on the rounded
    // top corners. The restore drops the clip again; without it the page dots below the card would
    // not show.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, kCardX, kCardY, kCardW, kCardH, 30);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, kCardX, kCardY, kCardW, 78);
    SetVerticalGradient(cr, kCardY, kCardY + 78, Lighter(accent, 0.15), Darker(accent, 0.1));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, kCardX, kCardY + 78, kCardW, 4);
    SetColour(cr, kOutline);
    cairo_fill(cr);
    cairo_restore(cr);
    // The large title style is kept local because the band is made for it: at size 48 it sits on y
    // 60, about the middle of a band that runs from 20 to 98.
    const TextStyle t{
        .family = kCondensed, .size = 48, .fillBottom = Hex(0xfff3c4), .outline = 4, .shadow = 3};
    TextCentred(cr, title, kW / 2, kCardY + 40, t);
    // Page dots.
    for (int i = 0; i < pages; ++i) {
        cairo_new_path(cr);
        // The loop counts from 0 and page from 1, hence i + 1. On page 3 the dot with i = 2, at x
        // 110, is the large yellow one. Nine dots end at x 290, well clear of the buttons in the
        // right corner.
        Circle(cr, 50 + i * 30, 586, i + 1 == page ? 10 : 7);
        SetColour(cr, i + 1 == page ? Hex(0xffd23f) : Hex(0x8a80d8));
        cairo_fill_preserve(cr);
        StrokePath(cr, 2.5);
    }
}

// The seed decides the rock's shape and its craters, so a picture keeps its rock as long as the
// seed and the order of the random draws stay the same. An extra draw before or inside the loops
// changes every rock on the pages.
void Asteroid(cairo_t* cr, double cx, double cy, double r, uint64_t seed) {
    Rng rng(seed);
    cairo_new_path(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine corners, 40 degrees apart, each at 0.8 to 1.1 times r from the centre: with r = 20
        // that is 16 to 22. The angle step is even, so the outline cannot cross itself.
        const double a = i * 2 * M_PI / 9, d = r * rng.Range(0.8, 1.1);
        cairo_line_to(cr, cx + d * std::cos(a), cy + d * std::sin(a));
    }
    cairo_close_path(cr);
    CartoonFill(cr, {Hex(0x9a8a7a), kOutlineWidth, 0.35, 0.25});
    for (int i = 0; i < 3; ++i) {
        cairo_new_path(cr);
        // No clip is needed for the craters. The farthest centre is 0.4 r off on both axes, about
        // 0.57 r away, and with the crater's own 0.16 r it reaches 0.73 r, while the rock's edge
        // comes no nearer to the centre than 0.8 r times cos 20°, about 0.75 r.
        Circle(cr, cx + rng.Range(-0.4, 0.4) * r, cy + rng.Range(-0.4, 0.4) * r, r * 0.16);
        SetColour(cr, Hex(0x6a5a4a), 0.7);
        cairo_fill(cr);
    }
}

void Ship(cairo_t* cr, double cx, double cy, double scale, double phase) {
    const ShipModel& m = ShipOf(ShipClass::Light, 1);
    // Half the scaled body size is taken off so that (cx, cy) is the centre of the ship and not
    // its corner. Pages rely on this to line shots up with the ship.
    DrawAt(cr, cx - m.bodyW * scale / 2, cy - m.bodyH * scale / 2, scale, scale,
           [&] { DrawShipBody(cr, m, phase); });
}

// A dark rounded stage inside the card on which the scenes are drawn.
void Scene(cairo_t* cr, double x, double y, double w, double h, int universe) {
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, 22);
    // The clip gives the sky the stage's rounded corners, and the move puts the origin at the
    // stage's corner because the sky is drawn from (0, 0) at size w by h. The restore undoes both,
    // so callers go on in page coordinates.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, x, y);
    DrawUniverseSky(cr, universe, 90.0 * universe, 1920, w, h);
    cairo_restore(cr);
    // The path is not part of what cairo_save and cairo_restore keep, and drawing the sky may have
    // replaced it, so the outline is built afresh. It is stroked outside the clip, which would cut
    // away its outer half.
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, 22);
    StrokePath(cr, kOutlineWidth);
}

void Scene(cairo_t* cr, double x, double y, double w, double h, int universe,
           const std::function<void()>& inside) {
    // This is the overload without inside, which paints the sky and the outline. The pictures come
    // afterwards and are clipped to the same rectangle and radius, so both calls must keep the
    // same numbers. inside draws in page coordinates, not relative to the stage.
    Scene(cr, x, y, w, h, universe);
    ClipTo(
        cr, [&](cairo_t* c) { RoundedRect(c, x, y, w, h, 22); }, inside);
}

// Draws the shaft first and the head over its end. Line width, cap, join and colour are set on the
// context without a save, so code that strokes after an arrow must set its own.
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour) {
    // atan2 gives the direction in all four quadrants and copes with vertical arrows. From (70,
    // 360) to (70, 200) it is -90 degrees, since y grows downwards.
    const double a = std::atan2(y1 - y0, x1 - x0);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // The shaft stops 14 short of the tip so that its round end stays under the head and does not
    // blunt the point. An arrow from x 690 to 760 has a shaft that ends at 746.
    cairo_line_to(cr, x1 - 14 * std::cos(a), y1 - 14 * std::sin(a));
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept and stroked twice, 11 wide in the outline colour and then 6 wide in the
    // arrow's, which leaves a rim of 2.5 on both sides.
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x1, y1);
    // The two back corners lie 22 from the tip, 0.5 radians to either side of the shaft, which
    // makes a head about 19 long and 21 wide.
    cairo_line_to(cr, x1 - 22 * std::cos(a - 0.5), y1 - 22 * std::sin(a - 0.5));
    cairo_line_to(cr, x1 - 22 * std::cos(a + 0.5), y1 - 22 * std::sin(a + 0.5));
    cairo_close_path(cr);
    SetColour(cr, kOutline);
    // Half of this stroke falls inside the head and is covered by the fill that follows, so 2.5
    // remains visible, the same rim as on the shaft.
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// A hand-held device seen from the front, tilted by `angle`, its screen showing the game.
void Device(cairo_t* cr, double cx, double cy, double w, double h, double angle) {
    cairo_save(cr);
    // The origin moves to the device's centre before the rotation so that it turns about its
    // middle. A negative angle raises the right-hand end, because y points down. What follows is
    // measured from that centre and tilts along.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    RoundedRect(cr, -w / 2, -h / 2, w, h, 22);
    CartoonFill(cr, {Hex(0x3a3550), kOutlineWidth, 0.3, 0.1});
    cairo_new_path(cr);
    // The screen leaves 18 at the sides and 12 above and below: a device of 330 by 200 has a
    // screen of 294 by 176. The sky below must be given the same reduced size.
    RoundedRect(cr, -w / 2 + 18, -h / 2 + 12, w - 36, h - 24, 8);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, -w / 2 + 18, -h / 2 + 12);
    DrawUniverseSky(cr, 1, 40, 1920, w - 36, h - 24);
    cairo_restore(cr);
    StrokePath(cr, 2);
    // Drawn after the inner restore, so its position counts from the device's centre again and not
    // from the screen's corner; the device's tilt still applies.
    Ship(cr, -w * 0.15, 0, 0.75);
    cairo_new_path(cr);
    // Centred 9 from the right edge, the middle of the 18 wide border beside the screen.
    Circle(cr, w / 2 - 9, 0, 4);
    SetColour(cr, Hex(0x8a8598));
    cairo_fill(cr);
    cairo_restore(cr);
}

// A fingertip pressing down from above.
void Finger(cairo_t* cr, double tipX, double tipY, double s) {
    cairo_save(cr);
    // The origin is the fingertip, so callers name the point that is touched and the finger
    // extends upwards from it. The rotation that follows leans its upper end to the left without
    // moving the tip.
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, -0.25);
    cairo_new_path(cr);
    cairo_move_to(cr, -s * 0.28, -s * 1.6);
    cairo_line_to(cr, -s * 0.28, -s * 0.3);
    // The control points lie below the tip at 0.08 s, but the curve does not reach them: its
    // lowest point is at -0.015 s, practically on the origin. With s = 80 that is about one unit
    // above the named point.
    cairo_curve_to(cr, -s * 0.28, s * 0.08, s * 0.28, s * 0.08, s * 0.28, -s * 0.3);
    cairo_line_to(cr, s * 0.28, -s * 1.6);
    cairo_close_path(cr);
    CartoonFill(cr, {Hex(0xf4c095), kOutlineWidth, 0.3, 0.2});
    cairo_new_path(cr);
    RoundedRect(cr, -s * 0.17, -s * 0.42, s * 0.34, s * 0.3, s * 0.1);
    SetColour(cr, Hex(0xffe8d8));
    cairo_fill_preserve(cr);
    StrokePath(cr, 2, Hex(0xc08060));
    cairo_restore(cr);
}

void NimbetAt(cairo_t* cr, double x, double y, double size, bool girl, int mouth) {
    NimbetPose pose;
    pose.girl = girl;
    pose.mouth = mouth;
    // The wave goes with mouth 1; with another mouth the arm stays down. Callers therefore choose
    // both through mouth.
    pose.wave = mouth == 1 ? 1 : 0;
    DrawNimbet(cr, x, y, size, pose);
}

// Line, dot and caption are drawn in that order, so the dot covers the end of the line. The line's
// start and the caption's place are separate arguments: whoever moves a caption has to move the
// start of its line too.
void Callout(cairo_t* cr, double fromX, double fromY, double toX, double toY, const char* text,
             double textX, double textY, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, fromX, fromY);
    cairo_line_to(cr, toX, toY);
    DashedStrokePath(cr, {8, 5}, 3, Hex(0xd8407a), 1.0, true);
    cairo_new_path(cr);
    Circle(cr, toX, toY, 6);
    SetColour(cr, Hex(0xd8407a));
    cairo_fill(cr);
    TextWrapped(cr, text, textX, textY, width, 28, BodyText(22), true);
}

// Positions are offsets from the stage's corner, apart from the pause button and the captions,
// which use page coordinates. The stage spans 220 to 740 across and 130 to 400 down; if it moves,
// kPauseX, kPauseY and the captions must move as well.
void StatusBarScene(cairo_t* cr) {
    // A small copy of the mission screen with its bar.
    const double sx = 220, sy = 130, sw = 520, sh = 270;
    // The overload without clipping is enough here because the pictures stay inside the stage,
    // while the callouts below have to cross its edge.
    Scene(cr, sx, sy, sw, sh, 0);
    const TextStyle label{.size = 20, .outline = 1.5};
    TextLeft(cr, "Score: 150", sx + 16, sy + 24, label);
    DrawRoundButton(cr, kPauseX, kPauseY, 20, kButtonBlue);
    DrawIcon(cr, Icon::Menu, kPauseX, kPauseY - 1, 20);
    Ship(cr, sx + 120, sy + 130, 0.7);
    NimbetAt(cr, sx + 320, sy + 110, 34, false, 1);
    Asteroid(cr, sx + 440, sy + 150, 20, 13);
    // The bar along the bottom.
    const double by = sy + sh - 46;
    DrawAt(cr, sx + 120, by, 0.7, 0.7, [&] { DrawAmmoIcon(cr, 52, 52); });
    TextLeft(cr, "X20", sx + 160, by + 18, label);
    cairo_save(cr);
    // The hull bar is drawn in its own units and shrunk to 0.7, so the frame of 200 by 36 takes
    // 140 by about 25 on the page. It runs from x 432 to 572, and the hull callout points to its
    // middle at 502.
    cairo_translate(cr, sx + 212, by + 5);
    cairo_scale(cr, 0.7, 0.7);
    DrawHullFrame(cr, 200, 36);
    // This shift comes after the scaling and so counts in bar units. A fill 26 high inside a frame
    // 36 high leaves 5 above and below, and the length of 150 out of 200 shows a hull that has
    // already lost some.
    cairo_translate(cr, 3, 5);
    DrawHullFill(cr, 150, 26);
    cairo_restore(cr);
    DrawNimbetIcon(cr, sx + 372, by + 18, 18);
    TextLeft(cr, "33 %", sx + 396, by + 18, label);
    // Callouts: each line from a caption to its part of the bar.
    Callout(cr, 190, 180, sx + 24, sy + 34, "Your score", 40, 160, 150);
    Callout(cr, 300, 436, sx + 140, by + 30, "Shots left", 230, 440, 140);
    Callout(cr, 520, 436, sx + 282, by + 26, "Hull: each bump takes a piece", 420, 440, 200);
    Callout(cr, 700, 436, sx + 372, by + 34, "Nimbets rescued", 640, 440, 160);
}

}  // namespace tutorial

namespace {

// The prison alien: a worried Nimbet in a round cage with a padlock.
void Cage(cairo_t* cr, double cx, double cy, double s) {
    NimbetPose pose;
    pose.mouth = 2;
    DrawNimbet(cr, cx, cy + s * 0.02, s * 0.62, pose);
    const double r = s * 0.46;
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_clip(cr);
    // Seven bars, 0.28 r apart, the outer ones 0.84 r from the middle. They are drawn the full
    // height of the ring and the clip trims them to the circle, which saves working out a length
    // for each.
    for (int i = -3; i <= 3; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + i * r * 0.28, cy - r);
        cairo_line_to(cr, cx + i * r * 0.28, cy + r);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        SetColour(cr, Hex(0xb8b4d0));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The ring is stroked after the restore because the clip runs along its middle and would hide
    // its outer half. The wide dark stroke under the narrower grey one leaves a dark rim on both
    // sides.
    Circle(cr, cx, cy, r);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0x8a8598));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    DrawPadlock(cr, cx, cy + r, s * 0.3);
}

// The refill Nimbet floats in under a striped parachute.
void ParachuteNimbet(cairo_t* cr, double cx, double cy, double size) {
    const double top = cy - size * 1.05, w = size * 0.95;
    // The cords come first: their upper ends lie slightly inside the canopy and are hidden by it,
    // and the Nimbet, drawn last, goes over their lower ends.
    for (double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * w * 0.95, top + size * 0.12);
        cairo_line_to(cr, cx + side * size * 0.3, cy - size * 0.2);
        StrokePath(cr, 2);
    }
    cairo_new_path(cr);
    // With y pointing down, the arc from pi to two pi is the upper half of the circle, and closing
    // the path adds the flat lower edge.
    cairo_arc(cr, cx, top + size * 0.15, w, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetColour(cr, Hex(0xff9ec8));
    cairo_fill(cr);
    // i takes the values -2, 0 and 2, which puts white stripes 0.2 w wide around -0.4 w, 0 and 0.4
    // w with equally wide pink gaps between them. The rectangles are taller than the canopy and
    // the clip cuts them to its curve.
    for (int i = -2; i <= 2; i += 2) {
        cairo_new_path(cr);
        cairo_rectangle(cr, cx + i * w * 0.2 - w * 0.1, top - w, w * 0.2, w * 2);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The fills above used up the path, so the half circle is built again, and the outline is
    // drawn without the clip to keep its full width.
    cairo_new_path(cr);
    cairo_arc(cr, cx, top + size * 0.15, w, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    StrokePath(cr, kOutlineWidth);
    NimbetAt(cr, cx, cy, size, true, 1);
}

// ---------------------------------------------------------------- the pages

void Welcome(cairo_t* cr) {
    DrawPage(cr, "WELCOME, RESCUER!", 1, 9, Hex(0x8a5ae8));
    // The lambda runs inside this call, so it can draw with the page's cr. Its pictures use page
    // coordinates, and what passes the stage's edge, as at the planet in the lower right corner,
    // is cut off.
    Scene(cr, 60, 120, 840, 250, 0, [&] {
        DrawPlanet(cr, 0, 820, 330, 90);
        Asteroid(cr, 420, 190, 26, 3);
        Asteroid(cr, 560, 300, 34, 4);
        Asteroid(cr, 700, 170, 20, 5);
        NimbetAt(cr, 490, 230, 56, false, 1);
        NimbetAt(cr, 650, 260, 50, true, 1);
        NimbetAt(cr, 760, 210, 44, false, 0);
        Ship(cr, 200, 245, 1.3);
    });
    TextWrapped(cr,
                "Little green Nimbets are lost among the debris that drifts between the "
                "planets. Fly your ship through twenty planets in four universes and bring "
                "every Nimbet home safe!",
                80, 384, 800, 34, BodyText(26), true);
    TextCentred(cr, "Let's learn how to fly!", kW / 2, 506, StrongText(28));
}

void TiltToSteer(cairo_t* cr) {
    DrawPage(cr, "TILT TO STEER", 2, 9, Hex(0x2fb8e0));
    Device(cr, 250, 280, 330, 200, -0.16);
    Arrow(cr, 70, 360, 70, 200, Hex(0x5fd35a));
    Arrow(cr, 430, 200, 430, 360, Hex(0x5fd35a));
    // The new path matters because cairo_arc would otherwise draw a line from the current point to
    // the start of the arc. The arc shares the device's centre (250, 280).
    cairo_new_path(cr);
    cairo_arc(cr, 250, 280, 210, M_PI * 1.15, M_PI * 1.32);
    SetColour(cr, Hex(0xffd23f));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // A gap of 4 keeps the coloured line close to the sentence it completes, and 14 separates one
    // thought from the next. The column ends at x 900, like the stages and panels of the other
    // pages.
    TextColumn(cr, 490, 130, 410, 34,
               {{"Tilt your device and the ship flies the way you tilt:", BodyText(26), 4},
                {"up and down, forward and back.", StrongText(26), 14},
                {"Hold it steady to keep your place. Small tilts make small moves, so "
                 "you can slip through narrow gaps.",
                 BodyText(26), 14},
                {"The ship cannot leave the screen.", BodyText(24)}});
}

void LiftToFire(cairo_t* cr) {
    DrawPage(cr, "LIFT YOUR FINGER TO FIRE", 3, 9, Hex(0xff9a2e));
    Scene(cr, 60, 120, 420, 300, 1, [&] {
        Ship(cr, 150, 300, 1.1);
        // DrawAt takes the bullet's top left corner: a bullet 18 high at y 291 has its middle at
        // 300, the height of the ship and of the blast. The arrow upwards beside the finger stands
        // for lifting it.
        for (int i = 0; i < 3; ++i) {
            DrawAt(cr, 240 + i * 70, 291, [&] { DrawBullet(cr, 40, 18); });
        }
        DrawBlast(cr, {440, 300, 34, FireColours(), 2, 8, false, true}, 0.3);
        Finger(cr, 360, 220, 80);
        Arrow(cr, 410, 200, 410, 140, Hex(0xffd23f));
    });
    TextColumn(cr, 510, 130, 400, 34,
               {{"Touch the screen anywhere, then lift your finger:", BodyText(26), 4},
                {"a shot flies out of your ship's nose.", StrongText(26), 14},
                {"Every shot uses ammunition, and only a few shots fly at once. Aim before "
                 "you lift!",
                 BodyText(26), 14},
                {"Touching the pause button never fires.", BodyText(24)}});
}

void RescueNimbets(cairo_t* cr) {
    DrawPage(cr, "RESCUE THE NIMBETS", 4, 9, Hex(0x5fd35a));
    struct Card {
        double x;
        const char* title;
        const char* text;
    };
    // The order matters: the loop below picks picture and colours by index, with 2 for the cage in
    // red and the others in green. Cards 270 wide at these lefts are 15 apart and end at x 900.
    const Card cards[] = {
        {60, "NIMBET", "Fly into it to rescue it."},
        {345, "PARACHUTE NIMBET", "Fly into her to refill all your ammunition."},
        {630, "CAGED ALIEN", "Touching the cage costs you five shots."},
    };
    for (int i = 0; i < 3; ++i) {
        const Card& c = cards[i];
        cairo_new_path(cr);
        RoundedRect(cr, c.x, 116, 270, 300, 22);
        SetColour(cr, i == 2 ? Hex(0xfde4e4) : Hex(0xe4f8e0));
        cairo_fill_preserve(cr);
        StrokePath(cr, kOutlineWidth);
        // The glow goes down before the figure so that it shines from behind it.
        Glow(cr, c.x + 135, 210, 80, i == 2 ? Hex(0xff8a8a) : Hex(0x9fff9a), 0.6);
        if (i == 2)
            Cage(cr, c.x + 135, 212, 130);
        else if (i == 1)
            ParachuteNimbet(cr, c.x + 135, 256, 66);
        else
            NimbetAt(cr, c.x + 135, 212, 110, false, 1);
        TextCentred(cr, c.title, c.x + 135, 306,
                    StrongText(22, i == 2 ? Hex(0xd8342a) : Hex(0x2f8a3a)));
        TextWrapped(cr, c.text, c.x + 18, 326, 234, 30, BodyText(23), true);
    }
    TextWrapped(cr,
                "Careful: a shot that hits a Nimbet loses it! Rescue them all to finish a "
                "mission with the best grade.",
                70, 432, 820, 34, StrongText(25, Hex(0xd8407a)), true);
}

void WatchDebris(cairo_t* cr) {
    DrawPage(cr, "WATCH OUT FOR DEBRIS", 5, 9, Hex(0xe8453c));
    Scene(cr, 60, 120, 420, 300, 2, [&] {
        // The flash sits between the ship and the nearest rock to show the bump. Later pictures
        // cover earlier ones, so keep the flash after the ship.
        Ship(cr, 170, 280, 1.1);
        DrawHitFlash(cr, 230, 270, 50, 0.3);
        Asteroid(cr, 290, 240, 30, 7);
        Asteroid(cr, 400, 330, 40, 8);
        Asteroid(cr, 380, 180, 22, 9);
        // Something thrown at the ship.
        cairo_new_path(cr);
        Circle(cr, 330, 370, 12);
        CartoonFill(cr, {Hex(0xff8a2a), 2.5, 0.5, 0});
        Arrow(cr, 320, 368, 250, 330, Hex(0xff6b8b));
    });
    TextColumn(cr, 510, 130, 400, 34,
               {{"Every bump into debris damages your hull.", StrongText(26), 14},
                {"Some debris throws things at you: dodge them, or destroy the thrower "
                 "first.",
                 BodyText(26), 14},
                {"Shoot debris that blocks your way, but not everything: the less you "
                 "destroy, the better your grade.",
                 BodyText(26)}});
}

// weapon selects the scene: 0 bullets, 1 bomb, 2 laser, and any other value the shield. The panel
// is 400 wide, so lefts of 60 and 500 leave 40 between two panels.
void WeaponPanel(cairo_t* cr, double x, const char* name, Rgb colour, const char* line1,
                 const char* line2, int weapon) {
    cairo_new_path(cr);
    RoundedRect(cr, x, 114, 400, 404, 24);
    SetColour(cr, Lighter(colour, 0.82));
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    Scene(cr, x + 20, 130, 360, 170, weapon == 2 ? 3 : 1);
    // The clip repeats the rectangle and radius given to Scene above; change them together. It
    // cuts off what runs past the stage, and the restore after the switch lifts it before the
    // texts are drawn below the stage.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x + 20, 130, 360, 170, 22);
    cairo_clip(cr);
    Ship(cr, x + 80, 215, 0.95);
    switch (weapon) {
        case 0:
            // The bullets alternate between y 224 and 184 and stand 50 apart, so that they read as
            // a quick burst and not as one row.
            for (int i = 0; i < 4; ++i) {
                DrawAt(cr, x + 140 + i * 50, 206 + (i % 2 ? -22 : 18),
                       [&] { DrawBullet(cr, 40, 18); });
            }
            break;
        case 1:
            DrawAt(cr, x + 150, 200, [&] { DrawBomb(cr, 40, 34); });
            NimbetAt(cr, x + 225, 225, 50, false, 1);
            DrawBlast(cr, {x + 320, 210, 56, FireColours(), 9, 10, false, true}, 0.35);
            break;
        case 2:
            // The tail piece is 32 wide and is stretched to 260; the decimal point avoids an
            // integer division, which would give 8 instead of 8.125. It ends at x + 390, past the
            // stage's edge at x + 380, so the beam seems to go on. Its middle is at y 215, level
            // with the ship.
            DrawAt(cr, x + 130, 209, 260 / 32.0, 1, [&] { DrawLaserTail(cr, 32, 12); });
            // Drawn after the tail to cover its blunt start at x + 130. A head 44 high at y 193
            // has its middle at 215 too.
            DrawAt(cr, x + 100, 193, [&] { DrawLaserHead(cr, 60, 44); });
            DrawVaporise(cr, x + 300, 215, 44, 0.25, 3);
            break;
        default:
            // The wall reaches from y 140 to 290 and leaves 10 of the stage free above and below.
            // The rock and the thrown shot are on its far side from the ship.
            DrawAt(cr, x + 130, 140, [&] { DrawShieldWall(cr, 56, 150); });
            Asteroid(cr, x + 250, 200, 22, 11);
            cairo_new_path(cr);
            Circle(cr, x + 300, 250, 11);
            CartoonFill(cr, {Hex(0xff8a2a), 2.5, 0.5, 0});
    }
    cairo_restore(cr);
    TextCentred(cr, name, x + 200, 330, StrongText(30, Darker(colour, 0.35)));
    // The second line starts 6 below wherever the first one ends, so a longer first text moves it
    // down. The panel ends at y 518, which limits both together.
    double y = TextWrapped(cr, line1, x + 24, 352, 352, 31, BodyText(23), true);
    TextWrapped(cr, line2, x + 24, y + 6, 352, 31, StrongText(23, Darker(colour, 0.3)), true);
}

void BulletAndBomb(cairo_t* cr) {
    DrawPage(cr, "WEAPONS: BULLET AND BOMB", 6, 9, Hex(0xff9a2e));
    WeaponPanel(cr, 60, "BULLET", Hex(0xff9a2e),
                "Quick shots that fly straight ahead, many at once.",
                "They hit everything, Nimbets too!", 0);
    WeaponPanel(cr, 500, "BOMB", Hex(0xe8453c), "A big blast for one piece of debris.",
                "Bombs fly past Nimbets without harming them.", 1);
}

void LaserAndShield(cairo_t* cr) {
    DrawPage(cr, "WEAPONS: LASER AND SHIELD", 7, 9, Hex(0xf0508c));
    WeaponPanel(cr, 60, "LASER", Hex(0xf0508c),
                "A beam across the whole screen for one second. It moves with your ship.",
                "It destroys all it touches, Nimbets too!", 2);
    WeaponPanel(cr, 500, "SHIELD", Hex(0x2fb8e0),
                "A wall of energy in front of your ship for two seconds. It stops thrown shots.",
                "It smashes all it touches, Nimbets too!", 3);
}

void StatusBar(cairo_t* cr) {
    DrawPage(cr, "THE STATUS BAR", 8, 9, Hex(0x3b8cf0));
    StatusBarScene(cr);
    // StatusBarScene leaves this callout to its callers so that its wording can differ. It uses
    // the shared kPauseX and kPauseY to hit the button, and its caption ends at x 920, inside the
    // card's edge at 932.
    Callout(cr, 770, 180, kPauseX, kPauseY + 10, "Pause: start again, carry on or leave", 760, 152,
            160);
}

void Grades(cairo_t* cr) {
    DrawPage(cr, "GRADES AND NEW PLANETS", 9, 9, Hex(0xffb02e));
    const char grades[] = {'S', 'A', 'B', 'C'};
    for (int i = 0; i < 4; ++i) DrawGradeBadge(cr, grades[i], 120 + i * 100, 190, 44);
    // y carries the running height of the left column: the intro's end plus 8 is where the first
    // tip starts, and each tip below moves it on by what its text needs.
    double y = TextWrapped(cr, "Each mission earns a grade from S to C. For an S:", 70, 254, 420,
                           33, BodyText(25)) +
               8;
    const char* tips[] = {"rescue every Nimbet,", "destroy as little as you can,",
                          "keep your hull in one piece."};
    for (const char* tip : tips) {
        DrawIcon(cr, Icon::Star, 86, y + 15, 26, Hex(0xffd23f));
        y = TextWrapped(cr, tip, 108, y, 390, 33, StrongText(24, Hex(0x2f8a3a)));
    }
    // The right column does not pass a height on: the next text starts at a fixed y 268. At 33 a
    // line, four lines from 130 take up 132 and just fit, so a longer wording means moving the
    // text below.
    TextWrapped(cr,
                "Win a planet's third mission to reach the next planet and unlock a new "
                "ship or weapon.",
                520, 130, 380, 33, BodyText(25));
    TextWrapped(cr,
                "Rescue every Nimbet of missions 1, 2 and 3 to open mission 4, and of "
                "missions 4 and 5 to open the special mission.",
                520, 268, 380, 33, BodyText(25));
    // The arrow runs from x 690 to 760, from planet 0 on the left to planet 1 on the right, to
    // picture the step to the next planet.
    DrawPlanet(cr, 1, 820, 450, 44);
    DrawPlanet(cr, 0, 640, 455, 36);
    Arrow(cr, 690, 452, 760, 452, Hex(0x5fd35a));
    TextCentred(cr, "Ready? Let's go!", 320, 490, StrongText(32, Hex(0xd8407a)));
}

void ReminderControls(cairo_t* cr) {
    DrawPage(cr, "QUICK REMINDER", 1, 2, Hex(0x8a5ae8));
    ReminderCards(cr,
                  {{{60, "TILT", "Tilt the device to steer the ship."},
                    {340, "LIFT", "Lift your finger from the screen to fire."},
                    {620, "RESCUE", "Fly into the Nimbets to save them."}}},
                  [cr](int i, double x) {
                      if (i == 0) {
                          Device(cr, x + 140, 230, 200, 124, -0.18);
                      } else if (i == 1) {
                          // The stage is used without its clipping form so that the finger can
                          // stick out: it is about 87 high here and rises from y 190 to above the
                          // stage's top at 150.
                          Scene(cr, x + 30, 150, 220, 150, 1);
                          Ship(cr, x + 90, 235, 0.6);
                          DrawAt(cr, x + 150, 226, [&] { DrawBullet(cr, 40, 18); });
                          Finger(cr, x + 190, 190, 56);
                          Arrow(cr, x + 230, 190, x + 230, 150, Hex(0xffd23f));
                      } else {
                          Glow(cr, x + 140, 230, 80, Hex(0x9fff9a), 0.6);
                          NimbetAt(cr, x + 140, 230, 110, false, 1);
                      }
                  });
}

void ReminderPause(cairo_t* cr) {
    DrawPage(cr, "PAUSE AND MISSION 4", 2, 2, Hex(0x3b8cf0));
    // The button is shown at more than twice the size it has in StatusBarScene. Its icon sits 2
    // higher than the button's centre, as in PauseAnswers.
    DrawRoundButton(cr, 160, 200, 46, kButtonBlue);
    DrawIcon(cr, Icon::Menu, 160, 198, 46);
    TextWrapped(cr,
                "Need a break? The button at the top right of the screen pauses the mission. "
                "Then choose:",
                240, 150, 640, 34, BodyText(26));
    PauseAnswers(cr, "carry on");
    TextWrapped(cr,
                "Rescue every Nimbet of missions 1, 2 and 3 and the planet's fourth mission "
                "opens!",
                380, 392, 500, 34, StrongText(26, Hex(0xd8407a)));
}

// Draws both directions as mirror images: the icon is 32 from the outer edge and the caption is
// moved 16 away from it. On a button 150 wide, NEXT is at 59 with its icon at 118, and BACK at 91
// with its icon at 32.
void DrawPageButton(cairo_t* cr, double w, double h, bool forward) {
    // A margin of 2 is left on all sides, and a radius of half the body's height makes the ends
    // fully round: at 150 by 72 the body is 146 by 68 with a radius of 34.
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, forward ? kButtonGreen : kButtonBlue);
    if (forward) {
        DrawCaption(cr, "NEXT", w / 2 - 16, h / 2 - 3, 30, true);
        DrawIcon(cr, Icon::Next, w - 32, h / 2 - 3, 26);
    } else {
        DrawIcon(cr, Icon::Back, 32, h / 2 - 3, 26);
        DrawCaption(cr, "BACK", w / 2 + 16, h / 2 - 3, 30, true);
    }
}

void RegisterTutorialPictures() {
    using Fn = void (*)(cairo_t*);
    // By page number 1-11; pages 4 and 11 are the reminder before the second mission.
    const Fn pages[11] = {Welcome,       TiltToSteer, LiftToFire,    ReminderControls,
                          RescueNimbets, WatchDebris, BulletAndBomb, LaserAndShield,
                          StatusBar,     Grades,      ReminderPause};
    for (size_t i = 0; i < 11; ++i) {
        // Copied out of the array and captured by value, so the stored lambda does not depend on
        // the local array or the loop index after this function has returned.
        const Fn page = pages[i];
        RegisterPicture({std::string(pic::tutorialPages[i]), kW, kH,
                         [page](cairo_t* cr, double, double) { page(cr); },
                         AllEdges(Bleed::Opaque, "a tutorial page filling the screen")});
    }
    // The buttons draw to the width and height they are given, unlike the pages, which ignore
    // theirs and rely on being registered at kW by kH.
    RegisterPicture({std::string(pic::tutorial_bt), 150, 72,
                     [](cairo_t* cr, double w, double h) { DrawPageButton(cr, w, h, true); }});
    RegisterPicture({std::string(pic::tutorial_bt_prev), 150, 72,
                     [](cairo_t* cr, double w, double h) { DrawPageButton(cr, w, h, false); }});
}
// The function is local to this namespace and nothing else here calls it, so the pages and buttons
// depend on this line to be registered.
ASSETGEN_REGISTER(RegisterTutorialPictures);

}  // namespace
}  // namespace assetgen::ui
