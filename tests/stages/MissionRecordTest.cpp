// Every mission of planets 1 to 5 through the planet table: its counts and kinds, its first entry
// and the first of its closing segment, what the mission screen relies on, the random segment's
// layout, and how the record follows the screen size.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

namespace {

using namespace stages;

constexpr double W = 960, H = 640;

struct MissionCase {
    const char* label;
    int32_t planet, mission;
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    int32_t refills, prisoners;
    double gapLeast, gapSpread;  // fractions of W
    Entry first, closingFirst;   // at 960 x 640
};

Entry At(const char* name, int32_t kind, double x, double y, double speed, double deg,
         int32_t move) {
    return {name, kind, x, y, speed, deg, move, FrameRateOf(name)};
}

// Openings and closings that recur on a planet.
const Entry kBulb = At("obs_10_", kReg, W + 192, 100, 8, 1, None);
const Entry kCoconut = At("st1_obs_special_2_", kSta, W + 192, 100, 8, 0, None);
const Entry kSofaHigh = At("obs_7_", kReg, W + 192, 250, 8, -1, None);
const Entry kSofaLow = At("obs_7_", kReg, W + 192, 390, 8, -1, None);
const Entry kSkull = At("st2_obs_special_2_", kSta, W + 192, 100, 8, 1, None);
const Entry kColaSnake = At("s_obs_2_", kSpe, W + 192, 0, 8, 0, Snake);
const Entry kColaSnakeFast = At("s_obs_2_", kSpe, W + 192, 0, 12, 0, Snake);
const Entry kAsteroid = At("u1_obs_2_", kUni, W + 192, 75, 8, 3, None);
const Entry kBigFlower = At("st4_obs_special_2_", kAtk, W + 192, 30, 8, 0, Drop);
const Entry kCactusBlock = At("st5_obs_special_2_", kAtk, W + 192, 32, 8, 0, XAtk);
Entry Bottle(double x) {
    return At("st5_obs_special_1_", kSta, x, 320, 8, 0, None);
}
Entry Rainbow(double speed) {
    return At("st3_obs_special_1_", kSta, W + 192, 320, speed, 0, None);
}

const MissionCase kMissions[] = {
    {"m1_1", 1, 1, 28, 12, 22, 4, 1, 0, 0.4, 0.45, kBulb, kCoconut},
    {"m1_2", 1, 2, 46, 17, 32, 6, 1, 0, 0.4, 0.45, kBulb, kCoconut},
    {"m1_3", 1, 3, 67, 24, 39, 9, 2, 0, 0.4, 0.45, kBulb, kCoconut},
    {"m1_4", 1, 4, 122, 46, 71, 15, 2, 0, 0.4, 0.45, kBulb, kCoconut},
    {"m1_5", 1, 5, 154, 72, 97, 19, 2, 0, 0.4, 0.45, kBulb, kCoconut},
    {"m1_6", 1, 6, 176, 74, 109, 21, 2, 0, 0.3, 0.4, kBulb, kCoconut},
    {"m2_1", 2, 1, 62, 34, 44, 6, 1, 0, 0.4, 0.45, kSofaHigh, kSkull},
    {"m2_2", 2, 2, 91, 43, 58, 10, 1, 0, 0.4, 0.45, kSofaHigh, kSkull},
    {"m2_3", 2, 3, 111, 55, 70, 12, 1, 0, 0.4, 0.45, kSofaLow, kSkull},
    {"m2_4", 2, 4, 160, 73, 98, 17, 1, 0, 0.4, 0.45, kSofaLow, kSkull},
    {"m2_5", 2, 5, 219, 99, 124, 25, 2, 0, 0.3, 0.4, kSofaLow, kSkull},
    {"m2_6", 2, 6, 255, 113, 138, 29, 2, 0, 0.3, 0.4, kSofaLow, kSkull},
    // 3-1 closes with a V whose first sofa turns backwards; 3-2 with a rainbow.
    {"m3_1", 3, 1, 59, 24, 34, 7, 0, 0, 0.4, 0.45, Rainbow(8),
     At("obs_7_", kReg, W + 192, 320, 12, -5, None)},
    {"m3_2", 3, 2, 82, 31, 41, 11, 1, 0, 0.4, 0.45, Rainbow(8),
     At("st3_obs_special_1_", kSta, W + 192, 512, 12, 0, None)},
    {"m3_3", 3, 3, 117, 60, 80, 12, 0, 0, 0.4, 0.45, Rainbow(12), kColaSnake},
    {"m3_4", 3, 4, 176, 86, 111, 14, 3, 0, 0.35, 0.4, Rainbow(12), kColaSnake},
    {"m3_5", 3, 5, 199, 109, 134, 15, 4, 0, 0.3, 0.35, Rainbow(20), kColaSnakeFast},
    {"m3_6", 3, 6, 217, 108, 138, 13, 4, 0, 0.3, 0.35, Rainbow(20), kColaSnakeFast},
    {"m4_1", 4, 1, 76, 44, 64, 9, 1, 0, 0.4, 0.45, kAsteroid, kBigFlower},
    {"m4_2", 4, 2, 101, 56, 76, 13, 1, 1, 0.4, 0.45, kAsteroid, kBigFlower},
    {"m4_3", 4, 3, 131, 67, 87, 17, 2, 1, 0.4, 0.45, kBigFlower, kBigFlower},
    {"m4_4", 4, 4, 222, 99, 124, 30, 2, 1, 0.3, 0.35, kBigFlower, kBigFlower},
    {"m4_5", 4, 5, 236, 108, 138, 30, 2, 1, 0.3, 0.35, kBigFlower, kBigFlower},
    {"m4_6", 4, 6, 266, 115, 150, 32, 2, 1, 0.3, 0.35, kBigFlower, kBigFlower},
    {"m5_1", 5, 1, 92, 39, 54, 9, 0, 0, 0.4, 0.45, Bottle(W + 512), kCactusBlock},
    {"m5_2", 5, 2, 119, 51, 71, 12, 0, 0, 0.4, 0.45, Bottle(W + 432), kCactusBlock},
    {"m5_3", 5, 3, 137, 61, 86, 13, 1, 0, 0.4, 0.45, Bottle(W + 352), kCactusBlock},
    {"m5_4", 5, 4, 158, 71, 101, 15, 2, 0, 0.3, 0.35, Bottle(W + 192), kCactusBlock},
    {"m5_5", 5, 5, 189, 86, 121, 18, 2, 3, 0.3, 0.35, Bottle(W + 192), kCactusBlock},
    {"m5_6", 5, 6, 216, 95, 135, 21, 2, 3, 0.3, 0.35, Bottle(W + 192), kCactusBlock},
};

void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

class Mission : public ::testing::TestWithParam<MissionCase> {};

int Count(const LevelRecord& r, int32_t kind) {
    int n = 0;
    for (int32_t k : r.obsType) n += k == kind;
    return n;
}

TEST_P(Mission, CountsKindsAndFirstEntries) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    EXPECT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    // Every Nimbet the mission places is declared, so a full rescue reads 100 %.
    EXPECT_EQ(Count(r, kNb), c.alienCount);
    EXPECT_EQ(Count(r, kRefill), c.refills);
    EXPECT_EQ(Count(r, kPrison), c.prisoners);
    ASSERT_EQ(static_cast<int32_t>(r.obsName.size()), c.numOfObs);
    const Entry first = EntryAt(r, 0);
    EXPECT_TRUE(Same(first, c.first)) << Describe(first);
    const Entry closing = EntryAt(r, static_cast<size_t>(r.randomEndNum));
    EXPECT_TRUE(Same(closing, c.closingFirst)) << Describe(closing);
}

