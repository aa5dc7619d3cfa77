// Single entries through the builder: names, kinds and frame rates, stored values, pairing, the
// planet table and the guards against names without art.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"

namespace {

// One SelectObstacle call and what it must append. The planet matters to the name only for kinds
// 3, 5 and 6, whose names carry it; the others draw on art shared between planets.
struct Selection {
    const char* name;
    int32_t planet, kind, poolNumber;
    const char* expectedName;
    int32_t frameRate;
};

// The kind picks the name's family: 1 gives obs_, 2 s_obs_, 4 u1_obs_, and 3, 5 and 6
// st<planet>_obs_special_. The last rows show pool numbers held to the ends of their pool: 11
// becomes 10 for kind 1, 0 becomes 1 for kind 2, and 5 becomes 2 for a planet obstacle.
const Selection kSelections[] = {
    {"Nimbet, pool number unused", 1, 100, 7, "alien_b_", 15},
    {"refill Nimbet", 9, 200, 200, "alien_g_", 15},
    {"prison alien", 3, 300, 300, "alien_p_", 15},
    {"traffic sign is slow", 1, 1, 8, "obs_8_", 1},
    {"light bulb is slow and not pool 1", 1, 1, 10, "obs_10_", 1},
    {"tissue box", 5, 1, 1, "obs_1_", 8},
    {"television", 1, 1, 9, "obs_9_", 8},
    {"cola", 1, 2, 2, "s_obs_2_", 8},
    {"pencil", 11, 2, 1, "s_obs_1_", 8},
    {"log", 20, 4, 1, "u1_obs_1_", 8},
    {"small asteroid", 7, 4, 2, "u1_obs_2_", 8},
    {"hat", 1, 3, 1, "st1_obs_special_1_", 8},
    {"snowwoman is slow", 8, 3, 1, "st8_obs_special_1_", 1},
    {"frozen man", 8, 3, 2, "st8_obs_special_2_", 8},
    {"ironPo is slow", 17, 3, 1, "st17_obs_special_1_", 1},
    {"roach is fast", 14, 3, 2, "st14_obs_special_2_", 15},
    {"tube", 14, 3, 1, "st14_obs_special_1_", 8},
    {"fireOct as attacker is slow", 12, 6, 1, "st12_obs_special_1_", 1},
    {"fireOct as shoot-off goes by its kind", 12, 5, 1, "st12_obs_special_1_", 8},
    {"volcano is slow", 15, 6, 2, "st15_obs_special_2_", 1},
    {"car is slow", 16, 6, 2, "st16_obs_special_2_", 1},
    {"robot", 16, 6, 1, "st16_obs_special_1_", 8},
    {"Vorgak is slow", 20, 6, 2, "st20_obs_special_2_", 1},
    {"roboE", 20, 6, 1, "st20_obs_special_1_", 8},
    {"snowwoman's number on planet 9", 9, 3, 1, "st9_obs_special_1_", 8},
    {"regular kind with a planet pool number", 1, 1, 1, "obs_1_", 8},
    {"regular kind with the asteroid's number", 1, 1, 2, "obs_2_", 8},
    {"pool number above the pool", 1, 1, 11, "obs_10_", 1},
    {"pool number 0", 1, 2, 0, "s_obs_1_", 8},
    {"planet pool number 5", 1, 3, 5, "st1_obs_special_2_", 8},
};

TEST(levelBuilder, SelectObstacleNamesKindsAndFrameRates) {
    for (const Selection& c : kSelections) {
        BuiltRecord b(c.planet);
        b.ps.SelectObstacle(0, c.kind, c.poolNumber);
        ASSERT_EQ(b.rec.obsName.size(), 1u) << c.name;
        EXPECT_EQ(b.rec.obsName[0], c.expectedName) << c.name;
        EXPECT_EQ(b.rec.obsType[0], c.kind) << c.name;
        EXPECT_EQ(b.rec.obsFrameRate[0], c.frameRate) << c.name;
        // SelectObstacle fills name, kind and frame rate only. The position lists stay empty until
        // AddObsValue, so a caller has to make both calls for a complete entry.
        EXPECT_TRUE(b.rec.obsX.empty()) << c.name;
    }
}

TEST(levelBuilder, UnknownKindAppendsNothing) {
    BuiltRecord b(1);
    // Values beside the known kinds, such as 7 after 6 and 101 after 100. A name appended without
    // its values would shift the pairing of later entries.
    for (int32_t kind : {0, 7, 99, 101, -1}) b.ps.SelectObstacle(0, kind, 1);
    EXPECT_EQ(b.Size(), 0u);
    EXPECT_TRUE(b.rec.obsType.empty());
    EXPECT_TRUE(b.rec.obsFrameRate.empty());
}

// Speed goes in as a positive number and is stored negative, 8 as -8, while 3 degrees per frame
// becomes 0.0523599 radians. The second call passes 77 as the count and 123.0 as the fifth
// argument, and neither shows in the stored values.
TEST(levelBuilder, AddObsValueStoresSpeedNegatedAndRotationInRadians) {
    BuiltRecord b(1);
    b.ps.AddObsValue(0, 1152.25, 320.5, 8, 0, 3, 4);
    b.ps.AddObsValue(77, 10, 20, 10, 123.0, -5, 0);
    ASSERT_EQ(b.rec.obsX.size(), 2u);
    EXPECT_EQ(b.rec.obsX[0], 1152.25);
    EXPECT_EQ(b.rec.obsY[0], 320.5);
    EXPECT_EQ(b.rec.obsSpeedX[0], -8);
    EXPECT_DOUBLE_EQ(b.rec.obsRotateSpeed[0], 3 * std::numbers::pi / 180);
    EXPECT_NEAR(b.rec.obsRotateSpeed[0], 0.0523599, 1e-7);
    EXPECT_EQ(b.rec.obsMoveTypeY[0], 4);
    EXPECT_EQ(b.rec.obsSpeedX[1], -10);
    EXPECT_DOUBLE_EQ(b.rec.obsRotateSpeed[1], Rad(-5));
    EXPECT_EQ(b.rec.obsMoveTypeY[1], 0);
    EXPECT_TRUE(b.rec.obsName.empty());
}

// Two selections in a row, then two sets of values: entries are joined by index alone. The second
// values, x 300 and speed 12, must therefore belong to obs_9_, the second name.
TEST(levelBuilder, KthSelectionPairsWithKthValues) {
    BuiltRecord b(1);
    b.ps.SelectObstacle(0, 100, 100);
    b.ps.SelectObstacle(0, 1, 9);
    b.ps.AddObsValue(0, 100, 200, 8, 0, 1, 1);
    b.ps.AddObsValue(0, 300, 400, 12, 0, 0, 0);
    ASSERT_TRUE(b.Even());
    ASSERT_EQ(b.Size(), 2u);
    EXPECT_EQ(b.rec.obsName[0], "alien_b_");
    EXPECT_EQ(b.rec.obsX[0], 100);
    EXPECT_EQ(b.rec.obsMoveTypeY[0], 1);
    EXPECT_EQ(b.rec.obsName[1], "obs_9_");
    EXPECT_EQ(b.rec.obsX[1], 300);
    EXPECT_EQ(b.rec.obsSpeedX[1], -12);
}

TEST(levelBuilder, PlanetObstaclesFollowThePlanetTableOnEveryPlanet) {
    for (const auto& [w, h] : {std::pair{960, 640}, std::pair{1136, 640}}) {
        ScreenScope screen(w, h);
        // The turn grows with the screen's width: 3 degrees per frame at 960 wide, 3 * 1136 / 960
        // = 3.55 at 1136.
        const double rotateM = 3 * (w / 960.0);
        for (int32_t planet = 1; planet <= 20; ++planet) {
            for (int32_t n = 1; n <= 2; ++n) {
                const PlanetCell& want = kPlanetTable[planet - 1][n - 1];
                BuiltRecord b(planet);
                b.ps.SelectStageObstacle(0, n, 500.5, 123.25, 8);
                // SelectStageObstacle appends the selection and its values in one call, so the
                // lists are already even here, unlike after SelectObstacle.
                ASSERT_TRUE(b.Even());
                ASSERT_EQ(b.Size(), 1u);
                const std::string where =
                    "planet " + std::to_string(planet) + " pool " + std::to_string(n);
                EXPECT_EQ(b.rec.obsName[0], StagePrefix(planet) + std::to_string(n) + "_") << where;
                EXPECT_EQ(b.rec.obsType[0], want.kind) << where;
                EXPECT_EQ(b.rec.obsMoveTypeY[0], want.movement) << where;
                EXPECT_EQ(b.rec.obsFrameRate[0], want.frameRate) << where;
                EXPECT_DOUBLE_EQ(b.rec.obsRotateSpeed[0], want.turns ? Rad(rotateM) : 0) << where;
                EXPECT_EQ(b.rec.obsX[0], 500.5);
                EXPECT_EQ(b.rec.obsY[0], 123.25);
                EXPECT_EQ(b.rec.obsSpeedX[0], -8);

                // The selector's own table is held to the expected one as well, so a wrong cell is
                // told apart from a wrong use of it.
                const PatternSelector::StageCell& cell = PatternSelector::StageTable(planet, n);
                EXPECT_EQ(cell.kind, want.kind) << where;
                EXPECT_EQ(cell.turning, want.turns) << where;
            }
        }
    }
}

TEST(levelBuilder, PlanetTableCounts) {
    int shootOff = 0, attack = 0, drop = 0, left = 0, rise = 0, still = 0, turning = 0;
    for (int32_t planet = 1; planet <= 20; ++planet) {
        for (int32_t n = 1; n <= 2; ++n) {
            const PatternSelector::StageCell& c = PatternSelector::StageTable(planet, n);
            shootOff += c.kind == 5;
            attack += c.kind == 6;
            drop += c.kind == 6 && c.movement == 2;
            left += c.kind == 6 && c.movement == 3;
            rise += c.kind == 6 && c.movement == 7;
            still += c.kind == 3 && !c.turning;
            turning += c.kind == 3 && c.turning;
            // Turning belongs to kind 3 alone; a cell of kind 5 or 6 marked as turning fails here
            // with its planet and pool number.
            if (c.kind != 3) {
                EXPECT_FALSE(c.turning) << planet << "/" << n;
            }
        }
    }
    // The figures cover the whole table: 7 + 12 + 11 + 10 = 40 cells, 20 planets by 2. The
    // attackers split by movement code into 5 + 6 + 1 = 12. Changing one cell's kind moves two of
    // these counts.
    EXPECT_EQ(shootOff, 7);
    EXPECT_EQ(attack, 12);
    EXPECT_EQ(drop, 5);
    EXPECT_EQ(left, 6);
    EXPECT_EQ(rise, 1);
    EXPECT_EQ(still, 11);
    EXPECT_EQ(turning, 10);
}

// Addresses are compared, not contents, so the lookup must return the very cell at the nearest
// end: planet 0 goes to 1, planet 25 to 20, and pool number 9 to 2.
TEST(levelBuilder, StageTableKeepsOutOfRangeLookupsInside) {
    EXPECT_EQ(&PatternSelector::StageTable(0, 1), &PatternSelector::StageTable(1, 1));
    EXPECT_EQ(&PatternSelector::StageTable(25, 2), &PatternSelector::StageTable(20, 2));
    EXPECT_EQ(&PatternSelector::StageTable(4, 9), &PatternSelector::StageTable(4, 2));
}

TEST(levelBuilder, BeforeSetValuesTheBuilderStandsOnPlanetOne) {
    LevelRecord rec;
    // The selector is built bare, without a planet being set. It appends to the record's own
    // lists, which is why rec can be read directly afterwards.
    PatternSelector ps(rec.obsX, rec.obsY, rec.obsSpeedX, rec.obsRotateSpeed, rec.obsType,
                       rec.obsMoveTypeY, rec.obsFrameRate, rec.obsName);
    ps.SelectStageObstacle(0, 1, 0, 0, 8);
    ps.SelectObstacle(0, 1, 3);
    ASSERT_EQ(rec.obsName.size(), 2u);
    EXPECT_EQ(rec.obsName[0], "st1_obs_special_1_");
    EXPECT_EQ(rec.obsName[1], "obs_3_");
}

TEST(levelBuilder, CleanUpLeavesTheListsAndEndsAppending) {
    BuiltRecord b(2);
    b.ps.PatVDown(0, 1152, 8);
    b.ps.CleanUp();
    // PatVDown places six entries, and they outlive CleanUp because the lists belong to the
    // record.
    ASSERT_EQ(b.Size(), 6u);
    b.ps.SelectObstacle(0, 1, 1);
    b.ps.AddObsValue(0, 1, 2, 3, 0, 0, 0);
    b.ps.PatDiagR(0, 100, 8);
    // RandomObstacle still returns a position after CleanUp, although it adds no entry; the sizes
    // below prove that. A caller's cursor therefore keeps a value to go on from.
    EXPECT_EQ(b.ps.RandomObstacle(3, 6, 16, 1152, 100, 200), 13);
    b.ps.CleanUp();
    EXPECT_EQ(b.Size(), 6u);
    EXPECT_TRUE(b.Even());
    EXPECT_EQ(b.rec.obsName[5], "obs_7_");
}

}  // namespace
