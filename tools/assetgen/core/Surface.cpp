/*
 * Makes cairo image surfaces and runs a drawing callback on a new one, turning both exceptions and
 * cairo's own errors into a message. A surface is returned only when neither occurred.
 */
#include "Surface.h"

#include <exception>

namespace assetgen {

// Cairo reports failure through the surface's status rather than a null pointer, so callers must
// check that.
SurfacePtr NewSurface(int width, int height) {
    return SurfacePtr(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
}

void ApplyTextOptions(cairo_t* cr) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

SurfacePtr Render(int width, int height, const DrawFn& draw, std::string& error) {
    SurfacePtr surface = NewSurface(width, height);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error =
            "cannot make a " + std::to_string(width) + "x" + std::to_string(height) + " surface";
        return nullptr;
    }
    cairo_t* cr = cairo_create(surface.get());
    ApplyTextOptions(cr);
    try {
        draw(cr, width, height);
    } catch (const std::exception& e) {
        error = std::string("drawing threw: ") + e.what();
    }
    // An exception's message takes precedence over the cairo status. Since any text in error means
    // failure, error must be empty on entry.
    if (error.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        error = std::string("cairo: ") + cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    if (!error.empty()) return nullptr;
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace assetgen
