#pragma once
// Shared pieces of the level-script tests: building one mission through the planet table, the
// expected entries of a segment written as the design's figures, and comparisons and tallies.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stages {

// Kind codes and movement codes as the record stores them.
inline constexpr int32_t kReg = 1, kSpe = 2, kSta = 3, kUni = 4, kSSp = 5, kAtk = 6;
inline constexpr int32_t kNb = 100, kRefill = 200, kPrison = 300;
inline constexpr int32_t None = 0, Snake = 1, Drop = 2, XAtk = 3, Alt = 4;

// Mission N-M, planet number 1..20 through the planet table (index N - 1), mission 1..6, built
// as the mission screen builds it: a fresh script, one Level call, CleanUp, then the record taken.
// The accessors give the lists themselves, and the lists outlive CleanUp.
inline LevelRecord Build(int32_t planet, int32_t mission) {
    std::unique_ptr<LevelDesign> script = MakeLevelScript(planet - 1);
    if (!script) {
        ADD_FAILURE() << "no script for planet " << planet;
        return {};
    }
    RunMission(*script, mission);
    const std::vector<std::string>* names = &script->obsName();
    const size_t n = names->size();
    EXPECT_EQ(n, static_cast<size_t>(script->numOfObs()));
    script->CleanUp();
    EXPECT_EQ(&script->obsName(), names) << "the accessors give the lists themselves";
    EXPECT_EQ(script->obsName().size(), n) << "the lists outlive CleanUp";
    return script->TakeRecord();
}

inline bool StartsWith(const std::string& s, const std::string& prefix) {
    return s.rfind(prefix, 0) == 0;
}

// What a planet's own art is placed as: a texture prefix (a whole name such as
// "st15_obs_special_2_", or "st18_" for both of a planet's obstacles), its kind, its frame rate
// and, where the random segment gives another, that one.
struct PlanetArt {
    std::string prefix;
    int32_t kind;
    int32_t frameRate = 8;
    int32_t randomFrameRate = 0;  // 0: the same as frameRate
};
using PlanetArts = std::vector<PlanetArt>;

inline const PlanetArt* ArtOf(const std::string& name, const PlanetArts& art) {
    for (const PlanetArt& a : art)
        if (StartsWith(name, a.prefix)) return &a;
    return nullptr;
}

// The kind of an entry by its art name: the planet's own art as its table says, the rest by pool.
inline int32_t KindOf(const std::string& name, const PlanetArts& art) {
    if (name == "alien_b_") return kNb;
    if (name == "alien_g_") return kRefill;
    if (name == "alien_p_") return kPrison;
    if (const PlanetArt* a = ArtOf(name, art)) return a->kind;
    if (StartsWith(name, "obs_")) return kReg;
    if (StartsWith(name, "s_obs_")) return kSpe;
    if (StartsWith(name, "u1_obs_")) return kUni;
    return -1;
}

// Frame rates: the aliens 15, the traffic sign and the light bulb 1, the planet's own art as its
// table says (in the random segment or not), all else 8.
inline int32_t FrameRateOf(const std::string& name, const PlanetArts& art = {},
                           bool random = false) {
    if (StartsWith(name, "alien_")) return 15;
    if (const PlanetArt* a = ArtOf(name, art))
        return random && a->randomFrameRate != 0 ? a->randomFrameRate : a->frameRate;
    if (name == "obs_8_" || name == "obs_10_") return 1;
    return 8;
}

// One entry in readable units: speed in pixels per frame as placed (positive), rotation in
// degrees per frame.
struct Entry {
    std::string name;
    int32_t kind;
    double x, y, speed, degrees;
    int32_t movement;
    int32_t frameRate;
};

inline Entry EntryAt(const LevelRecord& r, size_t i) {
    return {r.obsName[i],      r.obsType[i],     r.obsX[i],
            r.obsY[i],         -r.obsSpeedX[i],  r.obsRotateSpeed[i] * 180 / std::numbers::pi,
            r.obsMoveTypeY[i], r.obsFrameRate[i]};
}

using Formation = int32_t (PatternSelector::*)(int32_t, double, double);

// The expected entries of a segment: single entries by the design's figures, and formation calls
// by their start x and speed, expanded by the builder itself (its templates are tested apart).
class Expect {
  public:
    explicit Expect(int32_t planet) : planet(planet) {}

