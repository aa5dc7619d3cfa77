#pragma once
// Owned cairo image surfaces and the one way a registered drawing is rendered.
#include <cairo.h>

#include <memory>
#include <string>

#include "Registry.h"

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

}  // namespace assetgen
