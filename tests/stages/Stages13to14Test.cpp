// Planets 13 and 14 through the planet table: every mission's counts, kinds and first entries on
// two screens, what the mission screen relies on, the random segment's layout, the scripted
// entries of whole missions written out as the design's figures at 960 x 640, the tallies of the
// single placements, entries that share a point or stand at fixed offsets, whole-pixel cursors
// after taken formation results, the layout on a screen with fractions, and art for every name.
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
#include "gLevel/StageFourteen.h"
#include "gLevel/StageThirteen.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stages1314 {
namespace {

// ---- names, kinds and codes as the record stores them ----

const char* const kMeltingT = "st13_obs_special_1_";
// Each art name ends in an underscore because the frame number follows it directly: the art test
// appends 001, so this one is looked up as st13_obs_special_2_001. Dropping the underscore would
// break that lookup and every comparison with the stored names.
const char* const kSleepingA = "st13_obs_special_2_";
const char* const kTube = "st14_obs_special_1_";
const char* const kRoach = "st14_obs_special_2_";
// The three alien names are tied to the kind codes 100, 200 and 300 declared below. The mission
// table counts aliens by kind, while the figures and tallies name them, so a change to one side
// has to be made on both.
const char* const kNimbet = "alien_b_";
const char* const kRefill = "alien_g_";
const char* const kPrison = "alien_p_";
const char* const kTissue = "obs_1_";
const char* const kWheel = "obs_2_";
const char* const kFire = "obs_3_";
const char* const kWasher = "obs_4_";
const char* const kFridge = "obs_5_";
const char* const kStop = "obs_6_";
const char* const kSofa = "obs_7_";
const char* const kTraffic = "obs_8_";
const char* const kTv = "obs_9_";
const char* const kBulb = "obs_10_";
const char* const kPencil = "s_obs_1_";
const char* const kCola = "s_obs_2_";
const char* const kLog = "u1_obs_1_";
const char* const kRock = "u1_obs_2_";

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{kRoach, 3, 15}, {"st13_", 3}, {"st14_", 3}};

// Movement codes as they are compared with the record. They are not consecutive, so keep the
// numbers: the tallies use them as map keys, and a wrong value would show up there as a separate
// movement.
constexpr int32_t kNone = 0, kSnake = 1, kAlt = 4, kBig = 5;
// Kinds of the three alien names, used to count them over a whole record. The art test has no
// branch of its own for them, so they fall through to the plain names of the item atlas.
constexpr int32_t kNb = 100, kGb = 200, kPb = 300;




// ---- building ----


bool Scripted(const LevelRecord& r, size_t i) {
    // The index becomes signed to match the record's bounds. The random segment is half open: with
    // start 52 and end 67, entries 0 to 51 and 67 onward are scripted, and the 15 entries 52 to 66
    // are random.
    const auto a = static_cast<int32_t>(i);
    return a < r.randomStartNum || a >= r.randomEndNum;
}

// Counts over the whole record, so aliens that come out of formations are included. That is why
// mission 13-1 has 11 Nimbets here but only 8 in its tally of single placements.
int Count(const LevelRecord& r, int32_t kind) {
    return static_cast<int>(std::count(r.obsType.begin(), r.obsType.end(), kind));
}

using stages::Describe;
using stages::Entry;
using stages::EntryAt;
using stages::Formation;
using stages::NonZero;
using stages::Same;

// An absolute tolerance for values that reach the record through scaling, where an exact
// comparison could fail on the last bits. A millionth of a pixel is still far below the smallest
// offset these tests care about.
bool Near(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// An entry as a figure names it; kind and frame rate follow from the name.
Entry Fig(const char* name, double x, double y, double speed, double degrees, int32_t movement) {
    // Takes x and y in pixels of the current screen, not fractions, so callers multiply first.
    // Speed is a positive figure for leftward movement, whereas the record's own obsSpeedX is
    // expected to be negative.
    return {name, KindOf(name, kArt), x, y, speed, degrees, movement, FrameRateOf(name, kArt)};
}

// ---- the mission table ----

// What an entry is expected to be on the screen the value table stands for.
using Lead = Entry (*)(const ObsValuesSelector&);

// One row per mission, shared by the count, scaling and art tests. The expected entries are
// functions rather than values because a row is checked on more than one screen and has to be
// worked out again from each screen's value table.
struct MissionCase {
    const char* label;
    int32_t planet, mission;
    // A random gap lies from least up to, but not including, least + spread. With 0.5 and 0.7 on a
    // screen 960 wide, that is 480 up to 1152 pixels.
    double least, spread;  // random gaps, fractions of the screen width
    // numOfObs covers all three segments. In the first row 113 entries split into 52 opening, 15
    // random (52 to 66) and 46 closing ones, so changing the length of one segment shifts the
    // bounds after it.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    // Totals over the record, formations included. Mission 13-5 has 40 prisoners here against 8
    // single placements, so the other 32 come from its formations.
    int32_t nimbets, refills, prisoners;  // alienID_b / alienID_g / alienID_p entries
    // Serves as the slack of the scaling test: each taken result may drop a fraction of under one
    // pixel from the cursor, so a mission with 10 of them may lie up to 10 pixels left of the
    // exact scaled position.
    int32_t taken;                        // formations whose result becomes the cursor x
    // The entries at index 0 and at randomEndNum. The lambdas in the table capture nothing, which
    // is what lets them convert to this plain function pointer type.
    Lead first, closingFirst;
    // The last entry's name, y (fraction of H), speed and movement at 960 x 640.
    const char* lastName;
    // The speed is in design units and is scaled through speedXM, which is 8 at 960 x 640. A 12
    // therefore means one and a half times speedXM: 12 on the design canvas and 12.8 on a screen
    // 1024 wide.
    double lastY, lastSpeed;
    int32_t lastMove;
};

using V = ObsValuesSelector;

// On the design canvas this gives x 1152, y 128, speed 8 and rotation 3, the first roach in the
// figures of mission 14-1. The first two missions of planet 14 use it for both the opening and the
// closing lead.
Entry Roach12(const V& v) {
    return Fig(kRoach, 1.2 * v.screenWFull(), 0.2 * v.screenHFull(), v.speedXM(), v.rotateM(),
               kNone);
}
// The same roach with the smallest speed step added: 8 + 2 = 10 on the design canvas. Missions 3
// to 6 of planet 14 open their closing segment with it, while their opening keeps the slower one.
Entry FasterRoach12(const V& v) {
    return Fig(kRoach, 1.2 * v.screenWFull(), 0.2 * v.screenHFull(), v.speedXM() + v.speedXSS(),
               v.rotateM(), kNone);
}

// clang-format off
const MissionCase kMissions[] = {
    // label   P   M  least spread  numOfObs start end  alien  b   g  p   taken
    {"p13m1", 13, 1, 0.5,  0.7,   113,  52,  67, 11,  11, 0,  3, 6,
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull(), 0.3 * v.screenHFull(), v.speedXM(), 0, kNone); },
     [](const V& v) { return Fig(kSleepingA, 1.2 * v.screenWFull(), 0.1 * v.screenHFull(), v.speedXS(), 0, kNone); },
     kNimbet, 0.35, 8, kSnake},
    {"p13m2", 13, 2, 0.5,  0.7,   158,  70,  90, 13,  13, 0,  3, 7,
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull(), 0.2 * v.screenHFull(), v.speedXM(), 0, kSnake); },
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull(), 0.5 * v.screenHFull(), v.speedXL(), 0, kNone); },
     kNimbet, 0.15, 12, kSnake},
    {"p13m3", 13, 3, 0.45, 0.6,   175,  85, 103, 12,  12, 1,  5, 7,
     [](const V& v) { return Fig(kSleepingA, 1.2 * v.screenWFull() + (v.disXExL() + v.disXM()), 0.5 * v.screenHFull(), v.speedXExL(), v.rotateL(), kNone); },
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull(), 0.4 * v.screenHFull(), v.speedXL(), 0, kSnake); },
     kTissue, 0.9, 8, kNone},
    {"p13m4", 13, 4, 0.4,  0.55,  190,  92, 114, 13,  13, 2,  7, 6,
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull() + (v.disXExL() + v.disXM()), 0.9 * v.screenHFull(), v.speedXExL(), 0, kAlt); },
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull(), v.screenHHalf(), v.speedXL(), 0, kNone); },
     kTissue, 0.9, 12, kNone},
    {"p13m5", 13, 5, 0.35, 0.5,   222, 112, 137, 18,  18, 4, 40, 6,
     [](const V& v) { return Fig(kMeltingT, 1.2 * v.screenWFull() + (v.disXExL() + v.disXM()), 0.9 * v.screenHFull(), v.speedXExL(), 0, kAlt); },
     [](const V& v) { return Fig(kNimbet, 1.2 * v.screenWFull(), 0.8 * v.screenHFull(), v.speedXExL(), v.rotateM(), kNone); },
     kSleepingA, 0.7, 12, kNone},
    {"p13m6", 13, 6, 0.3,  0.4,   278, 131, 161, 25,  25, 3, 41, 6,
     [](const V& v) { return Fig(kMeltingT, 1.5 * v.screenWFull() + (v.disXExL() + v.disXM()), 0.5 * v.screenHFull(), v.speedXExL(), 0, kNone); },
     [](const V& v) { return Fig(kNimbet, 1.2 * v.screenWFull(), 0.7 * v.screenHFull(), v.speedXExL(), v.rotateM(), kNone); },
     kSleepingA, 0.7, 20, kNone},
    {"p14m1", 14, 1, 0.4,  0.45,  102,  57,  72, 14,  14, 0,  0, 3, Roach12, Roach12,       kNimbet, 0.4, 10, kNone},
    {"p14m2", 14, 2, 0.3,  0.45,  158,  73,  98, 25,  25, 0,  1, 7, Roach12, Roach12,       kBulb,   0.8, 10, kNone},
    {"p14m3", 14, 3, 0.3,  0.4,   188,  93, 118, 36,  36, 0,  2, 6, Roach12, FasterRoach12, kBulb,   0.8, 14, kNone},
    {"p14m4", 14, 4, 0.25, 0.35,  209, 109, 139, 37,  37, 0,  2, 7, Roach12, FasterRoach12, kBulb,   0.8, 14, kNone},
    {"p14m5", 14, 5, 0.25, 0.28,  238, 123, 153, 40,  40, 1,  3, 9, Roach12, FasterRoach12, kBulb,   0.8, 14, kNone},
    {"p14m6", 14, 6, 0.25, 0.28,  253, 132, 162, 38,  38, 1,  3, 10, Roach12, FasterRoach12, kBulb,  0.8, 14, kNone},
};
// clang-format on

void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

