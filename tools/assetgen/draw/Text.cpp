/*
 * Measures text and paints it with a shadow, an outline and a gradient fill. The drawing functions
 * work out a baseline from the wanted position and hand it to PaintText, and TextWrapped does so
 * line by line. Measuring and painting both select the style's font first and leave it set on the
 * context.
 */
#include <sstream>

#include "draw/Draw.h"

namespace assetgen {

namespace {

void SelectFont(cairo_t* cr, const TextStyle& s) {
    cairo_select_font_face(cr, s.family, CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, s.size);
}

// Draws the text with its baseline starting at (x, baseline).
void PaintText(cairo_t* cr, const std::string& text, double x, double baseline,
               const TextStyle& s) {
    SelectFont(cr, s);
    // Drops any path the caller left, which would otherwise be painted with the text.
    cairo_new_path(cr);
    if (s.shadow > 0) {
        cairo_move_to(cr, x + s.shadow * 0.6, baseline + s.shadow);
        cairo_text_path(cr, text.c_str());
        SetColour(cr, kShade, 0.45);
        if (s.outline > 0) {
            cairo_set_line_width(cr, s.outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, baseline);
    cairo_text_path(cr, text.c_str());
    if (s.outline > 0) {
        SetColour(cr, s.outlineColour);
        // A stroke is centred on the glyph's edge, so it is twice as wide as the outline; the fill
        // then covers its inner half.
        cairo_set_line_width(cr, s.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    SetVerticalGradient(cr, baseline - fe.ascent * 0.8, baseline, s.fill, s.fillBottom);
    cairo_fill(cr);
}

// How far below the wanted middle the baseline goes: an H with a y_bearing of -14 gives 7.
// Measuring H rather than the text keeps labels level whatever their letters.
double CapMiddle(cairo_t* cr, const TextStyle& s) {
    SelectFont(cr, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    return -e.y_bearing / 2;
}

}  // namespace

double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    SelectFont(cr, style);
    cairo_text_extents_t e;
    const std::string t(text);
    cairo_text_extents(cr, t.c_str(), &e);
    return e.x_advance;
}

void TextCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& s) {
    const double w = TextWidth(cr, text, s);
    PaintText(cr, std::string(text), cx - w / 2, cy + CapMiddle(cr, s), s);
}

void TextInkCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& s) {
    SelectFont(cr, s);
    const std::string t(text);
    cairo_text_extents_t e;
    cairo_text_extents(cr, t.c_str(), &e);
    // Bearings run from the baseline origin to the ink: with cy 50, height 12 and y_bearing -10
    // the baseline is 54 and the ink spans 44 to 56.
    PaintText(cr, t, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing, s);
}

void TextLeft(cairo_t* cr, std::string_view text, double x, double cy, const TextStyle& s) {
    PaintText(cr, std::string(text), x, cy + CapMiddle(cr, s), s);
}

double TextWrapped(cairo_t* cr, std::string_view text, double x, double y, double width,
                   double lineHeight, const TextStyle& s, bool centre) {
    std::vector<std::string> lines;
    std::istringstream paragraphs{std::string(text)};
    for (std::string paragraph; std::getline(paragraphs, paragraph, '\n');) {
        std::istringstream words(paragraph);
        std::string line;
        for (std::string word; words >> word;) {
            const std::string candidate = line.empty() ? word : line + " " + word;
            // A single word wider than the width still gets a line of its own and sticks out.
            if (!line.empty() && TextWidth(cr, candidate, s) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // A blank paragraph adds an empty line here, which keeps its gap.
        lines.push_back(line);
    }
    double cy = y + lineHeight / 2;
    for (const std::string& line : lines) {
        if (centre)
            TextCentred(cr, line, x + width / 2, cy, s);
        else
            TextLeft(cr, line, x, cy, s);
        cy += lineHeight;
    }
    // The bottom of the last line: three lines of 20 from y = 100 have middles at 110, 130 and
    // 150, and this returns 160.
    return cy - lineHeight / 2;
}

// Shrinks in steps of 1 and stops once the size is 6 or less, so the text may still be too wide
// then.
double FitSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style) {
    TextStyle s = style;
    while (s.size > 6 && TextWidth(cr, text, s) > width) s.size -= 1;
    return s.size;
}

}  // namespace assetgen
