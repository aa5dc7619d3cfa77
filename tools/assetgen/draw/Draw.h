#pragma once
// The asset generator's drawing kit: colours, paths, the cartoon looks (dark outline, one shade,
// one highlight), lights, faces, text, repeatable randomness and runs of frames, so every
// picture and atlas is drawn with one vocabulary and comes out the same on every run.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "Palette.h"
#include "Registry.h"

namespace assetgen {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTau = 2 * kPi;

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
// Vertical linear gradient as the source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// ---------------------------------------------------------------- paths

struct Pt {
    double x, y;
};

// Adds sub-paths to the current path and never clears it, so one path can be filled, stroked,
// clipped to or drawn again shifted.
using PathFn = std::function<void(cairo_t*)>;

// These append to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Nothing for a radius of zero or less.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
// Closed, straight edges.
void Polygon(cairo_t* cr, const std::vector<Pt>& pts);
// A star of `points` tips; rotation 0 puts a tip straight up.
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation = 0);
// Rotation 0 puts a corner on the +x side.
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);
// A curve from (cx - half, cy + half * drop) to its mirror image about x = cx, its two controls
// at (cx -/+ half * pull, cy + half * lift), started with move_to: mouths, brows, shut eyes.
void MirroredCurve(cairo_t* cr, double cx, double cy, double half, double drop, double pull,
                   double lift);
// A closed curve through every point (Catmull-Rom); tension 1 is the usual roundness.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// An open curve through every point, started with move_to.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// A closed outline around a smooth centre line whose width goes from w0 to w1 (tentacles,
// tails, necks); the ends are rounded.
void Taper(cairo_t* cr, const std::vector<Pt>& centre, double w0, double w1);
// Points along the open Catmull-Rom curve through pts, perSegment to a segment.
std::vector<Pt> SampleCurve(const std::vector<Pt>& pts, int perSegment = 10);
// A lumpy round outline of radius r: one radius factor per bump, eased from bump to bump and
// sampled `steps` times each; squash scales its height.
void LumpyCircle(cairo_t* cr, double cx, double cy, double r, const std::vector<double>& bumps,
                 int steps, double squash = 1.0);
// A blob around (cx, cy): radii wobbled by amount (0..1), the same shape for the same seed.
void Blob(cairo_t* cr, double cx, double cy, double rx, double ry, double amount, int seed,
          int lobes = 9);

// ---------------------------------------------------------------- fills and strokes

// Fills, strokes and lines drawn translucent are soft layers (see SoftLayer).
void Fill(cairo_t* cr, const PathFn& path, Rgb colour, double alpha = 1.0);
// Filled flat and outlined: small parts where a shade would be noise.
void Flat(cairo_t* cr, const PathFn& path, Rgb fill, double outline = kOutlineWidthSmall);
// Strokes the current path with round joins and caps; a width of zero or less only clears it.
void StrokePath(cairo_t* cr, double width, Rgb colour = kOutline, double alpha = 1.0);
// The current path in dashes (on, off, ...): round dash ends and joins, or square-cut ends and
// mitred joins.
void DashedStrokePath(cairo_t* cr, std::initializer_list<double> dashes, double width, Rgb colour,
                      double alpha, bool round);
// The path stroked with round joins and caps.
void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb colour = kOutline,
            double alpha = 1.0);
// What `draw` draws with the origin moved to (x, y) and scaled by (sx, sy); the context's own
// transformation holds again afterwards.
void DrawAt(cairo_t* cr, double x, double y, const std::function<void()>& draw);
void DrawAt(cairo_t* cr, double x, double y, double sx, double sy,
            const std::function<void()>& draw);
// Draws inside the path only (stripes, patterns, labels on a body).
void ClipTo(cairo_t* cr, const PathFn& path, const std::function<void()>& inside);
void Line(cairo_t* cr, Pt a, Pt b, double width, Rgb colour = kOutline, double alpha = 1.0);
// The path stroked in colour over a stroke `outline` wider on each side: a stem or a limb.
void OutlinedStroke(cairo_t* cr, const PathFn& path, double width, Rgb colour,
                    double outline = kOutlineWidthSmall);
// OutlinedStroke through the points, with a thin light line along the upper side when it is
// thick: stems, arms, antennae, sticks, straws.
void OutlinedLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb colour,
                  double outline = kOutlineWidth, bool smooth = true);

// ---------------------------------------------------------------- the cartoon looks

// The interface look: a soft vertical gradient, a dark crescent to the lower right, a round
// white gloss to the upper left, the outline.
struct Cartoon {
    Rgb base;
    double outline = kOutlineWidth;
    double highlight = 0.38;  // opacity of the white gloss; 0 for none
    double shade = 0.22;      // opacity of the dark lower-right crescent; 0 for none
    double gradient = 0.18;   // how much lighter the top and darker the bottom are
};
// Fills the current path in the cartoon style and clears the path.
void CartoonFill(cairo_t* cr, const Cartoon& style);

