// Hard points of the thirty missions: last entries, entries that share a point or repeat each
// other, unscaled speed steps, heights built from horizontal distances, cut results on fractional
// screens, and the random segment's restarts with fixed draws.
#include <gtest/gtest.h>

#include <numbers>
#include <ostream>
#include <vector>

#include "StageTestSupport.h"

namespace {

using namespace stages;

constexpr double W = 960;

struct LastCase {
    const char* label;
    int32_t planet, mission;
    Entry last;
};

void PrintTo(const LastCase& c, std::ostream* os) {
    *os << c.label;
}

Entry At(const char* name, int32_t kind, double x, double y, double speed, double deg,
         int32_t move) {
    return {name, kind, x, y, speed, deg, move, FrameRateOf(name)};
}

const LastCase kLast[] = {
    {"m1_3_fireBallAboveTheTop", 1, 3, At("obs_3_", kReg, 4 * W + 592, -50, 20, 0, None)},
    {"m3_1", 3, 1, At("obs_6_", kReg, 4 * W + 112, 160, 8, -1, Snake)},
    {"m3_2", 3, 2, At("alien_b_", kNb, 4 * W + 232, 320, 8, 0, Snake)},
    {"m3_3_checkerNimbet", 3, 3, At("alien_b_", kNb, 3 * W + 632, 560, 8, 1, None)},
    {"m3_4", 3, 4, At("s_obs_2_", kSpe, 3 * W + 712, 256, 8, 0, None)},
    {"m3_5", 3, 5, At("u1_obs_1_", kUni, 2 * W + 792, 512, 8, 0, Alt)},
    {"m3_6", 3, 6, At("u1_obs_2_", kUni, 3 * W + 312, 512, 12, -5, Alt)},
    {"m4_4_diagonalAsteroid", 4, 4, At("u1_obs_2_", kUni, 3 * W + 952 + 480, 375, 12, 3, None)},
    {"m4_6_checkerNimbet", 4, 6, At("alien_b_", kNb, 3 * W + 952 + 720, 560, 12, 1, None)},
    {"m5_1", 5, 1, At("st5_obs_special_2_", kAtk, 2 * W + 720, 480, 12, 0, XAtk)},
    {"m5_2", 5, 2, At("st5_obs_special_1_", kSta, 3 * W + 160, 480, 12, 0, Alt)},
    {"m5_3", 5, 3, At("st5_obs_special_1_", kSta, 3 * W, 240, 12, 0, Snake)},
    {"m5_4_wallNimbet", 5, 4, At("alien_b_", kNb, 2 * W + 912, 320, 20, 1, Snake)},
    {"m5_5", 5, 5, At("alien_b_", kNb, 3 * W + 832, 395, 12, 0, Alt)},
    {"m5_6", 5, 6, At("alien_b_", kNb, 4 * W + 152, 395, 12, 0, Alt)},
};

class LastEntry : public ::testing::TestWithParam<LastCase> {};

TEST_P(LastEntry, IsWhereTheMissionEnds) {
    const LastCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    const Entry got = EntryAt(r, r.obsName.size() - 1);
    EXPECT_TRUE(Same(got, c.last)) << Describe(got);
}

INSTANTIATE_TEST_SUITE_P(PlanetsOneToFive, LastEntry, ::testing::ValuesIn(kLast),
                         [](const auto& info) { return std::string(info.param.label); });

// Entries the record keeps apart although they stand on one point (or repeat each other whole).
struct SharedCase {
    const char* label;
    int32_t planet, mission;
    size_t a, b;
    size_t run;      // entries compared from a and b on
    bool identical;  // every value equal, not just the point
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.label;
}

const SharedCase kShared[] = {
    {"m1_4_lastTissueBoxAndNimbet", 1, 4, 120, 121, 1, false},
    {"m1_4_wheelAndTopLog", 1, 4, 111, 113, 1, false},
    {"m1_5_wheelAndTopLog", 1, 5, 137, 139, 1, false},
    {"m1_5_refillAndPencil", 1, 5, 31, 32, 1, false},
    {"m1_5_lastTissueBoxAndNimbet", 1, 5, 146, 147, 1, false},
    {"m1_6_refillAndPencil", 1, 6, 31, 32, 1, false},
    {"m1_6_wheelAndTopLog", 1, 6, 159, 161, 1, false},
    {"m1_6_lastTissueBoxAndNimbet", 1, 6, 168, 169, 1, false},
    {"m3_5_fireBalls", 3, 5, 83, 85, 1, true},
    {"m3_5_logs", 3, 5, 95, 99, 1, true},
    {"m3_5_televisionAndCola", 3, 5, 63, 64, 1, false},
    {"m3_5_pencilAndCola", 3, 5, 165, 167, 1, false},
    {"m3_5_asteroidAndNimbet", 3, 5, 195, 196, 1, false},
    {"m3_6_logs", 3, 6, 176, 178, 1, true},
    {"m3_6_televisionAndCola", 3, 6, 63, 64, 1, false},
    {"m3_6_bulbAndNimbet", 3, 6, 32, 35, 1, false},
    {"m3_6_bulbAndAsteroid", 3, 6, 83, 85, 1, false},
    {"m4_4_flowerAndRefill", 4, 4, 51, 52, 1, false},
    {"m4_4_wallNimbetAndTrafficSign", 4, 4, 64, 66, 1, false},
    {"m4_4_flowerAndWallNimbet", 4, 4, 51, 70, 1, false},
    {"m4_4_flowerAndTrafficSign", 4, 4, 50, 60, 1, false},
    {"m4_4_trafficSignAndSofa", 4, 4, 78, 85, 1, false},
    {"m4_4_twoDiagonals", 4, 4, 156, 176, 6, true},
    {"m4_5_flowerAndRefill", 4, 5, 51, 52, 1, false},
    {"m4_5_wallNimbetAndTrafficSign", 4, 5, 64, 66, 1, false},
    {"m4_6_flowerAndRefill", 4, 6, 52, 53, 1, false},
    {"m4_6_wallNimbetAndTrafficSign", 4, 6, 65, 67, 1, false},
    {"m4_6_twoTopRows", 4, 6, 72, 84, 6, true},
    {"m5_4_colaAndRowCactus", 5, 4, 18, 19, 1, false},
    {"m5_4_cactusAndFridge", 5, 4, 35, 37, 1, false},
    {"m5_4_nimbetAndFridge", 5, 4, 36, 38, 1, false},
    {"m5_4_refillAndFridge", 5, 4, 127, 128, 1, false},
    {"m5_4_sofaAndWallNimbet", 5, 4, 145, 157, 1, false},
    {"m5_5_refillAndFridge", 5, 5, 147, 148, 1, false},
    {"m5_5_refillAndPrisoner", 5, 5, 61, 74, 1, false},
    {"m5_6_refillAndFridge", 5, 6, 161, 168, 1, false},
    {"m5_6_refillAndPrisoner", 5, 6, 70, 83, 1, false},
    {"m5_6_blockCactusAndRowCactus", 5, 6, 136, 162, 1, false},
};

class SharedPoint : public ::testing::TestWithParam<SharedCase> {};

TEST_P(SharedPoint, BothEntriesStay) {
    const SharedCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    for (size_t k = 0; k < c.run; ++k) {
        const Entry a = EntryAt(r, c.a + k), b = EntryAt(r, c.b + k);
        EXPECT_DOUBLE_EQ(a.x, b.x) << k;
        EXPECT_DOUBLE_EQ(a.y, b.y) << k;
        if (c.identical) {
            EXPECT_TRUE(Same(a, b)) << Describe(a) << "\n" << Describe(b);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsOneToFive, SharedPoint, ::testing::ValuesIn(kShared),
                         [](const auto& info) { return std::string(info.param.label); });

// A taken result is cut to a whole pixel while the entries keep their fractions (1280 wide).
TEST(missionEdges, TakenResultIsCutOnAFractionalScreen) {
    ScreenScope screen(1280, 800);
    const LevelRecord r = Build(1, 1);
    EXPECT_DOUBLE_EQ(r.obsX[5], 2922.6666666666665);  // the wall's Nimbet
    EXPECT_DOUBLE_EQ(r.obsX[6], 3348.6666666666665);  // the cola, from the cut 2922
}

// Bare pixels added to speedXM do not scale; speedXM + speedXSS does.
TEST(missionEdges, BareSpeedStepsStayUnscaled) {
    ScreenScope screen(1920, 1280);
    const LevelRecord column = Build(2, 1);
    const std::vector<double> skulls(column.obsSpeedX.begin() + 46, column.obsSpeedX.begin() + 52);
    EXPECT_EQ(skulls, (std::vector<double>{-18, -16, -20, -17, -20, -19}));
    const LevelRecord m25 = Build(2, 5);
    for (size_t i = 81; i < 87; ++i) EXPECT_DOUBLE_EQ(m25.obsSpeedX[i], -20) << i;  // the V
    const LevelRecord m24 = Build(2, 4);
    for (size_t i = 154; i < 160; ++i)
        EXPECT_DOUBLE_EQ(m24.obsSpeedX[i], -18) << i;  // the diagonal
}

// Planet 5 builds heights from horizontal distances: on a 2:1 screen the pairs touch the edges.
TEST(missionEdges, PlanetFiveHeightsFollowTheWidth) {
    {
        ScreenScope screen(1920, 960);
        const LevelRecord r = Build(5, 1);
        EXPECT_DOUBLE_EQ(r.obsY[24], 0);
        EXPECT_DOUBLE_EQ(r.obsY[25], 960);
        EXPECT_EQ(r.obsName[24], "obs_5_");
    }
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(5, 1);
    EXPECT_DOUBLE_EQ(r.obsY[24], 80);
    EXPECT_DOUBLE_EQ(r.obsY[25], 560);
}

// Rotations are degrees per frame scaled by the width, stored in radians.
TEST(missionEdges, RotationsAreScaledRadians) {
    {
        ScreenScope screen(960, 640);
        const LevelRecord r = Build(1, 1);
        EXPECT_DOUBLE_EQ(r.obsRotateSpeed[0], 0.017453292519943295);  // rotateS
        EXPECT_DOUBLE_EQ(r.obsRotateSpeed[3], 0.05235987755982988);   // the hat's rotateM
        EXPECT_DOUBLE_EQ(r.obsRotateSpeed[23], 0.08726646259971647);  // the refill's rotateL
    }
    ScreenScope screen(800, 480);
    const LevelRecord r = Build(1, 1);
    EXPECT_DOUBLE_EQ(r.obsRotateSpeed[3], 2.5 * std::numbers::pi / 180);
    EXPECT_DOUBLE_EQ(r.obsX[0], 960);  // 1.2 x 800
}

// Entries that start off the screen vertically, and the fast ones.
TEST(missionEdges, OffScreenAndFastEntries) {
    ScreenScope screen(960, 640);
    const LevelRecord m14 = Build(1, 4);
    EXPECT_EQ(m14.obsName[20], "alien_b_");
    EXPECT_DOUBLE_EQ(m14.obsY[20], 620);  // 0.5 H + disYM + disYL
    const LevelRecord m34 = Build(3, 4);
    EXPECT_DOUBLE_EQ(m34.obsSpeedX[78], -20);
    EXPECT_EQ(m34.obsName[78], "alien_b_");
    EXPECT_DOUBLE_EQ(m34.obsSpeedX[120], -20);
    EXPECT_EQ(m34.obsName[120], "st3_obs_special_1_");
    const LevelRecord m55 = Build(5, 5);
    EXPECT_DOUBLE_EQ(m55.obsY[73], 640);  // a cactus on the bottom edge
    EXPECT_EQ(m55.obsName[73], "st5_obs_special_2_");
}

// The traffic sign at 1.5 W stands there whatever the cursor, in every hard mission of planet 4.
TEST(missionEdges, PlanetFourTrafficSignAtAFixedX) {
    for (int32_t mission : {4, 5, 6}) {
        ScreenScope screen(1136, 640);
        const LevelRecord r = Build(4, mission);
        EXPECT_EQ(r.obsName[24], "obs_8_") << mission;
        EXPECT_EQ(r.obsName[25], "obs_8_") << mission;
        EXPECT_DOUBLE_EQ(r.obsX[25], 1136 * 1.5) << mission;
    }
}

// With every draw 0 the random gaps are the least gap: the segment of 1-1 restarts at 1.2 W at
// indices 12 and 20 and its second entry lies 0.4 W on.
TEST(missionEdges, RandomStepPassesItsGapsInOrder) {
    ScreenScope screen(960, 640);
    FixedDraws zero({0.0});
    const LevelRecord r = Build(1, 1);
    EXPECT_DOUBLE_EQ(r.obsX[12], 1.2 * W);
    EXPECT_DOUBLE_EQ(r.obsX[13], 1.6 * W);
    EXPECT_DOUBLE_EQ(r.obsX[19], 1.2 * W + 7 * 0.4 * W);
    EXPECT_DOUBLE_EQ(r.obsX[20], 1.2 * W);
    EXPECT_DOUBLE_EQ(r.obsX[21], 1.6 * W);
    EXPECT_DOUBLE_EQ(r.obsX[22], 1.2 * W);  // the coconut
}

}  // namespace
