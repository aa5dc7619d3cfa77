// The story's single pictures: splash logo, loading sign, warning sign, black hole, the results
// and failure screens with their speech bubbles, and the two reward pictures.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/Effects.h"
#include "ui/Planets.h"
#include "ui/ResultsPicture.h"
#include "ui/Ships.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace pic = AssetNames::pictures;
constexpr int kW = 960, kH = 640;

void DrawShipAt(cairo_t* cr, ShipClass cls, int set, double cx, double cy, double scale,
                double angle, double phase = 0) {
    const ShipModel& m = ShipOf(cls, set);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -m.bodyW / 2.0, -m.bodyH / 2.0);
    DrawShipBody(cr, m, phase);
    cairo_restore(cr);
}

void Confetti(cairo_t* cr, double w, double h, int count, uint64_t seed) {
    Rng rng(seed);
    const Rgb colours[] = {Hex(0xff6b8b), Hex(0xffd23f), Hex(0x6ec6ff),
                           Hex(0x7fe07a), Hex(0xb07aff), Hex(0xff9a2e)};
    for (int i = 0; i < count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, rng.Unit() * w, rng.Unit() * h);
        cairo_rotate(cr, rng.Range(0, M_PI));
        cairo_new_path(cr);
        if (i % 3 == 0)
            Circle(cr, 0, 0, 4);
        else
            cairo_rectangle(cr, -6, -3, 12, 6);
        SetColour(cr, colours[rng.Int(6)], 0.9);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// Faint rays of light fanning out from (cx, cy) to r: `count` of them round the circle, each
// pi / thinness wide.
void Rays(cairo_t* cr, double cx, double cy, double r, int count, double thinness) {
    for (int i = 0; i < count; ++i) {
        const double a = 2 * M_PI * i / count;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, r, a, a + M_PI / thinness);
        cairo_close_path(cr);
        SetColour(cr, kWhite, 0.04);
        cairo_fill(cr);
    }
}

// A headline centred on (cx, cy), shrunk if needed to stay within maxWidth.
void Title(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb top,
           Rgb bottom, double maxWidth = 900) {
    TextStyle s{.family = kCondensed, .size = size};
    s.size = FitSize(cr, text, maxWidth - size * 0.2, s);
    size = s.size;
    s.fill = top;
    s.fillBottom = bottom;
    s.outline = size * 0.085;
    s.shadow = size * 0.08;
    TextCentred(cr, text, cx, cy, s);
}

// ---------------------------------------------------------------- splash and loading

void DrawSplash(cairo_t* cr, double, double) {
    cairo_pattern_t* p = cairo_pattern_create_radial(480, 300, 40, 480, 320, 620);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.32, 0.2, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.06, 0.04, 0.16);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    DrawStars(cr, 0, 0, kW, kH, 260, 3, Hex(0xfff3c4));
    // Rays behind the logo.
    Rays(cr, 480, 290, 700, 18, 20);
    DrawPlanet(cr, 0, 150, 520, 70);
    DrawPlanet(cr, 12, 840, 130, 48);
    DrawGameLogo(cr, 480, 260, 720);
    DrawShipAt(cr, ShipClass::Light, 1, 720, 420, 1.2, -0.2, 0.3);
    NimbetPose boy;
    boy.mouth = 1;
    boy.wave = 1;
    DrawNimbet(cr, 360, 450, 110, boy);
    NimbetPose girl;
    girl.girl = true;
    girl.wave = 0.6;
    DrawNimbet(cr, 470, 470, 90, girl);
    const TextStyle s{.size = 26, .fill = Hex(0xe8e4ff), .fillBottom = Hex(0xc8c0ff), .outline = 2};
    TextCentred(cr, "Rescue the Nimbets!", 480, 590, s);
}

void DrawLoading(cairo_t* cr, double w, double h) {
    DrawPanel(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    // A ring of dots, brightest at the head, like a spinner caught mid-turn.
    const double cx = 58, cy = h / 2;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * 2 * M_PI / 10;
        cairo_new_path(cr);
        Circle(cr, cx + 30 * std::cos(a), cy + 30 * std::sin(a), 4 + i * 0.45);
        SetColour(cr, Hex(0x6ec6ff), 0.25 + i * 0.075);
        cairo_fill(cr);
    }
    NimbetPose pose;
    pose.lookX = 1;
    DrawNimbet(cr, cx, cy + 2, 38, pose);
    Title(cr, "LOADING...", 102 + (w - 110) / 2, cy, 38, kWhite, Hex(0xc8e8ff));
}

