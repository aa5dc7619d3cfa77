#pragma once
// The atlas names every obstacle asks for: the frame runs and pictures of the item atlas and of
// each planet's atlas. The game looks its art up by these names and the asset tests check that
// the generated atlases hold every one of them.
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ObstacleArtNames {

// What a planet obstacle shows besides its run: a resting picture until it shoots off, or the
// bullet it fires.
enum class Extra { None, Base, Bullet };

struct PlanetObstacle {
    std::string_view run;  // frame-run prefix, also the name in the level records
    Extra extra = Extra::None;
    int minFrames = 1;  // the bullet of some attackers waits for a late frame index
};

inline constexpr int kPlanets = 20;

inline constexpr std::string_view kSpecialFolder = "special/";
inline constexpr std::string_view kBasePrefix = "base_";
inline constexpr std::string_view kBulletPrefix = "b_";
inline constexpr std::string_view kFirstFrame = "001";

// Frame runs of the item atlas looked up under their own names: the three Nimbets, the regular
// pool and the universe pool.
inline constexpr std::array<std::string_view, 15> kItemRuns = {
    "alien_b_", "alien_g_", "alien_p_", "obs_1_", "obs_2_",  "obs_3_",    "obs_4_",    "obs_5_",
    "obs_6_",   "obs_7_",   "obs_8_",   "obs_9_", "obs_10_", "u1_obs_1_", "u1_obs_2_",
};

// The special pool: its runs and resting pictures live under kSpecialFolder.
inline constexpr std::array<std::string_view, 2> kSpecialRuns = {"s_obs_1_", "s_obs_2_"};

// Pool numbers 1 and 2 of each planet, planet 1 first.
inline constexpr std::array<std::array<PlanetObstacle, 2>, kPlanets> kPlanetObstacles = {{
    {{{"st1_obs_special_1_"}, {"st1_obs_special_2_"}}},
    {{{"st2_obs_special_1_"}, {"st2_obs_special_2_"}}},
    {{{"st3_obs_special_1_"}, {"st3_obs_special_2_"}}},
    {{{"st4_obs_special_1_", Extra::Base}, {"st4_obs_special_2_", Extra::Bullet}}},
    // The cactus's bullet restarts only while frame index 5 shows.
    {{{"st5_obs_special_1_"}, {"st5_obs_special_2_", Extra::Bullet, 6}}},
    {{{"st6_obs_special_1_", Extra::Bullet}, {"st6_obs_special_2_"}}},
    {{{"st7_obs_special_1_", Extra::Bullet}, {"st7_obs_special_2_", Extra::Base}}},
    {{{"st8_obs_special_1_"}, {"st8_obs_special_2_"}}},
    {{{"st9_obs_special_1_", Extra::Bullet}, {"st9_obs_special_2_"}}},
    {{{"st10_obs_special_1_"}, {"st10_obs_special_2_"}}},
    {{{"st11_obs_special_1_", Extra::Base}, {"st11_obs_special_2_", Extra::Base}}},
    // The fire octopus's bullet restarts only while frame index 2 shows.
    {{{"st12_obs_special_1_", Extra::Bullet, 3}, {"st12_obs_special_2_", Extra::Base}}},
    {{{"st13_obs_special_1_"}, {"st13_obs_special_2_"}}},
    {{{"st14_obs_special_1_"}, {"st14_obs_special_2_"}}},
    {{{"st15_obs_special_1_"}, {"st15_obs_special_2_", Extra::Bullet}}},
    {{{"st16_obs_special_1_", Extra::Bullet}, {"st16_obs_special_2_", Extra::Bullet}}},
    {{{"st17_obs_special_1_"}, {"st17_obs_special_2_", Extra::Bullet}}},
    {{{"st18_obs_special_1_"}, {"st18_obs_special_2_"}}},
    {{{"st19_obs_special_1_", Extra::Base}, {"st19_obs_special_2_", Extra::Base}}},
    {{{"st20_obs_special_1_", Extra::Bullet}, {"st20_obs_special_2_", Extra::Bullet}}},
}};

// The resting picture of a shoot-off obstacle: one region, no frame number.
inline std::string BaseName(std::string_view run) {
    return std::string(kBasePrefix) + std::string(run);
}
// The bullet picture of an attacker: one region, the first frame number.
inline std::string BulletName(std::string_view run) {
    return std::string(kBulletPrefix) + std::string(run) + std::string(kFirstFrame);
}
inline std::string SpecialRun(std::string_view run) {
    return std::string(kSpecialFolder) + std::string(run);
}
inline std::string SpecialBase(std::string_view run) {
    return std::string(kSpecialFolder) + BaseName(run);
}

// Planet 1-20 to its atlas, "stage1AtlasTexture" ...
inline std::string PlanetAtlasName(int planet) {
    return "stage" + std::to_string(planet) + "AtlasTexture";
}

// One name asked of an atlas: a frame run (prefix + "001", "002", ...) or a single region.
struct Request {
    std::string name;
    bool run = false;
    int minFrames = 1;
};

inline std::vector<Request> ItemAtlasRequests() {
    std::vector<Request> out;
    for (std::string_view run : kItemRuns) out.push_back({std::string(run), true, 1});
    for (std::string_view run : kSpecialRuns) {
        out.push_back({SpecialRun(run), true, 1});
        out.push_back({SpecialBase(run), false, 1});
    }
    return out;
}

inline std::vector<Request> PlanetAtlasRequests(int planet) {
    std::vector<Request> out;
    for (const PlanetObstacle& o : kPlanetObstacles.at(planet - 1)) {
        out.push_back({std::string(o.run), true, o.minFrames});
        if (o.extra == Extra::Base) out.push_back({BaseName(o.run), false, 1});
        if (o.extra == Extra::Bullet) out.push_back({BulletName(o.run), false, 1});
    }
    return out;
}

}  // namespace ObstacleArtNames
