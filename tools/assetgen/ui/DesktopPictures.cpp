// Pictures of the desktop build: the window's icon, and the tutorial pages that teach the
// keyboard and the mouse where the others show tilting and touching, in the same drawn style.
#include <cmath>
#include <string>
#include <string_view>

#include "AssetNames.h"
#include "ui/Characters.h"
#include "ui/Draw.h"
#include "ui/Effects.h"
#include "ui/Planets.h"
#include "ui/TutorialKit.h"
#include "ui/Weapons.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

using namespace tutorial;
namespace desk = AssetNames::desktop;

constexpr Rgb kKeyTop = Hex(0xf4f1fb);
constexpr Rgb kKeyLit = Hex(0xffd23f);
constexpr Rgb kGreen = Hex(0x5fd35a);

enum class Glyph { None, Up, Down, Left, Right };

// A keyboard key seen from above at a slight angle: its side below, its top with a label or an
// arrow; lit keys are the ones to press.
void Keycap(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
            Glyph glyph = Glyph::None, bool lit = false) {
    const double side = h * 0.16;
    cairo_new_path(cr);
    RoundedRect(cr, x, y + side, w, h - side, h * 0.16);
    FlatFill(cr, Darker(lit ? kKeyLit : kKeyTop, 0.35));
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h - side, h * 0.16);
    CartoonFill(cr, {lit ? kKeyLit : kKeyTop, kOutlineWidth * 0.8, 0.35, 0.0, 0.12});
    const double cx = x + w / 2, cy = y + (h - side) / 2;
    if (glyph != Glyph::None) {
        const double a = glyph == Glyph::Up     ? -M_PI / 2
                         : glyph == Glyph::Down ? M_PI / 2
                         : glyph == Glyph::Left ? M_PI
                                                : 0.0;
        const double r = std::min(w, h) * 0.26;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        cairo_line_to(cr, cx + r * std::cos(a + 2.4), cy + r * std::sin(a + 2.4));
        cairo_line_to(cr, cx + r * std::cos(a - 2.4), cy + r * std::sin(a - 2.4));
        cairo_close_path(cr);
        SetColor(cr, kInk);
        cairo_fill(cr);
    }
    if (!label.empty()) {
        TextStyle t = BodyText(std::min(h * 0.42, 26.0));
        t.bold = true;
        t.size = FitSize(cr, label, w - 12, t);
        TextCentred(cr, label, cx, cy, t);
    }
}

// The four arrow keys in their inverted T, the top-left corner of the up key at (x, y).
void ArrowKeys(cairo_t* cr, double x, double y, double k, Glyph lit) {
    const double gap = k * 0.1;
    Keycap(cr, x, y, k, k, "", Glyph::Up, lit == Glyph::Up);
    Keycap(cr, x - k - gap, y + k + gap, k, k, "", Glyph::Left, lit == Glyph::Left);
    Keycap(cr, x, y + k + gap, k, k, "", Glyph::Down, lit == Glyph::Down);
    Keycap(cr, x + k + gap, y + k + gap, k, k, "", Glyph::Right, lit == Glyph::Right);
}

void LetterKeys(cairo_t* cr, double x, double y, double k) {
    const double gap = k * 0.1;
    Keycap(cr, x, y, k, k, "W");
    Keycap(cr, x - k - gap, y + k + gap, k, k, "A");
    Keycap(cr, x, y + k + gap, k, k, "S");
    Keycap(cr, x + k + gap, y + k + gap, k, k, "D");
}

// A computer mouse, its left button lit.
void Mouse(cairo_t* cr, double cx, double cy, double s) {
    const double w = s * 0.62, h = s;
    cairo_new_path(cr);
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    CartoonFill(cr, {kKeyTop, kOutlineWidth, 0.3, 0.2});
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w / 2, h * 0.42);
    SetColor(cr, kKeyLit);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - h / 2 + h * 0.42);
    cairo_line_to(cr, cx + w / 2, cy - h / 2 + h * 0.42);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx, cy - h / 2 + h * 0.42);
    StrokeOutline(cr, 3);
    cairo_new_path(cr);
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    StrokeOutline(cr, kOutlineWidth);
    // The cable.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_curve_to(cr, cx, cy - h * 0.75, cx + w * 0.6, cy - h * 0.7, cx + w * 0.5, cy - h * 0.95);
    StrokeOutline(cr, 4);
}

