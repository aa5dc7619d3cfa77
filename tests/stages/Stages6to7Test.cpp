// Planets 6 and 7 through the planet table: every mission's counts and first entries on two
// screens, the random segment's layout, the entries themselves at 960 x 640 (written out as the
// design's figures, or as what a mission keeps of the one before), whole-pixel formation ends on a
// screen with fractions, and art for every name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "engine/Random.h"
#include "engine/TextureAtlas.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gLevel/StageSeven.h"
#include "gLevel/StageSix.h"
#include "gSelector/ObsValuesSelector.h"
#include "level/LevelTestSupport.h"

namespace stages67 {
namespace {

// ---- names, kinds and codes as the record stores them ----

const char* const kTree = "st6_obs_special_1_";
// The number before the last underscore is the pool number. The table test rebuilds these names as
// "st" + planet + "_obs_special_" + pool + "_", so kTree and kSanta are pools 1 and 2 of planet 6,
// and kRacoon and kTOff are pools 1 and 2 of planet 7.
const char* const kSanta = "st6_obs_special_2_";
const char* const kRacoon = "st7_obs_special_1_";
const char* const kTOff = "st7_obs_special_2_";
// The three alien names go with obsType 100, 200 and 300. The table test counts aliens by that
// type and strips these names from its tally by name, so an alien is not counted in two places.
const char* const kNimbet = "alien_b_";
const char* const kRefill = "alien_g_";
const char* const kPrison = "alien_p_";
// Keep the trailing underscore on these names: the art test appends "001" to the stored name to
// find a region in an atlas.
const char* const kTissue = "obs_1_";
const char* const kWheel = "obs_2_";
const char* const kWasher = "obs_4_";
const char* const kFrige = "obs_5_";
const char* const kStop = "obs_6_";
const char* const kSofa = "obs_7_";
const char* const kTraffic = "obs_8_";
const char* const kTv = "obs_9_";
const char* const kBulb = "obs_10_";
const char* const kPencil = "s_obs_1_";
const char* const kCola = "s_obs_2_";
// Planet 7 uses sixteen of these in each mission, two clusters of eight at entries 25 to 32 and 33
// to 40.
const char* const kRock = "u1_obs_2_";

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{kTree, 6}, {kRacoon, 6}, {kSanta, 3}, {kTOff, 5}};

// Values as they stand in obsMoveTypeY, compared as plain integers. Trees carry kXAtk and racoons
// kDrop as a rule, while the snaking runs and walls mix kSnake and kAlt.
constexpr int32_t kNone = 0, kSnake = 1, kDrop = 2, kXAtk = 3, kAlt = 4;




// The expected rotations are written in degrees and the record holds radians: 3 degrees becomes
// about 0.0524, and -1 degree about -0.0175, so the sign of a turn survives the conversion.
double Rad(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// ---- building ----


bool Scripted(const LevelRecord& r, size_t i) {
    // The random segment is half open: randomStartNum belongs to it and randomEndNum is the first
    // entry of the closing script. With P6M1's 18 and 33, entries 0 to 17 and 33 to 55 are
    // scripted and 18 to 32 are random.
    return static_cast<int32_t>(i) < r.randomStartNum || static_cast<int32_t>(i) >= r.randomEndNum;
}

// ---- the mission table ----

// What an entry is expected to be, from the screen's values: name, y and passed speed (its x is
// 1.2 W in every case below).
struct Lead {
    // Compared with obsName as a string, and also handed to KindOf to derive the expected obsType.
    const char* name;
    // The speed is given as a positive number of pixels per frame. The record stores it negated,
    // because entries move left, so the check compares with -speed.
    double y, speed;
};
using LeadOf = Lead (*)(const ObsValuesSelector&);

// One row of expectations for one mission. The counts hold on both test screens, because the
// screen changes positions and speeds but not which entries are placed. The scripted counts add
// up: P6M1 has 18 + 23 = 41 scripted entries, which are 10 Nimbets, 18 trees, 11 santas and 2
// bulbs.
struct MissionCase {
    // Becomes part of the generated test name, so it must be unique in the table and hold just
    // letters, digits and underscores.
    const char* label;
    // Both numbers count from 1. The planet table itself is indexed from 0, so planet 6 sits at
    // index 5 there.
    int32_t planet, mission;
    // A gap runs from least up to, but not including, least + spread. For P6M1 at 960 pixels that
    // is 0.4 * 960 = 384 up to 0.85 * 960 = 816.
    double least, spread;  // random gaps, fractions of the screen width
    // alienCount must equal the nimbets column below; refills and prisoners are placed as aliens
    // too but do not count towards it.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    int32_t nimbets, refills, prisoners;    // placed alienID_b / alienID_g / alienID_p
    // Pool 1 is the name ending in "special_1_" and pool 2 the one ending in "special_2_", so
    // these are trees and santas on planet 6 and racoons and shoot-off racoons on planet 7. Random
    // entries are left out.
    int32_t pool1, pool2;                   // scripted planet obstacles by pool number
    // Compared as a whole map: a name that is missing here, an extra name, or a wrong count each
    // fails the test. Leave a name out instead of listing it with 0, since the tally has no key
    // for a name that was not placed.
    std::map<std::string, int32_t> others;  // every other scripted entry, by name
    // These are functions and not numbers because the expected y and speed depend on the screen,
    // which is not set yet when the table is built.
    LeadOf first, closingFirst;
    // With the default -1 the check on the largest x is skipped.
    int32_t farthest = -1;     // the scripted entry with the largest x, where one is known
    // The default -1 matches no entry index, so each scripted entry then has to start between the
    // top and bottom edges.
    int32_t belowScreen = -1;  // the one scripted entry that starts below the bottom edge
};

// At 960 x 640 this gives y 100 and speed 8, the figures of entry 0 in the P6M1 block.
Lead TreeAtYM(const ObsValuesSelector& vs) {
    return {kTree, vs.disYM(), vs.speedXM()};
}
// Missions 4 and 5 of planet 6 keep the height and add one small speed step: 8 + 2 = 10 at 960 x
// 640.
Lead FasterTreeAtYM(const ObsValuesSelector& vs) {
    return {kTree, vs.disYM(), vs.speedXM() + vs.speedXSS()};
}
// The height is a fraction of the screen here, not a distance step: 0.2 * 640 = 128, at speed 12.
Lead FastTreeHigh(const ObsValuesSelector& vs) {
    return {kTree, 0.2 * vs.screenHFull(), vs.speedXL()};
}
// The diagonal climbs from the bottom, so its first santa stands disYS above the lower edge: 640 -
// 75 = 565 at the design size.
Lead DiagonalSanta(const ObsValuesSelector& vs) {
    return {kSanta, vs.screenHFull() - vs.disYS(), vs.speedXL()};
}
// The wall of five is built from the top edge down, hence y 0 for its first entry.
Lead WallTraffic(const ObsValuesSelector& vs) {
    return {kTraffic, 0, vs.speedXM()};
}
// The closing part of planet 7 starts with a refill at half height, y 320 and speed 8 at 960 x
// 640, ahead of the prison break.
Lead HeadRefill(const ObsValuesSelector& vs) {
    return {kRefill, vs.screenHHalf(), vs.speedXM()};
}
// Missions 5 and 6 of planet 7 use the same place as HeadRefill but speed 12 instead of 8 at the
// design size.
Lead FastHeadRefill(const ObsValuesSelector& vs) {
    return {kRefill, vs.screenHHalf(), vs.speedXL()};
}

// Two bulbs come from the row along the middle and two from the V; the two sofas and the tissue
// belong to the V.
const std::map<std::string, int32_t> kRowAndV = {{kBulb, 4}, {kSofa, 2}, {kTissue, 1}};
// Adds the two walls of specials to the row and the V. Each wall has seven colas and two pencils,
// which makes 14 and 4.
const std::map<std::string, int32_t> kRowVAndWall = {
    {kBulb, 4}, {kSofa, 2}, {kTissue, 1}, {kCola, 14}, {kPencil, 4}};

// clang-format off
const MissionCase kMissions[] = {
    // label   P  M  least spread  numOfObs  start  end  alienCount  b  g  p  pool 1  pool 2
    {"P6M1", 6, 1, 0.4,  0.45,  56,  18,  33, 10, 10, 0,  0, 18, 11, {{kBulb, 2}},
     TreeAtYM, DiagonalSanta},
    {"P6M2", 6, 2, 0.4,  0.45, 105,  45,  60, 27, 27, 1,  0, 21, 34, kRowAndV,
     TreeAtYM, DiagonalSanta},
    {"P6M3", 6, 3, 0.4,  0.45, 124,  50,  70, 30, 30, 3,  0, 25, 39, kRowAndV,
     TreeAtYM, DiagonalSanta, 98, 25},
    {"P6M4", 6, 4, 0.3,  0.4,  147,  68,  93, 30, 30, 3,  0, 25, 39, kRowVAndWall,
     FasterTreeAtYM, DiagonalSanta, 121},
    {"P6M5", 6, 5, 0.3,  0.37, 212,  89, 129, 44, 44, 3,  0, 47, 51,
     {{kBulb, 4}, {kSofa, 3}, {kTissue, 1}, {kFrige, 1}, {kCola, 14}, {kPencil, 4}},
     FasterTreeAtYM, DiagonalSanta, 157},
    {"P6M6", 6, 6, 0.2,  0.25, 237,  89, 139, 42, 42, 3,  0, 50, 50,
     {{kBulb, 4}, {kSofa, 18}, {kTissue, 1}, {kFrige, 1}, {kCola, 14}, {kPencil, 4}},
     FastTreeHigh, DiagonalSanta, 167},
    {"P7M1", 7, 1, 0.4,  0.45,  81,  41,  56,  5,  5, 1, 16,  3, 20,
     {{kRock, 16}, {kTraffic, 3}, {kWheel, 2}},
     WallTraffic, HeadRefill, 20},
    {"P7M2", 7, 2, 0.4,  0.45, 106,  45,  65,  7,  7, 1, 16, 17, 22,
     {{kRock, 16}, {kTraffic, 3}, {kWheel, 2}, {kBulb, 2}},
     WallTraffic, HeadRefill, 89},
    {"P7M3", 7, 3, 0.4,  0.45, 140,  50,  75,  9,  9, 1, 16, 26, 25,
     {{kRock, 16}, {kTraffic, 7}, {kWheel, 2}, {kBulb, 4}, {kStop, 4}, {kFrige, 5}},
     WallTraffic, HeadRefill, 99},
    {"P7M4", 7, 4, 0.4,  0.47, 181,  68,  93, 10, 10, 1, 16, 27, 27,
     {{kRock, 16}, {kTraffic, 14}, {kWheel, 2}, {kBulb, 18}, {kStop, 10}, {kFrige, 6},
      {kCola, 7}, {kPencil, 2}},
     WallTraffic, HeadRefill},
    {"P7M5", 7, 5, 0.35, 0.4,  263,  95, 130, 18, 18, 2, 16, 35, 27,
     {{kRock, 16}, {kTraffic, 24}, {kWheel, 2}, {kBulb, 20}, {kStop, 17}, {kFrige, 6},
      {kCola, 7}, {kPencil, 2}, {kSofa, 18}, {kTv, 14}, {kWasher, 3}, {kTissue, 1}},
     WallTraffic, FastHeadRefill},
    {"P7M6", 7, 6, 0.3,  0.35, 283, 100, 140, 18, 18, 2, 16, 35, 32,
     {{kRock, 16}, {kTraffic, 24}, {kWheel, 2}, {kBulb, 20}, {kStop, 17}, {kFrige, 12},
      {kCola, 7}, {kPencil, 2}, {kSofa, 20}, {kTv, 16}, {kWasher, 3}, {kTissue, 1}},
     WallTraffic, FastHeadRefill},
};
// clang-format on

struct Screen {
    // Whole pixels, as passed to ScreenScope. The tests widen them to double before taking
    // fractions of them.
    int32_t width, height;
};

// The design screen, and a phone whose 1.2 W and scale factors are fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the same namespace
// as the type. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

// Each test on this fixture runs once for each pair of mission and screen: 12 missions on 2
// screens give 24 runs. The order inside the tuple must match the order of the generators in
// testing::Combine further down.
class stages6to7Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// Checks the record's totals first, then the aliens of the whole record by type, and last the
// scripted entries by name. Names in the random segment are not tallied, since they depend on the
// draws.
TEST_P(stages6to7Mission, CountsAndKindsFollowTheTable) {
    const MissionCase& c = Case();
    // The screen is set up before Build, because the script works out its positions from the
    // screen's size. Where a test also needs an ObsValuesSelector, that one is created inside the
    // same scope, so expected and built figures share one screen.
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    // This one is an ASSERT because the loops below index the arrays up to the table's count; a
    // shorter record has to stop the test here.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    const size_t n = static_cast<size_t>(c.numOfObs);
    // The record is a set of parallel arrays, where index i means the same entry in each. One
    // formation that appends to seven of the eight would shift the entries after it, and the sizes
    // would no longer agree.
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    // A mission without Nimbets would have a count of zero, which this rules out.
    EXPECT_GE(r.alienCount, 1);
    // This limit and the next are met exactly by P6M1, which has 18 opening entries and 56 - 33 =
    // 23 closing ones. Shortening either part of that mission breaks the limit.
    EXPECT_GE(r.randomStartNum, 18);
    EXPECT_GE(r.numOfObs - r.randomEndNum, 23);

    std::map<std::string, int32_t> scripted;
    int32_t nimbets = 0, refills = 0, prisoners = 0;
    for (size_t i = 0; i < n; ++i) {
        // The comparison yields 0 or 1, so the sum counts matching entries. Types are counted over
        // the whole record, the random segment included, while the map below takes scripted
        // entries alone.
        nimbets += r.obsType[i] == 100;
        refills += r.obsType[i] == 200;
        prisoners += r.obsType[i] == 300;
        if (Scripted(r, i)) ++scripted[r.obsName[i]];
    }
    EXPECT_EQ(nimbets, c.nimbets);
    EXPECT_EQ(nimbets, r.alienCount) << "every Nimbet placed is counted, and only those";
    EXPECT_EQ(refills, c.refills);
    EXPECT_EQ(prisoners, c.prisoners);
    const std::string p = "st" + std::to_string(c.planet) + "_obs_special_";
    // Looking up a key that is absent inserts it with 0, so a pool that was not used compares as 0
    // instead of failing the lookup. The erase calls then remove the key again before the maps are
    // compared.
    EXPECT_EQ(scripted[p + "1_"], c.pool1);
    EXPECT_EQ(scripted[p + "2_"], c.pool2);
    scripted.erase(p + "1_");
    scripted.erase(p + "2_");
    scripted.erase(kNimbet);
    scripted.erase(kRefill);
    scripted.erase(kPrison);
    // With both pools and the three aliens erased, what is left must match the table's map
    // exactly, in names and in counts.
    EXPECT_EQ(scripted, c.others);
}

// Pins where each of the three segments begins. For the opening and closing parts the name, kind,
// position and speed are checked; for the random segment just the x, because its name, height and
// speed come from draws.
TEST_P(stages6to7Mission, FirstEntriesOfTheSegments) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const ObsValuesSelector vs;
    // 1152 on the 960 pixel screen and 1600.8 on the 1334 pixel one, so the start is a fifth of
    // the width beyond the right edge and need not be a whole pixel.
    const double startX = 1.2 * vs.screenWFull();
    // The trace lives as long as one call of the lambda, so a failure names the segment and entry
    // it belongs to and does not carry over to the next check.
    const auto check = [&](size_t i, const Lead& want, const char* what) {
        SCOPED_TRACE(std::string(what) + ", entry " + std::to_string(i));
        EXPECT_EQ(r.obsName[i], want.name);
        EXPECT_EQ(r.obsType[i], KindOf(want.name, kArt));
        EXPECT_DOUBLE_EQ(r.obsX[i], startX);
        EXPECT_DOUBLE_EQ(r.obsY[i], want.y);
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -want.speed);
    };
    check(0, c.first(vs), "opening");
    // randomEndNum is the index of the first closing entry, since the random segment excludes its
    // end.
    check(static_cast<size_t>(r.randomEndNum), c.closingFirst(vs), "closing");
    EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomStartNum)], startX);
}

