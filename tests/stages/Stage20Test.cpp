// Planet 20 through the planet table: every mission's counts, Nimbets and first entries on two
// screens, the attackers wherever they stand, the random segment's layout, the single placements
// tallied as the design tallies them, the entries themselves at 960 x 640 (written out as the
// design's figures, or as what a mission keeps of the one before), stacked entries, whole-pixel
// formation ends, the script's lifecycle, and art for every name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "engine/Random.h"
#include "engine/TextureAtlas.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gLevel/StageTwenty.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stage20 {
namespace {

// ---- names, kinds and codes as the record stores them ----

const char* const kRobo = "st20_obs_special_1_";
const char* const kVorgak = "st20_obs_special_2_";
// The three alien names map to three kind codes: the tables expect kind 100 wherever a block lists
// a Nimbet, 200 for a refill and 300 for a prison alien. In mission 1, entry 19 is "alien_b_" and
// index 19 stands in the list of kind 100.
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
const char* const kLog = "u1_obs_1_";
const char* const kRock = "u1_obs_2_";

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{kVorgak, 6, 1}, {"st20_obs_special_", 6}};

// These are the codes stored in obsMoveTypeY. Their numbers must match what the script writes,
// because the tests compare them directly and the tallies use them as map keys.
constexpr int32_t kNone = 0, kSnake = 1, kDrop = 2, kXAtk = 3, kAlt = 4, kBig = 5, kBigAlt = 6;
// The script factory counts planets from 0 while Build takes the planet number, so planet 20 is
// index 19 here and 20 in the Build calls.
constexpr int32_t kPlanetIndex = 19;




// ---- building ----


bool Scripted(const LevelRecord& r, size_t i) {
    // The random segment is half open: randomStartNum belongs to it and randomEndNum is the first
    // scripted entry after it. With mission 1's bounds 78 and 113, entries 77 and 113 are
    // scripted, 78 and 112 are random.
    return static_cast<int32_t>(i) < r.randomStartNum || static_cast<int32_t>(i) >= r.randomEndNum;
}

// The scan runs from the front, so the indices come out ascending. The lists in the mission table
// have to be ascending too, since the two vectors are compared element by element.
std::vector<int32_t> IndicesOf(const LevelRecord& r, int32_t kind) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < r.obsType.size(); ++i)
        if (r.obsType[i] == kind) out.push_back(static_cast<int32_t>(i));
    return out;
}

// ---- the mission table ----

struct MissionCase {
    const char* label;
    int32_t mission;
    // A random gap is least * W plus a draw from 0 up to 1 times spread * W. For mission 1 at 960
    // wide both parts are 288, so a gap lies from 288 up to but not including 576.
    double least, spread;  // random gaps, fractions of the screen width
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    // These totals include the attackers that formations bring along. Mission 1 has 16 roboE and
    // 25 Vorgaks here, of which the single placements account for 7 and 8; the other 9 and 17 come
    // from formation calls.
    int32_t robo, vorgak;  // scripted planet obstacles, single and in formations
    // Indices count over the whole entry list, formations included, so adding or removing one
    // entry early in a mission shifts every later index in these lists.
    std::vector<int32_t> nimbets, refills, prisoners;  // list indices of each alien kind
    // The first random entry and every multiple of ten after it. Mission 4 starts at 139, so 139
    // and 140 both restart and the first run is a single entry long.
    std::vector<int32_t> restarts;  // random entries whose x starts again at 1.2 W
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a
// parameter. Without it a failure would show the struct as raw bytes, so it must stay in the
// namespace of the type.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

// clang-format off
const std::vector<int32_t> kPrisonRows = {30, 31, 32, 33, 35, 36, 37, 38, 39,
                                          44, 45, 46, 47, 48, 49, 50, 51, 52, 53};
// The same rows without entry 39. From mission 3 on a Nimbet stands at that index, so 39 moves
// from the prison list to the Nimbet list.
const std::vector<int32_t> kPrisonRowsShort = {30, 31, 32, 33, 35, 36, 37, 38,
                                               44, 45, 46, 47, 48, 49, 50, 51, 52, 53};

// Each row can be checked against itself. The Nimbet list has as many indices as alienCount says,
// and the three segments add up to numOfObs: mission 1 has 78 opening entries, 35 random ones and
// 45 closing ones, 158 in all. Missions 5 and 6 append one zigzag prison alien, at 314 and 343,
// which keeps the list ascending because it is larger than every row index.
const MissionCase kMissions[] = {
    // label M least spread numOfObs start end alienCount roboE Vorgak; then the indices of the
    // Nimbets, refills, prison aliens and random restarts
    {"M1", 1, 0.3,  0.3,  158,  78, 113, 11, 16, 25,
     {19, 34, 56, 77, 118, 124, 127, 135, 141, 143, 150},
     {142}, kPrisonRows, {78, 80, 90, 100, 110}},
    {"M2", 2, 0.3,  0.3,  244, 102, 147, 20, 32, 35,
     {19, 34, 56, 77, 83, 84, 85, 86, 87, 99, 152, 158, 161, 169, 175, 179, 182, 189, 202, 222},
     {176}, kPrisonRows, {102, 110, 120, 130, 140}},
    {"M3", 3, 0.3,  0.3,  244, 102, 147, 24, 32, 35,
     {19, 34, 39, 56, 77, 83, 84, 85, 86, 87, 99, 152, 158, 161, 169, 175, 179, 182, 189, 202,
      222, 229, 236, 243},
     {176}, kPrisonRowsShort, {102, 110, 120, 130, 140}},
    {"M4", 4, 0.25, 0.25, 307, 139, 189, 37, 32, 44,
     {19, 34, 39, 56, 77, 83, 84, 85, 86, 87, 88, 89, 90, 91, 103, 108, 117, 123, 194, 200, 203,
      211, 217, 221, 224, 231, 244, 264, 271, 278, 285, 287, 289, 291, 293, 295, 297},
     {218}, kPrisonRowsShort, {139, 140, 150, 160, 170, 180}},
    {"M5", 5, 0.25, 0.25, 327, 139, 194, 41, 41, 44,
     {19, 34, 39, 56, 77, 83, 84, 85, 86, 87, 88, 89, 90, 91, 103, 108, 117, 123, 199, 205, 208,
      216, 222, 226, 229, 236, 249, 269, 273, 276, 280, 283, 287, 290, 292, 294, 296, 298, 300,
      302, 326},
     {223, 316}, [] { auto p = kPrisonRowsShort; p.push_back(314); return p; }(),
     {139, 140, 150, 160, 170, 180, 190}},
    {"M6", 6, 0.2,  0.25, 384, 164, 219, 48, 48, 65,
     {19, 34, 39, 43, 56, 77, 83, 84, 85, 86, 87, 88, 89, 90, 91, 103, 108, 117, 123, 151, 155,
      161, 224, 230, 233, 241, 247, 251, 254, 261, 274, 294, 298, 301, 305, 308, 312, 315, 317,
      319, 321, 323, 325, 327, 353, 369, 372, 380},
     {248, 341}, [] { auto p = kPrisonRowsShort; p.push_back(343); return p; }(),
     {164, 170, 180, 190, 200, 210}},
};
// clang-format on

struct Screen {
    // Whole pixels, converted to double where fractions of the width are needed. At 1334 wide, 1.2
    // W is 1600.8, which exposes any place that drops a fraction; at 960 it is exactly 1152.
    int32_t width, height;
};

// The design screen, and a phone whose 1.2 W and scale factors are fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

// The parameter is one mission paired with one screen, so each test below runs 6 x 2 = 12 times.
// Each test makes its ScreenScope before it calls Build, because the script works out positions
// from the current screen size.
class stage20Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// The length is asserted rather than expected, since the loop further down indexes the lists up to
// the table's numOfObs. A wrong length ends the test there instead of reading past the end.
TEST_P(stage20Mission, CountsAndAliensFollowTheTable) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(20, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    const size_t n = static_cast<size_t>(c.numOfObs);
    // The eight lists are parallel: index i in each of them describes the same entry. If one
    // placement filled seven lists and skipped the eighth, every later entry would take its
    // neighbour's value, so all sizes are checked together.
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    // The random segment must hold at least one entry and must end inside the list. Several tests
    // read the entry at randomStartNum without a further check, which depends on this order.
    EXPECT_LT(r.randomStartNum, r.randomEndNum);
    EXPECT_LE(r.randomEndNum, r.numOfObs);
    EXPECT_GE(r.alienCount, 1);

    // Comparing index lists rather than counts also catches a Nimbet that moved. IndicesOf covers
    // the random segment as well, so an alien drawn there would appear as an extra index.
    EXPECT_EQ(IndicesOf(r, 100), c.nimbets);
    EXPECT_EQ(static_cast<int32_t>(c.nimbets.size()), r.alienCount)
        << "every Nimbet placed is counted, and only those";
    EXPECT_EQ(IndicesOf(r, 200), c.refills);
    EXPECT_EQ(IndicesOf(r, 300), c.prisoners);
    int32_t robo = 0, vorgak = 0;
    for (size_t i = 0; i < n; ++i) {
        // Random entries are skipped because their names change with the draws and no fixed total
        // could hold for them.
        if (!Scripted(r, i)) continue;
        // The comparison is between a std::string and a C string, so it compares characters, and
        // its bool result adds 0 or 1 to the total.
        robo += r.obsName[i] == kRobo;
        vorgak += r.obsName[i] == kVorgak;
    }
    EXPECT_EQ(robo, c.robo);
    EXPECT_EQ(vorgak, c.vorgak);
}

// Every mission opens with a traffic pair at 1.2 W and closes from 1.2 W with a top row, whose
// first entry is a Vorgak; the random segment also starts at 1.2 W.
TEST_P(stage20Mission, FirstEntriesOfTheSegments) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(20, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const ObsValuesSelector vs;
    // The common start is 1152 on the design screen and 1600.8 on the phone. It is worked out from
    // the selector, so the expected value follows the screen that was set above.
    const double startX = 1.2 * vs.screenWFull();
    // What differs between the segment leads. Speed, rotation and x are the same for both and are
    // checked directly in the loop.
    struct Lead {
        size_t index;
        const char* name;
        double y;
        int32_t move;
    };
    // The closing segment's lead sits at randomEndNum, the first index past the half-open random
    // range. On the design screen the opening traffic has y = 100, which is disYM.
    for (const Lead& want :
         {Lead{0, kTraffic, vs.disYM(), kNone},
          Lead{static_cast<size_t>(r.randomEndNum), kVorgak, vs.disYSS(), kDrop}}) {
        SCOPED_TRACE("entry " + std::to_string(want.index));
        EXPECT_EQ(r.obsName[want.index], want.name);
        EXPECT_EQ(r.obsType[want.index], KindOf(want.name, kArt));
        EXPECT_EQ(r.obsFrameRate[want.index], FrameRateOf(want.name, kArt));
        EXPECT_DOUBLE_EQ(r.obsX[want.index], startX);
        EXPECT_DOUBLE_EQ(r.obsY[want.index], want.y);
        // Speeds are stored negative because entries move left. On the design screen speedXM is 8,
        // so the stored value is -8.
        EXPECT_DOUBLE_EQ(r.obsSpeedX[want.index], -vs.speedXM());
        EXPECT_EQ(r.obsRotateSpeed[want.index], 0);
        EXPECT_EQ(r.obsMoveTypeY[want.index], want.move);
    }
    EXPECT_EQ(r.obsName[1], kTraffic) << "the opening traffic is a stacked pair";
    EXPECT_DOUBLE_EQ(r.obsX[1], startX);
    // Only x can be pinned for the first random entry, as its name and height come from the draws.
    EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomStartNum)], startX);
}

