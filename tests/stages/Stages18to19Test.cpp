// Planets 18 and 19 through the planet table: every mission's counts, tallies and first entries on
// two screens, the random segment's layout, the entries themselves at 960 x 640 (written out as the
// design's figures, or as what a mission keeps of the one before), whole-pixel formation ends on a
// screen with fractions, and art for every name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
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
#include "gLevel/StageEighteen.h"
#include "gLevel/StageNineteen.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stages1819 {
namespace {

// ---- names, kinds and codes as the record stores them ----

const char* const kIrAlien = "st18_obs_special_1_";
// The names end in an underscore because a frame number follows them in the atlases: the art test
// at the end looks up this one as "st18_obs_special_2_001". A name without its underscore would
// still compile but match no region.
const char* const kDogFish = "st18_obs_special_2_";
const char* const kSnail = "st19_obs_special_1_";
const char* const kGrandMa = "st19_obs_special_2_";
// The three alien names share the prefix "alien_", by which the tally test keeps them out of its
// count by name. They are counted by type instead: 100 for this one, 200 for kRefill, 300 for
// kPrison.
const char* const kNimbet = "alien_b_";
const char* const kRefill = "alien_g_";
const char* const kPrison = "alien_p_";
const char* const kTissue = "obs_1_";
const char* const kWheel = "obs_2_";
const char* const kFire = "obs_3_";
const char* const kWasher = "obs_4_";
const char* const kFrige = "obs_5_";
const char* const kStop = "obs_6_";
const char* const kSofa = "obs_7_";
const char* const kTraffic = "obs_8_";
const char* const kTv = "obs_9_";
const char* const kBulb = "obs_10_";
const char* const kPencil = "s_obs_1_";
const char* const kCola = "s_obs_2_";
const char* const kRock = "u1_obs_2_";

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{"st18_", 3}, {"st19_", 5}};

// Movement codes as obsMoveTypeY holds them. The codes 2 and 3 are left out because no scripted
// entry of either planet uses them; the movement tallies are compared as whole maps, so an entry
// with such a code would fail its mission.
constexpr int32_t kNone = 0, kSnake = 1, kAlt = 4, kBig = 5, kBigAlt = 6;

using PS = PatternSelector;




// ---- building ----


bool Scripted(const LevelRecord& r, size_t i) {
    // The random segment is the half-open range from randomStartNum up to, but not including,
    // randomEndNum. In P18M1 (97 and 132) entry 96 is the last of the opening, 97 to 131 are
    // drawn, and 132 is the first of the closing. The index is cast because the record keeps its
    // bounds signed.
    const auto a = static_cast<int32_t>(i);
    return a < r.randomStartNum || a >= r.randomEndNum;
}

// A speed as placed, in design pixels per frame.
int32_t DesignSpeed(const LevelRecord& r, size_t i, double width) {
    // The record holds speeds as negative screen pixels, so the sign is turned and the width
    // scaled back to 960. On the 1334 wide screen a stored -13.896 gives 13.896 * 960 / 1334,
    // about 10. Rounding takes up the error of the two scalings, so one table of whole speeds
    // serves both screens.
    return static_cast<int32_t>(std::lround(-r.obsSpeedX[i] * 960 / width));
}

// ---- the mission table ----

// What an entry is expected to be, from the screen's values: name, y and passed speed (its x is
// 1.2 W in every case below).
struct Lead {
    // Compared as text with the record's std::string, and also the key from which the expected
    // kind is worked out.
    const char* name;
    // The speed is positive here, as a script passes it; the check negates it before comparing
    // with the record.
    double y, speed;
};
using LeadOf = Lead (*)(const ObsValuesSelector&);

// At 960 x 640 the two speeds are 8 and 2, which gives the 10 that the planet 18 opening plan
// passes to its first wall. The wall's first entry stands on y 0, which still counts as on the
// screen.
Lead ColaOfTheWall(const ObsValuesSelector& vs) {
    return {kCola, 0, vs.speedXM() + vs.speedXSS()};
}
// 0.52 of the height is 332.8 at 640, the first y of the Wave helper further down. The six
// missions of planet 18 open their closing segment with this wave.
Lead FirstOfTheWave(const ObsValuesSelector& vs) {
    return {kDogFish, 0.52 * vs.screenHFull(), vs.speedXM() + vs.speedXSS()};
}
// The y is derived from the screen instead of written as a number, so the same case holds at 640
// and at 750. The speed is speedXM alone, 8 in the design's figures.
Lead FirstOfTheDiagonal(const ObsValuesSelector& vs) {
    return {kGrandMa, vs.screenHFull() - vs.disYS(), vs.speedXM()};
}
// At 960 x 640 this is y 320 at speed 12, the first entry of the PatStraightMid row that starts
// the planet 19 closing plans at x 1152.
Lead FirstOfTheMiddleRow(const ObsValuesSelector& vs) {
    return {kGrandMa, vs.screenHHalf(), vs.speedXL()};
}

// One row of the table, and its tallies have to agree with each other. P18M1 has 205 entries, 132
// - 97 = 35 of them random, so 170 are scripted. The names in `others` add up to 153, and 14
// Nimbets, 1 refill and 2 prisoners make 170. The speeds (146 + 24) and the movements (104 + 22 +
// 12 + 16 + 16) add up to 170 too. Use the same sums to verify a row after changing it.
struct MissionCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* label;
    int32_t planet, mission;
    // A gap lies from least up to least + spread: with 0.3 and 0.35 on a 960 wide screen, from 288
    // up to 624 pixels.
    double least, spread;  // random gaps, fractions of the screen width
    // numOfObs counts the random entries as well, and randomEndNum is the index of the first
    // closing entry, not of the last random one.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    int32_t nimbets, refills, prisoners;    // placed alienID_b / alienID_g / alienID_p
    std::map<std::string, int32_t> others;  // every other scripted entry, by name
    std::map<int32_t, int32_t> speeds;      // scripted entries by design pixels per frame
    std::map<int32_t, int32_t> movements;   // scripted entries by movement code
    LeadOf first, closingFirst;
    // Worked out from the script's distances, not read off a build. The 6.25 of P18M4 is x 6000 at
    // 960, the last dogFish of its line. The sum for P19M1 gives 4472: a start at 1152, three
    // diagonals of 600, two gaps of 160, then 960 to the sofa column and 240 to its tv.
    double farthest;                   // the largest scripted x, in screen widths
    // Entry indexes, not positions. The default is empty, so a row may end after `farthest`; then
    // a scripted entry beyond the top or bottom edge fails the test.
    std::set<int32_t> offScreen = {};  // scripted entries that start above or below the screen
};

// These are entries of the two weaving columns, which fill 141 to 151 and 152 to 162. In the
// first, y runs 128, 53, -22 down to -247 and back, so its third to ninth entries (143 to 149) lie
// outside. In the second, y 662 comes up at 154, 158 and 162, past the height of 640. Inserting an
// entry before the columns shifts all these indexes.
const std::set<int32_t> kColumnsOffScreen = {143, 144, 145, 146, 147, 148, 149, 154, 158, 162};
// The same columns and, in P19M6, the climbing snails that start at entry 53: their y values are
// 128, 53, -22, -52, -52 and -52, so 55 to 58 are above the screen.
const std::set<int32_t> kClimbOffScreen = {55,  56,  57,  58,  143, 144, 145,
                                           146, 147, 148, 149, 154, 158, 162};

