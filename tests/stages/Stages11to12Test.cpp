// Planets 11 and 12 through the planet table: every mission's counts and first entries on two
// screens; every scripted entry against the mission's rows, written as its table writes them and
// laid out by a small reader, on both screens; chosen entries as design-canvas figures; the
// random segment's layout; tallies of singles and formations; what the mission screen relies on;
// and art for every name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "StageTestSupport.h"
#include "engine/Numbers.h"
#include "engine/Random.h"
#include "engine/TextureAtlas.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gLevel/StageEleven.h"
#include "gLevel/StageTwelve.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stages1112 {
namespace {

// ---- names, kinds and codes as the record stores them ----

constexpr int32_t kRegular = 1, kSpecial = 2, kUniverse = 4, kShootOff = 5, kAttack = 6;
// These three values must equal stages::kNb, stages::kRefill and stages::kPrison. KindOf returns
// those for the alien names, and the kind test compares its answers with records that the count
// test tallies by the constants here.
constexpr int32_t kNimbet = 100, kRefill = 200, kPrison = 300;

// The planet's words for the obstacles its scripts place singly: name and kind.
struct Word {
    // The name as the record stores it, ending in an underscore. The art test appends "001" to it
    // to find the first picture, so "obs_5_" is looked up as "obs_5_001".
    const char* name;
    int32_t kind;
};
// WordOf reads this map from word to name, and WordOfName reads it backwards from name to word.
// The backward search stops at the first match, so a name may stand under one word only, here and
// in kPlanetWords together, or the tallies would count it under the wrong word.
const std::map<std::string, Word> kCommonWords = {
    {"N", {"alien_b_", kNimbet}},
    {"G", {"alien_g_", kRefill}},
    {"P", {"alien_p_", kPrison}},
    {"fireBall", {"obs_3_", kRegular}},
    {"washingMac", {"obs_4_", kRegular}},
    {"frige", {"obs_5_", kRegular}},
    {"sofa", {"obs_7_", kRegular}},
    {"wheel", {"obs_2_", kRegular}},
    {"tv", {"obs_9_", kRegular}},
    {"cola", {"s_obs_2_", kSpecial}},
    {"asteroid", {"u1_obs_2_", kUniverse}},
    // Placed only by the formations.
    {"traffic", {"obs_8_", kRegular}},
    {"pencil", {"s_obs_1_", kSpecial}},
};
// WordOf searches this map before kCommonWords, so a word present in both would resolve here. The
// kinds must agree with kArt, which reaches the same art by prefix: Single and the figures take
// the kind from this map but the frame rate from kArt.
const std::map<std::string, Word> kPlanetWords = {
    {"whisky", {"st11_obs_special_1_", kShootOff}},
    {"eggPlant", {"st11_obs_special_2_", kShootOff}},
    {"fireOct", {"st12_obs_special_1_", kAttack}},
    {"fireBird", {"st12_obs_special_2_", kShootOff}},
};

using stages::Build;
using stages::FrameRateOf;
using stages::KindOf;
using stages::StartsWith;

// The planets' own art: kind, frame rate, and the random segment's frame rate where it differs.
const stages::PlanetArts kArt = {{"st11_obs_special_", kShootOff}, {"st12_obs_special_1_", kAttack, 1}, {"st12_obs_special_2_", kShootOff}};

// Turns a row's word into the stored name and kind. An unknown word is reported as a test failure
// and yields an empty name with kind 0, so the caller goes on and its comparison fails as well,
// instead of the whole run stopping.
Word WordOf(const std::string& word) {
    if (auto w = kPlanetWords.find(word); w != kPlanetWords.end()) return w->second;
    if (auto w = kCommonWords.find(word); w != kCommonWords.end()) return w->second;
    ADD_FAILURE() << "unknown word " << word;
    return {"", 0};
}




// ---- building and comparing: the stage tests' shared pieces ----

using stages::Describe;
using stages::Entry;
using stages::EntryAt;
using stages::Same;


// The random segment is the half-open range from randomStartNum up to but not including
// randomEndNum. In P11M1, with 51 and 71, entry 50 is scripted, 51 to 70 are random, and 71 is
// scripted again.
bool Scripted(const LevelRecord& r, size_t i) {
    const auto a = static_cast<int32_t>(i);
    return a < r.randomStartNum || a >= r.randomEndNum;
}

// ---- the rows of a mission, as its table writes them ----

// x steps (comma-separated, "item xN" repeats), entries ("word y", or a formation's name with
// "-> X" when its result becomes the cursor), and speed, rotation and move: one for the row or
// one per entry. A formation row's steps are the moves before the call.
struct Row {
    // Each step moves the cursor before its entry is placed. "+M" and "-M" are relative, "=2W"
    // sets the cursor measured from x 0, and "0" leaves it, which puts the entry on the one
    // before. For single entries there must be as many steps as entries, counted after the repeats
    // are expanded.
    const char* steps;
    // For a single entry, the first space separates the word from its y, so neither part may
    // contain one. A text beginning with "Pat" makes the row a formation row, and then only its
    // first item is read.
    const char* entries;
    // Speeds are written positive, as a sum of terms with optional factors, such as "sM+sSS" or
    // "2.5sXL". EntryAt negates the record's speed to match. There is no default, so a row has to
    // name one.
    const char* speed;
    // Formation rows ignore this column and the move column, because the formation sets both for
    // its own entries.
    const char* rotation = "r0";
    const char* move = "None";
};

// Strips spaces only, not tabs or line breaks. Text that is empty or all spaces gives an empty
// string; the check on b is needed because substr would throw when started at npos.
std::string Trim(std::string_view s) {
    const auto b = s.find_first_not_of(' ');
    const auto e = s.find_last_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(s.substr(b, e - b + 1));
}

// "a, b x3, c" -> a, b, b, b, c.
std::vector<std::string> Items(std::string_view text) {
    // Splits at commas, trims each item and then expands its repeat count, so "0, +M x9" becomes
    // ten steps. Empty text still gives one empty item.
    std::vector<std::string> out;
    size_t start = 0;
    // The bound is inclusive so that text ending in a comma yields a last empty item, which shows
    // up as a length mismatch in Add. After the final item, start is size + 1 and the loop ends.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        std::string item = Trim(text.substr(start, comma - start));
        int times = 1;
        // A repeat is a space, a small x and then digits up to the end of the item. "N .5 x3"
        // gives "N .5" three times. The capital X of "-> X" does not match, so a formation's
        // result marker stays part of its item.
        if (const auto x = item.rfind(" x");
            x != std::string::npos &&
            item.find_first_not_of("0123456789", x + 2) == std::string::npos) {
            times = std::stoi(item.substr(x + 2));
            item = Trim(item.substr(0, x));
        }
        for (int k = 0; k < times; ++k) out.push_back(item);
        start = comma + 1;
    }
    return out;
}

// A leading factor ("2.5sXL", "1.7W"); 1 when there is none.
double Factor(std::string& term) {
    // Cuts the number off the caller's string and returns it, leaving only the unit behind.
    // "2.5sXL" returns 2.5 and leaves "sXL"; "sM" returns 1 and is left unchanged.
    size_t n = 0;
    // isdigit is undefined for negative values other than EOF, and plain char may be signed, hence
    // the cast.
    while (n < term.size() && (std::isdigit(static_cast<unsigned char>(term[n])) || term[n] == '.'))
        ++n;
    const double f = n ? std::stod(term.substr(0, n)) : 1;
    term = term.substr(n);
    return f;
}

using Formation = int32_t (PatternSelector::*)(int32_t, double, double);
// The keys are the names that formation rows use. Layout looks them up with at(), which throws for
// a name not listed here, so a new formation has to be added before a row can call it.
const std::map<std::string, Formation> kFormations = {
    {"PatDiagR", &PatternSelector::PatDiagR},
    {"PatDiagL", &PatternSelector::PatDiagL},
    {"PatStageDiagL", &PatternSelector::PatStageDiagL},
    {"PatDownBox", &PatternSelector::PatDownBox},
    {"PatArrowLeft", &PatternSelector::PatArrowLeft},
    {"Pat3WallF", &PatternSelector::Pat3WallF},
    {"Pat5WallF", &PatternSelector::Pat5WallF},
    {"Pat7WallStage", &PatternSelector::Pat7WallStage},
    {"PatStraightDown", &PatternSelector::PatStraightDown},
    {"Pat32X2", &PatternSelector::Pat32X2},
    {"PatStageChecker", &PatternSelector::PatStageChecker},
    {"PatNoASnakeShoot", &PatternSelector::PatNoASnakeShoot},
    {"PatNoAFullHDiag2M", &PatternSelector::PatNoAFullHDiag2M},
    {"PatNoAFullHHoleMid", &PatternSelector::PatNoAFullHHoleMid},
    {"PatNoAFullHHoleDown", &PatternSelector::PatNoAFullHHoleDown},
    {"PatNoAPBreak", &PatternSelector::PatNoAPBreak},
};

// Lays rows out from the cursor at 1.2 W on the current screen; formations are expanded by the
// builder itself (its templates are tested with the builder).
class Layout {
  public:
    // The cursor starts at the place where each scripted segment begins. The distances depend on
    // the current screen, so the tests create their ScreenScope before they construct a Layout.
    explicit Layout(int32_t planet) : planet(planet), x(1.2 * vs.screenWFull()) {}

    // The cursor carries over from row to row, and would carry on through a further call. A
    // segment that starts afresh therefore needs a new Layout, as the row test makes for the
    // opening and again for the closing.
    Layout& Rows(const std::vector<Row>& rows) {
        for (const Row& row : rows) Add(row);
        return *this;
    }

    // The unit is taken by value because Factor cuts the number off it. On the 960 screen "1.7W"
    // is 1632, and S, M, L and XL come to 80, 160, 240 and 320. An unknown unit is reported and
    // counts as 0, so the cursor stays where it is for a relative step.
    double Distance(std::string unit) const {
        const double f = Factor(unit);
        if (unit == "W") return f * vs.screenWFull();
        if (unit == "Wh") return f * vs.screenWHalf();
        if (unit == "SS") return f * vs.disXSS();
        if (unit == "S") return f * vs.disXS();
        if (unit == "M") return f * vs.disXM();
        if (unit == "L") return f * vs.disXL();
        if (unit == "XL") return f * vs.disXExL();
        ADD_FAILURE() << "unknown distance " << unit;
        return 0;
    }
    // Adds the terms between plus signs, each with its own factor. At the design size sM is 8 and
    // sSS is 2, so "sM+sSS" gives 10, while "2.5sXL" gives 2.5 times 20, which is 50.
    double Speed(const std::string& text) const {
        double sum = 0;
        for (size_t start = 0; start < text.size();) {
            const size_t plus = std::min(text.find('+', start), text.size());
            std::string term = text.substr(start, plus - start);
            const double f = Factor(term);
            // The last branch uses the comma operator: it reports the unknown term and then
            // supplies 0, which keeps the whole chain a double. Degrees does the same below.
            const double unit = term == "sSS"   ? vs.speedXSS()
                                : term == "sS"  ? vs.speedXS()
                                : term == "sM"  ? vs.speedXM()
                                : term == "sL"  ? vs.speedXL()
                                : term == "sXL" ? vs.speedXExL()
                                                : (ADD_FAILURE() << "speed " << term, 0.0);
            sum += f == 1 ? unit : f * unit;
            start = plus + 1;
        }
        return sum;
    }
    // Gives degrees per frame, the unit EntryAt converts the record's radians to. A leading minus
    // turns the other way, so "-rL" is -5 where "rL" is 5. The text must not be empty, since its
    // first character decides the sign.
    double Degrees(const std::string& text) const {
        const bool minus = text[0] == '-';
        const std::string r = minus ? text.substr(1) : text;
        const double d = r == "r0"   ? vs.rotateNo()
                         : r == "rS" ? vs.rotateS()
                         : r == "rM" ? vs.rotateM()
                         : r == "rL" ? vs.rotateL()
                                     : (ADD_FAILURE() << "rotation " << r, 0.0);
        return minus ? -d : d;
    }
    // A plain number is a fraction of the full height, so ".44" on a height of 640 is 281.6. "Hh"
    // asks the selector for the half height, and "H-yS" lies one small vertical distance under the
    // full height, 565 on the design screen.
    double Height(const std::string& text) const {
        if (text == "Hh") return vs.screenHHalf();
        if (text == "0") return 0;
        if (text == "H-yS") return vs.screenHFull() - vs.disYS();
        return vs.screenHFull() * std::stod(text);
    }
    // Translates a move name into the record's code. An unknown name is reported and gives -1,
    // which equals none of the codes in the map, so the comparison of that entry fails too.
    static int32_t Move(const std::string& text) {
        static const std::map<std::string, int32_t> codes = {
            {"None", 0},     {"Snake", 1},    {"Drop", 2},        {"XAtk", 3},
            {"SnakeAlt", 4}, {"SnakeBig", 5}, {"SnakeBigAlt", 6}, {"Up", 7}};
        const auto c = codes.find(text);
        if (c == codes.end()) ADD_FAILURE() << "move " << text;
        return c == codes.end() ? -1 : c->second;
    }
    // One single entry of the planet, as a word and its values.
    Entry Single(const std::string& word, double ex, const std::string& y, const std::string& speed,
                 const std::string& rotation, const std::string& move) const {
        // FrameRateOf is called without its random flag, so this builds entries as the scripted
        // segments place them. The fireOct therefore gets frame rate 1 here, although the random
        // segment gives it another.
        const Word w = WordOf(word);
        return {w.name,       w.kind,
                ex,           Height(y),
                Speed(speed), Degrees(rotation),
                Move(move),   FrameRateOf(w.name, kArt)};
    }