// The two planet obstacles always attack, without turning, in every segment: roboE shoots across
// at 8 frames per second, Vorgak drops its shot at 1.
TEST_P(stage20Mission, EveryEntryHasTheKindRateAndMotionOfItsName) {
    // The expected kind, rate and motion follow from the entry's name and not from its index. That
    // is what lets one check cover random entries as well, and several seeds bring different names
    // into the random segment.
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    for (uint64_t seed : {7u, 20u, 99u}) {
        // The seed has to be set before Build, since the random segment is drawn while the record
        // is built.
        engine::Random::Seed(seed);
        const LevelRecord r = Build(20, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", entry " + std::to_string(i) + " " +
                         r.obsName[i]);
            const std::string& name = r.obsName[i];
            EXPECT_EQ(r.obsType[i], KindOf(name, kArt));
            EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(name, kArt));
            EXPECT_LT(r.obsSpeedX[i], 0) << "every entry moves left";
            // Only these two names have a motion fixed by the name. Others change with the
            // mission: the bulbs at 40 stand level in none of the tables' sense alone, as they
            // snake in mission 1 while the lattice bulb at 12 has no movement code until mission
            // 3.
            if (name == kRobo || name == kVorgak) {
                EXPECT_EQ(r.obsRotateSpeed[i], 0);
                EXPECT_EQ(r.obsMoveTypeY[i], name == kRobo ? kXAtk : kDrop);
            }
        }
    }
}

TEST_P(stage20Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // A fixed seed per mission, 2001 to 2006, gives each mission its own layout and makes a
    // failure repeatable.
    engine::Random::Seed(2000 + c.mission);
    const LevelRecord r = Build(20, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const double W = Size().width, H = Size().height;
    std::vector<int32_t> restarts;
    for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
        SCOPED_TRACE("entry " + std::to_string(a));
        const size_t i = static_cast<size_t>(a);
        const int32_t kind = r.obsType[i];
        // Aliens have kinds 100, 200 and 300. One drawn here would break the match between the
        // fixed Nimbet list and alienCount, so the segment has to consist of obstacles alone.
        EXPECT_TRUE(kind == 1 || kind == 2 || kind == 4 || kind == 6)
            << "no aliens in the random segment: " << kind;
        EXPECT_GE(r.obsY[i], 0);
        EXPECT_LT(r.obsY[i], H);
        // The position is compared within a tiny tolerance because 1.2 * W is a rounded product.
        // The smallest gap is a fifth of the width, so an entry that continues a run cannot be
        // mistaken for a restart.
        if (std::abs(r.obsX[i] - 1.2 * W) < 1e-9) {
            restarts.push_back(a);
        } else {
            // The previous entry belongs to the same run, because the first random entry is itself
            // a restart and takes the other branch. If it did not start at 1.2 W, this would
            // measure from the last scripted entry and the restart list would also fail.
            const double gap = r.obsX[i] - r.obsX[i - 1];
            EXPECT_GE(gap, c.least * W - 1e-9);
            // The upper bound is strict because a draw stays below 1. For mission 6 at 960 wide
            // the gap is at least 192 and below 432.
            EXPECT_LT(gap, (c.least + c.spread) * W);
        }
    }
    // Every gap is positive, so x stands at 1.2 W exactly where it starts again.
    EXPECT_EQ(restarts, c.restarts);
}

// Fixed draws pin the gap: all draws 0 give the least gap, all 0.5 the least plus half the spread.
TEST_P(stage20Mission, RandomGapsAreTheMissionsFractions) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    // The measured entry must not be a restart, or the difference to its predecessor would be no
    // gap at all. Mission 1 uses entry 79; mission 4 would begin with 140, which restarts, so the
    // loop moves on to 141 and measures from 140.
    int32_t a = c.randomStartNum + 1;
    while (a % 10 == 0) ++a;
    const size_t i = static_cast<size_t>(a);
    for (double draw : {0.0, 0.5}) {
        // The fixed draws must be in place before Build. The record is built anew for each value,
        // so both results refer to the same index with nothing left over from the previous draw.
        FixedDraws draws({draw});
        const LevelRecord r = Build(20, c.mission);
        ASSERT_GT(r.obsX.size(), i);
        // For mission 6 at 960 wide, least is 192 and the full spread is 240. A draw of 0 gives
        // 192 and a draw of 0.5 gives 192 + 120 = 312. The two results together fix both
        // fractions.
        EXPECT_NEAR(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W, 1e-9)
            << "draw " << draw;
    }
}

// Scripted entries start right of the screen (the one nearest, 1.12 W, in group 14 from mission
// 2 on) and inside its height.
TEST_P(stage20Mission, ScriptedEntriesStartRightOfTheScreenInsideItsHeight) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(20, c.mission);
    const double W = Size().width, H = Size().height;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        if (!Scripted(r, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        // The nearest entry on the design screen is the roboE at x = 1072, and the bound there is
        // 1056. An entry placed closer would come into view almost at once.
        EXPECT_GT(r.obsX[i], 1.1 * W);
        EXPECT_GE(r.obsY[i], 0);
        // The lower edge is allowed for scripted entries, whereas the random segment has to stay
        // strictly below the height.
        EXPECT_LE(r.obsY[i], H);
    }
}

// Two different seeds are used on purpose: whatever is equal in both records cannot depend on the
// draws. The doubles are compared exactly, since the same arithmetic on the same screen has to
// give the same bits.
TEST_P(stage20Mission, RebuildKeepsEveryScriptedEntry) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(1);
    const LevelRecord one = Build(20, c.mission);
    engine::Random::Seed(2);
    const LevelRecord other = Build(20, c.mission);
    // Equal lengths are asserted first because the loop uses one record's indices to read the
    // other.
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
    const size_t first = static_cast<size_t>(one.randomStartNum);
    // The height is compared because x would prove nothing: the first random entry starts at 1.2 W
    // whatever is drawn. The check depends on seeds 1 and 2 giving different heights, so a change
    // to the generator or to the order of draws could call for another pair.
    EXPECT_NE(one.obsY[first], other.obsY[first]) << "the random segment is drawn anew";
}

// Names such as M1_960x640 are built from the label and the screen. They have to be unique and
// made of letters, digits and underscores, which is why the size is joined with an x and not
// printed as PrintTo does.
INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stage20Mission::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---- the single placements, tallied as the design tallies them ----

using Formation = int32_t (PatternSelector::*)(int32_t, double, double);

// One kind of formation call at one speed and how often the mission makes it. The same formation
// at two speeds needs two rows, because speed is one of the things tallied. Positions are left out
// since no tally depends on them.
struct Calls {
    Formation formation;
    double speed;  // pixels per frame at 960 x 640
    int count;
};

// Counts of the single placements by name, speed (pixels per frame), rotation (degrees per frame)
// and movement code; the formations' entries are taken off the scripted ones first.
struct SingleTally {
    const char* label;
    int32_t mission;
    // The formation calls whose entries are to be taken off. A call missing here would leave its
    // entries among the singles and upset several maps at once.
    std::vector<Calls> formations;
    std::map<std::string, int> names;
    // The keys are whole numbers, so rounding in the stored doubles cannot split one speed or
    // angle into two keys.
    std::map<long, int> speeds, degrees;
    std::map<int32_t, int> movements;
};

void PrintTo(const SingleTally& t, std::ostream* os) {
    *os << t.label;
}

struct Counts {
    std::map<std::string, int> names;
    std::map<long, int> speeds, degrees;
    std::map<int32_t, int> movements;

    // Adding with by = 1 and taking off with by = -1 go through the same code, so an entry is
    // removed under exactly the keys it was added under. All four maps change together and keep
    // the same sum.
    void Add(const LevelRecord& r, size_t i, int by) {
        names[r.obsName[i]] += by;
        // The stored speed is negative, so the sign is turned before rounding: -8 is counted under
        // 8.
        speeds[std::lround(-r.obsSpeedX[i])] += by;
        // Rotation is stored in radians and the design counts degrees. 15 degrees is stored as
        // about 0.2618, and the conversion and rounding bring back exactly 15.
        degrees[std::lround(r.obsRotateSpeed[i] * 180 / std::numbers::pi)] += by;
        movements[r.obsMoveTypeY[i]] += by;
    }
};