// clang-format off
const MissionCase kMissions[] = {
    {"P18M1", 18, 1, 0.3,  0.35, 205,  97, 132, 14, 14, 1,  2,
     {{kDogFish, 42}, {kIrAlien, 38}, {kFrige, 9}, {kTv, 6}, {kSofa, 3}, {kStop, 20}, {kBulb, 8},
      {kCola, 21}, {kPencil, 6}},
     {{10, 146}, {14, 24}},
     {{kNone, 104}, {kSnake, 22}, {kAlt, 12}, {kBig, 16}, {kBigAlt, 16}},
     ColaOfTheWall, FirstOfTheWave, 4.0},
    {"P18M2", 18, 2, 0.3,  0.35, 223, 108, 143, 18, 18, 1,  6,
     {{kDogFish, 42}, {kIrAlien, 41}, {kCola, 21}, {kStop, 20}, {kFrige, 9}, {kTv, 9}, {kBulb, 8},
      {kPencil, 6}, {kSofa, 3}, {kFire, 3}, {kWasher, 1}},
     {{10, 159}, {14, 24}, {22, 5}},
     {{kNone, 121}, {kSnake, 23}, {kAlt, 12}, {kBig, 16}, {kBigAlt, 16}},
     ColaOfTheWall, FirstOfTheWave, 4.0},
    {"P18M3", 18, 3, 0.25, 0.3,  244, 124, 164, 20, 20, 1,  6,
     {{kDogFish, 44}, {kIrAlien, 41}, {kFrige, 12}, {kTv, 9}, {kSofa, 5}, {kFire, 3}, {kWasher, 1},
      {kStop, 24}, {kBulb, 10}, {kCola, 21}, {kPencil, 6}, {kTissue, 1}},
     {{10, 173}, {14, 26}, {22, 5}},
     {{kNone, 135}, {kSnake, 23}, {kAlt, 12}, {kBig, 16}, {kBigAlt, 18}},
     ColaOfTheWall, FirstOfTheWave, 4.0},
    {"P18M4", 18, 4, 0.25, 0.25, 295, 148, 188, 27, 27, 1, 22,
     {{kDogFish, 59}, {kIrAlien, 41}, {kFrige, 16}, {kTv, 12}, {kSofa, 8}, {kFire, 2}, {kWasher, 1},
      {kStop, 28}, {kBulb, 10}, {kCola, 21}, {kPencil, 6}, {kTissue, 1}},
     {{10, 189}, {14, 44}, {22, 5}, {34, 17}},
     {{kNone, 166}, {kSnake, 23}, {kAlt, 12}, {kBig, 26}, {kBigAlt, 28}},
     ColaOfTheWall, FirstOfTheWave, 6.25},
    {"P18M5", 18, 5, 0.25, 0.25, 339, 185, 225, 34, 34, 1, 22,
     {{kDogFish, 67}, {kIrAlien, 39}, {kStop, 36}, {kCola, 29}, {kFrige, 19}, {kBulb, 14},
      {kTv, 12}, {kSofa, 12}, {kPencil, 8}, {kTissue, 3}, {kFire, 2}, {kWasher, 1}},
     {{10, 158}, {14, 45}, {22, 5}, {12, 72}, {20, 2}, {34, 17}},
     {{kNone, 195}, {kSnake, 28}, {kAlt, 16}, {kBig, 29}, {kBigAlt, 31}},
     ColaOfTheWall, FirstOfTheWave, 6.25},
    {"P18M6", 18, 6, 0.2,  0.2,  351, 191, 231, 34, 34, 2, 22,
     {{kDogFish, 72}, {kIrAlien, 39}, {kStop, 36}, {kCola, 29}, {kFrige, 21}, {kTv, 15},
      {kBulb, 14}, {kSofa, 13}, {kPencil, 8}, {kTissue, 3}, {kFire, 2}, {kWasher, 1}},
     {{10, 161}, {14, 48}, {22, 5}, {12, 78}, {20, 2}, {34, 17}},
     {{kNone, 201}, {kSnake, 28}, {kAlt, 16}, {kBig, 32}, {kBigAlt, 34}},
     ColaOfTheWall, FirstOfTheWave, 6.25},
    {"P19M1", 19, 1, 0.3,  0.3,  142,  65,  90, 15, 15, 0,  0,
     {{kGrandMa, 32}, {kSnail, 29}, {kSofa, 12}, {kCola, 10}, {kBulb, 10}, {kTv, 4}, {kFrige, 3},
      {kPencil, 2}},
     {{4, 6}, {8, 62}, {10, 6}, {12, 43}},
     {{kNone, 94}, {kSnake, 6}, {kAlt, 5}, {kBig, 6}, {kBigAlt, 6}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 1.2 + 3 * 0.625 + 2.0 / 6 + 1.25},
    {"P19M2", 19, 2, 0.25, 0.3,  295, 141, 171, 24, 24, 1,  1,
     {{kSnail, 50}, {kGrandMa, 48}, {kSofa, 36}, {kTraffic, 26}, {kStop, 26}, {kBulb, 22},
      {kCola, 10}, {kFrige, 7}, {kTv, 6}, {kTissue, 6}, {kPencil, 2}},
     {{4, 6}, {8, 102}, {10, 6}, {12, 43}, {20, 108}},
     {{kNone, 221}, {kSnake, 10}, {kAlt, 5}, {kBig, 15}, {kBigAlt, 14}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 7.0},
    {"P19M3", 19, 3, 0.25, 0.25, 349, 163, 198, 40, 40, 8,  7,
     {{kSnail, 61}, {kGrandMa, 50}, {kSofa, 36}, {kTraffic, 26}, {kStop, 26}, {kBulb, 22},
      {kCola, 13}, {kFrige, 11}, {kTv, 6}, {kTissue, 6}, {kPencil, 2}},
     {{4, 6}, {8, 128}, {10, 6}, {12, 44}, {20, 130}},
     {{kNone, 238}, {kSnake, 10}, {kAlt, 5}, {kBig, 29}, {kBigAlt, 32}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 13.0 / 3 + 2 * (0.5 + 2.0 / 3), kColumnsOffScreen},
    {"P19M4", 19, 4, 0.25, 0.25, 385, 199, 234, 48, 48, 8,  7,
     {{kSnail, 61}, {kGrandMa, 50}, {kSofa, 46}, {kCola, 27}, {kTraffic, 26}, {kStop, 26},
      {kBulb, 22}, {kFrige, 11}, {kTv, 6}, {kTissue, 6}, {kPencil, 6}},
     {{4, 6}, {8, 146}, {10, 6}, {12, 62}, {20, 130}},
     {{kNone, 256}, {kSnake, 20}, {kAlt, 13}, {kBig, 29}, {kBigAlt, 32}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 6.5, kColumnsOffScreen},
    {"P19M5", 19, 5, 0.25, 0.2,  412, 211, 261, 53, 53, 8,  7,
     {{kSnail, 61}, {kGrandMa, 52}, {kSofa, 43}, {kFrige, 11}, {kTv, 10}, {kBulb, 22}, {kCola, 29},
      {kPencil, 6}, {kTraffic, 28}, {kStop, 26}, {kTissue, 6}},
     {{4, 6}, {8, 146}, {10, 6}, {12, 74}, {20, 130}},
     {{kNone, 268}, {kSnake, 20}, {kAlt, 13}, {kBig, 29}, {kBigAlt, 32}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 6.5, kColumnsOffScreen},
    {"P19M6", 19, 6, 0.2,  0.15, 454, 225, 275, 56, 56, 8,  7,
     {{kSnail, 74}, {kGrandMa, 62}, {kSofa, 31}, {kFrige, 17}, {kTv, 9}, {kTissue, 8}, {kBulb, 18},
      {kCola, 34}, {kPencil, 6}, {kTraffic, 34}, {kStop, 26}, {kWheel, 4}, {kRock, 10}},
     {{4, 6}, {8, 176}, {10, 6}, {12, 86}, {20, 130}},
     {{kNone, 304}, {kSnake, 26}, {kAlt, 13}, {kBig, 29}, {kBigAlt, 32}},
     FirstOfTheDiagonal, FirstOfTheMiddleRow, 6.5, kClimbOffScreen},
};
// clang-format on

struct Screen {
    int32_t width, height;
};

// The design screen, and a phone whose 1.2 W and scale factors are fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

// googletest finds this by argument-dependent lookup, so it has to stand in the same namespace as
// MissionCase. Without it a failure would show the struct as a dump of raw bytes instead of the
// mission's label.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

// Each test on this fixture runs for the twelve missions on both screens, 24 times. Expectations
// therefore have to be written through Size() or the selector, not in pixels of one screen.
class stages18to19Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    // The reference points into the parameter held by googletest, which lives as long as the
    // running test.
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// No seed is set here: the counts, and the tallies of scripted entries, must not depend on what
// the random segment draws.
TEST_P(stages18to19Mission, CountsAndTalliesFollowTheTable) {
    const MissionCase& c = Case();
    // The screen is set before the build because positions and speeds are worked out from its size
    // while the script runs. A selector made for expected values has to come after this line for
    // the same reason.
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    // Fatal, because the loop below runs to the table's count and indexes the record with it.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    const size_t n = static_cast<size_t>(c.numOfObs);
    // An entry is one index across eight parallel lists. If a builder call skipped one append, the
    // values of that list would belong to the wrong entry from there on, so the eight lengths must
    // agree with the count.
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    // Strict, so the random segment holds at least one entry; the next bound would still allow a
    // mission that ends with the random segment.
    EXPECT_LT(r.randomStartNum, r.randomEndNum);
    EXPECT_LE(r.randomEndNum, r.numOfObs);
    EXPECT_GE(r.alienCount, 1);

    // Filled from the record and compared as whole maps at the end: a name, speed or code that the
    // table does not list fails even when the totals come out right.
    std::map<std::string, int32_t> others;
    std::map<int32_t, int32_t> speeds, movements;
    int32_t nimbets = 0, refills = 0, prisoners = 0;
    for (size_t i = 0; i < n; ++i) {
        // A comparison adds 0 or 1. The aliens are counted over the whole mission, before scripted
        // entries are singled out, so one that turned up in the random segment would upset the
        // comparison with alienCount below.
        nimbets += r.obsType[i] == 100;
        refills += r.obsType[i] == 200;
        prisoners += r.obsType[i] == 300;
        if (!Scripted(r, i)) continue;
        if (!StartsWith(r.obsName[i], "alien_")) ++others[r.obsName[i]];
        // The key is in design pixels, so both screens fill the same buckets.
        ++speeds[DesignSpeed(r, i, Size().width)];
        ++movements[r.obsMoveTypeY[i]];
    }
    EXPECT_EQ(nimbets, c.nimbets);
    EXPECT_EQ(nimbets, r.alienCount) << "every Nimbet placed is counted, and only those";
    EXPECT_EQ(refills, c.refills);
    EXPECT_EQ(prisoners, c.prisoners);
    EXPECT_EQ(others, c.others);
    EXPECT_EQ(speeds, c.speeds);
    EXPECT_EQ(movements, c.movements);
}

// Looks at the first index of each of the three segments. They start from the same x, 1.2 W,
// whatever the segment before reached: 1152 on the design screen, 1600.8 on the other.
TEST_P(stages18to19Mission, FirstEntriesOfTheSegments) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const ObsValuesSelector vs;
    const double startX = 1.2 * vs.screenWFull();
    // Takes the index and the expected lead, and puts the segment's name into the failure message
    // through SCOPED_TRACE. The expected x is the same for both uses, so it is captured instead of
    // being part of Lead.
    const auto check = [&](size_t i, const Lead& want, const char* what) {
        SCOPED_TRACE(std::string(what) + ", entry " + std::to_string(i));
        EXPECT_EQ(r.obsName[i], want.name);
        EXPECT_EQ(r.obsType[i], KindOf(want.name, kArt));
        EXPECT_DOUBLE_EQ(r.obsX[i], startX);
        EXPECT_DOUBLE_EQ(r.obsY[i], want.y);
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -want.speed);
    };
    check(0, c.first(vs), "opening");
    // randomEndNum is exclusive for the random segment, which makes it the index of the first
    // closing entry: 132 in P18M1.
    check(static_cast<size_t>(r.randomEndNum), c.closingFirst(vs), "closing");
    // Only x is fixed for the first random entry; its name and y are drawn, so there is no Lead
    // for it.
    EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomStartNum)], startX);
}

TEST_P(stages18to19Mission, EveryEntryHasTheKindAndRateOfItsName) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // Names in the random segment are drawn. A fixed seed lets a failure come back with the same
    // entry number and name.
    engine::Random::Seed(1819);
    const LevelRecord r = Build(c.planet, c.mission);
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
        EXPECT_EQ(r.obsType[i], KindOf(r.obsName[i], kArt));
        // The rate is derived from the name through the same kArt table as the kind, so a script
        // that pairs a name with another item's rate is found in whichever segment it stands.
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(r.obsName[i], kArt));
        EXPECT_LT(r.obsSpeedX[i], 0) << "every entry moves left";
    }
}

// Planet obstacles turn and move as the planet's table and the scripts say, in every segment.
TEST_P(stages18to19Mission, PlanetObstaclesArePlacedAsTheirKind) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(18);
    const LevelRecord r = Build(c.planet, c.mission);
    const ObsValuesSelector vs;
    // Looked up by exact value, so the set must be made with the same Rad call on the selector's
    // own numbers. In the plans further down irAliens turn by 0, 1 or 3 degrees per frame.
    const std::set<double> irAlienTurns = {0, Rad(vs.rotateS()), Rad(vs.rotateM())};
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::string& name = r.obsName[i];
        const int32_t move = r.obsMoveTypeY[i];
        const double turn = r.obsRotateSpeed[i];
        // The random segment has rules of its own: nothing weaves there, and an irAlien may turn
        // at a drawn speed that is none of the scripted ones.
        if (!Scripted(r, i)) {
            EXPECT_EQ(move, kNone);
            if (name == kIrAlien) {
                EXPECT_LE(turn, 0);
                // Together with the line above this allows turns from 0 down to, but not
                // including, 4 degrees per frame, in the negative direction only.
                EXPECT_GT(turn, -Rad(4));
            } else if (name == kDogFish || name == kSnail || name == kGrandMa) {
                EXPECT_EQ(turn, 0);
            }
            continue;
        }
        if (name == kDogFish) {
            EXPECT_EQ(turn, 0);
            // A dogFish goes straight or swings in one of the two big movements. Snake and alt
            // movements belong to other obstacles in planet 18.
            EXPECT_TRUE(move == kNone || move == kBig || move == kBigAlt) << move;
        } else if (name == kIrAlien) {
            EXPECT_TRUE(irAlienTurns.count(turn)) << turn;
            EXPECT_TRUE(move == kNone || move == kSnake) << move;
        } else if (name == kSnail || name == kGrandMa) {
            EXPECT_EQ(turn, 0);
            // The other four codes do occur: none in the zigzags, snake in the two rows of P19M6,
            // big in the snail columns and big alt in the grandMa lines.
            EXPECT_NE(move, kAlt);
        }
    }
}

// Reads the segment as a chain. An entry stands a drawn gap to the right of the one before it,
// except at the points where the chain goes back to 1.2 W.
TEST_P(stages18to19Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // A seed for each mission, 1801 for P18M1 and 1906 for P19M6, so the missions are not all
    // tested against one and the same sequence of draws.
    engine::Random::Seed(static_cast<uint64_t>(c.planet * 100 + c.mission));
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const double W = Size().width, H = Size().height;
    for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
        SCOPED_TRACE("entry " + std::to_string(a));
        const size_t i = static_cast<size_t>(a);
        const int32_t kind = r.obsType[i];
        // The kinds 1 to 5 are obstacles; the aliens' 100, 200 and 300 fall outside. This is what
        // lets the table's alien counts stay free of the draws.
        EXPECT_TRUE(kind >= 1 && kind <= 5) << "no aliens in the random segment: " << kind;
        EXPECT_GE(r.obsY[i], 0);
        EXPECT_LT(r.obsY[i], H);
        // The restart goes by the index in the whole mission, not by the position in the segment.
        // P18M1 starts at 97, so 98 and 99 follow by gaps and 100, 110, 120 and 130 are back at
        // 1.2 W. Adding one scripted entry to an opening therefore moves the restarts within the
        // segment.
        if (a == r.randomStartNum || a % 10 == 0) {
            EXPECT_DOUBLE_EQ(r.obsX[i], 1.2 * W);
        } else {
            const double gap = r.obsX[i] - r.obsX[i - 1];
            // The gap is the difference of two sums of doubles and can come out a hair below the
            // exact least gap, hence the allowance.
            EXPECT_GE(gap, c.least * W - 1e-9);
            EXPECT_LT(gap, (c.least + c.spread) * W);
        }
    }
}

// Fixed draws pin the gap: all draws 0 give the least gap, all 0.5 the least plus half the spread,
// whichever of the two is the larger.
TEST_P(stages18to19Mission, RandomGapsAreTheMissionsFractions) {
    // Reads the gap between two neighbours of the random segment. The range test above would
    // accept a spread that is too small; fixed draws do not.
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    int32_t a = c.randomStartNum + 1;
    while (a % 10 == 0) ++a;
    // The entry must stand a gap away from its neighbour, so indexes divisible by ten are passed
    // over: they restart at 1.2 W. In P19M4 the segment starts at 199, the next index 200 is a
    // restart, and 201 is measured against 200.
    const size_t i = static_cast<size_t>(a);
    for (double draw : {0.0, 0.5}) {
        // Set up before the build, since the draws are consumed while the script runs.
        FixedDraws draws({draw});
        const LevelRecord r = Build(c.planet, c.mission);
        ASSERT_GT(r.obsX.size(), i);
        // For P18M1 at width 960 the draw 0.5 gives 288 + 0.5 * 336 = 456 pixels, and the draw 0
        // gives 288.
        EXPECT_NEAR(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W, 1e-9)
            << "draw " << draw;
    }
}

// The random segment is left out: its y range has a test of its own, and how far it reaches
// depends on the draws.
TEST_P(stages18to19Mission, ScriptedEntriesStayOnTheScreensRowsAndReachTheirFarthest) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    const double W = Size().width, H = Size().height;
    double farthest = 0;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        if (!Scripted(r, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        // A y of exactly 0 or H counts as on the screen; the walls' first cola stands on 0.
        const bool off = r.obsY[i] < 0 || r.obsY[i] > H;
        // Works in both directions: an unlisted entry must be on the screen, and a listed one must
        // really be off it, so an index set that has gone stale fails as well.
        EXPECT_EQ(off, c.offScreen.count(static_cast<int32_t>(i)) == 1) << r.obsY[i];
        // The nearest start is not 1.2 W but 7/6 W, 1120 on the design screen, where planet 19
        // places its snail column and the wall of specials in its closing. The allowance covers
        // rounding in the product.
        EXPECT_GE(r.obsX[i], 7.0 / 6 * W - 1e-9);
        farthest = std::max(farthest, r.obsX[i]);
    }
    // Each whole-pixel cut of a taken formation end loses less than a pixel.
    EXPECT_NEAR(farthest, c.farthest * W, 4);
}

