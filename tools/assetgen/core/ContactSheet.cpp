/*
 * Draws two kinds of overview picture with cairo, each on a new surface that the caller receives.
 * Both paint from back to front: background, checkerboard, the pictures themselves, then labels,
 * so the order of the drawing calls decides what stays visible. ContactSheet keeps the sheet at
 * its own size and marks the regions on it, while PictureSheet lays separate pictures out in a
 * grid.
 */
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

    // A dark checkerboard, like the game's space backgrounds, shows where the sheet is clear.
    cairo_set_source_rgb(cr, 0.2, 0.19, 0.27);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.26, 0.25, 0.34);
    for (int y = 0; y < h; y += 16)
        for (int x = (y / 16) % 2 * 16; x < w; x += 32) cairo_rectangle(cr, x, y, 16, 16);
    // The squares form one path and are filled together. When h is not a multiple of 16 the bottom
    // row reaches into the footer, which is painted over later.
    cairo_fill(cr);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_paint(cr);

    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 10);
    for (size_t i = 0; i < regions.size(); ++i) {
        const DescriptorRegion& r = regions[i];
        // Neighbouring regions get clearly different hues.
        const double hue = std::fmod(double(i) * 0.618034, 1.0) * 6.0;
        // Hue runs from 0 to 6 around the colour wheel. Region 0 has hue 0, pure red; region 1 has
        // about 3.71, which gives red 0, green 0.29 and blue 1.
        const double red = std::clamp(std::abs(hue - 3.0) - 1.0, 0.0, 1.0);
        const double green = std::clamp(2.0 - std::abs(hue - 2.0), 0.0, 1.0);
        const double blue = std::clamp(2.0 - std::abs(hue - 4.0), 0.0, 1.0);
        cairo_set_source_rgb(cr, red, green, blue);
        cairo_set_line_width(cr, 1);
        // The half-pixel inset centres the one-pixel line on whole pixels and keeps it inside the
        // region: x 10 with width 20 covers columns 10 to 29.
        cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.width - 1, r.height - 1);
        cairo_stroke(cr);

        cairo_text_extents_t ext;
        cairo_text_extents(cr, r.name.c_str(), &ext);
        cairo_set_source_rgba(cr, 0, 0, 0, 0.7);
        // The box is sized from the measured text, with two pixels spare on either side, so a long
        // name may run past a narrow region.
        cairo_rectangle(cr, r.x + 1, r.y + 1, ext.x_advance + 4, 12);
        cairo_fill(cr);
        // Mixing the hue half with white keeps the name legible on the dark box.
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
    // Completes any pending drawing before the pixels are read directly.
    cairo_surface_flush(out.get());
    return out;
}

// The number of columns must be positive, as it is a divisor below. The picture surfaces are only
// borrowed and must stay alive during the call.
SurfacePtr PictureSheet(const std::vector<NamedPicture>& pictures, int columns, int cellWidth) {
    // The picture box has a 3:2 shape and 18 pixels are added for the label: a cell width of 240
    // gives 160 + 18 = 178.
    const int cellHeight = cellWidth * 2 / 3 + 18, gap = 8;
    // Rounds up, so 7 pictures in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (int(pictures.size()) + columns - 1) / columns;
    const int w = columns * (cellWidth + gap) + gap, h = rows * (cellHeight + gap) + gap;
    SurfacePtr out = NewSurface(w, h);
    cairo_t* cr = cairo_create(out.get());
    ApplyTextOptions(cr);
    cairo_set_source_rgb(cr, 0.16, 0.15, 0.2);
    cairo_paint(cr);
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 12);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const double x = gap + double(i % columns) * (cellWidth + gap);
        const double y = gap + double(i / columns) * (cellHeight + gap);
        const double boxH = cellHeight - 18;
        // Checkerboard behind, so transparency shows.
        cairo_set_source_rgb(cr, 0.2, 0.19, 0.27);
        cairo_rectangle(cr, x, y, cellWidth, boxH);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0.26, 0.25, 0.34);
        // Squares at the right and bottom edges are trimmed so that they don't spill into the gap
        // or the label strip.
        for (int cy = 0; cy * 10 < boxH; ++cy)
            for (int cx = cy % 2; cx * 10 < cellWidth; cx += 2)
                cairo_rectangle(cr, x + cx * 10, y + cy * 10, std::min(10.0, cellWidth - cx * 10.0),
                                std::min(10.0, boxH - cy * 10));
        cairo_fill(cr);
        cairo_surface_t* s = pictures[i].surface;
        const int pw = cairo_image_surface_get_width(s), ph = cairo_image_surface_get_height(s);
        // The cap of 1.0 means small pictures are not enlarged. A 480 x 160 picture in a 240 x 160
        // box gets 0.5, is drawn 240 x 80 and sits 40 pixels down.
        const double k = std::min({1.0, cellWidth / double(pw), boxH / double(ph)});
        cairo_save(cr);
        // Moving before scaling keeps the centring offset in sheet pixels. The save and restore
        // around it stop the scale from carrying over to the label and the next cell.
        cairo_translate(cr, x + (cellWidth - pw * k) / 2, y + (boxH - ph * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        // Shows the picture's own size, not the size it was scaled to.
        const std::string label =
            pictures[i].name + "  " + std::to_string(pw) + "x" + std::to_string(ph);
        cairo_move_to(cr, x + 2, y + cellHeight - 5);
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    cairo_surface_flush(out.get());
    return out;
}

}  // namespace assetgen
