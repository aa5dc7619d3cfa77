// Planet 15 through the planet table: every mission's counts, tallies and first entries on two
// screens, the random segment's layout, every scripted entry at 960 x 640 written out as the
// design's figures, entries on one point, the formation ends that later figures stand on, and art
// for every name.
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

#include "AssetNames.h"
#include "StageTestSupport.h"
#include "engine/Random.h"
#include "engine/TextureAtlas.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gSelector/ObsValuesSelector.h"
#include "level/LevelTestSupport.h"

namespace stage15 {
namespace {

// ---- names and codes as the record stores them ----

const char* const kGem = "st15_obs_special_1_";
// In the scripted segments a volcano moves by kUp and does not turn; the tests below hold it to
// that.
const char* const kVolcano = "st15_obs_special_2_";
// Entries of this name have type 100 in the record, refills 200 and prisons 300; the counts test
// tells the three apart by those types.
const char* const kNimbet = "alien_b_";
const char* const kRefill = "alien_g_";
const char* const kPrison = "alien_p_";
// Like the other names, a stem: the art test appends a frame number, as in obs_1_001, to find the
// picture.
const char* const kTissue = "obs_1_";
const char* const kFire = "obs_3_";
const char* const kWasher = "obs_4_";
const char* const kStop = "obs_6_";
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
const stages::PlanetArts kArt = {{kGem, 3}, {kVolcano, 6, 1, 2}};

// Compared directly with obsMoveTypeY. The numbers are not consecutive; only codes that the tables
// below use have a name here.
constexpr int32_t kNone = 0, kSnake = 1, kAlt = 4, kBig = 5, kBigAlt = 6, kUp = 7;

// ---- building ----

bool Scripted(const LevelRecord& r, size_t i) {
    // The random segment is half open. In mission 1, with 50 and 75, entries 0 to 49 and 75 to 104
    // are scripted and 50 to 74 are drawn.
    return static_cast<int32_t>(i) < r.randomStartNum || static_cast<int32_t>(i) >= r.randomEndNum;
}

// A test parameter; width and height also form the end of the test's name, as in M1_960x640.
struct Screen {
    int32_t width, height;
};

// The design screen, and a phone on which 0.1 W and 2 disXS have fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

// Found by argument-dependent lookup, hence in the namespace of Screen; it makes failures show
// 960x640 in place of raw bytes.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

// ---- the mission table ----

struct MissionCase {
    // First part of the test's name, so unique among the rows and without spaces.
    const char* label;
    int32_t mission;
    // A gap lies from least up to, but not including, least + spread. Mission 1 at 960 wide: 0.35
    // to 0.75 of the width, or 336 to 720 pixels.
    double least, spread;  // random gaps, fractions of the screen width
    // The random segment is entries randomStartNum to randomEndNum - 1; mission 1 has 75 - 50 = 25
    // of them.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    // Counted by type over the whole record. nimbets equals alienCount in each row.
    int32_t nimbets, refills, prisoners;      // placed alienID_b / alienID_g / alienID_p
    // Its counts add up to numOfObs less the random segment: in mission 6, 217 - 30 = 187.
    std::map<std::string, int32_t> scripted;  // every entry outside the random segment, by name
    // Belongs to the entry at randomEndNum, where the scripted entries resume.
    int32_t closingMove;                      // movement of the first closing gem
    // Record indices, which shift when an entry is put in ahead of them. In mission 6, 43 and 69
    // are the two gems that Mission6Opening writes with 3 degrees.
    std::set<size_t> turningGems;             // the gems that turn (at rotateM)
};

// Prints the label alone; the maps and numbers would bury the message of a failing test.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

// clang-format off
const MissionCase kMissions[] = {
    // label mission least spread  numOfObs start end alienCount  b   g  p
    {"M1", 1, 0.35, 0.4,  105,  50,  75, 12, 12, 1, 0,
     {{kGem, 45}, {kVolcano, 11}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 2},
      {kNimbet, 12}, {kRefill, 1}},
     kNone, {}},
    {"M2", 2, 0.35, 0.36, 152,  69,  99, 12, 12, 1, 0,
     {{kGem, 45}, {kVolcano, 21}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 4},
      {kStop, 6}, {kWasher, 1}, {kFire, 5}, {kCola, 14}, {kPencil, 4}, {kNimbet, 12},
      {kRefill, 1}},
     kNone, {}},
    {"M3", 3, 0.3,  0.34, 185,  91, 121, 14, 14, 2, 0,
     {{kGem, 45}, {kVolcano, 32}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 8},
      {kStop, 17}, {kWasher, 1}, {kFire, 9}, {kCola, 14}, {kPencil, 4}, {kNimbet, 14},
      {kRefill, 2}},
     kNone, {}},
    {"M4", 4, 0.3,  0.34, 194, 100, 130, 14, 14, 2, 0,
     {{kGem, 45}, {kVolcano, 32}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 8},
      {kStop, 17}, {kWasher, 1}, {kFire, 9}, {kCola, 21}, {kPencil, 6}, {kNimbet, 14},
      {kRefill, 2}},
     kNone, {}},
    {"M5", 5, 0.25, 0.3,  207, 109, 139, 16, 16, 4, 2,
     {{kGem, 49}, {kVolcano, 26}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 8},
      {kStop, 21}, {kWasher, 1}, {kFire, 9}, {kTv, 5}, {kCola, 21}, {kPencil, 6},
      {kNimbet, 16}, {kRefill, 4}, {kPrison, 2}},
     kSnake, {}},
    {"M6", 6, 0.25, 0.3,  217, 119, 149, 15, 15, 4, 2,
     {{kGem, 51}, {kVolcano, 26}, {kRock, 5}, {kBulb, 2}, {kTissue, 2}, {kTraffic, 10},
      {kStop, 27}, {kWasher, 1}, {kFire, 9}, {kTv, 6}, {kCola, 21}, {kPencil, 6},
      {kNimbet, 15}, {kRefill, 4}, {kPrison, 2}},
     kSnake, {43, 69}},
};
// clang-format on