// Two builds with different seeds. The scripted values are compared exactly, without tolerance,
// because the same arithmetic runs both times; a difference means that a draw has leaked into a
// scripted entry.
TEST_P(stages18to19Mission, RebuildKeepsEveryScriptedEntry) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(1);
    const LevelRecord one = Build(c.planet, c.mission);
    engine::Random::Seed(2);
    const LevelRecord other = Build(c.planet, c.mission);
    ASSERT_EQ(one.numOfObs, other.numOfObs);
    for (size_t i = 0; i < one.obsName.size(); ++i) {
        if (!Scripted(one, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(one.obsName[i], other.obsName[i]);
        EXPECT_EQ(one.obsX[i], other.obsX[i]);
        EXPECT_EQ(one.obsY[i], other.obsY[i]);
        EXPECT_EQ(one.obsSpeedX[i], other.obsSpeedX[i]);
        EXPECT_EQ(one.obsRotateSpeed[i], other.obsRotateSpeed[i]);
        EXPECT_EQ(one.obsMoveTypeY[i], other.obsMoveTypeY[i]);
    }
    // The first random entry always starts at 1.2 W, so its x could not show a new draw; y can.
    const size_t first = static_cast<size_t>(one.randomStartNum);
    EXPECT_NE(one.obsY[first], other.obsY[first]) << "the random segment is drawn anew";
}

// Combine pairs the missions with the screens, and the lambda names the pairs.
INSTANTIATE_TEST_SUITE_P(PlanetsEighteenAndNineteen, stages18to19Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stages18to19Mission::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             // Gives names such as P18M1_960x640. The x between width and height
                             // is a letter, which test names allow; a space or a sign would be
                             // refused.
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---- the entries at 960 x 640 ----

// Expected entries in the design's figures: name, x, y, the speed passed (pixels per frame) and
// the rotation passed (degrees per frame); formations as their call, expanded by the builder.
struct Plan {
    // The planet number is handed to stages::Expect, which also receives the formation calls, so a
    // plan has to be made for the planet it is compared with.
    explicit Plan(int32_t planet) : want(planet) {}
    // Speed is given positive and rotation in degrees, as a script passes them; the step to the
    // record's negative speed and radians is left to stages::Expect and ExpectRun. The kind comes
    // from the name, so a plan cannot state a wrong one. Returning the plan lets calls be chained.
    Plan& E(const char* name, double x, double y, double speed, double degrees, int32_t move) {
        want.E(name, KindOf(name, kArt), x, y, speed, degrees, move);
        return *this;
    }
    // One call stands for as many entries as the formation appends: a box 5, a straight row or a V
    // 6, the PatNoASnakeShoot wall 9. Allow for that when counting which index a later line of a
    // plan has.
    Plan& F(stages::Formation formation, double x, double speed) {
        want.F(formation, x, speed);
        return *this;
    }
    // Entries are kept in the order of the calls and compared index by index, so a plan follows
    // the script's order of appending, not the order of x.
    stages::Expect want;
};

// The dogFish waves of planet 18, 0.4 W apart from x; the eight-wave adds two.
void Wave(Plan& p, double x, bool alternating) {
    // Fractions of the height 640: 0.52, 0.3, 0.6, 0.44, 0.5 and 0.7.
    const double ys[] = {332.8, 192, 384, 281.6, 320, 448};
    // The irregular order of swings. With `alternating` set it is not used; the swings then simply
    // take turns, big alt first.
    const int32_t six[] = {kBigAlt, kBigAlt, kBig, kBigAlt, kBig, kBig};
    for (int k = 0; k < 6; ++k)
        p.E(kDogFish, x + 384 * k, ys[k], 10, 0, alternating ? (k % 2 ? kBig : kBigAlt) : six[k]);
}
// The two extra dogFish keep the step of 384: 6 * 384 = 2304 and 7 * 384 = 2688. From x 1152 the
// last one stands at 3840, which is the 4.0 screen widths given as farthest in P18M1.
void EightWave(Plan& p, double x) {
    Wave(p, x, false);
    p.E(kDogFish, x + 2304, 281.6, 10, 0, kBigAlt).E(kDogFish, x + 2688, 320, 10, 0, kBig);
}

// clang-format off

Plan P18M1Opening() {
    // The plan must come to 97 entries, the mission's randomStartNum. Up to O5 there are 9 + 3 + 6
    // + 5 + 6 = 29, the three clusters of O6 to O8 add 13, the scattered irAliens 10, and the rest
    // 45. The kept-entries table below uses these running totals as indexes.
    Plan p(18);
    // O1-O3
    p.F(&PS::PatNoASnakeShoot, 1152, 10)
     .E(kFrige, 1248, 172.8, 10, 0, kNone).E(kFrige, 1488, 537.6, 10, 0, kNone)
     .E(kFrige, 1728, 332.8, 10, 0, kNone);
    // The helper takes the plan by reference and returns nothing, so the chain of calls stops here
    // and starts again on p. Its place in between matters, because it decides the indexes of its
    // six dogFish.
    Wave(p, 1920, false);
    // O4-O5
    p.F(&PS::PatBoxDown, 2496, 10).F(&PS::PatStraightMid, 2976, 10)
    // O6-O8
     .E(kTv,      1632,   153.6, 14, 0, kNone).E(kSofa,    1632,   153.6, 14, 0, kNone)
     .E(kIrAlien, 1824,   153.6, 14, 3, kSnake).E(kIrAlien, 2016,  153.6, 14, 3, kSnake)
     .E(kTv,      2112,   492.8, 14, 0, kNone).E(kSofa,    2208,   492.8, 14, 0, kNone)
     .E(kIrAlien, 2112,   492.8, 14, 3, kSnake).E(kIrAlien, 2112,  492.8, 14, 3, kSnake)
     .E(kTv,      1920,   153.6, 14, 0, kNone).E(kSofa,    2016,   153.6, 14, 0, kNone)
     .E(kNimbet,  1824,   153.6, 14, 3, kSnake).E(kIrAlien, 1891.2, 153.6, 14, 3, kSnake)
     .E(kIrAlien, 1824,   153.6, 14, 3, kSnake)
    // O9
     .F(&PS::PatNoAScattered1, 1824, 10);
    // O10-O14
    Wave(p, 1344, false);
    p.F(&PS::PatBoxUp, 1920, 10)
     .E(kFrige, 2112, 172.8, 10, 0, kNone).E(kFrige, 2352, 537.6, 10, 0, kNone)
     .E(kFrige, 2592, 332.8, 10, 0, kNone)
     .F(&PS::PatNoASnakeShoot, 1920, 10);
    // Eight dogFish here, against six in the waves before; together with the wave of O10 they
    // stretch over the same stretch of x and are kept apart by their place in the list only.
    EightWave(p, 1152);
    // O15-O17
    p.F(&PS::PatBoxUp, 1440, 10)
     .E(kIrAlien, 2592, 320, 10, 3, kNone).E(kRefill, 2640, 320, 10, 3, kNone)
     .E(kIrAlien, 2736, 320, 10, 3, kNone)
     .F(&PS::PatStraightDown, 1632, 10);
    return p;
}

Plan P18M1Closing() {
    // Comes to 73 entries, 205 - 132. C13 starts at entry 186, so its three irAliens at x 2140.8
    // are 189 to 191; the single-point table further down refers to them by these numbers.
    Plan p(18);
    // C1-C4
    Wave(p, 1152, false);
    // The three fridges after the box are a shape used several times: 240 apart, at 0.27, 0.84 and
    // 0.52 of the height.
    p.F(&PS::PatBoxUp, 1248, 10)
     .E(kFrige, 1824, 172.8, 10, 0, kNone).E(kFrige, 2064, 537.6, 10, 0, kNone)
     .E(kFrige, 2304, 332.8, 10, 0, kNone)
     .F(&PS::PatNoASnakeShoot, 2304, 10)
    // C5-C10
     .E(kIrAlien, 2304, 192, 10, 1, kNone).E(kTv, 2544, 288, 10, 1, kNone)
     .E(kIrAlien, 1536, 384, 10, 1, kNone)
     .E(kIrAlien, 1632, 288, 10, 1, kNone).E(kTv, 1872, 384, 10, 1, kNone)
     .E(kIrAlien, 2112, 480, 10, 1, kNone)
     .F(&PS::PatStraightTop, 2208, 14)
     .E(kIrAlien, 1920, 384, 10, 1, kNone).E(kTv, 2160, 480, 10, 1, kNone)
     .E(kIrAlien, 2400, 576, 10, 1, kNone)
     .F(&PS::PatStraightMid, 2208, 10)
    // C11
     .E(kIrAlien, 2112, 204.8, 10, 0, kNone).E(kNimbet, 2016, 204.8, 10, 0, kNone)
     .E(kPrison, 2150.4, 204.8, 10, 0, kNone).E(kIrAlien, 2054.4, 204.8, 10, 0, kNone);
    // C12
    Wave(p, 1920, true);
    // C13
    p.E(kIrAlien, 2112,   448, 10, 1, kNone).E(kNimbet,  2169.6, 448, 10, 0, kNone)
     .E(kPrison,  2121.6, 448, 10, 0, kNone).E(kIrAlien, 2140.8, 448, 10, 0, kNone)
     .E(kIrAlien, 2140.8, 448, 10, 0, kNone).E(kIrAlien, 2140.8, 448, 10, 0, kNone)
     .E(kNimbet,  2188.8, 448, 10, 0, kNone).E(kIrAlien, 2035.2, 448, 10, 0, kNone)
     .E(kIrAlien, 2083.2, 448, 10, 0, kNone)
    // C14-C15
     .F(&PS::PatBoxDown, 2400, 14)
     .E(kIrAlien, 1728, 128, 10, 0, kNone).E(kIrAlien, 1872, 128, 10, 0, kNone)
     .E(kNimbet,  2016, 128, 10, 0, kNone).E(kIrAlien, 2016, 128, 10, 0, kNone)
     .E(kIrAlien, 2016, 128, 10, 0, kNone);
    return p;
}

Plan P18M2Clusters() {
    // Thirteen entries, 29 to 41, after which the scattered irAliens of mission 1 carry on at 42.
    // The cluster is written out because its second sofa differs from mission 1: it turns by 3
    // degrees and weaves, where the earlier one did neither.
    Plan p(18);
    p.E(kTv,      1632,   153.6, 14, 0, kNone).E(kSofa,    1632,   153.6, 14, 0, kNone)
     .E(kNimbet,  1824,   153.6, 14, 3, kSnake).E(kIrAlien, 2016,  153.6, 14, 3, kSnake)
    // the sofa takes the values appended first: it turns and weaves 0.1 W right of the tv
     .E(kTv,      2112,   492.8, 14, 0, kNone).E(kSofa,    2208,   492.8, 14, 3, kSnake)
     .E(kNimbet,  2112,   492.8, 14, 3, kSnake).E(kIrAlien, 2112,  492.8, 14, 3, kSnake)
     .E(kTv,      1920,   153.6, 14, 0, kNone).E(kSofa,    2016,   153.6, 14, 0, kNone)
     .E(kNimbet,  1920,   153.6, 14, 3, kSnake).E(kIrAlien, 1987.2, 153.6, 14, 3, kSnake)
     .E(kIrAlien, 1920,   153.6, 14, 3, kSnake);
    return p;
}

Plan P18M2LoneNimbets() {
    // Two entries put in at 52. They are the reason why what stood at 52 in mission 1 stands at 54
    // here.
    Plan p(18);
    p.E(kNimbet, 2160, 128, 10, -3, kNone).E(kNimbet, 2160, 320, 10, -3, kNone);
    return p;
}

Plan P18M2RefillAndPrisonPairs() {
    // Runs from entry 90 to the end of the opening: 4 around the refill, a row of 6, and two
    // prison groups of 4 make 18, so the random segment starts at 108.
    Plan p(18);
    p.E(kIrAlien, 2592, 320, 10, 3, kNone).E(kRefill,  2640, 320, 10, 3, kNone)
     .E(kIrAlien, 2640, 320, 10, 3, kNone).E(kIrAlien, 2640, 320, 10, 3, kNone)
     .F(&PS::PatStraightDown, 1632, 10)
     .E(kIrAlien, 1632, 192, 10, 3, kNone).E(kPrison,  1680, 192, 10, -3, kNone)
     .E(kPrison,  1680, 192, 10, -3, kNone).E(kIrAlien, 1680, 192, 10, 3, kNone)
     .E(kIrAlien, 1440, 448, 10, 3, kNone).E(kPrison,  1488, 448, 10, -3, kNone)
     .E(kPrison,  1488, 448, 10, -3, kNone).E(kIrAlien, 1536, 448, 10, 3, kNone);
    return p;
}

Plan P18M2TvPair() {
    // Put in at 191, between the cage of C11 and the alternating wave, which moves the rest of the
    // closing on by two more.
    Plan p(18);
    p.E(kTv, 2304, 115.2, 10, 0, kNone).E(kTv, 2208, 224, 10, 0, kNone);
    return p;
}

Plan P18M2FastColumn() {
    // The last five entries of the mission, 218 to 222, and the whole of the count of five at
    // speed 22 in the table.
    Plan p(18);
    p.E(kFire, 2400, 128,   22, 0, kNone).E(kWasher, 2400, 320,   22, 0, kNone)
     .E(kFire, 2400, 384,   22, 0, kNone).E(kTv,     2400, 275.2, 22, 0, kNone)
     .E(kFire, 2400, 115.2, 22, 0, kNone);
    return p;
}

Plan P18M3WavesBoxesAndClusters() {
    // Covers 12 to 48. Three dogFish now stand where mission 2 had a wave of six, and a box and
    // five more dogFish join. In the clusters the distances are 40, 80, 120 or 200 pixels instead
    // of those of mission 2.
    Plan p(18);
    p.E(kDogFish, 1920, 332.8, 10, 0, kBigAlt).E(kDogFish, 2160, 192, 10, 0, kBigAlt)
     .E(kDogFish, 2400, 384,   10, 0, kBig)
     .F(&PS::PatBoxUp, 2112, 10).F(&PS::PatBoxDown, 2496, 10).F(&PS::PatStraightMid, 2976, 10)
     .E(kDogFish, 1344, 320,   10, 0, kBigAlt).E(kDogFish, 1584, 448,   10, 0, kBig)
     .E(kDogFish, 1824, 281.6, 10, 0, kBigAlt).E(kDogFish, 2064, 416,   10, 0, kBig)
     .E(kDogFish, 2304, 281.6, 10, 0, kBigAlt)
     .E(kTv,      1344, 153.6, 14, 0, kNone).E(kSofa,    1344, 153.6, 14, 0, kNone)
     .E(kNimbet,  1384, 153.6, 14, 3, kSnake).E(kIrAlien, 1504, 153.6, 14, 3, kSnake)
    // the sofa takes the values appended first: it weaves on the irAlien's point
     .E(kTv,      2112, 492.8, 14, 0, kNone).E(kSofa,    2312, 492.8, 14, 0, kSnake)
     .E(kNimbet,  2272, 492.8, 14, 3, kSnake).E(kIrAlien, 2312, 492.8, 14, 3, kSnake)
     .E(kTv,      1488, 153.6, 14, 0, kNone).E(kSofa,    1568, 153.6, 14, 0, kNone)
     .E(kNimbet,  1608, 153.6, 14, 3, kSnake).E(kIrAlien, 1728, 153.6, 14, 3, kSnake)
     .E(kIrAlien, 1768, 153.6, 14, 3, kSnake);
    return p;
}

Plan P18M3BoxVRefillAndPrisonPairs() {
    // Runs from 95 to the random segment at 124: 5 + 6 + 4 + 6 + 4 + 4 = 29 entries. Only the high
    // prison group is spread by 40 pixels; the low one is unchanged, and the kept-entries table
    // takes it over from mission 2.
    Plan p(18);
    p.F(&PS::PatBoxUp, 1152, 10).F(&PS::PatVDown, 1440, 10)
     .E(kIrAlien, 2592, 320, 10, 3, kNone).E(kRefill,  2632, 320, 10, 3, kNone)
     .E(kIrAlien, 2672, 320, 10, 3, kNone).E(kIrAlien, 2712, 320, 10, 3, kNone)
     .F(&PS::PatStraightDown, 1632, 10)
     .E(kIrAlien, 1632, 192, 10, 3, kNone).E(kPrison,  1672, 192, 10, -3, kNone)
     .E(kPrison,  1712, 192, 10, -3, kNone).E(kIrAlien, 1712, 192, 10, 3, kNone)
     .E(kIrAlien, 1440, 448, 10, 3, kNone).E(kPrison,  1488, 448, 10, -3, kNone)
     .E(kPrison,  1488, 448, 10, -3, kNone).E(kIrAlien, 1536, 448, 10, 3, kNone);
    return p;
}

Plan P18M3CagesAndTopRow() {
    // Starts at 208 and stops before the fast column at 239. The tv pair and the wave are as in
    // mission 2; they are repeated so that the run has no break in its indexes.
    Plan p(18);
    p.E(kIrAlien, 2112, 204.8, 10, 0, kNone).E(kNimbet,  2152, 204.8, 10, 0, kNone)
     .E(kPrison,  2192, 204.8, 10, 0, kNone).E(kIrAlien, 2232, 204.8, 10, 0, kNone)
     .E(kTv, 2304, 115.2, 10, 0, kNone).E(kTv, 2208, 224, 10, 0, kNone);
    Wave(p, 1920, true);
    p.E(kIrAlien, 2112, 448, 10, 1, kNone).E(kNimbet,  2152, 448, 10, 0, kNone)
     .E(kPrison,  2152, 448, 10, 0, kNone).E(kIrAlien, 2152, 448, 10, 0, kNone)
     .E(kIrAlien, 2192, 448, 10, 0, kNone).E(kIrAlien, 2032, 448, 10, 0, kNone)
     .E(kNimbet,  2072, 448, 10, 0, kNone).E(kIrAlien, 2072, 448, 10, 0, kNone)
     .E(kIrAlien, 2112, 448, 10, 0, kNone)
     .F(&PS::PatBoxDown, 2400, 14)
     .E(kIrAlien, 1728, 128, 10, 0, kNone).E(kIrAlien, 1728, 128, 10, 0, kNone)
     .E(kNimbet,  1728, 128, 10, 0, kNone).E(kIrAlien, 1728, 128, 10, 0, kNone)
     .E(kIrAlien, 1768, 128, 10, 0, kNone);
    return p;
}

Plan P18M4TwoDogFish() {
    // Entries 59 and 60. The first 59 entries are those of mission 3, and from here on the opening
    // lies two further back in the list.
    Plan p(18);
    p.E(kDogFish, 1152, 416, 10, 0, kBig).E(kDogFish, 1392, 281.6, 10, 0, kBigAlt);
    return p;
}

Plan P18M4RefillPrisonsAndBreak() {
    // Fills 108 to 147, the end of the opening. The PatNoAPBreak formation appends 16 entries, and
    // with the Nimbet behind it that makes the 17 entries at speed 34; it is also what lifts the
    // prisoners from 6 to 22.
    Plan p(18);
    p.E(kIrAlien, 2112, 320, 10, 3, kNone).E(kRefill,  2152, 320, 10, 3, kNone)
     .E(kIrAlien, 2192, 320, 10, 3, kNone).E(kIrAlien, 2232, 320, 10, 3, kNone)
     .F(&PS::PatStraightDown, 1632, 10)
     .E(kIrAlien, 1152, 192, 10, 3, kNone).E(kPrison,  1192, 192, 10, -3, kNone)
     .E(kPrison,  1232, 192, 10, -3, kNone).E(kIrAlien, 1232, 192, 10, 3, kNone)
     .E(kIrAlien, 1152, 448, 10, 3, kNone).E(kPrison,  1200, 448, 10, -3, kNone)
     .E(kPrison,  1200, 448, 10, -3, kNone).E(kIrAlien, 1248, 448, 10, 3, kNone)
     .F(&PS::PatBoxUp, 1536, 10)
     .F(&PS::PatNoAPBreak, 2880, 34)
     .E(kNimbet, 2880, 224, 34, -3, kNone);
    return p;
}

Plan P18M4ColumnAndDogFishLine() {
    // Five entries of the fast column, then 27 of the line. The line is two layers on steps of
    // 240: eighteen that swing at speed 14, big alt and big in turn, and nine that go straight at
    // speed 10. On some steps both share a point, such as the fridge and the dogFish at x 4800,
    // and drift apart through their speeds. The last dogFish at 6000 sets the farthest x of 6.25
    // screen widths.
    Plan p(18);
    p.E(kFire,    2400, 128,   22, 0, kNone).E(kWasher,  2400, 320,   22, 0, kNone)
     .E(kFire,    2400, 384,   22, 0, kNone).E(kTv,      2400, 275.2, 22, 0, kNone)
     .E(kFrige,   2400, 115.2, 22, 0, kNone)
     .E(kDogFish, 1920, 320, 14, 0, kBigAlt).E(kSofa,    1920, 128, 10, 0, kNone)
     .E(kDogFish, 2160, 128, 14, 0, kBig)   .E(kTv,      2160, 192, 10, 0, kNone)
     .E(kNimbet,  2400, 192, 14, 0, kBigAlt).E(kFrige,   2400, 256, 10, 0, kNone)
     .E(kDogFish, 2640, 256, 14, 0, kBig)   .E(kDogFish, 2880, 256, 14, 0, kBigAlt)
     .E(kDogFish, 3120, 256, 14, 0, kBig)   .E(kSofa,    3120, 128, 10, 0, kNone)
     .E(kDogFish, 3360, 128, 14, 0, kBigAlt).E(kTv,      3360, 192, 10, 0, kNone)
     .E(kNimbet,  3600, 192, 14, 0, kBig)   .E(kFrige,   3600, 256, 10, 0, kNone)
     .E(kDogFish, 3840, 256, 14, 0, kBigAlt).E(kDogFish, 4080, 256, 14, 0, kBig)
     .E(kNimbet,  4320, 256, 14, 0, kBigAlt).E(kDogFish, 4560, 256, 14, 0, kBig)
     .E(kFrige,   4800, 256, 10, 0, kNone)  .E(kDogFish, 4800, 256, 14, 0, kBigAlt)
     .E(kTv,      5040, 320, 10, 0, kNone)  .E(kDogFish, 5040, 320, 14, 0, kBig)
     .E(kSofa,    5280, 384, 10, 0, kNone)  .E(kNimbet,  5280, 384, 14, 0, kBigAlt)
     .E(kNimbet,  5520, 384, 14, 0, kBig)   .E(kDogFish, 5760, 384, 14, 0, kBigAlt)
     .E(kDogFish, 6000, 384, 14, 0, kBig);
    return p;
}

Plan P18M5BoxesVsRowAndWall() {
    // Fills 148 to 184: two boxes, two Vs, six dogFish and the wall, 5 + 5 + 6 + 6 + 6 + 9 = 37
    // entries. Both Vs start at x 3072, so their first sofas, 158 and 164, lie on one point.
    Plan p(18);
    p.F(&PS::PatBoxUp, 2112, 12).F(&PS::PatBoxDown, 1920, 12)
     .F(&PS::PatVUp, 3072, 12).F(&PS::PatVDown, 3072, 12)
     .E(kDogFish, 1152, 320, 12, 0, kBigAlt).E(kDogFish, 1312, 320, 12, 0, kBig)
     .E(kDogFish, 1472, 320, 12, 0, kBigAlt).E(kDogFish, 1632, 320, 12, 0, kBig)
     .E(kDogFish, 1792, 320, 12, 0, kBigAlt).E(kDogFish, 1952, 320, 12, 0, kBig)
     .F(&PS::PatNoASnakeShoot, 1152, 12);
    return p;
}

Plan P18M5FridgeDiagonals() {
    // Entries 250 to 253. Fridges take the places of irAliens at both ends and do not turn, while
    // the Nimbet and the tv between them keep their turn of 1 degree.
    Plan p(18);
    p.E(kFrige,  1536, 384, 10, 0, kNone)
     .E(kNimbet, 1632, 288, 10, 1, kNone).E(kTv, 1872, 384, 10, 1, kNone)
     .E(kFrige,  2112, 480, 10, 0, kNone);
    return p;
}

Plan P18M5SecondFridgeDiagonal() {
    Plan p(18);
    p.E(kNimbet, 1920, 384, 10, 1, kNone).E(kTv, 2160, 480, 10, 1, kNone)
     .E(kFrige,  2400, 576, 10, 0, kNone);
    return p;
}

Plan P18M5SpreadTopRow() {
    // Steps of 40 pixels, with the Nimbet and the irAlien after it still sharing x 1808. In the
    // missions before, four of the five stood on one x.
    Plan p(18);
    p.E(kIrAlien, 1728, 128, 10, 0, kNone).E(kIrAlien, 1768, 128, 10, 0, kNone)
     .E(kNimbet,  1808, 128, 10, 0, kNone).E(kIrAlien, 1808, 128, 10, 0, kNone)
     .E(kIrAlien, 1848, 128, 10, 0, kNone);
    return p;
}

Plan P18M5Arrow() {
    // Seven entries, 332 to 338, which end the mission.
    Plan p(18);
    p.F(&PS::PatArrowLeft, 1152, 10);
    return p;
}

Plan P18M6RegroupedAndDogFishRow() {
    // Fills 131 to 190. Boxes, Vs and the prison break are those of mission 5, in another order
    // and nearer. The row of dogFish is new: the sixth and seventh share x 1952 but swing in
    // opposite codes, and a refill is the ninth, which brings the mission's refills to two.
    Plan p(18);
    p.F(&PS::PatBoxUp, 1728, 12).F(&PS::PatBoxDown, 1728, 12)
     .F(&PS::PatVUp, 2112, 12).F(&PS::PatVDown, 2112, 12)
     .F(&PS::PatNoAPBreak, 1920, 34).E(kNimbet, 1920, 224, 34, -3, kNone)
     .E(kDogFish, 1152, 320, 12, 0, kBig).E(kDogFish, 1312, 320, 12, 0, kBig)
     .E(kDogFish, 1472, 320, 12, 0, kBig).E(kDogFish, 1632, 320, 12, 0, kBig)
     .E(kDogFish, 1792, 320, 12, 0, kBig).E(kDogFish, 1952, 320, 12, 0, kBig)
     .E(kDogFish, 1952, 320, 12, 0, kBigAlt).E(kDogFish, 2112, 320, 12, 0, kBigAlt)
     .E(kRefill,  2272, 320, 12, 0, kBigAlt).E(kDogFish, 2432, 320, 12, 0, kBigAlt)
     .E(kDogFish, 2592, 320, 12, 0, kBigAlt).E(kDogFish, 2752, 320, 12, 0, kBigAlt)
     .F(&PS::PatNoASnakeShoot, 1152, 12);
    return p;
}

Plan P18M6DogFishLineTail() {
    // Starts at 326, after the fifteen entries of the line that are unchanged from mission 5, and
    // ends before the arrow at 344. Some of the straight obstacles now move at 14, the same speed
    // as the dogFish, so those stay together instead of drifting apart.
    Plan p(18);
    p.E(kTv,      3840, 512,   10, 0, kNone)  .E(kDogFish, 4080, 512,   14, 0, kBig)
     .E(kSofa,    4080, 384,   10, 0, kNone)  .E(kNimbet,  4320, 384,   14, 0, kBigAlt)
     .E(kTv,      4320, 448,   10, 0, kNone)  .E(kDogFish, 4560, 448,   14, 0, kBig)
     .E(kFrige,   4800, 256,   10, 0, kNone)  .E(kDogFish, 4800, 256,   14, 0, kBigAlt)
     .E(kTv,      5040, 320,   10, 0, kNone)  .E(kDogFish, 5040, 320,   14, 0, kBig)
     .E(kSofa,    5280, 384,   10, 0, kNone)  .E(kNimbet,  5280, 384,   14, 0, kBigAlt)
     .E(kFrige,   5280, 128,   14, 0, kNone)  .E(kNimbet,  5520, 128,   14, 0, kBig)
     .E(kTv,      5520, 320,   14, 0, kNone)  .E(kDogFish, 5760, 320,   14, 0, kBigAlt)
     .E(kFrige,   6000, 556.8, 14, 0, kNone)  .E(kDogFish, 6000, 556.8, 14, 0, kBig);
    return p;
}

// Planet 19's recurring shapes in the design's figures.
void Zigzag(Plan& p, double x, double y) {
    // The eleven names are the same at each use; only the point of the first entry changes.
    const char* const order[] = {kSnail, kSnail, kCola, kSnail, kCola, kSnail,
                                 kSnail, kCola, kSnail, kSnail, kSnail};
    // The offsets run to the left, by 40 and at the end twice by 80, so the entry placed last is
    // the first to reach the player's side. From x 2240 and y 220 the first three stand at (2240,
    // 220), (2200, 295) and (2160, 145).
    const double xs[] = {0, -40, -80, -120, -160, -200, -240, -280, -320, -400, -480};
    for (int k = 0; k < 11; ++k)
        p.E(order[k], x + xs[k], k == 0 ? y : (k % 2 ? y + 75 : y - 75), 8, 0, kNone);
}
void NimbetColumn(Plan& p) {
    // Six Nimbets on one x, 30 pixels apart and only at speed 4: they are the whole count of six
    // at that speed in each mission of planet 19. The first and the last share y 220 and differ in
    // their turn alone.
    p.E(kNimbet, 2080, 220, 4, 0, kNone).E(kNimbet, 2080, 190, 4, -1, kNone)
     .E(kNimbet, 2080, 250, 4, 0, kNone).E(kNimbet, 2080, 280, 4, 1, kNone)
     .E(kNimbet, 2080, 250, 4, -1, kNone).E(kNimbet, 2080, 220, 4, -1, kNone);
}
void LightBulbColumn(Plan& p) {
    // The bulbs are 400 apart with the Nimbet halfway; a grandMa lies on the first bulb's point
    // and another on the Nimbet's. These six are the whole count at speed 10 in planet 19's
    // tallies.
    p.E(kBulb,    1920, 64,  10, 0, kSnake).E(kNimbet,  1920, 264, 10, 0, kNone)
     .E(kBulb,    1920, 464, 10, 0, kAlt)  .E(kGrandMa, 1920, 64,  10, 0, kNone)
     .E(kGrandMa, 1920, 164, 10, 0, kNone) .E(kGrandMa, 1920, 264, 10, 0, kNone);
}
// Array references of five, so that braced lists can be passed directly. A longer list does not
// compile, but a shorter one would be filled up with null or 0, so write all five values.
void Cluster(Plan& p, const char* const (&names)[5], const double (&xs)[5], const double (&ys)[5],
             double speed) {
    for (int k = 0; k < 5; ++k) p.E(names[k], xs[k], ys[k], speed, 0, kNone);
}

Plan P19M1Opening() {
    // 65 entries. The x values form a chain, as a formation hands back where it ended: the
    // diagonal from 1152 ends at 1752, 160 more is 1912, the next ends at 2512 and leads to 2672,
    // the third ends at 3272, and 960 more gives the sofa column at 4232.
    Plan p(19);
    // O1-O4
    p.F(&PS::PatStageDiagL, 1152, 8).F(&PS::PatStageDiagR, 1912, 8).F(&PS::PatStageDiagL, 2672, 8)
     .E(kSofa, 4232, 220, 12, 0, kNone).E(kSofa, 4232, 320, 12, 0, kNone)
     .E(kSofa, 4232, 420, 12, 0, kNone).E(kTv,   4472, 320, 12, 0, kNone);
    // O5-O6
    NimbetColumn(p);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {3200, 3072, 2816, 2936, 3096},
            {520, 420, 620, 520, 520}, 12);
    // O7
    Zigzag(p, 2240, 220);
    // O8-O10
    for (int k = 0; k < 6; ++k) p.E(kGrandMa, 1920, 512, 8, 0, kBigAlt);
    // The first and fourth snail get the same values, as do the second and third and the last two;
    // they remain separate entries.
    for (double x : {1920, 1960, 1960, 1920, 1880, 1880}) p.E(kSnail, x, 128, 8, 0, kBig);
    p.F(&PS::PatStraightMid, 1280, 12);
    return p;
}

Plan P19M1Closing() {
    // Comes to 52 entries, 142 - 90: three rows of 6, the checker and the wall of 9 each, then 5 +
    // 6 + 5. In the first cluster the tv lies on the first sofa's point, x 1600 and y 520.
    Plan p(19);
    // C1-C5
    p.F(&PS::PatStraightMid, 1152, 12).F(&PS::PatStraightTop, 1312, 12)
     .F(&PS::PatStraightDown, 1472, 12)
     .F(&PS::PatStageChecker, 1920, 8).F(&PS::PatNoASnakeShoot, 1600, 8);
    // C6-C8
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {1600, 1600, 1440, 1600, 1760},
            {520, 420, 620, 520, 520}, 12);
    LightBulbColumn(p);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {2240, 2240, 2080, 2240, 2400},
            {120, 20, 220, 520, 520}, 12);
    return p;
}