    // In placing order, which must be the record's list order: the tests compare entry k of this
    // list with the record's entry at the segment's first index plus k.
    std::vector<Entry> entries;
    std::vector<bool> single;  // per entry: placed singly, not by a formation
    // Counts every formation row, including those that are also counted in dropped.
    int32_t formations = 0;
    int32_t dropped = 0;  // formations whose result is not taken

  private:
    // Moves the cursor by one step text. From 2752, "+M" leads to 2912 on the 960 screen, while
    // "=2W" leads to 1920 wherever the cursor stood, which is how a row jumps back to the left in
    // the middle of a segment.
    void Step(const std::string& step) {
        if (step == "0") return;
        const char op = step[0];
        if (op == '=') {
            x = Distance(step.substr(1));
            return;
        }
        const double d = Distance(step.substr(1));
        x = op == '+' ? x + d : x - d;
    }

    // Lays out one row by one of two paths. A formation row applies all its steps, runs the
    // formation once at the resulting cursor and copies what it built; any other row alternates a
    // step with a single entry. Both keep entries and single the same length.
    void Add(const Row& row) {
        const std::vector<std::string> steps = Items(row.steps);
        const std::vector<std::string> items = Items(row.entries);
        if (StartsWith(items[0], "Pat")) {
            for (const std::string& s : steps) Step(s);
            // Without "-> X" the cursor stays at the formation's start, so the next row is
            // measured from there. With it, the cursor moves to whatever the formation returned.
            const bool take = items[0].find("-> X") != std::string::npos;
            const std::string name = Trim(items[0].substr(0, items[0].find(' ')));
            // A new record for each call holds this formation's entries only, so all of b can be
            // appended. The builder is then called with index 0, as Expect::F does.
            BuiltRecord b(planet);
            // The result is an int32_t, so a fractional position loses its fraction before it
            // becomes the cursor. On the 1334 screen a sign column started at 1600.8 returns 1600,
            // and the following rows count from 1600.
            const int32_t result = (b.ps.*kFormations.at(name))(0, x, Speed(row.speed));
            for (size_t i = 0; i < b.Size(); ++i) {
                const Entry e = EntryAt(b.rec, i);
                entries.push_back(e);
                single.push_back(false);
            }
            ++formations;
            if (take)
                x = result;
            else
                ++dropped;
            return;
        }
        // Reads one column for entry k. A column with one item serves the whole row; otherwise it
        // must have one item for each entry. The failed expectation does not stop the test, so the
        // index is held at the last item to stay within the list.
        const auto pick = [&](const char* column, size_t k) {
            const std::vector<std::string> v = Items(column);
            EXPECT_TRUE(v.size() == 1 || v.size() == items.size()) << row.entries << ": " << column;
            return v.size() == 1 ? v[0] : v[std::min(k, v.size() - 1)];
        };
        // A mismatch is reported and the loop then runs to the shorter list. The segment usually
        // comes out too short as well, which the callers check before they index the record.
        EXPECT_EQ(steps.size(), items.size()) << row.steps << " | " << row.entries;
        for (size_t k = 0; k < items.size() && k < steps.size(); ++k) {
            // The step comes first: "+M, 0" places one entry a distance M on and the second at the
            // same x. The cursor ends at the row's last entry, and the next row starts from there.
            Step(steps[k]);
            const std::string& item = items[k];
            const size_t space = item.find(' ');
            entries.push_back(Single(item.substr(0, space), x, item.substr(space + 1),
                                     pick(row.speed, k), pick(row.rotation, k), pick(row.move, k)));
            single.push_back(true);
        }
    }

    // Must stay declared before x. Members are initialized in declaration order, and the
    // constructor computes x from vs.
    ObsValuesSelector vs;
    int32_t planet;
    double x;
};

// ---- planet 11's rows ----

// clang-format off

#define LINE "eggPlant .44, eggPlant .71, eggPlant .62, eggPlant .26, eggPlant .35, eggPlant .88, " \
             "eggPlant .12, eggPlant .57, eggPlant .08, eggPlant .97"
// Used with steps of the form "first, +S, 0, +S, 0", so it makes one eggPlant followed by two
// pairs, each pair sharing an x at heights .45 and .65.
#define GATE "eggPlant .5, eggPlant .45, eggPlant .65, eggPlant .45, eggPlant .65"
// Two move items in one literal. Rows join several with ", " between them, so three of them and a
// final SnakeBig make the seven moves of a fridge column.
#define WEAVE "SnakeBig, SnakeBigAlt"

// Ten entries from ten steps, the first on the cursor itself. On the 960 screen they run from 1152
// to 2592, that is 1152 plus nine times 160.
const Row kLine = {"0, +M x9", LINE, "sXL"};
// Has the positions and speeds of kLine; only four of its ten eggPlants weave.
const Row kLineSnaking = {"0, +M x9", LINE, "sXL", "r0",
                          "None, SnakeAlt, SnakeBigAlt, None, Snake, None, None, SnakeBig, None, None"};
// Stands one M beyond the line, at 2752 on the 960 screen, while kWhisky stands on the line's last
// eggPlant at 2592. The wall that follows starts at the whisky's x in both cases, so the choice
// shifts the rest of the opening until a row sets an absolute position.
const Row kWhiskyOn = {"+M", "whisky .1", "sM"};
const Row kWhisky = {"0", "whisky .1", "sM"};
const Row kWall = {"0", "Pat7WallStage -> X", "sL"};
const Row kGate2W = {"+2W, +S, 0, +S, 0", GATE, "sXL"};
const Row kGate = {"+1.7W, +S, 0, +S, 0", GATE, "sXL", "r0",
                   "None, SnakeBigAlt, SnakeBig, SnakeAlt, None"};
// Counted from the last pair of the gate. In P11M1 the wall returns 2992, the gate runs from 4912
// to 5072, and 1632 back from there puts the Nimbet at 3440. After kGate, which starts only 1.7 W
// on, the same step leaves the Nimbet 2 S beyond the wall's result.
const Row kBackToNimbet = {"-1.7W", "N .5", "sL"};
const Row kBox = {"-XL", "PatDownBox -> X", "sM+sSS"};
const Row kSecondWall = {"0", "Pat7WallStage -> X", "sM+sSS"};
const Row kSecondWallBack = {"-M", "Pat7WallStage -> X", "sL"};
const Row kPrisonRow = {"-M", "PatNoAPBreak -> X", "sM+sSS"};
const Row kNimbetAfter = {"+XL", "N .64", "sL+sSS"};
// Steps back from the prison's result, where kNimbetAfter steps on from it. In P11M4 this puts the
// Nimbet at 2080 on the 960 screen.
const Row kNimbetInside = {"-2XL", "N .64", "sL+sSS"};
// The steps return to where they began: the washing machine and the second sofa share an x and the
// first sofa stands M beyond. In P11M1 the cursor therefore ends at 4160, the washing machine's
// own x. The two variants below differ only in the first step.
const Row kFurniture = {"-XL, +M, -M", "washingMac .8, sofa .1, sofa .47", "sXL"};
const Row kFurnitureBack = {"-2W, +M, -M", "washingMac .8, sofa .1, sofa .47", "sXL"};
const Row kFurnitureAt2W = {"=2W, +M, -M", "washingMac .8, sofa .1, sofa .47", "sXL"};
// Gives the same four entries as kFurnitureAt2W followed by kFrigeOn, which is how mission 4
// writes them. On the 960 screen they stand at 1920, 2080, 1920 and 2080.
const Row kFurnitureAndFrige = {"=2W, +M, -M, +M", "washingMac .8, sofa .1, sofa .47, frige .1",
                                "sXL", "r0", "None, None, None, SnakeBig"};
const Row kFrige = {"0", "frige .1", "sXL", "r0", "SnakeBig"};
const Row kFrigeOn = {"+M", "frige .1", "sXL", "r0", "SnakeBig"};
const Row kFrigeBack = {"-M", "frige .1", "sXL", "r0", "SnakeBig"};
// The result is not taken, so what follows starts where the diagonal started. In P11M2 two
// fridges, this diagonal and the sign column after them all begin at 2640.
const Row kDiag2M = {"0", "PatNoAFullHDiag2M", "sL+sSS"};
const Row kHoleDown = {"0", "PatNoAFullHHoleDown", "sM+sSS"};
const Row kRefillHere = {"0", "G .5", "sL+sSS", "rM"};
const Row kRefillAt2W = {"=2W", "G .5", "sL+sSS", "rM"};
// Ten eggPlants on one spot, told apart only by their move, which alternates between the two big
// snake codes. From the refill Nimbet at 2192 in P11M3 they stand at 4112, and from 1920 in P11M4
// at 3840.
const Row kStack = {"+2W, 0 x9", "eggPlant .5 x10", "sXL", "r0",
                    WEAVE ", " WEAVE ", " WEAVE ", " WEAVE ", " WEAVE};
// The cursor stays at 2 W because the result is dropped, so the box that follows, XL back, starts
// at 1600 on the 960 screen.
const Row kGridAt2W = {"=2W", "Pat32X2", "sM"};
const Row kZigzag = {"=1.8W, +S x6", "frige .8, frige .2, frige .8, frige .2, frige .8, frige .2, frige .8",
                     "sL", "r0", WEAVE ", " WEAVE ", " WEAVE ", SnakeBig"};
// The zigzag with its fourth fridge replaced by a Nimbet, which keeps that fridge's place, speed
// and move.
const Row kFrigeColumn = {"=1.8W, +S x6", "frige .8, frige .2, frige .8, N .2, frige .8, frige .2, frige .8",
                          "sL", "r0", WEAVE ", " WEAVE ", " WEAVE ", SnakeBig"};
// Restarts at 1.8 W, so in mission 6 it lies over kFrigeColumn. Its fourth fridge stands at 1968
// where the other column has the Nimbet, and it moves at 8 instead of 12. It also brings the
// cursor back to 2208 after the first wave had taken it to 2608.
const Row kSlowFrigeColumn = {"=1.8W, +S x6",
                              "frige .8, frige .2, frige .8, frige .2, frige .8, frige .2, frige .8",
                              "sM", "r0", WEAVE ", " WEAVE ", " WEAVE ", SnakeBig"};
