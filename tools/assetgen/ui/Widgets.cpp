/*
 * Paints the interface's reusable pieces onto a cairo context: logo, buttons, panels, speech
 * bubbles, captions, icons, badges and the hull bar. The functions keep no state of their own
 * between calls; what carries over is the context, with its current path, colour and line
 * settings. Shapes are built from back to front, and several outlines come from a double-width
 * stroke whose inner half the fill then hides. AddBubbleTail and FillBubble work on a path the
 * caller has begun: the first extends it and the second paints and clears it.
 */
#include "ui/Widgets.h"

#include <cmath>
#include <string>

#include "draw/Draw.h"
#include "ui/Characters.h"

namespace assetgen::ui {

// Centres the word on (cx, cy). The width sets the font size, while the span actually covered is
// total, the sum of the tightened letter widths; the swoosh, gloss and sparkles are placed from
// that.
void DrawGameLogo(cairo_t* cr, double cx, double cy, double width) {
    const std::string word = "QUILLFEN";
    const double size = width / 5.2;
    const TextStyle s{.family = kSans, .size = size};
    // Letter widths, a little tighter than the font's own spacing.
    std::vector<double> adv;
    double total = 0;
    for (char ch : word) {
        // Letters are measured one at a time because each is later placed and turned separately.
        // The factor 0.96 closes the gaps by 4 per cent.
        adv.push_back(TextWidth(cr, std::string(1, ch), s) * 0.96);
        total += adv.back();
    }
    cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t caps;
    cairo_text_extents(cr, "Q", &caps);
    // The bearing runs from the baseline up to the letter's top and is negative, as y grows
    // downwards, so it is negated to give a height.
    const double capH = -caps.y_bearing;

    // Each letter bobs and tilts a little: a cartoon bounce along the word.
    auto letterPath = [&](double dx, double dy) {
        cairo_new_path(cr);
        double x = cx - total / 2;
        for (size_t i = 0; i < word.size(); ++i) {
            const double bob = std::sin(i * 1.1 + 0.4) * size * 0.07;
            // About 3 degrees, with neighbouring letters leaning opposite ways; the first leans to
            // the left.
            const double tilt = (i % 2 ? 1 : -1) * 0.05;
            cairo_save(cr);
            cairo_translate(cr, x + adv[i] / 2 + dx, cy + capH / 2 + bob + dy);
            cairo_rotate(cr, tilt);
            // The untightened width centres the glyph on its slot, whose own width is adv[i].
            const double w = TextWidth(cr, std::string(1, word[i]), s);
            // The font is chosen again after measuring, so the outline does not depend on what
            // TextWidth leaves selected.
            cairo_select_font_face(cr, kSans, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, size);
            cairo_move_to(cr, -w / 2, 0);
            cairo_text_path(cr, std::string(1, word[i]).c_str());
            // Restoring undoes the shift and the turn but not the path, which cairo keeps outside
            // the saved state. That is how the letters add up to one path.
            cairo_restore(cr);
            x += adv[i];
        }
    };

    // A feather-shaped swoosh sweeping under the word.
    cairo_new_path(cr);
    // Painted before the letters so that they overlap it. The second curve returns to the starting
    // point lower left, giving a blade that is pointed at both ends.
    cairo_move_to(cr, cx - total * 0.56, cy + capH * 0.75);
    cairo_curve_to(cr, cx - total * 0.2, cy + capH * 1.2, cx + total * 0.3, cy + capH * 1.05,
                   cx + total * 0.6, cy + capH * 0.35);
    cairo_curve_to(cr, cx + total * 0.3, cy + capH * 0.8, cx - total * 0.2, cy + capH * 0.9,
                   cx - total * 0.56, cy + capH * 0.75);
    cairo_close_path(cr);
    CartoonFill(cr, {Hex(0x6ec6ff), size * 0.05, 0.5, 0.1});

    const double depth = size * 0.09;
    // Dark outline around everything, extrusion, outline again, then the face.
    for (int k = 0; k <= 4; ++k) {
        // Five copies from 0 to the full depth run together into one dark silhouette. The stroke
        // reaches 0.1 of the size beyond the letter edges, and the layers above leave that rim
        // showing.
        letterPath(0, depth * k / 4);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, size * 0.2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
    // The sides are filled from the deepest copy upwards. Copy 0 is left out because the face is
    // painted there next.
    for (int k = 4; k >= 1; --k) {
        letterPath(0, depth * k / 4);
        SetColour(cr, Hex(0xc4501e));
        cairo_fill(cr);
    }
    letterPath(0, 0);
    SetVerticalGradient(cr, cy - capH * 0.6, cy + capH * 0.6, Hex(0xfff27a), Hex(0xff8a2a));
    // The path is kept so that it can serve as the clip for the gloss.
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Covers from cy - capH down to cy - 0.28 capH, so the shine falls on the upper part of the
    // letters; the clip keeps it off everything else.
    cairo_rectangle(cr, cx - total, cy - capH, total * 2, capH * 0.72);
    SetColour(cr, kWhite, 0.32);
    cairo_fill(cr);
    cairo_restore(cr);
    // The clip used up the path, so it is built again for the thin line round the face.
    letterPath(0, 0);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, size * 0.035);
    cairo_stroke(cr);

    Sparkle(cr, cx - total * 0.48, cy - capH * 0.62, size * 0.22, kWhite);
    Sparkle(cr, cx + total * 0.47, cy - capH * 0.5, size * 0.16, Hex(0xfff3c4));
    Sparkle(cr, cx + total * 0.12, cy - capH * 0.78, size * 0.1, kWhite);
}

void DrawButtonBody(cairo_t* cr, double x, double y, double w, double h, double radius,
                    Rgb colour) {
    // Taken from the full height, before the inset below shrinks it: a 60-high button gets a lip
    // of 6, and one of 30 or less gets the minimum of 3.
    const double lip = std::max(3.0, h * 0.1);
    const double lw = h > 50 ? kOutlineWidth : kOutlineWidthSmall;
    const double inset = lw / 2 + 0.5;
    // From here on x, y, w and h mean the inset box, not the caller's.
    x += inset, y += inset, w -= 2 * inset, h -= 2 * inset;
    // The lip shows below the face, like a key that can be pressed.
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, radius);
    // First the outline and the dark side over the full height. The face then goes on top, shorter
    // by the lip, so a dark strip of that height stays visible along the bottom.
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, lw * 2);
    cairo_stroke_preserve(cr);
    SetColour(cr, Darker(colour, 0.4));
    cairo_fill(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h - lip, radius);
    // The face gets no outline of its own; one stroke round the whole body follows at the end.
    CartoonFill(cr, {colour, 0, 0, 0.12, 0.16});
    // Gloss band on the upper half.
    cairo_new_path(cr);
    RoundedRect(cr, x + radius * 0.45, y + 3, w - radius * 0.9, (h - lip) * 0.38, radius * 0.6);
    SetColour(cr, kWhite, 0.33);
    cairo_fill(cr);
    cairo_new_path(cr);
    // Drawn last because the face and its dark side have covered the inner half of the first
    // outline.
    RoundedRect(cr, x, y, w, h, radius);
    StrokePath(cr, lw);
}