Plan P19M2WallsAndHoles() {
    // Covers 65 to 140. Each wall appends 8 entries and each hole column 4, so 3 * 8 + 13 * 4 =
    // 76. The repeated calls are meant as they stand: columns of the same kind lie exactly on each
    // other, entry on entry.
    Plan p(19);
    p.F(&PS::Pat7WallStage, 1920, 8).F(&PS::Pat7WallStage, 1840, 8).F(&PS::Pat7WallStage, 1760, 8);
    for (int k = 0; k < 4; ++k) p.F(&PS::PatNoAFullHHoleMid, 2880, 20);
    for (int k = 0; k < 3; ++k) p.F(&PS::PatNoAFullHHoleTop, 2880, 20);
    for (int k = 0; k < 2; ++k) p.F(&PS::PatNoAFullHHoleMid, 2880, 20);
    for (int k = 0; k < 4; ++k) p.F(&PS::PatNoAFullHHoleDown, 2880, 20);
    return p;
}

Plan P19M2Closing() {
    // Must come to 124 entries, 295 - 171. The Vs are chained by their ends: PatVDown takes 480
    // pixels and PatVUp 640, hence 4480, 4960, 5600 and 6080. The last one ends at 6720, the 7.0
    // screen widths given as the mission's farthest x.
    Plan p(19);
    p.F(&PS::PatStraightMid, 1152, 12).F(&PS::PatStraightTop, 1312, 12)
     .F(&PS::PatStraightDown, 1472, 12)
     .F(&PS::Pat7WallStage, 1504, 8).F(&PS::PatNoASnakeShoot, 1120, 8);
    Cluster(p, {kSofa, kSofa, kSofa, kRefill, kFrige}, {1600, 1600, 1520, 1760, 1920},
            {520, 420, 620, 520, 520}, 12);
    LightBulbColumn(p);
    Cluster(p, {kSofa, kSofa, kSofa, kPrison, kFrige}, {2240, 2240, 2080, 2240, 2400},
            {120, 20, 220, 520, 520}, 12);
    // fast clusters
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {4160, 4160, 4000, 4240, 4240},
            {420, 320, 520, 220, 120}, 20);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {4480, 4480, 4320, 4560, 4720},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {4800, 4800, 4640, 5120, 5280},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {5280, 5280, 5120, 5600, 5760},
            {420, 320, 520, 220, 120}, 20);
    p.F(&PS::PatVDown, 5120, 20).F(&PS::PatVUp, 5600, 20);
    // The two grandMas at 1680 are equal in each value and have to show up as two entries.
    for (double x : {1600, 1620, 1640, 1660, 1680, 1680, 1700, 1720})
        p.E(kGrandMa, x, 512, 8, 0, kBigAlt);
    p.F(&PS::PatVDown, 4480, 20).F(&PS::PatVUp, 4960, 20)
     .F(&PS::PatVDown, 5600, 20).F(&PS::PatVUp, 6080, 20);
    // Nine snails on one x in steps of 30, up to 278 and back again; the later missions vary the
    // length of this column.
    for (double y : {128, 158, 188, 218, 248, 278, 248, 218, 188}) p.E(kSnail, 1120, y, 8, 0, kBig);
    return p;
}

