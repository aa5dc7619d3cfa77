// What every mission is made of, as the design tallies it: its formation calls, its single
// entries by obstacle, and (where the design counts them) the rotations and movements of the
// single entries. The scripted segments' totals, less what the formations hold, are the singles.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "StageTestSupport.h"

namespace {

using namespace stages;

// Checks what the missions of planets 1 to 5 are made of, one table row to a test. A row's mission
// is built at 960 x 640 and tallied outside its random segment; then the tally of each formation
// the row names is taken away once per call, so that what is left over must be the single entries.
// The row's strings are keys: formation names are looked up in Formations(), and obstacle names
// are compared with those of the record. A last sum ties the row's singles and the formations'
// entries to the record's own counts.
struct TallyCase {
    // Becomes the last part of the test's name through Label(), so it must differ from the other
    // labels and hold letters, digits and underscores only, as GoogleTest demands of parameter
    // names.
    const char* label;
    // Both count from 1. The planet goes to FormationTally as well as to Build, so formations are
    // tallied for the planet the row is about.
    int32_t planet, mission;
    // A key missing from Formations() makes its at() throw, which fails the row's test.
    std::map<std::string, int> formations;  // formation name -> calls
    // Compared as a whole map: an obstacle left out of the row fails the test just as a wrong
    // number does. Formation members do not belong here, even when the same obstacle also stands
    // alone.
    std::map<std::string, int> singles;     // obstacle name -> single entries
    // The counts add up to the row's singles: m1_4 gives 16 + 6 + 1 + 7 = 30 here and 30 entries
    // in singles. Turns in opposite directions have keys of their own, as 1 and -1 in m2_4.
    std::map<int, int> singleDegrees;       // rounded degrees -> single entries; empty: not given
    // Given or left empty independently of singleDegrees: m1_1 has movements but no degrees, m2_1
    // neither. Where given, the sum is again that of the singles, 4 + 2 = 6 in m1_1.
    std::map<int, int> singleMovements;     // movement code -> single entries; empty: not given
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of TallyCase. Without it a failing row would be shown as the raw bytes of the struct.
void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.label;
}

// Turns the short names of the rows into PatternSelector members. Some keys differ from the
// member's name: Arrow is PatArrowLeft, Checker is PatStageChecker, 3Wall is Pat3WallF. A
// formation has to be entered here before a row can name it.
const std::map<std::string, Formation>& Formations() {
    static const std::map<std::string, Formation> table = {
        {"DiagR", &PatternSelector::PatDiagR},
        {"DiagL", &PatternSelector::PatDiagL},
        {"UpBox", &PatternSelector::PatUpBox},
        {"DownBox", &PatternSelector::PatDownBox},
        {"BoxUp", &PatternSelector::PatBoxUp},
        {"BoxDown", &PatternSelector::PatBoxDown},
        {"Arrow", &PatternSelector::PatArrowLeft},
        {"VDown", &PatternSelector::PatVDown},
        {"VUp", &PatternSelector::PatVUp},
        {"3Wall", &PatternSelector::Pat3WallF},
        {"5Wall", &PatternSelector::Pat5WallF},
        {"Mid", &PatternSelector::PatStraightMid},
        {"Top", &PatternSelector::PatStraightTop},
        {"Down", &PatternSelector::PatStraightDown},
        {"32X2", &PatternSelector::Pat32X2},
        {"Checker", &PatternSelector::PatStageChecker},
        {"SnakeShoot", &PatternSelector::PatNoASnakeShoot},
    };
    // The table is a function-local static, built on the first call and shared by later ones, so
    // the reference stays good after the return.
    return table;
}

// Obstacle names by the design's words.
const std::string bulb = "obs_10_", tissue = "obs_1_", wheel = "obs_2_", fire = "obs_3_",
                  washer = "obs_4_", fridge = "obs_5_", stop = "obs_6_", sofa = "obs_7_",
                  traffic = "obs_8_", tv = "obs_9_", pencil = "s_obs_1_", cola = "s_obs_2_",
                  logU = "u1_obs_1_", asteroid = "u1_obs_2_", nb = "alien_b_", refill = "alien_g_",
                  prisoner = "alien_p_";
// These strings and the ones above are set up at program start in the order of their definitions,
// and kTallies copies them into its maps. They must therefore stay above the table; below it, the
// maps would be filled from strings not yet constructed.
const std::string hat = "st1_obs_special_1_", coconut = "st1_obs_special_2_",
                  native = "st2_obs_special_1_", skull = "st2_obs_special_2_",
                  rainbow = "st3_obs_special_1_", fairy = "st3_obs_special_2_",
                  dancer = "st4_obs_special_1_", bottle = "st5_obs_special_1_",
                  cactus = "st5_obs_special_2_";

// clang-format off
const TallyCase kTallies[] = {
    // Planet 1.
    {"m1_1", 1, 1, {{"3Wall", 3}},
     {{bulb, 2}, {cola, 1}, {coconut, 1}, {nb, 1}, {refill, 1}}, {}, {{None, 4}, {Snake, 2}}},
    {"m1_2", 1, 2, {{"3Wall", 3}, {"DiagR", 1}, {"DiagL", 1}},
     {{bulb, 2}, {cola, 2}, {coconut, 1}, {nb, 1}, {refill, 1}}, {}, {{None, 5}, {Snake, 2}}},
    {"m1_3", 1, 3, {{"3Wall", 5}, {"DiagR", 2}, {"DiagL", 1}},
     {{bulb, 2}, {fire, 5}, {cola, 2}, {pencil, 1}, {coconut, 1}, {nb, 1}, {refill, 2}},
     {},
     {{None, 11}, {Snake, 3}}},
    {"m1_4", 1, 4,
     {{"Arrow", 1}, {"3Wall", 6}, {"Down", 1}, {"Top", 1}, {"Mid", 1}, {"DiagR", 2}, {"DiagL", 1}},
     {{bulb, 2}, {fire, 8}, {fridge, 1}, {traffic, 1}, {tv, 3}, {stop, 1}, {wheel, 2},
      {tissue, 4}, {cola, 2}, {pencil, 1}, {coconut, 1}, {nb, 2}, {refill, 2}},
     {{0, 16}, {1, 6}, {3, 1}, {5, 7}},
     {{None, 20}, {Snake, 10}}},
    {"m1_5", 1, 5,
     {{"Arrow", 1}, {"3Wall", 7}, {"Down", 1}, {"Top", 1}, {"Mid", 2}, {"DiagR", 3}, {"DiagL", 1}},
     {{bulb, 2}, {fire, 8}, {fridge, 1}, {traffic, 1}, {tv, 3}, {stop, 1}, {wheel, 2},
      {tissue, 4}, {cola, 2}, {pencil, 16}, {coconut, 1}, {nb, 3}, {refill, 2}},
     {{0, 31}, {1, 7}, {3, 1}, {5, 7}},
     {{None, 36}, {Snake, 10}}},
    {"m1_6", 1, 6,
     {{"Arrow", 1}, {"3Wall", 7}, {"Down", 1}, {"Top", 1}, {"Mid", 2}, {"DiagR", 3}, {"DiagL", 1},
      {"BoxUp", 1}, {"BoxDown", 1}},
     {{bulb, 2}, {fire, 8}, {fridge, 1}, {traffic, 1}, {tv, 3}, {stop, 1}, {wheel, 2},
      {tissue, 4}, {sofa, 2}, {cola, 2}, {pencil, 16}, {coconut, 1}, {nb, 3}, {refill, 2}},
     {{0, 33}, {1, 7}, {3, 1}, {5, 7}},
     {{None, 36}, {Snake, 12}}},
    // Planet 2: every rescuable Nimbet stands in a formation.
    {"m2_1", 2, 1, {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 2}, {"DiagR", 1}},
     {{native, 6}, {skull, 7}, {sofa, 1}, {bulb, 1}, {cola, 1}, {refill, 1}}, {}, {}},
    {"m2_2", 2, 2,
     {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 3}, {"DiagR", 1}, {"Arrow", 1}, {"UpBox", 1},
      {"BoxDown", 1}},
     {{native, 5}, {skull, 8}, {sofa, 1}, {bulb, 1}, {cola, 1}, {refill, 1}}, {}, {}},
    {"m2_3", 2, 3,
     {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 3}, {"DiagR", 1}, {"Arrow", 1}, {"UpBox", 1},
      {"BoxDown", 2}, {"Down", 1}},
     {{native, 7}, {skull, 12}, {sofa, 2}, {bulb, 1}, {cola, 1}, {pencil, 2}, {refill, 1}},
     {},
     {}},
    {"m2_4", 2, 4,
     {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 3}, {"DiagR", 2}, {"Arrow", 2}, {"UpBox", 2},
      {"DownBox", 1}, {"BoxDown", 2}, {"Down", 1}, {"Mid", 1}},
     {{sofa, 2}, {bulb, 1}, {fridge, 2}, {cola, 1}, {pencil, 4}, {native, 7}, {skull, 16},
      {refill, 1}},
     {{0, 18}, {1, 3}, {-1, 4}, {3, 2}, {-3, 3}, {5, 2}, {-5, 2}},
     {{None, 16}, {Snake, 13}, {Alt, 5}}},
    {"m2_5", 2, 5,
     {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 3}, {"DiagR", 3}, {"Arrow", 2}, {"UpBox", 2},
      {"DownBox", 2}, {"BoxDown", 2}, {"Down", 1}, {"Mid", 4}, {"Top", 1}, {"VDown", 1},
      {"32X2", 1}},
     {{sofa, 3}, {bulb, 1}, {fridge, 4}, {stop, 1}, {cola, 1}, {pencil, 8}, {native, 7},
      {skull, 16}, {refill, 2}},
     {{0, 25}, {1, 3}, {-1, 5}, {3, 2}, {-3, 4}, {5, 2}, {-5, 2}},
     {{None, 20}, {Snake, 17}, {Alt, 6}}},
    {"m2_6", 2, 6,
     {{"Checker", 1}, {"3Wall", 2}, {"DiagL", 3}, {"DiagR", 3}, {"Arrow", 2}, {"UpBox", 2},
      {"DownBox", 2}, {"BoxDown", 2}, {"Down", 2}, {"Mid", 4}, {"Top", 2}, {"VDown", 2},
      {"32X2", 2}},
     {{sofa, 3}, {bulb, 1}, {fridge, 4}, {stop, 1}, {cola, 1}, {pencil, 18}, {native, 7},
      {skull, 16}, {refill, 2}},
     {{0, 35}, {1, 3}, {-1, 5}, {3, 2}, {-3, 4}, {5, 2}, {-5, 2}},
     {{None, 26}, {Snake, 21}, {Alt, 6}}},
    // Planet 3.
    {"m3_1", 3, 1, {{"DiagL", 1}, {"Arrow", 1}, {"VUp", 1}, {"5Wall", 1}},
     {{rainbow, 4}, {asteroid, 2}, {tissue, 3}, {fire, 2}, {stop, 1}, {sofa, 3}, {tv, 1},
      {bulb, 5}, {nb, 3}},
     {{0, 7}, {1, 2}, {-1, 1}, {3, 4}, {5, 9}, {-5, 1}},
     {{None, 9}, {Snake, 13}, {Alt, 2}}},
    {"m3_2", 3, 2, {{"DiagL", 1}, {"DiagR", 1}, {"VUp", 1}, {"5Wall", 1}, {"32X2", 1}},
     {{rainbow, 4}, {fairy, 2}, {asteroid, 4}, {tissue, 4}, {wheel, 2}, {fire, 2}, {stop, 6},
      {sofa, 2}, {tv, 3}, {bulb, 4}, {nb, 6}, {refill, 1}},
     {{0, 11}, {1, 2}, {-1, 2}, {3, 5}, {-3, 2}, {5, 14}, {-5, 4}},
     {{None, 20}, {Snake, 17}, {Alt, 3}}},
    {"m3_3", 3, 3,
     {{"DiagL", 1}, {"DiagR", 1}, {"VDown", 2}, {"5Wall", 1}, {"3Wall", 1}, {"BoxDown", 1},
      {"BoxUp", 1}, {"Top", 1}, {"Checker", 1}, {"SnakeShoot", 1}},
     {{rainbow, 3}, {fairy, 7}, {asteroid, 4}, {pencil, 2}, {tissue, 3}, {fridge, 1}, {sofa, 1},
      {tv, 2}, {bulb, 4}, {nb, 2}},
     {{0, 12}, {1, 2}, {3, 5}, {-3, 1}, {5, 9}},
     {{None, 12}, {Snake, 14}, {Alt, 3}}},
    {"m3_4", 3, 4,
     {{"DiagL", 1}, {"DiagR", 1}, {"Arrow", 1}, {"VDown", 2}, {"5Wall", 1}, {"BoxDown", 1},
      {"BoxUp", 1}, {"Top", 1}, {"Checker", 1}, {"SnakeShoot", 3}},
     {{rainbow, 4}, {fairy, 12}, {asteroid, 3}, {pencil, 9}, {cola, 3}, {tissue, 5}, {fire, 6},
      {washer, 2}, {fridge, 1}, {sofa, 1}, {traffic, 1}, {tv, 3}, {bulb, 5}, {nb, 4}, {refill, 3}},
     {{0, 36}, {1, 4}, {3, 9}, {-3, 3}, {5, 10}},
     {{None, 15}, {Snake, 34}, {Alt, 13}}},
    {"m3_5", 3, 5,
     {{"SnakeShoot", 4}, {"DiagR", 1}, {"DiagL", 1}, {"BoxDown", 1}, {"BoxUp", 1}, {"VDown", 1},
      {"Top", 1}, {"Mid", 1}, {"5Wall", 1}},
     {{rainbow, 5}, {fairy, 12}, {tissue, 4}, {wheel, 1}, {fire, 6}, {washer, 2}, {fridge, 3},
      {sofa, 2}, {traffic, 2}, {tv, 2}, {bulb, 8}, {pencil, 12}, {cola, 4}, {logU, 9},
      {asteroid, 9}, {nb, 7}, {refill, 4}},
     {{0, 50}, {1, 13}, {-1, 1}, {3, 13}, {-3, 4}, {5, 8}, {-5, 3}},
     {{None, 34}, {Snake, 41}, {Alt, 17}}},
    {"m3_6", 3, 6,
     {{"SnakeShoot", 4}, {"DiagR", 2}, {"DiagL", 1}, {"BoxDown", 1}, {"BoxUp", 1}, {"VDown", 1},
      {"VUp", 1}, {"5Wall", 1}, {"32X2", 1}},
     {{rainbow, 5}, {fairy, 7}, {tissue, 4}, {wheel, 4}, {fire, 2}, {fridge, 1}, {stop, 2},
      {sofa, 1}, {tv, 1}, {bulb, 10}, {pencil, 8}, {cola, 1}, {logU, 12}, {asteroid, 31},
      {nb, 4}, {refill, 4}},
     {{0, 40}, {1, 10}, {3, 7}, {-3, 1}, {5, 21}, {-5, 18}},
     {{None, 40}, {Snake, 41}, {Alt, 16}}},
    // Planet 4: rescuable Nimbets only in formations; the big flower never placed alone.
    {"m4_1", 4, 1,
     {{"DiagR", 1}, {"DiagL", 1}, {"Top", 3}, {"Down", 1}, {"BoxDown", 2}, {"BoxUp", 1}},
     {{dancer, 3}, {traffic, 1}, {refill, 1}}, {}, {}},
    {"m4_2", 4, 2,
     {{"DiagR", 1}, {"DiagL", 1}, {"Top", 3}, {"Mid", 1}, {"Down", 1}, {"BoxDown", 2},
      {"BoxUp", 2}, {"5Wall", 1}, {"Arrow", 1}},
     {{dancer, 3}, {traffic, 1}, {prisoner, 1}, {refill, 1}}, {}, {}},
    {"m4_3", 4, 3,
     {{"DiagR", 3}, {"DiagL", 2}, {"Top", 4}, {"Mid", 1}, {"Down", 1}, {"BoxDown", 2},
      {"BoxUp", 2}, {"5Wall", 2}},
     {{dancer, 3}, {traffic, 2}, {wheel, 4}, {fridge, 1}, {prisoner, 1}, {refill, 2}}, {}, {}},
    {"m4_4", 4, 4,
     {{"Top", 7}, {"Mid", 1}, {"Down", 1}, {"DiagR", 4}, {"DiagL", 4}, {"BoxDown", 2},
      {"BoxUp", 2}, {"3Wall", 1}, {"5Wall", 3}, {"VDown", 2}, {"32X2", 2}, {"Arrow", 1}},
     {{dancer, 5}, {wheel, 4}, {fridge, 4}, {traffic, 2}, {refill, 2}, {prisoner, 1}},
     {{0, 12}, {1, 2}, {5, 4}},
     {{None, 13}, {Snake, 3}, {Alt, 2}}},
    {"m4_5", 4, 5,
     {{"Top", 7}, {"Mid", 1}, {"Down", 1}, {"DiagR", 4}, {"DiagL", 4}, {"BoxDown", 2},
      {"BoxUp", 2}, {"3Wall", 1}, {"5Wall", 3}, {"VDown", 2}, {"32X2", 2}, {"Arrow", 1},
      {"SnakeShoot", 1}},
     {{dancer, 5}, {wheel, 4}, {fridge, 4}, {traffic, 2}, {refill, 2}, {prisoner, 1}},
     {{0, 12}, {1, 2}, {5, 4}},
     {{None, 13}, {Snake, 3}, {Alt, 2}}},
    {"m4_6", 4, 6,
     {{"Top", 8}, {"Mid", 1}, {"Down", 1}, {"DiagR", 4}, {"DiagL", 4}, {"BoxDown", 2},
      {"BoxUp", 2}, {"3Wall", 1}, {"5Wall", 3}, {"VDown", 2}, {"32X2", 2}, {"Arrow", 1},
      {"SnakeShoot", 2}, {"Checker", 1}},
     {{dancer, 6}, {wheel, 4}, {fridge, 4}, {traffic, 2}, {refill, 2}, {prisoner, 1}},
     {{0, 13}, {1, 2}, {5, 4}},
     {{None, 14}, {Snake, 3}, {Alt, 2}}},
    // Planet 5.
    {"m5_1", 5, 1, {{"Arrow", 2}, {"3Wall", 1}, {"Mid", 2}, {"32X2", 1}, {"Down", 3}},
     {{fridge, 12}, {cactus, 8}, {bulb, 1}},
     {{0, 21}},
     {{None, 7}, {XAtk, 8}, {Snake, 3}, {Alt, 3}}},
    {"m5_2", 5, 2,
     {{"Arrow", 2}, {"3Wall", 1}, {"Mid", 3}, {"Top", 1}, {"32X2", 1}, {"Down", 3}, {"VUp", 1}},
     {{fridge, 12}, {cactus, 8}, {bottle, 4}, {cola, 1}},
     {{0, 25}},
     {{None, 7}, {XAtk, 8}, {Snake, 5}, {Alt, 5}}},
    {"m5_3", 5, 3,
     {{"Arrow", 2}, {"3Wall", 1}, {"Mid", 4}, {"Top", 1}, {"Checker", 1}, {"32X2", 1},
      {"Down", 2}, {"VUp", 1}},
     {{fridge, 12}, {cactus, 11}, {bottle, 4}, {cola, 1}, {refill, 1}},
     {{0, 28}, {5, 1}},
     {{None, 9}, {XAtk, 11}, {Snake, 5}, {Alt, 4}}},
    {"m5_4", 5, 4,
     {{"Arrow", 2}, {"3Wall", 1}, {"Mid", 4}, {"Top", 1}, {"Checker", 1}, {"SnakeShoot", 1},
      {"32X2", 1}, {"Down", 2}, {"VUp", 1}, {"5Wall", 1}},
     {{fridge, 12}, {cactus, 10}, {bottle, 4}, {cola, 1}, {nb, 1}, {refill, 2}},
     {{0, 28}, {5, 2}},
     {{None, 7}, {XAtk, 10}, {Snake, 8}, {Alt, 5}}},
    {"m5_5", 5, 5,
     {{"Arrow", 2}, {"3Wall", 1}, {"Mid", 3}, {"Top", 2}, {"Checker", 2}, {"SnakeShoot", 2},
      {"32X2", 1}, {"Down", 2}, {"VUp", 1}, {"5Wall", 1}},
     {{fridge, 12}, {cactus, 13}, {bottle, 4}, {cola, 1}, {nb, 3}, {refill, 2}, {prisoner, 3}},
     {{0, 33}, {5, 5}},
     {{None, 10}, {XAtk, 13}, {Snake, 9}, {Alt, 6}}},
    {"m5_6", 5, 6,
     {{"Arrow", 3}, {"3Wall", 1}, {"Mid", 4}, {"Top", 2}, {"DownBox", 1}, {"Checker", 2},
      {"SnakeShoot", 2}, {"32X2", 1}, {"Down", 2}, {"VUp", 1}, {"5Wall", 1}},
     {{fridge, 12}, {cactus, 16}, {bottle, 4}, {cola, 1}, {nb, 3}, {refill, 2}, {prisoner, 3}},
     {{0, 36}, {5, 5}},
     {{None, 10}, {XAtk, 16}, {Snake, 9}, {Alt, 6}}},
};
// clang-format on