// Names that occur only in formations end at 0 after the subtraction, yet their keys remain in the
// map. The expected tables have no such keys, so the maps would compare unequal without this step.
// Negative counts are kept, so that taking off too much still shows.
template <class K>
std::map<K, int> NonZero(const std::map<K, int>& m) {
    std::map<K, int> out;
    for (const auto& [k, n] : m)
        if (n != 0) out[k] = n;
    return out;
}

// clang-format off
const std::vector<Calls> kCallsM1 = {
    {&PatternSelector::PatStraightTop, 8, 4},   {&PatternSelector::PatUpBox, 8, 1},
    {&PatternSelector::PatNoASnakeShoot, 8, 1}, {&PatternSelector::PatStageChecker, 8, 1},
    {&PatternSelector::PatBoxDown, 20, 1},      {&PatternSelector::PatDiagR, 8, 1},
    {&PatternSelector::PatNoAFullHDiag1L, 8, 1}};
// Missions 2 and 3 share this list: mission 3 changes single entries but calls the same formations
// at the same speeds.
const std::vector<Calls> kCallsM2 = {
    {&PatternSelector::PatStraightTop, 8, 4},     {&PatternSelector::PatNoAFullHHoleMid, 26, 3},
    {&PatternSelector::PatNoAFullHDiag1L, 8, 2},  {&PatternSelector::PatUpBox, 8, 1},
    {&PatternSelector::PatNoASnakeShoot, 8, 1},   {&PatternSelector::PatStageChecker, 8, 1},
    {&PatternSelector::PatDiagL, 20, 1},          {&PatternSelector::PatBoxDown, 20, 1},
    {&PatternSelector::PatDiagR, 8, 1},           {&PatternSelector::PatStraightMid, 8, 1},
    {&PatternSelector::Pat7WallStage, 8, 1}};
// Built from mission 2's list at start-up, so it must stay below it: objects in one source file
// are initialised in the order they are written. Missions 4 and 5 both use the result.
const std::vector<Calls> kCallsM4 = [] {
    auto calls = kCallsM2;
    calls.push_back({&PatternSelector::PatUpBox, 12, 1});
    return calls;
}();
// Mission 6 keeps all earlier calls and adds seven, counting the repeated ones. Some formations
// now appear twice with different speeds, for instance PatBoxDown at 20 and at 14.
const std::vector<Calls> kCallsM6 = [] {
    auto calls = kCallsM4;
    calls.insert(calls.end(), {{&PatternSelector::PatNoASnakeShoot, 12, 1}, {&PatternSelector::Pat3WallF, 30, 2},
                               {&PatternSelector::Pat32X2, 12, 1},          {&PatternSelector::PatStraightMid, 14, 2},
                               {&PatternSelector::PatBoxDown, 14, 1}});
    return calls;
}();

// In each row all four maps add up to the same number, the mission's single placements: 59 for
// mission 1, 98 for missions 2 and 3, then 150, 165 and 180. When an entry is changed, each map
// needs the matching change, or the row no longer agrees with itself.
const SingleTally kSingles[] = {
    {"M1", 1, kCallsM1,
     {{kPrison, 19}, {kBulb, 9}, {kTraffic, 8}, {kVorgak, 8}, {kRobo, 7}, {kRock, 4}, {kNimbet, 3},
      {kRefill, 1}},
     {{8, 59}},
     {{0, 58}, {3, 1}},
     {{kNone, 40}, {kDrop, 8}, {kXAtk, 7}, {kSnake, 4}}},
    {"M2", 2, kCallsM2,
     {{kBulb, 27}, {kPrison, 19}, {kVorgak, 13}, {kRobo, 13}, {kTraffic, 10}, {kNimbet, 9},
      {kRock, 4}, {kWheel, 2}, {kRefill, 1}},
     {{8, 92}, {20, 5}, {12, 1}},
     {{0, 79}, {15, 18}, {3, 1}},
     {{kNone, 68}, {kDrop, 13}, {kXAtk, 13}, {kSnake, 4}}},
    {"M3", 3, kCallsM2,
     {{kBulb, 24}, {kPrison, 18}, {kRobo, 13}, {kVorgak, 13}, {kNimbet, 13}, {kTraffic, 10},
      {kRock, 4}, {kWheel, 2}, {kRefill, 1}},
     {{8, 91}, {20, 5}, {12, 1}, {10, 1}},
     {{0, 79}, {15, 18}, {3, 1}},
     {{kSnake, 46}, {kNone, 21}, {kDrop, 13}, {kXAtk, 13}, {kAlt, 5}}},
    {"M4", 4, kCallsM4,
     {{kBulb, 32}, {kVorgak, 21}, {kTraffic, 17}, {kRobo, 13}, {kLog, 10}, {kSofa, 5}, {kRock, 4},
      {kTv, 2}, {kWheel, 2}, {kNimbet, 25}, {kPrison, 18}, {kRefill, 1}},
     {{8, 128}, {12, 16}, {20, 5}, {10, 1}},
     {{0, 115}, {15, 24}, {20, 10}, {3, 1}},
     {{kNone, 53}, {kSnake, 46}, {kDrop, 21}, {kXAtk, 13}, {kBig, 6}, {kBigAlt, 6}, {kAlt, 5}}},
    {"M5", 5, kCallsM4,
     {{kBulb, 30}, {kNimbet, 29}, {kRobo, 22}, {kVorgak, 21}, {kPrison, 19}, {kTraffic, 18},
      {kSofa, 5}, {kRock, 5}, {kLog, 3}, {kTv, 3}, {kWheel, 3}, {kRefill, 2}, {kTissue, 1},
      {kFire, 1}, {kWasher, 1}, {kFrige, 1}, {kStop, 1}},
     {{8, 143}, {12, 16}, {20, 5}, {10, 1}},
     {{0, 130}, {15, 24}, {20, 10}, {3, 1}},
     {{kSnake, 61}, {kNone, 44}, {kXAtk, 22}, {kDrop, 21}, {kBig, 7}, {kAlt, 5}, {kBigAlt, 5}}},
    {"M6", 6, kCallsM6,
     {{kVorgak, 33}, {kNimbet, 30}, {kBulb, 29}, {kRobo, 25}, {kPrison, 19}, {kTraffic, 18},
      {kSofa, 5}, {kRock, 5}, {kLog, 3}, {kTv, 3}, {kWheel, 3}, {kRefill, 2}, {kTissue, 1},
      {kFire, 1}, {kWasher, 1}, {kFrige, 1}, {kStop, 1}},
     {{8, 130}, {14, 28}, {12, 16}, {20, 5}, {10, 1}},
     {{0, 145}, {15, 24}, {20, 10}, {3, 1}},
     {{kSnake, 61}, {kNone, 44}, {kDrop, 33}, {kXAtk, 25}, {kBig, 7}, {kAlt, 5}, {kBigAlt, 5}}},
};
// clang-format on

class stage20Singles : public testing::TestWithParam<SingleTally> {};

// The test counts every scripted entry, then builds the listed formations separately and takes
// their entries off. What is left must be the single placements. The design screen is needed
// because the speed keys are the pixels per frame that hold at 960 x 640.
TEST_P(stage20Singles, AreTheDesignsTallies) {
    const SingleTally& t = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(20, t.mission);
    Counts singles;
    for (size_t i = 0; i < r.obsName.size(); ++i)
        if (Scripted(r, i)) singles.Add(r, i, 1);
    int formationEntries = 0;
    for (const Calls& call : t.formations) {
        // A fresh record for each row holds just the entries of that row's calls, so all of them
        // can be taken off without looking for where they begin.
        BuiltRecord b(20);
        // The calls go through a pointer to member and append to the same record. They pass x = 0,
        // which does no harm because names, speeds, rotations and movement codes are all that is
        // counted.
        for (int k = 0; k < call.count; ++k) (b.ps.*call.formation)(0, 0, call.speed);
        for (size_t i = 0; i < b.Size(); ++i) singles.Add(b.rec, i, -1);
        formationEntries += static_cast<int>(b.Size());
    }
    int placed = 0;
    for (const auto& [name, n] : t.names) placed += n;
    // This ties the tallies to the length of the list. In mission 1 the scripted part is 78 + (158
    // - 113) = 123 entries, made of 59 singles and 64 from formations.
    EXPECT_EQ(r.randomStartNum + (r.numOfObs - r.randomEndNum), placed + formationEntries);
    EXPECT_EQ(NonZero(singles.names), t.names);
    EXPECT_EQ(NonZero(singles.speeds), t.speeds);
    EXPECT_EQ(NonZero(singles.degrees), t.degrees);
    EXPECT_EQ(NonZero(singles.movements), t.movements);
}

INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20Singles, testing::ValuesIn(kSingles),
                         [](const testing::TestParamInfo<SingleTally>& info) {
                             return std::string(info.param.label);
                         });

// ---- the entries at 960 x 640 ----

// One entry in the design's figures (x, y, the speed passed in pixels per frame, stored negated,
// and the rotation passed in degrees per frame, stored in radians), or a formation call standing
// for the entries the builder makes of it (its templates are tested apart).
struct Step {
    // A null name is what tells Expand to call the formation, so a step uses either this field or
    // the formation pointer, not both.
    const char* name;  // nullptr for a formation call
    double x, y, speed, degrees;
    int32_t move;
    Formation formation;
};

// Kind and frame rate are not passed, since they follow from the name and are filled in by Expand.
Step E(const char* name, double x, double y, double speed, double degrees, int32_t move) {
    return {name, x, y, speed, degrees, move, nullptr};
}
// The zeros for y, rotation and movement are placeholders that Expand does not read: the builder
// decides those values for each entry of the formation.
Step F(Formation formation, double x, double speed) {
    return {nullptr, x, 0, speed, 0, 0, formation};
}