const Row kWave1 = {"+S x5", "eggPlant .2, eggPlant .43, eggPlant .77, eggPlant .5, eggPlant .86",
                    "sXL", "r0", "Snake, None, None, Snake, None"};
const Row kWave1Nimbet = {"0", "N .32", "sXL"};
// The last step is 0, so the turning Nimbet shares its x with the fifth eggPlant. The row has six
// entries and needs six rotations and moves, although the first five repeat one rotation.
const Row kWave2 = {"+S x5, 0", "eggPlant .25, eggPlant .4, eggPlant .69, eggPlant .54, eggPlant .9, N .62",
                    "sXL", "r0, r0, r0, r0, r0, -rL", "Snake, None, None, Snake, None, None"};
const Row kTrio = {"+S x3, 0", "fireBall .33, asteroid .13, asteroid .76, N .32", "sXL",
                   "r0, rL, rM, r0"};
// Eight entries, shared by two rows that differ only in their steps.
#define TAIL "fireBall .54, asteroid .13, asteroid .76, fireBall .44, asteroid .78, asteroid .13, " \
             "fireBall .65, asteroid .33"
const Row kTail = {"+S x8", TAIL, "sXL", "r0, rL, rM, r0, rL, rM, r0, rL"};
// The second step goes back by S, so the first asteroid stands where the row began and the row
// ends 6 S on instead of 8. In P11M6 that is from 3248 to 3728 on the 960 screen.
const Row kTailStepBack = {"+S, -S, +S x6", TAIL, "sXL", "r0, rL, rM, r0, rL, rM, r0, rL"};

const Row kChecker = {"0", "PatStageChecker -> X", "sM+sSS"};
const Row kSnakeGrid = {"0", "PatNoASnakeShoot -> X", "sM+sSS"};
// The last five eggPlants of LINE, measured from the snake grid's result. In P11M1 the grid
// returns 2592, so the last one stands at 3392.
const Row kClosingLine = {"+M x5", "eggPlant .88, eggPlant .12, eggPlant .57, eggPlant .08, eggPlant .97",
                          "sXL"};
// The five eggPlants of kClosingLine with a slower Nimbet added on the first, second and fourth,
// each by a 0 step. The total advance stays 5 M, so the rows after it start from the same x.
const Row kClosingNimbets = {"+M, 0, +M, 0, +M, +M, 0, +M",
                             "eggPlant .88, N .88, eggPlant .12, N .12, eggPlant .57, eggPlant .08, "
                             "N .08, eggPlant .97",
                             "sXL, sL, sXL, sL, sXL, sXL, sL, sXL"};
const Row kClosingSnaking = {"+M, 0, +M, 0, +M, +M, 0, +M",
                             "eggPlant .9, N .9, eggPlant .5, N .5, eggPlant .57, eggPlant .08, N .08, "
                             "eggPlant .97",
                             "sXL, sL, sXL, sL, sXL, sXL, sL, sXL", "r0",
                             "None, None, SnakeBig, None, SnakeBig, None, None, None"};
const Row kPair1 = {"+M, 0", "eggPlant .9, N .9", "sXL, sL"};
// This pair and its neighbours spell out kClosingSnaking row by row with one change: the second
// eggPlant becomes a refill Nimbet. Height, speed and move stay the same.
const Row kPair2 = {"+M, 0", "G .5, N .5", "sXL, sL", "r0", "SnakeBig, None"};
const Row kSnakingEgg = {"+M", "eggPlant .57", "sXL", "r0", "SnakeBig"};
const Row kPair3 = {"+M, 0", "eggPlant .08, N .08", "sXL, sL"};
const Row kLastEgg = {"+M", "eggPlant .97", "sXL"};
// The result is dropped, so the arrow leaves the cursor at its own start, and the hole columns
// after it count from there.
const Row kArrow = {"0", "PatArrowLeft", "sL"};
const Row kArrowBack = {"-L", "PatArrowLeft", "sL"};
const Row kHoleMidBack = {"-1.5W", "PatNoAFullHHoleMid -> X", "sM+sSS"};
// In P11M5 the closing's last eggPlant stands at 3392 on the 960 screen, so the first hole column
// comes to 1664. With kHoleMidBack the step is 1440, and the columns of mission 2 and 3 stand at
// 1952.
const Row kHoleMidFarBack = {"-1.8W", "PatNoAFullHHoleMid -> X", "sM+sSS"};
// This formation returns its own start cut to a whole pixel, so repeating the row stacks columns
// on one spot. On a screen with fractions the first may stand a fraction to the right of the
// others.
const Row kHoleMid = {"0", "PatNoAFullHHoleMid -> X", "sM+sSS"};
const Row kHoleMidOn = {"+S", "PatNoAFullHHoleMid", "sM+sSS"};
const Row kFastDiag = {"0", "PatStageDiagL", "sXL"};
// The arguments must be string literals, because they are joined to the text around them by
// literal concatenation. The macro yields five items, which the rows place on one x with "+L, 0
// x4".
#define WHISKIES(a, b, c, d, e) "whisky " a ", whisky " b ", whisky " c ", whisky " d ", whisky " e
const Row kWhiskies1 = {"+L, 0 x4", WHISKIES(".15", ".25", ".35", ".45", ".55"), "sL"};
const Row kWhiskies2 = {"+L, 0 x4", WHISKIES(".55", ".65", ".75", ".85", ".95"), "sL"};
const Row kWhiskies3 = {"+L, 0 x4", WHISKIES(".35", ".45", ".65", ".75", ".85"), "sL"};
// At 50 pixels per frame on the design screen, against 12 for the whiskies before it. It stands
// four L beyond the last arrow: 1504 plus 960 is 2464 in P11M5.
const Row kFastNimbet = {"+L", "N .85", "2.5sXL"};
const Row kSlowWhiskies1 = {"+L, 0 x4", WHISKIES(".15", ".25", ".35", ".45", ".55"), "sM+sSS"};
const Row kSlowWhiskies2 = {"+L, 0 x4", WHISKIES(".55", ".65", ".75", ".85", ".95"), "sM+sSS"};
const Row kSlowWhiskies3 = {"+L, 0 x4", WHISKIES(".35", ".45", ".65", ".75", ".85"), "sM+sSS"};
const Row kSlowWhiskies4 = {"+L, 0 x4", WHISKIES(".15", ".35", ".55", ".75", ".85"), "sM+sSS"};
const Row kSlowWhiskies5 = {"+L, 0 x4", WHISKIES(".2", ".3", ".4", ".5", ".8"), "sM+sSS"};
// Speed 40 on the design screen and 1440 apart. After five whisky rows the first stands at 2704
// and the fifth at 8464, which ends the closing of P11M6.
const Row kFireBalls = {"0, +1.5W x4", "fireBall Hh x5", "2sXL"};

// ---- planet 12's rows ----

const Row kDiagonals[2][4] = {
    {{"=1.2W", "PatStageDiagL -> X", "sM"}, {"+M", "PatDiagL -> X", "sM"},
     {"+M", "PatStageDiagL -> X", "sM"}, {"+M", "PatDiagL -> X", "sM"}},
    {{"=1.2W", "PatStageDiagL -> X", "sL"}, {"+M", "PatDiagL -> X", "sL"},
     {"+M", "PatStageDiagL -> X", "sL"}, {"+M", "PatDiagL -> X", "sL"}},
};
// The first index picks the speed: 0 is sM, used by missions 1 to 3, and 1 is sL, used by missions
// 4 to 6. Each wall after the first starts M beyond the result of the one before.
const Row kWalls[2][4] = {
    {{"=1.2W", "Pat7WallStage -> X", "sM"}, {"+M", "Pat3WallF -> X", "sM"},
     {"+M", "Pat3WallF -> X", "sM"}, {"+M", "Pat5WallF -> X", "sM"}},
    {{"=1.2W", "Pat7WallStage -> X", "sL"}, {"+M", "Pat3WallF -> X", "sL"},
     {"+M", "Pat3WallF -> X", "sL"}, {"+M", "Pat5WallF -> X", "sL"}},
};
const Row kWasherOn = {"+M", "washingMac .2", "sL", "-rL"};
// Stands on the last diagonal's result, at 3792 on the 960 screen, where kWasherOn stands M
// further at 3952.
const Row kWasherFast = {"0", "washingMac .2", "sXL", "-rL"};
const Row kKnot = {"0, 0, 0", "fireBird Hh x3", "sM", "r0", "SnakeBig"};
// Goes out by L and comes back past its start: from 3952 the x values are 4192, 3952, 3872, 3792,
// 3712 and then 3632 three times. The two closing 0 steps make a knot of three equal entries, and
// the wheels then start L left of that knot.
const Row kBirdRun = {"+L, -L, -S, -S, -S, -S, 0, 0", "fireBird Hh x8", "sM", "r0", "SnakeBig"};
const Row kBirdRunAt28 = {"=2.8W, -L, -S, -S, -S, -S, 0, 0", "fireBird Hh x8", "sM", "r0", "SnakeBig"};
const Row kWheels = {"-L, 0, 0, +S, +S", "wheel .15, wheel .3, wheel .15, wheel .3, wheel .15", "sL",
                     "-rL, rL, -rL, rL, -rL"};
const Row kNimbetTrio = {"+W, +M, +M", "N .5 x3", "sXL"};
// The result of this formation is its start cut to a whole pixel, so the column placed next by
// kHoleColumnAgain covers it. On 1334 wide the first stands at 1600.8 and the second at 1600.
const Row kHoleColumnsAt12 = {"=1.2W", "PatNoAFullHHoleDown -> X", "sM+sSS"};
const Row kHoleColumnsAt2W = {"=2W", "PatNoAFullHHoleDown -> X", "sM+sSS"};
const Row kHoleColumnAgain = {"0", "PatNoAFullHHoleDown", "sM+sSS"};
// One step forward and four back. In P12M6 the wheels end at 2048, so these stand at 2528, 2288,
// 2048, 1808 and 1568 on the 960 screen. The four colas that follow stand on the last one.
const Row kMiddleLine = {"+Wh, -L, -L, -L, -L", "N .5 x3, G .5 x2", "sXL"};
const Row kColas = {"0, 0, 0, 0", "cola .18, cola .25, cola .8, cola .9", "sL"};
// Starts from an absolute 3 W, so it does not depend on the rows before it. Eight prisoners at S
// apart run from 2880 to 3440 on the 960 screen, and the last two have the small snake codes.
const Row kPrisonTrain = {"=3W, +S x7", "P Hh x8", "sXL", "r0",
                          "SnakeBigAlt, SnakeBig, SnakeBigAlt, SnakeBig, SnakeBigAlt, SnakeBig, SnakeAlt, Snake"};
const Row kWheelCluster = {"+S, 0, +S, 0, +S, 0",
                           "wheel .15, wheel .3, N .3, wheel .15, wheel .3, wheel .15", "sXL",
                           "-rL, rL, r0, -rL, rL, -rL"};
