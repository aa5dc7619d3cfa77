// Backdrops: the universes' scrolling strips and planets, the title background, and the menu's
// background and frame.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/MenuFrame.h"
#include "ui/Planets.h"
#include "ui/Ships.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace pic = AssetNames::pictures;
constexpr int kW = 960, kH = 640;

// Radius of each universe's planets 2-5 in the near layer: a mix of near and far.
constexpr double kPlanetRadius[4][4] = {
    {70, 52, 84, 60}, {64, 78, 56, 88}, {82, 58, 72, 62}, {60, 86, 66, 54}};

int PlanetPictureSide(double r) {
    return int(std::ceil(r * 3.4));
}

// The menu frame's window, through which the menu background and its pages show.
constexpr double kWinX = menuFrame::kWindow.x, kWinY = menuFrame::kWindow.y,
                 kWinW = menuFrame::kWindow.w, kWinH = menuFrame::kWindow.h,
                 kWinR = menuFrame::kWindowRadius;

void DrawTitleBackground(cairo_t* cr, double, double) {
    DrawUniverseSky(cr, 0, 300, 1920, kW, kH);
    // A ringed candy planet and a small moon beyond the logo.
    DrawPlanet(cr, 2, 840, 110, 64);
    DrawPlanet(cr, 17, 96, 190, 34);
    // A light ship swooshing past, trailing stars.
    cairo_new_path(cr);
    cairo_move_to(cr, 30, 296);
    cairo_curve_to(cr, 140, 276, 240, 256, 350, 266);
    SetColour(cr, Hex(0xfff3c4), 0.35);
    cairo_set_line_width(cr, 10);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) Sparkle(cr, 50 + i * 60, 294 - i * 7, 6 - i * 0.6, kWhite, 0.8);
    const ShipModel& ship = ShipOf(ShipClass::Light, 1);
    cairo_save(cr);
    cairo_translate(cr, 350, 238);
    cairo_rotate(cr, -0.08);
    DrawShipBody(cr, ship, 0.2);
    cairo_restore(cr);

    // The ground the Nimbets stand on: the curve of a grassy planet.
    const double gr = 1500, gcx = 480, gcy = 548 + gr;
    cairo_new_path(cr);
    Circle(cr, gcx, gcy, gr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    SetVerticalGradient(cr, 540, 640, Hex(0x7fd35a), Hex(0x2f8a4a));
    cairo_fill(cr);
    Rng rng(77);
    for (int i = 0; i < 16; ++i) {
        const double x = rng.Range(0, kW), y = rng.Range(575, 635), s = rng.Range(8, 22);
        cairo_new_path(cr);
        Ellipse(cr, x, y, s, s * 0.4);
        SetColour(cr, Hex(0x2f8a4a), 0.5);
        cairo_fill(cr);
    }
    for (int i = 0; i < 10; ++i) {
        const double x = rng.Range(20, kW - 20), y = rng.Range(570, 630);
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            cairo_new_path(cr);
            Circle(cr, x + 4 * std::cos(a), y + 4 * std::sin(a), 3.2);
            SetColour(cr, i % 2 ? Hex(0xffd23f) : Hex(0xff7ab0));
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        Circle(cr, x, y, 2.5);
        SetColour(cr, kWhite);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, gcx, gcy, gr, M_PI * 1.2, M_PI * 1.8);
    SetColour(cr, Hex(0xc8ffb0), 0.8);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, gcx, gcy, gr, M_PI * 1.2, M_PI * 1.8);
    StrokePath(cr, 3);

    DrawGameLogo(cr, 480, 128, 600);
}