// Entries first, first + 1, ... of one mission.
struct Block {
    const char* label;
    // The index at which the first step lands. Later steps follow the expanded entries and not the
    // step count: in M1_closing the first top row fills 113 to 118, so the second step begins at
    // 119.
    int32_t mission, first;
    std::vector<Step> steps;
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << b.label;
}

// A step after expansion, in the design's units: speed is positive and rotation is in degrees,
// whether the entry was written out or came from a builder. One comparison loop can then serve
// both.
struct Want {
    std::string name;
    int32_t kind;
    double x, y, speed, degrees;
    int32_t move, frameRate;
};

// Turns the steps into one flat list in placement order. Formation entries are taken from the
// builder under the current screen, so this has to run while the test's 960 x 640 screen is in
// force. What is tested for a formation is that the mission calls it at the right place with the
// right x and speed.
std::vector<Want> Expand(const std::vector<Step>& steps) {
    std::vector<Want> out;
    for (const Step& s : steps) {
        if (s.name) {
            out.push_back({s.name, KindOf(s.name, kArt), s.x, s.y, s.speed, s.degrees, s.move,
                           FrameRateOf(s.name, kArt)});
            continue;
        }
        // Each formation gets its own record, so every entry found in it belongs to this step and
        // index 0 is the formation's first.
        BuiltRecord b(20);
        (b.ps.*s.formation)(0, s.x, s.speed);
        const LevelRecord& f = b.rec;
        // Sign and unit are turned back here, from negative speed and radians to the design's
        // figures, because the test converts them again for written-out and built entries alike.
        for (size_t i = 0; i < b.Size(); ++i)
            out.push_back({f.obsName[i], f.obsType[i], f.obsX[i], f.obsY[i], -f.obsSpeedX[i],
                           f.obsRotateSpeed[i] * 180 / std::numbers::pi, f.obsMoveTypeY[i],
                           f.obsFrameRate[i]});
    }
    return out;
}

// Short names for the builder's methods, to keep the block tables readable. They are the same
// methods that the call lists above name in full.
const auto kUpBox = &PatternSelector::PatUpBox;
const auto kSnakeShoot = &PatternSelector::PatNoASnakeShoot;
const auto kChecker = &PatternSelector::PatStageChecker;
const auto kTop = &PatternSelector::PatStraightTop;
const auto kBoxDown = &PatternSelector::PatBoxDown;
const auto kDiagR = &PatternSelector::PatDiagR;
const auto kDiagL = &PatternSelector::PatDiagL;
const auto kDiag1L = &PatternSelector::PatNoAFullHDiag1L;
const auto kMid = &PatternSelector::PatStraightMid;
const auto kHoleMid = &PatternSelector::PatNoAFullHHoleMid;
const auto kWall7 = &PatternSelector::Pat7WallStage;
const auto kWall3 = &PatternSelector::Pat3WallF;
const auto k32X2 = &PatternSelector::Pat32X2;