// The wall's result is dropped, so kGridBack steps L back from 2592 to 2352 on the 960 screen. The
// grid drops its result too, and the wedge of mission 6 therefore begins at 2352.
const Row kWallAt27 = {"=2.7W", "Pat7WallStage", "sL"};
const Row kGridBack = {"-L", "PatNoASnakeShoot", "sL"};
// Columns of one, two, four and six fire balls, each S beyond the last, and then a single one: 14
// in all. They stand from 2352 to 2672 in P12M6, indices 88 to 101.
const Row kWedge[5] = {
    {"0", "fireBall Hh", "sXL"},
    {"+S, 0", "fireBall .4, fireBall .6", "sXL"},
    {"+S, 0, 0, 0", "fireBall .4, fireBall .6, fireBall .2, fireBall .8", "sXL"},
    {"+S, 0, 0, 0, 0, 0", "fireBall .4, fireBall .6, fireBall .2, fireBall .8, fireBall .1, fireBall .9",
     "sXL"},
    {"+S", "fireBall .4", "sXL"},
};
const Row kTvOn = {"+M", "tv .3", "sL", "-rM"};
const Row kTvFast = {"+M", "tv .3", "sXL", "-rM"};
// The last step goes back, so the list order is not the order of x. From the tv at 2912 the three
// stand at 3232, 3392 and 3072 on the 960 screen.
const Row kThreeBirds = {"+2M, +M, -2M", "fireBird Hh x3", "sM", "r0", "SnakeBigAlt"};
// The first two steps are relative to the tv, and then the third jumps to 2.7 W. In P12M2 the x
// values are 3072, 3152, 2592, 2672, 2352, 2192 and 2272; the run that follows counts from 2272.
const Row kAltRunAt27 = {"+M, +S, =2.7W, +S, -XL, -M, +S", "fireBird Hh x7", "sM", "r0", "SnakeBigAlt"};
const Row kAltRunAt24 = {"0, +S, =2.4W, +S, -XL, -M, +S", "fireBird Hh x7", "sM", "r0", "SnakeBigAlt"};
// Turns round on its third entry and retraces its steps, so the first and last entries are equal,
// and so are the second and fourth. In P12M2 they stand at 1952, 1872, 1792, 1872 and 1952.
const Row kBigRun = {"-XL, -S, -S, +S, +S", "fireBird Hh x5", "sM", "r0", "SnakeBig"};
const Row kBigRunOfFour = {"-XL, -S, -S, +S", "fireBird Hh x4", "sM", "r0", "SnakeBig"};
const Row kClosingTrio = {"0, +M, +M", "N .5 x3", "sXL"};
// Continues after kBigRunOfFour, whose last fireBird is at 1584 in P12M6. The first step brings
// the refill Nimbet and a Nimbet to 1664, then follow the wheel at 1824 and a Nimbet at 1984, the
// x at which mission 4's kClosingTrio also ends.
const Row kRefillNimbetsWheel = {"+S, 0, +M, +M", "G Hh, N .5, wheel .5, N .5", "sXL",
                                 "r0, r0, -rM, r0", "SnakeBig, None, None, None"};
// Half an XL more than one XL back, 480 on the 960 screen. From the Nimbet at 1984 in P12M6 the
// diagonal starts at 1504.
const Row kDiagR = {"-1.5XL", "PatDiagR -> X", "sL"};
const Row kStraightDown = {"0", "PatStraightDown -> X", "sL"};
// Only the first run has an absolute start; the others go on from the cursor. On the 960 screen
// the first two runs go from 1920 down to 1120 and back to 1280, the third begins there, and the
// fourth ends at 1720. The order of the four must not change.
const Row kRuns[4] = {
    {"=2W, +S, -XL, -M, +S", "fireBird .7 x5", "sM", "r0", "SnakeBigAlt"},
    {"-XL, -S, -S, +S, +S", "fireBird .3 x5", "sM", "r0", "SnakeBig"},
    {"0, +S, +SS, +SS, +S", "fireBird .7 x5", "sM", "r0", "SnakeBigAlt"},
    {"+SS, -S, +S, +S, +S", "fireBird .3 x5", "sM", "r0", "SnakeBig"},
};
// Three share one x, S beyond the last run, and two follow: 1800 three times, then 2040 and 2120
// on the 960 screen.
const Row kFireOcts = {"+S, 0, 0, +L, +S", "fireOct .1, fireOct .5, fireOct .9, fireOct .3, fireOct .7",
                       "sL", "r0", "XAtk"};
// Five equal entries on each spot. The first knot stands on the last fireOct and each later one M
// to its left, so on the 960 screen they are at 2120, 1960 and 1800.
const Row kKnots[3] = {
    {"0 x5", "fireBird .9 x5", "sM", "r0", "SnakeBigAlt"},
    {"-M, 0 x4", "fireBird .7 x5", "sM", "r0", "SnakeBigAlt"},
    {"-M, 0 x4", "fireBird .5 x5", "sM", "r0", "SnakeBigAlt"},
};
// Takes the place of the third knot in mission 6. It starts at the same 1800 but spreads its five
// entries SS apart, ending at 1960, where the chain begins.
const Row kDrawnOutKnot = {"-M, +SS x4", "fireBird .5 x5", "sM", "r0", "SnakeBigAlt"};
// A row has one speed unless it lists one for each entry, so the chain is split wherever the speed
// changes between fireBirds at sM and wheels or tvs at sL. The cursor runs on through all eight
// rows, from 1960 to 4200 on the 960 screen.
const Row kChain[8] = {
    {"0, +M, +L, +L, +M", "fireBird .5, fireBird .1, fireBird .8, fireBird .6, fireBird .3", "sM", "r0",
     "SnakeBig, SnakeBig, SnakeBigAlt, SnakeBigAlt, SnakeBig"},
    {"+M, +S x5", "wheel .1, tv .7, tv .4, wheel .6, wheel .3, wheel .1", "sL", "rM, r0, r0, r0, r0, rM",
     "SnakeBig, SnakeBigAlt, SnakeBig, SnakeBigAlt, SnakeBig, SnakeBig"},
    {"+S", "fireBird .7", "sM", "r0", "SnakeBigAlt"},
    {"+L, +S, +S", "tv .4, wheel .6, wheel .3", "sL", "r0", "SnakeBig, SnakeBigAlt, SnakeBig"},
    {"0, +M", "fireBird .5, fireBird .1", "sM", "r0", "SnakeBig"},
    {"+S", "wheel .8", "sL", "r0", "SnakeBigAlt"},
    {"0", "fireBird .6", "sM", "r0", "SnakeBigAlt"},
    {"+M", "tv .3", "sL", "r0", "SnakeBig"},
};

// clang-format on