// Runs over the random segment as well as the scripts, so a name drawn from a pool must get the
// type and frame rate that belong to that name.
TEST_P(stages6to7Mission, EveryEntryHasTheKindAndRateOfItsName) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // A fixed seed makes the random names the same on each run, so a failure here can be repeated.
    engine::Random::Seed(67);
    const LevelRecord r = Build(c.planet, c.mission);
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
        EXPECT_EQ(r.obsType[i], KindOf(r.obsName[i], kArt));
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(r.obsName[i], kArt));
        // Entries start to the right of the screen, so a speed of zero or above would keep them
        // from ever coming into view.
        EXPECT_LT(r.obsSpeedX[i], 0) << "every entry moves left";
    }
}

// Planet obstacles turn and move as their kind says, wherever the script or a formation puts
// them; only the named exceptions differ.
TEST_P(stages6to7Mission, PlanetObstaclesArePlacedAsTheirKind) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    const ObsValuesSelector vs;
    // In 6-6 three trees of the opening chain have no movement: the ones at x 1312, 2272 and 2912
    // at the design size. These are positions in the record, so inserting an entry before them
    // means changing this set.
    const std::set<size_t> stillTrees =
        c.planet == 6 && c.mission == 6 ? std::set<size_t>{1, 9, 13} : std::set<size_t>{};
    // In 7-6 the five shoot-off racoons right before the random segment snake. That segment starts
    // at entry 100, so 95 to 99 are the last of the opening.
    const std::set<size_t> snakingTOff =
        c.planet == 7 && c.mission == 6 ? std::set<size_t>{95, 96, 97, 98, 99} : std::set<size_t>{};
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        // Random entries are skipped, because this test states what the scripts and formations
        // must set.
        if (!Scripted(r, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::string& name = r.obsName[i];
        const int32_t move = r.obsMoveTypeY[i];
        if (name == kTree) {
            EXPECT_EQ(r.obsRotateSpeed[i], 0);
            EXPECT_EQ(move, stillTrees.count(i) ? kNone : kXAtk);
        } else if (name == kSanta) {
            // The screen's medium rotation, 3 degrees per frame in the design's figures, converted
            // to the radians that the record holds.
            EXPECT_DOUBLE_EQ(r.obsRotateSpeed[i], Rad(vs.rotateM()));
            // The first two missions place their santas without movement. From mission 3 on, the
            // runs and clusters mix straight, snaking and alternating santas, so any of the three
            // codes is accepted; the design's figures below pin many of them one by one.
            if (c.mission < 3) {
                EXPECT_EQ(move, kNone);
            } else {
                EXPECT_TRUE(move == kNone || move == kSnake || move == kAlt) << move;
            }
        } else if (name == kRacoon) {
            // Trees and both racoon kinds do not turn. The stored value is an exact zero, so no
            // tolerance is needed.
            EXPECT_EQ(r.obsRotateSpeed[i], 0);
            EXPECT_EQ(move, kDrop);
        } else if (name == kTOff) {
            EXPECT_EQ(r.obsRotateSpeed[i], 0);
            // Unlike the dropping racoons of pool 1, those of pool 2 fly straight unless they are
            // in the exception set.
            EXPECT_EQ(move, snakingTOff.count(i) ? kSnake : kNone);
        }
    }
}

// Entries in the random segment form chains: each stands one gap right of the entry before it, and
// the chain starts again at 1.2 W at the segment's first entry and at each index divisible by ten.
// With P6M1's segment of 18 to 32 the restarts are at 18, 20 and 30.
TEST_P(stages6to7Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // The seed is fixed so that the heights and gaps checked below come out the same on each run.
    engine::Random::Seed(6 * 100 + c.mission);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const double W = Size().width, H = Size().height;
    for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
        SCOPED_TRACE("entry " + std::to_string(a));
        const size_t i = static_cast<size_t>(a);
        const int32_t kind = r.obsType[i];
        // Types 1 to 6 are obstacles and aliens start at 100. An alien here would also upset the
        // table's counts, which have to be the same whatever is drawn.
        EXPECT_TRUE(kind >= 1 && kind <= 6) << "no aliens in the random segment: " << kind;
        EXPECT_GE(r.obsY[i], 0);
        EXPECT_LT(r.obsY[i], H);
        // Restarts go by the index in the whole record, not by the distance from the start of the
        // segment, so a segment starting at 45 has a first chain of just five entries, 45 to 49.
        if (a == r.randomStartNum || a % 10 == 0) {
            EXPECT_DOUBLE_EQ(r.obsX[i], 1.2 * W);
        } else {
            const double gap = r.obsX[i] - r.obsX[i - 1];
            // The gap is a difference of two stored sums, so a least gap may come out a hair too
            // small; the 1e-9 allows for that rounding.
            EXPECT_GE(gap, c.least * W - 1e-9);
            // The upper end is exclusive: with P6M1's fractions at 960 pixels a gap has to stay
            // below 816.
            EXPECT_LT(gap, (c.least + c.spread) * W);
        }
    }
}

// Fixed draws pin the gap: all draws 0 give the least gap, all 0.5 the least plus half the spread.
TEST_P(stages6to7Mission, RandomGapsAreTheMissionsFractions) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    // The gap is measured at the second entry of a chain. Where randomStartNum + 1 is a multiple
    // of ten that entry is itself a restart and has no gap, so the loop moves on: P6M5 starts at
    // 89, 90 is skipped, and 91 is measured against 90.
    int32_t a = c.randomStartNum + 1;
    while (a % 10 == 0) ++a;
    const size_t i = static_cast<size_t>(a);
    // Two draws are enough to separate the two fractions. For P6M1 at 960 pixels, draw 0 gives 384
    // and pins least; draw 0.5 gives 384 + 216 = 600 and pins spread.
    for (double draw : {0.0, 0.5}) {
        // The object has to stay alive during Build, which is when the random segment is drawn,
        // and is renewed for the next draw value.
        FixedDraws draws({draw});
        const LevelRecord r = Build(c.planet, c.mission);
        // Stops before the two index operations below if the record is too short.
        ASSERT_GT(r.obsX.size(), i);
        EXPECT_DOUBLE_EQ(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W)
            << "draw " << draw;
    }
}

// No scripted entry may start left of 1.2 W, where it could appear on the screen at once, and each
// has to start between the top and bottom edges, apart from the one the table names.
TEST_P(stages6to7Mission, ScriptedEntriesStartOnTheTrackRightOfTheScreen) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    const ObsValuesSelector vs;
    const double H = vs.screenHFull();
    // Entry 0 is scripted in each mission, since the opening has at least 18 entries, so it is a
    // valid first candidate for the largest x.
    size_t farthest = 0;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        if (!Scripted(r, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_GE(r.obsX[i], 1.2 * vs.screenWFull() - 1e-9);
        // In 6-3 this is entry 25, a Nimbet at y 640 + 75 = 715 on the design screen.
        if (static_cast<int32_t>(i) == c.belowScreen) {
            EXPECT_DOUBLE_EQ(r.obsY[i], H + vs.disYS());
        } else {
            EXPECT_GE(r.obsY[i], 0);
            // Both edges are allowed: the checker has trees at y 0, and the wall of five on planet
            // 7 has one traffic light at y 640.
            EXPECT_LE(r.obsY[i], H);
        }
        // The strict comparison keeps the earliest of several entries that share the largest x.
        if (r.obsX[i] > r.obsX[farthest]) farthest = i;
    }
    // The entry with the largest x is checked by index, so a formation that grows past it, or one
    // that moves it in the record, shows up here.
    if (c.farthest >= 0) {
        EXPECT_EQ(farthest, static_cast<size_t>(c.farthest));
    }
}

