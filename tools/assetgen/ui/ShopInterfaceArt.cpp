// The select page's atlas: weapon and ship buttons, their locks, the turning circle behind each
// ship, the check mark and the launch pop-up with its yes and no buttons.
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Ships.h"
#include "ui/Weapons.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace si = AssetNames::shopInterface;

// A weapon button carries a dark tag at its lower left for the count label ("x20"), which
// the menu puts 6 px in from the left and 30 px up from the bottom, 70 x 24.
constexpr int kWeaponW = 130, kWeaponH = 120;
constexpr int kShipW = 164, kShipH = 120;

// The order matters: DrawWeaponButton uses these values as indexes into its colour and name
// tables, so a new weapon needs an entry in both at the same place, and a case in the switch.
enum class Weapon { Bullet, Bomb, Shield, Laser };

void DrawWeaponButton(cairo_t* cr, double w, double h, Weapon weapon) {
    const Rgb colours[] = {kButtonOrange, Hex(0xe8453c), Hex(0x2fb8e0), kButtonPink};
    const char* names[] = {"BULLET", "BOMB", "SHIELD", "LASER"};
    const Rgb colour = colours[int(weapon)];
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, 18, colour);
    // The window the weapon is shown in, under its name.
    const double ix = 12, iy = 30, iw = w - 24, ih = 52;
    // On a 130 x 120 button the window spans x 12 to 118 and y 30 to 82; the offsets and scales
    // below are chosen against that 106 x 52 space.
    DrawWindow(cr, ix, iy, iw, ih, 12, Hex(0x1d1640), Hex(0x3a2a7a), [&] {
        Glow(cr, w / 2, iy + ih / 2, 40, Lighter(colour, 0.3), 0.5);
        switch (weapon) {
            case Weapon::Bullet:
                // Each bullet is stepped 12 px right and 14 px down from the last. The third
                // starts at (44, 62) and, at 56 x 16, ends at (100, 78), still inside the window.
                for (int i = 0; i < 3; ++i) {
                    DrawAt(cr, 20 + i * 12, iy + 4 + i * 14, [&] { DrawBullet(cr, 56, 16); });
                }
                break;
            case Weapon::Bomb:
                // Scaled by 1.45, the 40 x 34 bomb becomes 58 x 49.3, so stepping back 29 from the
                // middle centres it and it just fits the 52 px height.
                DrawAt(cr, w / 2 - 29, iy + 1, 1.45, 1.45, [&] { DrawBomb(cr, 40, 34); });
                break;
            case Weapon::Shield:
                // The wall is far taller than the window, so the axes scale separately: 56 x 150
                // becomes about 39 x 48.
                DrawAt(cr, w / 2 - 16, iy + 2, 0.7, 0.32, [&] { DrawShieldWall(cr, 56, 150); });
                break;
            case Weapon::Laser:
                // The 32 px tail is stretched by iw / 32 to run the window's full width. It comes
                // before the head so that the head lies over its left end.
                DrawAt(cr, ix, iy + ih / 2 - 9, iw / 32.0, 1.5, [&] { DrawLaserTail(cr, 32, 12); });
                DrawAt(cr, ix - 6, iy + ih / 2 - 20, 0.9, 0.9, [&] { DrawLaserHead(cr, 60, 44); });
                break;
        }
    });
    const TextStyle s{.family = kCondensed, .size = 17, .outline = 2};
    TextCentred(cr, names[int(weapon)], w / 2, 17, s);
    // The tag for the count label.
    cairo_new_path(cr);
    // On a 120 px high button the tag covers y 89 to 114, which takes in the label's 90 to 114.
    RoundedRect(cr, 5, h - 31, 56, 25, 10);
    SetColour(cr, Hex(0x120e2a), 0.8);
    cairo_fill_preserve(cr);
    StrokePath(cr, 2);
}