void DrawRoundButton(cairo_t* cr, double cx, double cy, double r, Rgb colour) {
    const double lw = r > 25 ? kOutlineWidth : kOutlineWidthSmall;
    // Half the line width and half a pixel are taken off, so the rim's outer side ends half a
    // pixel inside r.
    const double R = r - lw / 2 - 0.5;
    const double lip = std::max(3.0, R * 0.12);
    cairo_new_path(cr);
    Circle(cr, cx, cy, R);
    SetColour(cr, Darker(colour, 0.4));
    cairo_fill(cr);
    // The face and gloss are clipped to the disc. The clip has to go before the rim is drawn, or
    // the rim would lose its outer half.
    cairo_save(cr);
    Circle(cr, cx, cy, R);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Smaller by half the lip and raised by as much, the face touches the disc at the top and
    // leaves the whole lip bare at the bottom. With R = 30 the lip is 3.6 and the face runs from
    // cy - 30 to cy + 26.4.
    Circle(cr, cx, cy - lip / 2, R - lip / 2);
    CartoonFill(cr, {colour, 0, 0, 0.15, 0.18});
    cairo_new_path(cr);
    Ellipse(cr, cx, cy - R * 0.45, R * 0.62, R * 0.3);
    SetColour(cr, kWhite, 0.35);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    Circle(cr, cx, cy, R);
    StrokePath(cr, lw);
}

void DrawPanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb colour,
               Rgb rim) {
    const double lw = kOutlineWidth, inset = lw / 2 + 0.5;
    // The inset keeps the centred outline within the caller's box. The rim and the highlight are
    // measured from the smaller box.
    x += inset, y += inset, w -= 2 * inset, h -= 2 * inset;
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, radius);
    SetVerticalGradient(cr, y, y + h, Lighter(colour, 0.08), Darker(colour, 0.15));
    cairo_fill_preserve(cr);
    StrokePath(cr, lw);
    cairo_new_path(cr);
    // The rim lies 5 further in, so its corner radius drops by 5 to stay parallel to the outer
    // corner, with a minimum of 2 for nearly square panels.
    RoundedRect(cr, x + 5, y + 5, w - 10, h - 10, std::max(2.0, radius - 5));
    SetColour(cr, rim, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Starts and ends one corner radius in, so the highlight stays on the straight part of the top
    // edge.
    Line(cr, {x + radius, y + 9}, {x + w - radius, y + 9}, 2, kWhite, 0.25);
}

// Adds the tail to the current path as a closed piece of its own and paints nothing. The direction
// matters because, under cairo's winding rule, overlapping pieces that run opposite ways cancel
// out and leave a hole; the body must therefore run clockwise too.
void AddBubbleTail(cairo_t* cr, const BubbleTail& t) {
    // Clockwise on the screen, y growing downwards: root, tip and back turn right.
    const double turn =
        (t.tip.x - t.root.x) * (t.back.y - t.root.y) - (t.tip.y - t.root.y) * (t.back.x - t.root.x);
    const auto curve = [cr](Pt a, Pt b, Pt to) {
        cairo_curve_to(cr, a.x, a.y, b.x, b.y, to.x, to.y);
    };
    if (turn >= 0) {
        cairo_move_to(cr, t.root.x, t.root.y);
        curve(t.c1, t.c2, t.tip);
        curve(t.c3, t.c4, t.back);
    } else {
        cairo_move_to(cr, t.back.x, t.back.y);
        // The same two curves run backwards: their order is reversed, and so are the control
        // points within each.
        curve(t.c4, t.c3, t.tip);
        curve(t.c2, t.c1, t.root);
    }
    cairo_close_path(cr);
}

// Expects the finished outline, body and tail together, as the current path, and uses it up.
// Stroking before filling lets the fill hide the lines where body and tail overlap, so they look
// like one shape. The top and bottom values set where the gradient starts and ends.
void FillBubble(cairo_t* cr, double top, double bottom, Rgb tint, double shineX, double shineY,
                double shineW, Rgb topColour) {
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, kOutlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetVerticalGradient(cr, top, bottom, topColour, tint);
    cairo_fill(cr);
    cairo_new_path(cr);
    // The radius is half the height of 14, which gives the shine round ends.
    RoundedRect(cr, shineX, shineY, shineW, 14, 7);
    SetColour(cr, kWhite, 0.9);
    cairo_fill(cr);
}