// Builds the same mission from two seeds. Scripted entries have to be identical, while the random
// segment has to change, so that playing a mission again is not a replay.
TEST_P(stages6to7Mission, RebuildKeepsEveryScriptedEntry) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(1);
    const LevelRecord one = Build(c.planet, c.mission);
    engine::Random::Seed(2);
    const LevelRecord other = Build(c.planet, c.mission);
    // Equal totals are needed before entries can be compared by index, and they show that the
    // draws do not change how many entries are placed.
    ASSERT_EQ(one.numOfObs, other.numOfObs);
    for (size_t i = 0; i < one.obsName.size(); ++i) {
        if (!Scripted(one, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(one.obsName[i], other.obsName[i]);
        // Exact equality is right here, without the usual tolerance: both builds do the same
        // arithmetic on the same screen, so a difference means that a draw leaked into a script.
        EXPECT_EQ(one.obsX[i], other.obsX[i]);
        EXPECT_EQ(one.obsY[i], other.obsY[i]);
        EXPECT_EQ(one.obsSpeedX[i], other.obsSpeedX[i]);
        EXPECT_EQ(one.obsRotateSpeed[i], other.obsRotateSpeed[i]);
        EXPECT_EQ(one.obsMoveTypeY[i], other.obsMoveTypeY[i]);
    }
    // The y is compared because the x of this entry is fixed at 1.2 W and would be equal for both
    // seeds.
    const size_t first = static_cast<size_t>(one.randomStartNum);
    EXPECT_NE(one.obsY[first], other.obsY[first]) << "the random segment is drawn anew";
}

// ---- the entries at 960 x 640 ----

// One entry in the design's figures: x, y, the speed passed (pixels per frame, stored negated) and
// the rotation passed (degrees per frame, stored in radians).
struct Row {
    // The name also decides the expected type and frame rate, which is why the row does not list
    // them.
    const char* name;
    // The speed is positive for movement to the left. The rotation keeps its sign: the Nimbet in
    // the V has -1, so it turns the other way from its neighbours.
    double x, y, speed, degrees;
    int32_t move;
};

// Entries first, first + 1, ... of one mission.
struct Block {
    // Used as the test's name suffix, so it has to be unique among the blocks, without spaces or
    // punctuation.
    const char* label;
    // first is an index into the whole record, not into the closing part. When a mission gains or
    // loses entries earlier in the script, or its random segment changes length, the blocks after
    // that point need a new first.
    int32_t planet, mission, first;
    // Rows follow the record's order, which is the order of placing and not the order of x. In the
    // run of 6-2 the x jumps back from 5192 to 3272 between two neighbouring rows.
    std::vector<Row> rows;
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << b.label;
}

// clang-format off
const Block kBlocks[] = {
    {"P6M1_opening_pairs", 6, 1, 0, {
        {kTree,   1152, 100, 8, 0, kXAtk}, {kNimbet, 1312, 100, 8, 3, kNone},
        {kTree,   1552, 320, 8, 0, kXAtk}, {kNimbet, 1712, 320, 8, 3, kNone},
        {kTree,   1952, 520, 8, 0, kXAtk}, {kNimbet, 2112, 520, 8, 3, kNone},
        {kTree,   2352, 565, 8, 0, kXAtk}, {kNimbet, 2512, 565, 8, 3, kNone},
        {kTree,   2752, 395, 8, 0, kXAtk}, {kNimbet, 2912, 395, 8, 3, kNone},
        {kTree,   3152,  75, 8, 0, kXAtk}, {kSanta,  3312,  75, 8, 3, kNone},
        {kTree,   3552, 390, 8, 0, kXAtk}, {kSanta,  3712, 390, 8, 3, kNone},
        {kTree,   3952, 245, 8, 0, kXAtk}, {kSanta,  4112, 245, 8, 3, kNone},
        {kTree,   4352, 320, 8, 0, kXAtk}, {kNimbet, 4512, 320, 8, 3, kNone}}},
    {"P6M1_closing", 6, 1, 33, {
        // diagonal from the bottom
        {kSanta,  1152, 565, 12, 3, kNone}, {kTree,   1272, 490, 12, 0, kXAtk},
        {kSanta,  1392, 415, 12, 3, kNone}, {kNimbet, 1552, 415, 12, 1, kNone},
        {kTree,   1512, 415, 12, 0, kXAtk}, {kSanta,  1632, 340, 12, 3, kNone},
        {kTree,   1752, 265, 12, 0, kXAtk},
        // row along the middle
        {kSanta,  2072, 320, 12, 3, kNone}, {kBulb,   2232, 320, 12, 0, kNone},
        {kTree,   2392, 320, 12, 0, kXAtk}, {kBulb,   2552, 320, 12, 0, kNone},
        {kSanta,  2712, 320, 12, 3, kNone}, {kNimbet, 2872, 320, 12, 1, kNone},
        // five pairs
        {kTree,   3112, 395, 12, 0, kXAtk}, {kNimbet, 3272, 395, 12, 3, kNone},
        {kTree,   3512,  75, 12, 0, kXAtk}, {kSanta,  3672,  75, 12, 3, kNone},
        {kTree,   3912, 390, 12, 0, kXAtk}, {kSanta,  4072, 390, 12, 3, kNone},
        {kTree,   4312, 245, 12, 0, kXAtk}, {kSanta,  4472, 245, 12, 3, kNone},
        {kTree,   4712, 320, 12, 0, kXAtk}, {kNimbet, 4872, 320, 12, 3, kNone}}},
    {"P6M2_run_and_block", 6, 2, 18, {
        {kNimbet, 4672, 540, 8, 3, kNone}, {kSanta,  4752, 256, 8, 3, kNone},
        {kSanta,  4832, 192, 8, 3, kNone}, {kNimbet, 4952, 544, 8, 3, kNone},
        {kNimbet, 5032, 256, 8, 3, kNone}, {kSanta,  5112, 384, 8, 3, kNone},
        {kSanta,  5192, 128, 8, 3, kNone},
        {kNimbet, 3272, 540, 8, 3, kNone},
        {kSanta,  3192, 256, 8, 3, kNone}, {kSanta,  3192, 192, 8, 3, kNone},
        {kNimbet, 3192, 544, 8, 3, kNone}, {kNimbet, 3192, 128, 8, 3, kNone},
        {kSanta,  3112, 384, 8, 3, kNone}, {kNimbet, 3112, 256, 8, 3, kNone},
        {kSanta,  3112, 256, 8, 3, kNone}, {kSanta,  3112, 576, 8, 3, kNone},
        {kNimbet, 3112, 256, 8, 3, kNone},
        {kSanta,  3032, 448, 8, 3, kNone},
        {kSanta,  2952, 256, 8, 3, kNone}, {kSanta,  2952, 192, 8, 3, kNone},
        {kNimbet, 2872, 576, 8, 3, kNone}, {kNimbet, 2872, 128, 8, 3, kNone},
        {kSanta,  2792, 384, 8, 3, kNone}, {kNimbet, 2792, 256, 8, 3, kNone},
        {kSanta,  2792, 448, 8, 3, kNone}, {kSanta,  2792, 576, 8, 3, kNone},
        {kRefill, 2792, 256, 8, 3, kNone}}},
    {"P6M2_closing_pairs_V_and_block", 6, 2, 73, {
        {kTree,   3112, 395, 10, 0, kXAtk}, {kNimbet, 3272, 395, 10, 3, kNone},
        {kTree,   3512,  75, 10, 0, kXAtk}, {kSanta,  3672,  75, 10, 3, kNone},
        {kTree,   3912, 390, 10, 0, kXAtk}, {kSanta,  4072, 390, 10, 3, kNone},
        {kTree,   4312, 245, 10, 0, kXAtk}, {kSanta,  4472, 245, 10, 3, kNone},
        {kTree,   4712, 320, 10, 0, kXAtk}, {kNimbet, 4872, 320, 10, 3, kNone},
        {kTree,   5112, 512, 10, 0, kXAtk}, {kSanta,  5272, 512, 10, 3, kNone},
        {kTree,   5512, 192, 10, 0, kXAtk}, {kSanta,  5672, 192, 10, 3, kNone},
        {kTree,   5912, 565, 10, 0, kXAtk}, {kNimbet, 6072, 565, 10, 3, kNone},
        {kSofa,   2560, 320, 10, 5, kNone}, {kBulb,   2680, 420, 10, 3, kNone},
        {kNimbet, 2800, 420, 10, -1, kNone}, {kTissue, 2800, 520, 10, 5, kNone},
        {kBulb,   2920, 420, 10, 0, kNone}, {kSofa,   3040, 320, 10, 0, kNone},
        {kSanta,  2960, 448, 10, 3, kNone}, {kSanta,  2960, 384, 10, 3, kNone},
        {kSanta,  2960, 320, 10, 3, kNone}, {kNimbet, 2960, 544, 10, 3, kNone},
        {kNimbet, 2960, 128, 10, 3, kNone},
        {kSanta,  2880, 256, 10, 3, kNone}, {kNimbet, 2880, 256, 10, 3, kNone},
        {kSanta,  2880, 192, 10, 3, kNone}, {kSanta,  2880, 128, 10, 3, kNone},
        {kNimbet, 2880, 256, 10, 3, kNone}}},
    {"P6M3_snake_run_and_cluster", 6, 3, 18, {
        {kNimbet, 4672, 540, 8, 3, kSnake}, {kRefill, 4752, 256, 8, 3, kAlt},
        {kSanta,  4832, 192, 8, 3, kSnake}, {kNimbet, 4952, 384, 8, 3, kAlt},
        {kNimbet, 5032, 256, 8, 3, kSnake}, {kSanta,  5112, 384, 8, 3, kAlt},
        {kSanta,  5192, 128, 8, 3, kSnake},
        {kNimbet, 3272, 715, 8, 3, kAlt},
        {kSanta,  3192, 256, 8, 3, kSnake}, {kSanta,  3192, 192, 8, 3, kAlt},
        {kNimbet, 3192, 448, 8, 3, kSnake}, {kNimbet, 3192, 128, 8, 3, kAlt},
        {kSanta,  3112, 384, 8, 3, kSnake}, {kNimbet, 3112, 256, 8, 3, kAlt},
        {kSanta,  3112, 256, 8, 3, kSnake}, {kSanta,  3112, 576, 8, 3, kAlt},
        {kNimbet, 3112, 256, 8, 3, kSnake},
        {kSanta,  3032, 448, 8, 3, kSnake}, {kSanta,  3032, 256, 8, 3, kNone},
        {kSanta,  3032, 192, 8, 3, kSnake},
        {kNimbet, 2952, 448, 8, 3, kNone},  {kNimbet, 2952, 128, 8, 3, kSnake},
        {kSanta,  2872, 384, 8, 3, kNone},  {kNimbet, 2872, 256, 8, 3, kSnake},
        {kSanta,  2872, 448, 8, 3, kSnake}, {kSanta,  2872, 576, 8, 3, kSnake},
        {kNimbet, 2872, 256, 8, 3, kSnake},
        {kSanta,  2792, 384, 8, 3, kNone},  {kNimbet, 2792, 256, 8, 3, kSnake},
        {kSanta,  2792, 448, 8, 3, kSnake}, {kSanta,  2792, 576, 8, 3, kSnake},
        {kRefill, 2792, 128, 8, 3, kSnake}}},
    {"P6M3_closing", 6, 3, 70, {
        {kSanta,  1152, 565, 12, 3, kNone}, {kTree,   1272, 490, 12, 0, kXAtk},
        {kSanta,  1392, 415, 12, 3, kNone}, {kNimbet, 1552, 415, 12, 1, kNone},
        {kTree,   1512, 415, 12, 0, kXAtk}, {kSanta,  1632, 340, 12, 3, kNone},
        {kTree,   1752, 265, 12, 0, kXAtk},
        {kSanta,  2072, 320, 10, 3, kNone}, {kBulb,   2232, 320, 10, 0, kNone},
        {kTree,   2392, 320, 10, 0, kXAtk}, {kBulb,   2552, 320, 10, 0, kNone},
        {kSanta,  2712, 320, 10, 3, kNone}, {kNimbet, 2872, 320, 10, 1, kNone},
        {kTree,   3112, 395, 10, 0, kXAtk}, {kNimbet, 3272, 395, 10, 3, kNone},
        {kTree,   3512,  75, 10, 0, kXAtk}, {kSanta,  3672,  75, 10, 3, kNone},
        {kTree,   3912, 390, 10, 0, kXAtk}, {kSanta,  4072, 390, 10, 3, kNone},
        {kTree,   4312, 245, 10, 0, kXAtk}, {kSanta,  4472, 245, 10, 3, kNone},
        {kTree,   4712, 320, 10, 0, kXAtk}, {kNimbet, 4872, 320, 10, 3, kNone},
        {kTree,   5112, 512, 10, 0, kXAtk}, {kRefill, 5272, 512, 10, 3, kNone},
        {kTree,   5512, 192, 10, 0, kXAtk}, {kSanta,  5672, 192, 10, 3, kNone},
        {kTree,   5912, 565, 10, 0, kXAtk}, {kNimbet, 6072, 565, 10, 3, kNone},
        {kSofa,   2560, 320, 10, 5, kNone}, {kBulb,   2680, 420, 10, 3, kNone},
        {kNimbet, 2800, 420, 10, -1, kNone}, {kTissue, 2800, 520, 10, 5, kNone},
        {kBulb,   2920, 420, 10, 0, kNone}, {kSofa,   3040, 320, 10, 0, kNone},
        {kSanta,  2960, 448, 10, 3, kNone}, {kSanta,  2960, 384, 10, 3, kNone},
        {kSanta,  2960, 320, 10, 3, kNone}, {kNimbet, 2960, 448, 10, 3, kNone},
        {kNimbet, 2960, 128, 10, 3, kNone},
        // checker
        {kTree,   2960,   0, 10, 0, kXAtk}, {kSanta,  2960, 280, 10, 3, kNone},
        {kTree,   2960, 560, 10, 0, kXAtk}, {kSanta,  3200, 185, 10, 3, kNone},
        {kTree,   3200, 435, 10, 0, kXAtk}, {kSanta,  3440,   0, 10, 3, kNone},
        {kTree,   3440, 280, 10, 0, kXAtk}, {kSanta,  3440, 560, 10, 3, kNone},
        {kNimbet, 3680, 560, 10, 1, kNone},
        {kSanta,  3600, 256, 10, 3, kNone}, {kNimbet, 3600, 256, 10, 3, kNone},
        {kSanta,  3600, 192, 10, 3, kNone}, {kSanta,  3600, 128, 10, 3, kNone},
        {kNimbet, 3600, 256, 10, 3, kNone}}},
    {"P6M4_higher_snake_Nimbet", 6, 4, 21, {{kNimbet, 4952, 448, 10, 3, kAlt}}},
    {"P6M4_cluster_Nimbet_on_screen", 6, 4, 25, {{kNimbet, 2792, 540, 10, 3, kAlt}}},
    {"P6M4_wall_of_specials", 6, 4, 50, {
        {kCola,   1160,   0, 14, 0, kSnake}, {kCola,   1160, 280, 14, 0, kAlt},
        {kCola,   1160, 560, 14, 0, kSnake}, {kPencil, 1400, 185, 14, 0, kAlt},
        {kPencil, 1400, 435, 14, 0, kSnake}, {kCola,   1640,   0, 14, 0, kAlt},
        {kCola,   1640, 280, 14, 0, kSnake}, {kCola,   1640, 560, 14, 0, kAlt},
        {kCola,   1880, 560, 14, 0, kSnake},
        {kCola,   1880,   0, 14, 0, kSnake}, {kCola,   1880, 280, 14, 0, kAlt},
        {kCola,   1880, 560, 14, 0, kSnake}, {kPencil, 2120, 185, 14, 0, kAlt},
        {kPencil, 2120, 435, 14, 0, kSnake}, {kCola,   2360,   0, 14, 0, kAlt},
        {kCola,   2360, 280, 14, 0, kSnake}, {kCola,   2360, 560, 14, 0, kAlt},
        {kCola,   2600, 560, 14, 0, kSnake}}},
    {"P6M4_last_Nimbet", 6, 4, 146, {{kNimbet, 3312, 256, 12, 3, kNone}}},
    {"P6M5_opening", 6, 5, 0, {
        {kTree,   1152, 100, 10, 0, kXAtk}, {kNimbet, 1312, 100, 10, 3, kNone},
        {kTree,   1472, 320, 10, 0, kXAtk}, {kNimbet, 1632, 320, 10, 3, kNone},
        {kTree,   1792, 520, 10, 0, kXAtk}, {kNimbet, 1952, 520, 10, 3, kNone},
        {kTree,   2112, 565, 10, 0, kXAtk}, {kNimbet, 2272, 565, 10, 3, kNone},
        {kTree,   2432, 395, 10, 0, kXAtk}, {kNimbet, 2592, 395, 10, 3, kNone},
        {kTree,   2752,  75, 10, 0, kXAtk}, {kSanta,  2912,  75, 10, 3, kNone},
        {kTree,   3072, 390, 10, 0, kXAtk}, {kSanta,  3232, 390, 10, 3, kNone},
        {kTree,   3392, 245, 10, 0, kXAtk}, {kSanta,  3552, 245, 10, 3, kNone},
        {kTree,   3712, 320, 10, 0, kXAtk}, {kNimbet, 3872, 320, 10, 3, kNone},
        // snake run
        {kNimbet, 4032,  64, 10, 3, kSnake}, {kRefill, 4112, 576, 10, 3, kAlt},
        {kSanta,  4192, 128, 10, 3, kSnake}, {kNimbet, 4312, 512, 10, 3, kAlt},
        {kNimbet, 4392, 192, 10, 3, kSnake}, {kSanta,  4472, 448, 10, 3, kAlt},
        {kSanta,  4552, 384, 10, 3, kSnake},
        // second chain and the fridge
        {kTree,   1152,  64, 10, 0, kXAtk}, {kNimbet, 1312,  64, 10, 3, kNone},
        {kTree,   1552, 192, 10, 0, kXAtk}, {kNimbet, 1712, 192, 10, 3, kNone},
        {kTree,   1952, 320, 10, 0, kXAtk}, {kNimbet, 2112, 320, 10, 3, kNone},
        {kTree,   2352, 448, 10, 0, kXAtk}, {kNimbet, 2512, 448, 10, 3, kNone},
        {kTree,   2752, 576, 10, 0, kXAtk}, {kNimbet, 2912, 576, 10, 3, kNone},
        {kTree,   3152, 128, 10, 0, kXAtk}, {kNimbet, 3312, 128, 10, 3, kNone},
        {kTree,   3552, 256, 10, 0, kXAtk}, {kNimbet, 3712, 256, 10, 3, kNone},
        {kTree,   3952, 384, 10, 0, kXAtk}, {kNimbet, 4112, 384, 10, 3, kNone},
        {kTree,   4352, 512, 10, 0, kXAtk}, {kNimbet, 4512, 512, 10, 3, kNone},
        {kTree,   4752, 224, 10, 0, kXAtk}, {kNimbet, 4912, 224, 10, 3, kNone},
        {kFrige,  5072, 320, 10, 0, kSnake},
        // stacked cluster
        {kNimbet, 2672, 540, 10, 3, kAlt},
        {kSanta,  2592, 192, 10, 3, kSnake}, {kSanta,  2592, 192, 10, 3, kAlt},
        {kNimbet, 2592, 192, 10, 3, kSnake}, {kNimbet, 2592, 192, 10, 3, kAlt},
        {kSanta,  2512, 320, 10, 3, kSnake}, {kNimbet, 2512, 320, 10, 3, kAlt},
        {kSanta,  2512, 320, 10, 3, kSnake}, {kSanta,  2512, 320, 10, 3, kAlt},
        {kNimbet, 2512, 320, 10, 3, kSnake},
        {kSanta,  2432, 320, 10, 3, kSnake}, {kSanta,  2432, 320, 10, 3, kNone},
        {kSanta,  2432, 320, 10, 3, kSnake},
        {kNimbet, 2352, 320, 10, 3, kNone},  {kNimbet, 2352, 320, 10, 3, kSnake},
        {kSanta,  2272, 320, 10, 3, kNone},  {kNimbet, 2272, 320, 10, 3, kSnake},
        {kSanta,  2272, 320, 10, 3, kSnake}, {kSanta,  2272, 448, 10, 3, kSnake},
        {kNimbet, 2312, 448, 10, 3, kSnake}, {kSanta,  2312, 448, 10, 3, kNone},
        {kNimbet, 2352, 448, 10, 3, kSnake}, {kSanta,  2392, 448, 10, 3, kSnake},
        {kSanta,  2432, 448, 10, 3, kSnake}, {kRefill, 2472, 448, 10, 3, kSnake},
        // two walls of specials
        {kCola,   1320,   0, 14, 0, kSnake}, {kCola,   1320, 280, 14, 0, kAlt},
        {kCola,   1320, 560, 14, 0, kSnake}, {kPencil, 1560, 185, 14, 0, kAlt},
        {kPencil, 1560, 435, 14, 0, kSnake}, {kCola,   1800,   0, 14, 0, kAlt},
        {kCola,   1800, 280, 14, 0, kSnake}, {kCola,   1800, 560, 14, 0, kAlt},
        {kCola,   2040, 560, 14, 0, kSnake},
        {kCola,   2040,   0, 14, 0, kSnake}, {kCola,   2040, 280, 14, 0, kAlt},
        {kCola,   2040, 560, 14, 0, kSnake}, {kPencil, 2280, 185, 14, 0, kAlt},
        {kPencil, 2280, 435, 14, 0, kSnake}, {kCola,   2520,   0, 14, 0, kAlt},
        {kCola,   2520, 280, 14, 0, kSnake}, {kCola,   2520, 560, 14, 0, kAlt},
        {kCola,   2760, 560, 14, 0, kSnake}}},
    {"P6M5_four_diagonals_and_sofa", 6, 5, 183, {
        {kSanta,  1152, 565, 8, 3, kNone}, {kTree,   1272, 490, 8, 0, kXAtk},
        {kSanta,  1392, 415, 8, 3, kNone}, {kNimbet, 1552, 415, 8, 1, kNone},
        {kTree,   1512, 415, 8, 0, kXAtk}, {kSanta,  1632, 340, 8, 3, kNone},
        {kTree,   1752, 265, 8, 0, kXAtk},
        {kSanta,  1752, 565, 8, 3, kNone}, {kTree,   1872, 490, 8, 0, kXAtk},
        {kSanta,  1992, 415, 8, 3, kNone}, {kNimbet, 2152, 415, 8, 1, kNone},
        {kTree,   2112, 415, 8, 0, kXAtk}, {kSanta,  2232, 340, 8, 3, kNone},
        {kTree,   2352, 265, 8, 0, kXAtk},
        {kSanta,  2352, 565, 8, 3, kNone}, {kTree,   2472, 490, 8, 0, kXAtk},
        {kSanta,  2592, 415, 8, 3, kNone}, {kNimbet, 2752, 415, 8, 1, kNone},
        {kTree,   2712, 415, 8, 0, kXAtk}, {kSanta,  2832, 340, 8, 3, kNone},
        {kTree,   2952, 265, 8, 0, kXAtk},
        {kSanta,  2952, 565, 8, 3, kNone}, {kTree,   3072, 490, 8, 0, kXAtk},
        {kSanta,  3192, 415, 8, 3, kNone}, {kNimbet, 3352, 415, 8, 1, kNone},
        {kTree,   3312, 415, 8, 0, kXAtk}, {kSanta,  3432, 340, 8, 3, kNone},
        {kTree,   3552, 265, 8, 0, kXAtk},
        {kSofa,   3552, 320, 12, 3, kNone}}},
    {"P6M6_first_chain_and_snake_run", 6, 6, 0, {
        {kTree,   1152, 128,   12, 0, kXAtk}, {kTree,   1312, 192,   12, 0, kNone},
        {kTree,   1472, 320,   12, 0, kXAtk}, {kNimbet, 1632, 320,   12, 3, kNone},
        {kTree,   1792, 448,   12, 0, kXAtk}, {kNimbet, 1952, 448,   12, 3, kNone},
        {kTree,   1952, 192,   12, 0, kXAtk}, {kNimbet, 2112, 192,   12, 3, kNone},
        {kTree,   2272, 288,   12, 0, kXAtk}, {kTree,   2272, 352,   12, 0, kNone},
        {kTree,   2432, 416,   12, 0, kXAtk}, {kSanta,  2592, 416,   12, 3, kNone},
        {kTree,   2752, 512,   12, 0, kXAtk}, {kTree,   2912, 128,   12, 0, kNone},
        {kTree,   3072, 256,   12, 0, kXAtk}, {kSanta,  3232, 256,   12, 3, kNone},
        {kTree,   3392, 524.8, 12, 0, kXAtk}, {kNimbet, 3552, 524.8, 12, 3, kNone},
        {kNimbet, 3712,  64, 12, 3, kSnake}, {kRefill, 3792, 576, 12, 3, kAlt},
        {kSanta,  3872, 128, 12, 3, kSnake}, {kNimbet, 3992, 512, 12, 3, kAlt},
        {kNimbet, 4072, 192, 12, 3, kSnake}, {kSanta,  4152, 448, 12, 3, kAlt},
        {kSanta,  4232, 384, 12, 3, kSnake}}},
    {"P6M6_last_pair_along_the_middle", 6, 6, 166, {
        {kTree,   5912, 320, 12, 0, kXAtk}, {kNimbet, 6072, 320, 12, 3, kNone}}},
    {"P6M6_column_Nimbet_higher", 6, 6, 178, {{kNimbet, 2672, 192, 12, 3, kNone}}},
    {"P6M6_sofas", 6, 6, 221, {
        {kSofa,   3552, 320, 20,  3, kNone},
        {kSofa,   2400, 320, 20, 10, kNone}, {kSofa,   2400, 320, 20,  5, kNone},
        {kSofa,   2160, 320, 20,  5, kNone}, {kSofa,   2400, 320, 20,  5, kNone},
        {kSofa,   2400, 320, 20,  5, kNone},
        {kSofa,   2400, 220, 20,  3, kNone}, {kSofa,   2400, 220, 20,  3, kNone},
        {kSofa,   2400, 220, 20,  3, kNone}, {kSofa,   2400, 220, 20,  3, kNone},
        {kSofa,   2400, 220, 20,  3, kNone},
        {kSofa,   2400, 320, 20,  3, kSnake}, {kSofa,   2400, 320, 20,  3, kSnake},
        {kSofa,   2400, 320, 20,  3, kSnake},
        {kSofa,   2480, 320, 20,  3, kSnake}, {kSofa,   2560, 320, 20,  3, kSnake}}},
    {"P7M1_opening", 7, 1, 0, {
        // wall of five
        {kTraffic, 1152,   0, 8, 0, kNone}, {kTraffic, 1152, 320, 8, 0, kNone},
        {kTraffic, 1152, 640, 8, 0, kNone}, {kWheel,   1152, 192, 8, 5, kNone},
        {kWheel,   1152, 384, 8, 5, kNone}, {kNimbet,  1392, 320, 8, 1, kSnake},
        // three diagonals
        {kTOff, 1392,  64, 12, 0, kNone}, {kTOff, 1632, 192, 12, 0, kNone},
        {kTOff, 1872, 320, 12, 0, kNone}, {kTOff, 2112, 448, 12, 0, kNone},
        {kTOff, 2352, 576, 12, 0, kNone},
        {kTOff, 2592,  64, 12, 0, kNone}, {kTOff, 2832, 192, 12, 0, kNone},
        {kTOff, 3072, 320, 12, 0, kNone}, {kTOff, 3312, 448, 12, 0, kNone},
        {kTOff, 3552, 576, 12, 0, kNone},
        {kTOff, 3792,  64, 12, 0, kNone}, {kTOff, 4032, 192, 12, 0, kNone},
        {kTOff, 4272, 320, 12, 0, kNone}, {kTOff, 4512, 448, 12, 0, kNone},
        {kTOff, 4752, 576, 12, 0, kNone},
        // racoon trio
        {kRacoon, 1920,  96, 4, 0, kDrop}, {kRacoon, 2080,  96, 4, 0, kDrop},
        {kNimbet, 2080, 296, 4, 0, kSnake}, {kRacoon, 2240,  96, 4, 0, kDrop},
        // asteroid clusters
        {kRock, 3680, 192,   12, 3, kNone}, {kRock, 3440, 224,   12, 5, kNone},
        {kRock, 3200, 166.4, 12, 3, kNone}, {kRock, 2960, 192,   12, 5, kNone},
        {kRock, 2960, 198.4, 12, 3, kNone}, {kRock, 3000, 102.4, 12, 5, kNone},
        {kRock, 3040, 153.6, 12, 3, kNone}, {kRock, 3080, 140.8, 12, 3, kNone},
        {kRock, 3400, 384,   12, 3, kNone}, {kRock, 3160, 416,   12, 5, kNone},
        {kRock, 2920, 358.4, 12, 3, kNone}, {kRock, 2680, 384,   12, 5, kNone},
        {kRock, 2520, 390.4, 12, 3, kNone}, {kRock, 2280, 294.4, 12, 5, kNone},
        {kRock, 2040, 345.6, 12, 3, kNone}, {kRock, 1800, 332.8, 12, 3, kNone}}},
    {"P7M1_closing_head", 7, 1, 56, {
        {kRefill, 1152, 320, 8, 0, kNone},
        // prison break
        {kPrison, 1392,  64, 8,  5, kNone}, {kPrison, 1392, 320, 8,  5, kNone},
        {kPrison, 1472, 192, 8, -5, kNone}, {kPrison, 1472, 448, 8, -5, kNone},
        {kPrison, 1552,  64, 8,  5, kNone}, {kPrison, 1552, 320, 8,  5, kNone},
        {kPrison, 1632, 192, 8, -5, kNone},
        {kPrison, 1712,  64, 8,  5, kNone}, {kPrison, 1712, 576, 8,  5, kNone},
        {kPrison, 1792, 448, 8, -5, kNone},
        {kPrison, 1872, 320, 8,  5, kNone}, {kPrison, 1872, 576, 8, -5, kNone},
        {kPrison, 1952, 192, 8, -5, kNone}, {kPrison, 1952, 448, 8,  5, kNone},
        {kPrison, 2032, 320, 8, -5, kNone},
        {kPrison, 2112, 192, 8,  5, kNone},
        // three Nimbets and a diagonal
        {kNimbet, 2352,  64, 8, 3, kNone}, {kNimbet, 2592, 320, 8, 3, kNone},
        {kNimbet, 2832, 576, 8, 3, kNone},
        {kTOff, 3072,  64, 12, 0, kNone}, {kTOff, 3312, 192, 12, 0, kNone},
        {kTOff, 3552, 320, 12, 0, kNone}, {kTOff, 3792, 448, 12, 0, kNone},
        {kTOff, 4032, 576, 12, 0, kNone}}},
    {"P7M2_diagonals_trio_clusters_and_second_trio", 7, 2, 6, {
        {kTOff, 1552,  64, 12, 0, kNone}, {kTOff, 1712, 192, 12, 0, kNone},
        {kTOff, 1872, 320, 12, 0, kNone}, {kTOff, 2032, 448, 12, 0, kNone},
        {kTOff, 2192, 576, 12, 0, kNone},
        {kTOff, 2272,  64, 12, 0, kNone}, {kTOff, 2432, 192, 12, 0, kNone},
        {kTOff, 2592, 320, 12, 0, kNone}, {kTOff, 2752, 448, 12, 0, kNone},
        {kTOff, 2912, 576, 12, 0, kNone},
        {kTOff, 2992,  64, 12, 0, kNone}, {kTOff, 3152, 192, 12, 0, kNone},
        {kTOff, 3312, 320, 12, 0, kNone}, {kTOff, 3472, 448, 12, 0, kNone},
        {kTOff, 3632, 576, 12, 0, kNone},
        {kRacoon, 1632,  96, 4, 0, kDrop}, {kRacoon, 1792,  96, 4, 0, kDrop},
        {kNimbet, 1792, 296, 4, 0, kSnake}, {kRacoon, 1952,  96, 4, 0, kDrop},
        {kRock, 3392, 192,   12, 3, kNone}, {kRock, 3152, 224,   12, 5, kNone},
        {kRock, 2912, 166.4, 12, 3, kNone}, {kRock, 2672, 192,   12, 5, kNone},
        {kRock, 2672, 198.4, 12, 3, kNone}, {kRock, 2712, 102.4, 12, 5, kNone},
        {kRock, 2752, 153.6, 12, 3, kNone}, {kRock, 2792, 140.8, 12, 3, kNone},
        {kRock, 3112, 384,   12, 3, kNone}, {kRock, 2872, 416,   12, 5, kNone},
        {kRock, 2632, 358.4, 12, 3, kNone}, {kRock, 2392, 384,   12, 5, kNone},
        {kRock, 2232, 390.4, 12, 3, kNone}, {kRock, 1992, 294.4, 12, 5, kNone},
        {kRock, 1752, 345.6, 12, 3, kNone}, {kRock, 1512, 332.8, 12, 3, kNone},
        {kRacoon, 1344,  96, 4, 0, kDrop}, {kRacoon, 1504,  96, 4, 0, kDrop},
        {kNimbet, 1484, 296, 4, 0, kSnake}, {kRacoon, 1564,  96, 4, 0, kDrop}}},
    {"P7M2_racoon_row_and_middle_row", 7, 2, 90, {
        {kRacoon, 1632, 96, 8, 0, kDrop}, {kRacoon, 1632, 96, 8, 0, kDrop},
        {kRacoon, 1792, 96, 8, 0, kDrop}, {kRacoon, 1952, 96, 8, 0, kDrop},
        {kRacoon, 2112, 96, 8, 0, kDrop}, {kRacoon, 2272, 96, 8, 0, kDrop},
        {kRacoon, 2432, 96, 8, 0, kDrop}, {kRacoon, 2592, 96, 8, 0, kDrop},
        {kRacoon, 2752, 96, 8, 0, kDrop}, {kRacoon, 2912, 96, 8, 0, kDrop},
        {kTOff,   3152, 320, 12, 0, kNone}, {kBulb,   3312, 320, 12, 0, kNone},
        {kRacoon, 3472, 320, 12, 0, kDrop}, {kBulb,   3632, 320, 12, 0, kNone},
        {kTOff,   3792, 320, 12, 0, kNone}, {kNimbet, 3952, 320, 12, 1, kNone}}},
    {"P7M3_box", 7, 3, 45, {
        {kStop,   1804, 540, 12,  5, kNone}, {kStop,   1804, 410, 12,  5, kNone},
        {kNimbet, 1884, 485, 12, -1, kNone},
        {kStop,   1964, 540, 12,  5, kNone}, {kStop,   1964, 410, 12,  5, kNone}}},
    {"P7M3_zigzag_rows_and_row_of_nine", 7, 3, 100, {
        {kRacoon, 1632,  64, 8, 0, kDrop}, {kRacoon, 1632, 128, 8, 0, kDrop},
        {kRacoon, 1672,  64, 8, 0, kDrop}, {kRacoon, 1712, 128, 8, 0, kDrop},
        {kRacoon, 1752,  64, 8, 0, kDrop}, {kRacoon, 1792, 128, 8, 0, kDrop},
        {kRacoon, 1832,  64, 8, 0, kDrop}, {kRacoon, 1872, 128, 8, 0, kDrop},
        {kRacoon, 1912,  64, 8, 0, kDrop}, {kRacoon, 1952, 128, 8, 0, kDrop},
        {kRacoon, 1992,  64, 8, 0, kDrop}, {kRacoon, 2032, 128, 8, 0, kDrop},
        {kRacoon, 2072,  64, 8, 0, kDrop}, {kRacoon, 2112, 128, 8, 0, kDrop},
        {kRacoon, 2152,  64, 8, 0, kDrop}, {kRacoon, 2192, 128, 8, 0, kDrop},
        {kRacoon, 2232,  64, 8, 0, kDrop}, {kRacoon, 2272, 128, 8, 0, kDrop},
        {kRacoon, 2312,  64, 8, 0, kDrop},
        {kTOff,   1440, 320, 12, 0, kNone}, {kBulb,   1600, 320, 12, 0, kNone},
        {kRacoon, 1760, 320, 12, 0, kDrop}, {kBulb,   1920, 320, 12, 0, kNone},
        {kTOff,   2080, 320, 12, 0, kNone}, {kNimbet, 2240, 320, 12, 1, kNone},
        {kTOff,   1920, 610, 20, 0, kNone}, {kBulb,   2080, 610, 20, 0, kNone},
        {kTOff,   2240, 610, 20, 0, kNone}, {kBulb,   2400, 610, 20, 0, kNone},
        {kTOff,   2560, 610, 20, 0, kNone}, {kNimbet, 2720, 610, 20, 1, kNone},
        {kFrige,   2480, 256, 12, 0, kAlt}, {kTraffic, 2520, 352, 12, 0, kSnake},
        {kFrige,   2680, 256, 12, 0, kAlt}, {kTraffic, 2840, 352, 12, 0, kSnake},
        {kFrige,   3000, 256, 12, 0, kAlt}, {kTraffic, 3160, 352, 12, 0, kSnake},
        {kFrige,   3320, 256, 12, 0, kAlt}, {kTraffic, 3480, 352, 12, 0, kSnake},
        {kFrige,   3640, 256, 12, 0, kAlt}}},
    {"P7M4_middle_row_and_lattice", 7, 4, 50, {
        {kTOff,   2400, 320, 8, 0, kNone}, {kBulb,   2560, 320, 8, 0, kNone},
        {kRacoon, 2720, 320, 8, 0, kDrop}, {kBulb,   2880, 320, 8, 0, kNone},
        {kTOff,   3040, 320, 8, 0, kNone}, {kNimbet, 3200, 320, 8, 1, kNone},
        {kBulb, 2112, 128, 12, 3, kNone}, {kBulb, 2112, 512, 12, 1, kNone},
        {kBulb, 2272, 192, 12, 1, kNone}, {kBulb, 2272, 448, 12, 5, kNone},
        {kBulb, 2432, 256, 12, 3, kNone}, {kBulb, 2432, 384, 12, 5, kNone},
        {kBulb, 2592, 128, 12, 3, kNone}, {kBulb, 2592, 512, 12, 1, kNone},
        {kBulb, 2752, 192, 12, 1, kNone}, {kBulb, 2752, 448, 12, 5, kNone},
        {kBulb, 2912, 256, 12, 3, kNone}, {kBulb, 2912, 384, 12, 5, kNone}}},
    {"P7M4_row_of_eleven_specials_and_holes", 7, 4, 149, {
        {kFrige,   2480, 256, 12, 0, kAlt}, {kTraffic, 2520, 352, 12, 0, kSnake},
        {kTraffic, 2680, 256, 12, 0, kAlt}, {kFrige,   2840, 352, 12, 0, kSnake},
        {kFrige,   3000, 256, 12, 0, kAlt}, {kTraffic, 3160, 352, 12, 0, kSnake},
        {kTraffic, 3320, 256, 12, 0, kAlt}, {kFrige,   3480, 352, 12, 0, kSnake},
        {kFrige,   3640, 256, 12, 0, kAlt}, {kTraffic, 3800, 256, 12, 0, kAlt},
        {kFrige,   4008, 352, 12, 0, kSnake},
        {kCola,   3048,   0, 12, 0, kSnake}, {kCola,   3048, 280, 12, 0, kAlt},
        {kCola,   3048, 560, 12, 0, kSnake}, {kPencil, 3288, 185, 12, 0, kAlt},
        {kPencil, 3288, 435, 12, 0, kSnake}, {kCola,   3528,   0, 12, 0, kAlt},
        {kCola,   3528, 280, 12, 0, kSnake}, {kCola,   3528, 560, 12, 0, kAlt},
        {kCola,   3768, 560, 12, 0, kSnake},
        {kTraffic, 3768,  64, 12, 0, kNone}, {kStop,    3768, 192, 12, 3, kNone},
        {kStop,    3768, 448, 12, 0, kNone}, {kTraffic, 3768, 576, 12, 0, kNone},
        {kStop,    3768,  64, 12, 1, kNone}, {kStop,    3768, 320, 12, 3, kNone},
        {kTraffic, 3768, 448, 12, 0, kNone}, {kTraffic, 3768, 576, 12, 0, kNone},
        {kTraffic, 3768,  64, 12, 0, kNone}, {kStop,    3768, 192, 12, 3, kNone},
        {kStop,    3768, 448, 12, 0, kNone}, {kTraffic, 3768, 576, 12, 0, kNone}}},
    {"P7M5_V_stop_sign_and_triples", 7, 5, 68, {
        {kSofa,   2912, 320, 20, -5, kNone}, {kBulb,   3072, 220, 20,  3, kNone},
        {kNimbet, 3232, 220, 20, -1, kNone}, {kTissue, 3232, 120, 20, -5, kNone},
        {kBulb,   3392, 220, 20,  0, kNone}, {kSofa,   3552, 320, 20,  0, kNone},
        {kStop,   3712, 320, 20,  5, kNone},
        {kStop,    3360, 320, 12,   5, kNone}, {kTraffic, 3840, 192, 16.8, 0, kNone},
        {kTraffic, 3840, 448, 16.8, 0, kNone}, {kRacoon,  4320,  64, 21.6, 0, kDrop},
        {kRacoon,  4320, 576, 21.6, 0, kDrop},
        {kRacoon,  3360,  64, 12,   0, kDrop}, {kRacoon,  3360, 576, 12,   0, kDrop},
        {kTraffic, 3840, 192, 16.8, 0, kNone}, {kTraffic, 3840, 448, 16.8, 0, kNone},
        {kStop,    4320, 320, 21.6, 5, kNone},
        {kStop,    3360, 320, 12,   5, kNone}, {kTraffic, 3840, 192, 16.8, 0, kNone},
        {kTraffic, 3840, 448, 16.8, 0, kNone}, {kRacoon,  4320,  64, 21.6, 0, kDrop},
        {kRacoon,  4320, 576, 21.6, 0, kDrop},
        {kRacoon,  3360,  64, 12,   0, kDrop}, {kRacoon,  3360, 576, 12,   0, kDrop},
        {kTraffic, 3840, 192, 16.8, 0, kNone}, {kTraffic, 3840, 448, 16.8, 0, kNone},
        {kStop,    4320, 320, 21.6, 5, kNone}}},
    {"P7M5_last_hole_refill_row_and_furniture", 7, 5, 218, {
        {kStop,    4328,  64, 16.8, 1, kNone}, {kStop,    4328, 320, 16.8, 3, kNone},
        {kTraffic, 4328, 448, 16.8, 0, kNone}, {kTraffic, 4328, 576, 16.8, 0, kNone},
        {kRefill,  4328, 320, 16.8, 0, kNone},
        {kWasher, 4800, 320, 16.8, 0, kNone}, {kWasher, 4896, 320, 16.8, 0, kNone},
        {kWasher, 4992, 320, 16.8, 0, kNone},
        {kNimbet, 5184, 320, 16.8, 0, kNone}, {kNimbet, 5280, 320, 16.8, 0, kNone},
        {kNimbet, 5376, 320, 16.8, 0, kNone}, {kNimbet, 5472, 320, 16.8, 0, kNone},
        {kNimbet, 5568, 320, 16.8, 0, kNone}, {kNimbet, 5664, 320, 16.8, 0, kNone},
        {kNimbet, 5760, 320, 16.8, 0, kNone},
        {kSofa, 5760, 192, 30, 1, kNone}, {kSofa, 5760, 448, 30, 1, kNone},
        {kTv,   5760, 160, 30, 5, kNone}, {kTv,   5760, 480, 30, 5, kNone},
        {kSofa, 5760, 192, 30, 1, kNone}, {kSofa, 5760, 448, 30, 1, kNone},
        {kTv,   5760, 160, 30, 5, kNone},
        {kTv,   5856, 480, 30, 5, kNone}, {kSofa, 5856, 192, 30, 1, kNone},
        {kSofa, 5856, 448, 30, 1, kNone}, {kTv,   5856, 160, 30, 5, kNone},
        {kTv,   5856, 480, 30, 5, kNone}, {kSofa, 5856, 192, 30, 1, kNone},
        {kSofa, 5856, 448, 30, 1, kNone}, {kTv,   5856, 160, 30, 5, kNone},
        {kSofa, 1440, 192, 30, 1, kNone}, {kSofa, 1440, 448, 30, 1, kNone},
        {kTv,   1440, 160, 30, 5, kNone}, {kTv,   1440, 480, 30, 5, kNone},
        {kSofa, 1440, 192, 30, 1, kNone}, {kSofa, 1440, 448, 30, 1, kNone},
        {kTv,   1440, 160, 30, 5, kNone},
        {kTv,   1536, 480, 30, 5, kNone}, {kSofa, 1536, 192, 30, 1, kNone},
        {kSofa, 1536, 448, 30, 1, kNone}, {kTv,   1536, 160, 30, 5, kNone},
        {kTv,   1536, 480, 30, 5, kNone}, {kSofa, 1536, 192, 30, 1, kNone},
        {kSofa, 1536, 448, 30, 1, kNone}, {kTv,   1536, 160, 30, 5, kNone}}},
    {"P7M6_two_runs_of_ten", 7, 6, 75, {
        {kStop,    1920, 320, 12,   5, kNone},  {kTraffic, 2400, 192, 16.8, 0, kSnake},
        {kTraffic, 2400, 448, 16.8, 0, kSnake}, {kRacoon,  2880,  64, 21.6, 0, kDrop},
        {kRacoon,  2880, 576, 21.6, 0, kDrop},
        {kRacoon,  1920,  64, 12,   0, kDrop},  {kRacoon,  1920, 576, 12,   0, kDrop},
        {kTraffic, 2400, 192, 16.8, 0, kSnake}, {kTraffic, 2400, 448, 16.8, 0, kSnake},
        {kStop,    2880, 320, 21.6, 5, kNone},
        {kStop,    1920, 320, 12,   5, kNone},  {kTraffic, 2400, 192, 16.8, 0, kSnake},
        {kTraffic, 2400, 448, 16.8, 0, kSnake}, {kRacoon,  2880,  64, 21.6, 0, kDrop},
        {kRacoon,  2880, 576, 21.6, 0, kDrop},
        {kRacoon,  1920,  64, 12,   0, kDrop},  {kRacoon,  1920, 576, 12,   0, kDrop},
        {kTraffic, 2400, 192, 16.8, 0, kSnake}, {kTraffic, 2400, 448, 16.8, 0, kSnake},
        {kStop,    2880, 320, 21.6, 5, kNone}}},
    {"P7M6_snaking_shoot_off_racoons", 7, 6, 95, {
        {kTOff, 1920, 320, 16.8, 0, kSnake}, {kTOff, 1920, 320, 16.8, 0, kSnake},
        {kTOff, 2000, 320, 16.8, 0, kSnake}, {kTOff, 2080, 320, 16.8, 0, kSnake},
        {kTOff, 2160, 320, 16.8, 0, kSnake}}},
    {"P7M6_furniture_tail_and_fridges", 7, 6, 270, {
        {kSofa,  1616, 192, 30, 1, kNone}, {kSofa,  1616, 448, 30, 1, kNone},
        {kTv,    1696, 160, 30, 5, kNone}, {kTv,    1696, 480, 30, 5, kNone},
        {kSofa,  1776, 192, 30, 1, kNone}, {kSofa,  1776, 448, 30, 1, kNone},
        {kTv,    1856, 160, 30, 5, kNone},
        {kFrige, 2176, 320, 30, 0, kNone}, {kFrige, 2256, 320, 30, 0, kNone},
        {kFrige, 2336, 320, 30, 0, kNone}, {kFrige, 2416, 320, 30, 0, kNone},
        {kFrige, 2496, 320, 30, 0, kNone}, {kFrige, 2576, 320, 30, 0, kNone}}},
};
// clang-format on

class stages6to7Entries : public testing::TestWithParam<Block> {};

// Compares a stretch of the record field by field with figures written out by hand. The blocks
// need not cover a mission completely: what a mission keeps of the one before is checked by the
// comparison of two missions further down.
TEST_P(stages6to7Entries, AreTheDesignsFigures) {
    const Block& b = GetParam();
    // The figures hold at this size alone. On another screen the distances and speeds scale, so
    // the blocks are not run on the phone screen.
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(b.planet, b.mission);
    // Guards the loop: the last row's entry has to exist before it is read.
    ASSERT_LE(static_cast<size_t>(b.first) + b.rows.size(), r.obsName.size());
    for (size_t k = 0; k < b.rows.size(); ++k) {
        // Row k belongs to entry first + k. In the P6M1 closing block, which starts at 33, the
        // tree at x 1512 is row 4 and therefore entry 37.
        const size_t i = static_cast<size_t>(b.first) + k;
        const Row& want = b.rows[k];
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(r.obsName[i], want.name);
        EXPECT_EQ(r.obsType[i], KindOf(want.name, kArt));
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(want.name, kArt));
        EXPECT_DOUBLE_EQ(r.obsX[i], want.x);
        EXPECT_DOUBLE_EQ(r.obsY[i], want.y);
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -want.speed);
        // The record holds radians, so the row's degrees go through Rad first; 5 degrees is about
        // 0.0873.
        EXPECT_DOUBLE_EQ(r.obsRotateSpeed[i], Rad(want.degrees));
        EXPECT_EQ(r.obsMoveTypeY[i], want.move);
    }
}