// The obstacle look: a flat fill, a shade crescent inside the lower-right edge, a rim light
// inside the upper-left edge, the outline.
struct Look {
    Rgb fill;
    double outline = kOutlineWidth;  // 0: no outline
    double shade = 0.26;             // opacity of the lower-right shade crescent
    double shadeSize = 0.16;         // crescent depth as a share of the shape's smaller side
    double highlight = 0.4;          // opacity of the upper-left rim light
    double highlightSize = 0.07;
    bool gloss = false;  // an extra soft gloss spot near the upper left
};
void Shape(cairo_t* cr, const PathFn& path, const Look& look);
// Shape, then what `inside` draws clipped to the path, then the outline again over it.
void Shape(cairo_t* cr, const PathFn& path, const Look& look, const std::function<void()>& inside);
// Shape with the default Look of that colour.
void Shape(cairo_t* cr, const PathFn& path, Rgb fill, double outline = kOutlineWidth);
// Shape for a path made of overlapping pieces (circles of a cloud): only the outer edge of the
// union gets the outline.
void UnionShape(cairo_t* cr, const PathFn& path, const Look& look);

// The same look lit more steeply, its gloss spot on by default: deeper shade, wider rim light.
struct PaintLook {
    double outline = kOutlineWidth;
    double shade = 0.26;       // opacity of the lower-right shade
    double shadeShift = 0.18;  // shade depth as a share of the shape's smaller side
    double light = 0.38;       // opacity of the upper-left rim light
    double lightShift = 0.10;
    bool gloss = true;  // a small soft spot near the upper left
};
void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const PaintLook& look = {});
// Paint, then what `inside` draws clipped to the path, then the outline again over it.
void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const PaintLook& look,
           const std::function<void()>& inside);
// Shade inside the path on the side away from (dx, dy), without an outline.
void InnerShade(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha);

// ---------------------------------------------------------------- lights and effects

// How a soft round light fades: alpha at the centre, alpha * share at `at` of the radius,
// nothing at the edge.
struct Falloff {
    double at, share;
};
inline constexpr Falloff kGlowFalloff{0.4, 0.45};
inline constexpr Falloff kBroadGlow{0.45, 0.45};  // holds its light further out
inline constexpr Falloff kBrightGlow{0.4, 0.55};  // a brighter middle
inline constexpr Falloff kGlossFalloff{0.6, 0.8};
inline constexpr Falloff kSoftGloss{0.55, 0.7};

// Draws a soft layer (a glow, a shadow, a haze, anything translucent) that fades to clear
// before the border of the picture it is drawn into, so it never ends in a straight line there.
// Where the layer keeps clear of the border, or lies over what is already opaque, it is drawn
// as it is. covers adds a path around all that draw paints, reach more on every side.
void SoftLayer(cairo_t* cr, const PathFn& covers, const std::function<void()>& draw,
               double reach = 0);
// The same for a layer that stays inside the box from (x0, y0) to (x1, y1).
void SoftLayerWithin(cairo_t* cr, double x0, double y0, double x1, double y1,
                     const std::function<void()>& draw);
// What draw draws, seen as one layer at alpha (a note, a feather, a letter fading as it drifts
// off); a soft layer while it is translucent. covers and reach as for SoftLayer.
void Faded(cairo_t* cr, double alpha, const PathFn& covers, const std::function<void()>& draw,
           double reach = 0);
// A soft ellipse of colour fading to nothing at its edge, turned by angle (radians).
void SoftEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, Rgb colour,
                 double alpha, Falloff falloff);
// A soft round glow of colour fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha,
          Falloff falloff = kGlowFalloff);
// A soft white ellipse, turned by angle (radians).
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle,
           double alpha = 0.45, Falloff falloff = kGlossFalloff);
// A soft shadow under an object, drawn as a blurred dark ellipse.
void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// A straight-edged four-pointed star over a small glow.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 1.0);
// How a twinkle is drawn: its glow against r and alpha, how far its sides bow in (1 is a
// round waist, smaller pinches toward the tips), and the radius below which it is left out.
struct TwinkleLook {
    double glow = 1.1;
    double glowAlpha = 0.45;
    Falloff falloff = kBroadGlow;
    double bend = 0.3;
    double smallest = 0;
};
inline constexpr TwinkleLook kRoundTwinkle{0.9, 0.5, kBrightGlow, 1.0, 0.3};
// A four-pointed star with curved sides over a glow; size r.
void Twinkle(cairo_t* cr, double cx, double cy, double r, Rgb colour = kHighlight,
             double alpha = 1.0, const TwinkleLook& look = {});
// A flame tongue from base (x, y) pointing along angle (radians), length len and half-width
// wide, in four layers from red to white; its edges ripple into licks that move with phase
// (radians).
void RipplingFlame(cairo_t* cr, double x, double y, double len, double wide, double angle,
                   double phase, double alpha = 1.0);
