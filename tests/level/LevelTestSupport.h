#pragma once
// Shared pieces of the level-building tests: a record with a builder over it set up for one
// planet, fixed random draws, and scopes that restore the screen and the random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Quillfen.h"
#include "engine/Random.h"
#include "gLevel/LevelRecord.h"
#include "gSelector/PatternSelector.h"

// Sets the screen for one test; afterwards the design screen and the random source are back.
class ScreenScope {
  public:
    ScreenScope(int32_t width, int32_t height) { Quillfen::SetScreen(width, height); }
    ~ScreenScope() {
        engine::Random::Reset();
        Quillfen::SetScreen(960, 640);
    }
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;
};

inline double Rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

inline std::string StagePrefix(int32_t planet) {
    return "st" + std::to_string(planet) + "_obs_special_";
}

// A record and a builder over its lists, given the values every level script passes.
struct BuiltRecord {
    LevelRecord rec;
    PatternSelector ps;

    explicit BuiltRecord(int32_t planet)
        : ps(rec.obsX, rec.obsY, rec.obsSpeedX, rec.obsRotateSpeed, rec.obsType, rec.obsMoveTypeY,
             rec.obsFrameRate, rec.obsName) {
        ps.SetValues(planet, 10, 2, 2, 2, "obs_", "s_obs_", "u1_obs_", StagePrefix(planet));
    }
    size_t Size() const { return rec.obsName.size(); }
    bool Even() const {
        const size_t n = rec.obsName.size();
        return rec.obsX.size() == n && rec.obsY.size() == n && rec.obsSpeedX.size() == n &&
               rec.obsRotateSpeed.size() == n && rec.obsType.size() == n &&
               rec.obsMoveTypeY.size() == n && rec.obsFrameRate.size() == n;
    }
};

// Feeds the random source from a list (its last value repeats) and counts the draws, until the
// object goes.
class FixedDraws {
  public:
    explicit FixedDraws(std::vector<double> values)
        : state(std::make_shared<State>(State{std::move(values), 0})) {
        engine::Random::SetSource([s = state] {
            const size_t i = s->used < s->values.size() ? s->used : s->values.size() - 1;
            ++s->used;
            return s->values[i];
        });
    }
    ~FixedDraws() { engine::Random::Reset(); }
    FixedDraws(const FixedDraws&) = delete;
    FixedDraws& operator=(const FixedDraws&) = delete;
    size_t used() const { return state->used; }

  private:
    struct State {
        std::vector<double> values;
        size_t used;
    };
    std::shared_ptr<State> state;
};

// The names that have art on a planet: every pool obstacle and the three aliens.
inline std::vector<std::string> ArtNames(int32_t planet) {
    std::vector<std::string> names;
    for (int n = 1; n <= 10; ++n) names.push_back("obs_" + std::to_string(n) + "_");
    for (int n = 1; n <= 2; ++n) {
        names.push_back("s_obs_" + std::to_string(n) + "_");
        names.push_back("u1_obs_" + std::to_string(n) + "_");
        names.push_back(StagePrefix(planet) + std::to_string(n) + "_");
    }
    names.insert(names.end(), {"alien_b_", "alien_g_", "alien_p_"});
    return names;
}

// The planet table, written out apart from the builder's copy: kind, movement, turning, frame rate
// through SelectObstacle and formations, frame rate in the random segment.
struct PlanetCell {
    int32_t kind, movement;
    bool turns;
    int32_t frameRate, randomFrameRate;
};
inline constexpr int32_t kSt = 3, kSp = 5, kAt = 6;
inline constexpr PlanetCell kPlanetTable[20][2] = {
    {{kSt, 0, true, 8, 8}, {kSt, 0, false, 8, 8}},    // hat, coconut
    {{kSt, 0, false, 8, 8}, {kSt, 0, true, 8, 8}},    // native, skull
    {{kSt, 0, false, 8, 8}, {kSt, 0, true, 8, 8}},    // rainbow, ballFairy
    {{kSp, 0, false, 8, 8}, {kAt, 2, false, 8, 8}},   // dancingFlower, bigFlower
    {{kSt, 0, false, 8, 8}, {kAt, 3, false, 8, 8}},   // bottle, catus
    {{kAt, 3, false, 8, 8}, {kSt, 0, true, 8, 8}},    // xMasTree, santaAlien
    {{kAt, 2, false, 8, 8}, {kSp, 0, false, 8, 8}},   // atkRacoon, tOffRacoon
    {{kSt, 0, false, 1, 1}, {kSt, 0, true, 8, 8}},    // snowwoman, frozenMan
    {{kAt, 3, false, 8, 8}, {kSt, 0, true, 8, 8}},    // atkBird, yatti
    {{kSt, 0, true, 8, 8}, {kSt, 0, false, 8, 8}},    // disappearBall, shit
    {{kSp, 0, false, 8, 8}, {kSp, 0, false, 8, 8}},   // whisky, eggPlant
    {{kAt, 3, false, 1, 2}, {kSp, 0, false, 8, 8}},   // fireOct, fireBird
    {{kSt, 0, false, 8, 8}, {kSt, 0, false, 8, 8}},   // meltingT, sleepingA
    {{kSt, 0, false, 8, 8}, {kSt, 0, true, 15, 15}},  // tube, roach
    {{kSt, 0, false, 8, 8}, {kAt, 7, false, 1, 2}},   // gem, volcano
    {{kAt, 2, false, 8, 8}, {kAt, 2, false, 1, 1}},   // robot, car
    {{kSt, 0, true, 1, 1}, {kAt, 3, false, 8, 8}},    // ironPo, Rex
    {{kSt, 0, true, 8, 8}, {kSt, 0, false, 8, 8}},    // irAlien, dogFish
    {{kSp, 0, false, 8, 8}, {kSp, 0, false, 8, 8}},   // snail, grandMa
    {{kAt, 3, false, 8, 8}, {kAt, 2, false, 1, 1}},   // roboE, Vorgak
};
