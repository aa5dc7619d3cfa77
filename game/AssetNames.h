/*
 * Fixes at compile time the names by which pictures, atlas regions, sounds and fonts are found,
 * and builds the few that are derived from others. An atlas has a picture name and a descriptor
 * name; what must lie inside it is given as whole region names, as frame-run prefixes, or for the
 * obstacles as Request lists built on demand. AssetCheck walks the joined lists, adds the file
 * endings and looks up an atlas's requests by its picture name. Many tables are read by position,
 * such as planet - 1, universe - 1 or ship class and set, so the order of their entries is part of
 * their meaning.
 */
#pragma once
// Every asset name the game asks for, written once: the 40 atlases with their regions and frame
// runs, the obstacles' runs, every single picture, sound and font. The screens, the asset
// generator and the asset tests all read these lists; nothing else in the game spells a name.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace AssetNames {

namespace detail {
// The names of several lists as one list, in order.
template <std::size_t... N>
constexpr auto Join(const std::array<std::string_view, N>&... lists) {
    // The fold adds up the list sizes, and the final 0 keeps the sum valid when no list is given.
    // Two lists of 20 and 3 names make an array of 23.
    std::array<std::string_view, (N + ... + 0)> out{};
    // The place where the next list begins. The comma fold runs from left to right, so each copy
    // starts where the one before it ended: with lists of 20 and 3 names the copies start at 0 and
    // 20, and i ends at 23.
    std::size_t i = 0;
    ((std::copy(lists.begin(), lists.end(), out.begin() + i), i += N), ...);
    return out;
}
}  // namespace detail

// ---------------------------------------------------------------- interface atlases

namespace gameInterface {
inline constexpr std::string_view stem = "gameInterface";
// Used twice by AssetCheck: with ".png" added it is the picture's file, and as it stands it is the
// key of the atlas in the request map. Two atlases with the same name would share one entry there.
inline constexpr std::string_view atlas = "gameInterfaceAtlasTexture";
// The descriptor's file without its ".xml". It has to belong to the picture above, since
// AssetCheck holds the regions against that picture's size.
inline constexpr std::string_view descriptor = "gameInterfaceAtlasXml";
inline constexpr std::string_view env_icon_weap = "env_icon_weap";
inline constexpr std::string_view env_icon_hpbar = "env_icon_hpbar";
// Also the beginning of env_icon_hpbar. Regions are compared whole, so neither can stand in for
// the other in the check.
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
// What AssetCheck asks of this atlas. A name declared above but left out here still compiles and
// can be used, yet its absence from the atlas would not be noticed before the first screen.
inline constexpr std::array regions{env_icon_weap,      env_icon_hpbar,       env_icon_hp,
                                    env_icon_alian,     mission_btn_menue,    mission_pause,
                                    mission_btn_return, mission_btn_continue, end_score_s,
                                    end_score_a,        end_score_b,          end_score_c};
// Empty, but present so that this atlas can be handed to Asked in the same way as those with runs.
// The type is written out because there is no element to deduce it from.
inline constexpr std::array<std::string_view, 0> prefixes{};
}  // namespace gameInterface

