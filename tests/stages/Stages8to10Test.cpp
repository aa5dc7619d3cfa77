// The level scripts of planets 8, 9 and 10 (planet indexes 7, 8 and 9): each mission's record
// against its design tables, on the design screen and on a phone screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "StageTestSupport.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "level/LevelTestSupport.h"

namespace stages8to10 {

// Art names of the entries these planets place.
constexpr const char* kTissueBox = "obs_1_";
constexpr const char* kWheel = "obs_2_";
constexpr const char* kFireBall = "obs_3_";
constexpr const char* kWashingMac = "obs_4_";
constexpr const char* kFrige = "obs_5_";
constexpr const char* kStopSign = "obs_6_";
constexpr const char* kSofa = "obs_7_";
constexpr const char* kTraffic = "obs_8_";
constexpr const char* kTv = "obs_9_";
// The closing underscore is part of the name. It keeps this entry apart from the tissue box:
// "obs_1_" is no prefix of "obs_10_", because the sixth characters differ.
constexpr const char* kBulb = "obs_10_";
// This name contains the tissue box's "obs_1_" from its third character on, so art names must be
// matched from the start of a string and not searched for inside it.
constexpr const char* kPencil = "s_obs_1_";
constexpr const char* kCola = "s_obs_2_";
constexpr const char* kLog = "u1_obs_1_";
constexpr const char* kRock = "u1_obs_2_";
// The Nimbets are the entries behind a record's alienCount: in each row of kMissions the two
// numbers are equal. Adding or removing one in a level script therefore changes alienCount, the
// nimbets column and the mission's composition together.
constexpr const char* kNimbet = "alien_b_";
// Refills share the "alien" prefix but stay out of alienCount. Planet 8 mission 1 has eight
// Nimbets and one refill, and its alienCount is 8.
constexpr const char* kRefill = "alien_g_";
constexpr const char* kPrison = "alien_p_";
constexpr const char* kSnowwoman = "st8_obs_special_1_";
constexpr const char* kFrozenMan = "st8_obs_special_2_";
constexpr const char* kBird = "st9_obs_special_1_";
constexpr const char* kYatti = "st9_obs_special_2_";
constexpr const char* kBall = "st10_obs_special_1_";
constexpr const char* kDropping = "st10_obs_special_2_";

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{kSnowwoman, 3, 1}, {kBird, 6}, {"st", 3}};

// Speeds on the design canvas, pixels per frame, as the missions combine them.
constexpr int32_t kXS = 4, kXM = 8, kXMS = 10, kXL = 12, kXLS = 14, kXExL = 20, kXL2 = 24,
                  kXExL2 = 40;
// Movement codes.
constexpr int32_t kNone = 0, kSnake = 1, kXAtk = 3, kAlt = 4, kBig = 5, kBigAlt = 6;

// The sizes are whole pixels. Tests multiply them by fractions held in double, so the products
// keep their decimals: 1.2 of the phone's width is 1600.8.
struct Screen {
    int32_t w, h;
};
// The tables are written for this size. A twelfth of the width is 80 pixels and a twenty-fourth is
// 40, so common steps land on whole pixels and rounding a position down changes nothing here.
constexpr Screen kDesign{960, 640};
// The proportions differ from the design screen (about 1.78 to 1 against 1.5 to 1), so a position
// scaled by the wrong side shows up. A quarter of this width is 333.5 and a twelfth about 111.17,
// which makes it the screen where cutting to whole pixels can be seen.
constexpr Screen kPhone{1334, 750};


// The random segment is half open: randomStartNum belongs to it and randomEndNum is the first
// scripted entry after it. In planet 8 mission 1, with 59 and 74, entries 59 to 73 are random, and
// of the 107 entries 92 are scripted. The index is not checked against the record's size.
bool Scripted(const LevelRecord& rec, int32_t i) {
    return i < rec.randomStartNum || i >= rec.randomEndNum;
}

// Counts over the whole record, the random segment included, and compares whole names, so "obs_1_"
// does not count "s_obs_1_". A name that is not in the record gives 0.
int32_t Count(const LevelRecord& rec, const std::string& name) {
    return static_cast<int32_t>(std::count(rec.obsName.begin(), rec.obsName.end(), name));
}

// Rounds to the nearest degree instead of cutting. Five degrees kept in radians may come back as a
// hair under 5, which a plain cast would turn into 4. Halves round away from zero, so turns in
// both directions are treated alike. A fraction of a degree is lost, which is why the entry by
// entry test also compares the radians.
int32_t Degrees(double radians) {
    return static_cast<int32_t>(std::lround(radians * 180 / std::numbers::pi));
}


// The tests loop over tables, so a failed check would name the same source line for every row.
// This text goes to SCOPED_TRACE and tells which row was being checked.
std::string Label(int32_t planet, int32_t mission) {
    return "planet " + std::to_string(planet) + " mission " + std::to_string(mission);
}

// The region names of a generated atlas descriptor.
std::vector<std::string> AtlasRegions(const std::string& descriptor) {
    // The descriptor is read from the build tree, so the assets must have been generated before
    // the test runs. A file that cannot be opened gives an empty text and so an empty list, and
    // the art checks then fail for the entries that needed it.
    std::ifstream in(std::string(QF_BUILD_DIR) + "/assets/" + descriptor);
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    std::vector<std::string> names;
    // The opening quote belongs to the key, so stepping over the key lands on the first character
    // of the value.
    const std::string key = "name=\"";
    // The search goes on from the start of the value just read, not from the last match, so each
    // round moves forward and the loop ends when no further key is found.
    for (size_t at = xml.find(key); at != std::string::npos; at = xml.find(key, at)) {
        at += key.size();
        // The length is the distance to the next quote. For name="obs_1_01" the value starts after
        // the first quote and eight characters are taken.
        names.push_back(xml.substr(at, xml.find('"', at) - at));
    }
    return names;
}

// An entry's art: a numbered frame run under its name, in the items' atlas or its planet's; the
// specials' runs sit in their own folder.
bool HasArt(const std::vector<std::string>& regions, const std::string& name) {
    // One matching frame is enough. This shows that the entry has art in the atlas, not that its
    // run of frames is complete. An empty region list gives false.
    return std::any_of(regions.begin(), regions.end(), [&](const std::string& region) {
        // Both places are tried for every name, so the caller need not know which entries are
        // specials. The list holds its own copies of the two strings, and they live until the loop
        // ends.
        for (const std::string& prefix : {name, "special/" + name}) {
            // rfind with position 0 can only match at the start, so this is a prefix test. The
            // region must also be longer than the prefix and go on with a digit: "obs_1_01" counts
            // as a frame of "obs_1_", while "obs_1_" alone or "obs_1_x" does not. The cast is
            // needed because isdigit is undefined for negative char values.
            if (region.size() > prefix.size() && region.rfind(prefix, 0) == 0 &&
                std::isdigit(static_cast<unsigned char>(region[prefix.size()]))) {
                return true;
            }
        }
        return false;
    });
}

// ---- the eighteen records: sizes, segments, the alien kinds, first entries ----

// An entry by its place: x in screen widths, y in screen heights, and its art.
struct Spot {
    // Fractions of the screen instead of pixels let one table serve both screens: x of 1.2 is 1152
    // pixels on the design screen and 1600.8 on the phone.
    double x, y;
    const char* name;
};

// One row for each mission, used by three tests: sizes and first entries, the gaps of the random
// segment, and the general rules. Planets are numbered 8 to 10 as Build takes them here, one above
// the planet index.
struct Mission {
    int32_t planet, mission;
    // numOfObs counts scripted and random entries together. The random segment runs from
    // randomStartNum up to, but not including, randomEndNum, so randomEndNum minus randomStartNum
    // is its length: 15 entries for planet 8 mission 1.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    // These totals cover the whole record, yet they equal the counts of the scripted entries in
    // kCompositions. They can be fixed numbers only because the random segments place none of the
    // three kinds; a script that drew one at random would make the totals change from build to
    // build.
    int32_t nimbets, refills, prisoners;
    // A gap is least + draw * spread. With 0.4 and 0.45, a draw of 0 gives 0.4 W and a draw of 0.5
    // gives 0.625 W, which is 384 and 600 design pixels.
    double least, spread;   // random-segment gaps, screen widths
    // closing is the entry at index randomEndNum, so every mission in the table needs at least one
    // entry after its random segment. Both segments begin near the right edge again: the second
    // does not carry on from where the first one ended.
    Spot opening, closing;  // the first entry of each segment
};