// Paints a scene seen through a rounded opening. The callback must not be empty, since calling an
// empty std::function throws, and it must balance its own saves and restores, or the restore here
// would not remove the clip.
void DrawWindow(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb top,
                Rgb bottom, const std::function<void()>& inside) {
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, radius);
    cairo_save(cr);
    // Keeps the path, so the same outline serves first as the clip and then as the shape of the
    // background.
    cairo_clip_preserve(cr);
    SetVerticalGradient(cr, y, y + h, top, bottom);
    cairo_fill(cr);
    inside();
    cairo_restore(cr);
    cairo_new_path(cr);
    // The frame is drawn after the clip is gone, so its full width shows and it covers the edge of
    // the contents.
    RoundedRect(cr, x, y, w, h, radius);
    StrokePath(cr, 2.5);
}

// Yellow running down to orange, in the condensed face; the caller chooses the outline and shadow
// for its size.
TextStyle HeadlineStyle(double size, double outline, double shadow) {
    return {.family = kCondensed,
            .size = size,
            .fill = Hex(0xfff27a),
            .fillBottom = Hex(0xff9a2e),
            .outline = outline,
            .shadow = shadow};
}

// The outline and shadow grow with the text but stop shrinking at 1.5, so small captions stay
// readable: size 16 would give 1.44 and 1.12, while size 30 gives 2.7 and 2.1.
void DrawCaption(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                 bool condensed) {
    const TextStyle s{.family = condensed ? kCondensed : kSans,
                      .size = size,
                      .fill = kWhite,
                      .fillBottom = Hex(0xe8e4ff),
                      .outline = std::max(1.5, size * 0.09),
                      .shadow = std::max(1.5, size * 0.07)};
    TextCentred(cr, text, cx, cy, s);
}