// The two sizes in use have different width and height factors on the second one, 1024 / 960
// (about 1.067) and 768 / 640 (1.2), so a value scaled along the wrong axis does not pass
// unnoticed.
struct Screen {
    int32_t width, height;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Screen. Without it a failing case would be described by the raw bytes of the struct.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}
// The design canvas, and one whose scale factors leave fractions in every distance.
const Screen kScreens[] = {{960, 640}, {1024, 768}};

// The parameter pairs a mission with a screen, so 12 missions on 2 screens give 24 runs of each
// test body below.
class Stages13to14Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {};

// Does not seed the generator, so the counts, the leads and the last entry are expected to come
// out the same whatever the random segment draws.
TEST_P(Stages13to14Mission, CountsKindsAndFirstEntries) {
    const auto& [c, s] = GetParam();
    // The screen has to be set before the record is built and before the value table is created,
    // because both take their distances from the size in force at that moment. The other tests
    // keep the same order.
    ScreenScope screen(s.width, s.height);
    const LevelRecord r = Build(c.planet, c.mission);
    EXPECT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    // Every placed Nimbet is declared, so rescuing them all reads exactly 100 %.
    EXPECT_EQ(Count(r, kNb), c.nimbets);
    EXPECT_EQ(Count(r, kNb), r.alienCount);
    EXPECT_EQ(Count(r, kGb), c.refills);
    EXPECT_EQ(Count(r, kPb), c.prisoners);
    // Stops here if the list is short, since the lookups below index it at randomEndNum and at its
    // last position without a check of their own.
    ASSERT_EQ(static_cast<int32_t>(r.obsName.size()), c.numOfObs);

    const ObsValuesSelector vs;
    // randomEndNum is the first index after the random part, so it is also the first closing
    // entry: index 67 in mission 13-1.
    const Entry first = EntryAt(r, 0), closing = EntryAt(r, static_cast<size_t>(c.randomEndNum));
    EXPECT_TRUE(Same(first, c.first(vs)))
        << "got  " << Describe(first) << "\nwant " << Describe(c.first(vs));
    EXPECT_TRUE(Same(closing, c.closingFirst(vs)))
        << "got  " << Describe(closing) << "\nwant " << Describe(c.closingFirst(vs));
    // The last entry often belongs to a formation. Mission 13-6 ends with a scattered formation at
    // speed 20, and it is that formation's last entry which is compared here, so a formation added
    // at the end changes the expected row.
    const Entry last = EntryAt(r, r.obsName.size() - 1);
    EXPECT_EQ(last.name, c.lastName);
    EXPECT_TRUE(Near(last.y, c.lastY * vs.screenHFull())) << Describe(last);
    // Dividing speedXM by its design value of 8 gives the screen's speed factor, so the row's
    // figure can stay in design units on both screens.
    EXPECT_TRUE(Near(last.speed, c.lastSpeed * vs.speedXM() / 8)) << Describe(last);
    EXPECT_EQ(last.movement, c.lastMove);
}

// What the mission screen relies on, over several random segments.
TEST_P(Stages13to14Mission, RecordHoldsWhatTheMissionScreenNeeds) {
    const auto& [c, s] = GetParam();
    ScreenScope screen(s.width, s.height);
    // Eight seeds give eight different random segments, and seeding before each build makes a
    // failure repeatable with the same number.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        const auto n = static_cast<size_t>(r.numOfObs);
        EXPECT_GE(r.numOfObs, 25);
        // Strictly less: a mission must have at least one random entry. The next check allows
        // equality, because the random segment may reach the end of the list but not pass it.
        EXPECT_LT(r.randomStartNum, r.randomEndNum);
        EXPECT_LE(r.randomEndNum, r.numOfObs);
        EXPECT_GE(r.alienCount, 1);
        // The record keeps one list per property and an entry is the same index in each of them. A
        // list of another length would pair values of different entries, so the test stops before
        // the loop below reads by index.
        for (size_t len :
             {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
              r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
            ASSERT_EQ(len, n);
        for (size_t i = 0; i < n; ++i) {
            const std::string& name = r.obsName[i];
            // Kind and frame rate are derived from the name again and compared with what was
            // stored, which catches an entry whose name was changed without its other values.
            // Random entries are held to the same rule.
            EXPECT_EQ(r.obsType[i], KindOf(name, kArt)) << "entry " << i << " " << name;
            EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(name, kArt)) << "entry " << i << " " << name;
            EXPECT_LT(r.obsSpeedX[i], 0) << "entry " << i << " must move left";
            // Strictly beyond the right edge, so that nothing appears in the middle of the view at
            // the start. The smallest x in the figures written out below is 1120, on a canvas 960
            // wide.
            EXPECT_GT(r.obsX[i], s.width) << "entry " << i << " starts off the right edge";
            // Both edges are allowed: mission 14-6 puts tubes at exactly y 0, so a strict
            // comparison would reject entries the design asks for.
            EXPECT_GE(r.obsY[i], 0) << "entry " << i;
            EXPECT_LE(r.obsY[i], s.height) << "entry " << i;
            // A Nimbet drawn at random would make the number of Nimbets vary from build to build,
            // and the declared alienCount could no longer equal it.
            if (!Scripted(r, i)) {
                EXPECT_NE(name, kNimbet) << "no Nimbet in the random segment";
            }
        }
    }
}

// Random entries stand at 1.2 W at the segment's first index and at every index divisible by 10;
// each other one lies a gap of [a W, (a + b) W) right of the one before.
TEST_P(Stages13to14Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const auto& [c, s] = GetParam();
    ScreenScope screen(s.width, s.height);
    const double W = s.width;
    // Each seed is used for one fresh build, so the gaps are checked on two different draws.
    for (uint64_t seed : {3u, 17u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
            const double x = r.obsX[static_cast<size_t>(a)];
            // In mission 13-1 the segment runs from 52 to 66, so x restarts at 52 and at 60 and
            // the entries between form two chains. In mission 13-2 the segment starts at 70, where
            // both conditions hold and mean one restart.
            if (a == r.randomStartNum || a % 10 == 0) {
                // 1.2 W is 1152 on the design canvas and 1228.8 on the wider one. The fraction is
                // expected to survive, because the restart does not come from a formation's result
                // and so is not cut to a whole pixel.
                EXPECT_DOUBLE_EQ(x, 1.2 * W) << "index " << a;
            } else {
                const double gap = x - r.obsX[static_cast<size_t>(a - 1)];
                // The gap is recovered by subtracting two summed positions, so rounding can bring
                // it a hair under the lower bound; hence the small allowance. The upper bound is
                // open and is compared without one.
                EXPECT_GE(gap, c.least * W - 1e-9) << "index " << a;
                EXPECT_LT(gap, (c.least + c.spread) * W) << "index " << a;
            }
        }
    }
}

// A new build keeps every scripted entry and draws a new random segment.
TEST_P(Stages13to14Mission, RebuildKeepsTheScriptedSegments) {
    // The two builds use different seeds on one screen, so whatever differs between them can only
    // come from the random draws.
    const auto& [c, s] = GetParam();
    ScreenScope screen(s.width, s.height);
    engine::Random::Seed(5);
    const LevelRecord a = Build(c.planet, c.mission);
    engine::Random::Seed(6);
    const LevelRecord b = Build(c.planet, c.mission);
    ASSERT_EQ(a.obsName.size(), b.obsName.size());
    bool randomDiffers = false;
    for (size_t i = 0; i < a.obsName.size(); ++i) {
        if (!Scripted(a, i)) {
            // One differing y anywhere in the segment is enough. Comparing x would say less,
            // because the restart positions are the same in each build.
            randomDiffers = randomDiffers || a.obsY[i] != b.obsY[i];
            continue;
        }
        EXPECT_TRUE(Same(EntryAt(a, i), EntryAt(b, i))) << "entry " << i;
    }
    // Without this check a random segment that ignored the seed would pass the test, since the
    // loop skips random entries when it compares the two builds.
    EXPECT_TRUE(randomDiffers);
}