void DrawShipButton(cairo_t* cr, double w, double h, ShipClass cls, int set) {
    const ShipModel& ship = ShipOf(cls, set);
    // Fit the whole frame, flames included, into the button with a margin.
    const double k = std::min((w - 12) / ship.artW, (h - 12) / ship.artH);
    cairo_save(cr);
    // This centres the scaled frame, not the body. The shift by bodyX and bodyY must follow the
    // scale because it is in the frame's own units, and it puts the origin where DrawShipBody
    // expects the body's corner.
    cairo_translate(cr, w / 2 - ship.artW * k / 2, h / 2 - ship.artH * k / 2);
    cairo_scale(cr, k, k);
    cairo_translate(cr, ship.bodyX, ship.bodyY);
    DrawShipBody(cr, ship, 0);
    cairo_restore(cr);
    // Set stars in the corner: one, two or three.
    for (int i = 0; i < set; ++i) {
        cairo_new_path(cr);
        Star(cr, 14 + i * 20, h - 14, 9, 4, 5);
        CartoonFill(cr, {kGold, 2, 0.5, 0});
    }
}

void DrawSquareLock(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 6, 18);
    SetColour(cr, Hex(0x120e2a), 0.62);
    cairo_fill_preserve(cr);
    StrokePath(cr, kOutlineWidth);
    // Diagonal warning stripes at the corners.
    cairo_save(cr);
    // Filling and stroking may leave no path behind, so the plate's outline is built again as the
    // clip that keeps the stripes inside its rounded corners. The restore after the loop lifts the
    // clip before the padlock is drawn.
    cairo_new_path(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 6, 18);
    cairo_clip(cr);
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        // With h = 120 the first stripe runs from x -10 to 4 at the bottom edge up to x 4 to 18 at
        // y 72. Each is 14 px wide and they repeat every 22 px, leaving gaps of 8.
        Polygon(cr, {{-10.0 + i * 22, h},
                     {4.0 + i * 22, h},
                     {-30.0 + i * 22 + h * 0.4, h * 0.6},
                     {-44.0 + i * 22 + h * 0.4, h * 0.6}});
        SetColour(cr, Hex(0xffd23f), 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    DrawPadlock(cr, w / 2, h / 2, 54);
}

