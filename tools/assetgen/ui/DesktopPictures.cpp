// Pictures of the desktop build: the window's icon, and the tutorial pages that teach the
// keyboard and the mouse where the others show tilting and touching, in the same drawn style.
#include <cmath>
#include <string>
#include <string_view>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Characters.h"
#include "ui/Effects.h"
#include "ui/Planets.h"
#include "ui/TutorialKit.h"
#include "ui/Weapons.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

using namespace tutorial;
namespace desk = AssetNames::desktop;

// Tops of the unlit keys and the body of the mouse. Keycap darkens the top's colour for the key's
// side, so a change here alters both.
constexpr Rgb kKeyTop = Hex(0xf4f1fb);
// Marks what the player has to press, on the keys and on the mouse button alike, so the two read
// as the same hint.
constexpr Rgb kKeyLit = Hex(0xffd23f);
constexpr Rgb kGreen = Hex(0x5fd35a);

// Names the arrow printed on a key. ArrowKeys also takes one to choose which of its four keys is
// lit, and None there lights none of them.
enum class Glyph { None, Up, Down, Left, Right };

// A keyboard key seen from above at a slight angle: its side below, its top with a label or an
// arrow; lit keys are the ones to press.
void Keycap(cairo_t* cr, double x, double y, double w, double h, std::string_view label,
            Glyph glyph = Glyph::None, bool lit = false) {
    // The side takes 16% of the height from within h, so the whole key stays in the box it was
    // given. At h = 64 the side shows about 10 and the top face is about 54 high.
    const double side = h * 0.16;
    // A darker shape as large as the top, shifted down by the side's height. It has to come first:
    // the top then covers all but the strip along the bottom.
    Flat(
        cr, [&](cairo_t* c) { RoundedRect(c, x, y + side, w, h - side, h * 0.16); },
        Darker(lit ? kKeyLit : kKeyTop, 0.35), kOutlineWidth);
    cairo_new_path(cr);
    RoundedRect(cr, x, y, w, h - side, h * 0.16);
    CartoonFill(cr, {lit ? kKeyLit : kKeyTop, kOutlineWidth * 0.8, 0.35, 0.0, 0.12});
    // The centre of the top face, not of the whole key, so arrows and labels sit a little above
    // the middle of the box.
    const double cx = x + w / 2, cy = y + (h - side) / 2;
    if (glyph != Glyph::None) {
        // Angles follow cairo's downward y axis, so up is -pi / 2 and down is pi / 2.
        const double a = glyph == Glyph::Up     ? -M_PI / 2
                         : glyph == Glyph::Down ? M_PI / 2
                         : glyph == Glyph::Left ? M_PI
                                                : 0.0;
        const double r = std::min(w, h) * 0.26;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        // The two rear corners lie 2.4 radians, about 137 degrees, to either side of the tip. An
        // even triangle would have 120, so this one is longer and narrower and its direction is
        // easier to read.
        cairo_line_to(cr, cx + r * std::cos(a + 2.4), cy + r * std::sin(a + 2.4));
        cairo_line_to(cr, cx + r * std::cos(a - 2.4), cy + r * std::sin(a - 2.4));
        cairo_close_path(cr);
        SetColour(cr, kInk);
        cairo_fill(cr);
    }
    if (!label.empty()) {
        // Text is 42% of the key's height but at most 26: a key 64 high gets 26, one 50 high gets
        // 21. FitSize then works with the width less 6 on each side, for long labels on narrow
        // keys.
        TextStyle t = BodyText(std::min(h * 0.42, 26.0));
        t.bold = true;
        t.size = FitSize(cr, label, w - 12, t);
        TextCentred(cr, label, cx, cy, t);
    }
}

// The four arrow keys in their inverted T, the top-left corner of the up key at (x, y).
void ArrowKeys(cairo_t* cr, double x, double y, double k, Glyph lit) {
    // Keys repeat every 1.1 k, and the lower row starts one step left of x. With x = 122 and k =
    // 56 the block covers about 60 to 240 across and ends near y 458, so callers must leave room
    // on the left of x.
    const double gap = k * 0.1;
    Keycap(cr, x, y, k, k, "", Glyph::Up, lit == Glyph::Up);
    Keycap(cr, x - k - gap, y + k + gap, k, k, "", Glyph::Left, lit == Glyph::Left);
    Keycap(cr, x, y + k + gap, k, k, "", Glyph::Down, lit == Glyph::Down);
    Keycap(cr, x + k + gap, y + k + gap, k, k, "", Glyph::Right, lit == Glyph::Right);
}

// The same layout as ArrowKeys, so both blocks match when they stand side by side, but no key here
// is ever lit.
void LetterKeys(cairo_t* cr, double x, double y, double k) {
    const double gap = k * 0.1;
    Keycap(cr, x, y, k, k, "W");
    Keycap(cr, x - k - gap, y + k + gap, k, k, "A");
    Keycap(cr, x, y + k + gap, k, k, "S");
    Keycap(cr, x + k + gap, y + k + gap, k, k, "D");
}