// Each block becomes a test of its own, so one wrong formation does not hide failures in the
// others.
INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7Entries, testing::ValuesIn(kBlocks),
                         [](const testing::TestParamInfo<Block>& info) {
                             // GoogleTest accepts letters, digits and underscores in the suffix,
                             // and it has to be unique within the suite; the labels are written to
                             // fit.
                             return std::string(info.param.label);
                         });

// ---- what a mission keeps of the one before, at 960 x 640 ----

constexpr unsigned kOwnY = 1, kOwnMove = 2;

// Entries from.. of the earlier mission reappear as to.. of the later one, `dx` further right
// and at `speed` (0: the earlier speed); `own` names what the later mission sets anew.
struct Kept {
    // Used as the test's name suffix, with the same limits as the other labels.
    const char* label;
    // In the table both are missions of one planet, and later is the one right after earlier. That
    // makes a chain: an entry pinned by figures in one mission stays pinned through the missions
    // that keep it.
    int32_t planet, earlier, later;
    // The ranges lie in scripted parts of both missions. A random segment cannot be compared this
    // way, because the two builds draw their own entries.
    int32_t from, to, count;
    // A negative dx moves the entries nearer to the screen. The cluster of 6-4 has -480, so the
    // Nimbet at x 3272 in 6-3 stands at 2792. The speed is positive as in Row, and 0 stands for
    // "unchanged", which works because no entry stands still.
    double dx = 0, speed = 0;
    // A set of bits, kOwnY and kOwnMove. A set bit turns off the comparison of that field, so the
    // new value has to be written out in a block: 6-4's entry 21 has kOwnY here and its y of 448
    // in a block of its own.
    unsigned own = 0;
};