namespace homeInterface {
inline constexpr std::string_view stem = "homeInterface";
inline constexpr std::string_view atlas = "homeInterfaceAtlasTexture";
inline constexpr std::string_view descriptor = "homeInterfaceAtlasXml";
// A run is given by what its frame names have in common, up to and including the underscore; the
// frame number follows it in the atlas.
inline constexpr std::string_view inter_front_ani_aliB_ = "inter_front_ani_aliB_";
inline constexpr std::string_view inter_front_ani_aliG_ = "inter_front_ani_aliG_";
inline constexpr std::string_view inter_front_btn_start_001 = "inter_front_btn_start_001";
inline constexpr std::string_view inter_front_btn_logo_001 = "inter_front_btn_logo_001";
// Both names end in a frame number but are asked for as single regions: exactly these must exist,
// and no later frame is looked for.
inline constexpr std::array regions{inter_front_btn_start_001, inter_front_btn_logo_001};
// AssetCheck asks each of these as a run of at least one frame, so one region beginning with the
// prefix is enough to pass. A shortened run is not noticed here.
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
// The same region name as in gameInterface. Each atlas is checked against its own list, so both
// atlases must hold it.
inline constexpr std::string_view env_icon_alian = "env_icon_alian";
inline constexpr std::string_view mission_cg_box = "mission_cg_box";
inline constexpr std::string_view mission_cg_box1 = "mission_cg_box1";
inline constexpr std::string_view mission_cg_box2 = "mission_cg_box2";
// The order carries no meaning here: AssetCheck searches the descriptor's sorted regions for one
// name at a time.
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
// The three stems stay out of regions, because only finished names are asked of the atlas: this
// one with "2" added gives "shop_shipD_lv1_m2".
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
// By ship class (light, medium, heavy) and equipment set 1-3: shipButtons[class][set - 1].
inline constexpr std::array<std::array<std::string_view, 3>, 3> shipButtons{{
    {shop_shipD_lv1_s1, shop_shipD_lv1_s2, shop_shipD_lv1_s3},
    {shop_shipD_lv1_m1, shop_shipD_lv1_m2, shop_shipD_lv1_m3},
    {shop_shipD_lv1_b1, shop_shipD_lv1_b2, shop_shipD_lv1_b3},
}};
// The remaining pictures do not depend on ship class or set, so they have no place in the
// shipButtons table.
inline constexpr std::string_view shop_ship_squlock = "shop_ship_squlock";
inline constexpr std::string_view shop_ship_circle = "shop_ship_circle";
inline constexpr std::string_view shop_ship_check = "shop_ship_check";
inline constexpr std::string_view shop_ship_ready = "shop_ship_ready";
inline constexpr std::string_view shop_ship_yes = "shop_ship_yes";
inline constexpr std::string_view shop_ship_no = "shop_ship_no";
// The nine ship buttons are listed again one by one, as nothing derives this list from
// shipButtons. A button added to that table has to be added here too, or the check passes without
// it.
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
// These three are outside planetButtons so that its index stays the planet index.
inline constexpr std::string_view mission_btnstagebox = "mission_btnstagebox";
inline constexpr std::string_view mission_btnstageboxs = "mission_btnstageboxs";
// This spelling is looked up in the descriptor letter for letter, so it can change only together
// with the name in the atlas.
inline constexpr std::string_view mission_btnstageboxlcok = "mission_btnstageboxlcok";
// Joined so that a planet button is written once: 20 buttons and 3 boxes give 23 names. The
// buttons come first, so positions 0-19 are still planet indices: position 7 is
// "planet2/mission_planet2_003", the third planet of the second universe. The part before the
// slash belongs to the region name.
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
// A single region in spite of the frame number in its name: it is compared whole, and no frame 002
// is required.
inline constexpr std::array regions{wp_atk_bullet_001};
// The array's type and size come from its one element. Asked turns this into a run request, while
// the name in regions becomes a request for one exact region.
inline constexpr std::array prefixes{expr_2_};
}  // namespace bullet

namespace bomb {
inline constexpr std::string_view stem = "bomb";
inline constexpr std::string_view atlas = "bombAtlasTexture";
inline constexpr std::string_view descriptor = "bombAtlasXml";
inline constexpr std::string_view wp_atk_bomb_001 = "wp_atk_bomb_001";
inline constexpr std::string_view expr_5_ = "expr_5_";  // blast
// Picture and blast share an atlas but are asked for differently, this one by its full name and
// the blast by the beginning of its frame names.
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
// The expr_ runs differ only by their number, and each is asked of its own atlas; this one placed
// in another weapon's list would be reported as lacking there.
inline constexpr std::array prefixes{expr_3_};
}  // namespace shield

namespace laser {
inline constexpr std::string_view stem = "laser";
inline constexpr std::string_view atlas = "laserAtlasTexture";
inline constexpr std::string_view descriptor = "laserAtlasXml";
inline constexpr std::string_view wp_atk_laser_head = "wp_atk_laser_head";
inline constexpr std::string_view wp_atk_laser_tail = "wp_atk_laser_tail";
inline constexpr std::string_view expr_4_ = "expr_4_";  // shown on a struck obstacle
// Head and tail are two separate regions, and the check fails if either is lacking.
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
// This atlas is asked for runs and no single region.
inline constexpr std::array<std::string_view, 0> regions{};
// Each run is looked for by itself, so an atlas holding just one of them is reported with the name
// of the other.
inline constexpr std::array prefixes{expr_6_, expr_1_};
}  // namespace shipHit

