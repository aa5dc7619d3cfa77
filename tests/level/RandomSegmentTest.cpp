// The random segment with fixed draws: where x restarts, the gaps, the order of the draws, what
// each pool may give on a plain planet, an attacker planet and the last planet.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "LevelTestSupport.h"

namespace {

// Fills the record to `count` entries, as the opening segment would before the random step.
void Open(BuiltRecord& b, int32_t count) {
    // One pass makes one entry, so the segment under test finds its first own slot at index count.
    for (int32_t i = 0; i < count; ++i) {
        b.ps.SelectObstacle(0, 1, 1);
        b.ps.AddObsValue(0, 5000, 1, 8, 0, 0, 0);
    }
}

// The x runs on from the entry before it by draw * spread + least, except at the start index and
// at indexes divisible by ten, where it goes back to firstX. With start 12 the entries run 1152,
// 1536, 1920 and so on up to index 19, and index 20 is at 1152 again.
TEST(levelRandomSegment, RestartsAtItsStartAndAtEveryMultipleOfTen) {
    struct Case {
        int32_t start, end;
        std::set<int32_t> restarts;
    };
    // The end is exclusive, so 60 is no restart in {40, 60}. The other rows cover a start that is
    // itself a multiple of ten, a start at 0, and a segment of one entry.
    const Case cases[] = {
        {12, 22, {12, 20}}, {40, 60, {40, 50}}, {108, 143, {108, 110, 120, 130, 140}},
        {0, 10, {0}},       {25, 26, {25}},
    };
    ScreenScope screen(960, 640);
    // The one value answers each draw of the segment, so a gap is 0.5 * 192 + 288 = 384.
    FixedDraws half({0.5});
    const double firstX = 1152, spread = 0.2 * 960, least = 0.3 * 960;
    for (const Case& c : cases) {
        BuiltRecord b(1);
        Open(b, c.start);
        // The first argument is a running count that comes back raised by the segment's length:
        // for 12 to 22 it is 7 + 10 = 17, whatever the record already holds.
        EXPECT_EQ(b.ps.RandomObstacle(7, c.start, c.end, firstX, spread, least),
                  7 + c.end - c.start);
        ASSERT_TRUE(b.Even());
        ASSERT_EQ(b.Size(), static_cast<size_t>(c.end));
        for (int32_t a = c.start; a < c.end; ++a) {
            // The entry before is read only when a is no restart. Index 0 must therefore stay
            // among the restarts of the row that starts at 0, or this would read before the first
            // entry.
            const double want =
                c.restarts.count(a) ? firstX : b.rec.obsX[a - 1] + 0.5 * spread + least;
            EXPECT_DOUBLE_EQ(b.rec.obsX[a], want) << "index " << a << " of " << c.start;
        }
    }
}

// A draw of 0 gives the lower end of each range: y 0, the regular pool, number 1, speed 8 and no
// turning. Speed is scaled by the width, so on 800 it is -8 * 800 / 960, about -6.67.
TEST(levelRandomSegment, ZeroDrawsGiveTheFirstObstacleAtItsSlowest) {
    for (const auto& [w, h] : {std::pair{960, 640}, std::pair{800, 480}}) {
        ScreenScope screen(w, h);
        FixedDraws zero({0.0});
        BuiltRecord b(1);
        Open(b, 12);
        const double least = 0.3 * w;
        b.ps.RandomObstacle(0, 12, 22, 1.2 * w, 0.35 * w, least);
        for (size_t a = 12; a < 22; ++a) {
            EXPECT_EQ(b.rec.obsName[a], "obs_1_");
            EXPECT_EQ(b.rec.obsType[a], 1);
            EXPECT_EQ(b.rec.obsFrameRate[a], 8);
            EXPECT_EQ(b.rec.obsMoveTypeY[a], 0);
            EXPECT_DOUBLE_EQ(b.rec.obsSpeedX[a], -8 * (w / 960.0));
            EXPECT_EQ(b.rec.obsRotateSpeed[a], 0);
            EXPECT_EQ(b.rec.obsY[a], 0);
        }
        EXPECT_DOUBLE_EQ(b.rec.obsX[12], 1.2 * w);
        // Index 19 lies seven gaps after the start at 12, on 960 wide 1152 + 7 * 288 = 3168. The
        // next index is a multiple of ten and drops back.
        EXPECT_DOUBLE_EQ(b.rec.obsX[19], 1.2 * w + 7 * least);
        EXPECT_DOUBLE_EQ(b.rec.obsX[20], 1.2 * w);
        EXPECT_DOUBLE_EQ(b.rec.obsX[21], 1.2 * w + least);
    }
}

// Draw that lands in bucket k of floor(r x 21): 0-4 regular, 5-7 special, 8-13 planet, 14-20
// universe.
double Pool(int k) {
    // The half aims at the middle of the bucket, so rounding can't push the draw into a neighbour:
    // Pool(6) is 6.5 / 21, and times 21 that gives 6.5, cut to 6.
    return (k + 0.5) / 21;
}

// An entry draws its gap (not at a restart), then y, pool, number, speed, and last a rotation if
// the obstacle turns. One draw too many or too few shifts the values of all later entries, so the
// table below would catch it.
TEST(levelRandomSegment, DrawsComeInTheirOrderAndOnlyWhenNeeded) {
    ScreenScope screen(960, 640);
    FixedDraws draws({
        // index 10, a restart: y, pool, pool number, speed
        0.25,
        Pool(6),
        0.9,
        0.5,
        // 11: gap, y, pool, number, speed, rotation of the small asteroid
        0.5,
        0.75,
        Pool(18),
        0.9,
        0.25,
        0.5,
        // 12: a traffic sign never turns
        0.0,
        0.5,
        Pool(2),
        0.75,
        0.5,
        // 13: a hat turns the negative way
        0.999,
        0.1,
        Pool(10),
        0.25,
        0.375,
        0.75,
        // 14: a television turns the positive way
        0.5,
        0.0,
        Pool(0),
        0.85,
        0.0,
        0.5,
        // 15: a log never turns
        0.5,
        0.0,
        Pool(20),
        0.2,
        0.0,
        // never drawn
        0.123,
    });
    BuiltRecord b(1);
    Open(b, 10);
    const double firstX = 1152, spread = 192, least = 288;
    b.ps.RandomObstacle(0, 10, 16, firstX, spread, least);
    // The six entries take 4 + 6 + 5 + 6 + 6 + 5 = 32 draws. The spare value at the end of the
    // list shows that nothing asks for a 33rd.
    EXPECT_EQ(draws.used(), 32u);
    ASSERT_TRUE(b.Even());
    ASSERT_EQ(b.Size(), 16u);

    struct Want {
        double x, y;
        const char* name;
        int32_t kind, frameRate;
        double speed, rotationDegrees;
    };
    const double x11 = firstX + 0.5 * spread + least;
    // The gap draw for index 12 is 0, so only the least gap is added: 1536 + 288 = 1824.
    const double x12 = x11 + least;
    const double x13 = x12 + (0.999 * spread + least);
    const double x14 = x13 + (0.5 * spread + least);
    const double x15 = x14 + (0.5 * spread + least);
    // The y is the draw times 640, and the number is floor(draw * pool size) + 1, so 0.85 in the
    // pool of ten gives 9. Regular speed is 8 + draw * 20, hence 18 for the 0.5 of obs_8_; the
    // other pools use 8 + draw * 12, hence 11 for 0.25. Turning is draw * 4 degrees, positive for
    // regular obstacles and negative for the others.
    const Want want[] = {
        {firstX, 160, "s_obs_2_", 2, 8, -14, 0}, {x11, 480, "u1_obs_2_", 4, 8, -11, -2},
        {x12, 320, "obs_8_", 1, 1, -18, 0},      {x13, 64, "st1_obs_special_1_", 3, 8, -12.5, -3},
        {x14, 0, "obs_9_", 1, 8, -8, 2},         {x15, 0, "u1_obs_1_", 4, 8, -8, 0},
    };
    for (size_t i = 0; i < 6; ++i) {
        const size_t a = 10 + i;
        EXPECT_DOUBLE_EQ(b.rec.obsX[a], want[i].x) << a;
        EXPECT_DOUBLE_EQ(b.rec.obsY[a], want[i].y) << a;
        EXPECT_EQ(b.rec.obsName[a], want[i].name) << a;
        EXPECT_EQ(b.rec.obsType[a], want[i].kind) << a;
        EXPECT_EQ(b.rec.obsFrameRate[a], want[i].frameRate) << a;
        EXPECT_DOUBLE_EQ(b.rec.obsSpeedX[a], want[i].speed) << a;
        EXPECT_DOUBLE_EQ(b.rec.obsRotateSpeed[a], Rad(want[i].rotationDegrees)) << a;
        EXPECT_EQ(b.rec.obsMoveTypeY[a], 0) << a;
    }
}

TEST(levelRandomSegment, PlanetEntriesFollowThePlanetTableOnEveryPlanet) {
    for (const auto& [w, h] : {std::pair{960, 640}, std::pair{1136, 640}}) {
        ScreenScope screen(w, h);
        for (int32_t planet = 1; planet <= 20; ++planet) {
            for (int32_t n = 1; n <= 2; ++n) {
                // Planets and pool numbers count from 1, the table from 0.
                const PlanetCell& cell = kPlanetTable[planet - 1][n - 1];
                // Index 0 is a restart, so the list starts with y and has no gap. Pool(8 + planet
                // % 6) walks through all six planet buckets, and 0.25 or 0.75 picks number 1 or 2
                // from the pool of two.
                FixedDraws draws({0.5, Pool(8 + planet % 6), n == 1 ? 0.25 : 0.75, 0.5, 0.5});
                BuiltRecord b(planet);
                b.ps.RandomObstacle(0, 0, 1, 1.2 * w, 100, 100);
                const std::string where = std::to_string(planet) + "/" + std::to_string(n);
                ASSERT_EQ(b.Size(), 1u) << where;
                // The fifth value is the rotation and stays unused when the table says the
                // obstacle doesn't turn.
                EXPECT_EQ(draws.used(), cell.turns ? 5u : 4u) << where;
                EXPECT_EQ(b.rec.obsName[0], StagePrefix(planet) + std::to_string(n) + "_") << where;
                EXPECT_EQ(b.rec.obsType[0], cell.kind) << where;
                EXPECT_EQ(b.rec.obsMoveTypeY[0], cell.movement) << where;
                EXPECT_EQ(b.rec.obsFrameRate[0], cell.randomFrameRate) << where;
                // The random turning is not scaled by the screen.
                EXPECT_DOUBLE_EQ(b.rec.obsRotateSpeed[0], cell.turns ? Rad(-2) : 0) << where;
                // The 0.5 draw gives 14 on the design width, and 14 * 1136 / 960, about 16.57, on
                // the wider screen.
                EXPECT_DOUBLE_EQ(b.rec.obsSpeedX[0], -(0.5 * 12 + 8) * (w / 960.0)) << where;
            }
        }
    }
}

// A long seeded segment: everything it draws is something the planet has, within its ranges.
void CheckLongSegment(int32_t planet, int32_t w, int32_t h, uint64_t seed) {
    ScreenScope screen(w, h);
    // The seed makes a failing run repeat exactly.
    engine::Random::Seed(seed);
    const double sx = w / 960.0;
    const double least = 0.2 * w, spread = 0.15 * w, firstX = 1.2 * w;
    // 37 is no multiple of ten, so the first row is short: 37, 38 and 39, then a restart at 40.
    const int32_t start = 37, end = 37 + 3000;
    BuiltRecord b(planet);
    Open(b, start);
    b.ps.RandomObstacle(0, start, end, firstX, spread, least);
    ASSERT_TRUE(b.Even());
    ASSERT_EQ(b.Size(), static_cast<size_t>(end));

    const std::vector<std::string> art = ArtNames(planet);
    std::map<std::string, int> seen;
    const std::string stage = StagePrefix(planet);
    for (int32_t a = start; a < end; ++a) {
        const std::string& name = b.rec.obsName[a];
        const std::string at = name + " at " + std::to_string(a) + " on " + std::to_string(planet);
        // A failed ASSERT leaves only this helper, so a test that calls it for many planets still
        // goes on to the next one.
        ASSERT_NE(std::find(art.begin(), art.end(), name), art.end()) << at;
        ++seen[name];
        if (a == start || a % 10 == 0) {
            EXPECT_EQ(b.rec.obsX[a], firstX) << at;
        } else {
            const double gap = b.rec.obsX[a] - b.rec.obsX[a - 1];
            // The gap is the difference of two rounded sums, so it may fall a hair under the least
            // value; the tolerance allows for that. The upper bound is strict because a draw stays
            // below 1.
            EXPECT_GE(gap, least - 1e-9) << at;
            EXPECT_LT(gap, least + spread) << at;
        }
        EXPECT_GE(b.rec.obsY[a], 0) << at;
        EXPECT_LT(b.rec.obsY[a], h) << at;

        if (name.starts_with("alien_")) {
            ADD_FAILURE() << "the random segment places no aliens: " << at;
            continue;
        }
        // Recorded speeds are negative; turning the sign lets the ranges below be read as plain
        // sizes.
        const double speed = -b.rec.obsSpeedX[a];
        const double rot = b.rec.obsRotateSpeed[a];
        // The pool number stands between the last two underscores.
        const int32_t n = std::stoi(name.substr(name.rfind('_', name.size() - 2) + 1));
        EXPECT_GE(speed, 8 * sx - 1e-9) << at;
        if (name.starts_with("obs_")) {
            EXPECT_EQ(b.rec.obsType[a], 1) << at;
            // Regular obstacles reach up to 8 + 20, the other pools only up to 8 + 12, so this
            // branch ends with continue before the tighter limit is tested.
            EXPECT_LT(speed, 28 * sx) << at;
            EXPECT_EQ(b.rec.obsFrameRate[a], (n == 8 || n == 10) ? 1 : 8) << at;
            EXPECT_EQ(b.rec.obsMoveTypeY[a], 0) << at;
            if (n == 3 || n == 5 || n == 8) {
                EXPECT_EQ(rot, 0) << at;
            } else {
                EXPECT_GE(rot, 0) << at;
                EXPECT_LT(rot, Rad(4)) << at;
            }
            continue;
        }
        EXPECT_LT(speed, 20 * sx) << at;
        if (name.starts_with("s_obs_")) {
            EXPECT_EQ(b.rec.obsType[a], 2) << at;
            EXPECT_EQ(b.rec.obsFrameRate[a], 8) << at;
            EXPECT_EQ(b.rec.obsMoveTypeY[a], 0) << at;
            EXPECT_EQ(rot, 0) << at;
        } else if (name.starts_with("u1_obs_")) {
            EXPECT_EQ(b.rec.obsType[a], 4) << at;
            EXPECT_EQ(b.rec.obsFrameRate[a], 8) << at;
            EXPECT_EQ(b.rec.obsMoveTypeY[a], 0) << at;
            if (n == 1) {
                EXPECT_EQ(rot, 0) << at;
            } else {
                // Zero is allowed because the draw itself can be 0; the full -4 degrees is never
                // reached.
                EXPECT_LE(rot, 0) << at;
                EXPECT_GT(rot, Rad(-4)) << at;
            }
        } else {
            // This must stop the helper on a wrong name, since the number parsed from it indexes
            // the planet table next.
            ASSERT_TRUE(name.starts_with(stage)) << at;
            const PlanetCell& cell = kPlanetTable[planet - 1][n - 1];
            EXPECT_EQ(b.rec.obsType[a], cell.kind) << at;
            EXPECT_EQ(b.rec.obsFrameRate[a], cell.randomFrameRate) << at;
            EXPECT_EQ(b.rec.obsMoveTypeY[a], cell.movement) << at;
            if (cell.turns) {
                EXPECT_LE(rot, 0) << at;
                EXPECT_GT(rot, Rad(-4)) << at;
            } else {
                EXPECT_EQ(rot, 0) << at;
            }
        }
    }
    // Every obstacle of all four pools turns up.
    EXPECT_EQ(seen.size(), 16u) << "planet " << planet;
}

TEST(levelRandomSegment, PlainPlanetDrawsOnlyWhatItHas) {
    CheckLongSegment(1, 960, 640, 11);
}

TEST(levelRandomSegment, AttackerPlanetDrawsOnlyWhatItHas) {
    CheckLongSegment(4, 800, 480, 12);
}

TEST(levelRandomSegment, LastPlanetDrawsOnlyWhatItHas) {
    CheckLongSegment(20, 1136, 640, 13);
}

TEST(levelRandomSegment, EveryPlanetDrawsOnlyWhatItHas) {
    for (int32_t planet = 1; planet <= 20; ++planet) CheckLongSegment(planet, 960, 640, planet);
}

// With a regular pool size of 15, a draw of 0.99 would lead to floor(14.85) + 1 = 15, yet the name
// must stop at obs_10_, the highest regular number.
TEST(levelRandomSegment, PoolNumbersStayInsideEvenWithOddPoolSizes) {
    ScreenScope screen(960, 640);
    FixedDraws draws({0.0, Pool(0), 0.99, 0.0, 0.0});
    BuiltRecord b(1);
    b.ps.SetValues(1, 15, 2, 2, 2, "obs_", "s_obs_", "u1_obs_", "st1_obs_special_");
    b.ps.RandomObstacle(0, 0, 1, 1152, 0, 0);
    ASSERT_EQ(b.Size(), 1u);
    EXPECT_EQ(b.rec.obsName[0], "obs_10_");
}

// An empty range adds nothing and returns the count as it came. The second call still places its
// entry although its count passes INT32_MAX and comes out as INT32_MIN.
TEST(levelRandomSegment, ResultIsCountPlusLengthWrappingAt32Bits) {
    BuiltRecord b(1);
    EXPECT_EQ(b.ps.RandomObstacle(5, 0, 0, 0, 0, 0), 5);
    EXPECT_EQ(b.ps.RandomObstacle(INT32_MAX, 0, 1, 0, 0, 0), INT32_MIN);
    EXPECT_EQ(b.Size(), 1u);
}

}  // namespace