// The weaving columns of missions 3 to 5 at 8 and 10 disXExL.
void WeavingColumns(Plan& p, bool tissues) {
    // The high column. The six prisoners in it, with the one in the closing cluster, make up the 7
    // in the table for missions 3 to 5.
    const char* const high[] = {kNimbet, kPrison, kNimbet, kPrison, kNimbet, kPrison,
                                kPrison, kNimbet, kPrison, kNimbet, kPrison};
    // The form for mission 6: four tissues replace Nimbets and a Nimbet replaces the last
    // prisoner, while the places stay the same.
    const char* const climb[] = {kNimbet, kPrison, kTissue, kPrison, kTissue, kPrison,
                                 kPrison, kTissue, kPrison, kTissue, kNimbet};
    // Climbs by 75 from 128 to -247 and comes back the same way, so seven of the eleven start
    // above the screen.
    const double highY[] = {128, 53, -22, -97, -172, -247, -172, -97, -22, 53, 128};
    for (int k = 0; k < 11; ++k) p.E(tissues ? climb[k] : high[k], 2560, highY[k], 20, 0, kBig);
    const char* const low[] = {kNimbet, kRefill, kNimbet, kRefill, kNimbet, kRefill,
                               kRefill, kNimbet, kRefill, kNimbet, kRefill};
    // Goes between 512 and 662 by steps of 75; the three entries at 662 start below a screen of
    // 640.
    const double lowY[] = {512, 587, 662, 587, 512, 587, 662, 587, 512, 587, 662};
    for (int k = 0; k < 11; ++k) p.E(low[k], 3200, lowY[k], 20, 0, kBigAlt);
}

Plan P19M3HolesAndColumns() {
    // Starts at 109 with eight hole columns of 4 entries, so the weaving columns begin at 141. The
    // first column stands at 2640 and the rest at 2400, where mission 2 had them at 2880.
    Plan p(19);
    p.F(&PS::PatNoAFullHHoleTop, 2640, 20).F(&PS::PatNoAFullHHoleTop, 2400, 20)
     .F(&PS::PatNoAFullHHoleMid, 2400, 20).F(&PS::PatNoAFullHHoleMid, 2400, 20);
    for (int k = 0; k < 4; ++k) p.F(&PS::PatNoAFullHHoleDown, 2400, 20);
    WeavingColumns(p, false);
    return p;
}

Plan P19M3ClosingEnd() {
    // The last 68 entries of the mission, 281 to 348. The V chain is that of mission 2, 320 pixels
    // nearer, which comes from the shorter way the clusters before it take.
    Plan p(19);
    for (double x : {1600, 1620, 1640, 1660, 1680, 1680, 1700, 1700, 1720, 1740})
        p.E(kGrandMa, x, 512, 8, 0, kBigAlt);
    p.F(&PS::PatVDown, 4160, 20).F(&PS::PatVUp, 4640, 20)
     .F(&PS::PatVDown, 5280, 20).F(&PS::PatVUp, 5760, 20);
    for (double y : {128, 158, 188, 218, 248, 278, 248, 218, 188, 188, 188, 188})
        p.E(kSnail, 1120, y, 8, 0, kBig);
    // A pair on one point at each step: the Nimbet goes straight and the fridge swings, so they
    // part once they move.
    for (double x : {1920, 2000, 2080, 2160, 2240})
        p.E(kNimbet, x, 160, 8, 0, kNone).E(kFrige, x, 160, 8, 0, kBigAlt);
    p.E(kNimbet, 2560, 512, 12, 0, kNone);
    Zigzag(p, 2240, 480);
    return p;
}