// clang-format off
const std::vector<Block> kBlocks = {
    {"M1_opening", 1, 0, {
        // G1: traffic pairs and their attackers
        E(kTraffic, 1152, 100, 8, 0, kNone), E(kTraffic, 1152, 100, 8, 0, kNone), E(kVorgak,  1312, 100, 8, 0, kDrop),
        E(kTraffic, 1472, 300, 8, 0, kNone), E(kTraffic, 1472, 300, 8, 0, kNone), E(kRobo,    1632, 300, 8, 0, kXAtk),
        E(kTraffic, 1472, 500, 8, 0, kNone), E(kTraffic, 1472, 500, 8, 0, kNone), E(kRobo,    1632, 500, 8, 0, kXAtk),
        E(kTraffic, 1792, 100, 8, 0, kNone), E(kTraffic, 1792, 100, 8, 0, kNone), E(kVorgak,  1952, 100, 8, 0, kDrop),
        // G2: lattice
        E(kBulb,   2240,  75,   8, 0, kNone), E(kRobo,    2240, 322.5, 8, 0, kXAtk), E(kBulb,  2240, 570, 8, 0, kNone),
        E(kRock,   2400, 180,   8, 0, kNone), E(kRock,    2400, 460,   8, 0, kNone),
        E(kVorgak, 2560,  75,   8, 0, kDrop), E(kBulb,    2560, 322.5, 8, 0, kNone), E(kNimbet, 2560, 570, 8, 0, kNone),
        E(kRock,   2720, 180,   8, 0, kNone), E(kRock,    2720, 460,   8, 0, kNone),
        E(kBulb,   2880,  75,   8, 0, kNone), E(kRobo,    2880, 322.5, 8, 0, kXAtk), E(kBulb,  2880, 570, 8, 0, kNone),
        // G3: Vorgak row
        E(kVorgak, 1920, 75, 8, 0, kDrop), E(kVorgak, 2160, 75, 8, 0, kDrop), E(kVorgak, 2160, 75, 8, 0, kDrop),
        E(kVorgak, 2376, 75, 8, 0, kDrop), E(kVorgak, 2376, 75, 8, 0, kDrop),
        // G4: prison row
        E(kPrison, 1600, 400, 8, 0, kNone), E(kPrison, 1760, 400, 8, 0, kNone), E(kPrison, 1624, 400, 8, 0, kNone),
        E(kPrison, 1784, 400, 8, 0, kNone), E(kNimbet, 1704, 400, 8, 0, kNone), E(kPrison, 1816, 400, 8, 0, kNone),
        E(kPrison, 1912, 400, 8, 0, kNone), E(kPrison, 1912, 400, 8, 0, kNone), E(kPrison, 1912, 400, 8, 0, kNone),
        E(kPrison, 2024, 400, 8, 0, kNone),
        // G5: snaking bulbs
        E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1680, 100, 8, 0, kSnake),
        E(kBulb, 1712, 100, 8, 0, kSnake),
        // G6: second prison row
        E(kPrison, 1856, 400, 8, 3, kNone), E(kPrison, 2016, 400, 8, 0, kNone), E(kPrison, 2176, 400, 8, 0, kNone),
        E(kPrison, 2256, 400, 8, 0, kNone), E(kPrison, 2336, 400, 8, 0, kNone), E(kPrison, 2176, 400, 8, 0, kNone),
        E(kPrison, 2216, 400, 8, 0, kNone), E(kPrison, 2312, 400, 8, 0, kNone), E(kPrison, 2408, 400, 8, 0, kNone),
        E(kPrison, 2344, 400, 8, 0, kNone),
        // G7 to G9
        F(kUpBox, 1280, 8), F(kSnakeShoot, 2240, 8), F(kChecker, 1600, 8)}},
    {"M1_closing", 1, 113, {
        // G10 to G12: the second top row of each pair starts disXM after the first's end
        F(kTop, 1152, 8), F(kTop, 2112, 8), F(kBoxDown, 2880, 20), F(kTop, 3200, 8), F(kTop, 4160, 8),
        // G13, G14
        E(kRefill, 1216, 395, 8, 0, kNone),
        E(kNimbet, 2880, 395, 8, 0, kNone), E(kRobo, 2960, 395, 8, 0, kXAtk), E(kRobo, 2752, 290, 8, 0, kXAtk),
        E(kRobo,   2592, 500, 8, 0, kXAtk),
        // G15
        F(kDiagR, 2560, 8), F(kDiag1L, 2560, 8)}},
    {"M2_new_opening_groups", 2, 78, {
        E(kVorgak, 2560, 75, 8, 0, kDrop), E(kVorgak, 2640, 75, 8, 0, kDrop), E(kVorgak, 2736, 75, 8, 0, kDrop),
        E(kVorgak, 2840, 75, 8, 0, kDrop), E(kVorgak, 2944, 75, 8, 0, kDrop),
        E(kNimbet, 2240, 320, 8, 0, kNone), E(kNimbet, 2336, 395, 8, 0, kNone), E(kNimbet, 2416, 320, 8, 0, kNone),
        E(kNimbet, 2496, 395, 8, 0, kNone), E(kNimbet, 2576, 320, 8, 0, kNone),
        F(kDiag1L, 2656, 8),
        E(kRobo, 2240, 75, 8, 0, kXAtk), E(kRobo, 2280, 75, 8, 0, kXAtk), E(kRobo, 2320, 75, 8, 0, kXAtk),
        F(kDiagL, 4160, 20)}},
    {"M2_closing_from_the_refill", 2, 176, {
        // G13 faster, G21 backwards at speedXExL
        E(kRefill, 1216, 395, 12, 0, kNone),
        E(kTraffic, 2880, 395, 20, 0, kNone), E(kWheel, 2768, 545, 20, 0, kNone), E(kNimbet, 2320, 545, 20, 0, kNone),
        E(kTraffic, 2400, 395, 20, 0, kNone), E(kWheel, 1760, 545, 20, 0, kNone),
        // G14 nearer, its last roboE half a step back
        E(kNimbet, 1280, 395, 8, 0, kNone), E(kRobo, 1360, 395, 8, 0, kXAtk), E(kRobo, 1152, 290, 8, 0, kXAtk),
        E(kRobo,   1072, 500, 8, 0, kXAtk),
        // G15 nearer, G22 to G24
        F(kDiagR, 1920, 8), F(kDiag1L, 1920, 8), F(kMid, 1920, 8),
        F(kHoleMid, 3200, 26), F(kHoleMid, 3200, 26), F(kHoleMid, 3200, 26), F(kWall7, 1600, 8),
        // G25 to G27: lines of spinning bulbs behind a roboE
        E(kRobo, 1920, 300, 8, 0, kXAtk), E(kBulb, 1960, 300, 8, 15, kNone), E(kBulb, 2000, 300, 8, 15, kNone),
        E(kBulb, 2040, 300, 8, 15, kNone), E(kBulb, 2080, 300, 8, 15, kNone), E(kBulb, 2120, 300, 8, 15, kNone),
        E(kBulb, 2160, 300, 8, 15, kNone),
        E(kRobo, 2080, 100, 8, 0, kXAtk), E(kBulb, 2120, 100, 8, 15, kNone), E(kBulb, 2160, 100, 8, 15, kNone),
        E(kBulb, 2200, 100, 8, 15, kNone), E(kBulb, 2240, 100, 8, 15, kNone), E(kBulb, 2280, 100, 8, 15, kNone),
        E(kBulb, 2320, 100, 8, 15, kNone),
        E(kRobo, 1920, 480, 8, 0, kXAtk), E(kBulb, 1960, 480, 8, 15, kNone), E(kBulb, 1800, 480, 8, 15, kNone),
        E(kBulb, 1840, 480, 8, 15, kNone), E(kBulb, 1880, 480, 8, 15, kNone), E(kBulb, 1720, 480, 8, 15, kNone),
        E(kBulb, 1680, 480, 8, 15, kNone)}},
    {"M3_weaving_lattice", 3, 12, {
        E(kBulb,   2240,  75,   8, 0, kSnake), E(kRobo,    2240, 322.5, 8, 0, kXAtk), E(kBulb,  2240, 570, 8, 0, kAlt),
        E(kRock,   2400, 180,   8, 0, kSnake), E(kRock,    2400, 460,   8, 0, kAlt),
        E(kVorgak, 2560,  75,   8, 0, kDrop),  E(kBulb,    2560, 322.5, 8, 0, kSnake), E(kNimbet, 2560, 570, 8, 0, kAlt),
        E(kRock,   2720, 180,   8, 0, kSnake), E(kRock,    2720, 460,   8, 0, kAlt),
        E(kBulb,   2880,  75,   8, 0, kSnake), E(kRobo,    2880, 322.5, 8, 0, kXAtk), E(kBulb,  2880, 570, 8, 0, kAlt)}},
    {"M3_higher_snaking_prison_rows", 3, 30, {
        E(kPrison, 1600, 340, 8, 0, kSnake), E(kPrison, 1760, 340, 8, 0, kSnake), E(kPrison, 1624, 340, 8, 0, kSnake),
        E(kPrison, 1784, 340, 8, 0, kSnake), E(kNimbet, 1704, 340, 8, 0, kSnake), E(kPrison, 1816, 340, 8, 0, kSnake),
        E(kPrison, 1912, 340, 8, 0, kSnake), E(kPrison, 1912, 340, 8, 0, kSnake), E(kPrison, 1912, 340, 8, 0, kSnake),
        E(kNimbet, 2024, 565, 10, 0, kNone),
        E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1680, 100, 8, 0, kSnake),
        E(kBulb, 1712, 100, 8, 0, kSnake),
        E(kPrison, 1856, 340, 8, 3, kSnake), E(kPrison, 2016, 340, 8, 0, kSnake), E(kPrison, 2176, 340, 8, 0, kSnake),
        E(kPrison, 2256, 340, 8, 0, kSnake), E(kPrison, 2336, 340, 8, 0, kSnake), E(kPrison, 2176, 340, 8, 0, kSnake),
        E(kPrison, 2216, 340, 8, 0, kSnake), E(kPrison, 2312, 340, 8, 0, kSnake), E(kPrison, 2408, 340, 8, 0, kSnake),
        E(kPrison, 2344, 340, 8, 0, kSnake)}},
    {"M3_bulb_lines_end_on_Nimbets", 3, 223, {
        E(kRobo, 1920, 300, 8, 0, kXAtk), E(kBulb, 1960, 250, 8, 15, kSnake), E(kBulb, 2000, 250, 8, 15, kSnake),
        E(kBulb, 2040, 250, 8, 15, kSnake), E(kBulb, 2080, 250, 8, 15, kSnake), E(kBulb, 2120, 250, 8, 15, kSnake),
        E(kNimbet, 2160, 250, 8, 15, kSnake),
        E(kRobo, 2080, 100, 8, 0, kXAtk), E(kBulb, 2120, 75, 8, 15, kSnake), E(kBulb, 2160, 75, 8, 15, kSnake),
        E(kBulb, 2200, 75, 8, 15, kSnake), E(kBulb, 2240, 75, 8, 15, kSnake), E(kBulb, 2280, 75, 8, 15, kSnake),
        E(kNimbet, 2200, 75, 8, 15, kSnake),
        E(kRobo, 1920, 480, 8, 0, kXAtk), E(kBulb, 1960, 430, 8, 15, kSnake), E(kBulb, 1800, 430, 8, 15, kSnake),
        E(kBulb, 1840, 430, 8, 15, kSnake), E(kBulb, 1880, 430, 8, 15, kSnake), E(kBulb, 1720, 430, 8, 15, kSnake),
        E(kNimbet, 1680, 430, 8, 15, kSnake)}},
    {"M4_nine_Nimbets", 4, 83, {
        E(kNimbet, 2240, 320, 8, 0, kNone), E(kNimbet, 2336, 395, 8, 0, kNone), E(kNimbet, 2416, 320, 8, 0, kNone),
        E(kNimbet, 2496, 395, 8, 0, kNone), E(kNimbet, 2576, 320, 8, 0, kNone), E(kNimbet, 2656, 395, 8, 0, kNone),
        E(kNimbet, 2736, 320, 8, 0, kNone), E(kNimbet, 2736, 395, 8, 0, kNone), E(kNimbet, 2816, 320, 8, 0, kNone)}},
    {"M4_roboE_nearer_and_the_new_opening_groups", 4, 97, {
        E(kRobo, 1280, 75, 8, 0, kXAtk), E(kRobo, 1320, 75, 8, 0, kXAtk), E(kRobo, 1360, 75, 8, 0, kXAtk),
        F(kDiagL, 4160, 20),
        // G28 to G30
        F(kUpBox, 2432, 12),
        E(kTv,   2240, 250, 8, 0,  kBig),    E(kBulb, 2280, 250, 8, 20, kBig),    E(kBulb, 2260, 250, 8, 20, kBig),
        E(kBulb, 2240, 250, 8, 20, kBig),    E(kBulb, 2220, 250, 8, 20, kBig),    E(kNimbet, 2200, 250, 8, 20, kBig),
        E(kTv,   2240, 200, 8, 0,  kBigAlt), E(kBulb, 2280, 200, 8, 20, kBigAlt), E(kBulb, 2288, 200, 8, 20, kBigAlt),
        E(kBulb, 2296, 200, 8, 20, kBigAlt), E(kBulb, 2304, 200, 8, 20, kBigAlt), E(kNimbet, 2312, 200, 8, 20, kBigAlt),
        // G31 to G35: columns of log, sofa and log
        E(kLog, 2560, 140, 12, 0, kNone), E(kSofa, 2560, 215, 12, 0, kNone), E(kLog, 2560, 315, 12, 0, kNone),
        E(kLog, 2880, 400, 12, 0, kNone), E(kSofa, 2880, 475, 12, 0, kNone), E(kLog, 2880, 575, 12, 0, kNone),
        E(kLog, 3200, 320, 12, 0, kNone), E(kSofa, 3200, 395, 12, 0, kNone), E(kLog, 3200, 495, 12, 0, kNone),
        E(kLog, 3520, 440, 12, 0, kNone), E(kSofa, 3200, 515, 12, 0, kNone), E(kLog, 2880, 615, 12, 0, kNone),
        E(kLog, 3040, 140, 12, 0, kNone), E(kSofa, 3040, 215, 12, 0, kNone), E(kLog, 3040, 315, 12, 0, kNone)}},
    {"M4_wave_and_far_Vorgaks", 4, 286, {
        E(kTraffic, 1920, 400, 8, 0, kNone),  E(kNimbet, 2080, 500, 8, 15, kNone), E(kTraffic, 2240, 600, 8, 0, kNone),
        E(kNimbet,  2400, 500, 8, 15, kNone), E(kTraffic, 2560, 400, 8, 0, kNone), E(kNimbet,  2720, 300, 8, 15, kNone),
        E(kTraffic, 2880, 400, 8, 0, kNone),  E(kNimbet, 3040, 500, 8, 15, kNone), E(kTraffic, 3200, 600, 8, 0, kNone),
        E(kNimbet,  3360, 500, 8, 15, kNone), E(kTraffic, 3520, 400, 8, 0, kNone), E(kNimbet,  3680, 300, 8, 15, kNone),
        E(kTraffic, 3840, 200, 8, 0, kNone),
        E(kVorgak, 3840, 75, 8, 0, kDrop), E(kVorgak, 3920, 75, 8, 0, kDrop), E(kVorgak, 4000, 75, 8, 0, kDrop),
        E(kVorgak, 4080, 75, 8, 0, kDrop), E(kVorgak, 4160, 75, 8, 0, kDrop), E(kVorgak, 4240, 75, 8, 0, kDrop),
        E(kVorgak, 4320, 75, 8, 0, kDrop), E(kVorgak, 4400, 75, 8, 0, kDrop)}},
    {"M5_wider_snake_and_roboE_columns", 5, 118, {
        E(kTv,   2240, 200, 8, 0,  kBigAlt), E(kBulb, 2280, 200, 8, 20, kBigAlt), E(kBulb, 2320, 200, 8, 20, kBig),
        E(kBulb, 2328, 200, 8, 20, kBigAlt), E(kBulb, 2336, 200, 8, 20, kBigAlt), E(kNimbet, 2344, 200, 8, 20, kBigAlt),
        E(kLog,  2560, 140, 12, 0, kNone), E(kRobo, 2560, 215, 12, 0, kXAtk), E(kLog,  2560, 315, 12, 0, kNone),
        E(kRobo, 2880, 400, 12, 0, kXAtk), E(kSofa, 2880, 475, 12, 0, kNone), E(kRobo, 2880, 575, 12, 0, kXAtk),
        E(kRobo, 3200, 320, 12, 0, kXAtk), E(kSofa, 3200, 395, 12, 0, kNone), E(kRobo, 3200, 495, 12, 0, kXAtk),
        E(kRobo, 3520, 440, 12, 0, kXAtk), E(kSofa, 3200, 515, 12, 0, kNone), E(kRobo, 2880, 615, 12, 0, kXAtk),
        E(kRobo, 3040, 140, 12, 0, kXAtk), E(kSofa, 3040, 215, 12, 0, kNone), E(kRobo, 3040, 315, 12, 0, kXAtk)}},
    {"M5_bulb_lines_with_more_Nimbets", 5, 270, {
        E(kRobo, 1920, 300, 8, 0, kXAtk), E(kBulb, 1960, 250, 8, 15, kSnake), E(kBulb, 2000, 250, 8, 15, kSnake),
        E(kNimbet, 2000, 250, 8, 15, kSnake), E(kBulb, 2040, 250, 8, 15, kSnake), E(kBulb, 2080, 250, 8, 15, kSnake),
        E(kNimbet, 2120, 250, 8, 15, kSnake),
        E(kRobo, 2080, 100, 8, 0, kXAtk), E(kBulb, 2120, 75, 8, 15, kSnake), E(kBulb, 2160, 75, 8, 15, kSnake),
        E(kNimbet, 2200, 75, 8, 15, kSnake), E(kBulb, 2240, 75, 8, 15, kSnake), E(kBulb, 2280, 75, 8, 15, kSnake),
        E(kNimbet, 2280, 75, 8, 15, kSnake),
        E(kRobo, 1920, 480, 8, 0, kXAtk), E(kBulb, 1960, 430, 8, 15, kSnake), E(kBulb, 1800, 430, 8, 15, kSnake),
        E(kNimbet, 1840, 430, 8, 15, kSnake), E(kBulb, 1880, 430, 8, 15, kSnake), E(kBulb, 1720, 430, 8, 15, kSnake),
        E(kNimbet, 1680, 430, 8, 15, kSnake)}},
    {"M5_near_Vorgaks_and_the_zigzag", 5, 304, {
        E(kVorgak, 1280, 75, 8, 0, kDrop), E(kVorgak, 1440, 75, 8, 0, kDrop), E(kVorgak, 1600, 75, 8, 0, kDrop),
        E(kVorgak, 1760, 75, 8, 0, kDrop), E(kVorgak, 1920, 75, 8, 0, kDrop), E(kVorgak, 2080, 75, 8, 0, kDrop),
        E(kVorgak, 2240, 75, 8, 0, kDrop), E(kVorgak, 2400, 75, 8, 0, kDrop),
        E(kBulb,   2560, 200, 8, 0, kSnake), E(kTissue,  2640, 275, 8, 0, kSnake), E(kPrison, 2720, 350, 8, 0, kSnake),
        E(kFire,   2800, 425, 8, 0, kSnake), E(kRefill,  2880, 500, 8, 0, kSnake), E(kLog,    2960, 425, 8, 0, kSnake),
        E(kWheel,  3040, 350, 8, 0, kSnake), E(kStop,    3120, 275, 8, 0, kSnake), E(kRock,   3200, 200, 8, 0, kSnake),
        E(kTv,     3280, 125, 8, 0, kSnake), E(kTraffic, 3360,  50, 8, 0, kSnake), E(kSofa,   3440, 125, 8, 0, kSnake),
        E(kWasher, 3520, 200, 8, 0, kSnake), E(kFrige,   3600, 275, 8, 0, kSnake), E(kNimbet, 3680, 200, 8, 0, kSnake)}},
    {"M6_bulbs_end_on_a_Nimbet", 6, 40, {
        E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1600, 100, 8, 0, kSnake), E(kBulb, 1680, 100, 8, 0, kSnake),
        E(kNimbet, 1712, 100, 8, 0, kSnake)}},
    {"M6_nearer_opening_groups_and_four_new_ones", 6, 69, {
        F(kChecker, 1440, 8),
        E(kVorgak, 2240, 75, 8, 0, kDrop), E(kVorgak, 2320, 75, 8, 0, kDrop), E(kVorgak, 2416, 75, 8, 0, kDrop),
        E(kVorgak, 2520, 75, 8, 0, kDrop), E(kVorgak, 2624, 75, 8, 0, kDrop),
        E(kNimbet, 1920, 320, 8, 0, kNone), E(kNimbet, 2016, 395, 8, 0, kNone), E(kNimbet, 2096, 320, 8, 0, kNone),
        E(kNimbet, 2176, 395, 8, 0, kNone), E(kNimbet, 2256, 320, 8, 0, kNone), E(kNimbet, 2336, 395, 8, 0, kNone),
        E(kNimbet, 2416, 320, 8, 0, kNone), E(kNimbet, 2416, 395, 8, 0, kNone), E(kNimbet, 2496, 320, 8, 0, kNone),
        F(kDiag1L, 2016, 8),
        E(kRobo, 1152, 75, 8, 0, kXAtk), E(kRobo, 1192, 75, 8, 0, kXAtk), E(kRobo, 1232, 75, 8, 0, kXAtk),
        F(kDiagL, 3200, 20), F(kUpBox, 2112, 12),
        // G29 stepping forward, G30
        E(kTv,   1920, 250, 8, 0,  kBig),    E(kBulb, 1960, 250, 8, 20, kBig),    E(kBulb, 1980, 250, 8, 20, kBig),
        E(kBulb, 2000, 250, 8, 20, kBig),    E(kBulb, 2020, 250, 8, 20, kBig),    E(kNimbet, 2040, 250, 8, 20, kBig),
        E(kTv,   1920, 200, 8, 0,  kBigAlt), E(kBulb, 1960, 200, 8, 20, kBigAlt), E(kBulb, 2000, 200, 8, 20, kBig),
        E(kBulb, 2008, 200, 8, 20, kBigAlt), E(kBulb, 2016, 200, 8, 20, kBigAlt), E(kNimbet, 2024, 200, 8, 20, kBigAlt),
        // G31 to G35
        E(kLog,  2240, 140, 12, 0, kNone), E(kRobo, 2240, 215, 12, 0, kXAtk), E(kLog,  2240, 315, 12, 0, kNone),
        E(kRobo, 2560, 400, 12, 0, kXAtk), E(kSofa, 2560, 475, 12, 0, kNone), E(kRobo, 2560, 575, 12, 0, kXAtk),
        E(kRobo, 2880, 320, 12, 0, kXAtk), E(kSofa, 2880, 395, 12, 0, kNone), E(kRobo, 2880, 495, 12, 0, kXAtk),
        E(kRobo, 3200, 440, 12, 0, kXAtk), E(kSofa, 2880, 515, 12, 0, kNone), E(kRobo, 2560, 615, 12, 0, kXAtk),
        E(kRobo, 2720, 140, 12, 0, kXAtk), E(kSofa, 2720, 215, 12, 0, kNone), E(kRobo, 2720, 315, 12, 0, kXAtk),
        // G39 to G42
        F(kSnakeShoot, 1600, 12), F(kWall3, 4480, 30), F(kWall3, 5120, 30), F(k32X2, 1440, 12)}},
    {"M6_closing_from_the_unfolded_line", 6, 309, {
        E(kRobo, 1920, 480, 8, 0, kXAtk), E(kBulb, 1960, 430, 8, 15, kSnake), E(kBulb, 1960, 430, 8, 15, kSnake),
        E(kNimbet, 2000, 430, 8, 15, kSnake), E(kBulb, 2040, 430, 8, 15, kSnake), E(kBulb, 2040, 430, 8, 15, kSnake),
        E(kNimbet, 2040, 430, 8, 15, kSnake),
        // G36 faster and farther
        E(kTraffic, 2880, 400, 14, 0, kNone),  E(kNimbet, 3040, 500, 14, 15, kNone), E(kTraffic, 3200, 600, 14, 0, kNone),
        E(kNimbet,  3360, 500, 14, 15, kNone), E(kTraffic, 3520, 400, 14, 0, kNone), E(kNimbet,  3680, 300, 14, 15, kNone),
        E(kTraffic, 3840, 400, 14, 0, kNone),  E(kNimbet, 4000, 500, 14, 15, kNone), E(kTraffic, 4160, 600, 14, 0, kNone),
        E(kNimbet,  4320, 500, 14, 15, kNone), E(kTraffic, 4480, 400, 14, 0, kNone), E(kNimbet,  4640, 300, 14, 15, kNone),
        E(kTraffic, 4800, 200, 14, 0, kNone),
        // G37: ten Vorgaks
        E(kVorgak, 1152, 75, 8, 0, kDrop), E(kVorgak, 1352, 75, 8, 0, kDrop), E(kVorgak, 1552, 75, 8, 0, kDrop),
        E(kVorgak, 1752, 75, 8, 0, kDrop), E(kVorgak, 1952, 75, 8, 0, kDrop), E(kVorgak, 2152, 75, 8, 0, kDrop),
        E(kVorgak, 2352, 75, 8, 0, kDrop), E(kVorgak, 2552, 75, 8, 0, kDrop), E(kVorgak, 2752, 75, 8, 0, kDrop),
        E(kVorgak, 2952, 75, 8, 0, kDrop),
        // G38 faster, the refill and the prison alien swapped
        E(kBulb,   2880, 200, 14, 0, kSnake), E(kTissue,  2960, 275, 14, 0, kSnake), E(kRefill, 3040, 350, 14, 0, kSnake),
        E(kFire,   3120, 425, 14, 0, kSnake), E(kPrison,  3200, 500, 14, 0, kSnake), E(kLog,    3280, 425, 14, 0, kSnake),
        E(kWheel,  3360, 350, 14, 0, kSnake), E(kStop,    3440, 275, 14, 0, kSnake), E(kRock,   3520, 200, 14, 0, kSnake),
        E(kTv,     3600, 125, 14, 0, kSnake), E(kTraffic, 3680,  50, 14, 0, kSnake), E(kSofa,   3760, 125, 14, 0, kSnake),
        E(kWasher, 3840, 200, 14, 0, kSnake), E(kFrige,   3920, 275, 14, 0, kSnake), E(kNimbet, 4000, 200, 14, 0, kSnake),
        // G43: ten more Vorgaks
        E(kVorgak, 1600, 75, 8, 0, kDrop), E(kVorgak, 1800, 75, 8, 0, kDrop), E(kVorgak, 2000, 75, 8, 0, kDrop),
        E(kVorgak, 2200, 75, 8, 0, kDrop), E(kVorgak, 2400, 75, 8, 0, kDrop), E(kVorgak, 2600, 75, 8, 0, kDrop),
        E(kVorgak, 2800, 75, 8, 0, kDrop), E(kVorgak, 3000, 75, 8, 0, kDrop), E(kVorgak, 3200, 75, 8, 0, kDrop),
        E(kVorgak, 3400, 75, 8, 0, kDrop),
        // G44 to G47
        F(kMid, 1920, 14), F(kBoxDown, 2240, 14), F(kMid, 2560, 14),
        E(kRobo, 1440, 480, 8, 0, kXAtk), E(kRobo, 1440, 405, 8, 0, kXAtk), E(kRobo, 1440, 580, 8, 0, kXAtk)}},
};
// clang-format on