class Stage15Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    // The tuple's order, mission first and screen second, is set by the Combine call in the
    // instantiation below.
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// Checks the counts first, then tallies the entries in one pass: aliens by type over the whole
// record, names outside the random segment only.
TEST_P(Stage15Mission, CountsAndTalliesFollowTheTable) {
    const MissionCase& c = Case();
    // In force before Build, which places the entries by the screen's size.
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(15, c.mission);
    // Fatal, because the loops below run to the table's count and would index past a shorter
    // record.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    const size_t n = static_cast<size_t>(c.numOfObs);
    // The lists are parallel: index i in each of them describes the same entry, so they must have
    // one length.
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    // The random segment may not be empty, since other tests read its first entry.
    EXPECT_LT(r.randomStartNum, r.randomEndNum);
    EXPECT_LE(r.randomEndNum, r.numOfObs);
    EXPECT_GE(r.alienCount, 1);

    std::map<std::string, int32_t> scripted;
    int32_t nimbets = 0, refills = 0, prisoners = 0;
    for (size_t i = 0; i < n; ++i) {
        // A comparison adds 0 or 1. The aliens are counted in the random segment too, so one drawn
        // there would upset the match with the scripted tally.
        nimbets += r.obsType[i] == 100;
        refills += r.obsType[i] == 200;
        prisoners += r.obsType[i] == 300;
        if (Scripted(r, i)) ++scripted[r.obsName[i]];
    }
    EXPECT_EQ(nimbets, c.nimbets);
    EXPECT_EQ(nimbets, r.alienCount) << "every Nimbet placed is counted, and only those";
    EXPECT_EQ(refills, c.refills);
    EXPECT_EQ(prisoners, c.prisoners);
    // Whole maps are compared, so an unexpected name fails as surely as a wrong count.
    EXPECT_EQ(scripted, c.scripted);
}

// Kind and frame rate must follow from the name alone, in both parts of the record. Speed,
// movement and turning are held to fixed values only where the script sets them.
TEST_P(Stage15Mission, EveryEntryHasArtAndTheKindAndRateOfItsName) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // A fixed seed per mission, so that a failure in the random segment comes back on the next
    // run.
    engine::Random::Seed(1500 + c.mission);
    const LevelRecord r = Build(15, c.mission);
    const std::vector<std::string> art = ArtNames(15);
    const std::set<std::string> names(art.begin(), art.end());
    // Created while the ScreenScope is in force, since its distances and speeds go with the
    // screen.
    const ObsValuesSelector vs;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
        EXPECT_EQ(names.count(r.obsName[i]), 1u) << "a name without art";
        EXPECT_EQ(r.obsType[i], KindOf(r.obsName[i], kArt));
        // The last argument selects the random segment's rate. By kArt a volcano animates at 1
        // where it is scripted and at 2 where it is drawn.
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(r.obsName[i], kArt, !Scripted(r, i)));
        // From here on the rules hold for scripted entries only; drawn ones may move and turn
        // otherwise.
        if (!Scripted(r, i)) continue;
        // Negative because entries run leftwards, in from beyond the right edge.
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -vs.speedXL()) << "one speed outside the random segment";
        if (r.obsName[i] == kVolcano) {
            EXPECT_EQ(r.obsMoveTypeY[i], kUp);
            EXPECT_EQ(r.obsRotateSpeed[i], 0);
        }
        if (r.obsName[i] == kGem) {
            // Rad converts the selector's degrees to the unit of the record. The gems not listed
            // in turningGems must stand still, so a gem that turns by mistake is caught too.
            EXPECT_DOUBLE_EQ(r.obsRotateSpeed[i], c.turningGems.count(i) ? Rad(vs.rotateM()) : 0);
        }
    }
}

// Holds the entries at the segment borders to the selector's own distances, which covers both
// screens; the written-out rows further down hold for 960 x 640 only.
TEST_P(Stage15Mission, FirstEntriesOfTheSegments) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(15, c.mission);
    // Stops here if the count is off, since the borders index the lists below.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const ObsValuesSelector vs;
    const double W = vs.screenWFull(), H = vs.screenHFull();
    struct Lead {
        const char* what;
        size_t i;
        const char* name;
        double x, y;
        int32_t move;
    };
    // At 960 x 640 these are the first two rows of FirstFigures: the gem at 1152, 100 and the
    // volcano at 1152 + 160 = 1312, 576.
    const Lead leads[] = {
        {"opening gem", 0, kGem, 1.2 * W, vs.disYM(), kNone},
        {"opening volcano", 1, kVolcano, 1.2 * W + vs.disXM(), 0.9 * H, kUp},
        {"closing gem", static_cast<size_t>(r.randomEndNum), kGem, 1.2 * W, 0.4 * H, c.closingMove},
    };
    for (const Lead& l : leads) {
        SCOPED_TRACE(l.what);
        EXPECT_EQ(r.obsName[l.i], l.name);
        EXPECT_EQ(r.obsType[l.i], KindOf(l.name, kArt));
        EXPECT_EQ(r.obsFrameRate[l.i], FrameRateOf(l.name, kArt));
        EXPECT_DOUBLE_EQ(r.obsX[l.i], l.x);
        EXPECT_DOUBLE_EQ(r.obsY[l.i], l.y);
        EXPECT_DOUBLE_EQ(r.obsSpeedX[l.i], -vs.speedXL());
        EXPECT_EQ(r.obsRotateSpeed[l.i], 0);
        EXPECT_EQ(r.obsMoveTypeY[l.i], l.move);
    }
    // The random segment starts from the same x as the opening and the closing one, a fifth of a
    // screen beyond the right edge.
    EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomStartNum)], 1.2 * W);
}

// Checks the shape of the segment, not its values: where x starts over, how far apart neighbours
// may stand, and that y stays on the screen.
TEST_P(Stage15Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(15 * 100 + c.mission);
    const LevelRecord r = Build(15, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const double W = Size().width, H = Size().height;
    for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
        SCOPED_TRACE("entry " + std::to_string(a));
        const size_t i = static_cast<size_t>(a);
        const int32_t kind = r.obsType[i];
        // Alien types are 100 and up, so this range keeps them out.
        EXPECT_TRUE(kind >= 1 && kind <= 6) << "no aliens in the random segment: " << kind;
        EXPECT_GE(r.obsY[i], 0);
        EXPECT_LT(r.obsY[i], H);
        // The restart goes by the index in the record, not by the position in the segment. Mission
        // 1 starts over at 50, 60 and 70; mission 2 begins at 69 and starts over at 70 straight
        // away.
        if (a == r.randomStartNum || a % 10 == 0) {
            EXPECT_DOUBLE_EQ(r.obsX[i], 1.2 * W);
        } else {
            // Measured only between neighbours of one run; across a restart x jumps back and the
            // difference would be negative.
            const double gap = r.obsX[i] - r.obsX[i - 1];
            // The small allowance covers the rounding left when two large positions are
            // subtracted.
            EXPECT_GE(gap, c.least * W - 1e-9);
            EXPECT_LT(gap, (c.least + c.spread) * W);
        }
    }
}

