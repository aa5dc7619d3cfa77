#pragma once
// Every asset name the game asks for from the interface, weapon and ship atlases, every single
// picture and every sound, written once: the screens, the asset generator and the asset tests
// all read these lists. The obstacle and planet atlases have their own list (ObstacleArtNames.h).
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace AssetNames {

namespace detail {
// The names of several lists as one list, in order.
template <std::size_t... N>
constexpr auto Join(const std::array<std::string_view, N>&... lists) {
    std::array<std::string_view, (N + ... + 0)> out{};
    std::size_t i = 0;
    ((std::copy(lists.begin(), lists.end(), out.begin() + i), i += N), ...);
    return out;
}
}  // namespace detail

// ---------------------------------------------------------------- interface atlases

namespace gameInterface {
inline constexpr std::string_view stem = "gameInterface";
inline constexpr std::string_view atlas = "gameInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "gameInterfaceAtlasXml";
inline constexpr std::string_view env_icon_weap = "env_icon_weap";
inline constexpr std::string_view env_icon_hpbar = "env_icon_hpbar";
inline constexpr std::string_view env_icon_hp = "env_icon_hp";
inline constexpr std::string_view env_icon_alian = "env_icon_alian";
inline constexpr std::string_view mission_btn_menue = "mission_btn_menue";
inline constexpr std::string_view mission_pause = "mission_pause";
inline constexpr std::string_view mission_btn_return = "mission_btn_return";
inline constexpr std::string_view mission_btn_continue = "mission_btn_continue";
inline constexpr std::string_view end_score_s = "end_score_s";
inline constexpr std::string_view end_score_a = "end_score_a";
inline constexpr std::string_view end_score_b = "end_score_b";
inline constexpr std::string_view end_score_c = "end_score_c";
inline constexpr std::array regions{env_icon_weap,      env_icon_hpbar,       env_icon_hp,
                                    env_icon_alian,     mission_btn_menue,    mission_pause,
                                    mission_btn_return, mission_btn_continue, end_score_s,
                                    end_score_a,        end_score_b,          end_score_c};
inline constexpr std::array<std::string_view, 0> prefixes{};
}  // namespace gameInterface

namespace homeInterface {
inline constexpr std::string_view stem = "homeInterface";
inline constexpr std::string_view atlas = "homeInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "homeInterfaceAtlasXml";
inline constexpr std::string_view inter_front_ani_aliB_ = "inter_front_ani_aliB_";
inline constexpr std::string_view inter_front_ani_aliG_ = "inter_front_ani_aliG_";
inline constexpr std::string_view inter_front_btn_start_001 = "inter_front_btn_start_001";
inline constexpr std::string_view inter_front_btn_logo_001 = "inter_front_btn_logo_001";
inline constexpr std::array regions{inter_front_btn_start_001, inter_front_btn_logo_001};
inline constexpr std::array prefixes{inter_front_ani_aliB_, inter_front_ani_aliG_};
}  // namespace homeInterface

namespace commonInterface {
inline constexpr std::string_view stem = "commonInterface";
inline constexpr std::string_view atlas = "commonInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "commonInterfaceAtlasXml";
inline constexpr std::string_view inter_com_ani_boy_nice = "inter_com_ani_boy_nice";
inline constexpr std::string_view mission_grade_s = "mission_grade_s";
inline constexpr std::string_view mission_grade_a = "mission_grade_a";
inline constexpr std::string_view mission_grade_b = "mission_grade_b";
inline constexpr std::string_view mission_grade_c = "mission_grade_c";
inline constexpr std::string_view inter_com_box_001 = "inter_com_box_001";
inline constexpr std::string_view inter_com_ani_circle_001 = "inter_com_ani_circle_001";
inline constexpr std::string_view inter_com_ani_boy_001 = "inter_com_ani_boy_001";
inline constexpr std::string_view inter_com_ani_girl_001 = "inter_com_ani_girl_001";
inline constexpr std::string_view inter_com_return = "inter_com_return";
inline constexpr std::string_view mission_btn_arrow_p = "mission_btn_arrow_p";
inline constexpr std::string_view mission_btn_arrow = "mission_btn_arrow";
inline constexpr std::string_view shop_ship_circlelock = "shop_ship_circlelock";
inline constexpr std::string_view env_icon_alian = "env_icon_alian";
inline constexpr std::string_view mission_cg_box = "mission_cg_box";
inline constexpr std::string_view mission_cg_box1 = "mission_cg_box1";
inline constexpr std::string_view mission_cg_box2 = "mission_cg_box2";
inline constexpr std::array regions{
    inter_com_ani_boy_nice, mission_grade_s,   mission_grade_a,          mission_grade_b,
    mission_grade_c,        inter_com_box_001, inter_com_ani_circle_001, inter_com_ani_boy_001,
    inter_com_ani_girl_001, inter_com_return,  mission_btn_arrow_p,      mission_btn_arrow,
    shop_ship_circlelock,   env_icon_alian,    mission_cg_box,           mission_cg_box1,
    mission_cg_box2};
inline constexpr std::array<std::string_view, 0> prefixes{};
}  // namespace commonInterface

namespace shopInterface {
inline constexpr std::string_view stem = "shopInterface";
inline constexpr std::string_view atlas = "shopInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "shopInterfaceAtlasXml";
inline constexpr std::string_view shop_wp_shopbullet = "shop_wp_shopbullet";
inline constexpr std::string_view shop_wp_shopbomb = "shop_wp_shopbomb";
inline constexpr std::string_view shop_wp_shopshield = "shop_wp_shopshield";
inline constexpr std::string_view shop_wp_shoplaser = "shop_wp_shoplaser";
// A ship button is its class's stem followed by the equipment set, "1" to "3".
inline constexpr std::string_view shop_shipD_lv1_s = "shop_shipD_lv1_s";
inline constexpr std::string_view shop_shipD_lv1_m = "shop_shipD_lv1_m";
inline constexpr std::string_view shop_shipD_lv1_b = "shop_shipD_lv1_b";
inline constexpr std::string_view shop_shipD_lv1_s1 = "shop_shipD_lv1_s1";
inline constexpr std::string_view shop_shipD_lv1_s2 = "shop_shipD_lv1_s2";
inline constexpr std::string_view shop_shipD_lv1_s3 = "shop_shipD_lv1_s3";
inline constexpr std::string_view shop_shipD_lv1_m1 = "shop_shipD_lv1_m1";
inline constexpr std::string_view shop_shipD_lv1_m2 = "shop_shipD_lv1_m2";
inline constexpr std::string_view shop_shipD_lv1_m3 = "shop_shipD_lv1_m3";
inline constexpr std::string_view shop_shipD_lv1_b1 = "shop_shipD_lv1_b1";
inline constexpr std::string_view shop_shipD_lv1_b2 = "shop_shipD_lv1_b2";
inline constexpr std::string_view shop_shipD_lv1_b3 = "shop_shipD_lv1_b3";
inline constexpr std::string_view shop_ship_squlock = "shop_ship_squlock";
inline constexpr std::string_view shop_ship_circle = "shop_ship_circle";
inline constexpr std::string_view shop_ship_check = "shop_ship_check";
inline constexpr std::string_view shop_ship_ready = "shop_ship_ready";
inline constexpr std::string_view shop_ship_yes = "shop_ship_yes";
inline constexpr std::string_view shop_ship_no = "shop_ship_no";
inline constexpr std::array regions{
    shop_wp_shopbullet, shop_wp_shopbomb,  shop_wp_shopshield, shop_wp_shoplaser, shop_shipD_lv1_s1,
    shop_shipD_lv1_s2,  shop_shipD_lv1_s3, shop_shipD_lv1_m1,  shop_shipD_lv1_m2, shop_shipD_lv1_m3,
    shop_shipD_lv1_b1,  shop_shipD_lv1_b2, shop_shipD_lv1_b3,  shop_ship_squlock, shop_ship_circle,
    shop_ship_check,    shop_ship_ready,   shop_ship_yes,      shop_ship_no};
inline constexpr std::array<std::string_view, 0> prefixes{};
}  // namespace shopInterface

namespace missionInterface {
inline constexpr std::string_view stem = "missionInterface";
inline constexpr std::string_view atlas = "missionInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "missionInterfaceAtlasXml";
// Planet buttons by planet index 0-19: "planet" + U + "/mission_planet" + U + "_00" + k.
inline constexpr std::array planetButtons{std::string_view("planet1/mission_planet1_001"),
                                          std::string_view("planet1/mission_planet1_002"),
                                          std::string_view("planet1/mission_planet1_003"),
                                          std::string_view("planet1/mission_planet1_004"),
                                          std::string_view("planet1/mission_planet1_005"),
                                          std::string_view("planet2/mission_planet2_001"),
                                          std::string_view("planet2/mission_planet2_002"),
                                          std::string_view("planet2/mission_planet2_003"),
                                          std::string_view("planet2/mission_planet2_004"),
                                          std::string_view("planet2/mission_planet2_005"),
                                          std::string_view("planet3/mission_planet3_001"),
                                          std::string_view("planet3/mission_planet3_002"),
                                          std::string_view("planet3/mission_planet3_003"),
                                          std::string_view("planet3/mission_planet3_004"),
                                          std::string_view("planet3/mission_planet3_005"),
                                          std::string_view("planet4/mission_planet4_001"),
                                          std::string_view("planet4/mission_planet4_002"),
                                          std::string_view("planet4/mission_planet4_003"),
                                          std::string_view("planet4/mission_planet4_004"),
                                          std::string_view("planet4/mission_planet4_005")};
inline constexpr std::string_view mission_btnstagebox = "mission_btnstagebox";
inline constexpr std::string_view mission_btnstageboxs = "mission_btnstageboxs";
inline constexpr std::string_view mission_btnstageboxlcok = "mission_btnstageboxlcok";
inline constexpr std::array regions = detail::Join(
    planetButtons, std::array{mission_btnstagebox, mission_btnstageboxs, mission_btnstageboxlcok});
inline constexpr std::array<std::string_view, 0> prefixes{};
}  // namespace missionInterface

// ---------------------------------------------------------------- weapons

namespace bullet {
inline constexpr std::string_view stem = "bullet";
inline constexpr std::string_view atlas = "bulletAtlasTexture";
inline constexpr std::string_view descriptor = "bulletAtlasXml";
inline constexpr std::string_view wp_atk_bullet_001 = "wp_atk_bullet_001";
inline constexpr std::string_view expr_2_ = "expr_2_";  // hit explosion
inline constexpr std::array regions{wp_atk_bullet_001};
inline constexpr std::array prefixes{expr_2_};
}  // namespace bullet

namespace bomb {
inline constexpr std::string_view stem = "bomb";
inline constexpr std::string_view atlas = "bombAtlasTexture";
inline constexpr std::string_view descriptor = "bombAtlasXml";
inline constexpr std::string_view wp_atk_bomb_001 = "wp_atk_bomb_001";
inline constexpr std::string_view expr_5_ = "expr_5_";  // blast
inline constexpr std::array regions{wp_atk_bomb_001};
inline constexpr std::array prefixes{expr_5_};
}  // namespace bomb

namespace shield {
inline constexpr std::string_view stem = "shield";
inline constexpr std::string_view atlas = "shieldAtlasTexture";
inline constexpr std::string_view descriptor = "shieldAtlasXml";
inline constexpr std::string_view wp_atk_shield_001 = "wp_atk_shield_001";
inline constexpr std::string_view expr_3_ = "expr_3_";  // impact flash
inline constexpr std::array regions{wp_atk_shield_001};
inline constexpr std::array prefixes{expr_3_};
}  // namespace shield

namespace laser {
inline constexpr std::string_view stem = "laser";
inline constexpr std::string_view atlas = "laserAtlasTexture";
inline constexpr std::string_view descriptor = "laserAtlasXml";
inline constexpr std::string_view wp_atk_laser_head = "wp_atk_laser_head";
inline constexpr std::string_view wp_atk_laser_tail = "wp_atk_laser_tail";
inline constexpr std::string_view expr_4_ = "expr_4_";  // shown on a struck obstacle
inline constexpr std::array regions{wp_atk_laser_head, wp_atk_laser_tail};
inline constexpr std::array prefixes{expr_4_};
}  // namespace laser

// ---------------------------------------------------------------- ships

namespace shipHit {
inline constexpr std::string_view stem = "shipHit";
inline constexpr std::string_view atlas = "shipHitAtlasTexture";
inline constexpr std::string_view descriptor = "shipHitAtlasXml";
inline constexpr std::string_view expr_6_ = "expr_6_";  // hit flash, as long as the knock-back
inline constexpr std::string_view expr_1_ = "expr_1_";  // destruction; also the black-hole puff
inline constexpr std::array<std::string_view, 0> regions{};
inline constexpr std::array prefixes{expr_6_, expr_1_};
}  // namespace shipHit

// One atlas per ship; its only run is the ship name followed by "_".
struct Ship {
    std::string_view stem, atlas, descriptor, shipName, prefix;
};
inline constexpr std::array<Ship, 9> ships{{
    {"shipS1", "shipS1AtlasTexture", "shipS1AtlasXml", "ship_lv1_s1", "ship_lv1_s1_"},
    {"shipS2", "shipS2AtlasTexture", "shipS2AtlasXml", "ship_lv1_s2", "ship_lv1_s2_"},
    {"shipS3", "shipS3AtlasTexture", "shipS3AtlasXml", "ship_lv1_s3", "ship_lv1_s3_"},
    {"shipM1", "shipM1AtlasTexture", "shipM1AtlasXml", "ship_lv1_m1", "ship_lv1_m1_"},
    {"shipM2", "shipM2AtlasTexture", "shipM2AtlasXml", "ship_lv1_m2", "ship_lv1_m2_"},
    {"shipM3", "shipM3AtlasTexture", "shipM3AtlasXml", "ship_lv1_m3", "ship_lv1_m3_"},
    {"shipB1", "shipB1AtlasTexture", "shipB1AtlasXml", "ship_lv1_b1", "ship_lv1_b1_"},
    {"shipB2", "shipB2AtlasTexture", "shipB2AtlasXml", "ship_lv1_b2", "ship_lv1_b2_"},
    {"shipB3", "shipB3AtlasTexture", "shipB3AtlasXml", "ship_lv1_b3", "ship_lv1_b3_"},
}};

// ---------------------------------------------------------------- single pictures

namespace pictures {
inline constexpr std::string_view logo = "logo";
inline constexpr std::string_view loadingIcon = "loadingIcon";
inline constexpr std::string_view mainMenuBG = "mainMenuBG";
inline constexpr std::string_view FirstU1BgImg = "FirstU1BgImg";
inline constexpr std::string_view SecondU1BgImg = "SecondU1BgImg";
inline constexpr std::string_view FirstU2BgImg = "FirstU2BgImg";
inline constexpr std::string_view SecondU2BgImg = "SecondU2BgImg";
inline constexpr std::string_view FirstU3BgImg = "FirstU3BgImg";
inline constexpr std::string_view SecondU3BgImg = "SecondU3BgImg";
inline constexpr std::string_view FirstU4BgImg = "FirstU4BgImg";
inline constexpr std::string_view SecondU4BgImg = "SecondU4BgImg";
// Strips by universe 1-4: the first and the second half of one seamless loop.
inline constexpr std::array firstStrips{FirstU1BgImg, FirstU2BgImg, FirstU3BgImg, FirstU4BgImg};
inline constexpr std::array secondStrips{SecondU1BgImg, SecondU2BgImg, SecondU3BgImg,
                                         SecondU4BgImg};
// Planet pictures by universe 1-4 and planet 2-5 of it: universePlanets[u - 1][k - 2].
inline constexpr std::array<std::array<std::string_view, 4>, 4> universePlanets{{
    {"universe1Planet2", "universe1Planet3", "universe1Planet4", "universe1Planet5"},
    {"universe2Planet2", "universe2Planet3", "universe2Planet4", "universe2Planet5"},
    {"universe3Planet2", "universe3Planet3", "universe3Planet4", "universe3Planet5"},
    {"universe4Planet2", "universe4Planet3", "universe4Planet4", "universe4Planet5"},
}};
inline constexpr std::string_view warningSign = "warningSign";
inline constexpr std::string_view blackHole = "blackHole";
inline constexpr std::string_view maleHappy = "maleHappy";
inline constexpr std::string_view maleNormal = "maleNormal";
inline constexpr std::string_view maleShock = "maleShock";
inline constexpr std::string_view femaleHappy = "femaleHappy";
inline constexpr std::string_view femaleNormal = "femaleNormal";
inline constexpr std::string_view femaleShock = "femaleShock";
inline constexpr std::string_view maleBox = "maleBox";
inline constexpr std::string_view femaleBox = "femaleBox";
inline constexpr std::string_view goodEnding = "goodEnding";
inline constexpr std::string_view goodEndBubble = "goodEndBubble";
inline constexpr std::string_view gameMenuBG = "gameMenuBG";
inline constexpr std::string_view menuScreenBG = "menuScreenBG";
inline constexpr std::string_view badEnding = "badEnding";
inline constexpr std::string_view bigBubble = "bigBubble";
// Tutorial pages by number 1-11: tutorialPages[n - 1].
inline constexpr std::array tutorialPages{
    std::string_view("tutorial_1"),  std::string_view("tutorial_2"), std::string_view("tutorial_3"),
    std::string_view("tutorial_4"),  std::string_view("tutorial_5"), std::string_view("tutorial_6"),
    std::string_view("tutorial_7"),  std::string_view("tutorial_8"), std::string_view("tutorial_9"),
    std::string_view("tutorial_10"), std::string_view("tutorial_11")};
inline constexpr std::string_view tutorial_bt = "tutorial_bt";
inline constexpr std::string_view tutorial_bt_prev = "tutorial_bt_prev";
inline constexpr std::string_view allPlanetCG = "allPlanetCG";
inline constexpr std::string_view allStageCG = "allStageCG";

inline constexpr std::array all =
    detail::Join(std::array{logo, loadingIcon, mainMenuBG}, firstStrips, secondStrips,
                 universePlanets[0], universePlanets[1], universePlanets[2], universePlanets[3],
                 std::array{warningSign, blackHole, maleHappy, maleNormal, maleShock, femaleHappy,
                            femaleNormal, femaleShock, maleBox, femaleBox, goodEnding,
                            goodEndBubble, gameMenuBG, menuScreenBG, badEnding, bigBubble},
                 tutorialPages, std::array{tutorial_bt, tutorial_bt_prev, allPlanetCG, allStageCG});
static_assert(all.size() == 58);
}  // namespace pictures

// Pictures of the desktop build only: the window's icon, and the tutorial pages that show the
// keyboard and mouse instead of tilting and touching, each standing in for the page of its
// number.
namespace desktop {
inline constexpr std::string_view windowIcon = "windowIcon";
inline constexpr std::string_view tutorial_2 = "tutorial_2_desktop";
inline constexpr std::string_view tutorial_3 = "tutorial_3_desktop";
inline constexpr std::string_view tutorial_4 = "tutorial_4_desktop";
inline constexpr std::string_view tutorial_11 = "tutorial_11_desktop";
inline constexpr std::array all{windowIcon, tutorial_2, tutorial_3, tutorial_4, tutorial_11};
}  // namespace desktop

// ---------------------------------------------------------------- sounds

namespace music {
inline constexpr std::string_view gameMenuBGM = "gameMenuBGM";
inline constexpr std::string_view stage1BGM = "stage1BGM";
inline constexpr std::string_view stage2BGM = "stage2BGM";
inline constexpr std::string_view stage3BGM = "stage3BGM";
inline constexpr std::string_view stage4BGM = "stage4BGM";
inline constexpr std::array all{gameMenuBGM, stage1BGM, stage2BGM, stage3BGM, stage4BGM};
}  // namespace music

namespace effects {
inline constexpr std::string_view SE_Btn = "SE_Btn";
inline constexpr std::string_view SE_Alarm = "SE_Alarm";
inline constexpr std::string_view SE_Gun = "SE_Gun";
inline constexpr std::string_view SE_Bomb = "SE_Bomb";
inline constexpr std::string_view SE_Laser = "SE_Laser";
inline constexpr std::string_view SE_Shield = "SE_Shield";
inline constexpr std::string_view SE_Explosion = "SE_Explosion";
inline constexpr std::string_view SE_Saved = "SE_Saved";
inline constexpr std::string_view SE_Crash = "SE_Crash";
inline constexpr std::string_view SE_Elimination = "SE_Elimination";
inline constexpr std::string_view SE_GNimbet = "SE_GNimbet";
inline constexpr std::string_view SE_Wood = "SE_Wood";
inline constexpr std::string_view SE_Bell = "SE_Bell";
inline constexpr std::array all{SE_Btn,     SE_Alarm,     SE_Gun,   SE_Bomb,  SE_Laser,
                                SE_Shield,  SE_Explosion, SE_Saved, SE_Crash, SE_Elimination,
                                SE_GNimbet, SE_Wood,      SE_Bell};
}  // namespace effects

// ---------------------------------------------------------------- fonts

// The files behind the two typefaces, regular and bold, under the asset folder.
namespace fonts {
inline constexpr std::string_view arialRegular = "fonts/LiberationSans-Regular.ttf";
inline constexpr std::string_view arialBold = "fonts/LiberationSans-Bold.ttf";
inline constexpr std::string_view impact = "fonts/RobotoCondensed-Bold.ttf";
inline constexpr std::array all{arialRegular, arialBold, impact};
}  // namespace fonts

}  // namespace AssetNames