// ---------------------------------------------------------------- mission

// Flush with the screen's left edge, pointed at its right end.
void DrawWarningSign(cairo_t* cr, double w, double h) {
    const double top = 14, bottom = h - 14, tip = w - 8;
    auto banner = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -10, top);
        cairo_line_to(cr, tip - 50, top);
        cairo_line_to(cr, tip, h / 2);
        cairo_line_to(cr, tip - 50, bottom);
        cairo_line_to(cr, -10, bottom);
        cairo_close_path(cr);
    };
    banner();
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xffd23f));
    cairo_fill(cr);
    cairo_save(cr);
    banner();
    cairo_clip(cr);
    for (double x = -40; x < w; x += 44) {
        cairo_new_path(cr);
        Polygon(cr, {{x, top}, {x + 22, top}, {x + 22 + 30, bottom}, {x + 30, bottom}});
        SetColour(cr, kOutline, 0.9);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    RoundedRect(cr, 24, top + 14, tip - 120, bottom - top - 28, 14);
    SetColour(cr, Hex(0xe8342a));
    cairo_fill_preserve(cr);
    StrokePath(cr, 4);
    cairo_restore(cr);
    // The hazard triangle.
    const double tx = 78, ty = h / 2;
    cairo_new_path(cr);
    Polygon(cr, {{tx, ty - 38}, {tx + 40, ty + 32}, {tx - 40, ty + 32}});
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 10);
    cairo_stroke_preserve(cr);
    SetColour(cr, Hex(0xffd23f));
    cairo_fill(cr);
    Title(cr, "!", tx, ty + 6, 50, kOutline, kOutline);
    TextStyle s{.family = kCondensed,
                .size = 64,
                .fill = kWhite,
                .fillBottom = Hex(0xffe0d8),
                .outline = 4,
                .shadow = 3};
    TextLeft(cr, "WARNING!", 132, h / 2 - 14, s);
    s.size = 24;
    s.outline = 2;
    s.shadow = 2;
    TextLeft(cr, "DEBRIS STORM AHEAD", 136, h / 2 + 34, s);
}

void DrawBlackHole(cairo_t* cr, double w, double h) {
    const double cx = w / 2, cy = h / 2, R = w / 2;
    Glow(cr, cx, cy, R, Hex(0x9b5aff), 0.55);
    // A flattened disc of hot gas: thin spiral streams that brighten toward the middle.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.8);
    const Rgb streams[] = {Hex(0xb07aff), Hex(0xff5fa2), Hex(0xff9a2e), Hex(0xffd23f)};
    Rng rng(12);
    for (int i = 0; i < 28; ++i) {
        const Rgb c = streams[size_t(i % 4)];
        const double start = rng.Range(0, 2 * M_PI), outer = R * rng.Range(0.62, 0.86);
        const double width = rng.Range(4, 11), alpha = rng.Range(0.35, 0.7);
        cairo_new_path(cr);
        for (int k = 0; k <= 40; ++k) {
            const double u = k / 40.0;
            const double a = start + u * 3.4;
            const double d = outer - (outer - R * 0.32) * u;
            cairo_line_to(cr, d * std::cos(a), d * std::sin(a));
        }
        SetColour(cr, Mix(c, kWhite, 0.15), alpha);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The bright rim of the event horizon and the black middle.
    Glow(cr, cx, cy, R * 0.52, Hex(0xfff3c4), 0.95);
    cairo_new_path(cr);
    Circle(cr, cx, cy, R * 0.28);
    SetColour(cr, Hex(0x06020e));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xffe8a0));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, R * 0.28 + 4);
    StrokePath(cr, 3);
    for (int i = 0; i < 24; ++i) {
        const double a = rng.Range(0, 2 * M_PI), d = R * rng.Range(0.38, 0.85);
        Sparkle(cr, cx + d * std::cos(a), cy + d * std::sin(a) * 0.8, rng.Range(3, 7), kWhite, 0.8);
    }
}

// ---------------------------------------------------------------- results

// The results screen lays its four lines (130 x 60, the score 165 x 60) at x 504 and
// y 178 + 66 k, its grade badge centred at (133, 432) and its three buttons centred at
// x 325, 450 and 575 on the desk along the bottom; the unlock bubble stands in the top right
// corner above the panel, its tail by the pilot's head.
constexpr double kValueX = 489, kValueW = 190, kRowY = 178, kRowStep = 66, kRowH = 60;
constexpr double kGradeCx = 133, kGradeCy = 433;