// One atlas per ship; its only run is the ship name followed by "_".
struct Ship {
    // Filled by position in the table below, and all five have the same type, so two swapped names
    // would compile. The prefix is stored beside shipName because a string_view cannot be joined
    // to "_" without making a new string. The views refer to string literals, which last as long
    // as the program.
    std::string_view stem, atlas, descriptor, shipName, prefix;
};
// Ordered by class, then by equipment set: three S, three M, three B. ShipOf computes positions
// from this order, so a row must not be moved or inserted.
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
// Ship class 0 light, 1 medium, 2 heavy, of equipment set 1-3.
constexpr const Ship& ShipOf(int shipClass, int set) {
    // Three sets per class make the row: medium with set 2 gives 3 * 1 + 2 - 1 = 4, which is
    // shipM2. The index is not checked, so the caller must keep to class 0-2 and set 1-3; set 4 of
    // the light class would give row 3, shipM1, and set 0 of it would wrap round to a huge index.
    return ships[static_cast<std::size_t>(3 * shipClass + set - 1)];
}

// ---------------------------------------------------------------- obstacles

// The item atlas: the three Nimbets and the regular, special and universe pools.
namespace item {
// There are no regions or prefixes lists here: what this atlas must hold comes from
// obstacles::ItemAtlasRequests, since some of its names are put together from parts.
inline constexpr std::string_view stem = "item";
inline constexpr std::string_view atlas = "itemAtlasTexture";
inline constexpr std::string_view descriptor = "itemAtlasXml";
}  // namespace item

// One atlas per planet, planet 1 first: its own obstacles with their resting pictures and
// bullets.
struct Atlas {
    // The same three names that each atlas namespace declares, in the same order, so that atlases
    // of every kind can stand in one list.
    std::string_view stem, atlas, descriptor;
};
// Planet p is at p - 1, the same position as in planetPrefixes and kPlanetObstacles; the three
// tables must stay in step.
inline constexpr std::array<Atlas, 20> planets{{
    {"stage1", "stage1AtlasTexture", "stage1AtlasXml"},
    {"stage2", "stage2AtlasTexture", "stage2AtlasXml"},
    {"stage3", "stage3AtlasTexture", "stage3AtlasXml"},
    {"stage4", "stage4AtlasTexture", "stage4AtlasXml"},
    {"stage5", "stage5AtlasTexture", "stage5AtlasXml"},
    {"stage6", "stage6AtlasTexture", "stage6AtlasXml"},
    {"stage7", "stage7AtlasTexture", "stage7AtlasXml"},
    {"stage8", "stage8AtlasTexture", "stage8AtlasXml"},
    {"stage9", "stage9AtlasTexture", "stage9AtlasXml"},
    {"stage10", "stage10AtlasTexture", "stage10AtlasXml"},
    {"stage11", "stage11AtlasTexture", "stage11AtlasXml"},
    {"stage12", "stage12AtlasTexture", "stage12AtlasXml"},
    {"stage13", "stage13AtlasTexture", "stage13AtlasXml"},
    {"stage14", "stage14AtlasTexture", "stage14AtlasXml"},
    {"stage15", "stage15AtlasTexture", "stage15AtlasXml"},
    {"stage16", "stage16AtlasTexture", "stage16AtlasXml"},
    {"stage17", "stage17AtlasTexture", "stage17AtlasXml"},
    {"stage18", "stage18AtlasTexture", "stage18AtlasXml"},
    {"stage19", "stage19AtlasTexture", "stage19AtlasXml"},
    {"stage20", "stage20AtlasTexture", "stage20AtlasXml"},
}};