// A three-layer flame rooted at base, pointing along angle (radians, 0 = +x); phase 0..1
// wobbles the tongues and a full cycle returns to the same shape.
struct FlameColours {
    Rgb outer = Hex(0xff5a1f);
    Rgb middle = Hex(0xffa51f);
    Rgb inner = Hex(0xfff27a);
};
void Flame(cairo_t* cr, Pt base, double angle, double length, double width, double phase,
           const FlameColours& colours = {}, double outline = kOutlineWidthSmall);
// Short parallel dashes trailing behind a moving subject, spread along y.
void SpeedLines(cairo_t* cr, double x, double y, double len, int count, double spacing,
                double alpha = 0.55, double width = 2.5);
// Streaks between y0 and y1 trailing to the right of x (the subject flies left), drifting
// along with phase 0..1.
void DriftingSpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count,
                        double phase, Rgb colour, double alpha);
// A soft cloud puff (three overlapping circles), no outline.
void SoftPuff(cairo_t* cr, double cx, double cy, double r, Rgb colour, double alpha = 0.7);
// A cluster of round outlined puffs with a shade and a gloss (smoke, steam, dust).
void OutlinedPuff(cairo_t* cr, double cx, double cy, double r, Rgb fill, double alpha = 1.0,
                  int seed = 0);
// A bubble: thin outline, faint fill, shine.
void Bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

// ---------------------------------------------------------------- faces

struct EyeLook {
    double lookX = 0, lookY = 0;  // pupil offset, -1..1 of the room inside the eye
    double open = 1.0;            // 0 closed (a lid line) .. 1 open
    double pupil = 0.55;          // pupil radius as a share of the eye radius
    Rgb iris = kOutline;
    double outline = kOutlineWidthSmall;
    bool lashes = false;
};
// A round eye that opens by growing taller.
void Eye(cairo_t* cr, double cx, double cy, double r, const EyeLook& look = {});
// An oval eye: white, pupil looking along (lookX, lookY) in -1..1, a glint; open 0 draws a
// closed lash line, values between lower an upper lid of colour lid.
void LiddedEye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY,
               double open = 1.0, double outline = kOutlineWidthSmall, Rgb lid = Hex(0x8a7aa8));
// An eye drawn as a happy closed arc (^).
void HappyEye(cairo_t* cr, double cx, double cy, double r, double width = kOutlineWidthSmall);
// Smile of width w; open 0 is a curved line, up to 1 a filled open mouth with a tongue.
void Smile(cairo_t* cr, double cx, double cy, double w, double open,
           double width = kOutlineWidthSmall);
// Cartoon frown of width w.
void Frown(cairo_t* cr, double cx, double cy, double w, double width = kOutlineWidthSmall);
void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);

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
// One line whose inked box is centred on (cx, cy), for a word that must sit in the middle of a
// sign whatever its letters.
void TextInkCentred(cairo_t* cr, std::string_view text, double cx, double cy,
                    const TextStyle& style);
// One line with its left end at x, capitals centred on cy.
void TextLeft(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& style);
// Words wrapped into lines no wider than width, starting at the top y, lines spaced by
// lineHeight; centred lines when centre is true. Returns the y below the last line.
double TextWrapped(cairo_t* cr, std::string_view text, double x, double y, double width,
                   double lineHeight, const TextStyle& style, bool centre = false);
// The largest font size up to style.size at which text fits in width.
double FitSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style);

// ---------------------------------------------------------------- randomness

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

// A repeatable pseudo-random number in [0, 1) for (a, b).
double Hash01(int a, int b = 0);
// A cheaper one (a single mixing round), so neighbouring inputs are less independent; the
// pictures that scatter their details with it keep it.
double QuickHash01(int a, int b = 0);

// ---------------------------------------------------------------- runs of frames

// Frame of a looping run as a share of the loop: 0 on the first frame, never 1, so the last
// frame leads back into the first.
double Phase(int frame, int frames);
// Frame of a run that plays once: 0 on the first frame, 1 on the last.
double Progress(int frame, int frames);
// Phase as an angle: 0..2pi for each of `cycles` turns over the loop.
double LoopAngle(int frame, int frames, double cycles = 1.0);
// sin of LoopAngle plus an offset (radians).
double Wave(int frame, int frames, double offset = 0.0, double cycles = 1.0);

// "prefix" + three-digit frame number from 1.
std::string FrameName(std::string_view prefix, int frame);
// Draws frame `frame` (from 0) of a run of `frames` into a w x h picture.
using FrameFn = std::function<void(cairo_t* cr, double w, double h, int frame, int frames)>;
// Appends prefix001 .. prefixNNN, each w x h, the frames of the run named prefix, all cut by
// the edges in cut and shown by the game stretched so.
void AddRun(std::vector<RegionSpec>& out, std::string_view prefix, int frames, int w, int h,
            const FrameFn& draw, const Cut& cut = {}, const Stretch& stretch = {});
// A region on its own, or the resting picture of the run named run (kept inside its picture
// in the same way as the run's frames, and so stretched as they are).
void AddStill(std::vector<RegionSpec>& out, std::string_view name, int w, int h, const DrawFn& draw,
              const Cut& cut = {}, std::string_view run = {}, const Stretch& stretch = {});

}  // namespace assetgen