// Fixed draws pin the gap: all draws 0 give the least gap, all 0.6 the least plus 0.6 of the
// spread; 0.6 also picks the planet pool's volcano for every random entry.
TEST_P(Stage15Mission, RandomGapsAreTheMissionsFractions) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    // Finds a random entry that has a gap before it, passing over the multiples of ten, where x
    // starts over. Mission 1 gives 51; mission 2 gives 71, because 70 is a restart.
    int32_t a = c.randomStartNum + 1;
    while (a % 10 == 0) ++a;
    const size_t i = static_cast<size_t>(a);
    for (double draw : {0.0, 0.6}) {
        // Set up before Build and renewed in each round, so the whole mission is built from one
        // repeated draw.
        FixedDraws draws({draw});
        const LevelRecord r = Build(15, c.mission);
        ASSERT_GT(r.obsX.size(), i);
        // Mission 1 at 960 wide: 336 pixels for a draw of 0, and 336 + 0.6 * 384 = 566.4 for 0.6.
        EXPECT_NEAR(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W, 1e-9)
            << "draw " << draw;
        // The exact comparison is sound, as draw is a copy of this same literal.
        if (draw == 0.6) {
            EXPECT_EQ(r.obsName[i], kVolcano);
            EXPECT_EQ(r.obsFrameRate[i], 2) << "a random volcano animates at 2";
            EXPECT_EQ(r.obsMoveTypeY[i], kUp);
        }
    }
}