void PrintTo(const Kept& k, std::ostream* os) {
    *os << k.label;
}

// clang-format off
const Kept kKept[] = {
    {"P6M2_opening_pairs",              6, 1, 2,   0,   0, 18},
    {"P6M2_diagonal_and_row",           6, 1, 2,  33,  60, 13},
    {"P6M2_slower_pairs",               6, 1, 2,  46,  73, 10,     0, 10},
    {"P6M3_opening_pairs",              6, 2, 3,   0,   0, 18},
    {"P6M3_diagonal",                   6, 2, 3,  60,  70,  7},
    {"P6M4_faster_pairs",               6, 3, 4,   0,   0, 18,     0, 10},
    {"P6M4_snake_run_head",             6, 3, 4,  18,  18,  3,     0, 10},
    {"P6M4_snake_run_Nimbet",           6, 3, 4,  21,  21,  1,     0, 10, kOwnY},
    {"P6M4_snake_run_tail",             6, 3, 4,  22,  22,  3,     0, 10},
    {"P6M4_cluster_Nimbet",             6, 3, 4,  25,  25,  1,  -480, 10, kOwnY},
    {"P6M4_cluster_further_left",       6, 3, 4,  26,  26, 24,  -480, 10},
    {"P6M4_diagonal",                   6, 3, 4,  70,  93,  7},
    {"P6M4_row_and_pairs",              6, 3, 4,  77, 100, 22,     0, 12},
    {"P6M4_V_columns_and_checker",      6, 3, 4,  99, 122, 25,  -288, 12},
    {"P6M5_closing",                    6, 4, 5,  93, 129, 54},
    {"P6M6_snake_run_nearer",           6, 5, 6,  18,  18,  7,  -320, 12},
    {"P6M6_chain_fridge_and_cluster",   6, 5, 6,  25,  25, 46,     0, 12},
    {"P6M6_faster_specials",            6, 5, 6,  71,  71, 18,     0, 20},
    {"P6M6_closing_to_the_seventh_pair", 6, 5, 6, 129, 139, 27},
    {"P6M6_last_pair",                  6, 5, 6, 156, 166,  2,     0,  0, kOwnY},
    {"P6M6_V_and_column",               6, 5, 6, 158, 168, 10},
    {"P6M6_column_Nimbet",              6, 5, 6, 168, 178,  1,     0,  0, kOwnY},
    {"P6M6_checker_to_diagonals",       6, 5, 6, 169, 179, 42},
    {"P6M6_faster_sofa",                6, 5, 6, 211, 221,  1,     0, 20},
    {"P7M2_wall",                       7, 1, 2,   0,   0,  6},
    {"P7M2_closing_head",               7, 1, 2,  56,  65, 25},
    {"P7M3_opening",                    7, 2, 3,   0,   0, 45},
    {"P7M3_closing_head",               7, 2, 3,  65,  75, 25},
    {"P7M4_opening",                    7, 3, 4,   0,   0, 50},
    {"P7M4_closing_to_the_bottom_row",  7, 3, 4,  75,  93, 56},
    {"P7M5_opening",                    7, 4, 5,   0,   0, 50},
    {"P7M5_faster_middle_row",          7, 4, 5,  50,  50,  6,     0, 20},
    {"P7M5_faster_lattice",             7, 4, 5,  56,  56, 12,     0, 24},
    {"P7M5_faster_refill",              7, 4, 5,  93, 130,  1,     0, 12},
    {"P7M5_faster_prison_break",        7, 4, 5,  94, 131, 16,     0, 12},
    {"P7M5_Nimbets_and_diagonal",       7, 4, 5, 110, 147,  8},
    {"P7M5_zigzag_from_2W",             7, 4, 5, 118, 155, 19,   288},
    {"P7M5_rows",                       7, 4, 5, 137, 174, 12},
    {"P7M5_row_of_eleven",              7, 4, 5, 149, 186, 11,   -80},
    {"P7M5_specials_and_hole_columns",  7, 4, 5, 160, 197, 21,   560, 16.8},
    {"P7M6_opening",                    7, 5, 6,   0,   0, 45},
    {"P7M6_faster_box",                 7, 5, 6,  45,  45,  5,     0, 20},
    {"P7M6_row_lattice_V_and_stop",     7, 5, 6,  50,  50, 25},
    {"P7M6_runs_nearer",                7, 5, 6,  75,  75, 20, -1440,  0, kOwnMove},
    {"P7M6_closing_head_and_zigzag",    7, 5, 6, 130, 140, 44},
    {"P7M6_faster_middle_row",          7, 5, 6, 174, 184,  6,     0, 20},
    {"P7M6_bottom_row_to_first_hole",   7, 5, 6, 180, 190, 30},
    {"P7M6_faster_hole_columns",        7, 5, 6, 210, 220, 12,     0, 20.4},
    {"P7M6_refill_to_furniture",        7, 5, 6, 222, 232, 38},
};
// clang-format on