class stage20Entries : public testing::TestWithParam<Block> {};

// Each block covers a run of consecutive entries, so an entry inserted or dropped by the script
// shows as a mismatch from that point on. Entries outside the blocks are covered by the kept-entry
// table and the tallies.
TEST_P(stage20Entries, AreTheDesignsFigures) {
    const Block& b = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(20, b.mission);
    // Expanded after the screen is set, as the formations' positions and speeds depend on it.
    const std::vector<Want> want = Expand(b.steps);
    // The whole run has to fit into the record before the loop indexes it. The check uses the
    // expanded size, which is larger than the number of steps when formations are involved.
    ASSERT_LE(static_cast<size_t>(b.first) + want.size(), r.obsName.size());
    for (size_t k = 0; k < want.size(); ++k) {
        const size_t i = static_cast<size_t>(b.first) + k;
        const Want& w = want[k];
        SCOPED_TRACE("entry " + std::to_string(i) + ", want " + w.name);
        EXPECT_EQ(r.obsName[i], w.name);
        EXPECT_EQ(r.obsType[i], w.kind);
        EXPECT_EQ(r.obsFrameRate[i], w.frameRate);
        EXPECT_DOUBLE_EQ(r.obsX[i], w.x);
        EXPECT_DOUBLE_EQ(r.obsY[i], w.y);
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -w.speed);
        // The rotation gets an absolute tolerance because a formation's value has been turned from
        // radians to degrees and back, which may change its last bits.
        EXPECT_NEAR(r.obsRotateSpeed[i], Rad(w.degrees), 1e-12);
        EXPECT_EQ(r.obsMoveTypeY[i], w.move);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20Entries, testing::ValuesIn(kBlocks),
                         [](const testing::TestParamInfo<Block>& info) {
                             return std::string(info.param.label);
                         });