// Combine makes the cross product of missions and screens, so a new row in either table is picked
// up by the four tests of this suite without further changes.
INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<Stages13to14Mission::ParamType>& info) {
                             // The label and size are joined with an underscore and an x, as in
                             // p13m1_960x640, because GoogleTest accepts only letters, digits and
                             // underscores in these names and needs them to be unique.
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// On 1024 x 768 every scripted entry is the design canvas's one scaled: the same name, kind,
// movement and frame rate; y by the height's factor; speed and rotation by the width's; x by the
// width's, less what the taken formation results cut off (under a pixel each) and plus the two
// raw pixels of planet 13's mission 3, which do not scale.
class Stages13to14Scaled : public testing::TestWithParam<MissionCase> {};

TEST_P(Stages13to14Scaled, ScriptedEntriesScaleWithTheScreen) {
    const MissionCase& c = GetParam();
    // Declared outside the two blocks so that both records outlive the screens they were built on.
    // Each block sets its own size, and the first scope ends before the second begins.
    LevelRecord design, wide;
    {
        ScreenScope screen(960, 640);
        design = Build(c.planet, c.mission);
    }
    {
        ScreenScope screen(1024, 768);
        wide = Build(c.planet, c.mission);
    }
    // About 1.067 for the width and exactly 1.2 for the height. Written as doubles, because a
    // division of integers would give 1 for both.
    const double sx = 1024.0 / 960, sy = 768.0 / 640;
    ASSERT_EQ(design.obsName.size(), wide.obsName.size());
    for (size_t i = 0; i < design.obsName.size(); ++i) {
        // Random entries are left out: the generator is not seeded here, so the two builds draw
        // different segments. The index test may use the design record alone only because the
        // segment bounds do not depend on the screen.
        if (!Scripted(design, i)) continue;
        const Entry d = EntryAt(design, i), w = EntryAt(wide, i);
        EXPECT_EQ(w.name, d.name) << "entry " << i;
        EXPECT_EQ(w.kind, d.kind) << "entry " << i;
        EXPECT_EQ(w.movement, d.movement) << "entry " << i;
        EXPECT_EQ(w.frameRate, d.frameRate) << "entry " << i;
        // Vertical positions are never moved by a taken result, so they must scale exactly, with
        // only rounding allowed.
        EXPECT_NEAR(w.y, d.y * sy, 1e-6) << "entry " << i;
        EXPECT_NEAR(w.speed, d.speed * sx, 1e-9) << "entry " << i;
        EXPECT_NEAR(w.degrees, d.degrees * sx, 1e-9) << "entry " << i;
        // The upper bound allows for the raw pixels. If a design x is D - 2, the wide one is D *
        // sx - 2, which equals (D - 2) * sx + 2 * (sx - 1), about 0.13 pixels to the right of
        // plain scaling.
        EXPECT_LE(w.x, d.x * sx + 2 * (sx - 1) + 1e-6) << "entry " << i;
        // Cuts only move the cursor left, and they add up as later placements start from a cursor
        // that has already been cut. One pixel for each taken result therefore bounds the loss for
        // the last entries too.
        EXPECT_GE(w.x, d.x * sx - c.taken) << "entry " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Scaled,
                         testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // QF_BUILD_DIR is set by the build as a string literal, so the test reads the atlases
    // generated in that build tree and has to run after they were made.
    const std::string path = std::string(QF_BUILD_DIR) + "/assets/" + descriptor;
    std::ifstream in(path, std::ios::binary);
    // A missing file is reported as no value instead of an empty list, so the caller can fail once
    // with a clear message rather than once for each name.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// Compares whole names, so callers have to pass the folder prefix and the frame number along with
// the art name.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

class Stages13to14Art : public testing::TestWithParam<MissionCase> {};

// Every name the record holds, random segments included, finds its first frame where the
// obstacle looks for it: the planet's own atlas, or the item atlas (specials in their folder).
TEST_P(Stages13to14Art, EveryNameHasArt) {
    // The screen size has no influence on names, so one screen is enough here; it is set only
    // because a build needs one.
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    // The item atlas is the same for all missions, while the planet's atlas name is made from its
    // number, as in stage13AtlasXml.xml.
    const auto item = Regions("itemAtlasXml.xml");
    const auto planet = Regions("stage" + std::to_string(c.planet) + "AtlasXml.xml");
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    // Some names may turn up only in random segments, so several draws are looked at. A fixed set
    // of seeds keeps the outcome the same from run to run.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            const std::string& name = r.obsName[i];
            const int32_t kind = r.obsType[i];
            // The kind decides where to look. Kind 2 uses the special folder of the item atlas,
            // kind 3 the planet's own atlas, and the rest, aliens included, the item atlas
            // directly. A kind stored wrongly therefore fails here even if the art exists
            // elsewhere.
            const bool found = kind == 2   ? HasRegion(*item, "special/" + name + "001")
                               : kind == 3 ? HasRegion(*planet, name + "001")
                                           : HasRegion(*item, name + "001");
            EXPECT_TRUE(found) << "entry " << i << ": no art for " << name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Art, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- whole missions as the design's figures, at 960 x 640 ----

using PS = PatternSelector;

// The expected entries of a segment at 960 x 640: single entries as the figures give them (y as
// a fraction of H, speed and rotation in design units), formation calls by start x and speed,
// expanded by the builder itself (its templates are tested apart).
class Figures {
  public:
    // The planet is kept because formations are expanded for a particular planet; single entries
    // do not need it.
    explicit Figures(int32_t planet) : planet(planet) {}

    // x is already in pixels, but y is a fraction multiplied by the fixed height 640, so 0.3
    // becomes 192. The figures are therefore valid only at 960 x 640. Returning the object lets
    // the calls be chained in list order.
    Figures& S(const char* name, double x, double y, double speed, double degrees,
               int32_t movement) {
        entries.push_back(Fig(name, x, y * 640, speed, degrees, movement));
        return *this;
    }
    // Expands the formation in a scratch record and copies its entries to the end of the list. The
    // positions depend on the current screen, so a 960 x 640 scope has to be open before the call.
    // The formation's result is not used, because the figures state each following x outright.
    Figures& F(Formation formation, double x, double speed) {
        // A new record for each call, so that the loop below copies this formation's entries and
        // none from an earlier one.
        BuiltRecord b(planet);
        (b.ps.*formation)(0, x, speed);
        for (size_t i = 0; i < b.Size(); ++i) entries.push_back(EntryAt(b.rec, i));
        return *this;
    }

    // In the order of the calls, which must be the order of the record, since the comparison goes
    // index by index.
    std::vector<Entry> entries;

  private:
    int32_t planet;
};

// Entries first .. end - 1 of the record are exactly the expected ones, in order.
void ExpectSegment(const LevelRecord& r, size_t first, size_t end, const Figures& want) {
    // The lengths are compared first, so an entry too many or too few is reported as a count
    // instead of as a long row of mismatches. The assertion leaves only this helper, and the
    // caller still goes on to the other segment.
    ASSERT_EQ(want.entries.size(), end - first) << "entries of the segment";
    ASSERT_LE(end, r.obsName.size());
    // k counts within the segment and first + k within the record; the message shows the record
    // index, which is the one the pair and offset tables further down use.
    for (size_t k = 0; k < want.entries.size(); ++k) {
        const Entry got = EntryAt(r, first + k);
        EXPECT_TRUE(Same(got, want.entries[k]))
            << "entry " << first + k << "\n  got  " << Describe(got) << "\n  want "
            << Describe(want.entries[k]);
    }
}

// Checks the part before the random segment and the part after it. The random entries between them
// are passed over here, since they have no fixed figures. Both lists must have been built on the
// same screen size.
void ExpectMission(int32_t planet, int32_t mission, const Figures& opening,
                   const Figures& closing) {
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(planet, mission);
    // The segment bounds are taken from the record itself, so a wrong bound shows up as a wrong
    // number of entries in one of the two comparisons.
    const auto start = static_cast<size_t>(r.randomStartNum);
    const auto end = static_cast<size_t>(r.randomEndNum);
    ExpectSegment(r, 0, start, opening);
    ExpectSegment(r, end, r.obsName.size(), closing);
}

// clang-format off

TEST(Stages13to14Figures, Planet13Mission1) {
    // This scope looks redundant beside the one in ExpectMission, but the formations in the lists
    // are expanded here, before that function runs, and they need the design canvas too.
    ScreenScope screen(960, 640);
    Figures open(13), close(13);
    // The list follows the script's order, not the order of arrival: x may jump back, as from 4592
    // to 3272. Repeated calls such as the two kStop entries at 3112, 0.2 are separate entries, and
    // removing one would shift all later indices.
    open.S(kMeltingT, 1152, 0.3, 8, 0, kNone).S(kMeltingT, 1152, 0.7, 8, 0, kNone)           // pair
        .S(kSleepingA, 1632, 0.5, 8, 0, kNone).S(kSleepingA, 1792, 0.5, 8, 3, kNone)          // row
        .S(kSleepingA, 1952, 0.5, 8, -3, kNone).S(kNimbet, 2112, 0.5, 8, 0, kNone)
        .F(&PS::PatStraightDown, 2112, 8)
        .S(kMeltingT, 2912, 0.5, 8, 0, kNone).F(&PS::PatStraightTop, 2912, 8)                 // post
        .F(&PS::Pat3WallF, 3952, 8)
        .S(kMeltingT, 2672, 0.85, 4, 0, kNone)                                                // slow
        .S(kStop, 4592, 0.2, 8, 0, kNone).S(kStop, 3272, 0.4, 8, 0, kNone)                    // grid
        .S(kStop, 3272, 0.6, 8, 0, kNone).S(kStop, 3112, 0.2, 8, 0, kNone)
        .S(kStop, 3112, 0.2, 8, 0, kNone).S(kNimbet, 2912, 0.4, 8, 5, kNone)
        .S(kStop, 2832, 0.6, 8, 0, kNone).S(kStop, 2992, 0.6, 8, 0, kNone)
        .S(kStop, 3072, 0.2, 8, 0, kNone).S(kStop, 2912, 0.4, 8, 0, kNone)
        .S(kStop, 2752, 0.6, 8, 0, kNone)
        .S(kMeltingT, 2112, 0.15, 4, 0, kNone)                                                // slow
        .S(kStop, 3072, 0.4, 8, 0, kNone).S(kStop, 3012, 0.6, 8, 0, kNone)                    // grid
        .S(kStop, 2992, 0.8, 8, 0, kNone).S(kStop, 3152, 0.8, 8, 0, kNone)
        .S(kStop, 3232, 0.4, 8, 0, kNone).S(kNimbet, 3072, 0.6, 8, 5, kNone)
        .S(kStop, 2912, 0.8, 8, 0, kNone).S(kStop, 2912, 0.4, 8, 0, kNone)
        .S(kStop, 2912, 0.4, 8, 0, kNone).S(kStop, 2912, 0.6, 8, 0, kNone)
        .S(kStop, 2912, 0.8, 8, 0, kNone)
        .S(kSleepingA, 3152, 0.35, 8, 3, kSnake).S(kPrison, 2992, 0.35, 8, 3, kSnake)         // cluster
        .S(kNimbet, 3152, 0.35, 8, 3, kSnake).S(kPrison, 3312, 0.35, 8, 3, kSnake)
        .S(kSleepingA, 3272, 0.35, 8, 3, kSnake);
    // The closing segment starts again at 1.2 W, which is 1152. It begins with a formation, so the
    // first closing entry named in the mission table, a kSleepingA at y 0.1 and speed 4, is that
    // formation's first entry.
    close.F(&PS::PatNoAScattered2, 1152, 4)
        .F(&PS::PatNoAFullHHoleTop, 4112, 8)
        .S(kNimbet, 4432, 0.5, 8, -3, kNone)
        .F(&PS::PatNoAFullHHoleDown, 4752, 8)
        .S(kSofa, 5072, 0.7, 8, 0, kNone)
        .S(kMeltingT, 5392, 0.5, 8, 0, kNone).S(kMeltingT, 5392, 0.8, 8, 0, kNone)
        .S(kNimbet, 5552, 0.15, 8, 0, kSnake)
        .S(kMeltingT, 5872, 0.2, 8, 0, kNone).S(kMeltingT, 5872, 0.5, 8, 0, kNone)
        .S(kNimbet, 3632, 0.85, 8, 0, kAlt).S(kPrison, 3792, 0.8, 8, 0, kNone)
        .S(kFire, 4112, 0.5, 8, 0, kNone).S(kFire, 3872, 0.35, 8, 0, kNone)                   // fire balls
        .S(kFire, 3872, 0.65, 8, 0, kNone).S(kBulb, 3552, 0.4, 8, 0, kNone)
        .S(kFire, 3632, 0.2, 8, 0, kNone).S(kFire, 3632, 0.8, 8, 0, kNone)
        .S(kFire, 3392, 0.05, 8, 0, kNone).S(kFire, 3392, 0.95, 8, 0, kNone)
        .S(kFire, 3312, 0.2, 8, 0, kNone).S(kFire, 3312, 0.8, 8, 0, kNone)
        .S(kFire, 3552, 0.35, 8, 0, kNone).S(kFire, 3552, 0.65, 8, 0, kNone)
        .S(kFire, 3472, 0.5, 8, 0, kNone).S(kFire, 3392, 0.4, 8, 0, kNone)
        .S(kFire, 3392, 0.6, 8, 0, kNone).S(kFire, 3552, 0.3, 8, 0, kNone)
        .S(kFire, 3552, 0.5, 8, 0, kNone).S(kFire, 3192, 0.7, 8, 0, kNone)
        .S(kNimbet, 3352, 0.35, 8, 0, kSnake);
    ExpectMission(13, 1, open, close);
}

// The one mission that opens at 1.5 W.
TEST(Stages13to14Figures, Planet13Mission6) {
    ScreenScope screen(960, 640);
    Figures open(13), close(13);
    // The first x is 1.5 W plus the two distances 320 and 160: 1440 + 480 = 1920. The maze further
    // down runs backwards from 3280 to 1280, so its later entries in the list reach the screen
    // first.
    open.S(kMeltingT, 1920, 0.5, 20, 0, kNone).S(kMeltingT, 2080, 0.2, 20, 0, kNone)         // fast group
        .S(kMeltingT, 2080, 0.8, 20, 0, kNone).S(kSleepingA, 2240, 0.6, 20, 5, kAlt)
        .S(kSleepingA, 2320, 0.4, 20, -5, kSnake).S(kNimbet, 2560, 0.4, 20, -3, kSnake)
        .S(kMeltingT, 1920, 0.15, 8, 0, kSnake)
        .F(&PS::PatUpBox, 2080, 8).F(&PS::PatDiagR, 2640, 8)
        .S(kMeltingT, 3280, 0.7, 8, 0, kSnake)
        .F(&PS::PatDownBox, 3440, 8).F(&PS::PatNoASnakeShoot, 3920, 8)
        .S(kStop, 3280, 0.2, 12, 5, kNone).S(kStop, 3120, 0.4, 12, 5, kNone)                  // maze
        .S(kStop, 3000, 0.6, 12, 5, kNone).S(kStop, 3000, 0.6, 12, 5, kNone)
        .S(kRefill, 2840, 0.4, 12, 5, kNone).S(kStop, 2840, 0.2, 12, 5, kNone)
        .S(kNimbet, 2680, 0.4, 12, 5, kNone).S(kStop, 2660, 0.6, 12, 5, kNone)
        .S(kStop, 2820, 0.2, 12, 5, kNone).S(kSleepingA, 2700, 0.4, 12, 5, kNone)
        .S(kStop, 2660, 0.2, 12, 5, kNone).S(kStop, 2460, 0.4, 12, 5, kNone)
        .S(kStop, 2140, 0.6, 12, 5, kNone).S(kStop, 2100, 0.8, 12, 5, kNone)
        .S(kSleepingA, 2180, 0.6, 12, 5, kNone).S(kStop, 1780, 0.8, 12, 5, kNone)
        .S(kStop, 1940, 0.4, 12, 5, kNone).S(kNimbet, 1860, 0.6, 12, 5, kNone)
        .S(kStop, 1460, 0.8, 12, 5, kNone).S(kStop, 1460, 0.4, 12, 5, kNone)
        .S(kSleepingA, 1280, 0.6, 12, 5, kNone).S(kStop, 1440, 0.4, 12, 5, kNone)
        .S(kStop, 1400, 0.6, 12, 5, kNone).S(kStop, 1280, 0.8, 12, 5, kNone)
        .F(&PS::PatNoAPBreak, 1280, 8)
        .S(kMeltingT, 1600, 0.25, 12, 0, kNone).S(kMeltingT, 1480, 0.75, 12, 0, kNone)
        .S(kPencil, 1480, 0.4, 12, 0, kNone).S(kPencil, 1480, 0.6, 12, 0, kNone)
        .S(kStop, 1800, 0.1, 12, 0, kNone).S(kTraffic, 1800, 0.5, 12, 0, kNone)
        .S(kTraffic, 1780, 0.8, 12, 0, kNone).S(kStop, 2100, 0.9, 12, 0, kNone)
        .S(kTraffic, 1620, 0.2, 12, 0, kNone).S(kTraffic, 1580, 0.5, 12, 0, kNone)
        .S(kRock, 1820, 0.25, 12, 5, kNone).S(kRock, 1780, 0.5, 12, 0, kNone)
        .S(kRock, 1700, 0.75, 12, -5, kNone)
        .S(kSleepingA, 1860, 0.15, 12, 0, kSnake).S(kSleepingA, 1860, 0.85, 12, 0, kAlt)
        .S(kNimbet, 2020, 0.25, 12, 0, kSnake).S(kRefill, 1860, 0.75, 12, 0, kAlt)
        .S(kSleepingA, 2180, 0.4, 12, 5, kNone).S(kSleepingA, 2180, 0.6, 12, 5, kNone)        // block
        .S(kSleepingA, 2100, 0.8, 12, 5, kNone).S(kSleepingA, 2020, 0.4, 12, 5, kNone)
        .S(kPrison, 1980, 0.6, 12, -5, kNone).S(kSleepingA, 2140, 0.4, 12, 5, kNone)
        .S(kNimbet, 2140, 0.6, 12, 5, kNone).S(kSleepingA, 2140, 0.8, 12, 5, kNone)
        .S(kSleepingA, 2300, 0.8, 12, 5, kNone).S(kPrison, 2220, 0.6, 12, 5, kNone)
        .S(kSleepingA, 2220, 0.4, 12, 5, kNone).S(kSleepingA, 2060, 0.6, 12, 5, kNone)
        .S(kSleepingA, 2060, 0.8, 12, 5, kNone).S(kSleepingA, 2020, 0.2, 12, 5, kNone)
        .S(kSleepingA, 2180, 0.2, 12, 5, kNone).S(kPrison, 2100, 0.4, 12, 5, kNone)
        .S(kSleepingA, 2180, 0.2, 12, 5, kNone).S(kNimbet, 2060, 0.4, 12, 5, kNone)
        .S(kSleepingA, 2060, 0.6, 12, 5, kNone).S(kSleepingA, 2220, 0.6, 12, 5, kNone)
        .S(kPrison, 2220, 0.4, 12, 5, kNone).S(kSleepingA, 2300, 0.2, 12, 5, kNone)
        .S(kSleepingA, 2260, 0.4, 12, 5, kNone).S(kSleepingA, 1980, 0.6, 12, 5, kNone)
        .S(kSleepingA, 2620, 0.25, 12, 0, kSnake).S(kSleepingA, 2260, 0.45, 12, 0, kSnake)    // snaking block
        .S(kSleepingA, 2220, 0.65, 12, 0, kSnake).S(kMeltingT, 2380, 0.25, 12, 0, kSnake)
        .S(kMeltingT, 2220, 0.45, 12, 0, kSnake).S(kMeltingT, 2220, 0.65, 12, 0, kSnake)
        .S(kPrison, 2460, 0.25, 12, 0, kSnake).S(kNimbet, 2460, 0.45, 12, 0, kSnake)
        .S(kPrison, 2460, 0.65, 12, 0, kSnake).S(kSleepingA, 2620, 0.25, 12, 0, kSnake)
        .S(kSleepingA, 2620, 0.45, 12, 0, kSnake).S(kSleepingA, 2460, 0.65, 12, 0, kSnake)
        .S(kMeltingT, 2700, 0.2, 12, 0, kSnake).S(kMeltingT, 2700, 0.45, 12, 0, kSnake)
        .S(kMeltingT, 2690, 0.7, 12, 0, kSnake);
    // The cursor is back at 1152 here. The list ends with a formation at speed 20 placed on the
    // last cluster's x, 4552, and that formation supplies the last entry the mission table
    // expects.
    close.S(kNimbet, 1152, 0.7, 20, 3, kNone).S(kNimbet, 1632, 0.35, 20, 3, kNone)
        .F(&PS::PatStageChecker, 1952, 12)
        .F(&PS::PatNoAFullHHoleTop, 3312, 12)
        .S(kRefill, 3312, 0.3, 12, 3, kNone).S(kPrison, 3472, 0.2, 12, -3, kSnake)
        .S(kTv, 3792, 0.5, 12, 3, kNone)
        .F(&PS::PatNoAFullHHoleDown, 4112, 12)
        .S(kNimbet, 4112, 0.7, 12, 3, kNone).S(kPrison, 4272, 0.6, 12, 5, kSnake)
        .S(kWasher, 4592, 0.4, 12, 5, kSnake).S(kMeltingT, 4272, 0.2, 12, 0, kNone)
        .S(kMeltingT, 3992, 0.8, 12, 0, kNone)
        .S(kNimbet, 3032, 0.5, 12, -3, kNone).S(kPrison, 3192, 0.4, 12, -5, kSnake)
        .S(kSleepingA, 3432, 0.6, 12, 0, kAlt).S(kSleepingA, 3432, 0.4, 12, 0, kSnake)
        .F(&PS::PatNoASnakeShoot, 3432, 8)
        .S(kNimbet, 2792, 0.4, 12, 0, kSnake).S(kLog, 2952, 0.5, 12, 0, kNone)
        .S(kRock, 2792, 0.3, 12, 5, kNone).S(kRock, 2552, 0.7, 12, 5, kNone)
        .S(kTv, 2712, 0.1, 12, 3, kNone).S(kTv, 2712, 0.9, 12, 3, kNone)
        .S(kTissue, 2712, 0.5, 12, 5, kNone).S(kRock, 2952, 0.3, 12, 5, kNone)
        .S(kRock, 2792, 0.7, 12, 5, kNone).S(kNimbet, 2312, 0.6, 12, 5, kAlt)
        .S(kStop, 2232, 0.5, 12, 0, kNone)
        .F(&PS::PatNoAPBreak, 1912, 4)
        .S(kTv, 1272, 0.9, 8, 5, kNone).S(kTv, 1432, 0.7, 8, 5, kNone)
        .S(kTv, 1592, 0.5, 8, 5, kNone).S(kTv, 1752, 0.3, 8, 5, kNone)
        .S(kTissue, 1912, 0.3, 8, 5, kNone).S(kTissue, 1672, 0.3, 8, 5, kNone)
        .S(kTissue, 1832, 0.3, 8, 5, kNone).S(kNimbet, 1832, 0.1, 8, 5, kNone)
        .S(kBulb, 2152, 0.1, 8, 5, kNone).S(kBulb, 1832, 0.3, 8, 5, kNone)
        .S(kBulb, 1752, 0.5, 8, 5, kNone).S(kBulb, 1752, 0.7, 8, 5, kNone)
        .S(kRock, 1832, 0.7, 8, 5, kNone).S(kRock, 1912, 0.7, 8, 5, kNone)
        .S(kRock, 1832, 0.7, 8, 5, kNone).S(kNimbet, 1672, 0.9, 8, 5, kNone)
        .F(&PS::PatNoASnakeShoot, 2312, 8)
        .S(kNimbet, 1912, 0.2, 12, 5, kNone).S(kWasher, 2232, 0.5, 12, -3, kNone)            // zigzag
        .S(kNimbet, 2232, 0.8, 12, 5, kNone).S(kSofa, 2552, 0.5, 12, 5, kNone)
        .S(kNimbet, 2792, 0.2, 12, 5, kNone).S(kFridge, 3112, 0.5, 12, 0, kNone)
        .S(kNimbet, 3432, 0.8, 12, 5, kNone).S(kWheel, 3752, 0.4, 12, 15, kSnake)
        .S(kNimbet, 4072, 0.2, 12, 5, kNone)
        .S(kFridge, 4712, 0.3, 12, 0, kNone).S(kPencil, 4552, 0.8, 12, 0, kNone)             // last cluster
        .S(kCola, 4392, 0.9, 12, 0, kNone).S(kNimbet, 4392, 0.45, 12, 3, kNone)
        .S(kCola, 4552, 0.2, 12, 0, kSnake).S(kPencil, 4552, 0.5, 12, 0, kAlt)
        .F(&PS::PatNoAScattered2, 4552, 20);
    ExpectMission(13, 6, open, close);
}

TEST(Stages13to14Figures, Planet14Mission1) {
    ScreenScope screen(960, 640);
    Figures open(14), close(14);
    // The trio stands on one x with rotations 3, -3 and 3. In the corridors each Nimbet sits
    // halfway between two tubes 160 apart, such as 1552 between 1472 and 1632.
    open.S(kRoach, 1152, 0.2, 8, 3, kNone).S(kRoach, 1152, 0.5, 8, -3, kNone)                // trio
        .S(kRoach, 1152, 0.8, 8, 3, kNone)
        .S(kTube, 1312, 0.8, 8, 0, kNone).S(kTube, 1472, 0.8, 8, 0, kNone)                    // corridors
        .S(kNimbet, 1552, 0.8, 8, 0, kNone).S(kTube, 1632, 0.8, 8, 0, kNone)
        .S(kTube, 1792, 0.2, 8, 0, kNone).S(kTube, 1952, 0.2, 8, 0, kNone)
        .S(kNimbet, 2032, 0.2, 8, 0, kNone).S(kTube, 2112, 0.2, 8, 0, kNone)
        .S(kTube, 2272, 0.2, 8, 0, kNone).S(kTube, 2432, 0.2, 8, 0, kNone)
        .S(kNimbet, 2512, 0.2, 8, 0, kNone).S(kTube, 2592, 0.2, 8, 0, kNone);
    // Ten tubes 240 apart, from 2832 to 4992, counted on from the last corridor tube at 2592. That
    // is why k starts at 1: starting at 0 would put a tube on that tube's x.
    for (int k = 1; k <= 10; ++k) open.S(kTube, 2592 + 240 * k, 0.95, 8, 0, kNone);        // low row
    // x falls back from 4992 to 1536, so this group reaches the screen while the low row is still
    // on its way. Both move at speed 8, and the smaller x arrives first.
    open.F(&PS::PatVUp, 1536, 8)
        .S(kRoach, 2336, 0.35, 8, -3, kNone).S(kRoach, 2256, 0.55, 8, 3, kNone)
        .S(kNimbet, 2016, 0.45, 8, 0, kNone)
        .F(&PS::PatNoASnakeShoot, 2016, 8)
        .S(kBulb, 2256, 0.15, 10, 3, kNone).S(kBulb, 2096, 0.25, 10, 3, kNone)
        .S(kBulb, 2096, 0.35, 10, 3, kNone).S(kNimbet, 2136, 0.25, 10, 0, kNone)
        .S(kBulb, 2216, 0.65, 10, 3, kNone).S(kBulb, 2216, 0.75, 10, 3, kNone)
        .S(kBulb, 2216, 0.85, 10, 3, kNone).S(kNimbet, 2256, 0.85, 10, 0, kNone)
        .S(kRoach, 2576, 0.55, 10, -3, kNone).S(kRoach, 2416, 0.75, 10, 3, kNone)
        .S(kNimbet, 2256, 0.65, 10, 0, kNone)
        .S(kRoach, 2496, 0.75, 10, -3, kNone).S(kRoach, 2496, 0.95, 10, 3, kNone)
        .S(kNimbet, 2496, 0.85, 10, 0, kNone);
    // The two bulbs stand twice as far out as the roaches but move at 20 instead of 8. At those
    // speeds they need about 115 frames to x 0 against 144 for the roaches, so they overtake them
    // on the way.
    close.S(kRoach, 1152, 0.2, 8, 3, kNone).S(kRoach, 1152, 0.5, 8, -3, kNone)
        .S(kRoach, 1152, 0.8, 8, 3, kNone)
        .S(kBulb, 2304, 0.35, 20, 3, kNone).S(kBulb, 2304, 0.65, 20, 3, kNone)
        .F(&PS::PatNoAScattered2, 2112, 10).F(&PS::PatNoAScattered2, 2992, 10)
        .S(kNimbet, 1152, 0.2, 10, 0, kNone).S(kNimbet, 1312, 0.6, 10, 0, kNone)
        .S(kNimbet, 1392, 0.2, 10, 0, kNone).S(kNimbet, 1552, 0.8, 10, 0, kNone)
        .S(kNimbet, 1712, 0.4, 10, 0, kNone);
    ExpectMission(14, 1, open, close);
}

TEST(Stages13to14Figures, Planet14Mission6) {
    ScreenScope screen(960, 640);
    Figures open(14), close(14);
    // The positions are those of mission 14-1, but several tubes and Nimbets now move. The
    // movement differs from entry to entry, so it cannot be copied across a whole group.
    open.S(kRoach, 1152, 0.2, 8, 3, kNone).S(kRoach, 1152, 0.5, 8, -3, kNone)                // column
        .S(kRoach, 1152, 0.8, 8, 3, kNone)
        .S(kTube, 1312, 0.8, 8, 0, kAlt).S(kTube, 1472, 0.8, 8, 0, kNone)                     // groups
        .S(kNimbet, 1552, 0.8, 8, 0, kAlt).S(kTube, 1632, 0.8, 8, 0, kAlt)
        .S(kTube, 1792, 0.2, 8, 0, kSnake).S(kTube, 1952, 0.2, 8, 0, kNone)
        .S(kNimbet, 2032, 0.2, 8, 0, kSnake).S(kTube, 2112, 0.2, 8, 0, kNone)
        .S(kTube, 2272, 0.2, 8, 0, kSnake).S(kTube, 2432, 0.2, 8, 0, kNone)
        .S(kNimbet, 2512, 0.2, 8, 0, kSnake).S(kTube, 2592, 0.2, 8, 0, kSnake);
    // The same ten positions as in mission 14-1, now snaking. Only the movement differs.
    for (int k = 1; k <= 10; ++k) open.S(kTube, 2592 + 240 * k, 0.95, 8, 0, kSnake);       // bottom row
    open.F(&PS::PatVUp, 1536, 14);
    // Six Nimbets 192 apart, from 1440 to 2400. They are the only entries with the kBig movement
    // in this mission, which is where the 6 in its movement tally comes from.
    for (int k = 0; k < 6; ++k) open.S(kNimbet, 1440 + 192 * k, 0.8, 8, 0, kBig);          // wave
    // Near the end, five entries share the point 4912, 0.5: four kBulb and one kRefill. With the
    // five bulbs before them they make up the ten entries at speed 40 in the tally, so none of
    // them is a copying slip.
    open.F(&PS::PatVDown, 1344, 14)
        .S(kRoach, 1440, 0.35, 8, -3, kNone).S(kRoach, 1360, 0.55, 8, 3, kNone)
        .S(kNimbet, 1120, 0.45, 8, 0, kNone)
        .F(&PS::PatNoASnakeShoot, 1120, 8)
        .S(kRoach, 1920, 0.2, 12, -3, kNone).S(kRoach, 1760, 0.4, 12, 3, kNone)
        .S(kBulb, 2000, 0.15, 12, 3, kNone).S(kBulb, 1840, 0.25, 12, 3, kNone)
        .S(kBulb, 1840, 0.35, 12, 3, kNone).S(kNimbet, 1880, 0.25, 12, 0, kNone)
        .S(kBulb, 1960, 0.2, 12, 3, kNone).S(kBulb, 2040, 0.65, 12, 3, kNone)
        .S(kBulb, 2040, 0.75, 12, 3, kNone).S(kBulb, 2040, 0.85, 12, 3, kNone)
        .S(kNimbet, 2080, 0.85, 12, 0, kNone)
        .S(kRoach, 2400, 0.35, 12, -3, kNone).S(kRoach, 2400, 0.35, 12, 3, kNone)
        .S(kNimbet, 2400, 0.35, 12, 0, kNone)
        .S(kRoach, 2880, 0.85, 12, -3, kNone).S(kRoach, 2800, 0.85, 12, 3, kNone)
        .S(kNimbet, 2960, 0.85, 12, 0, kNone)
        .F(&PS::PatStraightMid, 2960, 20).F(&PS::PatStraightTop, 3440, 20)
        .F(&PS::Pat5WallF, 3120, 14)
        .S(kTube, 3040, 0, 12, 0, kSnake).S(kTube, 3200, 0.8, 12, 0, kSnake)                 // zigzag
        .S(kNimbet, 3200, 0.1, 12, 0, kSnake).S(kTube, 3120, 0.8, 12, 0, kSnake)
        .S(kTube, 3280, 0, 12, 0, kSnake).S(kNimbet, 3280, 0.8, 12, 0, kSnake)
        .S(kTube, 3440, 0, 12, 0, kSnake).S(kTube, 3440, 0.8, 12, 0, kSnake)
        .S(kNimbet, 3440, 0.1, 12, 0, kSnake).S(kTube, 3600, 0.8, 12, 0, kSnake)
        .S(kTube, 3760, 0, 12, 0, kSnake).S(kNimbet, 3760, 0.8, 12, 0, kSnake)
        .S(kTube, 3920, 0, 12, 0, kSnake).S(kTube, 4080, 0.8, 12, 0, kSnake)
        .S(kNimbet, 4080, 0.1, 12, 0, kSnake)
        .S(kBulb, 4080, 0.5, 40, 1, kNone).S(kBulb, 3840, 0.5, 40, 1, kNone)                  // racing bulbs
        .S(kBulb, 3600, 0.5, 40, 1, kNone).S(kBulb, 3760, 0.5, 40, 1, kNone)
        .S(kBulb, 2032, 0.5, 40, 1, kNone).S(kBulb, 4912, 0.5, 40, 1, kNone)
        .S(kBulb, 4912, 0.5, 40, 1, kNone).S(kBulb, 4912, 0.5, 40, 1, kNone)
        .S(kBulb, 4912, 0.5, 40, 1, kNone).S(kRefill, 4912, 0.5, 40, 1, kNone)
        .F(&PS::Pat32X2, 4592, 28)
        .S(kTube, 4632, 0.5, 28, 0, kNone).F(&PS::Pat32X2, 4632, 28);
    // Three fields follow one another, each starting again at 1152, with similar but not equal
    // entries. The Nimbet at 1312 in the third field has speed 12 among neighbours at 14, and the
    // speed tally counts it as such.
    close.S(kRoach, 1152, 0.2, 10, 3, kNone).S(kRoach, 1152, 0.5, 10, -3, kNone)
        .S(kRoach, 1152, 0.8, 10, 3, kNone)
        .S(kBulb, 2304, 0.35, 20, 3, kNone).S(kBulb, 2304, 0.65, 20, 3, kNone)
        .F(&PS::PatNoAScattered2, 2112, 10).F(&PS::PatNoAScattered2, 2992, 10)
        .S(kBulb, 1152, 0.1, 14, 0, kNone).S(kNimbet, 1312, 0.3, 14, 0, kNone)
        .S(kBulb, 1392, 0.5, 14, 0, kNone).S(kNimbet, 1552, 0.7, 14, 0, kNone)
        .S(kNimbet, 1712, 0.9, 14, 0, kNone)
        .F(&PS::PatNoAScattered2, 1712, 10)
        .S(kNimbet, 1152, 0.5, 14, -3, kNone).S(kBulb, 1312, 0.3, 14, -3, kNone)
        .S(kNimbet, 1472, 0.1, 14, 3, kNone).S(kNimbet, 1632, 0.9, 14, 1, kNone)
        .S(kBulb, 1792, 0.7, 14, 0, kNone).S(kBulb, 1792, 0.2, 14, 1, kNone)
        .S(kNimbet, 1952, 0.5, 14, 0, kNone).S(kPrison, 2032, 0.2, 14, -1, kNone)
        .S(kTissue, 2192, 0.4, 14, 3, kNone).S(kBulb, 2352, 0.8, 14, 0, kNone)
        .F(&PS::PatNoAScattered2, 1536, 10)
        .S(kNimbet, 1152, 0.4, 14, -3, kNone).S(kNimbet, 1312, 0.2, 12, -3, kNone)
        .S(kTissue, 1472, 0.8, 14, 3, kNone).S(kBulb, 1632, 0.2, 14, 1, kNone)
        .S(kTissue, 1792, 0.4, 14, 0, kNone).S(kBulb, 1792, 0.2, 14, 1, kNone)
        .S(kNimbet, 1952, 0.6, 14, 0, kNone).S(kPrison, 2032, 0.2, 14, -1, kNone)
        .S(kTissue, 2192, 0.4, 14, 3, kNone).S(kBulb, 2352, 0.8, 14, 0, kNone)
        .F(&PS::PatNoAFullHDiag2M, 2432, 14).F(&PS::PatNoAFullHDiag2M, 3072, 14)
        .S(kBulb, 2592, 0.2, 14, 1, kNone).S(kNimbet, 2752, 0.6, 14, 0, kNone)
        .F(&PS::PatDiagL, 2752, 14)
        .S(kPrison, 2832, 0.2, 14, -1, kNone).S(kTissue, 2992, 0.4, 14, 3, kNone)
        .S(kBulb, 3152, 0.8, 14, 0, kNone);
    ExpectMission(14, 6, open, close);
}

// clang-format on

// ---- tallies of the single placements ----

// Design units at 960 x 640 (speeds and degrees per frame are whole there).
int Key(double v) {
    // Rounds to the nearest whole number so that a stored 7.9999999 counts as 8; a plain cast
    // would make it 7 and split one speed over two keys. Negative rotations such as -3 round the
    // same way.
    return static_cast<int>(std::lround(v));
}

// Counts of one list of entries under four separate keys. Positions are left out, so the same
// tally fits a formation wherever it was placed.
struct Tally {
    std::map<std::string, int> names;
    std::map<int, int> speeds, degrees, moves;

    // times is 1 for an entry of the record and -1 for an entry of a formation, so one method both
    // fills the tally and takes the formations out again.
    void Add(const Entry& e, int times) {
        // A missing key starts at 0, so taking away something that was never placed leaves a
        // negative count. The test looks for exactly that.
        names[e.name] += times;
        speeds[Key(e.speed)] += times;
        degrees[Key(e.degrees)] += times;
        moves[e.movement] += times;
    }
};

// There is no start x, because a tally ignores positions. The speed matters: a formation listed at
// the wrong speed would leave one speed too high and another below zero.
struct FormationCall {
    Formation formation;
    double speed;  // design units
};

// The design's tallies of a mission's single placements: the scripted entries less those of
// its formations. An empty map is a tally the design does not give; `names` may be partial.
struct TallyCase {
    const char* label;
    int32_t planet, mission;
    // A formation placed several times is listed as many times, since each listing takes away one
    // copy.
    std::vector<FormationCall> formations;
    std::map<std::string, int> names;
    // When false, only the listed names are compared and the others may have whatever count they
    // have. A listed 0 then means that the name must not occur as a single placement.
    bool namesComplete;
    std::map<int, int> speeds;
    // Must be in ascending order without repeats, because it is compared with the keys of a map,
    // which come out sorted.
    std::vector<int> speedSet;  // where the design lists the speeds without counts
    // An empty map skips its check instead of demanding that nothing was counted, so a row without
    // these figures says nothing about rotation or movement.
    std::map<int, int> degrees, moves;
};

void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.label;
}

// Adds up the scripted entries, then builds each listed formation alone and subtracts it. In
// mission 13-1, 113 entries less 15 random ones leave 98; the six formations take away 34, and 64
// single placements remain. The caller must have set the design canvas.
Tally SingleTally(const TallyCase& c) {
    const LevelRecord r = Build(c.planet, c.mission);
    Tally t;
    for (size_t i = 0; i < r.obsName.size(); ++i)
        if (Scripted(r, i)) t.Add(EntryAt(r, i), 1);
    for (const FormationCall& f : c.formations) {
        // Each formation gets its own record. Start x 0 will do, because only names, speeds,
        // rotations and movements are counted.
        BuiltRecord b(c.planet);
        (b.ps.*f.formation)(0, 0, f.speed);
        for (size_t i = 0; i < b.Size(); ++i) t.Add(EntryAt(b.rec, i), -1);
    }
    return t;
}

// clang-format off
const FormationCall kScatter10{&PS::PatNoAScattered2, 10};
// The rows give expected counts after the formations are taken out, so a script change that turns
// single entries into a formation needs changes in two columns. Braces left empty switch the check
// for that column off.
const TallyCase kTallies[] = {
    {"p13m1", 13, 1,
     {{&PS::PatStraightDown, 8}, {&PS::PatStraightTop, 8}, {&PS::Pat3WallF, 8}, {&PS::PatNoAScattered2, 4},
      {&PS::PatNoAFullHHoleTop, 8}, {&PS::PatNoAFullHHoleDown, 8}},
     {{kStop, 20}, {kFire, 17}, {kMeltingT, 9}, {kNimbet, 8}, {kSleepingA, 5}, {kPrison, 3}, {kBulb, 1}, {kSofa, 1}}, true,
     {{8, 62}, {4, 2}}, {}, {}, {}},
    {"p13m2", 13, 2,
     {{&PS::PatStraightDown, 12}, {&PS::PatStraightTop, 12}, {&PS::Pat3WallF, 8}, {&PS::PatArrowLeft, 8},
      {&PS::PatNoAFullHHoleDown, 8}, {&PS::PatNoAFullHHoleMid, 8}, {&PS::PatNoAFullHHoleTop, 8}, {&PS::PatNoAScattered2, 12}},
     {{kStop, 20}, {kFire, 17}, {kMeltingT, 15}, {kSleepingA, 10}, {kNimbet, 9}, {kTraffic, 3}, {kRock, 3}, {kPrison, 3},
      {kTissue, 2}, {kWheel, 2}, {kTv, 2}, {kSofa, 2}, {kFridge, 2}, {kLog, 2}, {kBulb, 1}}, true,
     {{8, 66}, {12, 21}, {4, 6}}, {}, {}, {}},
    {"p13m3", 13, 3,
     {{&PS::PatStraightDown, 8}, {&PS::PatStraightMid, 8}, {&PS::PatStraightTop, 8}, {&PS::PatNoASnakeShoot, 8},
      {&PS::PatArrowLeft, 12}, {&PS::PatNoAFullHHoleDown, 8}, {&PS::PatNoAFullHHoleTop, 8}, {&PS::PatNoAFullHHoleMid, 8},
      {&PS::PatNoASnakeShoot, 8}},
     {{kStop, 20}, {kMeltingT, 14}, {kSleepingA, 13}, {kFire, 9}, {kTissue, 9}, {kNimbet, 8}, {kRock, 5}, {kPrison, 5},
      {kTv, 4}, {kTraffic, 3}, {kWheel, 3}, {kFridge, 2}, {kSofa, 2}, {kLog, 2}, {kWasher, 1}, {kBulb, 1}, {kRefill, 1}}, true,
     {{8, 87}, {12, 11}, {20, 4}}, {}, {}, {}},
    {"p13m4", 13, 4,
     {{&PS::PatBoxDown, 8}, {&PS::PatStraightMid, 8}, {&PS::PatBoxUp, 8}, {&PS::PatNoASnakeShoot, 8},
      {&PS::PatArrowLeft, 12}, {&PS::PatNoAFullHHoleDown, 8}, {&PS::PatNoAFullHHoleTop, 8}, {&PS::PatNoASnakeShoot, 8},
      {&PS::PatVUp, 8}, {&PS::PatVDown, 8}},
     {{kStop, 20}, {kSleepingA, 20}, {kMeltingT, 15}, {kRock, 12}, {kTissue, 9}, {kNimbet, 7}, {kPrison, 7}, {kTraffic, 3},
      {kTv, 3}, {kWheel, 3}, {kRefill, 2}, {kFridge, 2}, {kSofa, 2}, {kLog, 2}}, true,
     {{12, 74}, {8, 27}, {20, 6}}, {}, {}, {}},
    {"p13m5", 13, 5,
     {{&PS::PatBoxUp, 8}, {&PS::PatStraightMid, 8}, {&PS::PatBoxDown, 8}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatNoAPBreak, 8},
      {&PS::PatArrowLeft, 12}, {&PS::PatNoAFullHHoleTop, 12}, {&PS::PatNoAFullHHoleDown, 12}, {&PS::PatNoASnakeShoot, 8},
      {&PS::PatNoAPBreak, 8}, {&PS::PatNoAScattered2, 12}},
     {{kSleepingA, 26}, {kMeltingT, 16}, {kStop, 12}, {kTv, 3}, {kTraffic, 2}, {kSofa, 2}, {kFridge, 2}, {kTissue, 1},
      {kWasher, 1}, {kPencil, 3}, {kCola, 2}, {kRock, 9}, {kLog, 1}, {kNimbet, 14}, {kRefill, 4}, {kPrison, 8}}, true,
     {{12, 86}, {8, 8}, {20, 7}, {10, 5}}, {},
     {{0, 48}, {5, 38}, {3, 9}, {-3, 5}, {-5, 4}, {15, 1}, {-10, 1}},
     {{kNone, 69}, {kSnake, 27}, {kAlt, 10}}},
    {"p13m6", 13, 6,
     {{&PS::PatUpBox, 8}, {&PS::PatDiagR, 8}, {&PS::PatDownBox, 8}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatNoAPBreak, 8},
      {&PS::PatStageChecker, 12}, {&PS::PatNoAFullHHoleTop, 12}, {&PS::PatNoAFullHHoleDown, 12}, {&PS::PatNoASnakeShoot, 8},
      {&PS::PatNoAPBreak, 4}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatNoAScattered2, 20}},
     {{kSleepingA, 33}, {kMeltingT, 15}, {kStop, 21}, {kTv, 7}, {kTraffic, 4}, {kTissue, 4}, {kBulb, 4}, {kWasher, 2},
      {kFridge, 2}, {kSofa, 1}, {kWheel, 1}, {kPencil, 4}, {kCola, 2}, {kRock, 10}, {kLog, 1}, {kNimbet, 21}, {kRefill, 3},
      {kPrison, 9}}, true,
     {{12, 118}, {8, 18}, {20, 8}}, {},
     {{5, 79}, {0, 48}, {3, 8}, {-5, 4}, {-3, 4}, {15, 1}},
     {{kNone, 109}, {kSnake, 29}, {kAlt, 6}}},
    {"p14m1", 14, 1,
     {{&PS::PatVUp, 8}, {&PS::PatNoASnakeShoot, 8}, kScatter10, kScatter10},
     {{kNimbet, 13}, {kPrison, 0}, {kRefill, 0}}, false,
     {}, {8, 10, 20}, {}, {}},
    {"p14m2", 14, 2,
     {{&PS::PatVUp, 8}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatStraightMid, 12}, {&PS::Pat5WallF, 12},
      kScatter10, kScatter10, kScatter10, kScatter10},
     {{kNimbet, 22}, {kPrison, 1}, {kRefill, 0}}, false,
     {}, {8, 10, 20}, {}, {}},
    {"p14m3", 14, 3,
     {{&PS::PatVUp, 8}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatStraightMid, 12}, {&PS::Pat5WallF, 12},
      kScatter10, kScatter10, kScatter10, kScatter10},
     {{kNimbet, 33}, {kPrison, 2}, {kRefill, 0}}, false,
     {}, {8, 10, 12, 14, 20}, {}, {}},
    {"p14m4", 14, 4,
     {{&PS::PatVUp, 14}, {&PS::PatVDown, 14}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatStraightMid, 20}, {&PS::Pat5WallF, 14},
      kScatter10, kScatter10, kScatter10, kScatter10},
     {{kTube, 29}, {kRoach, 14}, {kBulb, 24}, {kTissue, 4}, {kNimbet, 33}, {kPrison, 2}}, true,
     {}, {}, {}, {}},
    {"p14m5", 14, 5,
     {{&PS::PatVUp, 14}, {&PS::PatVDown, 14}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatStraightMid, 20}, {&PS::PatStraightTop, 20},
      {&PS::Pat5WallF, 14}, {&PS::Pat32X2, 28}, kScatter10, kScatter10, kScatter10, kScatter10,
      {&PS::PatNoAFullHDiag2M, 14}, {&PS::PatNoAFullHDiag2M, 14}},
     {{kTube, 29}, {kRoach, 14}, {kBulb, 25}, {kTissue, 5}, {kNimbet, 34}, {kRefill, 1}, {kPrison, 3}}, true,
     {}, {}, {}, {}},
    {"p14m6", 14, 6,
     {{&PS::PatVUp, 14}, {&PS::PatVDown, 14}, {&PS::PatNoASnakeShoot, 8}, {&PS::PatStraightMid, 20}, {&PS::PatStraightTop, 20},
      {&PS::Pat5WallF, 14}, {&PS::Pat32X2, 28}, {&PS::Pat32X2, 28}, kScatter10, kScatter10, kScatter10, kScatter10,
      {&PS::PatNoAFullHDiag2M, 14}, {&PS::PatNoAFullHDiag2M, 14}, {&PS::PatDiagL, 14}},
     {{kTube, 30}, {kRoach, 14}, {kBulb, 29}, {kTissue, 5}, {kNimbet, 30}, {kRefill, 1}, {kPrison, 3}}, true,
     {{8, 34}, {12, 33}, {14, 29}, {40, 10}, {10, 3}, {20, 2}, {28, 1}}, {},
     {{0, 62}, {3, 22}, {-3, 10}, {1, 15}, {-1, 3}},
     {{kNone, 73}, {kSnake, 30}, {kBig, 6}, {kAlt, 3}}},
};
// clang-format on