class stages6to7Kept : public testing::TestWithParam<Kept> {};

// Builds the earlier and the later mission on one screen and compares them entry by entry. The
// name, type, frame rate and rotation have to carry over in each case; x and speed may change by
// what the row says, and y and movement are compared unless the row claims them.
TEST_P(stages6to7Kept, LaterMissionKeepsTheEntries) {
    const Kept& k = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord a = Build(k.planet, k.earlier);
    const LevelRecord b = Build(k.planet, k.later);
    // Both ranges are checked before the loop, because from and to can reach the end of records
    // with different lengths.
    ASSERT_LE(static_cast<size_t>(k.from + k.count), a.obsName.size());
    ASSERT_LE(static_cast<size_t>(k.to + k.count), b.obsName.size());
    for (int32_t j = 0; j < k.count; ++j) {
        // The two ranges run in step: with from 46 and to 73, the slower pairs of 6-2 compare
        // entry 46 of 6-1 with entry 73, then 47 with 74, up to 55 with 82.
        const size_t i = static_cast<size_t>(k.from + j), m = static_cast<size_t>(k.to + j);
        SCOPED_TRACE("entry " + std::to_string(i) + " becomes " + std::to_string(m));
        EXPECT_EQ(b.obsName[m], a.obsName[i]);
        EXPECT_EQ(b.obsType[m], a.obsType[i]);
        EXPECT_EQ(b.obsFrameRate[m], a.obsFrameRate[i]);
        // dx counts from where the earlier mission put the entry, so an error in the earlier
        // mission is not noticed here; the blocks with written figures are what catch it.
        EXPECT_DOUBLE_EQ(b.obsX[m], a.obsX[i] + k.dx);
        if (!(k.own & kOwnY)) {
            EXPECT_DOUBLE_EQ(b.obsY[m], a.obsY[i]);
        }
        // A given speed is negated like the stored one. With 0 the earlier stored value is used as
        // it is, already negative.
        EXPECT_DOUBLE_EQ(b.obsSpeedX[m], k.speed != 0 ? -k.speed : a.obsSpeedX[i]);
        EXPECT_DOUBLE_EQ(b.obsRotateSpeed[m], a.obsRotateSpeed[i]);
        if (!(k.own & kOwnMove)) {
            EXPECT_EQ(b.obsMoveTypeY[m], a.obsMoveTypeY[i]);
        }
    }
}