// The runs the obstacles show, by the names the level records give them, and what goes with
// them. A run is its pool's prefix, its pool number and runEnd; its first frame is the still.
namespace obstacles {

// Sizes the obstacle tables and bounds AssetCheck's loop over the planets, which also indexes
// planets. That table's length is written on its own, so the two have to change together.
inline constexpr int kPlanets = 20;

// The pool prefixes are the first part of RunName: universePrefix with 2 gives "u1_obs_2_", the
// same text as the constant u1_obs_2_.
inline constexpr std::string_view regularPrefix = "obs_";
inline constexpr std::string_view specialPrefix = "s_obs_";
inline constexpr std::string_view universePrefix = "u1_obs_";
// By planet - 1, so planet 12 is at index 11, and RunName with pool number 1 gives
// "st12_obs_special_1_".
inline constexpr std::array<std::string_view, kPlanets> planetPrefixes{
    std::string_view("st1_obs_special_"),  std::string_view("st2_obs_special_"),
    std::string_view("st3_obs_special_"),  std::string_view("st4_obs_special_"),
    std::string_view("st5_obs_special_"),  std::string_view("st6_obs_special_"),
    std::string_view("st7_obs_special_"),  std::string_view("st8_obs_special_"),
    std::string_view("st9_obs_special_"),  std::string_view("st10_obs_special_"),
    std::string_view("st11_obs_special_"), std::string_view("st12_obs_special_"),
    std::string_view("st13_obs_special_"), std::string_view("st14_obs_special_"),
    std::string_view("st15_obs_special_"), std::string_view("st16_obs_special_"),
    std::string_view("st17_obs_special_"), std::string_view("st18_obs_special_"),
    std::string_view("st19_obs_special_"), std::string_view("st20_obs_special_")};
// Closes the pool number. Runs are matched by the beginning of a region's name, and without this
// "obs_1" would also match the frames of "obs_10_".
inline constexpr std::string_view runEnd = "_";
// Part of the region name inside the atlas, not a folder on disk. The runs themselves are named
// without it, so SpecialRun and SpecialBase put it in front.
inline constexpr std::string_view kSpecialFolder = "special/";
inline constexpr std::string_view kBasePrefix = "base_";
inline constexpr std::string_view kBulletPrefix = "b_";
// Three digits with leading zeros, so that frames sorted by name also stand in number order: "002"
// comes before "010".
inline constexpr std::string_view kFirstFrame = "001";

// The three alien runs have no pool number, so RunName cannot make them and they are spelled out.
inline constexpr std::string_view alien_b_ = "alien_b_";
inline constexpr std::string_view alien_g_ = "alien_g_";
inline constexpr std::string_view alien_p_ = "alien_p_";
// The numbered runs are the same names RunName gives, regularPrefix with 10 being "obs_10_". They
// are written as constants because the tables below are built at compile time from views, while
// RunName returns a new string.
inline constexpr std::string_view obs_1_ = "obs_1_";
inline constexpr std::string_view obs_2_ = "obs_2_";
inline constexpr std::string_view obs_3_ = "obs_3_";
inline constexpr std::string_view obs_4_ = "obs_4_";
inline constexpr std::string_view obs_5_ = "obs_5_";
inline constexpr std::string_view obs_6_ = "obs_6_";
inline constexpr std::string_view obs_7_ = "obs_7_";
inline constexpr std::string_view obs_8_ = "obs_8_";
inline constexpr std::string_view obs_9_ = "obs_9_";
inline constexpr std::string_view obs_10_ = "obs_10_";
// Without the folder, as obstacles are named outside the atlas. The atlas itself is asked for
// "special/s_obs_1_".
inline constexpr std::string_view s_obs_1_ = "s_obs_1_";
inline constexpr std::string_view s_obs_2_ = "s_obs_2_";
inline constexpr std::string_view u1_obs_1_ = "u1_obs_1_";
inline constexpr std::string_view u1_obs_2_ = "u1_obs_2_";
// The special pool's runs as the atlas holds them, under kSpecialFolder.
inline constexpr std::string_view special_s_obs_1_ = "special/s_obs_1_";
// Has to equal what SpecialRun makes of s_obs_2_. Nothing ties the two together, so a new
// kSpecialFolder means changing these literals as well.
inline constexpr std::string_view special_s_obs_2_ = "special/s_obs_2_";
// The first number is the planet and the last the pool number, so a run is found at
// kPlanetObstacles[planet - 1][number - 1].
inline constexpr std::string_view st1_obs_special_1_ = "st1_obs_special_1_";
inline constexpr std::string_view st1_obs_special_2_ = "st1_obs_special_2_";
inline constexpr std::string_view st2_obs_special_1_ = "st2_obs_special_1_";
inline constexpr std::string_view st2_obs_special_2_ = "st2_obs_special_2_";
inline constexpr std::string_view st3_obs_special_1_ = "st3_obs_special_1_";
inline constexpr std::string_view st3_obs_special_2_ = "st3_obs_special_2_";
inline constexpr std::string_view st4_obs_special_1_ = "st4_obs_special_1_";
inline constexpr std::string_view st4_obs_special_2_ = "st4_obs_special_2_";
inline constexpr std::string_view st5_obs_special_1_ = "st5_obs_special_1_";
inline constexpr std::string_view st5_obs_special_2_ = "st5_obs_special_2_";
inline constexpr std::string_view st6_obs_special_1_ = "st6_obs_special_1_";
inline constexpr std::string_view st6_obs_special_2_ = "st6_obs_special_2_";
inline constexpr std::string_view st7_obs_special_1_ = "st7_obs_special_1_";
inline constexpr std::string_view st7_obs_special_2_ = "st7_obs_special_2_";
inline constexpr std::string_view st8_obs_special_1_ = "st8_obs_special_1_";
inline constexpr std::string_view st8_obs_special_2_ = "st8_obs_special_2_";
inline constexpr std::string_view st9_obs_special_1_ = "st9_obs_special_1_";
inline constexpr std::string_view st9_obs_special_2_ = "st9_obs_special_2_";
inline constexpr std::string_view st10_obs_special_1_ = "st10_obs_special_1_";
inline constexpr std::string_view st10_obs_special_2_ = "st10_obs_special_2_";
inline constexpr std::string_view st11_obs_special_1_ = "st11_obs_special_1_";
inline constexpr std::string_view st11_obs_special_2_ = "st11_obs_special_2_";
inline constexpr std::string_view st12_obs_special_1_ = "st12_obs_special_1_";
inline constexpr std::string_view st12_obs_special_2_ = "st12_obs_special_2_";
inline constexpr std::string_view st13_obs_special_1_ = "st13_obs_special_1_";
inline constexpr std::string_view st13_obs_special_2_ = "st13_obs_special_2_";
inline constexpr std::string_view st14_obs_special_1_ = "st14_obs_special_1_";
inline constexpr std::string_view st14_obs_special_2_ = "st14_obs_special_2_";
inline constexpr std::string_view st15_obs_special_1_ = "st15_obs_special_1_";
inline constexpr std::string_view st15_obs_special_2_ = "st15_obs_special_2_";
inline constexpr std::string_view st16_obs_special_1_ = "st16_obs_special_1_";
inline constexpr std::string_view st16_obs_special_2_ = "st16_obs_special_2_";
inline constexpr std::string_view st17_obs_special_1_ = "st17_obs_special_1_";
inline constexpr std::string_view st17_obs_special_2_ = "st17_obs_special_2_";
inline constexpr std::string_view st18_obs_special_1_ = "st18_obs_special_1_";
inline constexpr std::string_view st18_obs_special_2_ = "st18_obs_special_2_";
inline constexpr std::string_view st19_obs_special_1_ = "st19_obs_special_1_";
inline constexpr std::string_view st19_obs_special_2_ = "st19_obs_special_2_";
inline constexpr std::string_view st20_obs_special_1_ = "st20_obs_special_1_";
inline constexpr std::string_view st20_obs_special_2_ = "st20_obs_special_2_";

// What a planet obstacle shows besides its run: a resting picture until it shoots off, or the
// bullet it fires.
enum class Extra { None, Base, Bullet };

// The defaults let the table give only what differs: a row with just a run means no extra picture
// and one frame.
struct PlanetObstacle {
    std::string_view run;  // frame-run prefix, also the name in the level records
    // One value, so an obstacle has a resting picture or a bullet but not both.
    Extra extra = Extra::None;
    // A count, not an index: a bullet that waits for frame index 5 needs frames 0 to 5, hence 6.
    // With fewer frames that index would never show and the bullet would not restart, so
    // AssetCheck reports the run as lacking.
    int minFrames = 1;  // the bullet of some attackers waits for a late frame index
};

// Frame runs of the item atlas looked up under their own names: the three Nimbets, the regular
// pool and the universe pool.
inline constexpr std::array<std::string_view, 15> kItemRuns = {
    alien_b_, alien_g_, alien_p_, obs_1_, obs_2_,  obs_3_,    obs_4_,    obs_5_,
    obs_6_,   obs_7_,   obs_8_,   obs_9_, obs_10_, u1_obs_1_, u1_obs_2_,
};

// The special pool: its runs and resting pictures live under kSpecialFolder.
inline constexpr std::array<std::string_view, 2> kSpecialRuns = {s_obs_1_, s_obs_2_};

// Pool numbers 1 and 2 of each planet, planet 1 first.
inline constexpr std::array<std::array<PlanetObstacle, 2>, kPlanets> kPlanetObstacles = {{
    {{{st1_obs_special_1_}, {st1_obs_special_2_}}},
    {{{st2_obs_special_1_}, {st2_obs_special_2_}}},
    {{{st3_obs_special_1_}, {st3_obs_special_2_}}},
    {{{st4_obs_special_1_, Extra::Base}, {st4_obs_special_2_, Extra::Bullet}}},
    // The cactus's bullet restarts only while frame index 5 shows.
    {{{st5_obs_special_1_}, {st5_obs_special_2_, Extra::Bullet, 6}}},
    {{{st6_obs_special_1_, Extra::Bullet}, {st6_obs_special_2_}}},
    {{{st7_obs_special_1_, Extra::Bullet}, {st7_obs_special_2_, Extra::Base}}},
    {{{st8_obs_special_1_}, {st8_obs_special_2_}}},
    {{{st9_obs_special_1_, Extra::Bullet}, {st9_obs_special_2_}}},
    {{{st10_obs_special_1_}, {st10_obs_special_2_}}},
    {{{st11_obs_special_1_, Extra::Base}, {st11_obs_special_2_, Extra::Base}}},
    // The fire octopus's bullet restarts only while frame index 2 shows.
    {{{st12_obs_special_1_, Extra::Bullet, 3}, {st12_obs_special_2_, Extra::Base}}},
    {{{st13_obs_special_1_}, {st13_obs_special_2_}}},
    {{{st14_obs_special_1_}, {st14_obs_special_2_}}},
    {{{st15_obs_special_1_}, {st15_obs_special_2_, Extra::Bullet}}},
    {{{st16_obs_special_1_, Extra::Bullet}, {st16_obs_special_2_, Extra::Bullet}}},
    {{{st17_obs_special_1_}, {st17_obs_special_2_, Extra::Bullet}}},
    {{{st18_obs_special_1_}, {st18_obs_special_2_}}},
    {{{st19_obs_special_1_, Extra::Base}, {st19_obs_special_2_, Extra::Base}}},
    {{{st20_obs_special_1_, Extra::Bullet}, {st20_obs_special_2_, Extra::Bullet}}},
}};

// The game shows planet 3's rainbow this many times as wide as its frames.
inline constexpr double kRainbowStretch = 5;

// The run of pool number n under a pool prefix: "obs_" and 3 give "obs_3_".
inline std::string RunName(std::string_view prefix, int n) {
    // The pool number is written without leading zeros, 10 giving "obs_10_", unlike the frame
    // number StillName adds. Neither the prefix nor n is checked, so a number the pool does not
    // have gives a name that no atlas list asks for.
    return std::string(prefix) + std::to_string(n) + std::string(runEnd);
}
// The still of a run: its first frame.
inline std::string StillName(std::string_view run) {
    // The run must still carry its closing underscore: "obs_3_" gives "obs_3_001". AssetCheck also
    // uses this to name the first frame of a run that is lacking.
    return std::string(run) + std::string(kFirstFrame);
}
// The resting picture of a shoot-off obstacle: one region, no frame number.
inline std::string BaseName(std::string_view run) {
    // The run's closing underscore stays at the end: "st4_obs_special_1_" gives
    // "base_st4_obs_special_1_".
    return std::string(kBasePrefix) + std::string(run);
}
// The bullet picture of an attacker: one region, the first frame number.
inline std::string BulletName(std::string_view run) {
    // Built on the still, so unlike the resting picture it ends in a number: "st12_obs_special_1_"
    // gives "b_st12_obs_special_1_001".
    return std::string(kBulletPrefix) + StillName(run);
}
// Takes the name without the folder; one that already has it, such as special_s_obs_1_, would get
// it twice. The result is still a run, so StillName can follow: "special/s_obs_1_" becomes
// "special/s_obs_1_001".
inline std::string SpecialRun(std::string_view run) {
    return std::string(kSpecialFolder) + std::string(run);
}
// The folder goes on last, so it stands before "base_": s_obs_1_ gives "special/base_s_obs_1_".
// Calling BaseName on the result of SpecialRun would put the two in the wrong order.
inline std::string SpecialBase(std::string_view run) {
    return std::string(kSpecialFolder) + BaseName(run);
}

// Planet 1-20 to its atlas, "stage1AtlasTexture" ...
inline std::string PlanetAtlasName(int planet) {
    // Checked access: a planet outside 1-20 throws std::out_of_range. That holds for 0 too, since
    // 0 - 1 converted to std::size_t is far beyond the table.
    return std::string(planets.at(static_cast<std::size_t>(planet - 1)).atlas);
}

// One name asked of an atlas: a frame run (prefix + "001", "002", ...) or a single region.
struct Request {
    // An owned string and not a view, because many of these names are made on the spot by
    // BaseName, BulletName and the like, and a view of such a temporary would dangle.
    std::string name;
    // Decides how the name is compared: true takes it as the beginning of a region's name, false
    // as the whole of it.
    bool run = false;
    // Matters for runs. AssetCheck counts neighbouring matches in the sorted regions up to this
    // number; a single region keeps 1, as it matches one name.
    int minFrames = 1;
};

// Makes the list afresh on each call: 15 plain runs, then a run and a resting picture for both
// special obstacles, 19 requests in all.
inline std::vector<Request> ItemAtlasRequests() {
    std::vector<Request> out;
    // Asked under their own names, with one frame being enough.
    for (std::string_view run : kItemRuns) out.push_back({std::string(run), true, 1});
    for (std::string_view run : kSpecialRuns) {
        // The folder is added here because kSpecialRuns holds the bare names. Asking for
        // "s_obs_1_" itself would find nothing beginning with it among regions named
        // "special/...".
        out.push_back({SpecialRun(run), true, 1});
        // Asked for every special run without a flag in the table, so a special obstacle that has
        // no resting picture would need a change here.
        out.push_back({SpecialBase(run), false, 1});
    }
    return out;
}

// Gives two to four requests, the runs of both pool numbers with their extras. Planet 12 gives a
// run of at least 3 frames with "b_st12_obs_special_1_001", then a run of at least 1 with
// "base_st12_obs_special_2_".
inline std::vector<Request> PlanetAtlasRequests(int planet) {
    std::vector<Request> out;
    // The checked access throws std::out_of_range for a planet outside 1-20, before anything is
    // added.
    for (const PlanetObstacle& o : kPlanetObstacles.at(static_cast<std::size_t>(planet - 1))) {
        // The frame count belongs to the run alone; the extra picture below is a single region and
        // is asked with 1.
        out.push_back({std::string(o.run), true, o.minFrames});
        // With Extra::None neither this line nor the next adds anything, and the run is all that
        // is asked.
        if (o.extra == Extra::Base) out.push_back({BaseName(o.run), false, 1});
        if (o.extra == Extra::Bullet) out.push_back({BulletName(o.run), false, 1});
    }
    return out;
}

}  // namespace obstacles

