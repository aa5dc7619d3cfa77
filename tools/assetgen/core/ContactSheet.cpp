#include "ContactSheet.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

SurfacePtr ContactSheet(cairo_surface_t* sheet, const std::vector<DescriptorRegion>& regions) {
    const int w = cairo_image_surface_get_width(sheet);
    const int h = cairo_image_surface_get_height(sheet);
    // Room under the sheet for a title line.
    const int footer = 24;
    SurfacePtr out = NewSurface(w, h + footer);
    cairo_t* cr = cairo_create(out.get());
    ApplyTextOptions(cr);

    // A checkerboard shows where the sheet is transparent.
    cairo_set_source_rgb(cr, 0.78, 0.78, 0.80);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.62, 0.62, 0.66);
    for (int y = 0; y < h; y += 16)
        for (int x = (y / 16) % 2 * 16; x < w; x += 32) cairo_rectangle(cr, x, y, 16, 16);
    cairo_fill(cr);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_paint(cr);

    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    for (size_t i = 0; i < regions.size(); ++i) {
        const DescriptorRegion& r = regions[i];
        // Neighbouring regions get clearly different hues.
        const double hue = std::fmod(double(i) * 0.618034, 1.0) * 6.0;
        const double red = std::clamp(std::abs(hue - 3.0) - 1.0, 0.0, 1.0);
        const double green = std::clamp(2.0 - std::abs(hue - 2.0), 0.0, 1.0);
        const double blue = std::clamp(2.0 - std::abs(hue - 4.0), 0.0, 1.0);
        cairo_set_source_rgb(cr, red, green, blue);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
        cairo_stroke(cr);

        cairo_text_extents_t ext;
        cairo_text_extents(cr, r.name.c_str(), &ext);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        cairo_rectangle(cr, r.x + 1, r.y + 1, ext.x_advance + 4, 12);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, red * 0.5 + 0.5, green * 0.5 + 0.5, blue * 0.5 + 0.5);
        cairo_move_to(cr, r.x + 3, r.y + 10);
        cairo_show_text(cr, r.name.c_str());
    }

    cairo_set_source_rgb(cr, 0.1, 0.08, 0.16);
    cairo_rectangle(cr, 0, h, w, footer);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 13);
    const std::string title = std::to_string(w) + " x " + std::to_string(h) + ", " +
                              std::to_string(regions.size()) + " regions";
    cairo_move_to(cr, 6, h + 17);
    cairo_show_text(cr, title.c_str());
    cairo_destroy(cr);
    cairo_surface_flush(out.get());
    return out;
}

}  // namespace assetgen
