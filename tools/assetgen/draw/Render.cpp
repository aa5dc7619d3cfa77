#include "draw/Render.h"

#include <algorithm>
#include <cstdint>
#include <exception>

namespace assetgen {
namespace {

// How much wider than its picture a drawing is measured on each side, as a share of the
// picture's larger side: what reaches past that is an error, not a cut.
constexpr double kMeasuredRoom = 0.5;
// How far inside its picture a fitted drawing's ink ends, at first and at most: a pixel clear
// of the edge, unless its anti-aliased rim still reaches the outermost pixel as ink.
constexpr double kFitMargin = 1;
constexpr double kMostFitMargin = 4;

AlphaFn AlphaOf(cairo_surface_t* s) {
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    return [data, stride](int x, int y) {
        return int(reinterpret_cast<const uint32_t*>(data + y * stride)[x] >> 24);
    };
}

// Draws into the surface, the picture's top-left corner at (x, y).
void DrawInto(cairo_surface_t* surface, double x, double y, const Fit& fit, const DrawFn& draw,
              double w, double h, std::string& error) {
    cairo_t* cr = cairo_create(surface);
    ApplyTextOptions(cr);
    cairo_translate(cr, x + fit.dx, y + fit.dy);
    cairo_scale(cr, fit.scale, fit.scale);
    try {
        draw(cr, w, h);
    } catch (const std::exception& e) {
        error = std::string("drawing threw: ") + e.what();
    }
    if (error.empty() && cairo_status(cr) != CAIRO_STATUS_SUCCESS)
        error = std::string("cairo: ") + cairo_status_to_string(cairo_status(cr));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
}

SurfacePtr RenderFitted(const Drawing& d, const Fit& fit, std::string& error) {
    SurfacePtr surface = NewSurface(d.width, d.height);
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a " + std::to_string(d.width) + "x" + std::to_string(d.height) +
                " surface";
        return nullptr;
    }
    DrawInto(surface.get(), 0, 0, fit, *d.draw, d.width, d.height, error);
    if (!error.empty()) return nullptr;
    return surface;
}

// Where a drawing's ink lies, and where anything it draws at all, when it is drawn with room
// around its picture.
struct Reach {
    InkBox ink, any;
};

std::optional<Reach> MeasureInk(const Drawing& d, std::string& error) {
    const int room = int(kMeasuredRoom * std::max(d.width, d.height)) + 8;
    SurfacePtr scratch = NewSurface(d.width + 2 * room, d.height + 2 * room);
    if (cairo_surface_status(scratch.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot make a surface to measure it on";
        return std::nullopt;
    }
    SetPictureBox(scratch.get(), {room, room, d.width, d.height});
    DrawInto(scratch.get(), room, room, {}, *d.draw, d.width, d.height, error);
    if (!error.empty()) return std::nullopt;
    const int sw = d.width + 2 * room, sh = d.height + 2 * room;
    const AlphaFn alpha = AlphaOf(scratch.get());
    const Reach reach{InkBoxOf(room, room, sw, sh, alpha, d.stretch),
                      InkBoxOf(room, room, sw, sh, alpha, 1)};
    const InkBox& box = reach.any;
    if (!box.empty && (box.x0 <= -room || box.y0 <= -room || box.x1 >= d.width + room ||
                       box.y1 >= d.height + room)) {
        error = "it draws more than " + std::to_string(room) + " px past its picture";
        return std::nullopt;
    }
    return reach;
}

bool HasInkOnUncutEdge(cairo_surface_t* s, const Cut& cut, const Stretch& stretch) {
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    return InkOnUncutEdge(InkOnEdges(w, h, AlphaOf(s), stretch), cut);
}

}  // namespace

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

Drawing DrawingOf(const RegionSpec& region) {
    return {region.width, region.height, &region.draw, &region.cut, region.stretch};
}

Drawing DrawingOf(const PictureSpec& picture) {
    return {picture.width, picture.height, &picture.draw, &picture.cut, picture.stretch};
}

SurfacePtr Render(int width, int height, const DrawFn& draw, std::string& error) {
    const Cut none;
    return RenderFitted({width, height, &draw, &none}, {}, error);
}

RenderedRun RenderRun(const std::vector<Drawing>& run, std::string& error) {
    RenderedRun out;
    if (run.empty()) return out;
    const Cut& cut = *run.front().cut;
    for (const Drawing& d : run) {
        if (!d.cut->SameEdges(cut)) {
            error = "the pictures of one run differ in the edges they are cut by";
            return out;
        }
    }
    std::vector<SurfacePtr> pictures;
    bool inked = false;
    for (const Drawing& d : run) {
        pictures.push_back(RenderFitted(d, {}, error));
        if (!pictures.back()) return out;
        inked = inked || HasInkOnUncutEdge(pictures.back().get(), cut, d.stretch);
    }
    if (!inked) {
        out.pictures = std::move(pictures);
        return out;
    }
    // Ink on an edge that is not cut: either drawn up to it and no further, a piece drawn to
    // its size that must say so, or run past it, cut there, and fitted inside.
    std::vector<Inked> inks;
    bool past = false;
    for (const Drawing& d : run) {
        const std::optional<Reach> reach = MeasureInk(d, error);
        if (!reach) return out;
        inks.push_back({reach->ink, d.width, d.height});
        out.ink.Add(reach->ink);
        past = past || PastUncutEdge(reach->any, d.width, d.height, cut);
    }
    if (!past) {
        out.pictures = std::move(pictures);
        return out;
    }
    // Strokes thin as a drawing shrinks, so a fit may leave a rim of ink where it was aimed
    // just clear: a wider margin then.
    for (double margin = kFitMargin; margin <= kMostFitMargin; margin += 0.5) {
        std::string why;
        const std::optional<Fit> fit = FitInside(inks, cut, margin, why);
        if (!fit) {
            error = "it runs past an edge it is not cut by and cannot be fitted inside: " + why;
            return out;
        }
        pictures.clear();
        bool clear = true;
        for (const Drawing& d : run) {
            pictures.push_back(RenderFitted(d, *fit, error));
            if (!pictures.back()) return out;
            clear = clear && !HasInkOnUncutEdge(pictures.back().get(), cut, d.stretch);
        }
        if (clear) {
            out.pictures = std::move(pictures);
            out.fit = fit;
            return out;
        }
    }
    error = "it still has ink on an edge it is not cut by after it was fitted inside";
    return out;
}

}  // namespace assetgen