// clang-format off
const std::vector<Mission> kMissions = {
    // planet, mission, numOfObs, start, end, alienCount, Nimbets, refills, prison, gaps, first entries
    {8, 1, 107,  59,  74,  8,  8, 1, 17, 0.4,  0.45, {1.2, 0.5, kFrozenMan}, {1.2, 0.2,  kRefill}},
    {8, 2, 127,  64,  82,  8,  8, 1, 17, 0.4,  0.45, {1.2, 0.5, kFrozenMan}, {1.2, 0.9,  kTissueBox}},
    {8, 3, 123,  59,  81,  7,  7, 1, 16, 0.4,  0.45, {1.2, 0.5, kFrozenMan}, {1.2, 0.9,  kTissueBox}},
    {8, 4, 156,  58,  88, 10, 10, 1, 16, 0.4,  0.45, {1.2, 0.5, kFrozenMan}, {1.2, 0.65, kWheel}},
    {8, 5, 198,  86, 121, 12, 12, 2, 33, 0.4,  0.45, {1.2, 0.5, kFrozenMan}, {1.2, 0.6,  kWheel}},
    {8, 6, 271, 120, 165, 15, 15, 3, 65, 0.3,  0.4,  {1.5, 0.5, kFrozenMan}, {1.2, 0.3,  kRock}},
    {9, 1,  75,  36,  51, 10, 10, 1,  0, 0.4,  0.45, {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {9, 2, 118,  46,  66, 15, 15, 1,  0, 0.4,  0.45, {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {9, 3, 160,  70,  90, 26, 26, 2,  0, 0.4,  0.45, {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {9, 4, 162,  72,  92, 26, 26, 2,  0, 0.4,  0.45, {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {9, 5, 220,  98, 123, 28, 28, 2,  0, 0.35, 0.4,  {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {9, 6, 264, 109, 134, 38, 38, 2,  0, 0.3,  0.35, {1.2, 0.5, kBird},      {1.2, 0.8,  kRefill}},
    {10, 1, 104, 37,  67,  8,  8, 0,  2, 0.3,  0.4,  {1.2, 0.1, kBall},      {1.2, 0.5,  kBall}},
    {10, 2, 176, 52, 127, 12, 12, 0,  2, 0.25, 0.3,  {1.2, 0.1, kBall},      {1.2, 0.5,  kBall}},
    {10, 3, 192, 53, 143, 12, 12, 1,  2, 0.2,  0.25, {1.2, 0.1, kBall},      {1.2, 0.5,  kBall}},
    {10, 4, 212, 62, 152, 12, 12, 1,  2, 0.15, 0.25, {1.2, 0.1, kBall},      {1.2, 0.5,  kBall}},
    {10, 5, 253, 93, 183, 17, 17, 2,  2, 0.15, 0.25, {1.2, 0.1, kBall},      {1.2, 0.5,  kRefill}},
    {10, 6, 258, 93, 183, 11, 11, 1,  3, 0.15, 0.2,  {1.2, 0.1, kBall},      {1.2, 0.5,  kPrison}},
};
// clang-format on

TEST(Stages8to10, RecordSizesAliensAndFirstEntries) {
    // The expected counts are the same on both screens while the expected places scale with them,
    // so a script that fixed a position in pixels would fail on one of the two.
    for (const Screen screen : {kDesign, kPhone}) {
        // Build takes no size, yet its positions follow the screen, so the scope has to be open
        // before a record is built. Every test here keeps to that order.
        ScreenScope scope(screen.w, screen.h);
        for (const Mission& m : kMissions) {
            SCOPED_TRACE(Label(m.planet, m.mission) + " on " + std::to_string(screen.w));
            const LevelRecord rec = Build(m.planet, m.mission);
            EXPECT_EQ(rec.numOfObs, m.numOfObs);
            EXPECT_EQ(rec.randomStartNum, m.randomStartNum);
            EXPECT_EQ(rec.randomEndNum, m.randomEndNum);
            EXPECT_EQ(rec.alienCount, m.alienCount);
            EXPECT_EQ(Count(rec, kNimbet), m.nimbets);
            EXPECT_EQ(Count(rec, kRefill), m.refills);
            EXPECT_EQ(Count(rec, kPrison), m.prisoners);
            // This stops the test instead of only reporting, because the loop below reads obsName
            // by index and a shorter record would be read past its end.
            ASSERT_EQ(rec.obsName.size(), static_cast<size_t>(m.numOfObs));
            // Only index 0 and index randomEndNum are checked here, the two entries whose place
            // does not depend on other entries. The other scripted positions belong to the entry
            // by entry and group tests below.
            for (const auto& [i, spot] :
                 {std::pair{0, m.opening}, std::pair{m.randomEndNum, m.closing}}) {
                SCOPED_TRACE("entry " + std::to_string(i));
                EXPECT_DOUBLE_EQ(rec.obsX[i], screen.w * spot.x);
                EXPECT_DOUBLE_EQ(rec.obsY[i], screen.h * spot.y);
                // obsName holds std::string, so this compares the text and not the address of the
                // constant.
                EXPECT_EQ(rec.obsName[i], spot.name);
            }
        }
    }
}

// With fixed draws every gap of the random segment is known: the least gap for a draw of 0, the
// least gap and half the spread for a draw of 0.5; each run starts at 1.2 W.
TEST(Stages8to10, RandomSegmentGapsAndRestarts) {
    ScreenScope scope(kDesign.w, kDesign.h);
    // Two draws are needed to tell the two parts of a gap apart. The draw of 0 pins the least gap
    // alone, and 0.5 then pins the spread; one draw alone would let an error in one part hide
    // behind the other.
    for (const double draw : {0.0, 0.5}) {
        // The single value has to serve for every draw a build makes, for gaps and heights alike.
        // The object must outlive the builds below, so it stands outside the mission loop.
        FixedDraws draws({draw});
        for (const Mission& m : kMissions) {
            SCOPED_TRACE(Label(m.planet, m.mission) + " draw " + std::to_string(draw));
            const LevelRecord rec = Build(m.planet, m.mission);
            const double W = kDesign.w;
            for (int32_t i = rec.randomStartNum; i < rec.randomEndNum; ++i) {
                // Restarts follow the absolute index, not the count within the segment. In planet
                // 8 mission 1 the runs begin at 59, 60 and 70, so the first run is a single entry;
                // in planet 10 mission 1 they begin at 37, 40, 50 and 60. The first condition also
                // keeps the gap check from comparing the segment's first entry with a scripted
                // one.
                if (i == rec.randomStartNum || i % 10 == 0) {
                    EXPECT_DOUBLE_EQ(rec.obsX[i], 1.2 * W) << "entry " << i;
                } else {
                    // The gap is a difference of two sums built up in floating point, so it is
                    // compared with a small allowance. On the design screen the expected gap for
                    // 0.4 and 0.45 with a draw of 0.5 is 600 pixels.
                    EXPECT_NEAR(rec.obsX[i] - rec.obsX[i - 1], W * (m.least + draw * m.spread),
                                1e-9)
                        << "entry " << i;
                }
                // The height is the bare draw times the screen height, with no margin at the top:
                // 0 for the first draw and 320 for the second. It is checked for run starts as
                // well as for the entries after them.
                EXPECT_DOUBLE_EQ(rec.obsY[i], draw * kDesign.h);
            }
        }
    }
}

// What the mission screen takes for granted of every record, on both screens and for any draws.
TEST(Stages8to10, EveryRecordIsOneTheMissionScreenCanPlay) {
    // The two tests above expect exact values. This one holds the rules that must be true whatever
    // the random segment turns out to be, so it checks random and scripted entries alike.
    for (const Screen screen : {kDesign, kPhone}) {
        ScreenScope scope(screen.w, screen.h);
        // The seed is set again for each screen, so both start from the same sequence and a
        // failure in a random entry can be reproduced. The missions then draw on one after
        // another, so adding, removing or reordering rows gives later missions other random
        // entries.
        engine::Random::Seed(8910);
        for (const Mission& m : kMissions) {
            SCOPED_TRACE(Label(m.planet, m.mission) + " on " + std::to_string(screen.w));
            const LevelRecord rec = Build(m.planet, m.mission);
            EXPECT_GE(rec.numOfObs, 25);
            // Strictly less: the random segment may not be empty. Together with the next line this
            // also puts both bounds inside the record, which splitting the entries into scripted
            // and random relies on.
            EXPECT_LT(rec.randomStartNum, rec.randomEndNum);
            EXPECT_LE(rec.randomEndNum, rec.numOfObs);
            EXPECT_GE(rec.alienCount, 1);
            // alienCount is stored in the record separately from the entries, so the two can drift
            // apart when a script is edited. Here it is compared with the entries themselves and
            // not with the design table.
            EXPECT_EQ(rec.alienCount, Count(rec, kNimbet));
            const auto n = static_cast<size_t>(rec.numOfObs);
            // A record keeps its entries as parallel arrays, where one index stands for the same
            // entry in each. An array that is too short or too long would pair an entry with the
            // wrong speed or name, or have none for it.
            for (const size_t size :
                 {rec.obsX.size(), rec.obsY.size(), rec.obsSpeedX.size(), rec.obsRotateSpeed.size(),
                  rec.obsType.size(), rec.obsMoveTypeY.size(), rec.obsFrameRate.size(),
                  rec.obsName.size()}) {
                // A mismatch ends the test at once, since the loop below uses one index for the
                // arrays.
                ASSERT_EQ(size, n);
            }
            const std::vector<std::string> art = ArtNames(m.planet);
            // The descriptors are read anew for every mission. The shared items come first and the
            // planet's own regions are appended, because an entry's art may lie in either atlas.
            std::vector<std::string> regions = AtlasRegions("itemAtlasXml.xml");
            const std::vector<std::string> planetRegions =
                AtlasRegions("stage" + std::to_string(m.planet) + "AtlasXml.xml");
            regions.insert(regions.end(), planetRegions.begin(), planetRegions.end());
            for (size_t i = 0; i < n; ++i) {
                const std::string& name = rec.obsName[i];
                SCOPED_TRACE("entry " + std::to_string(i) + " " + name);
                // Two separate conditions: the name has to be on the planet's list of art names,
                // and the built atlases have to contain a frame for it. A misspelt name fails the
                // first, and art that was never packed fails the second.
                EXPECT_NE(std::find(art.begin(), art.end(), name), art.end());
                EXPECT_TRUE(HasArt(regions, name));
                EXPECT_EQ(rec.obsType[i], KindOf(name, kArt));
                EXPECT_EQ(rec.obsFrameRate[i], FrameRateOf(name, kArt));
                // Entries start to the right of the screen, so a speed of zero or above would
                // never bring them into view. The tables list speeds as positive numbers, and the
                // tests turn the sign round.
                EXPECT_LT(rec.obsSpeedX[i], 0);
                // Both ends are allowed. Planet 9 mission 1 places entry 69 at the very top and
                // entry 71 at the full height, and a random draw of 0 also gives a height of 0.
                EXPECT_GE(rec.obsY[i], 0);
                EXPECT_LE(rec.obsY[i], screen.h);
                // No entry may begin closer than a fifth of a screen beyond the right edge, so
                // none appears already in view. The tiny allowance is for products such as 1.2 *
                // 1334, which double does not hold exactly.
                EXPECT_GE(rec.obsX[i], 1.2 * screen.w - 1e-9);
                if (name == kBird) {  // an attacker: never turns, always on its attack path
                    // Each planet 9 row of kCompositions shows the same pairing: it has as many
                    // entries with this movement code as it has birds, six of each in mission 1.
                    EXPECT_EQ(rec.obsMoveTypeY[i], kXAtk);
                    EXPECT_EQ(rec.obsRotateSpeed[i], 0);
                }
            }
        }
    }
}

// ---- what each mission's scripted entries are made of ----

struct Composition {
    // Four independent tallies of the same scripted entries, so within a row each map adds up to
    // the number of scripted entries. Planet 10 mission 1 has 104 entries, 30 of them random; its
    // obstacles, speeds, turns and movements each sum to 74. A change to one scripted entry can
    // touch all four.
    int32_t planet, mission;
    std::map<std::string, int32_t> obstacles;
    // Keys are whole pixels per frame on the design screen, written without the minus sign. A
    // value that does not occur must be left out: the tally never holds a zero, so a listed zero
    // would not compare equal.
    std::map<int32_t, int32_t> speeds;    // design pixels per frame
    // Opposite directions are separate keys, so swapping a 5 for a -5 is caught even though the
    // speed of turning stays the same.
    std::map<int32_t, int32_t> turning;   // design degrees per frame, minus the other way
    std::map<int32_t, int32_t> movement;  // movement code
};

// clang-format off
const std::vector<Composition> kCompositions = {
    {8, 1, {{kFrozenMan, 12}, {kSnowwoman, 10}, {kNimbet, 8}, {kRefill, 1}, {kPrison, 17}, {kBulb, 7}, {kStopSign, 6}, {kTraffic, 6},
            {kSofa, 4}, {kTissueBox, 2}, {kTv, 2}, {kWashingMac, 1}, {kCola, 7}, {kPencil, 2}, {kRock, 5}, {kLog, 2}},
           {{kXM, 71}, {kXS, 18}, {kXL, 3}},
           {{0, 45}, {5, 20}, {-5, 12}, {3, 11}, {1, 2}, {-1, 2}},
           {{kNone, 73}, {kSnake, 14}, {kAlt, 5}}},
    {8, 2, {{kFrozenMan, 17}, {kSnowwoman, 9}, {kNimbet, 8}, {kRefill, 1}, {kPrison, 17}, {kFireBall, 9}, {kTraffic, 9}, {kStopSign, 6},
            {kBulb, 4}, {kSofa, 4}, {kTissueBox, 3}, {kTv, 2}, {kWheel, 2}, {kFrige, 1}, {kCola, 7}, {kPencil, 2}, {kRock, 8}},
           {{kXM, 106}, {kXL, 3}},
           {{0, 52}, {5, 22}, {3, 17}, {-5, 12}, {1, 3}, {-1, 2}, {-3, 1}},
           {{kNone, 83}, {kSnake, 13}, {kAlt, 13}}},
    {8, 3, {{kFrozenMan, 12}, {kSnowwoman, 12}, {kNimbet, 7}, {kRefill, 1}, {kPrison, 16}, {kStopSign, 15}, {kTraffic, 12}, {kWheel, 2},
            {kSofa, 1}, {kTissueBox, 1}, {kTv, 1}, {kWashingMac, 1}, {kPencil, 7}, {kRock, 10}, {kLog, 3}},
           {{kXM, 98}, {kXL, 3}},
           {{0, 46}, {3, 20}, {5, 19}, {-5, 11}, {1, 5}},
           {{kNone, 84}, {kAlt, 10}, {kSnake, 7}}},
    {8, 4, {{kFrozenMan, 12}, {kSnowwoman, 10}, {kStopSign, 22}, {kTraffic, 10}, {kFrige, 4}, {kTv, 3}, {kBulb, 2}, {kSofa, 2},
            {kTissueBox, 1}, {kWashingMac, 1}, {kWheel, 1}, {kPencil, 10}, {kCola, 8}, {kRock, 11}, {kLog, 2}, {kNimbet, 10},
            {kRefill, 1}, {kPrison, 16}},
           {{kXM, 92}, {kXL, 33}, {kXExL, 1}},
           {{0, 53}, {1, 4}, {-1, 2}, {3, 27}, {-3, 1}, {5, 28}, {-5, 11}},
           {{kNone, 92}, {kSnake, 17}, {kAlt, 17}}},
    {8, 5, {{kFrozenMan, 17}, {kSnowwoman, 9}, {kStopSign, 18}, {kFireBall, 12}, {kTraffic, 10}, {kTv, 8}, {kFrige, 5}, {kWheel, 3},
            {kSofa, 1}, {kTissueBox, 1}, {kPencil, 16}, {kCola, 11}, {kRock, 3}, {kLog, 2}, {kNimbet, 12}, {kRefill, 2},
            {kPrison, 33}},
           {{kXM, 85}, {kXExL, 42}, {kXL, 36}},
           {{0, 78}, {1, 4}, {-1, 1}, {3, 25}, {5, 36}, {-5, 19}},
           {{kNone, 129}, {kSnake, 24}, {kAlt, 10}}},
    {8, 6, {{kPrison, 65}, {kNimbet, 15}, {kRefill, 3}, {kFrozenMan, 26}, {kSnowwoman, 12}, {kPencil, 24}, {kFireBall, 17},
            {kStopSign, 16}, {kTraffic, 12}, {kTv, 11}, {kCola, 11}, {kRock, 10}, {kWashingMac, 2}, {kLog, 2}},
           {{kXM, 102}, {kXL, 69}, {kXExL, 55}},
           {{0, 127}, {5, 47}, {-5, 24}, {3, 21}, {1, 6}, {-1, 1}},
           {{kNone, 178}, {kSnake, 35}, {kAlt, 13}}},
    {9, 1, {{kLog, 13}, {kRock, 13}, {kYatti, 11}, {kNimbet, 10}, {kBird, 6}, {kTraffic, 3}, {kWheel, 2}, {kCola, 1}, {kRefill, 1}},
           {{kXMS, 30}, {kXM, 16}, {kXL, 11}, {kXS, 3}},
           {{0, 27}, {3, 24}, {1, 4}, {-3, 3}, {5, 2}},
           {{kNone, 49}, {kXAtk, 6}, {kBig, 3}, {kBigAlt, 1}, {kSnake, 1}}},
    {9, 2, {{kYatti, 24}, {kRock, 23}, {kNimbet, 15}, {kLog, 13}, {kBird, 11}, {kTraffic, 3}, {kWashingMac, 3}, {kWheel, 2},
            {kTissueBox, 2}, {kCola, 1}, {kRefill, 1}},
           {{kXMS, 42}, {kXL, 35}, {kXM, 18}, {kXS, 3}},
           {{3, 44}, {0, 37}, {1, 9}, {-3, 4}, {5, 3}, {-5, 1}},
           {{kNone, 80}, {kXAtk, 11}, {kBig, 3}, {kBigAlt, 3}, {kSnake, 1}}},
    {9, 3, {{kYatti, 28}, {kNimbet, 26}, {kRock, 23}, {kCola, 15}, {kLog, 13}, {kBird, 13}, {kStopSign, 4}, {kPencil, 4},
            {kTraffic, 3}, {kWashingMac, 3}, {kWheel, 2}, {kTissueBox, 2}, {kFireBall, 2}, {kRefill, 2}},
           {{kXMS, 60}, {kXL, 35}, {kXM, 22}, {kXLS, 18}, {kXS, 3}, {kXL2, 2}},
           {{0, 59}, {3, 55}, {1, 11}, {5, 8}, {-3, 5}, {-5, 2}},
           {{kNone, 88}, {kXAtk, 13}, {kSnake, 11}, {kBig, 10}, {kBigAlt, 10}, {kAlt, 8}}},
    {9, 4, {{kYatti, 28}, {kNimbet, 26}, {kRock, 23}, {kCola, 15}, {kLog, 13}, {kBird, 15}, {kStopSign, 4}, {kPencil, 4},
            {kTraffic, 3}, {kWashingMac, 3}, {kWheel, 2}, {kTissueBox, 2}, {kFireBall, 2}, {kRefill, 2}},
           {{kXMS, 62}, {kXL, 35}, {kXM, 22}, {kXLS, 18}, {kXS, 3}, {kXL2, 2}},
           {{0, 61}, {3, 55}, {1, 11}, {5, 8}, {-3, 5}, {-5, 2}},
           {{kNone, 88}, {kXAtk, 15}, {kSnake, 11}, {kBig, 10}, {kBigAlt, 10}, {kAlt, 8}}},
    {9, 5, {{kNimbet, 28}, {kRefill, 2}, {kYatti, 42}, {kRock, 23}, {kBird, 20}, {kStopSign, 18}, {kTraffic, 17}, {kLog, 15},
            {kCola, 15}, {kPencil, 4}, {kWashingMac, 3}, {kFireBall, 2}, {kTissueBox, 2}, {kTv, 2}, {kWheel, 2}},
           {{kXS, 3}, {kXM, 22}, {kXMS, 52}, {kXL, 71}, {kXLS, 18}, {kXExL, 27}, {kXL2, 2}},
           {{0, 87}, {1, 16}, {3, 75}, {-3, 5}, {5, 8}, {-5, 4}},
           {{kNone, 136}, {kXAtk, 20}, {kSnake, 11}, {kAlt, 8}, {kBig, 10}, {kBigAlt, 10}}},
    {9, 6, {{kNimbet, 38}, {kRefill, 2}, {kYatti, 42}, {kStopSign, 30}, {kTraffic, 29}, {kRock, 23}, {kCola, 22}, {kBird, 20},
            {kLog, 15}, {kPencil, 6}, {kTv, 3}, {kWashingMac, 3}, {kFireBall, 2}, {kTissueBox, 2}, {kWheel, 2}},
           {{kXS, 3}, {kXM, 22}, {kXMS, 46}, {kXL, 8}, {kXLS, 108}, {kXExL, 50}, {kXL2, 2}},
           {{0, 109}, {1, 23}, {3, 89}, {-3, 5}, {5, 8}, {-5, 5}},
           {{kNone, 161}, {kXAtk, 20}, {kSnake, 16}, {kAlt, 12}, {kBig, 15}, {kBigAlt, 15}}},
    {10, 1, {{kBall, 47}, {kDropping, 10}, {kBulb, 7}, {kNimbet, 8}, {kPrison, 2}},
            {{kXMS, 50}, {kXL, 24}},
            {{3, 47}, {-3, 7}, {0, 17}, {1, 2}, {-1, 1}},
            {{kNone, 74}}},
    {10, 2, {{kBall, 58}, {kDropping, 12}, {kBulb, 7}, {kFrige, 2}, {kTraffic, 2}, {kTv, 4}, {kCola, 2}, {kNimbet, 12}, {kPrison, 2}},
            {{kXMS, 50}, {kXL, 51}},
            {{3, 49}, {-3, 7}, {0, 38}, {1, 4}, {-1, 1}, {5, 2}},
            {{kNone, 100}, {kBig, 1}}},
    {10, 3, {{kBall, 58}, {kDropping, 12}, {kBulb, 7}, {kTv, 4}, {kFrige, 2}, {kTraffic, 2}, {kCola, 2}, {kNimbet, 12}, {kRefill, 1},
             {kPrison, 2}},
            {{kXMS, 50}, {kXL, 52}},
            {{3, 49}, {0, 39}, {-3, 7}, {1, 4}, {5, 2}, {-1, 1}},
            {{kNone, 56}, {kAlt, 23}, {kSnake, 22}, {kBig, 1}}},
    {10, 4, {{kBall, 58}, {kDropping, 12}, {kBulb, 11}, {kCola, 9}, {kFireBall, 4}, {kTv, 4}, {kTissueBox, 3}, {kFrige, 2},
             {kTraffic, 2}, {kPencil, 2}, {kNimbet, 12}, {kRefill, 1}, {kPrison, 2}},
            {{kXL, 61}, {kXMS, 50}, {kXExL2, 11}},
            {{3, 56}, {0, 52}, {-3, 7}, {1, 4}, {5, 2}, {-1, 1}},
            {{kNone, 65}, {kSnake, 27}, {kAlt, 27}, {kBig, 2}, {kBigAlt, 1}}},
    {10, 5, {{kBall, 60}, {kDropping, 22}, {kBulb, 15}, {kTraffic, 10}, {kCola, 9}, {kStopSign, 8}, {kFireBall, 5}, {kTissueBox, 5},
             {kTv, 4}, {kFrige, 2}, {kPencil, 2}, {kNimbet, 17}, {kRefill, 2}, {kPrison, 2}},
            {{kXL, 76}, {kXMS, 50}, {kXExL2, 21}, {kXLS, 16}},
            {{0, 78}, {3, 65}, {1, 10}, {-3, 7}, {5, 2}, {-1, 1}},
            {{kNone, 91}, {kAlt, 33}, {kSnake, 31}, {kBig, 4}, {kBigAlt, 4}}},
    {10, 6, {{kBall, 62}, {kDropping, 22}, {kBulb, 18}, {kTv, 10}, {kTraffic, 10}, {kCola, 9}, {kStopSign, 8}, {kFireBall, 5},
             {kTissueBox, 5}, {kFrige, 2}, {kPencil, 2}, {kNimbet, 11}, {kRefill, 1}, {kPrison, 3}},
            {{kXL, 76}, {kXMS, 50}, {kXExL2, 26}, {kXLS, 16}},
            {{0, 79}, {3, 69}, {1, 10}, {-3, 7}, {5, 2}, {-1, 1}},
            {{kNone, 91}, {kSnake, 35}, {kAlt, 34}, {kBig, 4}, {kBigAlt, 4}}},
};
// clang-format on

TEST(Stages8to10, WhatEachMissionsScriptedEntriesAreMadeOf) {
    // Only the design screen is used, since the speeds in the table are pixels per frame on that
    // canvas.
    ScreenScope scope(kDesign.w, kDesign.h);
    for (const Composition& c : kCompositions) {
        SCOPED_TRACE(Label(c.planet, c.mission));
        const LevelRecord rec = Build(c.planet, c.mission);
        // The tallies start empty and gain a key only when an entry has that value. They therefore
        // contain exactly what the script placed, with no zero counts.
        std::map<std::string, int32_t> obstacles;
        std::map<int32_t, int32_t> speeds, turning, movement;
        for (int32_t i = 0; i < rec.numOfObs; ++i) {
            // Random entries are left out because their kinds may change with the draws, while the
            // table lists fixed counts.
            if (!Scripted(rec, i)) continue;
            ++obstacles[rec.obsName[i]];
            // The minus turns the leftward speed into the positive number the table uses, and
            // lround makes it a whole key, so a value a hair off 8 does not open a key of its own.
            ++speeds[static_cast<int32_t>(std::lround(-rec.obsSpeedX[i]))];
            ++turning[Degrees(rec.obsRotateSpeed[i])];
            ++movement[rec.obsMoveTypeY[i]];
        }
        // Comparing whole maps finds an unexpected kind as well as a wrong count. It does not
        // notice two entries that swap places or exchange their speeds; the positions are left to
        // the tests below.
        EXPECT_EQ(obstacles, c.obstacles);
        EXPECT_EQ(speeds, c.speeds);
        EXPECT_EQ(turning, c.turning);
        EXPECT_EQ(movement, c.movement);
    }
}

// ---- the missions given entry by entry, every scripted entry on the design screen ----

// x in screen widths and y in screen heights as the missions write them, to three places.
struct Row {
    // This is the index in the whole record, so the numbers jump over the random segment: planet 8
    // mission 1 goes from 58 to 74. The order is that of the script and not of arrival. Entry 31
    // stands at 6.617 and entry 32 at 2.533, because a later group may begin further left.
    int32_t i;
    // Rounded values, not exact ones. An x of 1.367 stands for 1312 design pixels, a sixth of a
    // width after 1.2 W, and a y of 0.438 stands for 280 pixels, which is 0.4375 H.
    double x, y;
    const char* name;
    // speed is given without its sign and turn in whole degrees with its sign; the test turns both
    // into the record's form before it compares them.
    int32_t speed, turn, move;
};

// The rows have to cover every scripted entry of the mission, which the test enforces. A script
// that gains an entry needs a new row, and the rows after it need new index numbers.
struct StepByStep {
    int32_t planet, mission;
    std::vector<Row> rows;
};

// clang-format off
const std::vector<StepByStep> kStepByStep = {
    {8, 1, {
        {  0, 1.2,   0.5,   kFrozenMan,  kXS,   0, kNone},
        {  1, 1.367, 0.5,   kSnowwoman,  kXS,   0, kNone},
        {  2, 2.7,   0.2,   kFrozenMan,  kXM,   5, kSnake},
        {  3, 2.867, 0.2,   kSnowwoman,  kXM,   0, kSnake},
        {  4, 3.2,   0.6,   kNimbet,     kXM,   0, kSnake},
        {  5, 3.367, 0.6,   kFrozenMan,  kXM,  -5, kSnake},
        {  6, 3.533, 0.6,   kSnowwoman,  kXM,   0, kSnake},
        {  7, 3.783, 0.1,   kTraffic,    kXM,   0, kNone},
        {  8, 3.783, 0.3,   kStopSign,   kXM,   3, kNone},
        {  9, 3.783, 0.7,   kStopSign,   kXM,   0, kNone},
        { 10, 3.783, 0.9,   kTraffic,    kXM,   0, kNone},
        { 11, 3.95,  0.1,   kFrozenMan,  kXM,   3, kNone},
        { 12, 4.117, 0.3,   kFrozenMan,  kXM,   3, kNone},
        { 13, 4.283, 0.5,   kFrozenMan,  kXM,   3, kNone},
        { 14, 4.45,  0.7,   kFrozenMan,  kXM,   3, kNone},
        { 15, 4.617, 0.9,   kFrozenMan,  kXM,   3, kNone},
        { 16, 4.867, 0.9,   kNimbet,     kXM,   0, kNone},
        { 17, 5.033, 0.9,   kSnowwoman,  kXM,   0, kNone},
        { 18, 5.367, 0.2,   kRock,       kXM,   5, kNone},
        { 19, 5.367, 0.8,   kRock,       kXM,  -5, kNone},
        { 20, 5.617, 0.5,   kRock,       kXM,   5, kNone},
        { 21, 5.867, 0.2,   kRock,       kXM,   5, kNone},
        { 22, 5.867, 0.8,   kRock,       kXM,  -5, kNone},
        { 23, 5.867, 0,     kCola,       kXM,   0, kSnake},
        { 24, 5.867, 0.438, kCola,       kXM,   0, kAlt},
        { 25, 5.867, 0.875, kCola,       kXM,   0, kSnake},
        { 26, 6.117, 0.289, kPencil,     kXM,   0, kAlt},
        { 27, 6.117, 0.68,  kPencil,     kXM,   0, kSnake},
        { 28, 6.367, 0,     kCola,       kXM,   0, kAlt},
        { 29, 6.367, 0.438, kCola,       kXM,   0, kSnake},
        { 30, 6.367, 0.875, kCola,       kXM,   0, kAlt},
        { 31, 6.617, 0.875, kCola,       kXM,   0, kSnake},
        { 32, 2.533, 0.3,   kFrozenMan,  kXM,   0, kNone},
        { 33, 2.533, 0.7,   kFrozenMan,  kXM,   0, kNone},
        { 34, 2.7,   0.2,   kSnowwoman,  kXM,   0, kNone},
        { 35, 2.7,   0.8,   kSnowwoman,  kXM,   0, kNone},
        { 36, 2.783, 0.5,   kWashingMac, kXM,   3, kNone},
        { 37, 2.867, 0.2,   kSnowwoman,  kXM,   0, kNone},
        { 38, 2.783, 0.8,   kSnowwoman,  kXM,   0, kNone},
        { 39, 2.7,   0.3,   kFrozenMan,  kXM,   0, kNone},
        { 40, 2.533, 0.7,   kFrozenMan,  kXM,   0, kNone},
        { 41, 2.617, 0.6,   kSnowwoman,  kXM,   0, kAlt},
        { 42, 2.7,   0.2,   kNimbet,     kXM,   5, kNone},
        { 43, 1.7,   0.1,   kPrison,     kXS,   5, kNone},
        { 44, 1.7,   0.5,   kPrison,     kXS,   5, kNone},
        { 45, 1.783, 0.3,   kPrison,     kXS,  -5, kNone},
        { 46, 1.783, 0.7,   kPrison,     kXS,  -5, kNone},
        { 47, 1.867, 0.1,   kPrison,     kXS,   5, kNone},
        { 48, 1.867, 0.5,   kPrison,     kXS,   5, kNone},
        { 49, 1.95,  0.3,   kPrison,     kXS,  -5, kNone},
        { 50, 2.033, 0.1,   kPrison,     kXS,   5, kNone},
        { 51, 2.033, 0.9,   kPrison,     kXS,   5, kNone},
        { 52, 2.117, 0.7,   kPrison,     kXS,  -5, kNone},
        { 53, 2.2,   0.5,   kPrison,     kXS,   5, kNone},
        { 54, 2.2,   0.9,   kPrison,     kXS,  -5, kNone},
        { 55, 2.283, 0.3,   kPrison,     kXS,  -5, kNone},
        { 56, 2.283, 0.7,   kPrison,     kXS,   5, kNone},
        { 57, 2.367, 0.5,   kPrison,     kXS,  -5, kNone},
        { 58, 2.45,  0.3,   kPrison,     kXS,   5, kNone},
        { 74, 1.2,   0.2,   kRefill,     kXM,   0, kSnake},
        { 75, 1.283, 0.2,   kNimbet,     kXM,   0, kSnake},
        { 76, 1.367, 0.2,   kPrison,     kXM,   0, kSnake},
        { 77, 1.617, 0.1,   kStopSign,   kXM,   1, kNone},
        { 78, 1.617, 0.5,   kStopSign,   kXM,   3, kNone},
        { 79, 1.617, 0.7,   kTraffic,    kXM,   0, kNone},
        { 80, 1.617, 0.9,   kTraffic,    kXM,   0, kNone},
        { 81, 1.867, 0.1,   kTraffic,    kXM,   0, kNone},
        { 82, 1.867, 0.3,   kStopSign,   kXM,   3, kNone},
        { 83, 1.867, 0.7,   kStopSign,   kXM,   0, kNone},
        { 84, 1.867, 0.9,   kTraffic,    kXM,   0, kNone},
        { 85, 2.117, 0.5,   kSofa,       kXM,  -5, kNone},
        { 86, 2.283, 0.344, kBulb,       kXM,   3, kNone},
        { 87, 2.45,  0.344, kNimbet,     kXM,  -1, kNone},
        { 88, 2.45,  0.188, kTissueBox,  kXM,  -5, kNone},
        { 89, 2.617, 0.344, kBulb,       kXM,   0, kNone},
        { 90, 2.783, 0.5,   kSofa,       kXM,   0, kNone},
        { 91, 3.117, 0.5,   kSofa,       kXM,   5, kNone},
        { 92, 3.242, 0.656, kBulb,       kXM,   3, kNone},
        { 93, 3.367, 0.656, kNimbet,     kXM,  -1, kNone},
        { 94, 3.367, 0.812, kTissueBox,  kXM,   5, kNone},
        { 95, 3.492, 0.656, kBulb,       kXM,   0, kNone},
        { 96, 3.617, 0.5,   kSofa,       kXM,   0, kNone},
        { 97, 3.95,  0.25,  kTv,         kXM,   0, kNone},
        { 98, 3.95,  0.75,  kTv,         kXM,   0, kNone},
        { 99, 3.283, 0.35,  kNimbet,     kXM,   5, kSnake},
        {100, 4.95,  0.6,   kBulb,       kXL,   5, kNone},
        {101, 5.2,   0.3,   kBulb,       kXL,   5, kNone},
        {102, 5.283, 0.5,   kBulb,       kXL,   5, kNone},
        {103, 4.283, 0.117, kLog,        kXM,   0, kNone},
        {104, 4.283, 0.477, kSnowwoman,  kXM,   0, kNone},
        {105, 4.283, 0.836, kLog,        kXM,   0, kNone},
        {106, 4.617, 0.477, kNimbet,     kXM,   1, kNone},
    }},
    {9, 1, {
        {  0, 1.2,   0.5,   kBird,       kXS,   0, kXAtk},
        {  1, 1.7,   0.8,   kBird,       kXS,   0, kXAtk},
        {  2, 2.2,   0.57,  kBird,       kXS,   0, kXAtk},
        {  3, 1.5,   0.5,   kBird,       kXM,   0, kXAtk},
        {  4, 1.625, 0.383, kYatti,      kXM,   3, kNone},
        {  5, 1.625, 0.617, kYatti,      kXM,   3, kNone},
        {  6, 1.75,  0.117, kBird,       kXM,   0, kXAtk},
        {  7, 1.75,  0.508, kNimbet,     kXM,   3, kNone},
        {  8, 1.75,  0.898, kBird,       kXM,   0, kXAtk},
        {  9, 1.792, 0.5,   kCola,       kXM,   0, kNone},
        { 10, 2.292, 0.6,   kYatti,      kXM,   3, kBigAlt},
        { 11, 2.458, 0.4,   kYatti,      kXM,   1, kBig},
        { 12, 2.792, 0.4,   kYatti,      kXM,   3, kBig},
        { 13, 3.125, 0.4,   kYatti,      kXM,  -3, kBig},
        { 14, 2.5,   0.5,   kNimbet,     kXM,   3, kNone},
        { 15, 2.667, 0.5,   kNimbet,     kXM,  -3, kNone},
        { 16, 2.833, 0.5,   kNimbet,     kXM,   3, kNone},
        { 17, 3.0,   0.5,   kNimbet,     kXM,  -3, kNone},
        { 18, 3.167, 0.5,   kNimbet,     kXM,   3, kNone},
        { 19, 4.667, 0.1,   kLog,        kXMS,  0, kNone},
        { 20, 4.75,  0.2,   kLog,        kXMS,  0, kNone},
        { 21, 5.0,   0.3,   kLog,        kXMS,  0, kNone},
        { 22, 5.167, 0.4,   kLog,        kXMS,  0, kNone},
        { 23, 4.667, 0.5,   kLog,        kXMS,  0, kNone},
        { 24, 4.667, 0.6,   kLog,        kXMS,  0, kNone},
        { 25, 4.667, 0.7,   kLog,        kXMS,  0, kNone},
        { 26, 4.167, 0.8,   kLog,        kXMS,  0, kNone},
        { 27, 4.167, 0.9,   kLog,        kXMS,  0, kNone},
        { 28, 4.167, 0.8,   kLog,        kXMS,  0, kNone},
        { 29, 4.167, 0.7,   kLog,        kXMS,  0, kNone},
        { 30, 4.167, 0.6,   kLog,        kXMS,  0, kNone},
        { 31, 4.167, 0.5,   kLog,        kXMS,  0, kNone},
        { 32, 3.875, 0.8,   kNimbet,     kXMS,  3, kNone},
        { 33, 3.75,  0.8,   kRock,       kXMS,  0, kNone},
        { 34, 3.75,  0.9,   kRock,       kXMS,  0, kNone},
        { 35, 3.75,  0.8,   kRock,       kXMS,  0, kNone},
        { 51, 1.2,   0.8,   kRefill,     kXMS,  0, kNone},
        { 52, 1.533, 0.883, kRock,       kXMS,  3, kNone},
        { 53, 1.658, 0.766, kRock,       kXMS,  3, kNone},
        { 54, 1.783, 0.648, kRock,       kXMS,  3, kNone},
        { 55, 1.95,  0.648, kNimbet,     kXMS,  1, kNone},
        { 56, 1.908, 0.531, kRock,       kXMS,  3, kNone},
        { 57, 2.033, 0.414, kRock,       kXMS,  3, kNone},
        { 58, 1.533, 0.117, kRock,       kXMS,  3, kNone},
        { 59, 1.658, 0.234, kRock,       kXMS,  3, kNone},
        { 60, 1.783, 0.352, kRock,       kXMS,  3, kNone},
        { 61, 1.95,  0.352, kNimbet,     kXMS,  1, kNone},
        { 62, 1.908, 0.469, kRock,       kXMS,  3, kNone},
        { 63, 2.033, 0.586, kRock,       kXMS,  3, kNone},
        { 64, 2.2,   0.1,   kYatti,      kXL,   3, kNone},
        { 65, 2.45,  0.3,   kYatti,      kXL,   3, kNone},
        { 66, 2.7,   0.5,   kYatti,      kXL,   3, kNone},
        { 67, 2.95,  0.7,   kYatti,      kXL,   3, kNone},
        { 68, 3.2,   0.9,   kYatti,      kXL,   3, kNone},
        { 69, 3.367, 0.0,   kTraffic,    kXL,   0, kNone},
        { 70, 3.367, 0.5,   kTraffic,    kXL,   0, kNone},
        { 71, 3.367, 1.0,   kTraffic,    kXL,   0, kNone},
        { 72, 3.367, 0.3,   kWheel,      kXL,   5, kNone},
        { 73, 3.367, 0.6,   kWheel,      kXL,   5, kNone},
        { 74, 3.617, 0.5,   kNimbet,     kXL,   1, kSnake},
    }},
    {10, 1, {
        {  0, 1.2,   0.1,   kBall,       kXMS,  3, kNone},
        {  1, 1.367, 0.2,   kBall,       kXMS,  3, kNone},
        {  2, 1.533, 0.3,   kBall,       kXMS,  3, kNone},
        {  3, 1.7,   0.4,   kBall,       kXMS,  3, kNone},
        {  4, 1.867, 0.5,   kBall,       kXMS,  3, kNone},
        {  5, 2.033, 0.6,   kBall,       kXMS,  3, kNone},
        {  6, 2.2,   0.7,   kBall,       kXMS,  3, kNone},
        {  7, 2.367, 0.7,   kBall,       kXMS,  3, kNone},
        {  8, 2.533, 0.6,   kBall,       kXMS,  3, kNone},
        {  9, 2.7,   0.5,   kBall,       kXMS,  3, kNone},
        { 10, 2.7,   0.3,   kNimbet,     kXMS, -3, kNone},
        { 11, 2.867, 0.4,   kBall,       kXMS,  3, kNone},
        { 12, 3.033, 0.3,   kBall,       kXMS,  3, kNone},
        { 13, 3.2,   0.3,   kBall,       kXMS,  3, kNone},
        { 14, 3.367, 0.4,   kBall,       kXMS,  3, kNone},
        { 15, 3.533, 0.5,   kBall,       kXMS,  3, kNone},
        { 16, 3.7,   0.6,   kBall,       kXMS,  3, kNone},
        { 17, 3.867, 0.7,   kBall,       kXMS,  3, kNone},
        { 18, 3.867, 0.9,   kNimbet,     kXMS, -3, kNone},
        { 19, 4.033, 0.8,   kBall,       kXMS,  3, kNone},
        { 20, 4.2,   0.9,   kBall,       kXMS,  3, kNone},
        { 21, 4.367, 0.8,   kBall,       kXMS,  3, kNone},
        { 22, 4.533, 0.7,   kBall,       kXMS,  3, kNone},
        { 23, 4.533, 0.6,   kNimbet,     kXMS, -3, kNone},
        { 24, 4.7,   0.8,   kBall,       kXMS,  3, kNone},
        { 25, 2.0,   0.156, kDropping,   kXL,   0, kNone},
        { 26, 2.167, 0.76,  kBulb,       kXL,   0, kNone},
        { 27, 2.333, 0.42,  kBulb,       kXL,  -3, kNone},
        { 28, 2.5,   0.65,  kBulb,       kXL,   0, kNone},
        { 29, 2.667, 0.31,  kPrison,     kXL,   0, kNone},
        { 30, 2.75,  0.883, kDropping,   kXL,   0, kNone},
        { 31, 2.875, 0.766, kBall,       kXL,   3, kNone},
        { 32, 3.0,   0.648, kDropping,   kXL,   0, kNone},
        { 33, 3.167, 0.648, kNimbet,     kXL,   1, kNone},
        { 34, 3.125, 0.648, kBall,       kXL,   3, kNone},
        { 35, 3.25,  0.531, kDropping,   kXL,   0, kNone},
        { 36, 3.375, 0.414, kBall,       kXL,   3, kNone},
        { 67, 1.2,   0.5,   kBall,       kXMS,  3, kNone},
        { 68, 1.367, 0.4,   kBall,       kXMS,  3, kNone},
        { 69, 1.367, 0.6,   kBall,       kXMS,  3, kNone},
        { 70, 1.533, 0.3,   kBall,       kXMS,  3, kNone},
        { 71, 1.533, 0.7,   kBall,       kXMS,  3, kNone},
        { 72, 1.7,   0.2,   kBall,       kXMS,  3, kNone},
        { 73, 1.7,   0.8,   kBall,       kXMS,  3, kNone},
        { 74, 1.7,   0.6,   kNimbet,     kXMS, -3, kNone},
        { 75, 1.867, 0.2,   kBall,       kXMS,  3, kNone},
        { 76, 1.867, 0.8,   kBall,       kXMS,  3, kNone},
        { 77, 2.033, 0.3,   kBall,       kXMS,  3, kNone},
        { 78, 2.033, 0.7,   kBall,       kXMS,  3, kNone},
        { 79, 2.2,   0.4,   kBall,       kXMS,  3, kNone},
        { 80, 2.2,   0.6,   kBall,       kXMS,  3, kNone},
        { 81, 2.367, 0.5,   kBall,       kXMS,  3, kNone},
        { 82, 2.533, 0.4,   kBall,       kXMS,  3, kNone},
        { 83, 2.533, 0.6,   kBall,       kXMS,  3, kNone},
        { 84, 2.7,   0.3,   kBall,       kXMS,  3, kNone},
        { 85, 2.7,   0.7,   kBall,       kXMS,  3, kNone},
        { 86, 2.867, 0.2,   kBall,       kXMS,  3, kNone},
        { 87, 2.867, 0.8,   kBall,       kXMS,  3, kNone},
        { 88, 2.867, 0.6,   kNimbet,     kXMS, -3, kNone},
        { 89, 3.033, 0.3,   kBall,       kXMS,  3, kNone},
        { 90, 3.033, 0.7,   kBall,       kXMS,  3, kNone},
        { 91, 3.033, 0.6,   kPrison,     kXMS, -3, kNone},
        { 92, 1.5,   0.953, kDropping,   kXL,   0, kNone},
        { 93, 1.667, 0.953, kBulb,       kXL,   0, kNone},
        { 94, 1.833, 0.953, kDropping,   kXL,   0, kNone},
        { 95, 2.0,   0.953, kBulb,       kXL,   0, kNone},
        { 96, 2.167, 0.953, kDropping,   kXL,   0, kNone},
        { 97, 2.333, 0.953, kNimbet,     kXL,   1, kNone},
        { 98, 1.667, 0.047, kDropping,   kXL,   0, kNone},
        { 99, 1.833, 0.047, kBulb,       kXL,   0, kNone},
        {100, 2.0,   0.047, kDropping,   kXL,   0, kNone},
        {101, 2.167, 0.047, kBulb,       kXL,   0, kNone},
        {102, 2.333, 0.047, kDropping,   kXL,   0, kNone},
        {103, 2.5,   0.047, kNimbet,     kXL,  -1, kNone},
    }},
};
// clang-format on

TEST(Stages8to10, EveryScriptedEntryOfTheMissionsGivenEntryByEntry) {
    ScreenScope scope(kDesign.w, kDesign.h);
    for (const StepByStep& m : kStepByStep) {
        SCOPED_TRACE(Label(m.planet, m.mission));
        const LevelRecord rec = Build(m.planet, m.mission);
        // Collects the indexes the table names, so that the loop at the end can find scripted
        // entries with no row. Without it, a forgotten row would pass unnoticed.
        std::set<int32_t> covered;
        for (const Row& r : m.rows) {
            SCOPED_TRACE("entry " + std::to_string(r.i));
            // Stops before the arrays are read, so a table that is longer than the record is
            // reported and not read out of bounds.
            ASSERT_LT(r.i, rec.numOfObs);
            covered.insert(r.i);
            // Three places of W and H are within half a design pixel; any wrong step is 40.
            EXPECT_NEAR(rec.obsX[r.i] / kDesign.w, r.x, 0.0006);
            EXPECT_NEAR(rec.obsY[r.i] / kDesign.h, r.y, 0.0006);
            EXPECT_EQ(rec.obsName[r.i], r.name);
            EXPECT_EQ(rec.obsType[r.i], KindOf(r.name, kArt));
            EXPECT_EQ(rec.obsFrameRate[r.i], FrameRateOf(r.name, kArt));
            // Unlike the positions, speeds are not rounded in the table, so they must agree to
            // within floating point error.
            EXPECT_DOUBLE_EQ(-rec.obsSpeedX[r.i], r.speed);
            // The rounded form reports a wrong turn in the table's own unit. It would still accept
            // 5.3 degrees as 5, which the comparison in radians on the next line does not.
            EXPECT_EQ(Degrees(rec.obsRotateSpeed[r.i]), r.turn);
            EXPECT_DOUBLE_EQ(rec.obsRotateSpeed[r.i], Rad(r.turn));
            EXPECT_EQ(rec.obsMoveTypeY[r.i], r.move);
        }
        // The opposite direction of the check above: first every row must match the record, then
        // every scripted entry must have a row. Entries of the random segment need none.
        for (int32_t i = 0; i < rec.numOfObs; ++i) {
            if (Scripted(rec, i)) {
                EXPECT_TRUE(covered.count(i)) << "entry " << i << " unchecked";
            }
        }
    }
}

// ---- where every group of the other missions starts ----

// The first entry of each group (and the ends the missions name), x in screen widths and y in
// screen heights to three places: a wrong step anywhere moves the next group's first entry.
struct Anchors {
    // Between two anchors the entries are placed by steps from one another, so an error early in a
    // group carries on to the next anchor. Each mission's list contains entry 0 and the entry at
    // randomEndNum, the starting points of its two segments.
    int32_t planet, mission;
    // The index shares an array with the two coordinates and is therefore a double. Small whole
    // numbers are held exactly, so turning it back into an index loses nothing.
    std::vector<std::array<double, 3>> entries;  // index, x, y
};

// clang-format off
const std::vector<Anchors> kAnchors = {
    {8, 2, {{0, 1.2, 0.5}, {2, 1.7, 0.2}, {4, 2.2, 0.8}, {7, 2.783, 0.1}, {11, 2.95, 0.1}, {16, 3.2, 0.1},
            {21, 3.95, 0.2}, {23, 4.45, 0.25}, {27, 2.95, 0.75}, {28, 2.95, 0}, {37, 1.95, 0.3}, {47, 2.492, 0.2},
            {48, 2.825, 0.1},
            {82, 1.2, 0.9}, {86, 1.783, 0.1}, {90, 2.033, 0.1}, {94, 2.283, 0.5}, {100, 3.283, 0.5}, {106, 4.117, 0.25},
            {109, 4.783, 0.6}, {112, 3.867, 0}, {118, 4.45, 0.5}, {126, 3.742, 0.8}}},
    {8, 3, {{0, 1.2, 0.5}, {3, 1.7, 0.2}, {6, 2.367, 0.8}, {10, 3.117, 0.1}, {14, 3.283, 0.1}, {19, 3.533, 0.117},
            {25, 2.783, 0.35}, {26, 3.117, 0.15}, {30, 2.742, 0.3}, {32, 2.658, 0.3}, {42, 2.867, 0.5}, {43, 3.2, 0.1},
            {81, 1.2, 0.9}, {85, 2.117, 0.1}, {89, 2.367, 0.1}, {93, 2.617, 0.1}, {97, 2.95, 0.156}, {102, 3.45, 0.1},
            {106, 2.45, 0.5}, {108, 4.45, 0.35}, {111, 3.283, 0.5}, {114, 3.617, 0.5}, {116, 3.95, 0.5}, {122, 3.742, 0.8}}},
    {8, 4, {{0, 1.2, 0.5}, {1, 1.367, 0.3}, {3, 1.533, 0.2}, {6, 2.867, 0.8}, {10, 3.033, 0.1}, {14, 3.2, 0.117},
            {20, 3.533, 0.1}, {25, 3.617, 0.15}, {28, 2.95, 0.85}, {31, 3.283, 0.3}, {35, 2.575, 0.35}, {37, 2.992, 0.2},
            {39, 3.075, 0.25}, {42, 4.075, 0.1},
            {88, 1.2, 0.65}, {92, 1.95, 0.1}, {96, 2.2, 0.1}, {100, 2.45, 0.1}, {104, 2.783, 0.844}, {109, 2.867, 0.2},
            {110, 3.533, 0.3}, {113, 2.867, 0.15}, {115, 2.867, 0}, {124, 1.867, 0.2}, {136, 2.95, 0.25},
            {139, 2.492, 0.5}, {143, 2.45, 0.5}, {152, 3.908, 0.5}, {155, 6.408, 0.8}}},
    {8, 5, {{0, 1.2, 0.5}, {1, 1.367, 0.2}, {3, 1.617, 0.5}, {6, 3.617, 0.4}, {10, 2.45, 0.3}, {11, 2.45, 0.1},
            {15, 2.617, 0.1}, {20, 2.95, 0.25}, {21, 2.908, 0.1}, {26, 2.908, 0.2}, {29, 3.408, 0.4}, {35, 5.95, 0.5},
            {36, 2.617, 0.25}, {40, 4.533, 0.3}, {46, 4.45, 0.35}, {48, 4.867, 0.2}, {52, 4.367, 0.7}, {53, 4.7, 0.2},
            {54, 7.7, 0.1}, {70, 8.45, 0.1},
            {121, 1.2, 0.6}, {125, 1.95, 0.1}, {129, 2.2, 0.1}, {133, 2.45, 0.1}, {137, 2.117, 0.844}, {142, 2.2, 0.15},
            {143, 2.867, 0.25}, {146, 3.117, 0.15}, {147, 3.117, 0}, {156, 1.783, 0.2}, {168, 2.45, 0.5},
            {180, 1.408, 0.9}, {181, 2.075, 0.5}, {185, 2.117, 0.5}, {194, 3.575, 0.5}, {197, 6.075, 0.8}}},
    {8, 6, {{0, 1.5, 0.5}, {3, 1.917, 0.5}, {6, 3.917, 0.4}, {10, 2.75, 0.65}, {15, 2.917, 0.1}, {20, 3.25, 0.25},
            {21, 3.208, 0.1}, {26, 3.542, 0.3}, {29, 2.958, 0.1}, {45, 1.958, 0.4}, {51, 4.5, 0.5}, {52, 2.167, 0.2},
            {56, 4.083, 0.1}, {62, 4.583, 0.5}, {68, 3.292, 0.1}, {74, 3.583, 0.3}, {80, 3.5, 0.2}, {87, 5.542, 0.15},
            {88, 6.542, 0.1}, {104, 7.292, 0.1},
            {165, 1.2, 0.3}, {169, 1.95, 0.1}, {173, 2.283, 0.1}, {177, 2.617, 0.1}, {181, 2.283, 0.844},
            {186, 2.367, 0.15}, {187, 3.033, 0.25}, {191, 2.617, 0.6}, {194, 1.95, 0.9}, {200, 2.283, 0.2},
            {206, 1.742, 0.5}, {209, 1.825, 0}, {218, 1.492, 0.2}, {223, 1.742, 0.6}, {227, 2.117, 0.4},
            {230, 3.45, 0.5}, {241, 2.783, 0.5}, {243, 3.408, 0.1}, {252, 2.867, 0.5}, {261, 6.992, 0.35},
            {270, 6.992, 0.35}}},
    {9, 2, {{0, 1.2, 0.5}, {3, 1.5, 0.5}, {10, 2.292, 0.6}, {15, 3.125, 0.4}, {16, 2.5, 0.5}, {21, 3.667, 0.1},
            {25, 3.667, 0.5}, {28, 3.167, 0.8}, {34, 2.875, 0.8}, {35, 2.75, 0.8}, {38, 3.083, 0.05},
            {66, 1.2, 0.8}, {67, 1.533, 0.883}, {73, 1.533, 0.117}, {79, 2.533, 0.883}, {85, 2.533, 0.117},
            {91, 3.733, 0.1}, {96, 3.733, 0}, {102, 3.983, 0}, {111, 4.983, 0.5}, {113, 5.233, 0.6},
            {115, 5.4, 0.6}, {116, 3.9, 0.5}, {117, 3.35, 0.28}}},
    {9, 3, {{0, 1.2, 0.5}, {3, 1.5, 0.5}, {10, 2.292, 0.6}, {19, 3.792, 0.4}, {20, 2.5, 0.5}, {25, 3.167, 0.1},
            {29, 3.167, 0.5}, {32, 2.667, 0.8}, {38, 2.375, 0.8}, {39, 2.25, 0.8}, {42, 2.583, 0.05}, {50, 3.125, 0.3},
            {52, 2.825, 0.3}, {57, 2.595, 0.7}, {61, 2.762, 0.7}, {62, 2.762, 0.5}, {64, 2.803, 0.156},
            {69, 2.97, 0.3},
            {90, 1.2, 0.8}, {91, 1.533, 0.883}, {97, 1.533, 0.117}, {103, 2.533, 0.883}, {109, 2.533, 0.117},
            {115, 3.733, 0.1}, {120, 3.733, 0}, {126, 3.983, 0}, {135, 4.983, 0.5}, {140, 3.9, 0.5},
            {141, 3.35, 0.28}, {142, 3.35, 0}, {151, 3.35, 0}}},
    {9, 4, {{0, 1.2, 0.5}, {3, 1.5, 0.5}, {10, 2.292, 0.6}, {20, 2.5, 0.5}, {25, 3.167, 0.1}, {38, 2.375, 0.8},
            {42, 2.417, 0.05}, {50, 2.958, 0.3}, {52, 2.658, 0.3}, {57, 2.428, 0.7}, {59, 2.512, 0.7},
            {61, 2.595, 0.7}, {62, 2.595, 0.5}, {65, 2.637, 0.5}, {66, 2.637, 0.156}, {71, 2.803, 0.3},
            {92, 1.2, 0.8}, {93, 1.533, 0.883}, {99, 1.533, 0.117}, {105, 1.967, 0.883}, {111, 1.967, 0.117},
            {117, 3.167, 0.1}, {122, 3.167, 0}, {128, 3.417, 0}, {137, 4.417, 0.5}, {139, 4.667, 0.6},
            {141, 4.833, 0.6}, {142, 3.333, 0.5}, {143, 2.783, 0.28}, {144, 2.783, 0}, {153, 2.7, 0}}},
    {9, 5, {{0, 1.2, 0.5}, {3, 1.5, 0.5}, {10, 2.292, 0.6}, {19, 3.792, 0.4}, {20, 2.5, 0.5}, {25, 3.167, 0.1},
            {29, 3.167, 0.5}, {32, 2.667, 0.8}, {38, 2.375, 0.8}, {42, 2.417, 0.05}, {50, 2.958, 0.3},
            {52, 2.258, 0.3}, {57, 2.028, 0.7}, {61, 2.195, 0.7}, {62, 2.195, 0.5}, {66, 2.237, 0.156},
            {71, 2.403, 0.3}, {72, 2.57, 0.5}, {74, 2.7, 0.117}, {78, 2.7, 0.1}, {94, 2.7, 0.1},
            {123, 1.2, 0.8}, {124, 1.533, 0.883}, {130, 1.533, 0.117}, {136, 1.967, 0.883}, {142, 1.967, 0.117},
            {148, 1.967, 0.1}, {153, 2.467, 0}, {159, 2.717, 0}, {168, 3.717, 0.5}, {172, 4.133, 0.6},
            {173, 2.633, 0.5}, {174, 2.083, 0.28}, {175, 2.083, 0}, {184, 2, 0}, {193, 2, 0}, {202, 2, 0.1},
            {207, 2.25, 0.1}, {211, 2.25, 0.1}, {216, 2.5, 0.1}}},
    {9, 6, {{0, 1.2, 0.5}, {3, 1.5, 0.5}, {10, 2.292, 0.6}, {20, 2.5, 0.5}, {42, 2.417, 0.05}, {52, 2.258, 0.3},
            {57, 2.028, 0.7}, {66, 2.237, 0.156}, {71, 2.403, 0.3}, {72, 2.57, 0.5}, {74, 2.5, 0.117},
            {78, 2.5, 0.1}, {98, 2.5, 0.7}, {99, 1.8, 0.3}, {104, 1.57, 0.7}, {108, 1.737, 0.7},
            {134, 1.2, 0.8}, {135, 1.533, 0.883}, {147, 1.967, 0.883}, {159, 1.967, 0.1}, {164, 2.467, 0},
            {170, 2.717, 0}, {179, 3.717, 0.5}, {184, 2.633, 0.5}, {186, 2.083, 0}, {195, 2, 0}, {204, 2, 0},
            {213, 2, 0.1}, {218, 2.25, 0.1}, {222, 2.25, 0.1}, {227, 2.5, 0.1}, {231, 2.5, 0}, {240, 1.833, 0.1},
            {244, 1.917, 0.1}, {260, 2.25, 0.1}}},
    {10, 2, {{0, 1.2, 0.1}, {24, 4.7, 0.8}, {25, 2, 0.156}, {30, 2.75, 0.883}, {37, 3.458, 0.31}, {43, 2.958, 0.31},
             {45, 3.042, 0.55}, {50, 2.625, 0.55},
             {127, 1.2, 0.5}, {142, 2.533, 0.4}, {151, 3.033, 0.6}, {152, 1.5, 0.953}, {158, 1.667, 0.047},
             {164, 1.667, 0.883}, {170, 1.833, 0.883}}},
    {10, 3, {{0, 1.2, 0.1}, {25, 2, 0.156}, {30, 2.75, 0.883}, {37, 3.458, 0.31}, {45, 3.042, 0.55}, {52, 2.625, 0.55},
             {143, 1.2, 0.5}, {158, 2.533, 0.4}, {168, 1.5, 0.953}, {174, 1.667, 0.047}, {180, 1.667, 0.883},
             {186, 1.833, 0.883}}},
    {10, 4, {{0, 1.2, 0.1}, {25, 2, 0.156}, {30, 2.75, 0.883}, {37, 3.458, 0.31}, {45, 3.042, 0.55}, {51, 2.625, 0.2},
             {53, 1.5, 0}, {61, 2.25, 0.875},
             {152, 1.2, 0.5}, {167, 2.533, 0.4}, {177, 1.5, 0.953}, {183, 1.667, 0.047}, {189, 1.667, 0.883},
             {195, 1.833, 0.883}, {201, 1.833, 0.4}, {202, 2, 0.3}, {211, 3.5, 0.5}}},
    {10, 5, {{0, 1.2, 0.1}, {25, 1.5, 0.156}, {29, 2.167, 0.31}, {30, 2.25, 0.883}, {37, 2.958, 0.31},
             {43, 2.458, 0.31}, {45, 2.542, 0.55}, {50, 2.125, 0.55}, {51, 2.125, 0.2}, {53, 1.5, 0}, {62, 2, 0.1},
             {66, 3, 0.9}, {67, 3, 0.1}, {72, 2.5, 0.3}, {76, 3.833, 0.3}, {77, 2, 0.1}, {89, 2, 0.1},
             {183, 1.2, 0.5}, {198, 2.533, 0.4}, {208, 1.5, 0.953}, {214, 1.667, 0.047}, {220, 1.667, 0.883},
             {226, 1.833, 0.883}, {232, 1.833, 0.4}, {233, 2, 0.3}, {242, 3.5, 0.5}, {243, 3.667, 0.3},
             {252, 5.167, 0.5}}},
    {10, 6, {{0, 1.2, 0.1}, {25, 1.5, 0.156}, {30, 2.25, 0.883}, {37, 2.958, 0.31}, {45, 2.542, 0.55}, {53, 1.5, 0},
             {62, 2, 0.1}, {72, 2.5, 0.3}, {76, 3.833, 0.3}, {77, 2, 0.1},
             {183, 1.2, 0.5}, {198, 2.533, 0.4}, {208, 1.5, 0.953}, {232, 1.833, 0.4}, {243, 3.667, 0.3},
             {253, 5.333, 0.45}, {257, 6, 0.5}}},
};
// clang-format on

TEST(Stages8to10, WhereEveryGroupOfTheOtherMissionsStarts) {
    // Together with the entry by entry test this reaches all eighteen missions: three there and
    // the other fifteen here. Kinds, speeds and turns of these fifteen are covered only as totals,
    // by the composition test.
    ScreenScope scope(kDesign.w, kDesign.h);
    for (const Anchors& m : kAnchors) {
        SCOPED_TRACE(Label(m.planet, m.mission));
        const LevelRecord rec = Build(m.planet, m.mission);
        for (const auto& [index, x, y] : m.entries) {
            const auto i = static_cast<size_t>(index);
            // The comparison uses the size of obsX itself and ends the test on failure, since the
            // next lines index the arrays directly.
            ASSERT_LT(i, rec.obsX.size());
            EXPECT_NEAR(rec.obsX[i] / kDesign.w, x, 0.0006) << "entry " << i;
            EXPECT_NEAR(rec.obsY[i] / kDesign.h, y, 0.0006) << "entry " << i;
        }
    }
}

// ---- entries on one point, and how far the figures reach ----

struct Point {
    // The entries listed here stand on the same spot and must all be kept. In planet 8 mission 1,
    // entries 2, 34 and 42 are a frozen man, a snowwoman and a Nimbet at one point. In planet 9
    // mission 1, entries 26 and 28 are logs alike in speed, turn and movement too. Dropping a
    // seeming duplicate would shift the index of everything after it.
    int32_t planet, mission;
    // The first index is the reference for the others, so the list must not be empty; a useful row
    // has at least two.
    std::vector<int32_t> entries;
    double x, y;
};

// clang-format off
const std::vector<Point> kPoints = {
    {8, 1, {2, 34, 42},      2.7,   0.2},
    {8, 2, {118, 120},       4.45,  0.5},
    {8, 4, {28, 30},         2.95,  0.85},
    {8, 4, {130, 133},       1.867, 0.4},
    {8, 4, {132, 135},       1.95,  0.8},
    {8, 5, {19, 34},         3.283, 0.9},
    {8, 5, {41, 52},         4.367, 0.7},
    {8, 5, {135, 168, 187},  2.45,  0.5},
    {8, 6, {7, 60},          4.083, 0.4},
    {8, 6, {18, 75},         3.417, 0.7},
    {8, 6, {23, 27},         3.542, 0.5},
    {8, 6, {26, 41},         3.542, 0.3},
    {8, 6, {198, 228},       1.95,  0.6},
    {8, 6, {231, 237},       3.617, 0.4},
    {8, 6, {238, 248},       3.617, 0.6},
    {8, 6, {261, 270},       6.992, 0.35},
    {8, 6, {263, 265},       7.325, 0.35},
    {8, 6, {264, 266},       7.492, 0.35},
    {9, 1, {26, 28},         4.167, 0.8},
    {9, 1, {33, 35},         3.75,  0.8},
    {9, 2, {28, 30},         3.167, 0.8},
    {9, 2, {35, 37},         2.75,  0.8},
    {9, 2, {20, 33},         3.167, 0.5},
    {9, 3, {21, 37},         2.667, 0.5},
    {9, 3, {24, 29},         3.167, 0.5},
    {9, 3, {52, 53, 54, 55, 56}, 2.825, 0.3},
    {9, 3, {57, 58},         2.595, 0.7},
    {9, 3, {59, 60},         2.678, 0.7},
    {9, 3, {142, 151},       3.35,  0.0},
    {9, 4, {63, 65},         2.637, 0.5},
    {10, 2, {43, 44},        2.958, 0.31},
    {10, 2, {50, 51},        2.625, 0.55},
    {10, 3, {50, 51, 52},    2.625, 0.55},
    {10, 4, {50, 52},        2.625, 0.55},
    {10, 5, {43, 44},        2.458, 0.31},
    {10, 5, {50, 52},        2.125, 0.55},
    {10, 5, {62, 77, 81, 85, 89}, 2.0, 0.1},
    {10, 5, {68, 74},        3.167, 0.3},
    {10, 6, {70, 75},        3.5,   0.7},
};
// clang-format on

TEST(Stages8to10, EntriesThatShareAPointStaySeparate) {
    ScreenScope scope(kDesign.w, kDesign.h);
    for (const Point& p : kPoints) {
        SCOPED_TRACE(Label(p.planet, p.mission) + " entry " + std::to_string(p.entries[0]));
        const LevelRecord rec = Build(p.planet, p.mission);
        for (const int32_t i : p.entries) {
            ASSERT_LT(i, rec.numOfObs);
            // Checked against the table with its rounding allowance first, so a group that has
            // moved as a whole is caught as well as one that has come apart.
            EXPECT_NEAR(rec.obsX[i] / kDesign.w, p.x, 0.0006) << "entry " << i;
            EXPECT_NEAR(rec.obsY[i] / kDesign.h, p.y, 0.0006) << "entry " << i;
            // Exact equality on purpose: the allowance above would accept two entries half a pixel
            // apart. The entries may be reached by different steps, yet they must end on the same
            // number. For the first entry this compares the value with itself.
            EXPECT_EQ(rec.obsX[i], rec.obsX[p.entries[0]]) << "entry " << i;
            EXPECT_EQ(rec.obsY[i], rec.obsY[p.entries[0]]) << "entry " << i;
        }
    }
}

// The right-most scripted entry of the missions whose far figures are given.
TEST(Stages8to10, FarthestScriptedEntries) {
    ScreenScope scope(kDesign.w, kDesign.h);
    // entry is the index expected to lie farthest right and x its place in screen widths. That
    // entry need not be the last one: planet 9 mission 5 has 220 entries and its farthest is 172.
    struct Reach {
        int32_t planet, mission, entry;
        double x;
    };
    for (const Reach& r : {Reach{8, 4, 155, 6.408}, Reach{8, 5, 85, 9.2}, Reach{8, 6, 119, 8.042},
                           Reach{9, 5, 172, 4.133}, Reach{9, 6, 183, 4.133}}) {
        SCOPED_TRACE(Label(r.planet, r.mission));
        const LevelRecord rec = Build(r.planet, r.mission);
        // Zero is a safe start for the maximum, because entries stand at 1.2 screen widths or
        // beyond.
        double farthest = 0;
        for (int32_t i = 0; i < rec.numOfObs; ++i) {
            // Random entries are passed over, since their gaps follow the draws and one of them
            // could lie farther out on some runs.
            if (Scripted(rec, i)) farthest = std::max(farthest, rec.obsX[i]);
        }
        // Compares positions and not indexes, so another entry at the very same x does no harm.
        // The next line then ties the position to the table, in case the whole figure has shifted.
        EXPECT_EQ(farthest, rec.obsX[r.entry]);
        EXPECT_NEAR(farthest / kDesign.w, r.x, 0.0006);
    }
}

// ---- a taken formation result is cut to a whole pixel ----

// On a screen whose distances are not whole pixels: the entry placed `step` screen widths after a
// taken result sits a whole number of pixels from it, and left of its uncut x by less than one
// pixel per cut since the cursor was last set outright.
struct Cut {
    // A formation hands back the x where it ended, with the fraction dropped, and the next group
    // is placed from there. Each row picks one entry placed just after such a result.
    int32_t planet, mission, entry;
    // exact is where the entry would stand with no cutting at all, and step is its distance from
    // the taken result, negative when it is placed to the left of it. Subtracting step from the
    // entry's x gives the result back.
    double exact, step;  // screen widths
    // How many results were cut one after another before this entry, counted from the last time
    // the cursor was set outright. The losses add up, so this number is also the limit in pixels
    // on how far left the entry may stand.
    int32_t cuts;
};

// clang-format off
const std::vector<Cut> kCuts = {
    {8, 1, 16,  4.8666667,  0.25,       2},  // after a hole column and a diagonal
    {8, 4, 109, 2.8666667, -1.0 / 12,   4},  // four cuts in a row, C2 to C5
    {8, 5, 70,  8.45,       0,          3},  // the second prison formation, on the first's result
    {9, 1, 10,  2.2916667,  0.5,        1},  // the yatti line after the arrow
    {9, 3, 69,  2.97,       0,          2},  // the refill Nimbet on the box's result
    {10, 2, 37, 3.4583333,  1.0 / 12,   1},  // the first fridge train after the diagonal
    {10, 5, 62, 2.0,       -0.25,       1},  // back a disXL from the grid's cut result
};
// clang-format on

TEST(Stages8to10, TakenResultsStayWholePixels) {
    // The phone screen is essential here. On the design screen a quarter of the width is 240 and a
    // twelfth is 80, so a missing cut would change nothing that could be measured.
    ScreenScope scope(kPhone.w, kPhone.h);
    const double W = kPhone.w;
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(Label(c.planet, c.mission) + " entry " + std::to_string(c.entry));
        const LevelRecord rec = Build(c.planet, c.mission);
        // Undoes the last step to get the formation's result. In planet 8 mission 1, entry 16
        // stands a quarter of a width, 333.5 pixels, after the result, so its own x ends in a half
        // although the result is whole.
        const double result = rec.obsX[c.entry] - c.step * W;
        EXPECT_NEAR(result, std::round(result), 1e-6);
        // Cutting only ever moves an entry to the left, so the uncut x is the upper limit. The
        // allowance covers the table, where exact is written to seven places: on this width that
        // is an error of less than a thousandth of a pixel.
        EXPECT_LE(rec.obsX[c.entry], c.exact * W + 1e-3);
        // Each cut loses less than one pixel, so the limit is strict. Entry 16 of planet 8 mission
        // 1 has an uncut x of about 6492.13 and two cuts, so it must stand above 6490.13. With a
        // whole result that leaves 6490.5 or 6491.5.
        EXPECT_GT(rec.obsX[c.entry], c.exact * W - c.cuts);
    }
    // Where 2.25 W is no whole pixel, the droppings' diagonal starts left of the hole columns
    // that stand at 2 W outright.
    const LevelRecord rec = Build(10, 5);
    // Entry 77 is set at twice the width, 2668 pixels, with no cut in between. It is the fixed
    // point from which the half pixel on the next line can be judged.
    EXPECT_DOUBLE_EQ(rec.obsX[77], 2 * W);
    // The grid ends at 2.25 W, which is 3001.5 pixels and is cut to 3001. Going back a quarter of
    // a width, 333.5, gives 2667.5, half a pixel short of 2 W. On the design screen 2.25 W is
    // exactly 2160, so there entries 62 and 77 share one point, as kPoints lists them.
    EXPECT_DOUBLE_EQ(rec.obsX[62], 2 * W - 0.5);
}

}  // namespace stages8to10