// "Release": a small arrow rising from a key or a button.
void ReleaseMark(cairo_t* cr, double x, double y) {
    Arrow(cr, x, y, x, y - 44, Hex(0xffd23f));
}

void ShotScene(cairo_t* cr, double x, double y, double w, double h) {
    Scene(cr, x, y, w, h, 1);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h, 22);
    cairo_clip(cr);
    Ship(cr, x + w * 0.2, y + h * 0.5, 1.0);
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x + w * 0.42 + i * 62, y + h * 0.5 - 9);
        DrawBullet(cr, 40, 18);
        cairo_restore(cr);
    }
    DrawBlast(cr, {x + w * 0.9, y + h * 0.5, 32, FireColours(), 2, 8, false, true}, 0.3);
    cairo_restore(cr);
}

// ---------------------------------------------------------------- the pages

void KeysToSteer(cairo_t* cr) {
    DrawPage(cr, "KEYS TO STEER", 2, 9, Hex(0x2fb8e0));
    Scene(cr, 60, 120, 400, 190, 0);
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, 60, 120, 400, 190, 22);
    cairo_clip(cr);
    Ship(cr, 190, 215, 1.1);
    Arrow(cr, 275, 215, 360, 215, kGreen);
    cairo_restore(cr);
    ArrowKeys(cr, 122, 340, 56, Glyph::Right);
    TextCentred(cr, "or", 262, 402, BodyText(26));
    LetterKeys(cr, 352, 340, 56);
    const double x = 490, w = 410;
    double y = TextWrapped(cr, "Hold an arrow key, or W A S D, and the ship flies that way:", x,
                           130, w, 34, BodyText(26));
    y = TextWrapped(cr, "up and down, forward and back.", x, y + 4, w, 34, StrongText(26)) + 14;
    y = TextWrapped(cr,
                    "A quick tap nudges it a little; hold the key and it speeds up. Let go "
                    "to keep your place and slip through narrow gaps.",
                    x, y, w, 34, BodyText(26)) +
        14;
    TextWrapped(cr, "The ship cannot leave the screen.", x, y, w, 34, BodyText(24));
}

void ReleaseToFire(cairo_t* cr) {
    DrawPage(cr, "LET GO TO FIRE", 3, 9, Hex(0xff9a2e));
    ShotScene(cr, 60, 120, 420, 190);
    Keycap(cr, 70, 380, 250, 64, "SPACE", Glyph::None, true);
    ReleaseMark(cr, 195, 372);
    TextCentred(cr, "or", 362, 412, BodyText(26));
    Mouse(cr, 430, 420, 96);
    ReleaseMark(cr, 396, 364);
    const double x = 510, w = 400;
    double y = TextWrapped(cr, "Press Space, or click anywhere, then let go:", x, 130, w, 34,
                           BodyText(26));
    y = TextWrapped(cr, "a shot flies out of your ship's nose.", x, y + 4, w, 34, StrongText(26)) +
        14;
    y = TextWrapped(cr,
                    "Every shot uses ammunition, and only a few shots fly at once. Aim before "
                    "you let go!",
                    x, y, w, 34, BodyText(26)) +
        14;
    TextWrapped(cr, "Clicking the pause button never fires.", x, y, w, 34, BodyText(24));
}

