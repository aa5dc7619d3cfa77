// The pre-mission dialog: the two crew members' portraits in three moods and their text boxes.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"

namespace assetgen::ui {
namespace {

namespace pic = AssetNames::pictures;

constexpr int kFaceSide = 200;
// A box holds the top label at (204, 44) and the bottom label at (63, 40), both 413 x 106.
constexpr int kBoxW = 640, kBoxH = 170;

Rgb RgbOf(const double (&c)[3]) {
    return {c[0], c[1], c[2]};
}

void DrawPortrait(cairo_t* cr, Crew who, Mood mood) {
    const CrewColours colours = ColoursOf(who);
    const Rgb back = RgbOf(colours.backdrop), suit = RgbOf(colours.suit);
    const double c = kFaceSide / 2.0, outer = 96, inner = 86;
    DropShadow(cr, c + 3, c + 5, outer, outer, 0.35);
    cairo_new_path(cr);
    Circle(cr, c, c, outer);
    CartoonFill(cr, {suit, kOutlineWidth, 0.35, 0.15});

    cairo_save(cr);
    Circle(cr, c, c, inner);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(c - 20, c - 30, 10, c, c, inner);
    const Rgb light = Lighter(back, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, back.r, back.g, back.b);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Soft rays behind the head, brighter when the mood is high.
    const double rays = mood == Mood::Happy ? 0.28 : mood == Mood::Shock ? 0.12 : 0.16;
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        cairo_new_path(cr);
        cairo_move_to(cr, c, c - 8);
        cairo_arc(cr, c, c - 8, inner * 1.4, a, a + M_PI / 14);
        cairo_close_path(cr);
        SetColour(cr, kWhite, rays);
        cairo_fill(cr);
    }
    if (mood == Mood::Shock) {
        // Jagged shock lines.
        for (double side : {-1.0, 1.0}) {
            for (int k = 0; k < 3; ++k) {
                const double x = c + side * (60 + k * 6), y = 48 + k * 18;
                cairo_new_path(cr);
                cairo_move_to(cr, x, y);
                cairo_line_to(cr, x + side * 12, y - 6);
                StrokePath(cr, 3);
            }
        }
    }
    DrawCrewBust(cr, who, mood, c, c - 6, 50);
    cairo_restore(cr);

    // A glossy rim over the portrait's edge.
    cairo_new_path(cr);
    cairo_arc(cr, c, c, inner, 0, 2 * M_PI);
    StrokePath(cr, 3);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, outer - 5, M_PI * 1.05, M_PI * 1.55);
    SetColour(cr, kWhite, 0.55);
    cairo_set_line_width(cr, 3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The text shows through the box: over it the labels are white on the box's clear middle,
// so the box keeps its colour to the rim and only a faint tint inside.
void DrawDialogBox(cairo_t* cr, Crew who) {
    const CrewColours colours = ColoursOf(who);
    const Rgb suit = RgbOf(colours.suit);
    const double x = 8, y = 8, w = kBoxW - 16, h = kBoxH - 18, r = 34;
    // Outer frame.
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, r);
    RoundedRect(cr, x + 10, y + 10, w - 20, h - 20, r - 10);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    CartoonFill(cr, {suit, kOutlineWidth, 0.45, 0.2});
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Clear middle with a faint dark tint, lighter at the top.
    cairo_new_path(cr);
    RoundedRect(cr, x + 10, y + 10, w - 20, h - 20, r - 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 10, 0, y + h - 10);
    cairo_pattern_add_color_stop_rgba(p, 0, kOutline.r, kOutline.g, kOutline.b, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, kOutline.r, kOutline.g, kOutline.b, 0.34);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    StrokePath(cr, 2);
    // Rivets and a little signal light at the corners.
    for (auto [rx, ry] : {std::pair{x + 22.0, y + h - 5.0}, std::pair{x + w - 22.0, y + 5.0}}) {
        cairo_new_path(cr);
        Circle(cr, rx, ry, 6);
        CartoonFill(cr, {Hex(0xffd23f), 2, 0.6, 0});
    }
    // A sheen along the top edge.
    Line(cr, {x + r, y + 5}, {x + w - r, y + 5}, 2.5, kWhite, 0.5);
}

void RegisterDialogPictures() {
    struct Face {
        std::string_view name;
        Crew who;
        Mood mood;
    };
    for (const Face& f : {Face{pic::maleNormal, Crew::Male, Mood::Normal},
                          Face{pic::maleHappy, Crew::Male, Mood::Happy},
                          Face{pic::maleShock, Crew::Male, Mood::Shock},
                          Face{pic::femaleNormal, Crew::Female, Mood::Normal},
                          Face{pic::femaleHappy, Crew::Female, Mood::Happy},
                          Face{pic::femaleShock, Crew::Female, Mood::Shock}}) {
        RegisterPicture({std::string(f.name), kFaceSide, kFaceSide,
                         [f](cairo_t* cr, double, double) { DrawPortrait(cr, f.who, f.mood); }});
    }
    RegisterPicture({std::string(pic::maleBox), kBoxW, kBoxH,
                     [](cairo_t* cr, double, double) { DrawDialogBox(cr, Crew::Male); }});
    RegisterPicture({std::string(pic::femaleBox), kBoxW, kBoxH,
                     [](cairo_t* cr, double, double) { DrawDialogBox(cr, Crew::Female); }});
}

ASSETGEN_REGISTER(RegisterDialogPictures);

}  // namespace
}  // namespace assetgen::ui