void ResultRow(cairo_t* cr, double y, std::string_view caption, int icon) {
    // Caption on the left, value slot on the right.
    const TextStyle s{.family = kCondensed,
                      .size = 28,
                      .fill = Hex(0xfff27a),
                      .fillBottom = Hex(0xffc83a),
                      .outline = 3,
                      .shadow = 2};
    const double cy = y + kRowH / 2, ix = 282;
    switch (icon) {
        case 0: {
            NimbetPose pose;
            pose.mouth = 1;
            DrawNimbet(cr, ix, cy + 2, 40, pose);
            break;
        }
        case 1:
            cairo_new_path(cr);
            Star(cr, ix, cy, 20, 9, 8);
            CartoonFill(cr, {Hex(0xff8a2a), 2, 0.4, 0});
            break;
        case 2:
            DrawIcon(cr, Icon::Cross, ix, cy, 40, Hex(0xff6b8b));
            break;
        default:
            DrawIcon(cr, Icon::Star, ix, cy, 44, Hex(0xffd23f));
    }
    TextLeft(cr, caption, ix + 28, cy, s);
    cairo_new_path(cr);
    RoundedRect(cr, kValueX, y, kValueW, kRowH, 16);
    SetColour(cr, Hex(0x120e2a), 0.75);
    cairo_fill_preserve(cr);
    StrokePath(cr, 3);
    cairo_new_path(cr);
    RoundedRect(cr, kValueX + 6, y + 6, kValueW - 12, kRowH - 12, 12);
    SetColour(cr, Hex(0x6ec6ff), 0.3);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawGoodEnding(cairo_t* cr, double, double) {
    DrawUniverseSky(cr, 0, 1300, 1920, kW, kH);
    Rays(cr, 470, 300, 900, 16, 16);
    Confetti(cr, kW, 300, 70, 5);
    Title(cr, "MISSION COMPLETE!", 300, 58, 64, Hex(0xfff27a), Hex(0xff8a2a), 560);
    // The happy pilot stands behind the desk at the right, his raised fist clear of the screen's
    // edge; the unlock bubble speaks above him. His suit runs on below the bottom edge, so the
    // shade along its foot falls off the picture.
    DrawCrewFigure(cr, Crew::Male, Mood::Happy, 806, 322, 60, kH + 32);
    // The result panel.
    DrawPanel(cr, 246, kRowY - 18, 452, 292, 30);
    const char* captions[] = {"RESCUED", "DESTROYED", "DAMAGE", "SCORE"};
    for (int k = 0; k < 4; ++k) ResultRow(cr, kRowY + k * kRowStep, captions[k], k);
    // Two Nimbets cheering at the left.
    NimbetPose pose;
    pose.mouth = 1;
    pose.wave = 1;
    DrawNimbet(cr, 78, 236, 74, pose);
    pose.girl = true;
    pose.wave = -0.6;
    DrawNimbet(cr, 170, 250, 62, pose);
    // The grade slot: a pedestal the badges stand on.
    Glow(cr, kGradeCx, kGradeCy, 110, Hex(0xfff3a0), 0.5);
    cairo_new_path(cr);
    Ellipse(cr, kGradeCx, kGradeCy + 82, 88, 20);
    CartoonFill(cr, {Hex(0x4a3f8f), kOutlineWidth, 0.3, 0.2});
    cairo_new_path(cr);
    Circle(cr, kGradeCx, kGradeCy, 80);
    SetColour(cr, Hex(0x120e2a), 0.5);
    cairo_fill_preserve(cr);
    DashedStrokePath(cr, {12, 8}, 4, Hex(0xffd23f), 0.8, true);
    Title(cr, "GRADE", kGradeCx, 334, 32, kWhite, Hex(0xe8e4ff));
    // The desk along the bottom that the buttons stand on.
    const resultsPicture::Box& desk = resultsPicture::kDesk;
    cairo_new_path(cr);
    RoundedRect(cr, desk.x, desk.y, desk.w, desk.h, resultsPicture::kDeskRadius);
    SetVerticalGradient(cr, desk.y, kH, Hex(0x4a3f8f), Hex(0x2b2458));
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    cairo_new_path(cr);
    cairo_move_to(cr, desk.x + 30, desk.y + 8);
    cairo_line_to(cr, desk.Right() - 30, desk.y + 8);
    SetColour(cr, kWhite, 0.25);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void DrawGoodEndBubble(cairo_t* cr, double w, double h) {
    // The body (4, 4, 342 x 128) holds the 316 x 134 label centred on it; the tail points
    // down to the pilot's head.
    const double x = 4, y = 4, bw = w - 8, bh = h - 40, tx = bw - 150;
    cairo_new_path(cr);
    RoundedRect(cr, x, y, bw, bh, 28);
    AddBubbleTail(cr, {.root = {tx, y + bh - 4},
                       .c1 = {tx + 20, y + bh + 12},
                       .c2 = {tx + 40, y + bh + 24},
                       .tip = {tx + 60, h - 4},
                       .c3 = {tx + 54, y + bh + 14},
                       .c4 = {tx + 54, y + bh + 6},
                       .back = {tx + 50, y + bh - 4}});
    FillBubble(cr, y, y + bh, Hex(0xffe9a8), x + 14, y + 6, bw - 28, Hex(0xfffbe6));
    Sparkle(cr, w - 22, 18, 10, Hex(0xffc83a));
}

// ---------------------------------------------------------------- failure

void DrawBadEnding(cairo_t* cr, double, double) {
    DrawUniverseSky(cr, 3, 400, 1920, kW, kH);
    SetColour(cr, Hex(0xfd5754), 0.12);
    cairo_paint(cr);
    Title(cr, "MISSION FAILED", 740, 72, 62, Hex(0xffb0a0), Hex(0xe8342a), 400);
    // Drifting debris.
    Rng rng(41);
    for (int i = 0; i < 7; ++i) {
        const double x = rng.Range(560, 940), y = rng.Range(140, 440), s = rng.Range(10, 24);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rng.Range(0, M_PI));
        cairo_new_path(cr);
        Polygon(cr, {{-s, -s * 0.4},
                     {-s * 0.2, -s},
                     {s, -s * 0.3},
                     {s * 0.6, s * 0.8},
                     {-s * 0.5, s * 0.6}});
        CartoonFill(cr, {Hex(0x8a8598), 2, 0.3, 0.2});
        cairo_restore(cr);
    }
    // The battered ship, trailing smoke.
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        Circle(cr, 360 - i * 34, 470 - i * 16, 16 + i * 6);
        SetColour(cr, Hex(0x5a4a6a), 0.5 - i * 0.07);
        cairo_fill(cr);
    }
    DrawShipAt(cr, ShipClass::Light, 1, 440, 500, 1.3, 0.35, 0.5);
    cairo_new_path(cr);
    Star(cr, 470, 488, 16, 7, 6);
    SetColour(cr, Hex(0xffd23f));
    cairo_fill(cr);
    // The navigator, shocked, at the right; the tip bubble speaks for her.
    DrawCrewFigure(cr, Crew::Female, Mood::Shock, 800, 300, 64, kH);
}