// ---------------------------------------------------------------- the 40 atlases

// In the cache's order: interface, weapons, ships, planets.
inline constexpr std::array<Atlas, 40> atlases = [] {
    // Filled by a lambda that is run at compile time. An atlas added here also needs its requests
    // in AssetCheck's map, which is read with at() and throws for a name it does not know.
    std::array<Atlas, 40> out{};
    // Counts across all three loops: 11 named atlases, 9 ships and 20 planets make 40. One too
    // many would write past the array, which the compiler rejects in a constant; one too few
    // compiles and leaves an entry with empty names at the end.
    std::size_t i = 0;
    for (Atlas a :
         {Atlas{gameInterface::stem, gameInterface::atlas, gameInterface::descriptor},
          Atlas{item::stem, item::atlas, item::descriptor},
          Atlas{homeInterface::stem, homeInterface::atlas, homeInterface::descriptor},
          Atlas{commonInterface::stem, commonInterface::atlas, commonInterface::descriptor},
          Atlas{shopInterface::stem, shopInterface::atlas, shopInterface::descriptor},
          Atlas{missionInterface::stem, missionInterface::atlas, missionInterface::descriptor},
          Atlas{bullet::stem, bullet::atlas, bullet::descriptor},
          Atlas{bomb::stem, bomb::atlas, bomb::descriptor},
          Atlas{shield::stem, shield::atlas, shield::descriptor},
          Atlas{laser::stem, laser::atlas, laser::descriptor},
          Atlas{shipHit::stem, shipHit::atlas, shipHit::descriptor}})
        out[i++] = a;
    // Keeps the three file names of a ship; its shipName and prefix are not needed to find the
    // files. The ships fill positions 11-19.
    for (const Ship& s : ships) out[i++] = {s.stem, s.atlas, s.descriptor};
    // The planets come last, from position 20, so planet p is at 19 + p.
    for (const Atlas& p : planets) out[i++] = p;
    return out;
}();

