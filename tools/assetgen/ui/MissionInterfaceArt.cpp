// The planet and mission pages' atlas: the twenty planet buttons, the mission buttons (a
// number goes on the ordinary ones), the special sixth mission and the mission lock.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Planets.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace mi = AssetNames::missionInterface;

constexpr int kPlanetButton = 170;
// Shared by the ordinary key, the special key and the lock, so that all three have the same
// outline size.
constexpr int kMissionButton = 150;

void DrawPlanetButton(cairo_t* cr, double w, int planet) {
    // A ringed planet gets a smaller body, which leaves room for its ring inside the button.
    const double c = w / 2, r = HasRing(planet) ? 50 : 60;
    // An orbit line around the planet, tilted like the rings.
    cairo_save(cr);
    // The transform applies only while the path is built. Restoring before the stroke keeps the
    // path but gives the dashes an even width; stroking under the 0.34 scale would flatten them.
    cairo_translate(cr, c, c + 4);
    cairo_rotate(cr, -0.3);
    cairo_scale(cr, 1, 0.34);
    cairo_new_path(cr);
    Circle(cr, 0, 0, w / 2 - 6);
    cairo_restore(cr);
    DashedStrokePath(cr, {6, 6}, 2, Hex(0x9fd8ff), 0.45, false);
    // Painted after the orbit line, so the planet covers the part that crosses it.
    DrawPlanet(cr, planet, c, c, r);
}

// The screen of a mission key: the number label sits in its middle.
void DrawMissionKey(cairo_t* cr, double w, double h, Rgb colour, Rgb screenTop, Rgb screenBottom) {
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, 26, colour);
    cairo_new_path(cr);
    // The screen sits 16 px from the top but 28 px from the bottom: on a 150 px key it spans y =
    // 16 to 122, the same range the gradient uses.
    RoundedRect(cr, 18, 16, w - 36, h - 44, 18);
    SetVerticalGradient(cr, 16, h - 28, screenTop, screenBottom);
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    cairo_new_path(cr);
    RoundedRect(cr, 26, 21, w - 52, 12, 6);
    SetColour(cr, kWhite, 0.22);
    cairo_fill(cr);
}

void DrawMissionBox(cairo_t* cr, double w, double h) {
    DrawMissionKey(cr, w, h, kButtonBlue, Hex(0x2a1b5e), Hex(0x4a2f8f));
    // The star field's area keeps at least 6 px inside the screen's edges.
    DrawStars(cr, 24, 24, w - 48, h - 58, 10, 31, Hex(0x9fd8ff));
}

void DrawSpecialMissionBox(cairo_t* cr, double w, double h) {
    DrawMissionKey(cr, w, h, kGold, Hex(0x6a1f1a), Hex(0xc0402a));
    // The centre of the screen, not of the key: 16 + 106 / 2 = 69 at a height of 150, where the
    // key's own middle is 75.
    const double cx = w / 2, cy = 16 + (h - 44) / 2;
    // A blazing star: the hardest mission of the planet.
    for (int i = 0; i < 10; ++i) {
        // Ten wedges of 18 degrees start 36 degrees apart, so rays and gaps are equally wide.
        // Their radius of 48 stays within the screen's half height of 53.
        const double a = i * M_PI / 5;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, 48, a, a + M_PI / 10);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xffd23f), 0.35);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    Star(cr, cx, cy + 2, 36, 16, 5);
    CartoonFill(cr, {Hex(0xffe04a), kOutlineWidth, 0.5, 0.15});
    const TextStyle s{.family = kCondensed,
                      .size = 22,
                      .fill = Hex(0xe8453c),
                      .fillBottom = Hex(0xa82a2a),
                      .outline = 0};
    TextCentred(cr, "EX", cx, cy + 5, s);
    Sparkle(cr, w - 32, 28, 9, kWhite);
    Sparkle(cr, 32, h - 46, 7, kWhite);
}

void DrawMissionLock(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 6, 26);
    // Partly transparent, so a key drawn beneath the lock still shows through.
    SetColour(cr, Hex(0x120e2a), 0.7);
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    // Two chains across the key.
    for (double dir : {-1.0, 1.0}) {
        cairo_save(cr);
        cairo_translate(cr, w / 2, h / 2);
        cairo_rotate(cr, dir * 0.62);
        // Eleven links 15 px apart and 18 px long overlap into a chain. It reaches 75 + 9 = 84 px
        // from the centre, which at this tilt is about 68 px sideways, inside the 75 px half
        // width.
        for (int i = -5; i <= 5; ++i) {
            cairo_new_path(cr);
            // Odd links are flatter, as if seen edge on; a negative odd i gives -1, which also
            // counts as true.
            Ellipse(cr, i * 15, 0, 9, i % 2 ? 4.5 : 6.5);
            SetColour(cr, kOutline);
            cairo_set_line_width(cr, 7);
            cairo_stroke_preserve(cr);
            SetColour(cr, Hex(0xb8b4d0));
            cairo_set_line_width(cr, 3.5);
            cairo_stroke(cr);
        }
        cairo_restore(cr);
    }
    // Drawn last to cover the point where the chains cross.
    DrawPadlock(cr, w / 2, h / 2, 70);
}

void RegisterMissionInterface() {
    RegisterAtlas({std::string(mi::stem), [] {
                       std::vector<RegionSpec> r;
                       for (size_t planet = 0; planet < mi::planetButtons.size(); ++planet) {
                           // The position in planetButtons is also the planet number handed to
                           // DrawPlanet, so reordering the names changes which planet each button
                           // shows. The lambda copies the index, giving each button its own.
                           r.push_back(
                               Round({std::string(mi::planetButtons[planet]), kPlanetButton,
                                      kPlanetButton, [planet](cairo_t* cr, double w, double) {
                                          DrawPlanetButton(cr, w, int(planet));
                                      }}));
                       }
                       r.push_back({std::string(mi::mission_btnstagebox), kMissionButton,
                                    kMissionButton, DrawMissionBox});
                       r.push_back({std::string(mi::mission_btnstageboxs), kMissionButton,
                                    kMissionButton, DrawSpecialMissionBox});
                       r.push_back({std::string(mi::mission_btnstageboxlcok), kMissionButton,
                                    kMissionButton, DrawMissionLock});
                       return r;
                   }});
}
ASSETGEN_REGISTER(RegisterMissionInterface);

}  // namespace
}  // namespace assetgen::ui