void DrawBigBubble(cairo_t* cr, double w, double) {
    // The label (406 x 260) sits at (23, 16): the body is centred on it, so a tip of any
    // length shows in the middle. The tail points right, to the navigator.
    constexpr double labelX = 23, labelY = 16, labelW = 406, labelH = 260;
    const double x = 4, y = 4;
    const double bw = 2 * (labelX + labelW / 2 - x), bh = 2 * (labelY + labelH / 2 - y);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, bw, bh, 40);
    AddBubbleTail(cr, {.root = {x + bw - 6, y + bh * 0.55},
                       .c1 = {x + bw + 10, y + bh * 0.62},
                       .c2 = {x + bw + 20, y + bh * 0.7},
                       .tip = {w - 4, y + bh * 0.84},
                       .c3 = {x + bw + 8, y + bh * 0.8},
                       .c4 = {x + bw - 4, y + bh * 0.78},
                       .back = {x + bw - 10, y + bh * 0.74}});
    FillBubble(cr, y, y + bh, Hex(0xe4eefc), x + 24, y + 7, bw - 48);
    // A small light bulb: this bubble gives tips.
    const double bx = bw - 24, by = bh - 26;
    Glow(cr, bx, by, 20, Hex(0xffe04a), 0.6);
    cairo_new_path(cr);
    Circle(cr, bx, by - 3, 11);
    CartoonFill(cr, {Hex(0xffe04a), 2, 0.6, 0});
    cairo_new_path(cr);
    RoundedRect(cr, bx - 6, by + 6, 12, 8, 2);
    CartoonFill(cr, {Hex(0x8a8598), 2, 0.3, 0});
}