// A computer mouse, its left button lit.
void Mouse(cairo_t* cr, double cx, double cy, double s) {
    // s is the height of the body alone; the cable climbs a further 45% of it above the top, which
    // callers have to keep free.
    const double w = s * 0.62, h = s;
    cairo_new_path(cr);
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    CartoonFill(cr, {kKeyTop, kOutlineWidth, 0.3, 0.2});
    // The lit button is a plain rectangle over the left half and the upper 42%. The clip to the
    // body's outline gives it the rounded corner.
    cairo_save(cr);
    cairo_new_path(cr);
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - w / 2, cy - h / 2, w / 2, h * 0.42);
    SetColour(cr, kKeyLit);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, cy - h / 2 + h * 0.42);
    cairo_line_to(cr, cx + w / 2, cy - h / 2 + h * 0.42);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_line_to(cr, cx, cy - h / 2 + h * 0.42);
    StrokePath(cr, 3);
    cairo_new_path(cr);
    // The outline is stroked again because the lit button has painted over the inner half of it at
    // the upper left.
    RoundedRect(cr, cx - w / 2, cy - h / 2, w, h, w * 0.48);
    StrokePath(cr, kOutlineWidth);
    // The cable.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - h / 2);
    cairo_curve_to(cr, cx, cy - h * 0.75, cx + w * 0.6, cy - h * 0.7, cx + w * 0.5, cy - h * 0.95);
    StrokePath(cr, 4);
}

// "Release": a small arrow rising from a key or a button.
void ReleaseMark(cairo_t* cr, double x, double y) {
    // (x, y) is the arrow's foot, and it rises 44 from there. The pages put the foot 8 above a
    // key's or the mouse's top edge.
    Arrow(cr, x, y, x, y - 44, Hex(0xffd23f));
}

// Everything sits on one flight line at half the height. For the 420 wide scene at x = 60 the ship
// is at 144, the bullets start at about 236, 298 and 360, and the blast is centred on 438.
void ShotScene(cairo_t* cr, double x, double y, double w, double h) {
    Scene(cr, x, y, w, h, 1, [&] {
        Ship(cr, x + w * 0.2, y + h * 0.5, 1.0);
        for (int i = 0; i < 3; ++i) {
            // DrawAt moves the origin to the bullet's upper left corner, and the 9 is half its
            // height of 18, which centres it on the flight line. Steps of 62 leave gaps of 22
            // between bullets 40 long.
            DrawAt(cr, x + w * 0.42 + i * 62, y + h * 0.5 - 9, [&] { DrawBullet(cr, 40, 18); });
        }
        DrawBlast(cr, {x + w * 0.9, y + h * 0.5, 32, FireColours(), 2, 8, false, true}, 0.3);
    });
}

// ---------------------------------------------------------------- the pages

void KeysToSteer(cairo_t* cr) {
    DrawPage(cr, "KEYS TO STEER", 2, 9, Hex(0x2fb8e0));
    // The scene's contents use page coordinates, not ones relative to its corner: y 215 is the
    // middle of a scene that spans 120 to 310.
    Scene(cr, 60, 120, 400, 190, 0, [&] {
        Ship(cr, 190, 215, 1.1);
        Arrow(cr, 275, 215, 360, 215, kGreen);
    });
    // The lit key has to agree with the green arrow in the scene above, which points right.
    ArrowKeys(cr, 122, 340, 56, Glyph::Right);
    TextCentred(cr, "or", 262, 402, BodyText(26));
    LetterKeys(cr, 352, 340, 56);
    TextColumn(cr, 490, 130, 410, 34,
               {{"Hold an arrow key, or W A S D, and the ship flies that way:", BodyText(26), 4},
                {"up and down, forward and back.", StrongText(26), 14},
                {"A quick tap nudges it a little; hold the key and it speeds up. Let go "
                 "to keep your place and slip through narrow gaps.",
                 BodyText(26), 14},
                {"The ship cannot leave the screen.", BodyText(24)}});
}

void ReleaseToFire(cairo_t* cr) {
    DrawPage(cr, "LET GO TO FIRE", 3, 9, Hex(0xff9a2e));
    ShotScene(cr, 60, 120, 420, 190);
    // The key is centred on x = 195, where its release arrow stands. That arrow ends at y 328,
    // just clear of the scene's lower edge at 310.
    Keycap(cr, 70, 380, 250, 64, "SPACE", Glyph::None, true);
    ReleaseMark(cr, 195, 372);
    TextCentred(cr, "or", 362, 412, BodyText(26));
    Mouse(cr, 430, 420, 96);
    // Placed left of the mouse's middle, at 396 against 430, so that it belongs to the left button
    // and keeps clear of the cable.
    ReleaseMark(cr, 396, 364);
    TextColumn(cr, 510, 130, 400, 34,
               {{"Press Space, or click anywhere, then let go:", BodyText(26), 4},
                {"a shot flies out of your ship's nose.", StrongText(26), 14},
                {"Every shot uses ammunition, and only a few shots fly at once. Aim before "
                 "you let go!",
                 BodyText(26), 14},
                {"Clicking the pause button never fires.", BodyText(24)}});
}

