#pragma once
// Drawing kit of the planet obstacles 11-20: smooth paths, the shaded-and-outlined body look of
// Palette.h, cartoon eyes, flames, sparkles and smoke, and frame-run naming.
#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "Palette.h"
#include "Registry.h"

namespace assetgen::planets1120 {

struct Pt {
    double x, y;
};

// Adds sub-paths to the current path; never starts a new path, so it can be transformed and
// combined (shade = shape minus a shifted copy of itself).
using PathFn = std::function<void(cairo_t*)>;

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

// --- colour --------------------------------------------------------------------------------
void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
Rgb Mix(Rgb a, Rgb b, double t);
inline Rgb Lighter(Rgb c, double t) {
    return Mix(c, Rgb{1, 1, 1}, t);
}
inline Rgb Darker(Rgb c, double t) {
    return Mix(c, kOutline, t);
}

// --- paths ---------------------------------------------------------------------------------
// Closed Catmull-Rom spline through the points.
void Blob(cairo_t* cr, const std::vector<Pt>& pts);
// Open Catmull-Rom spline through the points.
void Curve(cairo_t* cr, const std::vector<Pt>& pts);
void Poly(cairo_t* cr, const std::vector<Pt>& pts);  // closed, straight edges
// A closed outline around a smooth centre line whose width goes from w0 to w1 (tentacles,
// tails, necks); the ends are rounded.
void Taper(cairo_t* cr, const std::vector<Pt>& centre, double w0, double w1);
// Points along the Catmull-Rom curve through pts, samples per segment.
std::vector<Pt> Sample(const std::vector<Pt>& pts, int perSegment = 10);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Circle(cairo_t* cr, double cx, double cy, double r);

// --- the body look ------------------------------------------------------------------------
struct Look {
    double outline = kOutlineWidth;
    double shade = 0.26;       // alpha of the lower-right shade
    double shadeShift = 0.18;  // shade depth as a fraction of the shape's smaller side
    double light = 0.38;       // alpha of the upper-left rim light
    double lightShift = 0.10;
    bool gloss = true;  // a small soft spot near the upper-left
};

// Flat fill, shade crescent to the lower right, rim light to the upper left, dark outline.
void Paint(cairo_t* cr, const PathFn& path, Rgb fill, const Look& look = {});
// Flat fill and outline only (small parts where a shade would be noise).
void Flat(cairo_t* cr, const PathFn& path, Rgb fill, double outline = kOutlineWidthSmall);
void Fill(cairo_t* cr, const PathFn& path, Rgb fill, double alpha = 1.0);
void Stroke(cairo_t* cr, const PathFn& path, double width, Rgb colour = kOutline,
            double alpha = 1.0);
// Shade inside the shape on the side away from the light, without an outline.
void InnerShade(cairo_t* cr, const PathFn& path, double dx, double dy, double alpha);
// A soft white highlight spot (radial falloff).
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A round glow for fire, lights and energy.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
void Line(cairo_t* cr, Pt a, Pt b, double width, Rgb colour = kOutline, double alpha = 1.0);

// --- shared parts -------------------------------------------------------------------------
// A cartoon eye: white, pupil looking along (lookX, lookY) in -1..1, a glint; open 0 draws a
// closed lid line, values between lower the upper lid.
void Eye(cairo_t* cr, double cx, double cy, double rx, double ry, double lookX, double lookY,
         double open = 1.0, double outline = kOutlineWidthSmall, Rgb lid = Hex(0x8a7aa8));
// A three-layer cartoon flame rooted at base, pointing along angle (radians, 0 = +x).
// phase 0..1 wobbles the tongues; a full cycle returns to the same shape.
struct FlameColours {
    Rgb outer = Hex(0xff5a1f);
    Rgb middle = Hex(0xffa51f);
    Rgb inner = Hex(0xfff27a);
};
void Flame(cairo_t* cr, Pt base, double angle, double length, double width, double phase,
           const FlameColours& colours = {}, double outline = kOutlineWidthSmall);
// A four-pointed twinkle.
void Sparkle(cairo_t* cr, double cx, double cy, double r, double alpha = 1.0,
             Rgb colour = Rgb{1, 1, 1});
// A cluster of round puffs with outline (smoke, steam, dust).
void Puff(cairo_t* cr, double cx, double cy, double r, Rgb fill, double alpha = 1.0, int seed = 0);
// Motion streaks trailing to the right of x (the subject flies left).
void SpeedLines(cairo_t* cr, double x, double y0, double y1, double length, int count, double phase,
                Rgb colour, double alpha);

// Deterministic pseudo-random in [0, 1) for scattering details.
double Hash(int a, int b = 0);
// Smooth loop helpers: frame i of n as an angle, and sin/cos of it.
inline double Phase(int i, int n) {
    return static_cast<double>(i) / n;
}

// --- regions -------------------------------------------------------------------------------
using FrameFn = std::function<void(cairo_t* cr, int frame, int frames)>;
// The run prefix + "001" ... prefix + n (three digits, no gaps).
void AddRun(std::vector<RegionSpec>& out, const std::string& prefix, int frames, int w, int h,
            FrameFn draw);
void AddStill(std::vector<RegionSpec>& out, const std::string& name, int w, int h,
              std::function<void(cairo_t*)> draw);

}  // namespace assetgen::planets1120