// ---------------------------------------------------------------- rewards

void DrawAllPlanets(cairo_t* cr, double, double) {
    DrawUniverseSky(cr, 1, 900, 1920, kW, kH);
    for (int i = 0; i < 20; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 480, 700, 560 + i * 3, M_PI * 1.05, M_PI * 1.95);
        SetColour(cr, kWhite, 0.01);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // The twenty planets in a great arc across the sky, from the first to the last.
    for (int i = 0; i < 20; ++i) {
        const double a = M_PI * (1.06 + 0.88 * i / 19.0);
        const double row = i % 2 ? 440 : 520;
        DrawPlanet(cr, i, 480 + row * std::cos(a), 660 + row * std::sin(a) * 0.95, 30);
    }
    Title(cr, "ALL PLANETS EXPLORED!", 480, 290, 64, Hex(0xfff27a), Hex(0xff8a2a));
    const TextStyle s{
        .size = 26, .fill = kWhite, .fillBottom = Hex(0xe8e4ff), .outline = 2.5, .shadow = 2};
    TextCentred(cr, "Every world of the four universes has seen your ship.", 480, 350, s);
    // The crew and their Nimbet friends cheering on a little moon.
    cairo_new_path(cr);
    Ellipse(cr, 480, 700, 420, 150);
    CartoonFill(cr, {Hex(0xc8b8e8), kOutlineWidth, 0.3, 0.2});
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        Ellipse(cr, 180 + i * 100, 600 + (i % 2) * 20, 22, 8);
        SetColour(cr, Hex(0x9a88c8));
        cairo_fill(cr);
    }
    // The crew stand nearest, down past the picture's edge.
    DrawCrewFigure(cr, Crew::Male, Mood::Happy, 400, 470, 44, kH);
    DrawCrewFigure(cr, Crew::Female, Mood::Happy, 560, 470, 44, kH);
    for (int i = 0; i < 6; ++i) {
        NimbetPose pose;
        pose.girl = i % 2;
        pose.mouth = 1;
        pose.wave = i % 3 ? 1 : -0.6;
        const double x = i < 3 ? 150 + i * 70 : 650 + (i - 3) * 70;
        DrawNimbet(cr, x, 600 - (i % 2) * 12, 64, pose);
    }
    Confetti(cr, kW, kH, 90, 12);
}