// ---------------------------------------------------------------- single pictures

namespace pictures {
// Names without the ".png", which AssetCheck adds.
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
// Kept in the same universe order as firstStrips, since both halves of a loop are found with the
// same index: universe 3 has FirstU3BgImg and SecondU3BgImg at 2. A different order in one list
// would join halves of two backgrounds.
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
// Pictures without a page number, kept out of tutorialPages so that page n stays at n - 1.
inline constexpr std::string_view tutorial_bt = "tutorial_bt";
inline constexpr std::string_view tutorial_bt_prev = "tutorial_bt_prev";
inline constexpr std::string_view allPlanetCG = "allPlanetCG";
inline constexpr std::string_view allStageCG = "allStageCG";

// The list AssetCheck goes through. Join takes flat lists of names, so the rows of universePlanets
// are passed one at a time; a fifth universe would have to be named here as well.
inline constexpr std::array all =
    detail::Join(std::array{logo, loadingIcon, mainMenuBG}, firstStrips, secondStrips,
                 universePlanets[0], universePlanets[1], universePlanets[2], universePlanets[3],
                 std::array{warningSign, blackHole, maleHappy, maleNormal, maleShock, femaleHappy,
                            femaleNormal, femaleShock, maleBox, femaleBox, goodEnding,
                            goodEndBubble, gameMenuBG, menuScreenBG, badEnding, bigBubble},
                 tutorialPages, std::array{tutorial_bt, tutorial_bt_prev, allPlanetCG, allStageCG});
// The groups add up to 3 + 4 + 4 + 16 + 16 + 11 + 4 = 58. This stops the build when a name is
// dropped or added without the count being changed too, but it cannot see a constant that was
// declared and never put in the list.
static_assert(all.size() == 58);
}  // namespace pictures