// Each kept stretch is reported as its own test, named after the later mission and the formation.
INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7Kept, testing::ValuesIn(kKept),
                         [](const testing::TestParamInfo<Kept>& info) {
                             return std::string(info.param.label);
                         });

// ---- entries on one point stay apart ----

struct OnePoint {
    // Used as the test's name suffix.
    const char* label;
    int32_t planet, mission;
    // At least two entries in ascending order: the first is what the others are compared with, and
    // the last is the one checked against the length of the record, so it has to be the largest.
    std::vector<size_t> entries;
};

void PrintTo(const OnePoint& p, std::ostream* os) {
    *os << p.label;
}

const OnePoint kOnePoint[] = {
    {"P6M4_colas_of_both_walls", 6, 4, {58, 61}},
    {"P6M5_cluster_santas", 6, 5, {51, 53}},
    {"P6M5_cluster_santas_further_left", 6, 5, {56, 58}},
    {"P6M5_colas_of_both_walls", 6, 5, {79, 82}},
    {"P6M5_last_column_Nimbets", 6, 5, {179, 182}},
    {"P6M6_colas_of_both_walls", 6, 6, {79, 82}},
    {"P6M6_last_column_Nimbets", 6, 6, {189, 192}},
    {"P6M6_turning_sofas", 6, 6, {223, 225, 226}},
    {"P6M6_high_sofas", 6, 6, {227, 228, 229, 230, 231}},
    {"P6M6_snaking_sofas", 6, 6, {232, 233, 234}},
    {"P7M2_first_racoons_of_the_row", 7, 2, {90, 91}},
    {"P7M4_traffic_of_two_hole_columns", 7, 4, {169, 177}},
    {"P7M5_sofas_of_a_furniture_column", 7, 5, {233, 237}},
    {"P7M6_first_shoot_off_racoons", 7, 6, {95, 96}},
};