// What the mission screen relies on, over several random segments.
TEST_P(Mission, RecordHoldsWhatTheMissionScreenNeeds) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    std::set<std::string> art;
    for (const std::string& n : ArtNames(c.planet)) art.insert(n);
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        const auto n = static_cast<size_t>(r.numOfObs);
        EXPECT_GE(r.numOfObs, 25);
        EXPECT_LT(r.randomStartNum, r.randomEndNum);
        EXPECT_LE(r.randomEndNum, r.numOfObs);
        EXPECT_GE(r.alienCount, 1);
        for (size_t len :
             {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
              r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
            ASSERT_EQ(len, n);
        for (size_t i = 0; i < n; ++i) {
            const std::string& name = r.obsName[i];
            EXPECT_TRUE(art.count(name)) << "entry " << i << " names missing art: " << name;
            EXPECT_LT(r.obsSpeedX[i], 0) << "entry " << i << " must move left";
            // The kind and the name's pool agree, so the right obstacle behaviour meets its art.
            const int32_t kind = r.obsType[i];
            const std::string pool = kind == kReg      ? "obs_"
                                     : kind == kSpe    ? "s_obs_"
                                     : kind == kUni    ? "u1_obs_"
                                     : kind == kNb     ? "alien_b_"
                                     : kind == kRefill ? "alien_g_"
                                     : kind == kPrison ? "alien_p_"
                                                       : StagePrefix(c.planet);
            EXPECT_EQ(name.rfind(pool, 0), 0u) << "entry " << i << " kind " << kind << " " << name;
        }
    }
}