// Pictures of the desktop build only: the window's icon, and the tutorial pages that show the
// keyboard and mouse instead of tilting and touching, each standing in for the page of its
// number.
namespace desktop {
inline constexpr std::string_view windowIcon = "windowIcon";
// Has the same constant name as its page number, but the "_desktop" ending makes it a file of its
// own. It stands in for pictures::tutorialPages[1].
inline constexpr std::string_view tutorial_2 = "tutorial_2_desktop";
inline constexpr std::string_view tutorial_3 = "tutorial_3_desktop";
inline constexpr std::string_view tutorial_4 = "tutorial_4_desktop";
inline constexpr std::string_view tutorial_9 = "tutorial_9_desktop";
inline constexpr std::string_view tutorial_11 = "tutorial_11_desktop";
// Holds replacements for pages 2, 3, 4, 9 and 11; the other six pages have none. AssetCheck reads
// this list together with pictures::all, so the pages that are replaced must be there too.
inline constexpr std::array all{windowIcon, tutorial_2, tutorial_3,
                                tutorial_4, tutorial_9, tutorial_11};
}  // namespace desktop

// ---------------------------------------------------------------- sounds

namespace music {
inline constexpr std::string_view gameMenuBGM = "gameMenuBGM";
// The number is the universe, 1-4. In the atlas names "stage" is followed by the planet, 1-20, so
// stage2BGM does not go with planet 2 alone.
inline constexpr std::string_view stage1BGM = "stage1BGM";
inline constexpr std::string_view stage2BGM = "stage2BGM";
inline constexpr std::string_view stage3BGM = "stage3BGM";
inline constexpr std::string_view stage4BGM = "stage4BGM";
// For the check, with the menu music first. That shifts the positions by one, all[1] being
// universe 1, so the mission music is picked from the separate list below.
inline constexpr std::array all{gameMenuBGM, stage1BGM, stage2BGM, stage3BGM, stage4BGM};
// The mission music of universe 1-4: universe[u - 1].
inline constexpr std::array universe{stage1BGM, stage2BGM, stage3BGM, stage4BGM};
}  // namespace music