// Some formations put entries with identical values on one point, as when the second wall of
// specials begins where the first one ended. These are separate entries, and dropping one as a
// duplicate would shift the indexes after it.
class stages6to7OnePoint : public testing::TestWithParam<OnePoint> {};

// Shows that each listed index holds an entry with the same values, so none was merged away. In
// 6-4, entries 58 and 61 are both colas at x 1880, y 560, one closing the first wall and one in
// the first column of the second.
TEST_P(stages6to7OnePoint, EntriesStaySeparate) {
    const OnePoint& p = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(p.planet, p.mission);
    const size_t i = p.entries.front();
    // Because the list is ascending, checking its last index covers the others.
    ASSERT_LT(p.entries.back(), r.obsName.size());
    for (size_t m : p.entries) {
        SCOPED_TRACE("entry " + std::to_string(m) + " against " + std::to_string(i));
        EXPECT_EQ(r.obsName[m], r.obsName[i]);
        // Exact equality is meant: the entries are on the same point, not just close to each
        // other.
        EXPECT_EQ(r.obsX[m], r.obsX[i]);
        EXPECT_EQ(r.obsY[m], r.obsY[i]);
        EXPECT_EQ(r.obsSpeedX[m], r.obsSpeedX[i]);
        EXPECT_EQ(r.obsRotateSpeed[m], r.obsRotateSpeed[i]);
        EXPECT_EQ(r.obsMoveTypeY[m], r.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7OnePoint, testing::ValuesIn(kOnePoint),
                         [](const testing::TestParamInfo<OnePoint>& info) {
                             return std::string(info.param.label);
                         });

// ---- formation ends are whole pixels on a screen with fractions ----

// Entries from..to stand `offset` right of the anchor entry's x cut to a whole pixel: the
// formation ending on the anchor handed back that cut x.
struct Anchor {
    // Used as the test's name suffix.
    const char* label;
    int32_t planet, mission;
    // Here to is included, unlike the half-open segments of the record; one following entry is
    // written with from equal to to.
    size_t anchor, from, to;
    // A function, since the distance scales with the screen and can be read when the test has set
    // the phone's size but not when the table is built.
    double (*offset)(const ObsValuesSelector&);
};

void PrintTo(const Anchor& a, std::ostream* os) {
    *os << a.label;
}

// For a formation that begins right at the x it was handed, such as the second wall on the end of
// the first.
double NoOffset(const ObsValuesSelector&) {
    return 0;
}
// For the row that leaves an extra large distance after the diagonal. At 960 x 640 that is 320:
// the diagonal of 6-1 ends at x 1752 and the row starts at 2072.
double ExtraLarge(const ObsValuesSelector& vs) {
    return vs.disXExL();
}

const Anchor kAnchors[] = {
    {"P6M1_row_after_the_diagonal", 6, 1, 39, 40, 40, ExtraLarge},
    {"P6M3_row_after_the_diagonal", 6, 3, 76, 77, 77, ExtraLarge},
    {"P6M4_second_wall_on_the_first", 6, 4, 58, 59, 61, NoOffset},
    {"P7M1_diagonal_on_the_wall", 7, 1, 5, 6, 6, NoOffset},
    {"P7M4_hole_columns", 7, 4, 168, 169, 180, NoOffset},
    {"P7M5_hole_columns_and_refill", 7, 5, 205, 206, 222, NoOffset},
    {"P7M6_hole_columns_and_refill", 7, 6, 215, 216, 232, NoOffset},
};

// A formation hands its end to the next one as a whole number, so the fraction is lost at each
// such hand-over. On the design screen these ends are whole already and the cut cannot be seen, so
// the phone screen is used.
class stages6to7WholePixels : public testing::TestWithParam<Anchor> {};

// Takes the x stored for the last entry of one formation, cuts it, adds the offset, and expects
// the next formation's entries there. An x of 2000.8, say, would have to be followed by entries at
// 2000 plus the offset, not at 2000.8 plus the offset.
TEST_P(stages6to7WholePixels, TakenResultIsTheCutX) {
    const Anchor& a = GetParam();
    ScreenScope screen(1334, 750);
    const LevelRecord r = Build(a.planet, a.mission);
    const ObsValuesSelector vs;
    ASSERT_LE(a.to, r.obsX.size());
    const double exact = r.obsX[a.anchor];
    // With a whole anchor x, cut and uncut values would agree and the test would pass without
    // showing anything, so the fraction is required first.
    ASSERT_NE(exact, std::trunc(exact)) << "the anchor keeps its fraction";
    // The bound is included, matching to. The entries in the range share one x, because the
    // columns of a hole formation stand on the same start.
    for (size_t i = a.from; i <= a.to; ++i)
        EXPECT_DOUBLE_EQ(r.obsX[i], std::trunc(exact) + a.offset(vs)) << "entry " << i;
}

// One test for each hand-over, named after the mission and the two formations.
INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7WholePixels, testing::ValuesIn(kAnchors),
                         [](const testing::TestParamInfo<Anchor>& info) {
                             return std::string(info.param.label);
                         });

// The clusters follow the screen's two sides: the first 1.5 W right of the trio's last racoon, the
// second half the screen's height right of the first's last asteroid.
TEST(stages6to7Clusters, SecondClusterFollowsTheScreensHeight) {
    // Both screens are needed: with different ratios of width to height, a distance taken from the
    // wrong side cannot fit twice. The expected steps are 1440 and 320 pixels at 960 x 640, and
    // 2001 and 375 at 1334 x 750.
    for (const Screen s : kScreens) {
        ScreenScope screen(s.width, s.height);
        // The wall, the diagonals, the trio and the clusters have the same number of entries in
        // each of the six missions, so the indexes 24 to 40 are good for all of them.
        for (int32_t mission = 1; mission <= 6; ++mission) {
            SCOPED_TRACE("mission 7-" + std::to_string(mission) + " on " + std::to_string(s.width) +
                         " x " + std::to_string(s.height));
            const LevelRecord r = Build(7, mission);
            // Entry 40 is the last asteroid of the second cluster, so the record must reach beyond
            // it.
            ASSERT_GT(r.obsX.size(), 40u);
            // Confirms that entry 24 really is the trio's last racoon, so that a shift in the
            // opening fails here and not just as an odd distance below.
            EXPECT_EQ(r.obsName[24], kRacoon);
            // Differences of large x values: a few units in the last place apart.
            EXPECT_NEAR(r.obsX[25] - r.obsX[24], 1.5 * s.width, 1e-9);
            // Entry 32 is the last asteroid of the first cluster and 33 the first of the second.
            // In 7-1 at the design size they stand at x 3080 and 3400, 320 apart.
            EXPECT_NEAR(r.obsX[33] - r.obsX[32], 0.5 * s.height, 1e-9);
            // The first asteroids of the two clusters differ in height by 0.3 of the screen: 192
            // and 384 at a height of 640.
            EXPECT_NEAR(r.obsY[33] - r.obsY[25], 0.3 * s.height, 1e-9);
        }
    }
}

TEST(stages6to7PlanetTable, IndexesFiveAndSixArePlanetsSixAndSeven) {
    // Table indexes count from 0, so planet 6 has index 5. The cast gives null for a script of
    // another class, so this checks the type and not just that something was created.
    EXPECT_NE(dynamic_cast<StageSix*>(MakeLevelScript(5).get()), nullptr);
    EXPECT_NE(dynamic_cast<StageSeven*>(MakeLevelScript(6).get()), nullptr);
}

// Cleaning up before anything was built has to be harmless and leave the counts at zero and the
// arrays empty. The four checks are split over the two scripts and cover both a number and an
// array of each.
TEST(stages6to7PlanetTable, FreshScriptsHoldNothingAndCleanUp) {
    StageSix six;
    StageSeven seven;
    six.CleanUp();
    seven.CleanUp();
    EXPECT_EQ(six.alienCount(), 0);
    EXPECT_EQ(seven.numOfObs(), 0);
    EXPECT_TRUE(six.obsName().empty());
    EXPECT_TRUE(seven.obsX().empty());
}

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // QF_BUILD_DIR comes in as a compile-time definition. The atlases are read from the build's
    // assets folder, so the test needs the assets to have been generated first.
    const std::string path = std::string(QF_BUILD_DIR) + "/assets/" + descriptor;
    // Opened as binary so that the bytes reach the parser without line ending conversion.
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty optional, which the caller reports as a missing
    // atlas.
    if (!in) return std::nullopt;
    std::ostringstream text;
    // Copies the whole file into the string stream. An empty file leaves the string empty, and the
    // parser is then called with that.
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// Looks for an exact name, so a region with the right prefix but another frame number does not
// count. The search is linear, which is fast enough for a test.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

// The mission comes first and the screen second, as in the fixture's tuple. Test names join both,
// for example P6M1_960x640; the size is needed to keep the names unique, because each mission
// label appears with each screen.
INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stages6to7Mission::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// Takes the mission alone and not the screen, since this is about names and types.
class stages6to7Art : public testing::TestWithParam<MissionCase> {};

// Looks up the first frame of each entry's name in the atlas that its type points to. A name
// without a region would otherwise go unnoticed until the mission is played.
TEST_P(stages6to7Art, EveryNameHasArt) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    // Both descriptors are parsed once, before the loop over the seeds, because they do not depend
    // on what is drawn.
    const auto item = Regions("itemAtlasXml.xml");
    const auto planet = Regions("stage" + std::to_string(c.planet) + "AtlasXml.xml");
    // This is an ASSERT because the lookups below dereference both optionals, which must not be
    // empty then.
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    // Random entries take their names from draws, so one build shows just some of the names a
    // mission can use. Three fixed seeds widen the sample and keep the result repeatable; they do
    // not prove that each possible name was drawn.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            const std::string& name = r.obsName[i];
            const int32_t kind = r.obsType[i];
            // Type 2 is looked up in the item atlas under "special/". Types 3, 5 and 6 are in the
            // planet's own atlas. The rest, which is types 1 and 4 and the aliens from 100 up, are
            // in the item atlas without a folder. A new type falls into that last group unless it
            // is added here.
            const bool found = kind == 2 ? HasRegion(*item, "special/" + name + "001")
                               : kind >= 3 && kind <= 6 && kind != 4
                                   ? HasRegion(*planet, name + "001")
                                   : HasRegion(*item, name + "001");
            // An EXPECT, so one run lists each missing name instead of stopping at the first.
            EXPECT_TRUE(found) << "entry " << i << ": no art for " << name;
        }
    }
}

// Uses the same mission table as the fixture above but without the screens, so the label alone is
// a unique name.
INSTANTIATE_TEST_SUITE_P(PlanetsSixAndSeven, stages6to7Art, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace stages67