void DrawMenuBackground(cairo_t* cr, double, double) {
    DrawUniverseSky(cr, 1, 700, 1920, kW, kH);
    SetColour(cr, Hex(0x0a1030), 0.35);
    cairo_paint(cr);
    // The star map's faint hexagon grid.
    const double side = 38;
    for (int row = 0; row * side * 1.5 < kH + side; ++row) {
        for (int col = 0; col * side * 1.732 < kW + side; ++col) {
            const double x = col * side * 1.732 + (row % 2) * side * 0.866, y = row * side * 1.5;
            cairo_new_path(cr);
            for (int i = 0; i < 6; ++i)
                cairo_line_to(cr, x + side * std::cos(M_PI / 6 + i * M_PI / 3),
                              y + side * std::sin(M_PI / 6 + i * M_PI / 3));
            cairo_close_path(cr);
            SetColour(cr, Hex(0x9fd8ff), 0.07);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    }
    // A far galaxy glow in the middle.
    cairo_save(cr);
    cairo_translate(cr, 420, 300);
    cairo_scale(cr, 1.8, 0.7);
    Glow(cr, 0, 0, 200, Hex(0xff9ed8), 0.25);
    Glow(cr, 0, 0, 60, Hex(0xfff3c4), 0.3);
    cairo_restore(cr);
}

// The ship's console around the menu: a window in the middle, a top bar and a bottom desk.
void DrawMenuFrame(cairo_t* cr, double, double) {
    const Rgb metal = Hex(0x3a3170), metalLight = Hex(0x5a4fa8), desk = Hex(0x2a2356);
    // The frame is everything but the window.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, kW, kH);
    RoundedRect(cr, kWinX, kWinY, kWinW, kWinH, kWinR);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_path_t* frame = cairo_copy_path(cr);
    SetVerticalGradient(cr, 0, kH, metalLight, metal);
    cairo_fill(cr);

    cairo_save(cr);
    cairo_append_path(cr, frame);
    cairo_clip(cr);
    // Panel seams and lamps on the top bar: the gallery's bay, the lamp row, the monitor.
    for (double x : {menuFrame::kGallerySeamX, 700.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, kWinY);
        SetColour(cr, kOutline, 0.5);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    for (double x = 290; x < 690; x += 30) {
        cairo_new_path(cr);
        Circle(cr, x, 42, 6);
        const bool on = int(x / 30) % 3 != 0;
        if (on) Glow(cr, x, 42, 12, int(x / 30) % 2 ? Hex(0x5fd35a) : Hex(0x6ec6ff), 0.6);
        cairo_new_path(cr);
        Circle(cr, x, 42, 5);
        SetColour(cr, on ? (int(x / 30) % 2 ? Hex(0x9fff9a) : Hex(0xaee4ff)) : Hex(0x1d1840));
        cairo_fill_preserve(cr);
        StrokePath(cr, 2);
    }
    // A small monitor at the top right tracing a signal.
    cairo_new_path(cr);
    RoundedRect(cr, 722, 14, 210, 56, 14);
    SetVerticalGradient(cr, 14, 70, Hex(0x0c2a30), Hex(0x123e44));
    cairo_fill_preserve(cr);
    StrokePath(cr, 3);
    for (int line = 0; line < 3; ++line) {
        cairo_new_path(cr);
        cairo_move_to(cr, 734, 30 + line * 12);
        cairo_line_to(cr, 920, 30 + line * 12);
        SetColour(cr, Hex(0x5ff0d0), 0.15);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    for (int i = 0; i <= 60; ++i) {
        const double x = 734 + i * 3.1;
        const double y = 42 + std::sin(i * 0.5) * 9 * std::sin(i * 0.11 + 0.4);
        cairo_line_to(cr, x, y);
    }
    SetColour(cr, Hex(0x9ff8e0));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Bolts at the window's corners and along the sides.
    for (auto [bx, by] :
         {std::pair{12.0, 96.0}, std::pair{948.0, 96.0}, std::pair{12.0, 522.0},
          std::pair{948.0, 522.0}, std::pair{12.0, 309.0}, std::pair{948.0, 309.0}}) {
        cairo_new_path(cr);
        Circle(cr, bx, by, 5);
        CartoonFill(cr, {Hex(0x9a90d0), 1.5, 0.6, 0});
    }
    // The bottom desk: a darker slab with a display for the set number.
    cairo_new_path(cr);
    cairo_move_to(cr, 0, kWinY + kWinH - 6);
    cairo_line_to(cr, kW, kWinY + kWinH - 6);
    cairo_line_to(cr, kW, kH);
    cairo_line_to(cr, 0, kH);
    cairo_close_path(cr);
    SetVerticalGradient(cr, kWinY + kWinH, kH, Lighter(desk, 0.15), desk);
    cairo_fill(cr);
    cairo_restore(cr);

    // The display slot in the desk: the set number and the arrows either side sit on it.
    const menuFrame::Box& slot = menuFrame::kSetSlot;
    const double slotR = menuFrame::kSetSlotRadius;
    cairo_new_path(cr);
    RoundedRect(cr, slot.x, slot.y, slot.w, slot.h, slotR);
    SetVerticalGradient(cr, slot.y, slot.Bottom(), Hex(0x120e2a), Hex(0x241d50));
    cairo_fill_preserve(cr);
    StrokePath(cr, 3);
    cairo_new_path(cr);
    const double rim = menuFrame::kSetSlotRimInset;
    RoundedRect(cr, slot.x + rim, slot.y + rim, slot.w - 2 * rim, slot.h - 2 * rim, slotR - rim);
    SetColour(cr, Hex(0x6ec6ff), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Vents and lamps on the desk, level with the slot.
    const double deskMid = slot.y + slot.h / 2;
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        RoundedRect(cr, 530 + i * 22, deskMid - 20, 12, 40, 6);
        SetColour(cr, Hex(0x120e2a));
        cairo_fill(cr);
    }
    for (int i = 0; i < 3; ++i) {
        const double x = 660 + i * 30;
        Glow(cr, x, deskMid, 14, i == 1 ? Hex(0xff6b8b) : Hex(0xffd23f), 0.5);
        cairo_new_path(cr);
        Circle(cr, x, deskMid, 8);
        CartoonFill(cr, {i == 1 ? Hex(0xff6b8b) : Hex(0xffd23f), 2, 0.6, 0});
    }
    // The window's rim: a thick bevel so the frame reads as solid.
    cairo_new_path(cr);
    RoundedRect(cr, kWinX, kWinY, kWinW, kWinH, kWinR);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_new_path(cr);
    RoundedRect(cr, kWinX - 5, kWinY - 5, kWinW + 10, kWinH + 10, kWinR + 5);
    SetColour(cr, Hex(0x8a80d8));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Glass glare on the window edge, kept faint so the pages stay clear.
    cairo_new_path(cr);
    cairo_arc(cr, kWinX + kWinR, kWinY + kWinR, kWinR - 10, M_PI, M_PI * 1.5);
    SetColour(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, frame);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_rectangle(cr, 1.5, 1.5, kW - 3, kH - 3);
    StrokePath(cr, 3);
    cairo_path_destroy(frame);
}

void RegisterBackgroundPictures() {
    constexpr Cut kStrip = AllEdges(
        Bleed::Opaque, "half of a universe's scrolling strip, its ends joining the other half's");
    constexpr Cut kBackground = AllEdges(Bleed::Opaque, "a background filling the screen");
    for (int u = 0; u < 4; ++u) {
        RegisterPicture(
            {std::string(pic::firstStrips[size_t(u)]), kW, kH,
             [u](cairo_t* cr, double w, double h) { DrawUniverseSky(cr, u, 0, 2 * kW, w, h); },
             kStrip});
        RegisterPicture(
            {std::string(pic::secondStrips[size_t(u)]), kW, kH,
             [u](cairo_t* cr, double w, double h) { DrawUniverseSky(cr, u, kW, 2 * kW, w, h); },
             kStrip});
        for (int k = 2; k <= 5; ++k) {
            const double r = kPlanetRadius[u][k - 2];
            const int side = PlanetPictureSide(r);
            const int planet = u * 5 + (k - 1);
            RegisterPicture({std::string(pic::universePlanets[size_t(u)][size_t(k - 2)]), side,
                             side, [planet, r, u](cairo_t* cr, double w, double h) {
                                 DrawPlanet(cr, planet, w / 2, h / 2, r);
                                 // Haze of the universe's sky, so the planets read as far
                                 // behind the debris that flies in front of them.
                                 const UniversePalette& sky = kUniverses[size_t(u)];
                                 cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
                                 SetColour(cr, Mix(sky.skyTop, sky.skyBottom, 0.6), 0.38);
                                 cairo_paint(cr);
                             }});
        }
    }
    RegisterPicture({std::string(pic::mainMenuBG), kW, kH, DrawTitleBackground, kBackground});
    RegisterPicture({std::string(pic::gameMenuBG), kW, kH, DrawMenuBackground, kBackground});
    RegisterPicture({std::string(pic::menuScreenBG), kW, kH, DrawMenuFrame, kBackground});
}
ASSETGEN_REGISTER(RegisterBackgroundPictures);

}  // namespace
}  // namespace assetgen::ui
