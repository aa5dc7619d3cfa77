// The mission's interface atlas: status bar icons and hull gauge, the pause panel's title and
// buttons (also used by the results and failure screens) and the results' grade badges.
#include <string>

#include "AssetNames.h"
#include "draw/Draw.h"
#include "ui/Widgets.h"

namespace assetgen::ui {
namespace {

namespace gi = AssetNames::gameInterface;

// Status bar pieces stand in a 52 px high row; the hull gauge's fill sits 3 px in from the
// frame's left and 5 px down, and is 6 px narrower and 10 px lower than the frame.
constexpr int kIcon = 52;
constexpr int kBarW = 200, kBarH = 36;
// The round buttons fill their regions and are declared round, so the touch area is the drawn
// circle, rim and all. At 70 px the pause panel's continue button at x 445 stands centred under
// the 440 px title at x 260, and the menu button, shown at 0.8 from x 895 as the status bar's
// pause button, ends 9 px inside the screen's right edge.
constexpr int kButton = 70;
constexpr int kBadge = 150;

void DrawPauseTitle(cairo_t* cr, double w, double h) {
    DrawPanel(cr, 20, 14, w - 40, h - 28, 30);
    TextCentred(cr, "PAUSE", w / 2, h / 2, HeadlineStyle(70, 5, 4));
    DrawIcon(cr, Icon::Pause, 62, h / 2, 40, Hex(0x9fd8ff));
    DrawIcon(cr, Icon::Pause, w - 62, h / 2, 40, Hex(0x9fd8ff));
}

void RoundIconButton(cairo_t* cr, double w, Rgb colour, Icon icon) {
    DrawRoundButton(cr, w / 2, w / 2, w / 2, colour);
    DrawIcon(cr, icon, w / 2, w / 2 - 3, w * 0.5);
}

void RegisterGameInterface() {
    RegisterAtlas(
        {std::string(gi::stem), [] {
             std::vector<RegionSpec> r{
                 {std::string(gi::env_icon_weap), kIcon, kIcon, DrawAmmoIcon},
                 {std::string(gi::env_icon_hpbar), kBarW, kBarH, DrawHullFrame,
                  AllEdges(Bleed::Ink, "the hull gauge's frame, drawn to its region's size")},
                 {std::string(gi::env_icon_hp), kBarW - 6, kBarH - 10, DrawHullFill,
                  AllEdges(Bleed::Ink, "the hull gauge's fill, stretched sideways in its trough")},
                 {std::string(gi::env_icon_alian), kIcon, kIcon,
                  [](cairo_t* cr, double w, double) { DrawNimbetIcon(cr, w / 2, w / 2, w / 2); }},
                 Round({std::string(gi::mission_btn_menue), kButton, kButton,
                        [](cairo_t* cr, double w, double) {
                            RoundIconButton(cr, w, kButtonBlue, Icon::Menu);
                        }}),
                 Round({std::string(gi::mission_btn_return), kButton, kButton,
                        [](cairo_t* cr, double w, double) {
                            RoundIconButton(cr, w, kButtonOrange, Icon::Retry);
                        }}),
                 Round({std::string(gi::mission_btn_continue), kButton, kButton,
                        [](cairo_t* cr, double w, double) {
                            RoundIconButton(cr, w, kButtonGreen, Icon::Play);
                        }}),
                 {std::string(gi::mission_pause), 440, 110, DrawPauseTitle},
             };
             const std::pair<std::string_view, char> grades[] = {{gi::end_score_s, 'S'},
                                                                 {gi::end_score_a, 'A'},
                                                                 {gi::end_score_b, 'B'},
                                                                 {gi::end_score_c, 'C'}};
             for (auto [name, grade] : grades) {
                 r.push_back(
                     {std::string(name), kBadge, kBadge, [grade](cairo_t* cr, double w, double) {
                          DrawGradeBadge(cr, grade, w / 2, w / 2, w / 2 - 2);
                      }});
             }
             return r;
         }});
}
ASSETGEN_REGISTER(RegisterGameInterface);

}  // namespace
}  // namespace assetgen::ui