// Random entries start at 1.2 W at the segment's first index and at every index divisible by 10;
// every other one lies a gap of [a W, (a + b) W) right of the one before. The closing segment
// starts at 1.2 W again.
TEST_P(Mission, RandomSegmentAndClosingStart) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    for (uint64_t seed : {3u, 17u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
            const double x = r.obsX[a];
            if (a == r.randomStartNum || a % 10 == 0) {
                EXPECT_DOUBLE_EQ(x, 1.2 * W) << "index " << a;
            } else {
                const double gap = x - r.obsX[a - 1];
                EXPECT_GE(gap, c.gapLeast * W - 1e-9) << "index " << a;
                EXPECT_LT(gap, (c.gapLeast + c.gapSpread) * W) << "index " << a;
            }
        }
        EXPECT_DOUBLE_EQ(r.obsX[r.randomEndNum], 1.2 * W);
    }
}

// A new build of the same mission keeps the scripted segments and draws a new random one.
TEST_P(Mission, RebuildKeepsTheScriptedSegments) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    engine::Random::Seed(5);
    const LevelRecord a = Build(c.planet, c.mission);
    engine::Random::Seed(6);
    const LevelRecord b = Build(c.planet, c.mission);
    ASSERT_EQ(a.obsName.size(), b.obsName.size());
    bool randomDiffers = false;
    for (size_t i = 0; i < a.obsName.size(); ++i) {
        const auto k = static_cast<int32_t>(i);
        if (k >= a.randomStartNum && k < a.randomEndNum) {
            randomDiffers = randomDiffers || a.obsY[i] != b.obsY[i];
            continue;
        }
        EXPECT_TRUE(Same(EntryAt(a, i), EntryAt(b, i))) << "entry " << i;
    }
    EXPECT_TRUE(randomDiffers);
}

