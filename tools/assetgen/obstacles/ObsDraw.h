#pragma once
// Drawing kit for obstacle art: outlined cartoon shapes with one shade and one highlight, faces,
// glows, flames and frame-run helpers, so every obstacle shares one look.
#include <cairo.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "Palette.h"
#include "Registry.h"

namespace assetgen::obs {

struct Pt {
    double x, y;
};

// A rectangle in frame pixels.
struct Box {
    double x = 0, y = 0, w = 0, h = 0;
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
};

// Where an obstacle's collision rectangle falls inside its art frame, for an art frame whose
// top-left corner sits at (artX, artY) from the origin.
Box BodyBox(double rectW, double rectH, double rectX, double rectY, double artX, double artY);
// The same for a frame of frameW x frameH that the game centres on the origin.
Box CentredBodyBox(double frameW, double frameH, double rectW, double rectH, double rectX,
                   double rectY);

// ---- colour -------------------------------------------------------------------------------

void SetColor(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t = 0.35);  // toward white
Rgb Darker(Rgb c, double t = 0.3);    // toward the shade colour

// ---- paths (they only build the path; fill or stroke it yourself or pass them to Shape) ------

using PathFn = std::function<void(cairo_t*)>;

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Polygon(cairo_t* cr, const std::vector<Pt>& pts);
// A closed curve through every point (Catmull-Rom); tension 1 is the usual roundness.
void SmoothClosed(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
// An open curve through every point, started with move_to.
void SmoothOpen(cairo_t* cr, const std::vector<Pt>& pts, double tension = 1.0);
void RegularPolygon(cairo_t* cr, double cx, double cy, double r, int sides, double rotation);
void StarPath(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points,
              double rotation);
// A blob around (cx, cy): radius r wobbled by amount (0..1) with a repeatable shape per seed.
void BlobPath(cairo_t* cr, double cx, double cy, double rx, double ry, double amount, int seed,
              int lobes = 9);

// ---- shapes -----------------------------------------------------------------------------

struct Look {
    Rgb fill;
    double outline = kOutlineWidth;  // 0: no outline
    double shade = 0.26;             // opacity of the lower-right shade crescent
    double shadeSize = 0.16;         // crescent depth as a share of the shape's smaller side
    double highlight = 0.4;          // opacity of the upper-left rim light
    double highlightSize = 0.07;
    bool gloss = false;  // an extra soft gloss spot near the upper left
};

// Fills the path flat, adds the shade and the rim light inside it, then strokes the outline.
void Shape(cairo_t* cr, const PathFn& path, const Look& look);
// Shape with a plain Look of that colour (and the small outline under 40 px).
void Shape(cairo_t* cr, const PathFn& path, Rgb fill, double outline = kOutlineWidth);
// Shape for a path made of overlapping pieces (circles of a cloud): only the outer edge of the
// union gets the outline.
void UnionShape(cairo_t* cr, const PathFn& path, const Look& look);
// The outline alone, round joins.
void Outline(cairo_t* cr, const PathFn& path, double width = kOutlineWidth);
// A soft white ellipse, turned by angle (radians).
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double angle,
           double alpha = 0.45);
// Draws inside the path only (for stripes, patterns, labels on a body).
void ClipTo(cairo_t* cr, const PathFn& path, const std::function<void()>& inside);

// A thick line with a dark outline around it: stems, arms, antennae, sticks, straws.
void OutlinedLine(cairo_t* cr, const std::vector<Pt>& pts, double width, Rgb color,
                  double outline = kOutlineWidth, bool smooth = true);
// A plain stroke of the current path: round caps and joins.
void StrokePath(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

// ---- faces ------------------------------------------------------------------------------

struct EyeLook {
    double lookX = 0, lookY = 0;  // pupil offset, -1..1 of the room inside the eye
    double open = 1.0;            // 0 closed (a lid line) .. 1 open
    double pupil = 0.55;          // pupil radius as a share of the eye radius
    Rgb iris = kOutline;
    double outline = kOutlineWidthSmall;
    bool lashes = false;
};
void Eye(cairo_t* cr, double cx, double cy, double r, const EyeLook& look = {});
// An eye drawn as a happy closed arc (^).
void HappyEye(cairo_t* cr, double cx, double cy, double r, double width = kOutlineWidthSmall);
// Smile of width w; open 0 is a curved line, up to 1 a filled open mouth with a tongue.
void Smile(cairo_t* cr, double cx, double cy, double w, double open,
           double width = kOutlineWidthSmall);
// Cartoon frown or wobbly worried mouth of width w.
void Frown(cairo_t* cr, double cx, double cy, double w, double width = kOutlineWidthSmall);
void Blush(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);

// ---- light and effects --------------------------------------------------------------------

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 0.6);
// A four-point twinkle with a small glow; size r.
void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c = kHighlight, double alpha = 1.0);
// A flame tongue from base (x, y) pointing along angle (radians), length len and half-width
// wide; phase (radians) makes it flicker between frames. Three layers, red to yellow-white.
void Flame(cairo_t* cr, double x, double y, double len, double wide, double angle, double phase,
           double alpha = 1.0);
// Short parallel dashes trailing behind a moving subject, spread along y.
void SpeedLines(cairo_t* cr, double x, double y, double len, int count, double spacing,
                double alpha = 0.55, double width = 2.5);
// A soft cloud puff (three overlapping circles), no outline.
void Puff(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha = 0.7);
// A bubble: thin outline, faint fill, shine.
void Bubble(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0);

// Outlined bold text centred on (cx, cy).
void OutlinedText(cairo_t* cr, const std::string& text, double cx, double cy, double size, Rgb fill,
                  double outline = kOutlineWidth);

// ---- animation ----------------------------------------------------------------------------

// 0..2pi over a loop of frames, so that frame == frames comes back to frame 0.
double Phase(int frame, int frames, double cycles = 1.0);
// sin of Phase plus an offset (radians).
double Wave(int frame, int frames, double offset = 0.0, double cycles = 1.0);
// A repeatable pseudo-random number in [0, 1) for (a, b).
double Hash01(int a, int b = 0);

// A region name of a run: prefix + three-digit frame number from 1.
std::string FrameName(const std::string& prefix, int index);

using FrameFn = std::function<void(cairo_t* cr, double w, double h, int frame, int frames)>;
// Appends prefix001 .. prefixNNN, each w x h, drawn by fn with its frame index from 0.
void AddRun(std::vector<RegionSpec>& out, const std::string& prefix, int frames, int w, int h,
            const FrameFn& fn);
void AddStill(std::vector<RegionSpec>& out, const std::string& name, int w, int h,
              const DrawFn& fn);

}  // namespace assetgen::obs