// The height is ignored, so the region must be square. Everything is drawn about the centre, which
// keeps the rings in place as the picture turns.
void DrawShipCircle(cairo_t* cr, double w, double) {
    const double c = w / 2, R = w / 2 - 4;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    Glow(cr, 0, 0, R, Hex(0x6ec6ff), 0.3);
    cairo_new_path(cr);
    Circle(cr, 0, 0, R - 4);
    DashedStrokePath(cr, {22, 10, 6, 10}, 5, Hex(0x6ec6ff), 0.8, false);
    cairo_new_path(cr);
    Circle(cr, 0, 0, R - 16);
    SetColour(cr, kWhite, 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Three chevrons on the ring, so its turning shows.
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, i * 2 * M_PI / 3);
        cairo_new_path(cr);
        // The chevron is built pointing outward along the x axis, and the rotation carries it to
        // 0, 120 and 240 degrees. At w = 190 its tip reaches 92 of the 95 px available.
        Polygon(cr, {{R - 12, -8}, {R + 1, 0}, {R - 12, 8}});
        CartoonFill(cr, {Hex(0xffd23f), 2, 0.4, 0});
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void DrawCheck(cairo_t* cr, double w, double) {
    DrawRoundButton(cr, w / 2, w / 2, w / 2, kButtonGreen);
    DrawIcon(cr, Icon::Check, w / 2, w / 2 - 2, w * 0.6);
}

void DrawReadyPanel(cairo_t* cr, double w, double h) {
    DrawPanel(cr, 4, 4, w - 8, h - 8, 34);
    TextCentred(cr, "READY FOR TAKE-OFF?", w / 2, 64, HeadlineStyle(50, 4, 3));
    const TextStyle body{.size = 22, .fill = Hex(0xe8e4ff), .fillBottom = Hex(0xe8e4ff)};
    TextCentred(cr, "Your ship and weapon are set.", w / 2, 116, body);
    TextCentred(cr, "Launch the mission now?", w / 2, 146, body);
    // A small rocket between the answers.
    const ShipModel& ship = ShipOf(ShipClass::Light, 1);
    cairo_save(cr);
    cairo_translate(cr, w / 2 - 38, h - 92);
    cairo_scale(cr, 0.62, 0.62);
    cairo_translate(cr, ship.bodyX, ship.bodyY);
    // These three calls turn the ship about the point (62, 36) from its body's corner instead of
    // about the corner itself. With y running down, -0.35 radians lifts the nose by about 20
    // degrees.
    cairo_translate(cr, 124 / 2.0, 72 / 2.0);
    cairo_rotate(cr, -0.35);
    cairo_translate(cr, -124 / 2.0, -72 / 2.0);
    DrawShipBody(cr, ship, 0);
    cairo_restore(cr);
}

// A radius of half the body's height gives fully round ends. The caption sits 16 px right of the
// middle to leave room for the icon.
void DrawAnswer(cairo_t* cr, double w, double h, bool yes) {
    DrawButtonBody(cr, 2, 2, w - 4, h - 4, (h - 4) / 2, yes ? kButtonGreen : kButtonPink);
    DrawIcon(cr, yes ? Icon::Check : Icon::Cross, 38, h / 2 - 3, 34);
    DrawCaption(cr, yes ? "YES" : "NO", w / 2 + 16, h / 2 - 3, 34, true);
}

void RegisterShopInterface() {
    RegisterAtlas(
        {std::string(si::stem), [] {
             std::vector<RegionSpec> r;
             const std::pair<std::string_view, Weapon> weapons[] = {
                 {si::shop_wp_shopbullet, Weapon::Bullet},
                 {si::shop_wp_shopbomb, Weapon::Bomb},
                 {si::shop_wp_shopshield, Weapon::Shield},
                 {si::shop_wp_shoplaser, Weapon::Laser}};
             for (auto [name, weapon] : weapons) {
                 r.push_back({std::string(name), kWeaponW, kWeaponH,
                              [weapon](cairo_t* cr, double w, double h) {
                                  DrawWeaponButton(cr, w, h, weapon);
                              }});
             }
             // The stems must stay in ShipClass order, since cls indexes them and is also cast to
             // the class. For cls 1 and set 3 the region is the second stem with "3" appended,
             // showing the medium ship of set 3.
             const std::string_view stems[] = {si::shop_shipD_lv1_s, si::shop_shipD_lv1_m,
                                               si::shop_shipD_lv1_b};
             for (int cls = 0; cls < 3; ++cls) {
                 for (int set = 1; set <= 3; ++set) {
                     r.push_back({std::string(stems[cls]) + std::to_string(set), kShipW, kShipH,
                                  [cls, set](cairo_t* cr, double w, double h) {
                                      DrawShipButton(cr, w, h, ShipClass(cls), set);
                                  }});
                 }
             }
             // The lock takes the weapon button's size, not the ship button's.
             r.push_back({std::string(si::shop_ship_squlock), kWeaponW, kWeaponH, DrawSquareLock});
             r.push_back(Round({std::string(si::shop_ship_circle), 190, 190, DrawShipCircle}));
             r.push_back({std::string(si::shop_ship_check), 56, 56, DrawCheck});
             r.push_back({std::string(si::shop_ship_ready), 600, 300, DrawReadyPanel});
             r.push_back({std::string(si::shop_ship_yes), 170, 72,
                          [](cairo_t* cr, double w, double h) { DrawAnswer(cr, w, h, true); }});
             r.push_back({std::string(si::shop_ship_no), 170, 72,
                          [](cairo_t* cr, double w, double h) { DrawAnswer(cr, w, h, false); }});
             return r;
         }});
}
// The function is local to this file and nothing else here refers to it, so without this line the
// atlas would not be registered.
ASSETGEN_REGISTER(RegisterShopInterface);

}  // namespace
}  // namespace assetgen::ui