void DrawAllMissions(cairo_t* cr, double, double) {
    // A souvenir photograph of the whole rescue team, pinned to the ship's wall.
    SetVerticalGradient(cr, 0, kH, Hex(0x3a3170), Hex(0x1d1640));
    cairo_paint(cr);
    for (int i = 0; i < 12; ++i) {
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, i * 56, kW, 2);
        SetColour(cr, kWhite, 0.05);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 480, 316);
    cairo_rotate(cr, -0.025);
    // Shadow, white border, then the photo itself.
    cairo_new_path(cr);
    cairo_rectangle(cr, -420 + 10, -280 + 12, 840, 580);
    SetColour(cr, kBlack, 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, -420, -280, 840, 580);
    SetColour(cr, Hex(0xfffbf0));
    cairo_fill_preserve(cr);
    StrokePath(cr, 3);
    cairo_new_path(cr);
    cairo_rectangle(cr, -396, -256, 792, 470);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_translate(cr, -396, -256);
    DrawUniverseSky(cr, 3, 0, 1920, 792, 470);
    // Fireworks.
    const std::pair<double, double> bursts[] = {{120, 90}, {650, 70}, {420, 50}};
    const Rgb burstColours[] = {Hex(0xff6b8b), Hex(0x6ec6ff), Hex(0xffd23f)};
    for (int b = 0; b < 3; ++b) {
        auto [bx, by] = bursts[b];
        for (int i = 0; i < 16; ++i) {
            const double a = i * M_PI / 8;
            Line(cr, {bx + 12 * std::cos(a), by + 12 * std::sin(a)},
                 {bx + 52 * std::cos(a), by + 52 * std::sin(a)}, 4, burstColours[b], 0.9);
            Sparkle(cr, bx + 60 * std::cos(a), by + 60 * std::sin(a), 5, kWhite);
        }
    }
    // The floor of the hangar.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 390, 792, 80);
    SetVerticalGradient(cr, 390, 470, Hex(0x5a4fa8), Hex(0x2b2458));
    cairo_fill(cr);
    DrawShipAt(cr, ShipClass::Heavy, 3, 640, 300, 1.5, -0.1, 0.1);
    // The team: crew holding up a trophy, Nimbets all around.
    DrawCrewFigure(cr, Crew::Male, Mood::Happy, 300, 250, 52, 470);
    DrawCrewFigure(cr, Crew::Female, Mood::Happy, 470, 250, 52, 470);
    const double tx = 385, ty = 200;
    Glow(cr, tx, ty, 70, Hex(0xfff3a0), 0.8);
    cairo_new_path(cr);
    cairo_move_to(cr, tx - 34, ty - 40);
    cairo_line_to(cr, tx + 34, ty - 40);
    cairo_curve_to(cr, tx + 34, ty, tx + 14, ty + 14, tx + 8, ty + 20);
    cairo_line_to(cr, tx + 8, ty + 36);
    cairo_line_to(cr, tx + 26, ty + 48);
    cairo_line_to(cr, tx - 26, ty + 48);
    cairo_line_to(cr, tx - 8, ty + 36);
    cairo_line_to(cr, tx - 8, ty + 20);
    cairo_curve_to(cr, tx - 14, ty + 14, tx - 34, ty, tx - 34, ty - 40);
    cairo_close_path(cr);
    CartoonFill(cr, {kGold, kOutlineWidth, 0.5, 0.2});
    cairo_new_path(cr);
    Star(cr, tx, ty - 16, 14, 6, 5);
    CartoonFill(cr, {Hex(0xfff3a0), 2, 0.4, 0});
    for (int i = 0; i < 9; ++i) {
        NimbetPose pose;
        pose.girl = i % 3 == 1;
        pose.mouth = 1;
        pose.wave = i % 2 ? 1 : -0.8;
        pose.blink = i == 4 ? 1 : 0;
        DrawNimbet(cr, 60 + i * 84, 432 - (i % 2) * 10, 62 + (i % 3) * 6, pose);
    }
    Confetti(cr, 792, 470, 70, 21);
    cairo_restore(cr);
    TextStyle caption{
        .family = kCondensed, .size = 40, .fill = Hex(0x2b2458), .fillBottom = Hex(0x2b2458)};
    caption.size = FitSize(cr, "ALL MISSIONS COMPLETE - THE GREATEST RESCUE TEAM!", 760, caption);
    TextCentred(cr, "ALL MISSIONS COMPLETE - THE GREATEST RESCUE TEAM!", 0, 258, caption);
    // Tape on the corners.
    for (double side : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, side * 400, -272);
        cairo_rotate(cr, side * 0.6);
        cairo_new_path(cr);
        cairo_rectangle(cr, -46, -14, 92, 28);
        SetColour(cr, Hex(0xfff3c4), 0.8);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void RegisterStoryPictures() {
    constexpr Cut kFullScreen = AllEdges(Bleed::Opaque, "a story picture filling the screen");
    RegisterPicture({std::string(pic::logo), kW, kH, DrawSplash, kFullScreen});
    RegisterPicture({std::string(pic::loadingIcon), 300, 96, DrawLoading});
    RegisterPicture({std::string(pic::warningSign),
                     440,
                     150,
                     DrawWarningSign,
                     {.left = true, .why = "the sign stands on the screen's left edge"}});
    RegisterPicture({std::string(pic::blackHole), 400, 400, DrawBlackHole});
    RegisterPicture({std::string(pic::goodEnding), kW, kH, DrawGoodEnding, kFullScreen});
    RegisterPicture({std::string(pic::goodEndBubble), 350, 168, DrawGoodEndBubble});
    RegisterPicture({std::string(pic::badEnding), kW, kH, DrawBadEnding, kFullScreen});
    RegisterPicture({std::string(pic::bigBubble), 480, 292, DrawBigBubble});
    RegisterPicture({std::string(pic::allPlanetCG), kW, kH, DrawAllPlanets, kFullScreen});
    RegisterPicture({std::string(pic::allStageCG), kW, kH, DrawAllMissions, kFullScreen});
}
ASSETGEN_REGISTER(RegisterStoryPictures);

}  // namespace
}  // namespace assetgen::ui