namespace effects {
// Names without the ".ogg", as for the music; AssetCheck adds it and checks both kinds in the same
// way.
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
// A new effect has to be added here as well as above, or a damaged file would pass the check and
// show only when the sound is used.
inline constexpr std::array all{SE_Btn,     SE_Alarm,     SE_Gun,   SE_Bomb,  SE_Laser,
                                SE_Shield,  SE_Explosion, SE_Saved, SE_Crash, SE_Elimination,
                                SE_GNimbet, SE_Wood,      SE_Bell};
}  // namespace effects

// ---------------------------------------------------------------- fonts

// The files behind the two typefaces, regular and bold, under the asset folder.
namespace fonts {
// Unlike the other names these have their folder and ending, and AssetCheck passes them on as they
// are, adding nothing.
inline constexpr std::string_view arialRegular = "fonts/LiberationSans-Regular.ttf";
inline constexpr std::string_view arialBold = "fonts/LiberationSans-Bold.ttf";
// One file, already bold; this typeface has no regular one beside it.
inline constexpr std::string_view impact = "fonts/RobotoCondensed-Bold.ttf";
// Files only, each opened by AssetCheck under the asset folder.
inline constexpr std::array all{arialRegular, arialBold, impact};
// The typefaces the labels ask for by name; each stands for its files above.
inline constexpr std::string_view arialFace = "Arial";
// The face names stay out of all, where they would be taken for files and reported as missing.
inline constexpr std::string_view impactFace = "Impact";
}  // namespace fonts

}  // namespace AssetNames