// ---- what a mission keeps of the one before, at 960 x 640 ----

// Entries from.. of the earlier mission reappear as to.. of the later one, `dx` further right and
// at `speed` (0: the earlier speed).
struct Kept {
    const char* label;
    int32_t earlier, later;
    // A run of count entries starting at from in the earlier mission and at to in the later one.
    // The two starts drift apart as missions insert entries: the closing that begins at 147 in
    // mission 3 begins at 189 in mission 4.
    int32_t from, to, count;
    // A negative dx means the group comes in nearer. Speed 0 can stand for "unchanged" because
    // every entry moves left, so no real entry has that speed. The wave kept by mission 6 uses
    // both fields: its first traffic entry goes from 1920 to 1920 + 960 = 2880 and from speed 8 to
    // 14.
    double dx = 0, speed = 0;
};

void PrintTo(const Kept& k, std::ostream* os) {
    *os << k.label;
}

// clang-format off
const Kept kKept[] = {
    // label                                   earlier later from  to  count    dx  speed
    {"M2_whole_opening_of_mission_1",              1, 2,   0,   0,  78},
    {"M2_top_rows_and_box",                        1, 2, 113, 147,  29},
    {"M3_traffic_pairs",                           2, 3,   0,   0,  12},
    {"M3_Vorgak_row",                              2, 3,  25,  25,   5},
    {"M3_snaking_bulbs",                           2, 3,  40,  40,   4},
    {"M3_formations_to_the_far_diagonal",          2, 3,  54,  54,  48},
    {"M3_closing_to_the_wall_of_seven",            2, 3, 147, 147,  76},
    {"M4_opening_to_the_fifth_Nimbet",             3, 4,   0,   0,  88},
    {"M4_diagonal_of_roboE",                       3, 4,  88,  92,   5},
    {"M4_three_roboE_nearer",                      3, 4,  93,  97,   3, -960},
    {"M4_fast_diagonal",                           3, 4,  96, 100,   6},
    {"M4_whole_closing_of_mission_3",              3, 4, 147, 189,  97},
    {"M5_opening_to_the_first_big_snake",          4, 5,   0,   0, 118},
    {"M5_closing_to_the_wall_of_seven",            4, 5, 189, 194,  76},
    {"M5_wave",                                    4, 5, 286, 291,  13},
    {"M6_traffic_to_prison_row",                   5, 6,   0,   0,  40},
    {"M6_first_three_bulbs",                       5, 6,  40,  40,   3},
    {"M6_second_prison_row_and_formations",        5, 6,  44,  44,  25},
    {"M6_checker_nearer",                          5, 6,  69,  69,   9, -160},
    {"M6_Vorgak_row_nearer",                       5, 6,  78,  78,   5, -320},
    {"M6_nine_Nimbets_nearer",                     5, 6,  83,  83,   9, -320},
    {"M6_diagonal_of_roboE_nearer",                5, 6,  92,  92,   5, -640},
    {"M6_three_roboE_nearer",                      5, 6,  97,  97,   3, -128},
    {"M6_fast_diagonal_nearer",                    5, 6, 100, 100,   6, -960},
    {"M6_faster_box_nearer",                       5, 6, 106, 106,   6, -320},
    {"M6_big_snake_head_nearer",                   5, 6, 112, 112,   2, -320},
    {"M6_other_snake_and_columns_nearer",          5, 6, 118, 118,  21, -320},
    {"M6_closing_to_the_second_bulb_line",         5, 6, 194, 219,  90},
    {"M6_wave_faster_and_farther",                 5, 6, 291, 316,  13,  960, 14},
};
// clang-format on

class stage20Kept : public testing::TestWithParam<Kept> {};