// Builds the mission twice with different seeds. What the script places must not depend on the
// draws, and what lies between must.
TEST_P(Stage15Mission, RebuildKeepsEveryScriptedEntry) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    engine::Random::Seed(1);
    const LevelRecord one = Build(15, c.mission);
    engine::Random::Seed(2);
    const LevelRecord other = Build(15, c.mission);
    // Fatal, so that an index of the first record is also good for the second.
    ASSERT_EQ(one.numOfObs, other.numOfObs);
    for (size_t i = 0; i < one.obsName.size(); ++i) {
        if (!Scripted(one, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(one.obsName[i], other.obsName[i]);
        // Exact equality on purpose: the same calculation runs twice, so not even a rounding
        // difference is allowed.
        EXPECT_EQ(one.obsX[i], other.obsX[i]);
        EXPECT_EQ(one.obsY[i], other.obsY[i]);
        EXPECT_EQ(one.obsRotateSpeed[i], other.obsRotateSpeed[i]);
        EXPECT_EQ(one.obsMoveTypeY[i], other.obsMoveTypeY[i]);
    }
    const size_t first = static_cast<size_t>(one.randomStartNum);
    // Compares y because x cannot tell the two apart: the first random entry stands at 1.2 W
    // whatever the seed. Without this check the test would also pass if the seed had no effect.
    EXPECT_NE(one.obsY[first], other.obsY[first]) << "the random segment is drawn anew";
}

INSTANTIATE_TEST_SUITE_P(Planet15, Stage15Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             // Builds names such as M1_960x640. GoogleTest takes letters, digits
                             // and underscores here, hence the x between the sizes.
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // Reads from the build directory, so the assets must have been generated before the test runs.
    std::ifstream in(std::string(QF_BUILD_DIR) + "/assets/" + descriptor, std::ios::binary);
    // An empty optional marks a file that cannot be opened, as distinct from a descriptor without
    // regions.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// Looks for the exact name, frame number included.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

// Every entry finds its frames in the atlas its obstacle draws from, and every volcano its shot.
TEST(Stage15Art, EveryEntryFindsItsFramesInTheGeneratedAtlases) {
    ScreenScope screen(960, 640);
    const auto item = Regions("itemAtlasXml.xml");
    const auto planet = Regions("stage15AtlasXml.xml");
    // Fatal, because both optionals are dereferenced in the loop.
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    for (int32_t mission = 1; mission <= 6; ++mission) {
        // Several seeds bring different entries into the random segment, so more of the possible
        // names are looked up; the scripted ones repeat.
        for (uint64_t seed : {1u, 2u, 3u}) {
            engine::Random::Seed(seed);
            const LevelRecord r = Build(15, mission);
            for (size_t i = 0; i < r.obsName.size(); ++i) {
                const std::string& name = r.obsName[i];
                const int32_t kind = r.obsType[i];
                SCOPED_TRACE("mission " + std::to_string(mission) + ", entry " + std::to_string(i) +
                             " " + name);
                // Kinds 3, 5 and 6, gem and volcano among them, are looked up in the planet's
                // atlas; other kinds, the aliens included, in the item atlas.
                const bool planetArt = kind == 3 || kind == 5 || kind == 6;
                // Kind 2 has its pictures under a prefix that the record's name does not carry.
                const std::string run = kind == 2 ? "special/" + name : name;
                // Looks up the first frame only; the later ones are not checked here.
                EXPECT_TRUE(HasRegion(planetArt ? *planet : *item, run + "001"));
                if (kind == 6) {
                    // The shot's region name is derived from the obstacle's name, so a kind 6
                    // entry needs two pictures in the planet's atlas.
                    EXPECT_TRUE(HasRegion(*planet, AssetNames::obstacles::BulletName(name)));
                }
            }
        }
    }
}

// ---- every scripted entry at 960 x 640 ----

constexpr double W = 960, H = 640;

// One entry in design pixels: the rotation passed in degrees per frame, the speed always speedXL.
struct Row {
    // The rows are written as plain braces, so the order of these fields must stay: name, x, y,
    // degrees, movement.
    const char* name;
    double x, y, degrees;
    int32_t move;
};
using Rows = std::vector<Row>;

// Joins figures in the order given. That order is part of the expectation, as row k is compared
// with entry k of the segment.
Rows Cat(std::initializer_list<Rows> parts) {
    Rows all;
    for (const Rows& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Single placements as the figures give them: x in screen widths, y in screen heights.
Row G(double x, double y, double degrees = 0, int32_t move = kNone) {
    // G(1.9, 0.4) is a gem at 1824, 256 that neither turns nor moves up and down unless told to.
    return {kGem, W * x, H * y, degrees, move};
}
// Takes no turn or movement, since the scripted volcanoes have the same ones throughout.
Row V(double x, double y) {
    return {kVolcano, W * x, H * y, 0, kUp};
}
// A Nimbet placed singly turns by 3 degrees; those inside the formations below are written out
// with 1 or -1.
Row N(double x, double y, int32_t move = kNone) {
    return {kNimbet, W * x, H * y, 3, move};
}
// Both turn and movement are asked for, as refills differ: -3 with kSnake, 5 with kBig, or
// neither.
Row Refill(double x, double y, double degrees, int32_t move) {
    return {kRefill, W * x, H * y, degrees, move};
}
Row Prison(double x, double y) {
    return {kPrison, W * x, H * y, 0, kNone};
}
// The movement is a parameter because the same fireball rows weave differently from mission to
// mission.
Row Fire(double x, double y, int32_t move) {
    return {kFire, W * x, H * y, 0, move};
}
Row Washer(double x, double y) {
    return {kWasher, W * x, H * y, 0, kSnake};
}
// A stop sign placed singly turns by 5 and moves by kBig. Those in formations keep kNone and have
// turns of their own, so they are written out there.
Row Stop(double x, double y) {
    return {kStop, W * x, H * y, 5, kBig};
}
Row Traffic(double x, double y) {
    return {kTraffic, W * x, H * y, 0, kNone};
}
Row Tv(double x, double y) {
    return {kTv, W * x, H * y, 0, kNone};
}

// clang-format off

// The formations' members in design pixels from their start x (s = 120, r = 280).
Rows DiagR(double x) {
    // The Nimbet comes fourth although it stands to the right of the fifth row: rows follow the
    // order of the record, not x. From 1472 it stands at 1872, the landmark M1_diagonals_Nimbet.
    return {
        {kRock,   x,       75,  3, kNone},
        {kRock,   x + 120, 150, 3, kNone},
        {kRock,   x + 240, 225, 3, kNone},
        {kNimbet, x + 400, 225, 1, kNone},
        {kRock,   x + 360, 300, 3, kNone},
        {kRock,   x + 480, 375, 3, kNone},
    };
}
// A row along one height, 160 pixels apart, volcanoes and bulbs in turn, with the Nimbet last.
Rows StraightDown(double x) {
    return {
        {kVolcano, x,       610, 0, kUp},
        {kBulb,    x + 160, 610, 0, kNone},
        {kVolcano, x + 320, 610, 0, kUp},
        {kBulb,    x + 480, 610, 0, kNone},
        {kVolcano, x + 640, 610, 0, kUp},
        {kNimbet,  x + 800, 610, 1, kNone},
    };
}
// Columns of three, two and two with a Nimbet between the last two, eight entries in all.
Rows Grid32X2(double x) {
    return {
        {kVolcano, x,       32,  0,  kUp},
        {kVolcano, x,       320, 0,  kUp},
        {kVolcano, x,       544, 0,  kUp},
        {kTissue,  x + 160, 160, -5, kNone},
        {kTissue,  x + 160, 480, -3, kNone},
        {kNimbet,  x + 280, 320, 1,  kNone},
        {kVolcano, x + 520, 160, 0,  kUp},
        {kVolcano, x + 520, 480, 0,  kUp},
    };
}
// One column at a single x. The opening is between 192 and 448, twice the usual step of 128.
Rows HoleMid(double x) {
    return {
        {kTraffic, x, 64,  0, kNone},
        {kStop,    x, 192, 3, kNone},
        {kStop,    x, 448, 0, kNone},
        {kTraffic, x, 576, 0, kNone},
    };
}
// The column of HoleMid with its opening moved up, between 64 and 320.
Rows HoleTop(double x) {
    return {
        {kStop,    x, 64,  1, kNone},
        {kStop,    x, 320, 3, kNone},
        {kTraffic, x, 448, 0, kNone},
        {kTraffic, x, 576, 0, kNone},
    };
}
// Movements alternate between kSnake and kAlt in the order of the record, from the first cola to
// the last.
Rows SnakeShoot(double x) {
    return {
        {kCola,   x,       0,   0, kSnake},
        {kCola,   x,       280, 0, kAlt},
        {kCola,   x,       560, 0, kSnake},
        {kPencil, x + 240, 185, 0, kAlt},
        {kPencil, x + 240, 435, 0, kSnake},
        {kCola,   x + 480, 0,   0, kAlt},
        {kCola,   x + 480, 280, 0, kSnake},
        {kCola,   x + 480, 560, 0, kAlt},
        {kCola,   x + 720, 560, 0, kSnake},
    };
}
// Ten volcanoes in columns of three, two, three and two, 240 apart, the pairs standing level with
// the gaps of the threes.
Rows Scattered2(double x) {
    return {
        {kVolcano, x,       64,  0, kUp},
        {kVolcano, x,       320, 0, kUp},
        {kVolcano, x,       576, 0, kUp},
        {kVolcano, x + 240, 192, 0, kUp},
        {kVolcano, x + 240, 448, 0, kUp},
        {kVolcano, x + 480, 64,  0, kUp},
        {kVolcano, x + 480, 320, 0, kUp},
        {kVolcano, x + 480, 576, 0, kUp},
        {kVolcano, x + 720, 192, 0, kUp},
        {kVolcano, x + 720, 448, 0, kUp},
    };
}
// Each step adds 240 to x and 128 to y. From 1920 the third volcano stands at 2400, 320, just
// where the fireball at 2.5 W, 0.5 H is in missions 4 and 5.
Rows Diag2L(double x) {
    return {
        {kVolcano, x,       64,  0, kUp},
        {kVolcano, x + 240, 192, 0, kUp},
        {kVolcano, x + 480, 320, 0, kUp},
        {kVolcano, x + 720, 448, 0, kUp},
        {kVolcano, x + 960, 576, 0, kUp},
    };
}
// Four stop signs around one Nimbet; the right-hand pair stands 160 from the start.
Rows BoxUp(double x) {
    return {
        {kStop,   x,       100, 5, kNone},
        {kStop,   x,       230, 5, kNone},
        {kNimbet, x + 80,  155, 1, kNone},
        {kStop,   x + 160, 100, 5, kNone},
        {kStop,   x + 160, 230, 5, kNone},
    };
}
// BoxUp mirrored top to bottom: y becomes 640 - y, so 100 turns into 540 and 155 into 485, and the
// Nimbet turns the other way.
Rows BoxDown(double x) {
    return {
        {kStop,   x,       540, 5,  kNone},
        {kStop,   x,       410, 5,  kNone},
        {kNimbet, x + 80,  485, -1, kNone},
        {kStop,   x + 160, 540, 5,  kNone},
        {kStop,   x + 160, 410, 5,  kNone},
    };
}
// Stands on the same nine points as SnakeShoot, with gems and volcanoes in turn and a Nimbet on
// the last one.
Rows Checker(double x) {
    return {
        {kGem,     x,       0,   0, kNone},
        {kVolcano, x,       280, 0, kUp},
        {kGem,     x,       560, 0, kNone},
        {kVolcano, x + 240, 185, 0, kUp},
        {kGem,     x + 240, 435, 0, kNone},
        {kVolcano, x + 480, 0,   0, kUp},
        {kGem,     x + 480, 280, 0, kNone},
        {kVolcano, x + 480, 560, 0, kUp},
        {kNimbet,  x + 720, 560, 1, kNone},
    };
}

// Entries 0 to 24 of every mission: start, diagonal, gem pair, cluster, bottom row, gem block.
Rows FirstFigures() {
    // 2 + 6 + 7 + 6 + 4 = 25 entries, so a mission's own figures begin at index 25. The index
    // tables further down count on that.
    return Cat({
        {{kGem, 1152, 100, 0, kNone}, {kVolcano, 1312, 576, 0, kUp}},
        DiagR(1472),
        {G(1.9, 0.4), G(1.93, 0.37),
         G(2.5, 0.7), G(2.5, 0.67), N(2.55, 0.68), G(2.6, 0.7), G(2.6, 0.67)},
        StraightDown(2880),
        {G(3.81, 0.9), G(3.81, 0.95), G(3.85, 0.9), G(3.85, 0.95)},
    });
}

// 25 shared entries and 25 of its own make 50, the mission's randomStartNum. A figure added here
// must be matched in kMissions and in the indices of kSharedPoints.
Rows Mission1Opening() {
    return Cat({
        FirstFigures(),
        {G(3, 0.55),   G(2.78, 0.52), N(2.66, 0.53), G(2.66, 0.55), G(2.58, 0.52),
         G(3.1, 0.73), G(3.2, 0.73),  N(3.2, 0.73),  G(3.3, 0.73),  G(3.4, 0.73),
         G(3.8, 0.31), G(3.58, 0.28), N(3.46, 0.29), G(3.46, 0.31), G(3.38, 0.28),
         G(4.5, 0.44), G(4.5, 0.44),  N(4.4, 0.44),  G(4.3, 0.44),  G(4.3, 0.44),
         V(4.7, 0.9),  V(4.8, 0.9),   Refill(4.8, 0.45, -3, kSnake),
         Traffic(4.69, 0.1), Traffic(4.79, 0.1)},
    });
}

// 30 rows for entries 75 to 104. The positions start over at 1.2 W and do not carry on from the
// opening.
Rows Mission1Closing() {
    return Cat({
        {G(1.2, 0.4),  G(1.2, 0.37),  N(1.25, 0.38), G(1.3, 0.4),   G(1.4, 0.37),
         G(1.7, 0.67), G(1.8, 0.67),  N(1.8, 0.67),  G(1.9, 0.67),  G(2, 0.67)},
        Grid32X2(2208),
        {G(2.6, 0.53), G(2.6, 0.56),
         G(3.1, 0.23), G(3.2, 0.23),  N(3.2, 0.23),  G(3.3, 0.23),  G(3.4, 0.23),
         G(2.5, 0.55), G(2.28, 0.52), N(2.28, 0.53), G(2.28, 0.55), G(2.28, 0.52)},
    });
}

// 69 rows, up to randomStartNum. The figures overlap in x, as the nine entries from 2784 do with
// the gems around 2.9 W, so neither x nor the neighbours give the order away.
Rows Mission2Opening() {
    return Cat({
        FirstFigures(),
        HoleMid(1344),
        {G(3, 0.55),   G(2.78, 0.52), N(2.66, 0.53), G(2.66, 0.55), G(2.58, 0.52),
         G(3.1, 0.73), G(2.8, 0.73),  N(2.85, 0.73), G(2.85, 0.73), G(2.9, 0.73)},
        SnakeShoot(2784),
        {G(2.5, 0.31), G(2.28, 0.28), N(2.16, 0.29), G(2.16, 0.31), G(2.08, 0.28),
         Washer(3, 0.8),
         Fire(2.5, 0.6, kBigAlt), Fire(2.54, 0.6, kBigAlt), Fire(2.58, 0.6, kBigAlt),
         Fire(2.62, 0.6, kBigAlt), Fire(2.66, 0.6, kBigAlt),
         G(2.5, 0.44), G(2.5, 0.44),  N(2.5, 0.44),  G(2.5, 0.44),  G(2.5, 0.44),
         V(2.8, 0.95), V(2.9, 0.95),  Refill(2.9, 0.45, -3, kSnake),
         Traffic(2.6, 0.05), Traffic(2.7, 0.05)},
    });
}

// 53 rows for entries 99 to 151.
Rows Mission2Closing() {
    return Cat({
        {G(1.2, 0.4),  G(1.2, 0.37),  N(1.25, 0.38), G(1.3, 0.4),   G(1.4, 0.37),
         G(1.7, 0.67), G(1.8, 0.67),  N(1.8, 0.67),  G(1.9, 0.67),  G(2, 0.67),
         Stop(1.2, 0.3), Stop(1.27, 0.3), Stop(1.34, 0.3), Stop(1.41, 0.3)},
        Grid32X2(2208),
        {G(2.6, 0.53), G(2.6, 0.56)},
        SnakeShoot(1728),
        {G(2.1, 0.23), G(2.1, 0.23),  N(1.97, 0.23), G(1.97, 0.23), G(2.07, 0.23)},
        Scattered2(1920),
        {G(3, 0.55),   G(2.78, 0.52), N(2.78, 0.53), G(2.78, 0.55), G(2.78, 0.52)},
    });
}

// Mission 4 is mission 3 with the fireballs weaving wider and a third formation at the end.
Rows Mission34Opening(int32_t mission) {
    // Called with 3 or 4; the two missions share the figures up to the last formations.
    const bool four = mission == 4;
    // The suffixes count the fireballs in a row, not missions: row4 is for the four at 0.5 H, row5
    // for the five at 0.6 H.
    const int32_t row4 = four ? kBigAlt : kNone, row5 = four ? kBigAlt : kAlt;
    return Cat({
        FirstFigures(),
        HoleMid(1344), HoleTop(1536), HoleTop(1728),
        {G(2.5, 0.55), G(2.28, 0.52), N(2.33, 0.53), G(2.33, 0.55), G(2.25, 0.52),
         G(2.6, 0.73), G(2.25, 0.73), N(2.25, 0.73), G(2.25, 0.73), G(2.3, 0.73)},
        SnakeShoot(2208),
        {Fire(2.5, 0.5, row4), Fire(2.54, 0.5, row4), Fire(2.58, 0.5, row4), Fire(2.62, 0.5, row4),
         G(2.5, 0.31), G(2.23, 0.28), N(1.96, 0.29), G(1.96, 0.31), G(1.96, 0.28),
         Washer(3, 0.8),
         Fire(2.5, 0.6, row5), Fire(2.54, 0.6, row5), Fire(2.58, 0.6, row5),
         Fire(2.62, 0.6, row5), Fire(2.66, 0.6, row5),
         G(2.5, 0.44), G(2.5, 0.44),  N(2.5, 0.44),  G(2.5, 0.44),  G(2.5, 0.44),
         V(2.8, 0.95), V(2.9, 0.95),  Refill(2.9, 0.45, -3, kSnake),
         Traffic(2.6, 0.05), Traffic(2.7, 0.05)},
        four ? Cat({SnakeShoot(2592), Diag2L(1920), BoxUp(1920)})
             : Cat({Diag2L(2880), BoxUp(3840)}),
    });
}

Rows Mission34Closing(int32_t mission) {
    // Start of the refill and its three stop signs in screen widths: 1152 pixels in mission 4,
    // 1344 in mission 3.
    const double line = mission == 4 ? 1.2 : 1.4;
    return Cat({
        {G(1.2, 0.4),  G(1.2, 0.37),  N(1.25, 0.38), G(1.3, 0.4),   G(1.4, 0.37),
         G(1.7, 0.67), G(1.8, 0.67),  N(1.8, 0.67),  G(1.9, 0.67),  G(2, 0.67),
         Refill(line, 0.3, 5, kBig),
         Stop(line + 0.07, 0.3), Stop(line + 0.14, 0.3), Stop(line + 0.21, 0.3)},
        Grid32X2(2208),
        {G(2.6, 0.53), G(2.6, 0.56)},
        SnakeShoot(1728),
        {G(2.1, 0.23), G(2.1, 0.23),  N(1.97, 0.23), G(1.97, 0.23), G(2.07, 0.23)},
        Scattered2(1920),
        {G(2.2, 0.55), G(1.98, 0.52), N(1.98, 0.53), G(1.98, 0.55), G(1.98, 0.52),
         V(2.6, 0.95), V(2.73, 0.8),  V(2.86, 0.95), V(2.99, 0.8),  V(3.12, 0.95), V(3.25, 0.8)},
        BoxUp(2688),
    });
}

// 109 rows. The two refills and two prisons near the end share their points in pairs, entries 92
// to 95.
Rows Mission5Opening() {
    return Cat({
        FirstFigures(),
        HoleMid(1344), HoleTop(1536), HoleTop(1728),
        {G(2.5, 0.55), G(2.28, 0.52), N(2.33, 0.53), G(2.33, 0.55), G(2.25, 0.52),
         Tv(2.25, 0.15), Tv(2.25, 0.85),
         G(2.6, 0.73), G(2.25, 0.73), N(2.25, 0.73), G(2.25, 0.73), G(2.3, 0.73)},
        SnakeShoot(2208),
        {Fire(2.5, 0.5, kBigAlt), Fire(2.54, 0.5, kBigAlt), Fire(2.58, 0.5, kBigAlt),
         Fire(2.62, 0.5, kBigAlt),
         G(2.5, 0.31), G(2.23, 0.28), N(1.96, 0.29), G(1.96, 0.31), G(1.96, 0.28),
         Washer(3, 0.8),
         Fire(2.5, 0.6, kBigAlt), Fire(2.54, 0.6, kBigAlt), Fire(2.58, 0.6, kBigAlt),
         Fire(2.62, 0.6, kBigAlt), Fire(2.66, 0.6, kBigAlt),
         G(2.5, 0.44), G(2.5, 0.44),  N(2.5, 0.44),  G(2.5, 0.44),  G(2.5, 0.44),
         V(2.8, 0.95), V(2.9, 0.95),  Refill(2.9, 0.45, -3, kSnake),
         Traffic(2.6, 0.05), Traffic(2.7, 0.05)},
        SnakeShoot(2592),
        {Refill(1.6, 0.14, 0, kNone), Prison(1.6, 0.14), Refill(1.6, 0.86, 0, kNone), Prison(1.6, 0.86),
         Tv(1.6, 0.3), Tv(1.6, 0.5), Tv(1.6, 0.7)},
        Diag2L(1920), BoxUp(1920),
    });
}

// 119 rows. The two G calls with 3 degrees, entries 43 and 69, take the place of mission 5's
// Nimbets. BoxDown starts at 2176, which is the end of BoxUp, 1920 + 160, and a further 0.1 W.
Rows Mission6Opening() {
    return Cat({
        FirstFigures(),
        HoleMid(1152), HoleMid(1344), HoleTop(1536), HoleTop(1728),
        {G(2.5, 0.55, 0, kBigAlt), G(2.28, 0.52, 0, kBigAlt), G(2.33, 0.53, 3, kBigAlt),
         G(2.33, 0.55, 0, kBigAlt), G(2.25, 0.52, 0, kBigAlt),
         Tv(2.25, 0.15), Tv(2.25, 0.55), Tv(2.25, 0.85),
         G(2.6, 0.73), G(2.25, 0.73), N(2.25, 0.73), G(2.25, 0.73), G(2.3, 0.73)},
        SnakeShoot(2208),
        {Fire(1.7, 0.5, kBigAlt), Fire(1.74, 0.5, kBigAlt), Fire(1.78, 0.5, kBigAlt),
         Fire(1.82, 0.5, kBigAlt),
         G(1.8, 0.31, 0, kBig), G(1.53, 0.28, 0, kBig), G(1.26, 0.29, 3, kBig),
         G(1.26, 0.31, 0, kBig), G(1.26, 0.28, 0, kBig),
         Washer(2, 0.8),
         Fire(1.7, 0.6, kBigAlt), Fire(1.74, 0.6, kBigAlt), Fire(1.78, 0.6, kBigAlt),
         Fire(1.82, 0.6, kBigAlt), Fire(1.86, 0.6, kBigAlt),
         G(1.8, 0.44), G(1.8, 0.44),  N(1.8, 0.44),  G(1.8, 0.44),  G(1.8, 0.44),
         V(2, 0.95),   V(2.1, 0.95),  Refill(2.1, 0.45, -3, kSnake),
         Traffic(1.8, 0.05), Traffic(1.9, 0.05)},
        SnakeShoot(1824),
        {Refill(1.3, 0.14, 0, kNone), Prison(1.3, 0.14), Refill(1.3, 0.86, 0, kNone), Prison(1.3, 0.86),
         Tv(1.3, 0.3), Tv(1.3, 0.5), Tv(1.3, 0.7)},
        Diag2L(1920), BoxUp(1920), BoxDown(2176),
    });
}

// The closing segment of missions 5 and 6.
Rows Mission56Closing() {
    // 68 rows, which start at entry 139 in mission 5 and at 149 in mission 6. Checker stands where
    // missions 2 to 4 have Scattered2 and is one entry shorter.
    return Cat({
        {G(1.2, 0.4, 0, kSnake), G(1.2, 0.37, 0, kSnake), N(1.25, 0.38, kSnake),
         G(1.3, 0.4, 0, kSnake), G(1.4, 0.37, 0, kSnake),
         G(1.7, 0.67), G(1.8, 0.67),  N(1.8, 0.67),  G(1.9, 0.67),  G(2, 0.67),
         Refill(1.2, 0.3, 5, kBig), Stop(1.27, 0.3), Stop(1.34, 0.3), Stop(1.41, 0.3)},
        Grid32X2(2208),
        {G(2.6, 0.53), G(2.6, 0.56)},
        SnakeShoot(1728),
        {G(2.1, 0.23, 0, kSnake), G(2.1, 0.23, 0, kSnake), N(1.97, 0.23, kSnake),
         G(1.97, 0.23, 0, kSnake), G(2.07, 0.23, 0, kSnake)},
        Checker(1920),
        {G(2.2, 0.55), G(1.98, 0.52), N(1.98, 0.53), G(1.98, 0.55), G(1.98, 0.52),
         V(2.6, 0.95), V(2.73, 0.8),  V(2.86, 0.95), V(2.99, 0.8),  V(3.12, 0.95), V(3.25, 0.8)},
        BoxUp(2016), BoxDown(2400),
    });
}

// clang-format on

// One whole segment of one mission, from its first entry to its end.
struct Segment {
    const char* label;
    int32_t mission;
    // Chooses the part of the record: true from randomEndNum to the end, false from 0 to
    // randomStartNum.
    bool closing;
    // A plain function pointer. Lambdas without captures convert to it, which lets missions 3 and
    // 4 pass their number to the shared functions.
    Rows (*rows)();
};

// Shows the label; the function pointer would tell a reader nothing.
void PrintTo(const Segment& s, std::ostream* os) {
    *os << s.label;
}

const Segment kSegments[] = {
    {"M1_opening", 1, false, Mission1Opening},
    {"M1_closing", 1, true, Mission1Closing},
    {"M2_opening", 2, false, Mission2Opening},
    {"M2_closing", 2, true, Mission2Closing},
    {"M3_opening", 3, false, [] { return Mission34Opening(3); }},
    {"M3_closing", 3, true, [] { return Mission34Closing(3); }},
    {"M4_opening", 4, false, [] { return Mission34Opening(4); }},
    {"M4_closing", 4, true, [] { return Mission34Closing(4); }},
    {"M5_opening", 5, false, Mission5Opening},
    {"M5_closing", 5, true, Mission56Closing},
    {"M6_opening", 6, false, Mission6Opening},
    {"M6_closing", 6, true, Mission56Closing},
};

// Takes no screen as a parameter, because the rows are pixels at 960 x 640.
class Stage15Entries : public testing::TestWithParam<Segment> {};

// Compares the segment entry by entry, in order. One entry too many or too few stops at the length
// check, so it does not drown the log in shifted rows.
TEST_P(Stage15Entries, EveryScriptedEntryIsTheFiguresOne) {
    const Segment& s = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(15, s.mission);
    const Rows rows = s.rows();
    // Where the segment begins in the record; row k stands for entry first + k.
    const size_t first = s.closing ? static_cast<size_t>(r.randomEndNum) : 0;
    const size_t end = s.closing ? r.obsName.size() : static_cast<size_t>(r.randomStartNum);
    // Mission 1: 50 - 0 for the opening and 105 - 75 = 30 for the closing. Fatal, since the loop
    // indexes the record by the number of rows.
    ASSERT_EQ(end - first, rows.size()) << "entries in the segment";
    for (size_t k = 0; k < rows.size(); ++k) {
        const size_t i = first + k;
        const Row& want = rows[k];
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(r.obsName[i], want.name);
        // A tolerance is needed because the row multiplies out W * x while the script may reach
        // the same point by other steps, with other rounding.
        EXPECT_NEAR(r.obsX[i], want.x, 1e-6);
        EXPECT_NEAR(r.obsY[i], want.y, 1e-6);
        // The value of -speedXL at this screen size, written as a number so that a change in the
        // selector shows here.
        EXPECT_DOUBLE_EQ(r.obsSpeedX[i], -12);
        // Rows hold degrees and the record holds what Rad makes of them, hence the very small
        // tolerance.
        EXPECT_NEAR(r.obsRotateSpeed[i], Rad(want.degrees), 1e-12);
        EXPECT_EQ(r.obsMoveTypeY[i], want.move);
        // Kind and frame rate are worked out from the name, which spares the rows two more
        // columns.
        EXPECT_EQ(r.obsType[i], KindOf(want.name, kArt));
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(want.name, kArt));
    }
}

INSTANTIATE_TEST_SUITE_P(Planet15, Stage15Entries, testing::ValuesIn(kSegments),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- entries on one point, and the formation ends that later figures stand on ----

// Separate entries that share x and y, on any screen.
struct SharedPoint {
    const char* label;
    int32_t mission;
    // Record indices, not necessarily ascending. The first is the one the others are measured
    // against, so the list may not be empty.
    std::vector<size_t> entries;
};

// clang-format off
const SharedPoint kSharedPoints[] = {
    {"M1_gem_and_Nimbet_in_row",     1, {31, 32}},
    {"M1_gem_pairs_on_the_line",     1, {40, 41}},
    {"M1_gem_pair_at_its_end",       1, {43, 44}},
    {"M1_closing_row_067",           1, {81, 82}},
    {"M1_closing_row_023",           1, {96, 97}},
    {"M1_last_gem_on_the_second",    1, {101, 104}},
    {"M2_Nimbet_and_gem",            2, {36, 37}},
    {"M2_five_on_one_point",         2, {59, 60, 61, 62, 63}},
    {"M2_closing_row_067",           2, {105, 106}},
    {"M2_closing_two_gems",          2, {132, 133}},
    {"M2_closing_Nimbet_and_gem",    2, {134, 135}},
    {"M2_last_gem_on_the_second",    2, {148, 151}},
    {"M3_stack_of_three",            3, {43, 44, 45}},
    {"M3_five_on_one_point",         3, {71, 72, 73, 74, 75}},
    {"M3_closing_row_067",           3, {127, 128}},
    {"M3_closing_two_gems",          3, {154, 155}},
    {"M3_closing_Nimbet_and_gem",    3, {156, 157}},
    {"M3_closing_cluster",           3, {170, 173}},
    {"M4_closing_row_067",           4, {136, 137}},
    {"M4_closing_two_gems",          4, {163, 164}},
    {"M4_closing_Nimbet_and_gem",    4, {165, 166}},
    {"M4_closing_cluster",           4, {179, 182}},
    {"M4_fireball_on_the_diagonal",  4, {56, 92}},
    {"M5_stack_of_three",            5, {45, 46, 47}},
    {"M5_five_on_one_point",         5, {73, 74, 75, 76, 77}},
    {"M5_refill_and_prison_high",    5, {92, 93}},
    {"M5_refill_and_prison_low",     5, {94, 95}},
    {"M5_tv_on_a_stop_sign",         5, {97, 30}},
    {"M5_tv_on_a_traffic_light",     5, {98, 31}},
    {"M5_fireball_on_the_diagonal",  5, {58, 101}},
    {"M5_closing_gem_and_Nimbet",    5, {145, 146}},
    {"M5_closing_two_gems",          5, {172, 173}},
    {"M5_closing_Nimbet_and_gem",    5, {174, 175}},
    {"M5_closing_cluster",           5, {187, 190}},
    {"M6_stack_of_three",            6, {50, 51, 52}},
    {"M6_five_on_one_point",         6, {78, 79, 80, 81, 82}},
    {"M6_refill_and_prison_high",    6, {97, 98}},
    {"M6_refill_and_prison_low",     6, {99, 100}},
    {"M6_closing_gem_and_Nimbet",    6, {155, 156}},
    {"M6_closing_two_gems",          6, {182, 183}},
    {"M6_closing_Nimbet_and_gem",    6, {184, 185}},
    {"M6_closing_cluster",           6, {197, 200}},
};
// clang-format on

void PrintTo(const SharedPoint& p, std::ostream* os) {
    *os << p.label;
}

// Run on both screens: entries that meet at 960 x 640 could come apart where distances have
// fractions.
class Stage15SharedPoint : public testing::TestWithParam<std::tuple<SharedPoint, Screen>> {};

TEST_P(Stage15SharedPoint, EntriesShareTheirPoint) {
    // Binds the two halves of the parameter by reference, without copying them.
    const auto& [p, size] = GetParam();
    ScreenScope screen(size.width, size.height);
    const LevelRecord r = Build(15, p.mission);
    // The loop begins with this same entry, so its bounds check covers the later uses of head.
    const size_t head = p.entries.front();
    for (size_t i : p.entries) {
        ASSERT_LT(i, r.obsName.size());
        SCOPED_TRACE("entry " + std::to_string(i) + " against " + std::to_string(head));
        // The points meet by different sums, a share of the width here and a formation's distances
        // there, so x gets a tolerance.
        EXPECT_NEAR(r.obsX[i], r.obsX[head], 1e-6);
        EXPECT_NEAR(r.obsY[i], r.obsY[head], 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(Planet15, Stage15SharedPoint,
                         testing::Combine(testing::ValuesIn(kSharedPoints),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             // The screen is part of the name, as each point is tested once per
                             // screen and names may not repeat.
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// Where one named entry stands, from the screen's own values; a formation that starts at a taken
// result starts on a whole pixel.
struct Landmark {
    const char* label;
    int32_t mission;
    // An index in the whole record, so it moves with any entry added ahead of it, in the random
    // segment as well.
    size_t entry;
    const char* name;
    // Works the place out from the selector when the test runs, so one row serves both screens
    // where a number would fit only one.
    double (*x)(const ObsValuesSelector&);
    double (*y)(const ObsValuesSelector&);
};

// Drops the fraction, as 100.7 to 100. At 960 the sums used are whole and nothing changes; on the
// wider screen leaving it out would move the box by part of a pixel.
double Cut(double x) {
    return std::trunc(x);
}

// clang-format off
const Landmark kLandmarks[] = {
    {"M3_box_on_the_diagonals_end", 3, 86, kStop,
     [](const ObsValuesSelector& v) { return Cut(3 * v.screenWFull() + 4 * v.disXL()); },
     [](const ObsValuesSelector& v) { return v.disYM(); }},
    {"M3_last_stop_sign", 3, 184, kStop,
     [](const ObsValuesSelector& v) { return 2.8 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return 2 * v.disYM() + v.disYSS(); }},
    {"M4_box_on_the_diagonals_start", 4, 95, kStop,
     [](const ObsValuesSelector& v) { return 2 * v.screenWFull(); },
     [](const ObsValuesSelector& v) { return v.disYM(); }},
    {"M4_last_stop_sign", 4, 193, kStop,
     [](const ObsValuesSelector& v) { return 2.8 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return 2 * v.disYM() + v.disYSS(); }},
    {"M5_last_opening_entry", 5, 108, kStop,
     [](const ObsValuesSelector& v) { return 2 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return 2 * v.disYM() + v.disYSS(); }},
    {"M5_last_entry", 5, 206, kStop,
     [](const ObsValuesSelector& v) { return 2.5 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return v.screenHFull() - 2 * v.disYM() - v.disYSS(); }},
    {"M6_second_box_after_the_first", 6, 114, kStop,
     [](const ObsValuesSelector& v) { return Cut(2 * v.screenWFull() + 2 * v.disXS()) + 0.1 * v.screenWFull(); },
     [](const ObsValuesSelector& v) { return v.screenHFull() - v.disYM(); }},
    {"M6_last_opening_entry", 6, 118, kStop,
     [](const ObsValuesSelector& v) { return Cut(2 * v.screenWFull() + 2 * v.disXS()) + 0.1 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return v.screenHFull() - 2 * v.disYM() - v.disYSS(); }},
    {"M6_last_entry", 6, 216, kStop,
     [](const ObsValuesSelector& v) { return 2.5 * v.screenWFull() + 2 * v.disXS(); },
     [](const ObsValuesSelector& v) { return v.screenHFull() - 2 * v.disYM() - v.disYSS(); }},
    {"M1_diagonals_Nimbet", 1, 5, kNimbet,
     [](const ObsValuesSelector& v) { return 1.2 * v.screenWFull() + 3 * v.disXM() + 2 * (v.disXS() + v.disXSS()); },
     [](const ObsValuesSelector& v) { return 3 * v.disYS(); }},
};
// clang-format on

void PrintTo(const Landmark& l, std::ostream* os) {
    *os << l.label;
}

// Pairs a landmark with a screen, in the order of the Combine call below.
class Stage15Landmark : public testing::TestWithParam<std::tuple<Landmark, Screen>> {};

// Checks single entries deep in the record, mostly first or last members of a formation. If one is
// off, the error may lie in a formation before it, whose end it starts from.
TEST_P(Stage15Landmark, EntryStandsWhereTheFiguresPutIt) {
    const auto& [l, size] = GetParam();
    ScreenScope screen(size.width, size.height);
    const LevelRecord r = Build(15, l.mission);
    // Fatal, because the checks below index the lists with the row's number.
    ASSERT_LT(l.entry, r.obsName.size());
    // Made under the same ScreenScope as the record, so that both use the same distances.
    const ObsValuesSelector vs;
    EXPECT_EQ(r.obsName[l.entry], l.name);
    // Calls the row's own function for the expected x; the tolerance allows for sums taken in
    // another order.
    EXPECT_NEAR(r.obsX[l.entry], l.x(vs), 1e-6);
    EXPECT_NEAR(r.obsY[l.entry], l.y(vs), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Planet15, Stage15Landmark,
                         testing::Combine(testing::ValuesIn(kLandmarks),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& info) {
                             // The same naming as for the missions, label first and then the
                             // screen.
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

}  // namespace
}  // namespace stage15