std::vector<Row> Join(std::initializer_list<std::vector<Row>> parts) {
    // Copies the parts one after another. The order matters, since the cursor of one part is the
    // start of the next, unless that begins with an absolute step.
    std::vector<Row> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<Row> Of(const Row* rows, size_t n) {
    // Row cannot be made from a pointer to Row, so these braces select the vector's iterator-pair
    // constructor and copy n rows. The caller must pass the true length of the array.
    return {rows, rows + n};
}

// ---- the mission table ----

// A segment's first entry: word, y, speed, rotation and move; its x is 1.2 W.
struct Lead {
    // The fields are in the notation of the rows and go through Layout::Single, so ".44", "H-yS"
    // and "sM+sSS" mean the same here as there.
    const char* word;
    const char* y;
    const char* speed;
    const char* rotation;
    const char* move;
};

// One line of the mission table, with the expected counts beside the rows that produce them. The
// opening rows must give randomStartNum entries and the closing rows numOfObs - randomEndNum. For
// P11M1 that is 51 and 94 - 71 = 23.
struct MissionCase {
    const char* label;
    int32_t planet, mission;
    // A gap is least plus a draw below 1 times spread. With 0.4 and 0.45 on a width of 960 it lies
    // from 384 up to but not including 816.
    double least, spread;  // random gaps, fractions of the screen width
    // randomStartNum is the first random index and randomEndNum the first closing index.
    // alienCount has to equal nimbets in the same line, which the count test checks.
    int32_t numOfObs, randomStartNum, randomEndNum, alienCount;
    int32_t nimbets, refills, prisoners;  // entries of kind alienID_b, alienID_g, alienID_p
    Lead first, closingFirst;
    std::vector<Row> opening, closing;
};

// Repeats the first entry of the opening rows by hand, so the check of first entries does not
// depend on the row reader's splitting or cursor.
const Lead kEggPlantLead = {"eggPlant", ".44", "sXL", "r0", "None"};
const Lead kCheckerWhisky = {"whisky", "0", "sM+sSS", "r0", "None"};
// Index 0 has the speed of missions 1 to 3 and index 1 that of missions 4 to 6, the same choice as
// in kDiagonals. The height is 565 on the design screen.
const Lead kDiagBird[2] = {{"fireBird", "H-yS", "sM", "r0", "None"},
                           {"fireBird", "H-yS", "sL", "r0", "None"}};
const Lead kWallBird[2] = {{"fireBird", "0", "sM", "r0", "None"},
                           {"fireBird", "0", "sL", "r0", "None"}};

// clang-format off
const std::vector<Row> k11M3Opening = {kLineSnaking, kWhisky, kWall, kGate, kBackToNimbet, kBox, kSecondWallBack,
                                       kPrisonRow, kNimbetAfter, kFurnitureBack, kFrigeOn, kDiag2M, kFrigeBack,
                                       kHoleDown, kRefillHere, kStack};
// Adds the grid and the zigzag to mission 3's opening. It also fixes the furniture and the refill
// Nimbet at 2 W, so the positions from there on no longer depend on the prison's result.
const std::vector<Row> k11M4Opening = {kLineSnaking, kWhisky, kWall, kGate, kBackToNimbet, kGridAt2W, kBox,
                                       kSecondWallBack, kPrisonRow, kNimbetInside, kFurnitureAt2W, kFrigeOn,
                                       kDiag2M, kFrigeBack, kHoleDown, kRefillAt2W, kStack, kZigzag};
// The part that missions 5 and 6 share. It ends with the cursor on the first wave's last eggPlant;
// mission 5 goes on from there, while mission 6 first jumps back with kSlowFrigeColumn.
const std::vector<Row> k11M5Head = {kLineSnaking, kWhisky, kWall, kGate, kBackToNimbet, kGridAt2W, kBox,
                                    kSecondWallBack, kPrisonRow, kNimbetInside, kFurnitureAndFrige, kDiag2M,
                                    kFrigeBack, kHoleDown, kRefillAt2W, kStack, kFrigeColumn, kWave1};
// Follows a column that was itself stepped back, so five columns stand on one spot. kHoleMidOn
// then puts a sixth S beyond and leaves the cursor there.
const std::vector<Row> k11HoleColumns = {kHoleMid, kHoleMid, kHoleMid, kHoleMid};
// Ends L left of the sixth hole column, at 1504 on the 960 screen. Mission 5 and mission 6 each
// append their own whisky rows, which count from that x.
const std::vector<Row> k11M5Closing = Join({{kChecker, kSnakeGrid, kPair1, kPair2, kSnakingEgg, kPair3, kLastEgg,
                                             kArrow, kHoleMidFarBack}, k11HoleColumns,
                                            {kHoleMidOn, kArrow, kHoleDown, kFastDiag, kArrowBack}});
// Mission 3 appends two sign columns to this opening, and its closing likewise extends the one
// below. A change here therefore shifts the counts of both missions.
const std::vector<Row> k12M2Opening = Join({Of(kDiagonals[0], 4), {kWasherOn, kBirdRun, kWheels, kNimbetTrio}});
const std::vector<Row> k12M2Closing = Join({Of(kWalls[0], 4), {kTvOn, kAltRunAt27, kBigRun, kClosingTrio}});
const std::vector<Row> k12M4Opening = Join({Of(kDiagonals[1], 4), {kWasherFast, kHoleColumnsAt2W, kHoleColumnAgain,
                                            kBirdRunAt28, kWheels, kMiddleLine, kColas, kPrisonTrain}});
// Shared by missions 4 and 5. Mission 6 cannot extend it, because it has one fireBird fewer in the
// big run and other entries in place of the closing trio, so it lists its rows anew.
const std::vector<Row> k12M4Closing = Join({Of(kWalls[1], 4), {kTvFast, kAltRunAt24, kBigRun, kClosingTrio, kDiagR,
                                            kStraightDown}, Of(kRuns, 4)});

// The rows are copied in when this table is initialized, so the vectors it uses must be defined
// above it in the source. A new or changed row also means updating the counts, the figures'
// indices and the tallies of that mission.
const MissionCase kMissions[] = {
    {"P11M1", 11, 1, 0.4, 0.45, 94, 51, 71, 5, 5, 0, 16, kEggPlantLead, kCheckerWhisky,
     {kLine, kWhiskyOn, kWall, kGate2W, kBackToNimbet, kBox, kPrisonRow, kNimbetAfter, kFurniture},
     {kChecker, kSnakeGrid, kClosingLine}},
    {"P11M2", 11, 2, 0.4, 0.45, 138, 70, 90, 11, 11, 0, 16, kEggPlantLead, kCheckerWhisky,
     {kLine, kWhisky, kWall, kGate2W, kBackToNimbet, kBox, kSecondWall, kPrisonRow, kNimbetAfter, kFurnitureBack,
      kFrige, kDiag2M, kFrige, kHoleDown},
     {kChecker, kSnakeGrid, kClosingNimbets, kArrow, kHoleMidBack, kHoleMid, kArrow}},
    {"P11M3", 11, 3, 0.37, 0.45, 189, 81, 111, 13, 13, 1, 16, kEggPlantLead, kCheckerWhisky, k11M3Opening,
     Join({{kChecker, kSnakeGrid, kClosingSnaking, kArrow, kHoleMidBack}, k11HoleColumns,
           {kHoleMidOn, kArrow, kFastDiag, kArrow}})},
    {"P11M4", 11, 4, 0.35, 0.4, 213, 96, 131, 14, 14, 1, 16, kEggPlantLead, kCheckerWhisky, k11M4Opening,
     Join({{kChecker, kSnakeGrid, kClosingSnaking, kArrow, kHoleMidBack}, k11HoleColumns,
           {kHoleMidOn, kArrow, kHoleDown, kFastDiag, kArrow}})},
    {"P11M5", 11, 5, 0.3, 0.35, 259, 126, 161, 20, 20, 2, 16, kEggPlantLead, kCheckerWhisky,
     Join({k11M5Head, {kWave1Nimbet, kWave2, kTrio, kWave2, kTail}}),
     Join({k11M5Closing, {kWhiskies1, kWhiskies2, kWhiskies3, kFastNimbet}})},
    {"P11M6", 11, 6, 0.3, 0.33, 280, 133, 168, 19, 19, 2, 16, kEggPlantLead, kCheckerWhisky,
     Join({k11M5Head, {kSlowFrigeColumn, kWave1Nimbet, kWave2, kTrio, kWave2, kTailStepBack}}),
     Join({k11M5Closing, {kSlowWhiskies1, kSlowWhiskies2, kSlowWhiskies3, kSlowWhiskies4, kSlowWhiskies5,
                          kFireBalls}})},
    {"P12M1", 12, 1, 0.4, 0.45, 71, 30, 45, 8, 8, 0, 0, kDiagBird[0], kWallBird[0],
     Join({Of(kDiagonals[0], 4), {kWasherOn, kKnot}}), Join({Of(kWalls[0], 4), {kTvOn, kThreeBirds}})},
    {"P12M2", 12, 2, 0.3, 0.4, 96, 43, 58, 14, 14, 0, 0, kDiagBird[0], kWallBird[0], k12M2Opening, k12M2Closing},
    {"P12M3", 12, 3, 0.27, 0.3, 151, 51, 81, 16, 16, 0, 0, kDiagBird[0], kWallBird[0],
     Join({k12M2Opening, {kHoleColumnsAt12, kHoleColumnAgain}}),
     Join({k12M2Closing, {kDiagR, kStraightDown}, Of(kRuns, 4)})},
    {"P12M4", 12, 4, 0.2, 0.27, 165, 65, 95, 16, 16, 2, 8, kDiagBird[1], kWallBird[1], k12M4Opening, k12M4Closing},
    {"P12M5", 12, 5, 0.2, 0.25, 208, 88, 118, 18, 18, 2, 8, kDiagBird[1], kWallBird[1],
     Join({k12M4Opening, {kWheelCluster, kWallAt27, kGridBack}}),
     Join({k12M4Closing, {kFireOcts}, Of(kKnots, 3)})},
    {"P12M6", 12, 6, 0.15, 0.19, 247, 102, 137, 17, 17, 3, 8, kDiagBird[1], kWallBird[1],
     Join({k12M4Opening, {kWheelCluster, kWallAt27, kGridBack}, Of(kWedge, 5)}),
     Join({Of(kWalls[1], 4), {kTvFast, kAltRunAt24, kBigRunOfFour, kRefillNimbetsWheel, kDiagR, kStraightDown},
           Of(kRuns, 4), {kFireOcts, kKnots[0], kKnots[1], kDrawnOutKnot}, Of(kChain, 8)})},
};
// clang-format on

struct Screen {
    int32_t width, height;
};

// The design screen, and a phone whose 1.2 W, scale factors and cut results are fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// MissionCase. Without it a failing test would print the parameter as raw bytes instead of its
// label.
void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

// Each parameter pairs one line of kMissions with one screen. The tests set the screen themselves,
// before they build anything, since positions and speeds are taken from the screen at that moment.
class stages11to12Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// The cast gives the signed type of the expected counts, which avoids a signed and unsigned
// comparison in the checks.
int32_t CountKind(const LevelRecord& r, int32_t kind) {
    return static_cast<int32_t>(std::count(r.obsType.begin(), r.obsType.end(), kind));
}

// Compares the totals with the mission table before the other tests look at single entries. The
// lengths of the eight lists are checked because EntryAt reads them all at one index.
TEST_P(stages11to12Mission, CountsFollowTheMissionTable) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    EXPECT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.alienCount, c.alienCount);
    EXPECT_EQ(CountKind(r, kNimbet), c.nimbets);
    EXPECT_EQ(CountKind(r, kRefill), c.refills);
    EXPECT_EQ(CountKind(r, kPrison), c.prisoners);
    // Every Nimbet placed is counted once, so rescuing them all reads exactly 100 %.
    EXPECT_EQ(CountKind(r, kNimbet), r.alienCount);

    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    EXPECT_LT(r.randomStartNum, r.randomEndNum);
    // Equality is allowed here, while the random segment itself must hold at least one entry.
    EXPECT_LE(r.randomEndNum, r.numOfObs);
    EXPECT_GE(r.alienCount, 1);
    const auto n = static_cast<size_t>(r.numOfObs);
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
}

// Checks where each of the three segments begins. The Layout serves only to translate units, so
// its own cursor is never used and startX is computed straight from the screen's width.
TEST_P(stages11to12Mission, FirstEntriesOfTheSegments) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    // Stops the test on a wrong count, since the indices used below would otherwise point at the
    // wrong entries or past the end.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const Layout values(c.planet);
    const double startX = 1.2 * Size().width;
    const auto check = [&](int32_t index, const Lead& lead, const char* what) {
        const Entry want =
            values.Single(lead.word, startX, lead.y, lead.speed, lead.rotation, lead.move);
        const Entry got = EntryAt(r, static_cast<size_t>(index));
        EXPECT_TRUE(Same(got, want)) << what << ", entry " << index << "\n  got  " << Describe(got)
                                     << "\n  want " << Describe(want);
    };
    check(0, c.first, "opening");
    check(r.randomEndNum, c.closingFirst, "closing");
    // Only x is checked, because the other values of a random entry depend on the draws.
    EXPECT_DOUBLE_EQ(r.obsX[static_cast<size_t>(r.randomStartNum)], startX) << "random segment";
}

// Every opening and closing entry, in list order, as the mission's rows lay them out on this
// screen, with formation results cut to whole pixels where the cursor takes them.
TEST_P(stages11to12Mission, ScriptedEntriesFollowTheRows) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    // Lays out one segment with a Layout of its own, which puts the cursor back at 1.2 W for the
    // closing. The ASSERT inside leaves only this lambda, so a wrong length in the opening does
    // not keep the closing from being checked.
    const auto check = [&](const std::vector<Row>& rows, int32_t first, int32_t length,
                           const char* what) {
        Layout want(c.planet);
        want.Rows(rows);
        ASSERT_EQ(want.entries.size(), static_cast<size_t>(length)) << what << " entries";
        for (int32_t k = 0; k < length; ++k) {
            const auto i = static_cast<size_t>(first + k);
            const Entry got = EntryAt(r, i);
            EXPECT_TRUE(Same(got, want.entries[static_cast<size_t>(k)]))
                << what << ", entry " << i << "\n  got  " << Describe(got) << "\n  want "
                << Describe(want.entries[static_cast<size_t>(k)]);
        }
    };
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    check(c.opening, 0, r.randomStartNum, "opening");
    check(c.closing, r.randomEndNum, r.numOfObs - r.randomEndNum, "closing");
}

// Random entries start at 1.2 W at the segment's first index and at every index divisible by
// 10; every other one lies a gap of [a W, (a + b) W) right of the one before. They hold no alien.
TEST_P(stages11to12Mission, RandomSegmentRestartsAtTensAndKeepsItsGaps) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width, H = Size().height;
    // Three seeds give three different random segments, and the rules have to hold in each. The
    // seed must be set before Build, as the draws are made while the mission is built.
    for (uint64_t seed : {11u, 12u, 1112u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        ASSERT_EQ(r.numOfObs, c.numOfObs);
        for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", entry " + std::to_string(a));
            const auto i = static_cast<size_t>(a);
            // Kinds 1 to 6 are obstacles, and the alien kinds begin at 100, so this range is what
            // rules them out.
            EXPECT_TRUE(r.obsType[i] >= 1 && r.obsType[i] <= 6) << r.obsType[i];
            EXPECT_GE(r.obsY[i], 0);
            EXPECT_LT(r.obsY[i], H);
            // Indices count through the whole record, not from the segment's start. In P11M1, with
            // the segment 51 to 70, entries 51, 60 and 70 stand at 1.2 W.
            if (a == r.randomStartNum || a % 10 == 0) {
                EXPECT_DOUBLE_EQ(r.obsX[i], 1.2 * W);
            } else {
                // The entry before is a random one too, because the segment's first index has
                // taken the other branch.
                const double gap = r.obsX[i] - r.obsX[i - 1];
                EXPECT_GE(gap, c.least * W - 1e-9);
                EXPECT_LT(gap, (c.least + c.spread) * W);
            }
        }
    }
}

// Fixed draws pin the gap: all draws 0 give the least gap, all 0.5 the least plus half the spread.
TEST_P(stages11to12Mission, RandomGapsAreTheMissionsFractions) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    // The second entry of the segment is the first that has a gap before it.
    const auto i = static_cast<size_t>(c.randomStartNum + 1);
    // A multiple of ten would restart at 1.2 W and have no gap to measure. This guards the choice
    // of index should a mission's randomStartNum change.
    ASSERT_NE(i % 10, 0u);
    for (double draw : {0.0, 0.5}) {
        // The fixed draws must be in place before Build and last until it returns. For P11M1 on
        // 960 wide, 0 gives a gap of 384 and 0.5 gives 384 plus half of 432, which is 600.
        FixedDraws draws({draw});
        const LevelRecord r = Build(c.planet, c.mission);
        ASSERT_GT(r.obsX.size(), i);
        EXPECT_NEAR(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W, 1e-9)
            << "draw " << draw;
    }
}