Plan P19M5Opening() {
    // 211 entries. The second diagonal stands at 1832, 80 pixels after the end of the first at
    // 1752, where mission 1 left 160; the third and the sofa column move nearer with it, to 2512
    // and 4072.
    Plan p(19);
    // 1
    p.F(&PS::PatStageDiagL, 1152, 8).F(&PS::PatStageDiagR, 1832, 8).F(&PS::PatStageDiagL, 2512, 8)
     .E(kSofa, 4072, 220, 12, 0, kNone).E(kSofa, 4072, 320, 12, 0, kNone)
     .E(kSofa, 4072, 420, 12, 0, kNone).E(kTv,   4312, 320, 12, 0, kNone);
    // 2-3
    NimbetColumn(p);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kRefill}, {3200, 3072, 2816, 2936, 3096},
            {520, 420, 620, 520, 520}, 12);
    // 4-6
    Zigzag(p, 2240, 120);
    for (double x : {1920, 1920, 1920, 1760, 1760, 1760}) p.E(kGrandMa, x, 512, 8, 0, kBigAlt);
    for (double x : {1920, 1960, 2000, 1960, 1920, 1920}) p.E(kSnail, x, 128, 8, 0, kBig);
    // 7-9
    p.F(&PS::PatStraightMid, 1280, 12)
     .F(&PS::Pat7WallStage, 1920, 8).F(&PS::Pat7WallStage, 1840, 8).F(&PS::Pat7WallStage, 1760, 8);
    for (int k = 0; k < 4; ++k) p.F(&PS::PatNoAFullHHoleMid, 2880, 20);
    p.F(&PS::PatNoAFullHHoleTop, 2880, 20).F(&PS::PatNoAFullHHoleTop, 2640, 20)
     .F(&PS::PatNoAFullHHoleTop, 2400, 20)
     .F(&PS::PatNoAFullHHoleMid, 2400, 20).F(&PS::PatNoAFullHHoleMid, 2400, 20)
     .F(&PS::PatNoAFullHHoleDown, 2400, 20).F(&PS::PatNoAFullHHoleDown, 2400, 20)
     .F(&PS::PatNoAFullHHoleDown, 2320, 20).F(&PS::PatNoAFullHHoleDown, 2320, 20);
    // 10-11
    WeavingColumns(p, false);
    // 12-15
    for (double x : {2560, 2540, 2500, 2340, 2300}) p.E(kSofa, x, 320, 12, 0, kNone);
    p.E(kNimbet, 1984, 320, 12, 0, kNone).E(kNimbet, 2144, 180, 12, 0, kNone)
     .E(kNimbet, 2104, 420, 12, 0, kNone).E(kNimbet, 2184, 320, 12, 0, kNone);
    // The sofa row and diamond of before once more, 96 pixels less in y. The Nimbets keep their x
    // values, while the sofas have a row of their own.
    for (double x : {2720, 2680, 2584, 2544, 2544}) p.E(kSofa, x, 224, 12, 0, kNone);
    p.E(kNimbet, 1984, 224, 12, 0, kNone).E(kNimbet, 2144, 84,  12, 0, kNone)
     .E(kNimbet, 2104, 324, 12, 0, kNone).E(kNimbet, 2184, 224, 12, 0, kNone)
    // 16-18
     .F(&PS::PatNoASnakeShoot, 1280, 8).F(&PS::PatNoASnakeShoot, 1280, 8)
     .F(&PS::PatUpBox, 1280, 12).F(&PS::PatUpBox, 1600, 12);
    return p;
}

Plan P19M5Closing() {
    // 151 entries, 412 - 261. From group 29 on, formations are put between the single entries, and
    // what follows takes its x from the formation's end; a changed start moves the entries after
    // it as well.
    Plan p(19);
    // 19-21
    p.F(&PS::PatStraightMid, 1152, 12).F(&PS::PatStraightTop, 1312, 12)
     .F(&PS::PatStraightDown, 1472, 12)
     .F(&PS::Pat7WallStage, 1504, 8).F(&PS::PatNoASnakeShoot, 1120, 8);
    // 22-24
    Cluster(p, {kSofa, kSofa, kSofa, kRefill, kFrige}, {1600, 1600, 1520, 1760, 1920},
            {520, 420, 620, 520, 520}, 12);
    LightBulbColumn(p);
    Cluster(p, {kSofa, kSofa, kSofa, kPrison, kFrige}, {2240, 2240, 2080, 2240, 2400},
            {120, 20, 220, 520, 520}, 12);
    // 25-28
    Cluster(p, {kSofa, kSofa, kNimbet, kTv, kFrige}, {4160, 4160, 4000, 4240, 4240},
            {420, 320, 520, 220, 120}, 20);
    Cluster(p, {kSofa, kSofa, kNimbet, kTv, kFrige}, {4480, 4480, 4320, 4560, 4720},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kSofa, kSofa, kSofa, kTv, kFrige}, {4800, 4800, 4640, 5120, 5280},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kSofa, kSofa, kNimbet, kTv, kFrige}, {5280, 5280, 5120, 5600, 5760},
            {420, 320, 520, 220, 120}, 20);
    // 29-30
    p.F(&PS::PatVDown, 5760, 20);
    for (double x : {1920, 1940, 1960, 1980, 2000, 2000}) p.E(kGrandMa, x, 512, 8, 0, kBigAlt);
    // This V ends 640 further on, at 2640; the grandMas after it start 20 pixels behind that end,
    // at 2660.
    p.F(&PS::PatVUp, 2000, 20);
    for (double x : {2660, 2660, 2680, 2700}) p.E(kGrandMa, x, 512, 8, 0, kBigAlt);
    // 31-32
    p.F(&PS::PatVDown, 4160, 20).F(&PS::PatVUp, 4640, 20);
    for (double y : {128, 158, 188, 218, 248}) p.E(kSnail, 1120, y, 8, 0, kBig);
    p.F(&PS::PatVUp, 1120, 20);
    // The remaining seven snails stand at 1760, where the V from 1120 ends, and no longer at 1120
    // with the first five.
    for (double y : {278, 248, 218, 188, 188, 188, 188}) p.E(kSnail, 1760, y, 8, 0, kBig);
    p.F(&PS::PatVDown, 1760, 20);
    // 33-35
    bool nimbet = true;
    // Nimbet and fridge take turns over ten x values, the Nimbet first. The third pair is split:
    // its Nimbet stands at 1440 and its fridge at 1360.
    for (double x : {1280, 1280, 1360, 1360, 1440, 1360, 1360, 1360, 1440, 1440}) {
        p.E(nimbet ? kNimbet : kFrige, x, 160, 8, 0, nimbet ? kNone : kBigAlt);
        nimbet = !nimbet;
    }
    p.E(kNimbet, 2240, 512, 12, 0, kNone);
    Zigzag(p, 1920, 480);
    return p;
}

Plan P19M6Column() {
    // Entries 21 to 24: the places of mission 5's sofa column with a Nimbet at the top and a
    // prisoner at the bottom.
    Plan p(19);
    p.E(kNimbet, 4072, 220, 12, 0, kNone).E(kSofa, 4072, 320, 12, 0, kNone)
     .E(kPrison, 4072, 420, 12, 0, kNone).E(kTv,   4312, 320, 12, 0, kNone);
    return p;
}

Plan P19M6ClimbingSnails() {
    // Entries 53 to 58. The y goes up by 75 twice and then stays at -52, so four of the six are
    // the off-screen indexes 55 to 58.
    Plan p(19);
    p.E(kSnail, 1920, 128, 8, 0, kBig).E(kSnail, 2000, 53,  8, 0, kBig)
     .E(kSnail, 2080, -22, 8, 0, kBig).E(kSnail, 2040, -52, 8, 0, kBig)
     .E(kSnail, 2000, -52, 8, 0, kBig).E(kSnail, 2040, -52, 8, 0, kBig);
    return p;
}

Plan P19M6ColumnsWithTissues() {
    Plan p(19);
    WeavingColumns(p, true);
    return p;
}

Plan P19M6RowAndDiamond() {
    // Entries 172 to 180. Against mission 5 the last sofa moves from 2544 to 2504 and three
    // Nimbets come 160 nearer, while the fourth stays at 2184; this widens the diamond.
    Plan p(19);
    for (double x : {2720, 2680, 2584, 2544, 2504}) p.E(kSofa, x, 224, 12, 0, kNone);
    p.E(kNimbet, 1824, 224, 12, 0, kNone).E(kNimbet, 1984, 84,  12, 0, kNone)
     .E(kNimbet, 1944, 324, 12, 0, kNone).E(kNimbet, 2184, 224, 12, 0, kNone);
    return p;
}

Plan P19M6TwoRows() {
    // The fourteen entries before the random segment at 225. The x goes back to 1280 twice before
    // it runs on, so the snail at 214 and the grandMa at 216 share a point and differ in name and
    // movement.
    Plan p(19);
    p.E(kSnail,   1280, 420, 8, 0, kNone).E(kGrandMa, 1320, 495, 8, 0, kSnake)
     .E(kCola,    1360, 345, 8, 0, kNone).E(kSnail,   1280, 495, 8, 0, kNone)
     .E(kCola,    1320, 345, 8, 0, kNone).E(kGrandMa, 1280, 495, 8, 0, kSnake)
     .E(kSnail,   1320, 345, 8, 0, kNone).E(kCola,    1360, 495, 8, 0, kNone)
     .E(kGrandMa, 1400, 345, 8, 0, kNone).E(kSnail,   1440, 495, 8, 0, kSnake)
     .E(kSnail,   1480, 345, 8, 0, kNone).E(kSnail,   1520, 495, 8, 0, kSnake)
     .E(kGrandMa, 1560, 345, 8, 0, kNone).E(kCola,    1600, 495, 8, 0, kNone);
    return p;
}

Plan P19M6SwappedClusters() {
    // The same places as mission 5's clusters with the sofas and fridges exchanged; five clusters
    // of 5, entries 321 to 345.
    Plan p(19);
    Cluster(p, {kFrige, kSofa, kFrige, kPrison, kSofa}, {2240, 2240, 2080, 2240, 2400},
            {120, 20, 220, 520, 520}, 12);
    Cluster(p, {kFrige, kFrige, kNimbet, kTv, kSofa}, {4160, 4160, 4000, 4240, 4240},
            {420, 320, 520, 220, 120}, 20);
    Cluster(p, {kFrige, kFrige, kNimbet, kTv, kSofa}, {4480, 4480, 4320, 4560, 4720},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kFrige, kFrige, kFrige, kNimbet, kSofa}, {4800, 4800, 4640, 5120, 5280},
            {220, 120, 320, 420, 520}, 20);
    Cluster(p, {kFrige, kFrige, kNimbet, kTv, kSofa}, {5280, 5280, 5120, 5600, 5760},
            {420, 320, 520, 220, 120}, 20);
    return p;
}

Plan P19M6WallsOfFive() {
    // Pat5WallF appends 6 entries and takes 240 pixels, so the second group of snails stands at
    // 1360 instead of the 1760 that an inverted V gave in mission 5.
    Plan p(19);
    p.F(&PS::PatVDown, 4160, 20).F(&PS::Pat5WallF, 4640, 20);
    for (double y : {128, 158, 188, 218, 248}) p.E(kSnail, 1120, y, 8, 0, kBig);
    p.F(&PS::Pat5WallF, 1120, 20);
    for (double y : {278, 248, 218, 188, 188, 188, 188}) p.E(kSnail, 1360, y, 8, 0, kBig);
    p.F(&PS::PatVDown, 1360, 20);
    return p;
}

Plan P19M6LastFormations() {
    // The last 28 entries, 426 to 453: 7 for the arrow, 9 for the checker and 6 for each diagonal.
    Plan p(19);
    p.F(&PS::PatArrowLeft, 1920, 8).F(&PS::PatStageChecker, 2000, 8)
     .F(&PS::PatDiagL, 2240, 12).F(&PS::PatDiagR, 2240, 12);
    return p;
}

// clang-format on

// Entries first, first + 1, ... of one mission; a whole segment must be exactly the plan.
enum class Span { Opening, Closing, From };

// Ties a plan to a place in a mission. Opening and Closing find their place through the record's
// own bounds; From needs the index.
struct Block {
    const char* label;
    int32_t planet, mission;
    Span span;
    // Read for Span::From only; the rows for whole segments pass 0.
    int32_t first;
    // A function instead of a finished Plan, because formations are expanded when it runs. The
    // table is built before any test has set a screen, so a Plan stored here would be expanded too
    // early.
    Plan (*plan)();
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << b.label;
}