void StatusBarKeys(cairo_t* cr) {
    DrawPage(cr, "THE STATUS BAR", 8, 9, Hex(0x3b8cf0));
    StatusBarScene(cr);
    // Drawn after the scene so that the callout lies over it. Its target comes from kPauseX and
    // kPauseY, the shared position of the pause button.
    Callout(cr, 770, 180, kPauseX, kPauseY + 10, "Pause: start again, carry on or leave", 760, 152,
            160);
    // The keys under the callouts at either side of the scene.
    Keycap(cr, 764, 250, 80, 64, "Esc", Glyph::None, true);
    Keycap(cr, 852, 250, 64, 64, "P", Glyph::None, true);
    TextWrapped(cr, "pause, then carry on", 760, 326, 160, 28, BodyText(22), true);
    Keycap(cr, 73, 250, 84, 64, "F11", Glyph::None, true);
    TextWrapped(cr, "or Alt+Enter: full screen and back", 40, 326, 150, 28, BodyText(22), true);
}

void ReminderKeys(cairo_t* cr) {
    DrawPage(cr, "QUICK REMINDER", 1, 2, Hex(0x8a5ae8));
    ReminderCards(cr,
                  {{{60, "STEER", "Hold the arrow keys or W A S D to steer."},
                    {340, "FIRE", "Let go of Space or the mouse to fire."},
                    {620, "RESCUE", "Fly into the Nimbets to save them."}}},
                  [cr](int i, double x) {
                      // The pictures are placed from the x handed in for each card. This block
                      // spans x + 60 to x + 220, so its middle is x + 140, the same as the
                      // Nimbet's in the third card.
                      if (i == 0) {
                          ArrowKeys(cr, x + 115, 165, 50, Glyph::Up);
                      } else if (i == 1) {
                          Keycap(cr, x + 30, 240, 150, 50, "SPACE", Glyph::None, true);
                          ReleaseMark(cr, x + 105, 232);
                          Mouse(cr, x + 222, 240, 78);
                      } else {
                          // The glow comes first so that it forms a halo behind the Nimbet.
                          Glow(cr, x + 140, 230, 80, Hex(0x9fff9a), 0.6);
                          NimbetAt(cr, x + 140, 230, 110, false, 1);
                      }
                  });
}

void ReminderPauseKeys(cairo_t* cr) {
    DrawPage(cr, "PAUSE AND MISSION 4", 2, 2, Hex(0x3b8cf0));
    Keycap(cr, 70, 160, 84, 72, "Esc", Glyph::None, true);
    Keycap(cr, 166, 160, 72, 72, "P", Glyph::None, true);
    TextWrapped(cr,
                "Need a break? Press Esc or P, or click the button at the top right of the "
                "screen. Then choose:",
                270, 150, 620, 34, BodyText(26));
    PauseAnswers(cr, "carry on (Esc, P)");
    // The returned y tells where this paragraph ended, and the next one starts 10 below it. A
    // wording that wraps to more lines therefore pushes the last line down instead of running into
    // it.
    double y = TextWrapped(cr,
                           "Rescue every Nimbet of missions 1, 2 and 3 and the planet's fourth "
                           "mission opens!",
                           380, 372, 500, 34, StrongText(26, Hex(0xd8407a)));
    TextWrapped(cr, "F11 or Alt+Enter: full screen and back.", 380, y + 10, 500, 30, BodyText(22));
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
    StrokePath(cr, std::max(3.0, w / 28));
    cairo_save(cr);
    cairo_new_path(cr);
    // A second clip to the same circle keeps the ship and the Nimbet from sticking out of the
    // round patch.
    Circle(cr, w / 2, h / 2, r);
    cairo_clip(cr);
    // Positions and sizes are shares of the icon's size, so the picture scales with it; at 128 the
    // ship's scale is about 0.56. The Nimbet comes after the ship and so lies in front where they
    // meet.
    Ship(cr, w * 0.44, h * 0.62, w / 230.0, 0.3);
    NimbetAt(cr, w * 0.66, h * 0.36, w * 0.34, false, 1);
    cairo_restore(cr);
}

void Register() {
    using Fn = void (*)(cairo_t*);
    const std::pair<std::string_view, Fn> pages[] = {{desk::tutorial_2, KeysToSteer},
                                                     {desk::tutorial_3, ReleaseToFire},
                                                     {desk::tutorial_9, StatusBarKeys},
                                                     {desk::tutorial_4, ReminderKeys},
                                                     {desk::tutorial_11, ReminderPauseKeys}};
    // The lambda copies the function pointer, as the table is gone once Register returns. It drops
    // the size it is given because the pages are laid out in fixed coordinates for a picture of kW
    // x kH.
    for (const auto& [name, page] : pages)
        RegisterPicture({std::string(name), kW, kH,
                         [page](cairo_t* cr, double, double) { page(cr); },
                         AllEdges(Bleed::Opaque, "a tutorial page filling the screen")});
    RegisterPicture({std::string(desk::windowIcon), 128, 128, WindowIcon});
}
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::ui
