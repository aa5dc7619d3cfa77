#pragma once
// Owned cairo image surfaces and the one way a registered drawing is rendered: as it is, or,
// where it runs past an edge it is not cut by, fitted inside its picture (draw/Edges.h).
#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Registry.h"
#include "draw/Edges.h"

namespace assetgen {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

SurfacePtr NewSurface(int width, int height);

// Draws into a fresh transparent width x height surface; on failure returns null and says why
// in `error`.
SurfacePtr Render(int width, int height, const DrawFn& draw, std::string& error);

// Font settings every text drawing uses, so glyphs do not depend on the machine's font config.
void ApplyTextOptions(cairo_t* cr);

// One registered drawing: its picture's size, how it is drawn, the edges it is cut by and how
// the game stretches it.
struct Drawing {
    int width = 0, height = 0;
    const DrawFn* draw = nullptr;
    const Cut* cut = nullptr;
    Stretch stretch = {};
};
// The drawing a registered region or picture makes; it points into the registration.
Drawing DrawingOf(const RegionSpec& region);
Drawing DrawingOf(const PictureSpec& picture);

struct RenderedRun {
    std::vector<SurfacePtr> pictures;  // one for each drawing, in order; empty on failure
    std::optional<Fit> fit;            // how they were fitted inside, when they had to be
    InkBox ink;                        // where the ink of all of them lay before it
};

// Renders a run of drawings cut by the same edges: a picture, or the frames of an animation and
// its resting picture, which share their top-left corner where they are shown. Each is drawn as
// it is unless one of them runs past an edge it is not cut by; then all are drawn again with
// one fit, so that the animation keeps still. Each one's ink is measured as the game stretches
// it (InkAcross). On failure says why in `error`.
RenderedRun RenderRun(const std::vector<Drawing>& run, std::string& error);

}  // namespace assetgen