const Block kBlocks[] = {
    {"P18M1_opening", 18, 1, Span::Opening, 0, P18M1Opening},
    {"P18M1_closing", 18, 1, Span::Closing, 0, P18M1Closing},
    {"P18M2_clusters_sofa_takes_the_first_values", 18, 2, Span::From, 29, P18M2Clusters},
    {"P18M2_lone_Nimbets", 18, 2, Span::From, 52, P18M2LoneNimbets},
    {"P18M2_refill_and_prison_pairs", 18, 2, Span::From, 90, P18M2RefillAndPrisonPairs},
    {"P18M2_tv_pair", 18, 2, Span::From, 191, P18M2TvPair},
    {"P18M2_fast_column", 18, 2, Span::From, 218, P18M2FastColumn},
    {"P18M3_waves_boxes_and_clusters", 18, 3, Span::From, 12, P18M3WavesBoxesAndClusters},
    {"P18M3_box_V_refill_and_prison_pairs", 18, 3, Span::From, 95, P18M3BoxVRefillAndPrisonPairs},
    {"P18M3_cages_and_top_row", 18, 3, Span::From, 208, P18M3CagesAndTopRow},
    {"P18M4_two_dogFish", 18, 4, Span::From, 59, P18M4TwoDogFish},
    {"P18M4_refill_prisons_and_break", 18, 4, Span::From, 108, P18M4RefillPrisonsAndBreak},
    {"P18M4_column_and_dogFish_line", 18, 4, Span::From, 263, P18M4ColumnAndDogFishLine},
    {"P18M5_boxes_Vs_row_and_wall", 18, 5, Span::From, 148, P18M5BoxesVsRowAndWall},
    {"P18M5_fridge_diagonals", 18, 5, Span::From, 250, P18M5FridgeDiagonals},
    {"P18M5_second_fridge_diagonal", 18, 5, Span::From, 260, P18M5SecondFridgeDiagonal},
    {"P18M5_spread_top_row", 18, 5, Span::From, 295, P18M5SpreadTopRow},
    {"P18M5_arrow", 18, 5, Span::From, 332, P18M5Arrow},
    {"P18M6_regrouped_and_dogFish_row", 18, 6, Span::From, 131, P18M6RegroupedAndDogFishRow},
    {"P18M6_dogFish_line_tail", 18, 6, Span::From, 326, P18M6DogFishLineTail},
    {"P19M1_opening", 19, 1, Span::Opening, 0, P19M1Opening},
    {"P19M1_closing", 19, 1, Span::Closing, 0, P19M1Closing},
    {"P19M2_walls_and_holes", 19, 2, Span::From, 65, P19M2WallsAndHoles},
    {"P19M2_closing", 19, 2, Span::Closing, 0, P19M2Closing},
    {"P19M3_holes_and_columns", 19, 3, Span::From, 109, P19M3HolesAndColumns},
    {"P19M3_closing_end", 19, 3, Span::From, 281, P19M3ClosingEnd},
    {"P19M5_opening", 19, 5, Span::Opening, 0, P19M5Opening},
    {"P19M5_closing", 19, 5, Span::Closing, 0, P19M5Closing},
    {"P19M6_column_with_Nimbet_and_prison", 19, 6, Span::From, 21, P19M6Column},
    {"P19M6_climbing_snails", 19, 6, Span::From, 53, P19M6ClimbingSnails},
    {"P19M6_columns_with_tissues", 19, 6, Span::From, 141, P19M6ColumnsWithTissues},
    {"P19M6_row_and_wider_diamond", 19, 6, Span::From, 172, P19M6RowAndDiamond},
    {"P19M6_two_rows", 19, 6, Span::From, 211, P19M6TwoRows},
    {"P19M6_swapped_clusters", 19, 6, Span::From, 321, P19M6SwappedClusters},
    {"P19M6_walls_of_five", 19, 6, Span::From, 368, P19M6WallsOfFive},
    {"P19M6_last_formations", 19, 6, Span::From, 426, P19M6LastFormations},
};

class stages18to19Entries : public testing::TestWithParam<Block> {};

