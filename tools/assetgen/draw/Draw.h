#pragma once
// The drawing vocabulary of the interface, ship and picture art: paths, the cartoon fill (soft
// gradient, one highlight, one shade, dark outline), glows, text with outlines, and a seeded
// random source so every picture comes out the same on every run.
#include <cairo.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Palette.h"
#include "Registry.h"

namespace assetgen {

// ---------------------------------------------------------------- colour

inline constexpr Rgb kWhite = Hex(0xffffff);
inline constexpr Rgb kBlack = Hex(0x000000);

Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) {
    return Mix(c, kWhite, t);
}
inline Rgb Darker(Rgb c, double t) {
    return Mix(c, kOutline, t);
}
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// ---------------------------------------------------------------- paths (appended to the path)

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
// A star of `points` tips; rotation 0 puts a tip straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts);

// ---------------------------------------------------------------- fills

struct Cartoon {
    Rgb base;
    double outline = kOutlineWidth;
    double highlight = 0.38;  // opacity of the white gloss; 0 for none
    double shade = 0.22;      // opacity of the dark lower-right crescent; 0 for none
    double gradient = 0.18;   // how much lighter the top and darker the bottom are
};

// Fills the current path in the cartoon style and clears the path.
void CartoonFill(cairo_t* cr, const Cartoon& style);
// A flat fill with the outline, no gloss or shade.
void FlatFill(cairo_t* cr, Rgb fill, double outline = kOutlineWidth);
void StrokeOutline(cairo_t* cr, double width, Rgb colour = kOutline);
// Vertical linear gradient as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// A soft round glow of colour fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha);
// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 1.0);
// A soft shadow under an object, drawn as a blurred dark ellipse.
void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);

// ---------------------------------------------------------------- text

inline constexpr const char* kSans = "Liberation Sans";        // stands for "Arial"
inline constexpr const char* kCondensed = "Roboto Condensed";  // stands for "Impact"

struct TextStyle {
    const char* family = kSans;
    double size = 24;
    bool bold = true;
    Rgb fill = kWhite;
    Rgb fillBottom = kWhite;  // equal to fill for a flat colour
    double outline = 0;       // outline width in pixels, 0 for none
    Rgb outlineColour = kOutline;
    double shadow = 0;  // drop-shadow offset in pixels, 0 for none
};

double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style);
// One line centred on (cx, cy): the middle of the capital letters sits on cy.
void TextCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style);
// One line with its left end at x, capitals centred on cy.
void TextLeft(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style);
// Words wrapped into lines no wider than width, starting at the top y, lines spaced by
// lineHeight; centred lines when centre is true. Returns the y below the last line.
double TextWrapped(cairo_t* cr, std::string_view text, double x, double y, double width,
                   double lineHeight, const TextStyle& style, bool centre = false);
// The largest font size up to style.size at which text fits in width.
double FitSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style);

// ---------------------------------------------------------------- random

// splitmix64: small, fast and the same everywhere.
class Rng {
  public:
    explicit Rng(uint64_t seed) : state(seed) {}
    uint64_t Next();
    double Unit();  // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int n) { return int(Unit() * n); }

  private:
    uint64_t state;
};

// ---------------------------------------------------------------- frames

// "prefix" + three-digit frame number from 1.
std::string FrameName(std::string_view prefix, int frame);
// Registers a run of frames, each drawn by draw(cr, w, h, t) with t from 0 (first) to 1 (last).
using FrameFn = std::function<void(cairo_t*, double w, double h, double t)>;
void AddFrames(std::vector<RegionSpec>& out, std::string_view prefix, int count, int w, int h,
               FrameFn draw, bool looping);

}  // namespace assetgen