class MissionMix : public ::testing::TestWithParam<TallyCase> {};

// Works by subtraction, since a record does not say which entries came from a formation. A wrong
// call count in the row therefore shows up as wrong singles, which is the first thing to look at
// when several obstacles are off at once.
TEST_P(MissionMix, SinglesAndFormationsAsDesigned) {
    const TallyCase& c = GetParam();
    // Set before anything is built and held to the end of the test, so that the mission and the
    // formations taken from it are tallied on the same screen.
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    // Holds the formations' entries too at this point; it lives up to its name only after the loop
    // below.
    Tally singles = ScriptedTally(r);
    // Gathers the size of what the loop removes, for the sum at the end.
    int formationEntries = 0;
    for (const auto& [name, calls] : c.formations) {
        // Tallied from a formation on its own, once per name in the row; the number of calls comes
        // in with the two uses below.
        const Tally t = FormationTally(c.planet, Formations().at(name));
        singles.Remove(t, calls);
        // Adds up the members of one call and multiplies by the calls: a formation of six entries
        // called twice brings 12.
        for (const auto& [k, n] : t.names) formationEntries += n * calls;
    }
    // The names are compared in every row, unlike the degrees and movements, which a row may leave
    // open.
    EXPECT_EQ(NonZero(singles.names), c.singles);
    // An empty map stands for figures the design does not give. Without this test it would be
    // compared as a claim that there are no singles, and rows such as m2_1 would fail.
    if (!c.singleDegrees.empty()) {
        EXPECT_EQ(NonZero(singles.degrees), c.singleDegrees);
    }
    // Guarded on its own, because m1_1 to m1_3 give movements without degrees.
    if (!c.singleMovements.empty()) {
        EXPECT_EQ(NonZero(singles.movements), c.singleMovements);
    }
    // Summed from the row, not from the tally, so that the last check sets the design's own
    // numbers against the record.
    int singleCount = 0;
    for (const auto& [k, n] : c.singles) singleCount += n;
    // The random segment runs from randomStartNum up to, but not including, randomEndNum, so the
    // difference is its length. With 105 entries and a segment from 50 to 75, singles and
    // formations together must make 80. An entry missing from the tally would show here even if
    // the maps agreed.
    EXPECT_EQ(singleCount + formationEntries, r.numOfObs - (r.randomEndNum - r.randomStartNum));
}

// Gives the tests readable names ending in m1_1 and so on, in place of GoogleTest's running index.
// A test can then be filtered by mission, and its name survives the insertion of rows above it.
std::string Label(const ::testing::TestParamInfo<TallyCase>& info) {
    return info.param.label;
}

// A new row in kTallies becomes a test of its own with no further code.
INSTANTIATE_TEST_SUITE_P(PlanetsOneToFive, MissionMix, ::testing::ValuesIn(kTallies), Label);

}  // namespace
