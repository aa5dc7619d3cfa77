#pragma once
// Shared pieces of the interface: the game's logo, buttons, panels, badges, locks and icons,
// so every screen's parts share one look.
#include <cairo.h>

#include <functional>
#include <string_view>

#include "Palette.h"
#include "draw/Draw.h"

namespace assetgen::ui {

// "QUILLFEN" in bouncy cartoon letters, centred on (cx, cy), about `width` wide.
void DrawGameLogo(cairo_t* cr, double cx, double cy, double width);

// Button colours: a glossy body with a darker lip below it.
inline constexpr Rgb kButtonGreen = Hex(0x5fd35a);
inline constexpr Rgb kButtonOrange = Hex(0xff9a2e);
inline constexpr Rgb kButtonBlue = Hex(0x3b8cf0);
inline constexpr Rgb kButtonPink = Hex(0xf0508c);
inline constexpr Rgb kButtonPurple = Hex(0x8a5ae8);
inline constexpr Rgb kButtonYellow = Hex(0xffcf3a);
inline constexpr Rgb kPanel = Hex(0x2b2458);
inline constexpr Rgb kPanelLight = Hex(0x4a3f8f);
inline constexpr Rgb kGold = Hex(0xffc83a);

// A pill or rounded button filling (x, y, w, h) including its lip and outline.
void DrawButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour);
// A round button filling the circle of radius r around (cx, cy).
void DrawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour);
// A panel: a dark rounded plate with a light rim.
void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius,
               Rgb colour = kPanel, Rgb rim = kPanelLight);
// A speech bubble's tail, added to the path after the bubble's rounded box: from a root just
// inside the box's edge out to the tip and back in to a second root, each way one curve (c1, c2
// out, c3, c4 back). It is added running clockwise, the way the box runs, whichever way it is
// given, so that box and tail fill as one and the outline goes round both instead of across
// the tail's root.
struct BubbleTail {
    Pt root, c1, c2, tip, c3, c4, back;
};
void AddBubbleTail(cairo_t* cr, const BubbleTail& tail);
// Fills the current path (a bubble's box and its tail) topColour (white unless given) fading
// to tint from top to bottom over a thick outline, with a shine strip w wide from
// (shineX, shineY) along its top.
void FillBubble(cairo_t* cr, double top, double bottom, Rgb tint, double shineX, double shineY,
                double shineW, Rgb topColour = kWhite);
// A window in a panel: a rounded box of a vertical gradient, what `inside` draws clipped to it,
// and its outline.
void DrawWindow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top,
                Rgb bottom, const std::function<void()>& inside);
// Button caption: white bold letters with an outline and shadow.
void DrawCaption(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                 bool condensed = false);

// A panel's headline: condensed letters from yellow to orange, outlined, with a shadow.
TextStyle HeadlineStyle(double size, double outline, double shadow);

// Icons drawn white with an outline, fitting a square of side s around (cx, cy).
enum class Icon { Menu, Retry, Play, Back, Next, Pause, Check, Cross, Lock, Home, Star };
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb colour = {1, 1, 1});

// A padlock of height s centred on (cx, cy).
void DrawPadlock(cairo_t* cr, double cx, double cy, double s);
// A grade badge (S, A, B, C) filling a circle of radius r.
void DrawGradeBadge(cairo_t* cr, char grade, double cx, double cy, double r);
// A little Nimbet head in a round frame: the rescued-Nimbet icon.
void DrawNimbetIcon(cairo_t* cr, double cx, double cy, double r);

// The status bar's ammunition icon and hull gauge (frame, and the fill that is stretched
// sideways to the hull left).
void DrawAmmoIcon(cairo_t* cr, double w, double h);
void DrawHullFrame(cairo_t* cr, double w, double h);
void DrawHullFill(cairo_t* cr, double w, double h);

}  // namespace assetgen::ui