// On 1136 x 640 the layout is the same and every distance scales with the width: the names,
// kinds, movements, frame rates and counts equal the 960 x 640 build; speeds scale (but for the
// bare pixels some skulls add); an x is the scaled x less what the taken results cut off, never
// more, and never more than one pixel per formation before it.
TEST_P(Mission, WiderScreenScalesTheLayout) {
    const MissionCase& c = GetParam();
    ScreenScope design(960, 640);
    const LevelRecord base = Build(c.planet, c.mission);
    ScreenScope wide(1136, 640);
    const double sx = 1136.0 / 960;
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, base.numOfObs);
    EXPECT_EQ(r.randomStartNum, base.randomStartNum);
    EXPECT_EQ(r.randomEndNum, base.randomEndNum);
    EXPECT_EQ(r.alienCount, base.alienCount);
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        const auto k = static_cast<int32_t>(i);
        if (k >= r.randomStartNum && k < r.randomEndNum) continue;
        const Entry a = EntryAt(base, i), b = EntryAt(r, i);
        EXPECT_EQ(b.name, a.name) << i;
        EXPECT_EQ(b.kind, a.kind) << i;
        EXPECT_EQ(b.movement, a.movement) << i;
        EXPECT_EQ(b.frameRate, a.frameRate) << i;
        EXPECT_NEAR(b.degrees, a.degrees * sx, 1e-9) << i;
        // Planet 2 adds bare pixels to speedXM; at 960 wide speedXM + 4 and speedXL agree.
        const bool scaled = std::abs(b.speed - a.speed * sx) < 1e-9;
        const bool bare = c.planet == 2 && a.speed > 8 && a.speed <= 12 &&
                          std::abs(b.speed - (8 * sx + (a.speed - 8))) < 1e-9;
        EXPECT_TRUE(scaled || bare) << i << ": " << a.speed << " became " << b.speed;
        EXPECT_LE(b.x, a.x * sx + 1e-6) << i;
        EXPECT_GT(b.x, a.x * sx - 40) << i;
    }
}

std::string Label(const ::testing::TestParamInfo<MissionCase>& info) {
    return info.param.label;
}

INSTANTIATE_TEST_SUITE_P(PlanetsOneToFive, Mission, ::testing::ValuesIn(kMissions), Label);

// The planet table hands out the five scripts, and no other for the first universe's indexes.
TEST(planetTable, IndexesZeroToFourBuildTheirPlanets) {
    ScreenScope screen(960, 640);
    for (int32_t index = 0; index < 5; ++index) {
        const LevelRecord r = Build(index + 1, 1);
        int planetEntries = 0;
        for (const std::string& n : r.obsName)
            planetEntries += n.rfind(StagePrefix(index + 1), 0) == 0;
        EXPECT_GT(planetEntries, 0) << "planet index " << index;
    }
}

// Taken results on a screen whose distances are fractions: 4-1 chains its formations from cut
// results only, so every x follows from whole pixels.
TEST(widerScreen, TakenResultsAreWholePixels) {
    ScreenScope wide(1136, 640);
    const double sx = 1136.0 / 960;
    const double s = 120 * sx, disXS = 80 * sx, disXM = 160 * sx, disXExL = 320 * sx;
    const LevelRecord r = Build(4, 1);
    const double x0 = 1136 * 1.2;
    const double r1 = engine::ToInt32(x0 + 4 * s);  // diagonal
    const double x2 = r1 + disXS;                   // top row
    const double r2 = engine::ToInt32(x2 + 5 * disXM);
    const double x3 = r2 + disXExL;  // diagonal
    const double r3 = engine::ToInt32(x3 + 4 * s);
    const double r4 = engine::ToInt32(r3 + 5 * disXM);  // top row from r3
    EXPECT_DOUBLE_EQ(r.obsX[0], x0);
    EXPECT_DOUBLE_EQ(r.obsX[6], x2);
    EXPECT_DOUBLE_EQ(r.obsX[12], x3);
    EXPECT_DOUBLE_EQ(r.obsX[18], r3);
    EXPECT_DOUBLE_EQ(r.obsX[24], r4 + disXS);  // the traffic sign
    EXPECT_EQ(r.obsX[18], std::floor(r.obsX[18]));
    // The row of flowers: 3 W, three boxes with their cut results, then disXM.
    const double b1 = engine::ToInt32(3 * 1136.0 + 2 * disXS);
    const double b2 = engine::ToInt32(b1 + disXS + 2 * disXS);
    const double b3 = engine::ToInt32(b2 + disXS + 2 * disXS);
    EXPECT_DOUBLE_EQ(r.obsX[40], b3 + disXM);
}

}  // namespace
