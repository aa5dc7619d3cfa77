#pragma once
// The tutorial pages' shared look: the page card with its title band and page dots, the text
// styles, and the small drawings the pages are made of.
#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "draw/Draw.h"

namespace assetgen::ui::tutorial {

inline constexpr int kW = 960, kH = 640;
inline constexpr Rgb kInk = Hex(0x2b2458);

TextStyle BodyText(double size = 25);
TextStyle StrongText(double size = 25, Rgb colour = Hex(0xd8407a));
// One paragraph of a page's text and the space left below it.
struct Paragraph {
    std::string_view text;
    TextStyle style;
    double after = 0;
};
// Paragraphs one below the other from the top y, no wider than w, lines lineHeight apart;
// returns the y below the last.
double TextColumn(cairo_t* cr, double x, double y, double w, double lineHeight,
                  std::initializer_list<Paragraph> paragraphs);
// The sky, the card and its title band, and the dots of page `page` of `pages`.
void DrawPage(cairo_t* cr, std::string_view title, int page, int pages, Rgb accent);
void Asteroid(cairo_t* cr, double cx, double cy, double r, uint64_t seed);
void Ship(cairo_t* cr, double cx, double cy, double scale, double phase = 0.2);
// A dark rounded stage inside the card on which the scenes are drawn.
void Scene(cairo_t* cr, double x, double y, double w, double h, int universe);
// The stage, then what `inside` draws clipped to it.
void Scene(cairo_t* cr, double x, double y, double w, double h, int universe,
           const std::function<void()>& inside);
void Arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Rgb colour);
// A hand-held device seen from the front, tilted by `angle`, its screen showing the game.
void Device(cairo_t* cr, double cx, double cy, double w, double h, double angle);
// A fingertip pressing down from above.
void Finger(cairo_t* cr, double tipX, double tipY, double s);
// The first reminder page's three cards: each a picture, drawn by picture(card, left edge),
// over its title and a line of text.
struct Tip {
    double x;
    const char* title;
    const char* text;
};
void ReminderCards(cairo_t* cr, const std::array<Tip, 3>& tips,
                   const std::function<void(int, double)>& picture);
// The second reminder page's row of the pause menu's three answers, the middle one worded
// carryOn, and three cheering Nimbets below.
void PauseAnswers(cairo_t* cr, const char* carryOn);
void NimbetAt(cairo_t* cr, double x, double y, double size, bool girl = false, int mouth = 0);
// A dashed line from (fromX, fromY) to a dot on the part it names, and the caption centred in a
// column of the given width from (textX, textY).
void Callout(cairo_t* cr, double fromX, double fromY, double toX, double toY, const char* text,
             double textX, double textY, double width);
// The status bar page's small mission screen with its bar, and the callouts to the score, the
// shots, the hull and the Nimbets; each form of the page calls out the pause button itself.
void StatusBarScene(cairo_t* cr);
// The pause button's centre in that scene.
inline constexpr double kPauseX = 710, kPauseY = 160;

}  // namespace assetgen::ui::tutorial