// Scripted entries start right of the screen and within its height; every name has the kind and
// frame rate it has on these planets; everything moves left.
TEST_P(stages11to12Mission, EntriesKeepTheirKindsAndStayOnTheTrack) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // Fixes the random segment, so a failure can be repeated with the same entries.
    engine::Random::Seed(1211);
    const LevelRecord r = Build(c.planet, c.mission);
    const double W = Size().width, H = Size().height;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
        const std::string& name = r.obsName[i];
        EXPECT_EQ(r.obsType[i], KindOf(name, kArt));
        EXPECT_LT(r.obsSpeedX[i], 0);
        // Random entries have their positions checked in the segment's own test, so only the frame
        // rate is left to compare before moving on.
        if (!Scripted(r, i)) {
            // The fire octopus animates at 2 in the random segment only.
            const bool fireOct = name == "st12_obs_special_1_";
            // kArt holds the scripted rate of 1 for the fireOct and no separate random one, so the
            // value 2 is written out here.
            EXPECT_EQ(r.obsFrameRate[i], fireOct ? 2 : FrameRateOf(name, kArt));
            continue;
        }
        EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(name, kArt));
        // Planet 11's rows do not go left of their start. Planet 12's step back further, down to
        // 1120 on the 960 screen where 1.2 W is 1152, so for them the bound is just beyond the
        // right edge.
        EXPECT_GE(r.obsX[i], c.planet == 11 ? 1.2 * W - 1e-9 : W + 1);
        EXPECT_GE(r.obsY[i], 0);
        // Planet 11 puts nothing lower than its eggPlant at .97. The small tolerance absorbs
        // rounding in that product.
        EXPECT_LE(r.obsY[i], c.planet == 11 ? 0.97 * H + 1e-9 : H);
    }
}

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // Reads a generated atlas descriptor from the build directory. A file that cannot be opened
    // gives nullopt, which the caller reports as a missing atlas rather than as many missing
    // names.
    std::ifstream in(std::string(QF_BUILD_DIR) + "/assets/" + descriptor, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// The whole region name has to match, including its folder and picture number, so callers pass for
// instance "special/s_obs_2_001".
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

// Names do not depend on the screen, so the design screen serves for all.
TEST(stages11to12Art, EveryNameHasArt) {
    ScreenScope screen(960, 640);
    const auto item = Regions("itemAtlasXml.xml");
    ASSERT_TRUE(item) << "the generated item atlas is missing from the build";
    for (const MissionCase& c : kMissions) {
        const auto planet = Regions("stage" + std::to_string(c.planet) + "AtlasXml.xml");
        ASSERT_TRUE(planet) << "the generated atlas of planet " << c.planet << " is missing";
        // The random segment picks its names by draws, so three seeds cover more of them than one
        // build would. Even so, only names that these draws produce are checked.
        for (uint64_t seed : {1u, 2u, 3u}) {
            engine::Random::Seed(seed);
            const LevelRecord r = Build(c.planet, c.mission);
            for (size_t i = 0; i < r.obsName.size(); ++i) {
                const std::string& name = r.obsName[i];
                const int32_t kind = r.obsType[i];
                // The kind decides where the art is kept. Specials are in the item atlas under
                // "special/", the shoot-off and attack kinds in the planet's own atlas, and the
                // rest, aliens included, in the item atlas without a folder.
                const bool found = kind == kSpecial ? HasRegion(*item, "special/" + name + "001")
                                   : kind == kShootOff || kind == kAttack
                                       ? HasRegion(*planet, name + "001")
                                       : HasRegion(*item, name + "001");
                EXPECT_TRUE(found) << c.label << ", entry " << i << ": no art for " << name;
            }
        }
    }
}

// Twelve missions on two screens make 24 cases of each test. The name function gives names like
// P11M1_960x640; GoogleTest wants them unique and made of letters, digits and underscores, so a
// new label must keep to that.
INSTANTIATE_TEST_SUITE_P(PlanetsElevenAndTwelve, stages11to12Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stages11to12Mission::ParamType>& info) {
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// ---- chosen entries as design-canvas figures ----

// An entry at 960 x 640: word, x, y, speed as placed, degrees per frame, move.
struct Figure {
    const char* label;
    // The index counts through the whole record. It should point into the opening or closing,
    // since random entries change with the draws.
    int32_t planet, mission, index;
    const char* word;
    // Plain numbers for the 960 x 640 screen, not computed from the selector's units. This catches
    // a changed unit, which the row test would miss because it uses the same selector for both
    // sides.
    double x, y, speed, degrees;
    int32_t move;
};

// The same codes as in Layout::Move, needed here because the figures and the weave test compare
// numbers instead of names.
constexpr int32_t None = 0, Snake = 1, XAtk = 3, SnakeBig = 5, SnakeBigAlt = 6;

// clang-format off
const Figure kFigures[] = {
    {"P11M1 first eggPlant",                 11, 1,   0, "eggPlant",   1152,  281.6, 20,  0, None},
    {"P11M1 whisky ten M on",                11, 1,  10, "whisky",     2752,  64,     8,  0, None},
    {"P11M1 wall's eggPlant on the whisky",  11, 1,  12, "eggPlant",   2752,  64,    12,  0, None},
    {"P11M1 Nimbet back from the gate",      11, 1,  24, "N",          3440,  320,   12,  0, None},
    {"P11M1 prisoner on that Nimbet",        11, 1,  32, "P",          3440,  320,   10,  5, None},
    {"P11M1 opening's last sofa",            11, 1,  50, "sofa",       4160,  300.8, 20,  0, None},
    {"P11M1 checker's whisky",               11, 1,  71, "whisky",     1152,  0,     10,  0, None},
    {"P11M1 checker's Nimbet",               11, 1,  79, "N",          1872,  560,   10,  1, None},
    {"P11M1 cola on the checker's Nimbet",   11, 1,  82, "cola",       1872,  560,   10,  0, Snake},
    {"P11M1 last eggPlant",                  11, 1,  93, "eggPlant",   3392,  620.8, 20,  0, None},
    {"P11M2 whisky at the tenth eggPlant",   11, 2,  10, "whisky",     2592,  64,     8,  0, None},
    {"P11M2 second wall's Nimbet",           11, 2,  38, "N",          3680,  320,   10,  1, Snake},
    {"P11M2 prisoner on it",                 11, 2,  44, "P",          3680,  320,   10,  5, None},
    {"P11M2 first fridge",                   11, 2,  59, "frige",      2640,  64,    20,  0, SnakeBig},
    {"P11M2 diagonal on it",                 11, 2,  60, "eggPlant",   2640,  64,    14,  0, None},
    {"P11M2 hole column on the second",      11, 2,  66, "traffic",    2640,  64,    10,  0, None},
    {"P11M2 Nimbet on an eggPlant",          11, 2, 109, "N",          2752,  563.2, 12,  0, None},
    {"P11M2 second arrow's tip",             11, 2, 131, "whisky",     1952,  320,   12,  0, None},
    {"P11M2 last cola",                      11, 2, 137, "cola",       2232,  320,   12,  0, None},
    {"P11M3 Nimbet at .64",                  11, 3,  55, "N",          4112,  409.6, 14,  0, None},
    {"P11M3 refill Nimbet",                  11, 3,  70, "G",          2192,  320,   14,  3, None},
    {"P11M3 first of the stack",             11, 3,  71, "eggPlant",   4112,  320,   20,  0, SnakeBig},
    {"P11M3 last of the stack",              11, 3,  80, "eggPlant",   4112,  320,   20,  0, SnakeBigAlt},
    {"P11M3 last cola",                      11, 3, 188, "cola",       2312,  320,   12,  0, None},
    {"P11M4 grid at 2 W",                    11, 4,  25, "eggPlant",   1920,  32,     8,  0, None},
    {"P11M4 box XL behind it",               11, 4,  33, "traffic",    1600,  565,   10,  0, None},
    {"P11M4 Nimbet inside the prison",       11, 4,  63, "N",          2080,  409.6, 14,  0, None},
    {"P11M4 refill Nimbet at 2 W",           11, 4,  78, "G",          1920,  320,   14,  3, None},
    {"P11M4 stack at 4 W",                   11, 4,  88, "eggPlant",   3840,  320,   20,  0, SnakeBigAlt},
    {"P11M4 opening's last fridge",          11, 4,  95, "frige",      2208,  512,   12,  0, SnakeBig},
    {"P11M5 opening's last asteroid",        11, 5, 125, "asteroid",   4288,  211.2, 20,  5, None},
    {"P11M5 first of five hole columns",     11, 5, 194, "traffic",    1664,  64,    10,  0, None},
    {"P11M5 sixth hole column",              11, 5, 214, "traffic",    1744,  64,    10,  0, None},
    {"P11M5 last arrow L back",              11, 5, 236, "whisky",     1504,  320,   12,  0, None},
    {"P11M5 fast last Nimbet",               11, 5, 258, "N",          2464,  544,   50,  0, None},
    {"P11M6 slow fridge for the Nimbet",     11, 6, 104, "frige",      1968,  128,    8,  0, SnakeBigAlt},
    {"P11M6 wave's Nimbet on the column",    11, 6, 108, "N",          2208,  204.8, 20,  0, None},
    {"P11M6 opening's last asteroid",        11, 6, 132, "asteroid",   3728,  211.2, 20,  5, None},
    {"P11M6 first fast fire ball",           11, 6, 275, "fireBall",   2704,  320,   40,  0, None},
    {"P11M6 last fast fire ball",            11, 6, 279, "fireBall",   8464,  320,   40,  0, None},
    {"P12M1 first fireBird",                 12, 1,   0, "fireBird",   1152,  565,    8,  0, None},
    {"P12M1 washing machine",                12, 1,  26, "washingMac", 3952,  128,   12, -5, None},
    {"P12M1 knot on it",                     12, 1,  29, "fireBird",   3952,  320,    8,  0, SnakeBig},
    {"P12M1 closing's wall",                 12, 1,  45, "fireBird",   1152,  0,      8,  0, None},
    {"P12M1 tv",                             12, 1,  67, "tv",         2912,  192,   12, -3, None},
    {"P12M1 fireBird 2M on",                 12, 1,  68, "fireBird",   3232,  320,    8,  0, SnakeBigAlt},
    {"P12M1 last, back left",                12, 1,  70, "fireBird",   3072,  320,    8,  0, SnakeBigAlt},
    {"P12M2 knot of the run",                12, 2,  34, "fireBird",   3632,  320,    8,  0, SnakeBig},
    {"P12M2 first wheel",                    12, 2,  35, "wheel",      3392,  96,    12, -5, None},
    {"P12M2 last wheel",                     12, 2,  39, "wheel",      3552,  96,    12, -5, None},
    {"P12M2 first Nimbet of the trio",       12, 2,  40, "N",          4512,  320,   20,  0, None},
    {"P12M2 jump to 2.7 W",                  12, 2,  83, "fireBird",   2592,  320,    8,  0, SnakeBigAlt},
    {"P12M2 big run's first",                12, 2,  88, "fireBird",   1952,  320,    8,  0, SnakeBig},
    {"P12M2 Nimbet on it",                   12, 2,  93, "N",          1952,  320,   20,  0, None},
    {"P12M2 last Nimbet",                    12, 2,  95, "N",          2272,  320,   20,  0, None},
    {"P12M3 first sign column",              12, 3,  43, "traffic",    1152,  64,    10,  0, None},
    {"P12M3 asteroid diagonal",              12, 3, 119, "asteroid",   1792,  75,    12,  3, None},
    {"P12M3 row along the bottom",           12, 3, 125, "fireBird",   2272,  610,   12,  0, None},
    {"P12M3 first run from 2 W",             12, 3, 131, "fireBird",   1920,  448,    8,  0, SnakeBigAlt},
    {"P12M3 last entry",                     12, 3, 150, "fireBird",   1720,  192,    8,  0, SnakeBig},
    {"P12M4 washing machine at the diagonal",12, 4,  26, "washingMac", 3792,  128,   20, -5, None},
    {"P12M4 sign column at 2 W",             12, 4,  31, "traffic",    1920,  64,    10,  0, None},
    {"P12M4 eighth prisoner",                12, 4,  64, "P",          3440,  320,   20,  0, Snake},
    {"P12M4 closing's wall",                 12, 4,  95, "fireBird",   1152,  0,     12,  0, None},
    {"P12M4 last entry",                     12, 4, 164, "fireBird",   1720,  192,    8,  0, SnakeBig},
    {"P12M5 grid's last cola",               12, 5,  87, "cola",       3072,  560,   12,  0, Snake},
    {"P12M5 closing's wall",                 12, 5, 118, "fireBird",   1152,  0,     12,  0, None},
    {"P12M5 second fireOct",                 12, 5, 189, "fireOct",    1800,  320,   12,  0, XAtk},
    {"P12M5 last knot on it",                12, 5, 207, "fireBird",   1800,  320,    8,  0, SnakeBigAlt},
    {"P12M6 washing machine",                12, 6,  26, "washingMac", 3792,  128,   20, -5, None},
    {"P12M6 run from 2.8 W",                 12, 6,  35, "fireBird",   2688,  320,    8,  0, SnakeBig},
    {"P12M6 knot of the run",                12, 6,  42, "fireBird",   2128,  320,    8,  0, SnakeBig},
    {"P12M6 first wheel",                    12, 6,  43, "wheel",      1888,  96,    12, -5, None},
    {"P12M6 first Nimbet of the line",       12, 6,  48, "N",          2528,  320,   20,  0, None},
    {"P12M6 second, on a fireBird",          12, 6,  49, "N",          2288,  320,   20,  0, None},
    {"P12M6 second refill Nimbet",           12, 6,  52, "G",          1568,  320,   20,  0, None},
    {"P12M6 top cola",                       12, 6,  53, "cola",       1568,  115.2, 12,  0, None},
    {"P12M6 bottom cola",                    12, 6,  56, "cola",       1568,  576,   12,  0, None},
    {"P12M6 first prisoner",                 12, 6,  57, "P",          2880,  320,   20,  0, SnakeBigAlt},
    {"P12M6 wall at 2.7 W",                  12, 6,  71, "fireBird",   2592,  0,     12,  0, None},
    {"P12M6 grid L to its left",             12, 6,  79, "cola",       2352,  0,     12,  0, Snake},
    {"P12M6 first fire ball",                12, 6,  88, "fireBall",   2352,  320,   20,  0, None},
    {"P12M6 opening's last",                 12, 6, 101, "fireBall",   2672,  256,   20,  0, None},
    {"P12M6 closing's wall",                 12, 6, 137, "fireBird",   1152,  0,     12,  0, None},
    {"P12M6 jump to 2.4 W",                  12, 6, 162, "fireBird",   2304,  320,    8,  0, SnakeBigAlt},
    {"P12M6 refill Nimbet",                  12, 6, 171, "G",          1664,  320,   20,  0, SnakeBig},
    {"P12M6 wheel between the Nimbets",      12, 6, 173, "wheel",      1824,  320,   20, -3, None},
    {"P12M6 Nimbet on the run's end",        12, 6, 174, "N",          1984,  320,   20,  0, None},
    {"P12M6 asteroid diagonal",              12, 6, 175, "asteroid",   1504,  75,    12,  3, None},
    {"P12M6 row along the bottom",           12, 6, 181, "fireBird",   1984,  610,   12,  0, None},
    {"P12M6 leftmost entry",                 12, 6, 194, "fireBird",   1120,  192,    8,  0, SnakeBig},
    {"P12M6 top fireOct",                    12, 6, 207, "fireOct",    1800,  64,    12,  0, XAtk},
    {"P12M6 last fireOct",                   12, 6, 211, "fireOct",    2120,  448,   12,  0, XAtk},
    {"P12M6 knot at .9",                     12, 6, 212, "fireBird",   2120,  576,    8,  0, SnakeBigAlt},
    {"P12M6 drawn-out knot's first",         12, 6, 222, "fireBird",   1800,  320,    8,  0, SnakeBigAlt},
    {"P12M6 chain starts on its last",       12, 6, 227, "fireBird",   1960,  320,    8,  0, SnakeBig},
    {"P12M6 turning wheel",                  12, 6, 232, "wheel",      2920,  64,    12,  3, SnakeBig},
    {"P12M6 second turning wheel",           12, 6, 237, "wheel",      3320,  64,    12,  3, SnakeBig},
    {"P12M6 last entry",                     12, 6, 246, "tv",         4200,  192,   12,  0, SnakeBig},
};
// clang-format on

TEST(stages11to12Figures, ChosenEntriesStandWhereTheMissionsPutThem) {
    ScreenScope screen(960, 640);
    // Keeps one record for each mission, so a mission with many figures is built once. try_emplace
    // reports through fresh whether the key was new, and only then is the empty record filled.
    std::map<std::pair<int32_t, int32_t>, LevelRecord> built;
    for (const Figure& f : kFigures) {
        auto [it, fresh] = built.try_emplace({f.planet, f.mission});
        if (fresh) it->second = Build(f.planet, f.mission);
        const LevelRecord& r = it->second;
        // Ends the whole test when a record is too short, because the read below would go past its
        // lists.
        ASSERT_LT(static_cast<size_t>(f.index), r.obsName.size()) << f.label;
        const Word w = WordOf(f.word);
        const Entry want = {w.name,  w.kind,    f.x,    f.y,
                            f.speed, f.degrees, f.move, FrameRateOf(w.name, kArt)};
        const Entry got = EntryAt(r, static_cast<size_t>(f.index));
        EXPECT_TRUE(Same(got, want)) << f.label << ", entry " << f.index << "\n  got  "
                                     << Describe(got) << "\n  want " << Describe(want);
    }
}

// Entries a .. a + n - 1 equal entries b .. b + n - 1 in everything: all are kept, in list order.
struct SameRun {
    const char* label;
    // Entry a + k is compared with entry b + k for each k below n. When the distance from a to b
    // is shorter than n, the ranges overlap and a whole series is checked: 194, 198 and 16 show
    // that five columns of four entries are equal in turn.
    int32_t planet, mission, a, b, n;
};

// clang-format off
const SameRun kSameRuns[] = {
    {"P11M2 two fridges",                 11, 2,  59,  65, 1},
    {"P11M3 stack, one code apart",       11, 3,  71,  73, 8},
    {"P11M5 five hole columns",           11, 5, 194, 198, 16},
    {"P12M1 knot",                        12, 1,  27,  28, 2},
    {"P12M2 knot",                        12, 2,  32,  33, 2},
    {"P12M2 wheels",                      12, 2,  35,  37, 1},
    {"P12M2 big run's ends",              12, 2,  88,  92, 1},
    {"P12M2 big run's middle",            12, 2,  89,  91, 1},
    {"P12M3 two sign columns",            12, 3,  43,  47, 4},
    {"P12M3 runs 1 and 3",                12, 3, 134, 145, 1},
    {"P12M3 run 2, outer",                12, 3, 136, 140, 1},
    {"P12M3 run 2, inner",                12, 3, 137, 139, 1},
    {"P12M3 run 4",                       12, 3, 146, 148, 1},
    {"P12M3 big run's ends",              12, 3, 111, 115, 1},
    {"P12M3 big run's middle",            12, 3, 112, 114, 1},
    {"P12M4 two sign columns",            12, 4,  27,  31, 4},
    {"P12M4 knot",                        12, 4,  40,  41, 2},
    {"P12M4 wheels",                      12, 4,  43,  45, 1},
    {"P12M4 big run's ends",              12, 4, 125, 129, 1},
    {"P12M4 big run's middle",            12, 4, 126, 128, 1},
    {"P12M4 runs 1 and 3",                12, 4, 148, 159, 1},
    {"P12M4 run 2, outer",                12, 4, 150, 154, 1},
    {"P12M4 run 2, inner",                12, 4, 151, 153, 1},
    {"P12M4 run 4",                       12, 4, 160, 162, 1},
    {"P12M5 two sign columns",            12, 5,  27,  31, 4},
    {"P12M5 big run's ends",              12, 5, 148, 152, 1},
    {"P12M5 runs 1 and 3",                12, 5, 171, 182, 1},
    {"P12M5 run 4",                       12, 5, 183, 185, 1},
    {"P12M5 knot at .9",                  12, 5, 193, 194, 4},
    {"P12M5 knot at .7",                  12, 5, 198, 199, 4},
    {"P12M5 knot at .5",                  12, 5, 203, 204, 4},
    {"P12M6 two sign columns",            12, 6,  27,  31, 4},
    {"P12M6 knot",                        12, 6,  40,  41, 2},
    {"P12M6 wheels",                      12, 6,  43,  45, 1},
    {"P12M6 run of four",                 12, 6, 168, 170, 1},
    {"P12M6 runs 1 and 3",                12, 6, 190, 201, 1},
    {"P12M6 run 2, outer",                12, 6, 192, 196, 1},
    {"P12M6 run 2, inner",                12, 6, 193, 195, 1},
    {"P12M6 run 4",                       12, 6, 202, 204, 1},
    {"P12M6 knot at .9",                  12, 6, 212, 213, 4},
    {"P12M6 knot at .7",                  12, 6, 217, 218, 4},
};
// clang-format on

TEST(stages11to12Figures, IdenticalEntriesAreAllKept) {
    ScreenScope screen(960, 640);
    for (const SameRun& s : kSameRuns) {
        const LevelRecord r = Build(s.planet, s.mission);
        for (int32_t k = 0; k < s.n; ++k) {
            const auto a = static_cast<size_t>(s.a + k), b = static_cast<size_t>(s.b + k);
            // Checking b is enough, since a is the smaller index in each line of the table.
            ASSERT_LT(b, r.obsName.size()) << s.label;
            // Equal entries must come from two separate list positions, so a builder that dropped
            // a duplicate would shift what follows and fail here.
            EXPECT_TRUE(Same(EntryAt(r, a), EntryAt(r, b)))
                << s.label << ": entries " << a << " and " << b << "\n  " << Describe(EntryAt(r, a))
                << "\n  " << Describe(EntryAt(r, b));
        }
    }
}

// ---- tallies ----

// What a mission places singly and through formations, by word; only the words listed are checked.
struct TallyCase {
    const char* label;
    int32_t planet, mission;
    // Formation calls in the opening and closing together, and how many of those leave the cursor
    // at their start.
    int32_t formations, dropped;
    int32_t singles, fromFormations;  // entries; -1 where the mission table does not say
    // A count of 0 is a check as well: it states that the word does not occur in that group, as
    // with single fireOcts in P12M4.
    std::map<std::string, int32_t> singleWords, formationWords;
};

// clang-format off
const TallyCase kTallies[] = {
    {"P11M1", 11, 1,  5, 0, -1, -1, {{"N", 2}}, {{"N", 3}, {"P", 16}}},
    {"P11M2", 11, 2, 12, 4, -1, -1, {{"N", 5}}, {{"N", 6}, {"P", 16}}},
    {"P11M3", 11, 3, 18, 7, -1, -1, {{"N", 5}, {"G", 1}}, {{"N", 8}, {"P", 16}}},
    {"P11M4", 11, 4, 20, 9, -1, -1, {{"N", 5}, {"G", 1}}, {{"N", 9}, {"P", 16}}},
    {"P11M5", 11, 5, 20, 9, 95, -1,
     {{"eggPlant", 44}, {"whisky", 16}, {"frige", 8}, {"asteroid", 7}, {"fireBall", 4}, {"sofa", 2},
      {"washingMac", 1}, {"N", 11}, {"G", 2}},
     {{"N", 9}, {"P", 16}}},
    {"P11M6", 11, 6, 20, 9, 116, -1,
     {{"eggPlant", 44}, {"whisky", 26}, {"frige", 15}, {"asteroid", 7}, {"fireBall", 9}, {"sofa", 2},
      {"washingMac", 1}, {"N", 10}, {"G", 2}},
     {{"N", 9}, {"P", 16}}},
    {"P12M1", 12, 1,  8, 0, -1, -1, {{"fireBird", 6}, {"fireOct", 0}, {"N", 0}}, {{"fireBird", 9}, {"fireOct", 12}, {"N", 8}}},
    {"P12M2", 12, 2,  8, 0, -1, -1, {{"fireBird", 20}, {"fireOct", 0}, {"N", 6}}, {{"fireBird", 9}, {"fireOct", 12}, {"N", 8}}},
    {"P12M3", 12, 3, 12, 1, -1, -1, {{"fireBird", 40}, {"fireOct", 0}, {"N", 6}}, {{"fireBird", 12}, {"fireOct", 12}, {"N", 10}}},
    {"P12M4", 12, 4, 12, 1, 67, 68,
     {{"fireBird", 40}, {"fireOct", 0}, {"wheel", 5}, {"cola", 4}, {"tv", 1}, {"washingMac", 1}, {"N", 6}, {"G", 2}, {"P", 8}},
     {{"fireBird", 12}, {"fireOct", 12}, {"N", 10}}},
    {"P12M5", 12, 5, 14, 3, 93, 85,
     {{"fireBird", 55}, {"fireOct", 5}, {"wheel", 10}, {"cola", 4}, {"tv", 1}, {"washingMac", 1}, {"N", 7}, {"G", 2}, {"P", 8}},
     {{"fireBird", 15}, {"fireOct", 16}, {"N", 11}}},
    {"P12M6", 12, 6, 14, 3, -1, -1,
     {{"fireBird", 63}, {"fireOct", 5}, {"wheel", 18}, {"fireBall", 14}, {"tv", 5}, {"cola", 4}, {"washingMac", 1},
      {"N", 6}, {"G", 3}, {"P", 8}},
     {{"fireBird", 15}, {"fireOct", 16}, {"N", 11}}},
};
// clang-format on

const MissionCase& CaseOf(int32_t planet, int32_t mission) {
    // The result of the search is dereferenced without a test, so the pair must be one that
    // kMissions lists.
    return *std::find_if(std::begin(kMissions), std::end(kMissions), [&](const MissionCase& m) {
        return m.planet == planet && m.mission == mission;
    });
}

// The reverse of WordOf, by exact name. A name that no word stands for is returned unchanged, so
// it is counted under itself and does not add to a listed word.
std::string WordOfName(const std::string& name) {
    for (const auto* words : {&kPlanetWords, &kCommonWords})
        for (const auto& [word, w] : *words)
            if (name == w.name) return word;
    return name;
}

// The record's scripted entries, told apart as singles or formation entries by the mission's
// rows (which the row test matches entry for entry).
TEST(stages11to12Tallies, SinglesAndFormationsFollowTheMissionTable) {
    ScreenScope screen(960, 640);
    for (const TallyCase& t : kTallies) {
        SCOPED_TRACE(t.label);
        const MissionCase& c = CaseOf(t.planet, t.mission);
        const LevelRecord r = Build(t.planet, t.mission);
        // Two layouts, because each segment starts again at 1.2 W.
        Layout opening(t.planet), closing(t.planet);
        opening.Rows(c.opening);
        closing.Rows(c.closing);
        // The lengths must match before the tally, which pairs the layout's flag k with the
        // record's entry first + k.
        ASSERT_EQ(opening.entries.size(), static_cast<size_t>(r.randomStartNum));
        ASSERT_EQ(closing.entries.size(), static_cast<size_t>(r.numOfObs - r.randomEndNum));
        EXPECT_EQ(opening.formations + closing.formations, t.formations);
        EXPECT_EQ(opening.dropped + closing.dropped, t.dropped);

        std::map<std::string, int32_t> singles, fromFormations;
        int32_t singleCount = 0, formationCount = 0;
        // The names come from the record and only the single flag from the rows, so the counts are
        // of what the mission really placed.
        const auto tally = [&](const Layout& l, size_t first) {
            for (size_t k = 0; k < l.entries.size(); ++k) {
                const std::string word = WordOfName(r.obsName[first + k]);
                if (l.single[k]) {
                    ++singles[word];
                    ++singleCount;
                } else {
                    ++fromFormations[word];
                    ++formationCount;
                }
            }
        };
        tally(opening, 0);
        tally(closing, static_cast<size_t>(r.randomEndNum));
        // Looking up a word that was never counted adds it with 0, which is what lets an expected
        // count of 0 pass.
        for (const auto& [word, n] : t.singleWords)
            EXPECT_EQ(singles[word], n) << "single " << word;
        for (const auto& [word, n] : t.formationWords)
            EXPECT_EQ(fromFormations[word], n) << "in formations " << word;
        // A negative value means that the total is not checked for this mission. Where both are
        // given they add up to the scripted entries, as 67 + 68 = 135 = 165 - 30 in P12M4.
        if (t.singles >= 0) {
            EXPECT_EQ(singleCount, t.singles);
        }
        if (t.fromFormations >= 0) {
            EXPECT_EQ(formationCount, t.fromFormations);
        }
    }
}

// Planet 12's single fireBirds weave with a big snake code, and formation ones do not.
TEST(stages11to12Tallies, SingleFireBirdsAlwaysWeaveBig) {
    ScreenScope screen(960, 640);
    for (int32_t mission = 1; mission <= 6; ++mission) {
        const MissionCase& c = CaseOf(12, mission);
        const LevelRecord r = Build(12, mission);
        Layout opening(12), closing(12);
        opening.Rows(c.opening);
        closing.Rows(c.closing);
        // Compares the weave with the single flag in both directions: a single fireBird without a
        // big code fails, and so does a formation one that has it.
        const auto check = [&](const Layout& l, size_t first) {
            for (size_t k = 0; k < l.entries.size(); ++k) {
                const size_t i = first + k;
                if (r.obsName[i] != "st12_obs_special_2_") continue;
                const int32_t move = r.obsMoveTypeY[i];
                const bool big = move == SnakeBig || move == SnakeBigAlt;
                EXPECT_EQ(big, l.single[k]) << "mission " << mission << ", entry " << i;
                // Having no big code would still allow a small snake or a drop, so formation
                // fireBirds are also required to have no move at all.
                if (!l.single[k]) {
                    EXPECT_EQ(move, None) << "mission " << mission << ", entry " << i;
                }
            }
        };
        check(opening, 0);
        check(closing, static_cast<size_t>(r.randomEndNum));
    }
}

// Planet 12's missions 4 and 5 by the speed their scripted entries move at.
TEST(stages11to12Tallies, EntriesBySpeed) {
    ScreenScope screen(960, 640);
    struct Case {
        int32_t mission;
        // Keyed by the exact speed in pixels per frame, so the map matches only when the speeds
        // come out as whole numbers at the design size. The counts add up to the scripted entries:
        // 40 + 8 + 69 + 18 = 135 for mission 4.
        std::map<double, int32_t> bySpeed;
    };
    const Case cases[] = {{4, {{8, 40}, {10, 8}, {12, 69}, {20, 18}}},
                          {5, {{8, 55}, {10, 8}, {12, 91}, {20, 24}}}};
    for (const Case& c : cases) {
        const LevelRecord r = Build(12, c.mission);
        std::map<double, int32_t> bySpeed;
        for (size_t i = 0; i < r.obsName.size(); ++i)
            if (Scripted(r, i)) ++bySpeed[-r.obsSpeedX[i]];
        EXPECT_EQ(bySpeed, c.bySpeed) << "mission " << c.mission;
    }
}

// ---- whole pixels on a screen of fractions ----

// On 1334 x 750 an entry placed a distance after a taken result stands that distance from a whole
// pixel; a formation started at the cut result itself stands on it.
TEST(stages11to12WholePixels, TakenResultsAreCut) {
    ScreenScope screen(1334, 750);
    struct Case {
        const char* label;
        int32_t planet, mission, index;
        // Read by Layout::Distance, so it is written without a sign. It must be the step that
        // leads from the taken result to this entry.
        const char* after;  // the distance from the result; "0" for none
    };
    const Case cases[] = {
        {"P11M1 gate after the wall", 11, 1, 19, "2W"},
        {"P11M1 Nimbet after the prison", 11, 1, 47, "XL"},
        {"P11M1 closing line after the grid", 11, 1, 89, "M"},
        {"P11M5 second of the stacked hole columns", 11, 5, 198, "0"},
        {"P12M1 second diagonal", 12, 1, 7, "M"},
        {"P12M1 washing machine", 12, 1, 26, "M"},
        {"P12M3 second sign column", 12, 3, 47, "0"},
    };
    // Used for its distances only, so its planet number does not matter here. It has to be created
    // after the screen is set.
    const Layout values(11);
    for (const Case& c : cases) {
        const LevelRecord r = Build(c.planet, c.mission);
        // Takes the step off again to recover the cursor that the row started from, which must be
        // a whole number if the result was cut.
        const double result = r.obsX[static_cast<size_t>(c.index)] -
                              (std::string(c.after) == "0" ? 0 : values.Distance(c.after));
        EXPECT_NEAR(result, std::round(result), 1e-6) << c.label;
    }
    // The first sign column stands at 1.2 W itself, the second at its cut result.
    const LevelRecord r = Build(12, 3);
    // The column starts at 1600.8, and the cut result drops the .8. The whole number alone would
    // not show whether the result was cut or rounded, since rounding would give 1601.
    EXPECT_DOUBLE_EQ(r.obsX[43], 1.2 * 1334);
    EXPECT_DOUBLE_EQ(r.obsX[47], 1600);
}

// ---- the frame ----

TEST(stages11to12Frame, PlanetTableHandsOutTheTwoScripts) {
    // The table counts from 0, so planet 11 is index 10; Build subtracts one for the same reason.
    // The temporary pointer lives until the end of the statement, long enough for the cast.
    EXPECT_NE(dynamic_cast<StageEleven*>(MakeLevelScript(10).get()), nullptr);
    EXPECT_NE(dynamic_cast<StageTwelve*>(MakeLevelScript(11).get()), nullptr);
}

// A script must be empty until a level is built, since building appends to its lists and the
// indices of the tests count from 0.
TEST(stages11to12Frame, AFreshScriptHoldsNoRecord) {
    ScreenScope screen(960, 640);
    for (int32_t index : {10, 11}) {
        const std::unique_ptr<LevelDesign> s = MakeLevelScript(index);
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->obsX().empty() && s->obsY().empty() && s->obsSpeedX().empty() &&
                    s->obsRotateSpeed().empty() && s->obsType().empty() &&
                    s->obsMoveTypeY().empty() && s->obsFrameRate().empty() && s->obsName().empty());
        EXPECT_EQ(s->numOfObs(), 0);
        EXPECT_EQ(s->randomStartNum(), 0);
        EXPECT_EQ(s->randomEndNum(), 0);
        EXPECT_EQ(s->alienCount(), 0);
    }
}

// The accessors hand out the record's own lists; the record taken before CleanUp keeps them all.
TEST(stages11to12Frame, TakenRecordOutlivesCleanUp) {
    ScreenScope screen(960, 640);
    for (int32_t index : {10, 11}) {
        std::unique_ptr<LevelDesign> s = MakeLevelScript(index);
        // Builds the last mission directly, without RunMission, and takes the record before
        // CleanUp. Build does these two in the other order, so both orders are covered.
        s->Level6();
        // Copies, taken while the script still holds its lists, because TakeRecord hands them over
        // and the script is destroyed before the comparison.
        const std::vector<double> xs = s->obsX();
        const std::vector<std::string> names = s->obsName();
        // The address of the list's storage. A moved vector keeps its storage, so finding the same
        // address in the record shows that no copy was made.
        const double* listData = s->obsX().data();
        LevelRecord r = s->TakeRecord();
        s->CleanUp();
        // Destroys the script before the checks, so the record is read when nothing but the record
        // itself can own the lists.
        s.reset();
        EXPECT_EQ(r.obsX.data(), listData) << "handed over, not copied";
        EXPECT_EQ(r.obsX, xs);
        EXPECT_EQ(r.obsName, names);
        EXPECT_EQ(r.numOfObs, static_cast<int32_t>(names.size()));
    }
}

}  // namespace
}  // namespace stages1112