// Both missions are built on the same screen and compared entry by entry, so figures written out
// for one mission also vouch for the later one. A wrong figure in an early mission can therefore
// make the tests of several missions fail.
TEST_P(stage20Kept, LaterMissionKeepsTheEntries) {
    const Kept& k = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord a = Build(20, k.earlier);
    const LevelRecord b = Build(20, k.later);
    // Both runs are checked against their own record, as the missions have different lengths.
    ASSERT_LE(static_cast<size_t>(k.from + k.count), a.obsName.size());
    ASSERT_LE(static_cast<size_t>(k.to + k.count), b.obsName.size());
    for (int32_t j = 0; j < k.count; ++j) {
        const size_t i = static_cast<size_t>(k.from + j), m = static_cast<size_t>(k.to + j);
        SCOPED_TRACE("entry " + std::to_string(i) + " becomes " + std::to_string(m));
        // A row that reached into a random segment would compare two independent draws. The
        // assertion stops at the first such entry, which points to a wrong from, to or count in
        // the table.
        ASSERT_TRUE(Scripted(a, i) && Scripted(b, m)) << "random entries are not kept";
        EXPECT_EQ(b.obsName[m], a.obsName[i]);
        EXPECT_EQ(b.obsType[m], a.obsType[i]);
        EXPECT_EQ(b.obsFrameRate[m], a.obsFrameRate[i]);
        EXPECT_DOUBLE_EQ(b.obsX[m], a.obsX[i] + k.dx);
        EXPECT_DOUBLE_EQ(b.obsY[m], a.obsY[i]);
        // The table gives the new speed as a positive number, so it is negated to match the stored
        // sign; the earlier mission's speed is already negative and is used as it is.
        EXPECT_DOUBLE_EQ(b.obsSpeedX[m], k.speed != 0 ? -k.speed : a.obsSpeedX[i]);
        EXPECT_DOUBLE_EQ(b.obsRotateSpeed[m], a.obsRotateSpeed[i]);
        EXPECT_EQ(b.obsMoveTypeY[m], a.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20Kept, testing::ValuesIn(kKept),
                         [](const testing::TestParamInfo<Kept>& info) {
                             return std::string(info.param.label);
                         });

// ---- entries on one point stay apart, on both screens ----

struct OnePoint {
    const char* label;
    int32_t mission;
    // Indices in ascending order, the first being the one the others are compared with. A list
    // with a single index has a special meaning: that entry and the next one share x but not y.
    std::vector<size_t> entries;
    // False for the tv and the third bulb of mission 4: both stand at 2240, 250 and move alike,
    // but the bulb turns by 20 degrees per frame and the tv does not turn.
    bool sameMotion;  // speed, rotation and movement too, not only the point
};

void PrintTo(const OnePoint& p, std::ostream* os) {
    *os << p.label;
}

// clang-format off
const OnePoint kOnePoint[] = {
    {"M1_traffic_pairs",                  1, {0, 1},           true},
    {"M1_traffic_pairs_lower",            1, {6, 7},           true},
    {"M1_Vorgak_pair",                    1, {28, 29},         true},
    {"M1_three_prison_aliens",            1, {36, 37, 38},     true},
    {"M1_bulbs",                          1, {40, 41},         true},
    {"M1_prison_row_steps_back_onto_46",  1, {46, 49},         true},
    {"M2_three_hole_columns",             2, {203, 207, 211},  true},
    {"M2_three_hole_columns_lowest",      2, {206, 210, 214},  true},
    {"M3_Nimbet_on_the_third_bulb",       3, {233, 236},       true},
    {"M4_tv_and_third_bulb",              4, {112, 115},       false},
    {"M4_Nimbets_seven_and_eight_share_x", 4, {89},            false},
    {"M5_bulb_and_Nimbet_of_G25",         5, {272, 273},       true},
    {"M5_bulb_and_Nimbet_of_G26",         5, {282, 283},       true},
    {"M6_bulb_and_Nimbet_of_G25",         6, {297, 298},       true},
    {"M6_bulb_and_Nimbet_of_G26",         6, {307, 308},       true},
    {"M6_two_bulbs_of_G27",               6, {310, 311},       true},
    {"M6_two_bulbs_and_a_Nimbet_of_G27",  6, {313, 314, 315},  true},
    {"M6_prison_row_steps_back_onto_46",  6, {46, 49},         true},
};
// clang-format on

class stage20OnePoint : public testing::TestWithParam<std::tuple<OnePoint, Screen>> {};

// Entries placed on the same point must remain separate list entries. If the builder merged them,
// the indices named here would hold other entries and every later index in the tables would shift.
TEST_P(stage20OnePoint, EntriesStaySeparate) {
    const OnePoint& p = std::get<0>(GetParam());
    const Screen& s = std::get<1>(GetParam());
    ScreenScope screen(s.width, s.height);
    const LevelRecord r = Build(20, p.mission);
    const size_t i = p.entries.front();
    // The last index is the largest, so one check covers them all. The extra 1 is for the
    // single-index case, which reads the entry after it.
    ASSERT_LT(p.entries.back() + 1, r.obsName.size());
    if (p.entries.size() == 1) {
        // The next entry shares the x alone, one disYS lower.
        const ObsValuesSelector vs;
        // On the design screen these are the Nimbets at entries 89 and 90, both at x = 2736, with
        // y = 320 and 395; disYS is the 75 between them.
        EXPECT_DOUBLE_EQ(r.obsX[i + 1], r.obsX[i]);
        EXPECT_DOUBLE_EQ(r.obsY[i + 1], r.obsY[i] + vs.disYS());
        return;
    }
    // The loop also compares the first entry with itself, which passes trivially and saves a
    // special case.
    for (size_t m : p.entries) {
        SCOPED_TRACE("entry " + std::to_string(m) + " against " + std::to_string(i));
        EXPECT_DOUBLE_EQ(r.obsX[m], r.obsX[i]);
        EXPECT_DOUBLE_EQ(r.obsY[m], r.obsY[i]);
        if (!p.sameMotion) continue;
        // Exact comparison is right here, because stacked entries get these values from the same
        // inputs and nothing is added up along the way.
        EXPECT_EQ(r.obsSpeedX[m], r.obsSpeedX[i]);
        EXPECT_EQ(r.obsRotateSpeed[m], r.obsRotateSpeed[i]);
        EXPECT_EQ(r.obsMoveTypeY[m], r.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20OnePoint,
                         testing::Combine(testing::ValuesIn(kOnePoint),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stage20OnePoint::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---- the second top row starts from the first's whole-pixel end ----

// Group 10 and group 12 each take the first top row's result and start the second row disXM
// after it; on a screen with fractions that result is the row's last x cut to a whole pixel.
TEST(stage20WholePixels, SecondTopRowStartsFromTheCutEnd) {
    // The phone screen is essential: at 960 x 640 the row ends on a whole pixel, and cutting the
    // fraction would make no difference.
    ScreenScope screen(1334, 750);
    const ObsValuesSelector vs;
    for (int32_t mission = 1; mission <= 6; ++mission) {
        const LevelRecord r = Build(20, mission);
        const size_t g10 = static_cast<size_t>(r.randomEndNum);
        // Both offsets count from the start of the closing segment. The two top rows of group 10
        // take 6 entries each and the box 5, so group 12 begins at offset 17. The first row of
        // each group therefore ends at 0 + 5 and at 17 + 5 = 22.
        for (size_t rowEnd : {g10 + 5, g10 + 22}) {
            SCOPED_TRACE("mission " + std::to_string(mission) + ", row ending at " +
                         std::to_string(rowEnd));
            ASSERT_LT(rowEnd + 1, r.obsX.size());
            const double exact = r.obsX[rowEnd];
            // Guards the test's own premise. If the row ended on a whole pixel, the comparison
            // below would pass with or without the cut.
            ASSERT_NE(exact, std::trunc(exact)) << "the row's end keeps its fraction";
            // A top row closes with a Nimbet, so the name confirms that the offset really points
            // at the last entry of a row.
            EXPECT_EQ(r.obsName[rowEnd], "alien_b_");
            // The row's own last entry keeps its fraction; only the value handed to the next row
            // loses it. An end at 2700.8 would start the next row at 2700 + disXM, so working from
            // the stored x instead would put the row a fraction of a pixel off.
            EXPECT_DOUBLE_EQ(r.obsX[rowEnd + 1], std::trunc(exact) + vs.disXM());
        }
    }
}

// ---- the script itself ----

TEST(stage20Script, IndexNineteenIsPlanetTwenty) {
    // The cast gives null for a script of another class, so this checks the type behind the base
    // pointer. The factory's result is a temporary that lives until the end of the statement, long
    // enough for the check.
    EXPECT_NE(dynamic_cast<StageTwenty*>(MakeLevelScript(kPlanetIndex).get()), nullptr);
}

// CleanUp is called without a mission having run. It has to cope with empty lists and leave the
// count at 0 and the lists empty.
TEST(stage20Script, FreshScriptHoldsNothingAndCleansUp) {
    StageTwenty script;
    EXPECT_EQ(script.alienCount(), 0);
    script.CleanUp();
    EXPECT_EQ(script.numOfObs(), 0);
    EXPECT_TRUE(script.obsName().empty());
    EXPECT_TRUE(script.obsX().empty());
}

// The lists the accessors hand out before CleanUp keep every entry after it, and each mission
// starts its count from a fresh object's 0.
TEST(stage20Script, ListsTakenBeforeCleanUpKeepTheirEntries) {
    ScreenScope screen(960, 640);
    for (int32_t mission = 1; mission <= 6; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        engine::Random::Seed(static_cast<uint64_t>(mission));
        // A new script for every mission, so that entries and alien count start empty. The
        // assertion that follows states this before anything runs.
        StageTwenty script;
        ASSERT_EQ(script.alienCount(), 0);
        RunMission(script, mission);
        // The address is kept along with copies of the contents. The copies show that the entries
        // survive CleanUp, while the address shows that a caller still holding the list sees the
        // script's own one.
        const std::vector<double>* x = &script.obsX();
        const std::vector<double> xs = script.obsX(), speeds = script.obsSpeedX();
        const std::vector<std::string> names = script.obsName();
        const std::vector<int32_t> moves = script.obsMoveTypeY(), rates = script.obsFrameRate();
        // Everything compared below was saved before this call. Taking the copies afterwards would
        // compare the lists with themselves.
        script.CleanUp();
        EXPECT_EQ(&script.obsX(), x) << "the same list, not a copy";
        EXPECT_EQ(script.obsX(), xs);
        EXPECT_EQ(script.obsSpeedX(), speeds);
        EXPECT_EQ(script.obsName(), names);
        EXPECT_EQ(script.obsMoveTypeY(), moves);
        EXPECT_EQ(script.obsFrameRate(), rates);
        EXPECT_EQ(static_cast<int32_t>(names.size()), script.numOfObs());
        // Taken last, after all comparisons with the script's own lists. From here on the record's
        // names are checked against the saved copy, and the alien count is the one thing still
        // read from the script.
        const LevelRecord r = script.TakeRecord();
        EXPECT_EQ(r.obsName, names);
        EXPECT_EQ(r.alienCount, script.alienCount());
    }
}

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // The descriptors are read from the build directory, where the atlases are generated, so the
    // art has to be built before this test can pass.
    const std::string path = std::string(QF_BUILD_DIR) + "/assets/" + descriptor;
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty optional, which the caller can tell apart from
    // an atlas that was read but lacks a region.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// The full region name has to match, folder prefix and frame number included; a name that merely
// begins the same way does not count.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

class stage20Art : public testing::TestWithParam<MissionCase> {};

TEST_P(stage20Art, EveryNameHasArt) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    const auto item = Regions("itemAtlasXml.xml");
    const auto planet = Regions("stage20AtlasXml.xml");
    // Both optionals are dereferenced in the loop below, which is undefined for an empty one, so
    // the test must stop here if either atlas could not be read.
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    // Several seeds are tried because the random segment draws its names, and one layout need not
    // contain each name it can produce.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(20, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            const std::string& name = r.obsName[i];
            const int32_t kind = r.obsType[i];
            // The kind decides where the art lives: kind 2 under "special/" in the item atlas,
            // kind 6 in the planet's own atlas, and the rest, aliens included, at the top of the
            // item atlas. Entry names end in an underscore and the frame number is appended, so
            // "alien_b_" is looked up as "alien_b_001".
            const bool found = kind == 2   ? HasRegion(*item, "special/" + name + "001")
                               : kind == 6 ? HasRegion(*planet, name + "001")
                                           : HasRegion(*item, name + "001");
            EXPECT_TRUE(found) << "entry " << i << ": no art for " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetTwenty, stage20Art, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

}  // namespace
}  // namespace stage20