// Most cases lay down a path in fractions of s round the centre, then finish it with one of the
// two helpers. The line width, caps, joins and colour set on the way are not restored, so a caller
// that depends on its own must set them again.
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double s, Rgb colour) {
    const double lw = std::max(2.0, s * 0.085);
    auto fill = [&] {
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, lw * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        SetColour(cr, colour);
        cairo_fill(cr);
    };
    // A thick stroke drawn as a dark rim with a white core.
    auto strokeThick = [&](double width) {
        // Stroking clears the path, so a copy is kept for the second pass. The copy belongs to
        // this function and has to be destroyed.
        cairo_path_t* path = cairo_copy_path(cr);
        SetColour(cr, kOutline);
        cairo_set_line_width(cr, width + lw * 2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        SetColour(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
        cairo_path_destroy(path);
    };
    cairo_new_path(cr);
    switch (icon) {
        case Icon::Menu:
            for (int i = -1; i <= 1; ++i) {
                cairo_move_to(cr, cx - s * 0.32, cy + i * s * 0.26);
                cairo_line_to(cr, cx + s * 0.32, cy + i * s * 0.26);
            }
            strokeThick(s * 0.14);
            break;
        case Icon::Pause:
            RoundedRect(cr, cx - s * 0.3, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.05);
            RoundedRect(cr, cx + s * 0.1, cy - s * 0.34, s * 0.2, s * 0.68, s * 0.05);
            fill();
            break;
        case Icon::Play:
        case Icon::Next:
            cairo_move_to(cr, cx - s * 0.26, cy - s * 0.36);
            cairo_line_to(cr, cx + s * 0.36, cy);
            cairo_line_to(cr, cx - s * 0.26, cy + s * 0.36);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::Back:
            cairo_move_to(cr, cx + s * 0.26, cy - s * 0.36);
            cairo_line_to(cr, cx - s * 0.36, cy);
            cairo_line_to(cr, cx + s * 0.26, cy + s * 0.36);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::Retry: {
            // Sweeps clockwise from -63 to 234 degrees, which leaves a gap of 63 degrees near the
            // top.
            cairo_arc(cr, cx, cy, s * 0.3, -M_PI * 0.35, M_PI * 1.3);
            strokeThick(s * 0.13);
            // Arrowhead at the start of the arc.
            const double a = -M_PI * 0.35;
            const double ax = cx + s * 0.3 * std::cos(a), ay = cy + s * 0.3 * std::sin(a);
            // The arrowhead is a separate filled shape placed over the arc's rounded end; a and
            // the arc's start angle must stay equal for the two to meet.
            cairo_new_path(cr);
            cairo_move_to(cr, ax + s * 0.2, ay - s * 0.02);
            cairo_line_to(cr, ax - s * 0.04, ay - s * 0.22);
            cairo_line_to(cr, ax - s * 0.06, ay + s * 0.12);
            cairo_close_path(cr);
            fill();
            break;
        }
        case Icon::Check:
            cairo_move_to(cr, cx - s * 0.3, cy + s * 0.02);
            cairo_line_to(cr, cx - s * 0.08, cy + s * 0.26);
            cairo_line_to(cr, cx + s * 0.32, cy - s * 0.26);
            strokeThick(s * 0.16);
            break;
        case Icon::Cross:
            cairo_move_to(cr, cx - s * 0.26, cy - s * 0.26);
            cairo_line_to(cr, cx + s * 0.26, cy + s * 0.26);
            cairo_move_to(cr, cx + s * 0.26, cy - s * 0.26);
            cairo_line_to(cr, cx - s * 0.26, cy + s * 0.26);
            strokeThick(s * 0.16);
            break;
        case Icon::Lock:
            // The padlock has its own fixed colours, so the colour argument has no effect here.
            DrawPadlock(cr, cx, cy, s);
            break;
        case Icon::Home:
            cairo_move_to(cr, cx, cy - s * 0.38);
            cairo_line_to(cr, cx + s * 0.38, cy);
            cairo_line_to(cr, cx + s * 0.26, cy);
            cairo_line_to(cr, cx + s * 0.26, cy + s * 0.34);
            cairo_line_to(cr, cx - s * 0.26, cy + s * 0.34);
            cairo_line_to(cr, cx - s * 0.26, cy);
            cairo_line_to(cr, cx - s * 0.38, cy);
            cairo_close_path(cr);
            fill();
            break;
        case Icon::Star:
            Star(cr, cx, cy + s * 0.03, s * 0.42, s * 0.19, 5);
            fill();
            break;
    }
    // Leaves an empty path whichever case ran, so nothing leaks into the caller's next shape.
    cairo_new_path(cr);
}

void DrawPadlock(cairo_t* cr, double cx, double cy, double s) {
    const double lw = std::max(2.0, s * 0.06);
    // Shackle.
    cairo_new_path(cr);
    // With y growing downwards, pi to 2 pi is the upper half circle, drawn from left to right. The
    // right leg continues it; the left leg is a separate line ending where the arc begins, and the
    // round caps close that joint.
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.05);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
    SetColour(cr, kOutline);
    cairo_set_line_width(cr, s * 0.11 + lw * 2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The same path again, narrower by lw on each side, which leaves a dark rim. Change both
    // copies together or the rim becomes uneven.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.2, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + s * 0.2, cy + s * 0.05);
    cairo_move_to(cr, cx - s * 0.2, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.2, cy - s * 0.12);
    SetColour(cr, Hex(0xd8dcea));
    cairo_set_line_width(cr, s * 0.11);
    cairo_stroke(cr);
    // Body.
    cairo_new_path(cr);
    // Painted over the shackle, whose legs run down to cy + 0.05s while the body starts at cy -
    // 0.05s, so their ends are hidden.
    RoundedRect(cr, cx - s * 0.34, cy - s * 0.05, s * 0.68, s * 0.5, s * 0.1);
    CartoonFill(cr, {kGold, lw, 0.45, 0.2});
    cairo_new_path(cr);
    Circle(cr, cx, cy + s * 0.15, s * 0.07);
    cairo_move_to(cr, cx - s * 0.03, cy + s * 0.17);
    cairo_line_to(cr, cx - s * 0.04, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.04, cy + s * 0.32);
    cairo_line_to(cr, cx + s * 0.03, cy + s * 0.17);
    cairo_close_path(cr);
    SetColour(cr, kOutline);
    cairo_fill(cr);
}

// Layers from back to front: rays for S, the scalloped ring, the disc, grain for C, then the
// letter. A grade other than S, A, B or C gets the wood colours without the grain, and its own
// character is still drawn.
void DrawGradeBadge(cairo_t* cr, char grade, double cx, double cy, double r) {
    Rgb base, ring;
    switch (grade) {
        case 'S':
            base = Hex(0xffc83a), ring = Hex(0xff7a2e);
            break;
        case 'A':
            base = Hex(0xdfe8f5), ring = Hex(0x7a8ab8);
            break;
        case 'B':
            base = Hex(0xe09a5a), ring = Hex(0x9a5a2a);
            break;
        default:
            base = Hex(0xb8824a), ring = Hex(0x6a4424);
            break;  // C: wood
    }
    const double lw = r > 30 ? kOutlineWidth : kOutlineWidthSmall;
    if (grade == 'S') {
        // Rays behind the best grade.
        for (int i = 0; i < 12; ++i) {
            const double a = i * M_PI / 6;
            cairo_new_path(cr);
            cairo_move_to(cr, cx, cy);
            // The rays reach 0.98r and the ring painted over them at most 0.92r before its
            // outline, so just their tips show.
            cairo_arc(cr, cx, cy, r * 0.98, a, a + M_PI / 14);
            cairo_close_path(cr);
            SetColour(cr, Hex(0xfff3a0), 0.8);
            cairo_fill(cr);
        }
    }
    // A rosette rim of soft scallops.
    cairo_new_path(cr);
    const int bumps = 16;
    // Six steps to a scallop, 96 in all. The cosine swings the radius between 0.80r and 0.92r,
    // once for each of the 16 bumps.
    for (int i = 0; i <= bumps * 6; ++i) {
        const double a = 2 * M_PI * i / (bumps * 6);
        const double rr = r * (0.86 + 0.06 * std::cos(a * bumps));
        cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    cairo_close_path(cr);
    CartoonFill(cr, {ring, lw, 0.3, 0.15});
    cairo_new_path(cr);
    Circle(cr, cx, cy, r * 0.68);
    CartoonFill(cr, {base, lw, 0.45, 0.18});
    if (grade == 'C') {
        // Wood grain.
        for (int i = -2; i <= 2; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, cx - r * 0.5, cy + i * r * 0.2);
            cairo_curve_to(cr, cx - r * 0.2, cy + i * r * 0.2 - r * 0.08, cx + r * 0.2,
                           cy + i * r * 0.2 + r * 0.08, cx + r * 0.5, cy + i * r * 0.2);
            SetColour(cr, Darker(base, 0.25), 0.6);
            cairo_set_line_width(cr, std::max(1.0, r * 0.03));
            cairo_stroke(cr);
        }
    }
    // The A disc is pale, so its letter is dark with a white outline; the others are light with a
    // dark one.
    const TextStyle t{.family = kCondensed,
                      .size = r * 1.05,
                      .fill = grade == 'A' ? Hex(0x4a5a8a) : kWhite,
                      .fillBottom = grade == 'A' ? Hex(0x2a3a6a) : Hex(0xfff0d0),
                      .outline = std::max(1.5, r * 0.08),
                      .outlineColour = grade == 'A' ? kWhite : kOutline,
                      .shadow = r * 0.05};
    TextCentred(cr, std::string(1, grade), cx, cy, t);
    if (grade == 'S') {
        Sparkle(cr, cx + r * 0.5, cy - r * 0.5, r * 0.25, kWhite);
        Sparkle(cr, cx - r * 0.55, cy + r * 0.45, r * 0.16, kWhite);
    }
}

void DrawNimbetIcon(cairo_t* cr, double cx, double cy, double r) {
    const double lw = r > 20 ? kOutlineWidth : kOutlineWidthSmall;
    cairo_new_path(cr);
    Circle(cr, cx, cy, r - lw / 2 - 0.5);
    CartoonFill(cr, {Hex(0x2a6a8a), lw, 0.25, 0.1});
    cairo_save(cr);
    // The clip lies inside the rim, so the glow and the figure, which is lowered and drawn large,
    // are cut off in a neat circle.
    Circle(cr, cx, cy, r - lw - 1);
    cairo_clip(cr);
    Glow(cr, cx, cy, r, Hex(0x9fefff), 0.6);
    NimbetPose pose;
    pose.mouth = 1;
    pose.wave = 0.8;
    DrawNimbet(cr, cx, cy + r * 0.3, r * 1.25, pose);
    cairo_restore(cr);
    cairo_new_path(cr);
    // The rim is drawn again to cover the edge of the clipped picture.
    Circle(cr, cx, cy, r - lw / 2 - 0.5);
    StrokePath(cr, lw);
}

// Three shells standing in a cartridge clip: the shots left.
void DrawAmmoIcon(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The disc's radius comes from the width alone, so the picture should be at least as high as
    // it is wide.
    Circle(cr, w / 2, h / 2, w / 2 - 2);
    CartoonFill(cr, {Hex(0x6a3aa8), kOutlineWidthSmall, 0.3, 0.15});
    for (int i = -1; i <= 1; ++i) {
        // The shells stand 0.2w apart and are 0.16w wide. At a width of 50 their centres are at
        // 15, 25 and 35, each 8 wide, with 2 between them before the outlines.
        const double x = w / 2 + i * w * 0.2, top = h * 0.2, bottom = h * 0.78;
        cairo_new_path(cr);
        cairo_move_to(cr, x - w * 0.08, bottom);
        cairo_line_to(cr, x - w * 0.08, top + w * 0.12);
        cairo_curve_to(cr, x - w * 0.08, top, x + w * 0.08, top, x + w * 0.08, top + w * 0.12);
        cairo_line_to(cr, x + w * 0.08, bottom);
        cairo_close_path(cr);
        CartoonFill(cr, {Hex(0xffc83a), kOutlineWidthSmall, 0.5, 0.15});
        cairo_new_path(cr);
        // The coloured base covers the lowest 0.16h of the shell, and its outline is drawn over
        // the fill so that it stays whole.
        cairo_rectangle(cr, x - w * 0.08, bottom - h * 0.16, w * 0.16, h * 0.16);
        SetColour(cr, Hex(0xe8453c));
        cairo_fill_preserve(cr);
        StrokePath(cr, kOutlineWidthSmall);
    }
}

// The margins are fixed pixels, not fractions, so the border keeps its thickness at any bar
// length. The trough lies 3 in from the sides and 5 from the top and bottom.
void DrawHullFrame(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, 1.5, 1.5, w - 3, h - 3, 10);
    SetVerticalGradient(cr, 0, h, Hex(0x4a3f8f), Hex(0x2b2458));
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidthSmall + 1);
    // The trough the fill runs in.
    cairo_new_path(cr);
    RoundedRect(cr, 3, 5, w - 6, h - 10, 6);
    SetColour(cr, Hex(0x120e2a));
    cairo_fill(cr);
    // Tick marks at each quarter, over the trough's lower edge.
    for (int i = 1; i < 4; ++i) {
        cairo_new_path(cr);
        // The quarters are measured along the trough, not the whole frame: a width of 206 puts
        // them at 53, 103 and 153. Each mark ends at h - 5, the trough's lower edge.
        cairo_move_to(cr, 3 + (w - 6) * i / 4, h - 9);
        cairo_line_to(cr, 3 + (w - 6) * i / 4, h - 5);
        SetColour(cr, Hex(0x8a80d8));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 3.5);
    cairo_line_to(cr, w - 12, 3.5);
    SetColour(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The fill is stretched sideways to the hull left, so it varies only from top to bottom.
void DrawHullFill(cairo_t* cr, double w, double h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.72, 1.0, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.37, 0.83, 0.35);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.16, 0.55, 0.24);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A band of shine from 0.16h to 0.30h over the full width, so it too stretches without a
    // visible change.
    cairo_rectangle(cr, 0, h * 0.16, w, h * 0.14);
    SetColour(cr, kWhite, 0.45);
    cairo_fill(cr);
}

}  // namespace assetgen::ui