    Expect& E(const std::string& name, int32_t kind, double x, double y, double speed,
              double degrees, int32_t movement) {
        entries.push_back({name, kind, x, y, speed, degrees, movement, FrameRateOf(name)});
        return *this;
    }
    Expect& F(Formation formation, double x, double speed) {
        BuiltRecord b(planet);
        (b.ps.*formation)(0, x, speed);
        for (size_t i = 0; i < b.Size(); ++i) entries.push_back(EntryAt(b.rec, i));
        return *this;
    }

    std::vector<Entry> entries;

  private:
    int32_t planet;
};

inline std::string Describe(const Entry& e) {
    return e.name + " kind " + std::to_string(e.kind) + " at (" + std::to_string(e.x) + ", " +
           std::to_string(e.y) + ") speed " + std::to_string(e.speed) + " rot " +
           std::to_string(e.degrees) + " move " + std::to_string(e.movement) + " fps " +
           std::to_string(e.frameRate);
}

inline bool Same(const Entry& a, const Entry& b) {
    constexpr double eps = 1e-9;
    return a.name == b.name && a.kind == b.kind && std::abs(a.x - b.x) < eps &&
           std::abs(a.y - b.y) < eps && std::abs(a.speed - b.speed) < eps &&
           std::abs(a.degrees - b.degrees) < eps && a.movement == b.movement &&
           a.frameRate == b.frameRate;
}

// Entries first .. first + want.size() - 1 of the record are exactly the expected ones.
inline void ExpectRun(const LevelRecord& r, size_t first, const Expect& want, size_t runLength) {
    ASSERT_EQ(want.entries.size(), runLength) << "expected entries of the segment";
    ASSERT_LE(first + runLength, r.obsName.size());
    for (size_t k = 0; k < runLength; ++k) {
        const Entry got = EntryAt(r, first + k);
        EXPECT_TRUE(Same(got, want.entries[k]))
            << "entry " << first + k << "\n  got  " << Describe(got) << "\n  want "
            << Describe(want.entries[k]);
    }
}

// The expected entries stand in the record's range [first, last) in this order, others between.
inline void ExpectInOrder(const LevelRecord& r, size_t first, size_t last, const Expect& want) {
    size_t i = first;
    for (const Entry& w : want.entries) {
        while (i < last && !Same(EntryAt(r, i), w)) ++i;
        EXPECT_LT(i, last) << "not found in order: " << Describe(w);
        if (i >= last) return;
        ++i;
    }
}

// Tallies of the scripted entries (opening and closing segments).
struct Tally {
    std::map<std::string, int> names;
    std::map<int, int> degrees;  // rounded degrees per frame, signed
    std::map<int, int> movements;

    void Add(const Entry& e) {
        ++names[e.name];
        ++degrees[static_cast<int>(std::lround(e.degrees))];
        ++movements[e.movement];
    }
    void Remove(const Tally& t, int times) {
        for (const auto& [k, n] : t.names) names[k] -= n * times;
        for (const auto& [k, n] : t.degrees) degrees[k] -= n * times;
        for (const auto& [k, n] : t.movements) movements[k] -= n * times;
    }
};

inline Tally ScriptedTally(const LevelRecord& r) {
    Tally t;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        const auto a = static_cast<int32_t>(i);
        if (a >= r.randomStartNum && a < r.randomEndNum) continue;
        t.Add(EntryAt(r, i));
    }
    return t;
}

inline Tally FormationTally(int32_t planet, Formation formation) {
    BuiltRecord b(planet);
    (b.ps.*formation)(0, 0, 8);
    Tally t;
    for (size_t i = 0; i < b.Size(); ++i) t.Add(EntryAt(b.rec, i));
    return t;
}

// Drops the zero counts, so two tallies compare as maps.
inline std::map<std::string, int> NonZero(const std::map<std::string, int>& m) {
    std::map<std::string, int> out;
    for (const auto& [k, n] : m)
        if (n != 0) out[k] = n;
    return out;
}
inline std::map<int, int> NonZero(const std::map<int, int>& m) {
    std::map<int, int> out;
    for (const auto& [k, n] : m)
        if (n != 0) out[k] = n;
    return out;
}

}  // namespace stages