// Runs on 960 x 640 alone, the screen in whose pixels the plans are written.
TEST_P(stages18to19Entries, AreTheDesignsFigures) {
    const Block& b = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(b.planet, b.mission);
    ASSERT_EQ(r.numOfObs, static_cast<int32_t>(r.obsName.size()));
    // Made after the screen is set, since the builder expands the plan's formations with the same
    // screen values as the mission.
    const Plan plan = b.plan();
    const size_t want = plan.want.entries.size();
    switch (b.span) {
        case Span::Opening:
            // The length passed is the segment's, not the plan's, so a plan that is one entry
            // short or long does not pass.
            stages::ExpectRun(r, 0, plan.want, static_cast<size_t>(r.randomStartNum));
            break;
        case Span::Closing:
            stages::ExpectRun(r, static_cast<size_t>(r.randomEndNum), plan.want,
                              static_cast<size_t>(r.numOfObs - r.randomEndNum));
            break;
        case Span::From:
            // Here the plan's own length is used: entries after the run belong to other rows or to
            // the kept-entries table.
            stages::ExpectRun(r, static_cast<size_t>(b.first), plan.want, want);
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsEighteenAndNineteen, stages18to19Entries,
                         testing::ValuesIn(kBlocks), [](const testing::TestParamInfo<Block>& info) {
                             return std::string(info.param.label);
                         });

// ---- what a mission keeps of the one before, at 960 x 640 ----

// Entries from.. of the earlier mission reappear as to.. of the later one, `dx` further right and
// at `speed` (0: the earlier speed).
struct Kept {
    // One run of entries taken over from the mission before. For example, P18M6_prison_break_at_2W
    // says that entries 131 to 147 of mission 5 are 153 to 169 of mission 6, 960 nearer: the break
    // moves from x 2880 to 1920. With the plans above, this covers long stretches without writing
    // them out twice.
    const char* label;
    int32_t planet, earlier, later;
    // Indexes in the whole mission, `from` in the earlier and `to` in the later one. They differ
    // by what was inserted or dropped before the run.
    int32_t from, to, count;
    // In pixels at width 960; a negative dx means nearer. Speed is written positive, and 0 can
    // stand for "unchanged" because no entry has speed 0. A row that changes only the speed still
    // has to give a dx of 0 first.
    double dx = 0, speed = 0;
};

void PrintTo(const Kept& k, std::ostream* os) {
    *os << k.label;
}

// clang-format off
const Kept kKept[] = {
    {"P18M2_O1_to_O5",                      18, 1, 2,   0,   0,  29},
    {"P18M2_scattered_irAliens",            18, 1, 2,  42,  42,  10},
    {"P18M2_waves_box_fridges_wall_box",    18, 1, 2,  52,  54,  36},
    {"P18M2_bottom_row",                    18, 1, 2,  91,  94,   6},
    {"P18M2_C1_to_C11",                     18, 1, 2, 132, 143,  48},
    {"P18M2_C13_to_C16",                    18, 1, 2, 180, 193,  25},
    {"P18M3_wall_and_fridges",              18, 2, 3,   0,   0,  12},
    {"P18M3_box_and_row",                   18, 2, 3,  18,  20,  11},
    {"P18M3_scattered_irAliens",            18, 2, 3,  42,  49,  10},
    {"P18M3_faster_lone_Nimbets",           18, 2, 3,  52,  59,   2,     0, 14},
    {"P18M3_waves_box_fridges_wall",        18, 2, 3,  54,  64,  31},
    {"P18M3_bottom_row",                    18, 2, 3,  94, 110,   6},
    {"P18M3_low_prison_pair",               18, 2, 3, 104, 120,   4},
    {"P18M3_C1_to_C10",                     18, 2, 3, 143, 164,  44},
    {"P18M3_tv_pair_and_wave",              18, 2, 3, 191, 212,   8},
    {"P18M3_fast_box",                      18, 2, 3, 208, 229,   5},
    {"P18M3_fast_column",                   18, 2, 3, 218, 239,   5},
    {"P18M4_O1_to_O11",                     18, 3, 4,   0,   0,  59},
    {"P18M4_O13_to_O22",                    18, 3, 4,  59,  61,  47},
    {"P18M4_refill_cluster_nearer",         18, 3, 4, 106, 108,   4,  -480},
    {"P18M4_bottom_row",                    18, 3, 4, 110, 112,   6},
    {"P18M4_high_prison_pair_from_1_2W",    18, 3, 4, 116, 118,   4,  -480},
    {"P18M4_low_prison_pair_from_1_2W",     18, 3, 4, 120, 122,   4,  -288},
    {"P18M4_C1_to_C16",                     18, 3, 4, 164, 188,  75},
    {"P18M4_fast_column_head",              18, 3, 4, 239, 263,   4},
    {"P18M5_O1_to_O12",                     18, 4, 5,   0,   0,  61},
    {"P18M5_lone_Nimbets_faster",           18, 4, 5,  61,  61,   2,     0, 20},
    {"P18M5_fridges_faster",                18, 4, 5,  63,  63,   3,     0, 14},
    {"P18M5_six_dogFish",                   18, 4, 5,  66,  66,   6},
    {"P18M5_box_fridges_wall_faster",       18, 4, 5,  72,  72,  17,     0, 12},
    {"P18M5_eight_dogFish",                 18, 4, 5,  89,  89,   8},
    {"P18M5_box_V_refill_faster",           18, 4, 5,  97,  97,  15,     0, 12},
    {"P18M5_O24_to_O29",                    18, 4, 5, 112, 112,  36},
    {"P18M5_C1_C2",                         18, 4, 5, 188, 225,  11},
    {"P18M5_C3_fridges_faster",             18, 4, 5, 199, 236,   3,     0, 12},
    {"P18M5_C4_C5",                         18, 4, 5, 202, 239,  11},
    {"P18M5_C8",                            18, 4, 5, 217, 254,   6},
    {"P18M5_C10_to_C15",                    18, 4, 5, 226, 263,  32},
    {"P18M5_C17_C18",                       18, 4, 5, 263, 300,  32},
    {"P18M6_O1_to_O27",                     18, 5, 6,   0,   0, 131},
    {"P18M6_box_up_at_1_8W",                18, 5, 6, 148, 131,   5,  -384},
    {"P18M6_box_down_at_1_8W",              18, 5, 6, 153, 136,   5,  -192},
    {"P18M6_Vs_at_2_2W",                    18, 5, 6, 158, 141,  12,  -960},
    {"P18M6_prison_break_at_2W",            18, 5, 6, 131, 153,  17,  -960},
    {"P18M6_last_wall",                     18, 5, 6, 176, 182,   9},
    {"P18M6_C1_to_C17",                     18, 5, 6, 225, 231,  80},
    {"P18M6_dogFish_line_head",             18, 5, 6, 305, 311,  15},
    {"P18M6_arrow",                         18, 5, 6, 332, 344,   7},
    {"P19M2_first_diagonal",                19, 1, 2,   0,   0,   7},
    {"P19M2_sofa_column_nearer",            19, 1, 2,  21,  21,   4,  -160},
    {"P19M2_Nimbet_column_and_cluster",     19, 1, 2,  25,  25,  11},
    {"P19M2_snail_pairs_and_row",           19, 1, 2,  53,  53,  12},
    {"P19M2_rows",                          19, 1, 2,  90, 171,  18},
    {"P19M2_wall_of_specials_nearer",       19, 1, 2, 117, 197,   9,  -480},
    {"P19M2_light_bulb_column",             19, 1, 2, 131, 211,   6},
    {"P19M3_O1_to_O5",                      19, 2, 3,   0,   0,  31},
    {"P19M3_cluster_head",                  19, 2, 3,  31,  31,   4},
    {"P19M3_zigzag_and_grandMa_stacks",     19, 2, 3,  36,  36,  17},
    {"P19M3_O10_to_O18",                    19, 2, 3,  59,  59,  50},
    {"P19M3_last_hole_columns_nearer",      19, 2, 3, 117, 117,  24,  -480},
    {"P19M3_C1_to_C14",                     19, 2, 3, 171, 198,  83},
    {"P19M3_V_chain_nearer",                19, 2, 3, 262, 291,  24,  -320},
    {"P19M3_snail_column",                  19, 2, 3, 286, 315,   9},
    {"P19M4_O1_to_O24",                     19, 3, 4,   0,   0, 133},
    {"P19M4_last_hole_columns",             19, 3, 4, 133, 133,   8,   -80},
    {"P19M4_weaving_columns",               19, 3, 4, 141, 141,  22},
    {"P19M4_C1_to_C12",                     19, 3, 4, 198, 234,  71},
    {"P19M4_V_further_out",                 19, 3, 4, 269, 305,   6,   640},
    {"P19M4_grandMa_head",                  19, 3, 4, 281, 311,   6,   320},
    {"P19M4_V_pair",                        19, 3, 4, 291, 327,  12},
    {"P19M4_snail_head",                    19, 3, 4, 315, 339,   5},
    {"P19M4_pairs_nearer",                  19, 3, 4, 327, 363,  10,  -320},
    {"P19M4_Nimbet_and_zigzag",             19, 3, 4, 337, 373,  12},
    {"P19M5_opening_of_mission_4",          19, 4, 5,   0,   0, 199},
    {"P19M5_rows_to_high_cluster",          19, 4, 5, 234, 261,  51},
    {"P19M5_Vs_grandMas_and_snails",        19, 4, 5, 305, 332,  58},
    {"P19M5_Nimbet_and_zigzag_nearer",      19, 4, 5, 373, 400,  12,  -320},
    {"P19M6_groups_2_to_5",                 19, 5, 6,  25,  25,  28},
    {"P19M6_groups_7_to_9",                 19, 5, 6,  59,  59,  82},
    {"P19M6_groups_11_to_13",               19, 5, 6, 152, 152,  20},
    {"P19M6_groups_16_to_18",               19, 5, 6, 181, 181,  30},
    {"P19M6_groups_19_to_23",               19, 5, 6, 261, 275,  46},
    {"P19M6_groups_29_30",                  19, 5, 6, 332, 346,  22},
    {"P19M6_groups_33_to_35",               19, 5, 6, 390, 404,  22},
};
// clang-format on

class stages18to19Kept : public testing::TestWithParam<Kept> {};

// Builds both missions on the same screen and walks the run in step. Name, kind, rate, y, turn and
// movement must be equal; x and speed may differ by what the row states.
TEST_P(stages18to19Kept, LaterMissionKeepsTheEntries) {
    const Kept& k = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord a = Build(k.planet, k.earlier);
    const LevelRecord b = Build(k.planet, k.later);
    // from + count is one past the last index used, so it may equal the size. Fatal, because the
    // loop indexes with it.
    ASSERT_LE(static_cast<size_t>(k.from + k.count), a.obsName.size());
    ASSERT_LE(static_cast<size_t>(k.to + k.count), b.obsName.size());
    for (int32_t j = 0; j < k.count; ++j) {
        const size_t i = static_cast<size_t>(k.from + j), m = static_cast<size_t>(k.to + j);
        SCOPED_TRACE("entry " + std::to_string(i) + " becomes " + std::to_string(m));
        // A run must not reach into the random segment of either mission, whose entries are drawn
        // and would match only by chance.
        ASSERT_TRUE(Scripted(a, i) && Scripted(b, m));
        EXPECT_EQ(b.obsName[m], a.obsName[i]);
        EXPECT_EQ(b.obsType[m], a.obsType[i]);
        EXPECT_EQ(b.obsFrameRate[m], a.obsFrameRate[i]);
        // The later mission reaches its x by a sum of its own, so the two can differ in the last
        // digits; y is taken over without a shift and is compared more tightly.
        EXPECT_NEAR(b.obsX[m], a.obsX[i] + k.dx, 1e-9);
        EXPECT_DOUBLE_EQ(b.obsY[m], a.obsY[i]);
        EXPECT_DOUBLE_EQ(b.obsSpeedX[m], k.speed != 0 ? -k.speed : a.obsSpeedX[i]);
        EXPECT_DOUBLE_EQ(b.obsRotateSpeed[m], a.obsRotateSpeed[i]);
        EXPECT_EQ(b.obsMoveTypeY[m], a.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsEighteenAndNineteen, stages18to19Kept, testing::ValuesIn(kKept),
                         [](const testing::TestParamInfo<Kept>& info) {
                             return std::string(info.param.label);
                         });

// ---- entries on one point stay apart ----

// Entries that share x and y, each its own entry; `identical` ones share every value.
struct OnePoint {
    // Guards against merging: several entries on one point look like duplicates but each counts in
    // the mission's total and in the indexes after it.
    const char* label;
    int32_t planet, mission;
    // Must hold at least one index, in ascending order: the first is the one compared against, and
    // the last is taken as the largest when the range is checked.
    std::vector<size_t> entries;
    // With false only the shared point is compared; the entries may then differ in name, speed,
    // turn or movement, like the two Nimbets at 25 and 30 that differ in their turn.
    bool identical;
};

void PrintTo(const OnePoint& p, std::ostream* os) {
    *os << p.label;
}

const OnePoint kOnePoint[] = {
    {"P18M1_tv_and_sofa", 18, 1, {29, 30}, false},
    {"P18M1_tv_and_two_irAliens", 18, 1, {33, 35, 36}, false},
    {"P18M1_three_irAliens_of_the_lower_cage", 18, 1, {189, 190, 191}, true},
    {"P18M1_Nimbet_and_irAliens_of_the_top_row", 18, 1, {202, 203, 204}, false},
    {"P18M4_fridge_and_dogFish_of_the_line", 18, 4, {286, 287}, false},
    {"P18M5_first_sofas_of_the_two_Vs", 18, 5, {158, 164}, false},
    {"P18M6_sixth_and_seventh_dogFish", 18, 6, {175, 176}, false},
    {"P19M1_grandMa_stack", 19, 1, {47, 48, 49, 50, 51, 52}, true},
    {"P19M1_snail_pair", 19, 1, {53, 56}, true},
    {"P19M1_Nimbets_of_the_column", 19, 1, {25, 30}, false},
    {"P19M1_tv_on_the_first_sofa", 19, 1, {126, 129}, false},
    {"P19M2_first_traffic_signs_of_the_hole_columns", 19, 2, {89, 93, 97, 101}, true},
    {"P19M2_grandMas_of_the_line", 19, 2, {258, 259}, true},
    {"P19M4_two_walls_of_specials", 19, 4, {181, 190}, true},
    {"P19M4_last_snails_of_the_column", 19, 4, {353, 354, 355, 356}, true},
    {"P19M6_snail_and_grandMa_of_the_two_rows", 19, 6, {214, 216}, false},
};

class stages18to19OnePoint : public testing::TestWithParam<OnePoint> {};

// The coordinates are compared exactly, so the entries must be on the very same point and not just
// near it.
TEST_P(stages18to19OnePoint, EntriesStaySeparate) {
    const OnePoint& p = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(p.planet, p.mission);
    const size_t i = p.entries.front();
    ASSERT_LT(p.entries.back(), r.obsName.size());
    for (size_t m : p.entries) {
        SCOPED_TRACE("entry " + std::to_string(m) + " against " + std::to_string(i));
        EXPECT_EQ(r.obsX[m], r.obsX[i]);
        EXPECT_EQ(r.obsY[m], r.obsY[i]);
        if (!p.identical) continue;
        EXPECT_EQ(r.obsName[m], r.obsName[i]);
        EXPECT_EQ(r.obsSpeedX[m], r.obsSpeedX[i]);
        EXPECT_EQ(r.obsRotateSpeed[m], r.obsRotateSpeed[i]);
        EXPECT_EQ(r.obsMoveTypeY[m], r.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsEighteenAndNineteen, stages18to19OnePoint,
                         testing::ValuesIn(kOnePoint),
                         [](const testing::TestParamInfo<OnePoint>& info) {
                             return std::string(info.param.label);
                         });

// ---- taken formation ends are whole pixels on a screen with fractions ----

// Entries from..to stand `offset` right of the anchor entry's x cut to a whole pixel: the
// formation ending on the anchor handed back that cut x.
struct Anchor {
    // Describes a place where a script takes a formation's end as the start of what follows. The
    // value handed back is a whole number, although the last entry itself keeps its fraction.
    const char* label;
    int32_t mission;
    // `from` and `to` are both included. The anchor is the formation's last entry, directly before
    // `from` in the rows of the table.
    size_t anchor, from, to;
    // A function, because the distances depend on the screen and can be asked only after the test
    // has set it.
    double (*offset)(const ObsValuesSelector&);
};

void PrintTo(const Anchor& a, std::ostream* os) {
    *os << a.label;
}

// For entries that start exactly on the handed-back end, such as a V that follows another V.
double NoOffset(const ObsValuesSelector&) {
    return 0;
}
// The gap between the diagonals of P19M1: at 960 it is 160, from 1752 to 1912.
double Medium(const ObsValuesSelector& vs) {
    return vs.disXM();
}
// The way from the last diagonal to the sofa column: 3 * 320 = 960 at width 960, from 3272 to
// 4232.
double ThreeExtraLarge(const ObsValuesSelector& vs) {
    return 3 * vs.disXExL();
}
// The small step before the grandMas: 20 at width 960, from 2640 to 2660.
double HalfSmallest(const ObsValuesSelector& vs) {
    return 0.5 * vs.disXSS();
}

const Anchor kAnchors[] = {
    {"P19M1_second_diagonal", 1, 6, 7, 7, Medium},
    {"P19M1_sofa_column", 1, 20, 21, 23, ThreeExtraLarge},
    {"P19M2_inverted_V_after_the_V", 2, 247, 248, 248, NoOffset},
    {"P19M2_V_chain", 2, 267, 268, 268, NoOffset},
    {"P19M4_grandMas_after_the_inverted_V", 4, 322, 323, 324, HalfSmallest},
    {"P19M4_snails_after_the_inverted_V", 4, 349, 350, 356, NoOffset},
    {"P19M5_grandMas_after_the_inverted_V", 5, 349, 350, 351, HalfSmallest},
    {"P19M6_snails_after_the_wall_of_five", 6, 390, 391, 397, NoOffset},
};

class stages18to19WholePixels : public testing::TestWithParam<Anchor> {};

// Uses the 1334 wide screen because on 960 the ends are whole anyway. The first diagonal of P19M1
// starts at 1600.8 and is 0.625 screen widths long, so its last entry is at 2434.55; the second
// must start from 2434 plus disXM.
TEST_P(stages18to19WholePixels, TakenResultIsTheCutX) {
    const Anchor& a = GetParam();
    ScreenScope screen(1334, 750);
    const LevelRecord r = Build(19, a.mission);
    const ObsValuesSelector vs;
    ASSERT_LE(a.to, r.obsX.size());
    const double exact = r.obsX[a.anchor];
    // If the anchor were whole, cutting it would change nothing and the comparison below would
    // hold with or without the cut.
    ASSERT_NE(exact, std::trunc(exact)) << "the anchor keeps its fraction";
    for (size_t i = a.from; i <= a.to; ++i)
        EXPECT_DOUBLE_EQ(r.obsX[i], std::trunc(exact) + a.offset(vs)) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(PlanetNineteen, stages18to19WholePixels, testing::ValuesIn(kAnchors),
                         [](const testing::TestParamInfo<Anchor>& info) {
                             return std::string(info.param.label);
                         });

// The wall of specials that ends the opening hands back its end, but the closing starts anew.
TEST(stages18to19WholePixels, TakenEndBeforeTheRandomSegmentLeavesNoTrace) {
    // At this width the proper start is 1600.8; a start taken from the wall's end would be
    // another, whole number.
    ScreenScope screen(1334, 750);
    // The two missions of planet 18 whose opening ends with a wall; the others end it with other
    // entries.
    for (int32_t mission : {5, 6}) {
        const LevelRecord r = Build(18, mission);
        ASSERT_GT(r.obsX.size(), static_cast<size_t>(r.randomEndNum));
        EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomEndNum)], 1.2 * 1334)
            << "mission " << mission;
    }
}

// ---- the planet table and the script's frame ----

TEST(stages18to19PlanetTable, IndexesSeventeenAndEighteenArePlanetsEighteenAndNineteen) {
    // The table counts from 0, so planet n is at index n - 1. dynamic_cast gives null for a script
    // of another class, which is what tells a swapped pair of rows apart.
    EXPECT_NE(dynamic_cast<StageEighteen*>(MakeLevelScript(17).get()), nullptr);
    EXPECT_NE(dynamic_cast<StageNineteen*>(MakeLevelScript(18).get()), nullptr);
}

// CleanUp runs here on scripts that have built nothing, and the counts and lists must still read
// as zero and empty afterwards.
TEST(stages18to19PlanetTable, FreshScriptsHoldNothingAndCleanUp) {
    StageEighteen eighteen;
    StageNineteen nineteen;
    eighteen.CleanUp();
    nineteen.CleanUp();
    EXPECT_EQ(eighteen.alienCount(), 0);
    EXPECT_EQ(nineteen.numOfObs(), 0);
    EXPECT_TRUE(eighteen.obsName().empty());
    EXPECT_TRUE(nineteen.obsX().empty());
}

// The accessors hand over the lists the builder appended to, and CleanUp leaves them whole.
TEST(stages18to19PlanetTable, AccessorsAreTheBuildersListsAndOutliveCleanUp) {
    ScreenScope screen(960, 640);
    StageNineteen script;
    // Called on the script itself and not through Build, because the test needs the object that
    // owns the lists.
    script.Level5();
    // Held as references on purpose: a copy would keep its 412 entries whatever CleanUp did to the
    // script.
    const std::vector<double>& xs = script.obsX();
    const std::vector<std::string>& names = script.obsName();
    ASSERT_EQ(names.size(), 412u);
    script.CleanUp();
    // The same address before and after shows that the accessor returns the member itself and that
    // it is not exchanged by CleanUp.
    EXPECT_EQ(&xs, &script.obsX());
    EXPECT_EQ(names.size(), 412u);
    EXPECT_EQ(script.obsMoveTypeY().size(), 412u);
    // This and the two bounds below repeat the P19M5 row of the mission table; change them
    // together.
    EXPECT_EQ(script.alienCount(), 53);
    EXPECT_EQ(script.randomStartNum(), 211);
    EXPECT_EQ(script.randomEndNum(), 261);
}

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // The atlases are read from the build directory, because they are generated there and are not
    // found next to the sources.
    const std::string path = std::string(QF_BUILD_DIR) + "/assets/" + descriptor;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty optional, which the test reports as a missing
    // atlas instead of as hundreds of names without art.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// Compares whole names, so a region that merely starts like the wanted one does not count.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

// Takes the missions without the screens: names do not depend on the screen's size, so one screen
// is enough.
class stages18to19Art : public testing::TestWithParam<MissionCase> {};

TEST_P(stages18to19Art, EveryNameHasArt) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    const auto item = Regions("itemAtlasXml.xml");
    // One atlas for each planet, such as stage18AtlasXml.xml; the item atlas above is used for
    // both.
    const auto planet = Regions("stage" + std::to_string(c.planet) + "AtlasXml.xml");
    // Fatal, because both optionals are dereferenced below.
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    // The random segment draws its names, so a single build shows only some of those it can place;
    // three seeds widen the sample, and being fixed they repeat.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            const std::string& name = r.obsName[i];
            const int32_t kind = r.obsType[i];
            // The kind decides where the art lies: kind 2 in the item atlas under "special/",
            // kinds 3 and 5 in the planet's own atlas, and the rest, aliens included, directly in
            // the item atlas. Only the first frame is looked up: "obs_1_" becomes "obs_1_001".
            const bool found = kind == 2 ? HasRegion(*item, "special/" + name + "001")
                               : kind == 3 || kind == 5 ? HasRegion(*planet, name + "001")
                                                        : HasRegion(*item, name + "001");
            EXPECT_TRUE(found) << "entry " << i << ": no art for " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsEighteenAndNineteen, stages18to19Art, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace stages1819