void ReminderKeys(cairo_t* cr) {
    DrawPage(cr, "QUICK REMINDER", 1, 2, Hex(0x8a5ae8));
    struct Tip {
        double x;
        const char* title;
        const char* text;
    };
    const Tip tips[] = {{60, "STEER", "Hold the arrow keys or W A S D to steer."},
                        {340, "FIRE", "Let go of Space or the mouse to fire."},
                        {620, "RESCUE", "Fly into the Nimbets to save them."}};
    for (int i = 0; i < 3; ++i) {
        const Tip& t = tips[i];
        cairo_new_path(cr);
        RoundedRect(cr, t.x, 120, 280, 360, 22);
        SetColor(cr, Hex(0xece6ff));
        cairo_fill_preserve(cr);
        StrokeOutline(cr, kOutlineWidth);
        if (i == 0) {
            ArrowKeys(cr, t.x + 115, 165, 50, Glyph::Up);
        } else if (i == 1) {
            Keycap(cr, t.x + 30, 240, 150, 50, "SPACE", Glyph::None, true);
            ReleaseMark(cr, t.x + 105, 232);
            Mouse(cr, t.x + 222, 240, 78);
        } else {
            Glow(cr, t.x + 140, 230, 80, Hex(0x9fff9a), 0.6);
            NimbetAt(cr, t.x + 140, 230, 110, false, 1);
        }
        TextCentred(cr, t.title, t.x + 140, 352, StrongText(30, Hex(0x6a3aa8)));
        TextWrapped(cr, t.text, t.x + 24, 376, 232, 32, BodyText(24), true);
    }
}

void ReminderPauseKeys(cairo_t* cr) {
    DrawPage(cr, "PAUSE AND MISSION 4", 2, 2, Hex(0x3b8cf0));
    Keycap(cr, 70, 160, 84, 72, "Esc", Glyph::None, true);
    Keycap(cr, 166, 160, 72, 72, "P", Glyph::None, true);
    TextWrapped(cr,
                "Need a break? Press Esc or P, or click the button at the top right of the "
                "screen. Then choose:",
                270, 150, 620, 34, BodyText(26));
    const std::pair<Rgb, Icon> buttons[] = {
        {kButtonOrange, Icon::Retry}, {kButtonGreen, Icon::Play}, {kButtonBlue, Icon::Menu}};
    const char* words[] = {"start again", "carry on (Esc)", "back to the menu"};
    for (int i = 0; i < 3; ++i) {
        DrawRoundButton(cr, 290 + i * 200, 270, 32, buttons[i].first);
        DrawIcon(cr, buttons[i].second, 290 + i * 200, 268, 32);
        TextCentred(cr, words[i], 290 + i * 200, 324, StrongText(22, kInk));
    }
    for (int i = 0; i < 3; ++i) NimbetAt(cr, 150 + i * 70, 440, 60, i == 1, 1);
    double y = TextWrapped(cr,
                           "Rescue every Nimbet of missions 1, 2 and 3 and the planet's fourth "
                           "mission opens!",
                           380, 372, 500, 34, StrongText(26, Hex(0xd8407a)));
    TextWrapped(cr, "F11 or Alt+Enter: full screen and back.", 380, y + 10, 500, 30,
                BodyText(22));
}

// The window's icon: the ship over a round patch of sky, with a Nimbet riding along.
void WindowIcon(cairo_t* cr, double w, double h) {
    const double r = std::min(w, h) / 2 - 3;
    cairo_new_path(cr);
    Circle(cr, w / 2, h / 2, r);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    DrawUniverseSky(cr, 0, 300, 1920, w, h);
    cairo_restore(cr);
    StrokeOutline(cr, std::max(3.0, w / 28));
    cairo_save(cr);
    cairo_new_path(cr);
    Circle(cr, w / 2, h / 2, r);
    cairo_clip(cr);
    Ship(cr, w * 0.44, h * 0.62, w / 230.0, 0.3);
    NimbetAt(cr, w * 0.66, h * 0.36, w * 0.34, false, 1);
    cairo_restore(cr);
}

void Register() {
    using Fn = void (*)(cairo_t*);
    const std::pair<std::string_view, Fn> pages[] = {{desk::tutorial_2, KeysToSteer},
                                                     {desk::tutorial_3, ReleaseToFire},
                                                     {desk::tutorial_4, ReminderKeys},
                                                     {desk::tutorial_11, ReminderPauseKeys}};
    for (const auto& [name, page] : pages)
        RegisterPicture(
            {std::string(name), kW, kH, [page](cairo_t* cr, double, double) { page(cr); }});
    RegisterPicture({std::string(desk::windowIcon), 128, 128, WindowIcon});
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::ui
