/*
 * Builds the shapes, shading and text that drawings are composed of, on top of cairo's current
 * path and source. Shape functions only add a closed subpath; a fill or outline function then
 * paints the path and leaves it empty. Text is measured and painted through the same font
 * selection, so widths match what is drawn. The end of the code supplies repeatable random numbers
 * and expands an animation into numbered regions.
 */
#include "draw/Draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace assetgen {

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range extrapolate.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side so that corners cannot overlap: a 40 by 10 box
    // asked for radius 8 gets 5 and has round ends.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A zero scale would put the context into an error state that stops all later drawing, so a
    // flat ellipse adds nothing.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path keeps its stretched shape after the restore, while a later stroke uses the caller's
    // scale and so has even width all round.
    cairo_restore(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
          double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Subtracting a quarter turn puts the first tip straight up, as y grows downwards. Corners
        // alternate between outer and inner radius, so 4 points give 8 corners 45 degrees apart.
        const double a = rotation - M_PI / 2 + i * M_PI / points;
        const double r = i % 2 == 0 ? outer : inner;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& pts) {
    cairo_new_sub_path(cr);
    for (auto [x, y] : pts) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this releases only the local one.
    cairo_pattern_destroy(p);
}

void StrokeOutline(cairo_t* cr, double width, Rgb colour) {
    if (width <= 0) {
        // The path is dropped even without an outline, as a stroke would have done, so it cannot
        // join the next shape.
        cairo_new_path(cr);
        return;
    }
    SetColour(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void CartoonFill(cairo_t* cr, const Cartoon& s) {
    double x0, y0, x1, y1;
    cairo_path_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0;
    // Kept because the clip below consumes the path, which is needed again for the shade and the
    // outline.
    cairo_path_t* path = cairo_copy_path(cr);

    SetVerticalGradient(cr, y0, y1, Lighter(s.base, s.gradient), Darker(s.base, s.gradient));
    cairo_save(cr);
    cairo_clip(cr);
    cairo_paint(cr);
    if (s.shade > 0) {
        // The shade is what the path covers outside a copy of it moved up and left.
        cairo_push_group(cr);
        SetColour(cr, kShade, s.shade);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        // The copied path is appended under this shift, so clearing it leaves shade along the
        // lower right. A 100 by 100 shape is shifted 8 left and 10 up; the constant 1 keeps a
        // sliver on tiny shapes.
        cairo_translate(cr, -w * 0.07 - 1, -h * 0.09 - 1);
        cairo_append_path(cr, path);
        cairo_fill(cr);
        // Popping the group also restores the state saved when it was pushed, so the clear
        // operator and the shift do not affect the paint that follows.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    if (s.highlight > 0) {
        // The light sits in the upper left: a 100 by 50 shape at the origin gets its centre at
        // (34, 13) and radius 42.
        cairo_pattern_t* p = cairo_pattern_create_radial(
            x0 + w * 0.34, y0 + h * 0.26, 0, x0 + w * 0.34, y0 + h * 0.26, std::max(w, h) * 0.42);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, s.highlight);
        cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 1, 1, s.highlight * 0.5);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    // This lifts the clip; otherwise the outer half of the outline would be cut off.
    cairo_restore(cr);

    cairo_new_path(cr);
    cairo_append_path(cr, path);
    StrokeOutline(cr, s.outline);
    cairo_path_destroy(path);
}

void FlatFill(cairo_t* cr, Rgb fill, double outline) {
    SetColour(cr, fill);
    cairo_fill_preserve(cr);
    StrokeOutline(cr, outline);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    if (r <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, c.r, c.g, c.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    // A path the caller was building is discarded here, so a glow has to come before or after a
    // shape, not in the middle of one.
    cairo_new_path(cr);
    Circle(cr, cx, cy, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    Glow(cr, cx, cy, r * 0.8, c, alpha * 0.5);
    cairo_new_path(cr);
    Star(cr, cx, cy, r, r * 0.18, 4);
    SetColour(cr, c, alpha);
    cairo_fill(cr);
}

void DropShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The gradient is drawn as a circle of radius rx and squashed, so its fading follows the
    // ellipse: rx 40 and ry 10 give a vertical scale of 0.25. rx must not be 0.
    cairo_scale(cr, 1, ry / rx);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, rx);
    cairo_pattern_add_color_stop_rgba(p, 0, kShade.r, kShade.g, kShade.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.6, kShade.r, kShade.g, kShade.b, alpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, kShade.r, kShade.g, kShade.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    Circle(cr, 0, 0, rx);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- text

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
    cairo_new_path(cr);
    if (s.shadow > 0) {
        cairo_move_to(cr, x + s.shadow * 0.6, baseline + s.shadow);
        cairo_text_path(cr, text.c_str());
        SetColour(cr, kShade, 0.45);
        if (s.outline > 0) {
            // A stroke is centred on the glyph edge and the fill covers its inner half, so double
            // the width leaves the requested outline visible: 3 needs a line of 6.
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
        cairo_set_line_width(cr, s.outline * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // The gradient spans roughly the height of the capitals: with an ascent of 20 it runs from 16
    // above the baseline down to it.
    SetVerticalGradient(cr, baseline - fe.ascent * 0.8, baseline, s.fill, s.fillBottom);
    cairo_fill(cr);
}

double CapMiddle(cairo_t* cr, const TextStyle& s) {
    SelectFont(cr, s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "H", &e);
    // The bearing is negative above the baseline: an H 14 high gives 7, which callers add to the
    // centre to get the baseline. Using H for every text keeps labels level whatever letters they
    // hold.
    return -e.y_bearing / 2;
}

}  // namespace

double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    SelectFont(cr, style);
    cairo_text_extents_t e;
    // Cairo needs a terminated string, which a string_view does not promise.
    const std::string t(text);
    cairo_text_extents(cr, t.c_str(), &e);
    return e.x_advance;
}

void TextCentred(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& s) {
    const double w = TextWidth(cr, text, s);
    PaintText(cr, std::string(text), cx - w / 2, cy + CapMiddle(cr, s), s);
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
            // A word wider than the limit is kept whole on its own line, since a break is made
            // only when the line already holds something.
            if (!line.empty() && TextWidth(cr, candidate, s) > width) {
                lines.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // A blank paragraph adds an empty line here, which preserves the gap.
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
    // The result is the bottom of the last line: y 10 with three lines of height 20 returns 70.
    // Empty text returns y.
    return cy - lineHeight / 2;
}

double FitSize(cairo_t* cr, std::string_view text, double width, const TextStyle& style) {
    TextStyle s = style;
    while (s.size > 6 && TextWidth(cr, text, s) > width) s.size -= 1;
    // Shrinking stops at 6 or just under, so the text may still be too wide at the returned size.
    return s.size;
}

// ---------------------------------------------------------------- random

uint64_t Rng::Next() {
    // The state is a plain counter that wraps modulo 2^64 and the lines below scramble it, so
    // equal starting states give equal sequences.
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Rng::Unit() {
    // The top 53 bits are what a double holds exactly; divided by 2^53 they give 0 up to just
    // below 1, never 1 itself.
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// ---------------------------------------------------------------- frames

std::string FrameName(std::string_view prefix, int frame) {
    // Numbers are padded to three digits but may grow: 7 gives "007" and 1000 gives "1000".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", frame);
    return std::string(prefix) + digits;
}

void AddFrames(std::vector<RegionSpec>& out, std::string_view prefix, int count, int w, int h,
               FrameFn draw, bool looping) {
    // Names count from 1 while time starts at 0. Four frames get t = 0, 0.25, 0.5, 0.75 when
    // looping and 0, 1/3, 2/3, 1 otherwise.
    for (int i = 0; i < count; ++i) {
        // A looping run never repeats its first frame at the end; a one-shot run ends on t = 1.
        const double t = looping ? double(i) / count : (count > 1 ? double(i) / (count - 1) : 0);
        // draw and t are captured by value because the stored function runs after this call has
        // returned.
        out.push_back({FrameName(prefix, i + 1), w, h,
                       [draw, t](cairo_t* cr, double fw, double fh) { draw(cr, fw, fh, t); }});
    }
}

}  // namespace assetgen