class Stages13to14Tally : public testing::TestWithParam<TallyCase> {};

TEST_P(Stages13to14Tally, SinglePlacementsMatchTheDesign) {
    const TallyCase& c = GetParam();
    ScreenScope screen(960, 640);
    // The keys are whole design units, which is why this runs at 960 x 640 only: at 1024 wide a
    // speed of 8 would be about 8.53 and round to 9.
    const Tally t = SingleTally(c);
    // No formation entry is left over: every formation the design lists was placed, at its speed.
    for (const auto& [name, n] : t.names) EXPECT_GE(n, 0) << name;
    // Rotations and movements have no such check of their own. Where a row gives them, the exact
    // comparison below finds a negative count as well.
    for (const auto& [speed, n] : t.speeds) EXPECT_GE(n, 0) << "speed " << speed;
    if (c.namesComplete) {
        // Names whose entries all came from formations remain in the map with a count of 0, so
        // zeros are dropped on both sides before comparing.
        EXPECT_EQ(NonZero(t.names), NonZero(c.names));
    } else {
        for (const auto& [name, n] : c.names) {
            // Looks the name up without inserting it, since the tally is constant here, and treats
            // an absent name as 0. That is how an expected 0 for kPrison passes in mission 14-1.
            const auto it = t.names.find(name);
            EXPECT_EQ(it == t.names.end() ? 0 : it->second, n) << name;
        }
    }
    if (!c.speeds.empty()) {
        // Zeros are dropped only on the counted side, so the speeds in the table must not list a
        // speed with count 0.
        EXPECT_EQ(NonZero(t.speeds), c.speeds);
    }
    if (!c.speedSet.empty()) {
        std::vector<int> got;
        // Collects the speeds still in use after the formations are gone. For mission 14-1 that
        // must be 8, 10 and 20, in this order.
        for (const auto& [speed, n] : NonZero(t.speeds)) got.push_back(speed);
        EXPECT_EQ(got, c.speedSet);
    }
    if (!c.degrees.empty()) {
        EXPECT_EQ(NonZero(t.degrees), c.degrees);
    }
    if (!c.moves.empty()) {
        EXPECT_EQ(NonZero(t.moves), c.moves);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Tally, testing::ValuesIn(kTallies),
                         [](const testing::TestParamInfo<TallyCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- entries on one point, and fixed offsets ----

// Pairs of entries that the design puts on one point of the 960 x 640 canvas; each stays an entry
// of its own.
struct PointCase {
    const char* label;
    int32_t planet, mission;
    // Indices into the whole record, with the smaller one first in each pair. Inserting an entry
    // in a script or changing the length of a random segment moves the later pairs of that
    // mission.
    std::vector<std::pair<size_t, size_t>> pairs;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.label;
}

// clang-format off
const PointCase kPoints[] = {
    {"p13m1", 13, 1, {{27, 28}, {29, 33}, {29, 43}, {29, 44}, {42, 46}, {47, 49}}},
    {"p13m2", 13, 2, {{26, 40}, {27, 31}, {38, 41}, {49, 53}, {55, 59}, {122, 123}}},
    {"p13m3", 13, 3, {{65, 67}, {66, 68}, {71, 73}, {172, 174}}},
    {"p13m4", 13, 4, {{38, 39}, {72, 76}, {79, 85}, {135, 154}}},
    {"p13m5", 13, 5, {{99, 102}, {211, 213}, {65, 71}, {2, 69}}},
    {"p13m6", 13, 6, {{0, 73}, {37, 38}, {47, 98}, {48, 94}, {49, 93}, {50, 81}, {96, 115}, {101, 111}, {102, 112},
                      {103, 110}, {106, 108}, {116, 125}, {118, 121}, {124, 127}, {211, 254}, {226, 256}, {234, 237},
                      {240, 242}, {267, 269}}},
    // Nimbets on snaking tubes, a still tube on the third; the row's end, the wall's middle sign
    {"p14m3", 14, 3, {{79, 80}, {82, 83}, {84, 85}, {85, 86}, {88, 89}, {91, 92}, {71, 81}, {73, 81}}},
    {"p14m4", 14, 4, {{66, 67}, {67, 68}, {104, 105}, {104, 106}, {104, 107}, {104, 108}}},
    {"p14m5", 14, 5, {{66, 67}, {67, 68}, {110, 111}, {110, 112}, {110, 113}, {110, 114}}},
    {"p14m6", 14, 6, {{66, 67}, {67, 68}, {110, 111}, {110, 112}, {110, 113}, {110, 114}, {123, 125}}},
};
// clang-format on

class Stages13to14Points : public testing::TestWithParam<PointCase> {};

TEST_P(Stages13to14Points, EntriesShareTheirPoint) {
    const PointCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.obsName.size(), static_cast<size_t>(r.numOfObs));
    for (const auto& [i, j] : c.pairs) {
        // Checking j is enough, because each pair in the table has its smaller index first.
        ASSERT_LT(j, r.obsName.size());
        // Both have to be scripted: a random entry could share a point in one build and not in the
        // next, and the case would then prove nothing.
        EXPECT_TRUE(Scripted(r, i) && Scripted(r, j)) << i << ", " << j;
        // Only the point is compared. Entries on one point may differ in name, speed or movement,
        // as the four bulbs and the refill at 4912 in mission 14-6 do.
        EXPECT_NEAR(r.obsX[i], r.obsX[j], 1e-6) << "entries " << i << " and " << j;
        EXPECT_NEAR(r.obsY[i], r.obsY[j], 1e-6) << "entries " << i << " and " << j;
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Points, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PointCase>& info) {
                             return std::string(info.param.label);
                         });

// Offsets that hold on every screen: entry j lies dx design pixels (scaled) plus raw pixels
// right of entry i, at the same y where sameY says so.
struct OffsetCase {
    const char* label;
    int32_t planet, mission;
    // j is measured from i and need not come later in the list: some rows have 59 and 58, where
    // the earlier entry lies further right.
    size_t i, j;
    // dx is multiplied by the width factor and raw is not. With -320 and -2 the offset is -322 on
    // the design canvas and about -343.33 at 1024 wide.
    double dx, raw;
    // False means that y is not looked at, not that the two must differ.
    bool sameY;
};

void PrintTo(const OffsetCase& c, std::ostream* os) {
    *os << c.label;
}

// Offsets in design pixels, negative to the left. The racing bulb's -1728 is 1.8 times the canvas
// width, the step from 3760 to 2032 in the figures of mission 14-6.
const OffsetCase kOffsets[] = {
    // disXExL plus two raw pixels back: 322 on the design canvas, not 640
    {"p13m3_raw_pixels", 13, 3, 83, 84, -320, -2, false},
    {"p13m1_nimbet_back_between_the_columns", 13, 1, 91, 92, -2240, 0, false},
    {"p14m1_bulb_cluster_from_the_grid", 14, 1, 34, 44, 80, 0, false},
    {"p14m1_stacked_roaches", 14, 1, 54, 55, 0, 0, false},
    {"p14m2_upper_roach_L_ahead", 14, 2, 59, 58, 240, 0, false},
    {"p14m4_line_of_roaches", 14, 4, 70, 69, 80, 0, true},
    {"p14m4_fifth_racing_bulb", 14, 4, 102, 103, -1728, 0, true},
    {"p14m5_grid_XL_left_of_the_point", 14, 5, 110, 115, -320, 0, false},
    {"p14m6_grid_XL_left_of_the_point", 14, 6, 110, 115, -320, 0, false},
    {"p14m6_roach_between", 14, 6, 70, 69, 80, 0, true},
};

class Stages13to14Offsets : public testing::TestWithParam<std::tuple<OffsetCase, Screen>> {};

TEST_P(Stages13to14Offsets, EntryStandsAtItsOffset) {
    const auto& [c, s] = GetParam();
    ScreenScope screen(s.width, s.height);
    const LevelRecord r = Build(c.planet, c.mission);
    // The divisor is a double on purpose: with whole numbers 1024 / 960 would be 1 and the offsets
    // would not scale.
    const double sx = s.width / 960.0;
    // The larger of the two is checked, because either index can be the later one.
    ASSERT_LT(std::max(c.i, c.j), r.obsName.size());
    // Both entries come from the same cursor with no cut between them, so the offset holds to
    // rounding even on the screen with fractions.
    EXPECT_NEAR(r.obsX[c.j] - r.obsX[c.i], c.dx * sx + c.raw, 1e-6);
    if (c.sameY) {
        EXPECT_NEAR(r.obsY[c.j], r.obsY[c.i], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Offsets,
                         testing::Combine(testing::ValuesIn(kOffsets), testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<Stages13to14Offsets::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// Planet 14 places two fast light bulbs at twice the cursor right after the closing reset: at
// 2.4 W on every screen, ahead of the roach fields in list order.
TEST(Stages13to14Script, FastBulbsStandAtTwiceTheClosingCursor) {
    for (const Screen& s : kScreens) {
        ScreenScope screen(s.width, s.height);
        const ObsValuesSelector vs;
        for (int32_t m = 1; m <= 6; ++m) {
            const LevelRecord r = Build(14, m);
            // The closing segment begins with three roaches at offsets 0 to 2, so the two bulbs
            // are at 3 and 4. An entry put before them would break this in all six missions.
            for (size_t k : {3u, 4u}) {
                const size_t i = static_cast<size_t>(r.randomEndNum) + k;
                EXPECT_EQ(r.obsName[i], kBulb) << "mission " << m << " entry " << i;
                // Twice 1.2 W: 2304 on the design canvas and 2457.6 on the wider one. The fraction
                // stays, since no formation result is taken between the reset and the bulbs.
                EXPECT_NEAR(r.obsX[i], 2.4 * s.width, 1e-6) << "mission " << m << " entry " << i;
                // The sign is turned because the record stores leftward speed as a negative
                // number, while the value table gives it as a positive one.
                EXPECT_NEAR(-r.obsSpeedX[i], vs.speedXExL(), 1e-9) << "mission " << m;
            }
        }
    }
}

// ---- whole pixels after a taken result ----

// Entry j is placed from a cursor set to the result of a formation whose last column is entry
// i's x (plus dx design pixels, scaled): on a screen with fractions that cursor is i's x cut to
// a whole pixel.
struct WholeCase {
    const char* label;
    int32_t planet, mission;
    size_t i, j;
    // The way from the cut cursor to entry j, in design pixels. It is scaled but not cut, so entry
    // j itself can still stand on a fraction.
    double dx;
};

void PrintTo(const WholeCase& c, std::ostream* os) {
    *os << c.label;
}

// Mission 13-1 shows the rule: entry 11 is the last of a formation and lies at 2912 on the design
// canvas, about 3106.13 at 1024 wide. The cursor taken from it is 3106, and entry 12 is placed
// there.
const WholeCase kWhole[] = {
    {"p13m1_post_on_the_bottom_row", 13, 1, 11, 12, 0},
    {"p13m2_post_on_the_bottom_row", 13, 2, 11, 12, 0},
    {"p13m2_nimbet_after_a_hole_column", 13, 2, 98, 102, 240},
    {"p13m3_middle_row_from_the_bottom_row", 13, 3, 12, 13, -320},
    {"p13m3_nimbet_after_a_hole_column", 13, 3, 111, 115, 320},
    {"p13m4_refill_in_the_gap", 13, 4, 122, 126, 0},
    {"p13m5_refill_in_the_gap", 13, 5, 146, 150, 0},
    {"p13m5_nimbet_in_the_gap", 13, 5, 152, 156, 0},
    {"p13m6_refill_in_the_gap", 13, 6, 172, 176, 0},
    {"p13m6_nimbet_in_the_gap", 13, 6, 179, 183, 0},
    {"p14m1_roach_after_the_V", 14, 1, 30, 31, 160},
    {"p14m2_wall_from_the_row", 14, 2, 66, 67, 0},
    {"p14m3_wall_from_the_row", 14, 3, 71, 72, 0},
    {"p14m4_wall_from_the_row", 14, 4, 77, 78, 0},
    {"p14m5_top_row_M_back", 14, 5, 77, 78, -160},
    {"p14m6_top_row_XL_back", 14, 6, 77, 78, -320},
    {"p14m6_tube_half_a_screen_back", 14, 6, 122, 123, -480},
};

class Stages13to14Whole : public testing::TestWithParam<WholeCase> {};

TEST_P(Stages13to14Whole, TakenResultIsAWholePixel) {
    const WholeCase& c = GetParam();
    // Only the wider screen is used. At 960 x 640 these positions are whole already, so a cursor
    // that kept its fraction would pass there.
    ScreenScope screen(1024, 768);
    const LevelRecord r = Build(c.planet, c.mission);
    const double sx = 1024.0 / 960;
    ASSERT_LT(c.j, r.obsName.size());
    // Takes the scaled step away again to get back to the cursor. For the last row, -480 becomes
    // -512, so the cursor lies 512 pixels right of entry 123.
    const double cursor = r.obsX[c.j] - c.dx * sx;
    EXPECT_NEAR(cursor, std::round(cursor), 1e-6) << "a whole pixel";
    // The fraction is dropped, not rounded: a column at 100.7 gives a cursor of 100. Rounding to
    // the nearest pixel would fail here wherever the fraction is one half or more.
    EXPECT_NEAR(cursor, std::trunc(r.obsX[c.i]), 1e-6) << "entry " << c.i << " at " << r.obsX[c.i];
}

INSTANTIATE_TEST_SUITE_P(PlanetsThirteenAndFourteen, Stages13to14Whole, testing::ValuesIn(kWhole),
                         [](const testing::TestParamInfo<WholeCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- the script object ----

// A fresh script holds no list and no count; a mission method leaves its lists behind the
// accessors (the same lists on every call), and CleanUp leaves the record handed over whole.
TEST(Stages13to14Script, FreshScriptThenOneMissionThenCleanUp) {
    ScreenScope screen(960, 640);
    // The script index counts from 0, so 12 stands for planet 13 and 13 for planet 14.
    for (int32_t index : {12, 13}) {
        std::unique_ptr<LevelDesign> script = MakeLevelScript(index);
        ASSERT_TRUE(script);
        // The cast on a pointer gives null when the object is of another class, so this checks
        // which script the factory made for the index.
        EXPECT_TRUE(index == 12 ? dynamic_cast<StageThirteen*>(script.get()) != nullptr
                                : dynamic_cast<StageFourteen*>(script.get()) != nullptr);
        // These hold only before a mission method has run, so they have to stay above the call to
        // Level4.
        EXPECT_EQ(script->numOfObs(), 0);
        EXPECT_EQ(script->randomStartNum(), 0);
        EXPECT_EQ(script->randomEndNum(), 0);
        EXPECT_EQ(script->alienCount(), 0);
        EXPECT_TRUE(script->obsX().empty());
        EXPECT_TRUE(script->obsName().empty());

        script->Level4();
        // Keeps the address of the list. If the accessor returned a copy, the second call would
        // give another address and the comparison below would fail.
        const std::vector<double>* x = &script->obsX();
        EXPECT_EQ(&script->obsX(), x) << "the list itself, not a copy";
        EXPECT_EQ(script->obsName().size(), static_cast<size_t>(script->numOfObs()));
        // Real copies, taken before the record is handed over. A reference would point into the
        // script, which gives up its lists in TakeRecord and is destroyed a few lines further on.
        const std::vector<double> xs = script->obsX();
        const std::vector<std::string> names = script->obsName();
        LevelRecord record = script->TakeRecord();
        // CleanUp and then the destruction of the script both come before the comparisons. The
        // record must own its data by then, because anything still shared with the script would be
        // cleared or gone.
        script->CleanUp();
        script.reset();
        EXPECT_EQ(record.obsX, xs);
        EXPECT_EQ(record.obsName, names);
        // The count has to travel with the lists, so that the record alone is enough once the
        // script no longer exists.
        EXPECT_EQ(record.numOfObs, static_cast<int32_t>(names.size()));
    }
}

}  // namespace
}  // namespace stages1314
