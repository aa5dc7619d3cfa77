#pragma once
// The drawing kit's rule at the edges of a picture: a drawing ends inside its picture, its
// outline whole, on every edge it is not declared cut by (Cut, where it is registered). What
// runs past such an edge, by however little, is drawn again fitted inside (draw/Render.h); what
// ends exactly on one is drawn to its size, and must be declared so: the asset tests say where
// it is not. Where the game stretches a picture (Stretch, where it is registered), ink on an
// edge across the stretch is measured as the game shows it.
#include <cairo.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Registry.h"

namespace assetgen {

// A pixel at least this opaque is ink: a shape, or the most covered pixels of its rim.
inline constexpr int kInk = 200;
// How opaque a pixel on an edge must be to count as ink where the game shows its picture
// stretched k times across that edge: the pixel is shown k pixels wide, as much ink as one k
// times as opaque, so a faint rim harmless at its size is a flat end there. kInk where the
// picture is shown at its size or squeezed.
int InkAcross(double k);

// The alpha (0-255) of pixel (x, y) of a picture.
using AlphaFn = std::function<int(int x, int y)>;

// The ink on one edge's outermost pixels: how many, and from where to where along the edge.
struct EdgeInk {
    int pixels = 0, first = -1, last = -1;
};
// For each Edge in order, the ink on the outermost pixels of a w x h picture the game shows
// stretched so.
std::array<EdgeInk, 4> InkOnEdges(int w, int h, const AlphaFn& alpha, const Stretch& stretch = {});
// Whether any edge that cut does not declare has ink on it.
bool InkOnUncutEdge(const std::array<EdgeInk, 4>& ink, const Cut& cut);

// Where a drawing's ink lies: from (x0, y0) to (x1, y1) in pixels of its picture, x1 and y1
// one past the last inked pixel; it may reach past the picture.
struct InkBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty = true;
    void Add(const InkBox& other);
};
// Where the pixels at least `least` opaque lie on a w x h surface, in pixels of a picture on it
// whose top-left pixel is (x, y).
InkBox InkBoxOf(int x, int y, int w, int h, const AlphaFn& alpha, int least = kInk);
// Where the ink of a picture the game shows stretched so lies: its sides where the pixels are
// InkAcross(stretch.x) opaque, its top and bottom where they are InkAcross(stretch.y).
InkBox InkBoxOf(int x, int y, int w, int h, const AlphaFn& alpha, const Stretch& stretch);
// Whether the box reaches past an edge of a w x h picture that cut does not declare.
bool PastUncutEdge(const InkBox& box, int w, int h, const Cut& cut);

// Moves and scales a drawing: x' = scale * x + dx, y' = scale * y + dy.
struct Fit {
    double scale = 1, dx = 0, dy = 0;
};

// One picture of a run to fit: where its ink lies, and its size.
struct Inked {
    InkBox ink;
    int width = 0, height = 0;
};

// The one fit that brings the ink of every picture of a run inside its own picture, margin
// pixels clear of each edge that is not cut, the pictures sharing their top-left corner (as
// the game shows a run's frames and its resting picture): the largest scale up to 1 that does
// it, about the middle of all the ink and moved as little as possible, the edges they are cut
// by staying where they are. nullopt, and why, when there is none: pictures cut on both sides
// of one direction cannot shrink, nor can pictures of different sizes cut on their far side.
std::optional<Fit> FitInside(const std::vector<Inked>& run, const Cut& cut, double margin,
                             std::string& why);

// Where the picture lies on the surface a drawing draws into: all of it, unless the generator
// gave it a larger one to see how far the drawing runs past its edges. Soft layers fade out
// toward the picture's edges, not the surface's.
struct PictureBox {
    int x = 0, y = 0, width = 0, height = 0;
};
PictureBox PictureBoxOf(cairo_surface_t* surface);
void SetPictureBox(cairo_surface_t* surface, const PictureBox& box);

}  // namespace assetgen
