// Planets 16 and 17 through the planet table: every mission's counts, random segment and segment
// heads on two screens; every scripted entry at 960 x 640, written out as the design's figures or
// as what a mission keeps of the one before; the make-up the design tallies; entries that share a
// point; whole-pixel formation ends on a screen with fractions; art for every name and every
// attacker's bullet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <numbers>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "StageTestSupport.h"
#include "engine/Random.h"
#include "engine/TextureAtlas.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelRecord.h"
#include "gLevel/LevelScripts.h"
#include "gLevel/StageSeventeen.h"
#include "gLevel/StageSixteen.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/PatternSelector.h"
#include "level/LevelTestSupport.h"

namespace stages1617 {
namespace {

// ---- names, kinds and codes as the record stores them ----

const char* const kRobot = "st16_obs_special_1_";
// The names are prefixes: the art test appends 001 and looks for st16_obs_special_2_001, so the
// trailing underscore belongs to the name and must stay. KindOf and FrameRateOf take the same
// string, which makes the name the key to kind, frame rate and art alike.
const char* const kCar = "st16_obs_special_2_";
// kArt gives this one kind 3, so its art is looked up in planet 17's own atlas and no bullet is
// asked for. The robot, the car and the Rex are kind 6 and must have a bullet there as well.
const char* const kIronPo = "st17_obs_special_1_";
const char* const kRex = "st17_obs_special_2_";
const char* const kNimbet = "alien_b_";
const char* const kRefill = "alien_g_";
const char* const kPrison = "alien_p_";
const char* const kTissue = "obs_1_";
const char* const kWheel = "obs_2_";
const char* const kFire = "obs_3_";
const char* const kWasher = "obs_4_";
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
const stages::PlanetArts kArt = {{kRobot, 6}, {kCar, 6, 1}, {kRex, 6}, {kIronPo, 3, 1}};

// These are compared as plain integers with obsMoveTypeY, so they have to keep the values that the
// builder writes. Renumbering one here would fail the entry tables, the tallies and the attacker
// test together.
constexpr int32_t kNone = 0, kSnake = 1, kDrop = 2, kXAtk = 3, kAlt = 4, kBig = 5, kBigAlt = 6,
                  kUp = 7;




// ---- building ----


bool Scripted(const LevelRecord& r, size_t i) {
    // The record keeps its segment bounds as int32_t; the cast avoids comparing a signed number
    // with an unsigned one.
    const auto a = static_cast<int32_t>(i);
    return a < r.randomStartNum || a >= r.randomEndNum;
}

// The formations these planets call; laid through a switch, never a table of member pointers.
enum class Form {
    // A new formation needs a name here and a case in Lay. With the name alone Lay would append
    // nothing, and the entries wanted after that call would be compared one formation too early.
    DiagL,
    DiagR,
    Wall3,
    Wall5,
    Wall7,
    Arrow,
    VDown,
    VUp,
    Mid,
    SnakeShoot,
    Scattered1,
    Scattered2,
    Diag2M,
    HoleMid,
    HoleDown,
    PBreak
};

// Passes on what the formation returns, the x at which the next piece may start. Expand has no use
// for it and reads the appended entries out of the record instead. The builder lays on the current
// screen, so a ScreenScope must be in force before the call.
int32_t Lay(PatternSelector& ps, Form form, double x, double speed) {
    switch (form) {
        case Form::DiagL:
            return ps.PatDiagL(0, x, speed);
        case Form::DiagR:
            return ps.PatDiagR(0, x, speed);
        case Form::Wall3:
            return ps.Pat3WallF(0, x, speed);
        case Form::Wall5:
            return ps.Pat5WallF(0, x, speed);
        case Form::Wall7:
            return ps.Pat7WallStage(0, x, speed);
        case Form::Arrow:
            return ps.PatArrowLeft(0, x, speed);
        case Form::VDown:
            return ps.PatVDown(0, x, speed);
        case Form::VUp:
            return ps.PatVUp(0, x, speed);
        case Form::Mid:
            return ps.PatStraightMid(0, x, speed);
        case Form::SnakeShoot:
            return ps.PatNoASnakeShoot(0, x, speed);
        case Form::Scattered1:
            return ps.PatNoAScattered1(0, x, speed);
        case Form::Scattered2:
            return ps.PatNoAScattered2(0, x, speed);
        case Form::Diag2M:
            return ps.PatNoAFullHDiag2M(0, x, speed);
        case Form::HoleMid:
            return ps.PatNoAFullHHoleMid(0, x, speed);
        case Form::HoleDown:
            return ps.PatNoAFullHHoleDown(0, x, speed);
        case Form::PBreak:
            return ps.PatNoAPBreak(0, x, speed);
    }
    // Each of the sixteen names returns from its own case, so this is reached only by a value
    // outside the enum; it gives the function a result on that path too.
    return 0;
}

// One entry in readable units: the speed passed (positive) and the rotation passed in degrees.
struct Entry {
    // Name, kind and frame rate are kept side by side although the first decides the other two, so
    // that a record in which they disagree fails on the very field that is wrong.
    std::string name;
    int32_t kind;
    double x, y, speed, degrees;
    int32_t move, frameRate;
};

// The record stores leftward speed as a negative number and rotation in radians; both are turned
// back into what was passed. A stored -10 becomes speed 10 and a stored -pi/36 becomes -5 degrees.
// The index is not checked here, so callers first assert the record's length or loop over its
// names.
Entry EntryAt(const LevelRecord& r, size_t i) {
    return {r.obsName[i],      r.obsType[i],     r.obsX[i],
            r.obsY[i],         -r.obsSpeedX[i],  r.obsRotateSpeed[i] * 180 / std::numbers::pi,
            r.obsMoveTypeY[i], r.obsFrameRate[i]};
}

// What one formation call appends, laid by the builder on the current screen (its templates are
// tested apart).
std::vector<Entry> Expand(int32_t planet, Form form, double x, double speed) {
    // A new record for each call, so afterwards it holds this formation alone, starting at index
    // 0. A record shared between calls would return earlier formations again and shift every entry
    // wanted after them.
    BuiltRecord b(planet);
    // The x handed back is dropped on purpose: the tables write the next start as a figure. In
    // P17M1 the wall of three returns 2144 and the run after it stands at 2240, which is 0.1 W or
    // 96 pixels further right.
    Lay(b.ps, form, x, speed);
    std::vector<Entry> out;
    for (size_t i = 0; i < b.Size(); ++i) out.push_back(EntryAt(b.rec, i));
    return out;
}

// Goes into the scoped trace of the entry tables, so a failure shows the whole wanted entry and
// not just the one field that differed. That helps to tell a shifted index, where nearly
// everything differs, from a single wrong figure.
std::string Describe(const Entry& e) {
    std::ostringstream s;
    s << e.name << " kind " << e.kind << " at (" << e.x << ", " << e.y << ") speed " << e.speed
      << " rot " << e.degrees << " move " << e.move << " fps " << e.frameRate;
    return s.str();
}

// Positions within `tolerance` pixels: a long run of relative steps may drift by a few units in
// the last place on a screen with fractions.
void ExpectSame(const Entry& got, const Entry& want, double tolerance = 0) {
    EXPECT_EQ(got.name, want.name);
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.frameRate, want.frameRate);
    // Zero selects EXPECT_DOUBLE_EQ, which still forgives four units in the last place.
    // EXPECT_NEAR with a tolerance of zero would demand identical bits, and figures such as 364.8,
    // reached as a fraction of the height, need not have them.
    if (tolerance == 0) {
        EXPECT_DOUBLE_EQ(got.x, want.x);
        EXPECT_DOUBLE_EQ(got.y, want.y);
    } else {
        EXPECT_NEAR(got.x, want.x, tolerance);
        EXPECT_NEAR(got.y, want.y, tolerance);
    }
    // Speed stays on the strict comparison whatever tolerance was passed: it is not summed along a
    // row of entries the way x is, so there is no drift to allow for.
    EXPECT_DOUBLE_EQ(got.speed, want.speed);
    // The rotation has gone from degrees to radians and back, so a 3 or a -5 may return with a
    // rounding error in its last digits. The fixed 1e-9 covers that and is far below the whole
    // degrees in which the tables differ.
    EXPECT_NEAR(got.degrees, want.degrees, 1e-9);
    EXPECT_EQ(got.move, want.move);
}

struct Screen {
    int32_t width, height;
};

// The design screen, and a phone whose 1.2 W and scale factors are fractions.
const Screen kScreens[] = {{960, 640}, {1334, 750}};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. Without
// it a failing case would show the struct as raw bytes. The other PrintTo functions here serve the
// same end, with the row's label as the text.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.width << " x " << s.height;
}

// ---- the mission tables ----

// What one entry is, from the screen's values: the rotation in degrees per frame as passed.
struct Lead {
    // Kind and frame rate are left out because SegmentsBeginAndEndOnTheirEntries derives them from
    // the name. The figures come from a function of the selector and not from constants, so one
    // row of the table holds on both screens.
    const char* name;
    double x, y, speed, degrees;
    int32_t move;
};
using LeadOf = Lead (*)(const ObsValuesSelector&);

struct MissionCase {
    const char* label;
    int32_t planet, mission;
    // A gap is least plus a draw times spread, so spread is the width of the random part and not
    // the largest gap. P16M1 at 960 wide gives 336 pixels at least and stays under 336 + 384 =
    // 720.
    double least, spread;  // random gaps, fractions of the screen width
    // The numbers of a row depend on each other: length is randomEndNum less randomStartNum, 97 -
    // 72 = 25 in P16M1, and the last index is numOfObs - 1. Adding one scripted entry to the
    // opening moves both random bounds, the total, the restarts and the indices in the tables
    // further down.
    int32_t length, numOfObs, randomStartNum, randomEndNum, alienCount;
    // The first of these must equal alienCount in the same row, because the count test demands
    // that the record counts its Nimbets and nothing else. Refills and prisoners are not part of
    // alienCount.
    int32_t nimbets, refills, prisoners;  // placed alienID_b / alienID_g / alienID_p
    // In every row these are the segment's first index and the multiples of ten inside it: P16M1
    // starts at 72 and restarts at 80 and 90. If a segment moves, the list changes by that rule
    // and not by a plain shift.
    std::vector<int32_t> restarts;        // random-segment indices whose x is 1.2 W again
    // They describe entry 0, the entry at randomEndNum and the last entry of the record. The last
    // one often belongs to a formation, so its formula follows that formation's spacings and not a
    // single entry's figures.
    LeadOf first, closingFirst, last;
    // On a tie this is the lowest index, since the search replaces its candidate only for a
    // strictly larger x. In P17M1 entries 90 and 91 are two Rex at 4368, and the table names 90.
    int32_t farthest;  // the scripted entry with the largest x
};

void PrintTo(const MissionCase& c, std::ostream* os) {
    *os << c.label;
}

// Short forms of the full screen size for the formulas below. Some test bodies declare locals
// named W and H; inside those the locals hide these functions, so the two cannot be mixed in one
// body.
double W(const ObsValuesSelector& v) {
    return v.screenWFull();
}
double H(const ObsValuesSelector& v) {
    return v.screenHFull();
}
// The sum is 10 at 960 x 640, the speed most entries of both planets are given in the figures
// below. The rotation and the larger speeds come straight from the selector.
double Slow(const ObsValuesSelector& v) {
    return v.speedXM() + v.speedXSS();
}
// Copies what happens when an x passes through a formation's whole-number result: the fraction is
// dropped, not rounded. At 1334 wide 1.2 W is 1600.8 and becomes 1600. At 960 wide many of these
// sums are whole already and the cut changes nothing.
double Cut(double x) {
    return std::trunc(x);
}

// At 960 x 640 this is a TV at (1152, 320) with speed 10 and -5 degrees. It begins the closing in
// all six missions of planet 16 and the opening in the first four.
Lead OpeningTv(const ObsValuesSelector& v) {
    return {kTv, 1.2 * W(v), 0.5 * H(v), Slow(v), -v.rotateL(), kNone};
}
// Missions 5 and 6 of planet 16 open with a robot on the TV's point at the TV's speed. It does not
// rotate and it drops its shots, so only name, rotation and movement differ from OpeningTv.
Lead OpeningRobot(const ObsValuesSelector& v) {
    return {kRobot, 1.2 * W(v), 0.5 * H(v), Slow(v), 0, kDrop};
}
// Missions 1 and 2 of planet 17 open with this: at 960 x 640 an ironPo at (1152, 128) with speed
// 20 and no vertical movement.
Lead StillWave(const ObsValuesSelector& v) {
    return {kIronPo, 1.2 * W(v), 0.2 * H(v), v.speedXExL(), 0, kNone};
}
// From mission 3 on the same first entry weaves. Only the movement code tells it from StillWave,
// so a mission that took the wrong wave would fail on that one field.
Lead WeavingWave(const ObsValuesSelector& v) {
    return {kIronPo, 1.2 * W(v), 0.2 * H(v), v.speedXExL(), 0, kSnake};
}
// Shares its point with the two waves but runs at 10 where they run at 20. It opens the closing of
// every planet 17 mission.
Lead FirstRun(const ObsValuesSelector& v) {
    return {kIronPo, 1.2 * W(v), 0.2 * H(v), Slow(v), 0, kSnake};
}
// The last entry of planet 16's closing: a pencil by the arrow, 0.3 W after the x that the wall of
// seven at 1.7 W hands back.
Lead LastPencil(const ObsValuesSelector& v) {
    // At 960 x 640: 1.7 W is 1632, the wall of seven ends disXL = 240 further on at 1872, and 0.3
    // W = 288 more gives 2160. Only the wall's end is cut; the 0.3 W is added afterwards with its
    // fraction, so cutting the whole sum would be wrong on the 1334 screen.
    return {kPencil, Cut(1.7 * W(v) + v.disXL()) + 0.3 * W(v), 0.2 * H(v), v.speedXL(), 0, kNone};
}
// The last of a fast scatter of ironPo started at 2.7 W.
Lead LastScatteredIronPo(const ObsValuesSelector& v) {
    // At 960 x 640 the scatter starts at 2592, and three steps of 240 put its last entry at (3312,
    // 448). Its speed is a quarter above the fastest common one, 20 * 1.25 = 25, the speed passed
    // in P17M4_fast_scatter.
    return {kIronPo, 2.7 * W(v) + 3 * v.disXL(), 0.7 * H(v), v.speedXExL() * 1.25, v.rotateM(),
            kNone};
}

// clang-format off
const MissionCase kMissions[] = {
    // label   P  M  least spread  L  numOfObs start end alienCount  b  g   p   restarts
    {"P16M1", 16, 1, 0.35, 0.4,  25, 147,  72,  97,  8,  8, 1, 16, {72, 80, 90},
     OpeningTv, OpeningTv,
     [](const ObsValuesSelector& v) {
         // The closing ends with two walls of three on the same start, 2 W. This is the last entry
         // of the second one, so its offsets are the formation's own spacings and not figures of
         // the mission.
         return Lead{kNimbet, 2 * W(v) + v.disXExL(), v.disYS() + v.disYL() + v.disYSS(), Slow(v),
                     v.rotateS(), kNone}; },
     121},
    {"P16M2", 16, 2, 0.35, 0.4,  25, 173,  89, 114, 10, 10, 1, 16, {89, 90, 100, 110},
     OpeningTv, OpeningTv,
     [](const ObsValuesSelector& v) {
         // The closing ends with the shooting grid at 1.7 W. Its last entry is 1632 + 3 * 240 =
         // 2352 and 560 high on the design screen. The height scales by H / 640, which gives
         // 656.25 on the 750 high screen.
         return Lead{kCola, 1.7 * W(v) + 3 * v.disXL(), 560 * v.screenHFull() / 640, Slow(v), 0,
                     kSnake}; },
     138},
    {"P16M3", 16, 3, 0.25, 0.31, 30, 200,  97, 127, 14, 14, 2, 16, {97, 100, 110, 120},
     OpeningTv, OpeningTv,
     [](const ObsValuesSelector& v) {
         // The finale's wall of seven starts at 1.8 W = 1728 and ends with a weaving Nimbet 240
         // further right, at 1968 in the middle of the height.
         return Lead{kNimbet, 1.8 * W(v) + v.disXL(), 0.5 * H(v), Slow(v), v.rotateS(), kSnake}; },
     151},
    {"P16M4", 16, 4, 0.25, 0.28, 30, 220, 108, 138, 19, 19, 2, 16, {108, 110, 120, 130},
     OpeningTv, OpeningTv,
     [](const ObsValuesSelector& v) {
         // The closing ends with an arrow that starts 0.3 W after the cut end of the wall of
         // seven, at 1872 + 288 = 2160 on the design screen. The variable s holds a distance used
         // twice within the arrow.
         const double s = v.disXS() + v.disXSS();
         return Lead{kCola, Cut(1.7 * W(v) + v.disXL()) + 0.3 * W(v) + 2 * s + v.disXSS(),
                     0.5 * H(v), Slow(v), 0, kNone}; },
     164},
    {"P16M5", 16, 5, 0.23, 0.27, 40, 240, 112, 152, 19, 19, 2, 16, {112, 120, 130, 140, 150},
     OpeningRobot, OpeningTv, LastPencil, 178},
    {"P16M6", 16, 6, 0.2,  0.23, 40, 254, 122, 162, 19, 19, 1, 16, {122, 130, 140, 150, 160},
     OpeningRobot, OpeningTv, LastPencil, 188},
    {"P17M1", 17, 1, 0.35, 0.35, 30,  97,  41,  71,  7,  7, 0,  0, {41, 50, 60, 70},
     StillWave, FirstRun,
     [](const ObsValuesSelector& v) {
         // A single log from the end of the mission's list, (2208, 480) on the design screen. It
         // is far from the rightmost entry, since the logs are laid back over the runs; last and
         // farthest are separate facts.
         return Lead{kLog, 2.3 * W(v), 0.75 * H(v), Slow(v), 0, kNone}; },
     90},
    {"P17M2", 17, 2, 0.3,  0.35, 35, 131,  60,  95, 10, 10, 0,  0, {60, 70, 80, 90},
     StillWave, FirstRun,
     [](const ObsValuesSelector& v) {
         // The end of the V that starts at 2.2 W: four steps of disXM = 160 lead from 2112 to 2752
         // on the design screen.
         return Lead{kSofa, 2.2 * W(v) + 4 * v.disXM(), 0.5 * H(v), Slow(v), 0, kNone}; },
     114},
    {"P17M3", 17, 3, 0.3,  0.35, 35, 163,  72, 107, 12, 12, 1,  0, {72, 80, 90, 100},
     WeavingWave, FirstRun,
     [](const ObsValuesSelector& v) {
         // The end of the diagonal of Rex at 1.7 W, which on the design screen is 1632 + 4 * 160 =
         // 2272 with a height of 576. It takes the medium speed alone, the 8 passed in
         // P17M3_joined_Vs_and_diagonal, and not the usual 10.
         return Lead{kRex, 1.7 * W(v) + 4 * v.disXM(), 0.9 * H(v), v.speedXM(), 0, kXAtk}; },
     57},
    {"P17M4", 17, 4, 0.25, 0.3,  40, 200,  94, 134, 13, 13, 1,  0, {94, 100, 110, 120, 130},
     WeavingWave, FirstRun, LastScatteredIronPo, 66},
    {"P17M5", 17, 5, 0.25, 0.27, 45, 207,  96, 141, 21, 21, 2,  0, {96, 100, 110, 120, 130, 140},
     WeavingWave, FirstRun, LastScatteredIronPo, 68},
    {"P17M6", 17, 6, 0.25, 0.27, 55, 263, 117, 172, 22, 22, 2,  0,
     {117, 120, 130, 140, 150, 160, 170},
     WeavingWave, FirstRun,
     [](const ObsValuesSelector& v) {
         // The last step of the Rex staircase, (2880, 576) on the design screen. The farthest
         // entry is number 116 in the opening, the Nimbet that starts at 9936.
         return Lead{kRex, 3 * W(v), 0.9 * H(v), Slow(v), 0, kXAtk}; },
     116},
};
// clang-format on

class stages16to17Mission : public testing::TestWithParam<std::tuple<MissionCase, Screen>> {
  protected:
    // A parameter is one row of the mission table paired with one screen, so each test of this
    // suite runs 12 x 2 = 24 times.
    const MissionCase& Case() const { return std::get<0>(GetParam()); }
    const Screen& Size() const { return std::get<1>(GetParam()); }
};

// Checks the segment bounds and totals on which the later tests depend for their indices. If this
// one fails along with others for a mission, start here: a wrong count shifts everything behind
// it.
TEST_P(stages16to17Mission, CountsFollowTheTable) {
    const MissionCase& c = Case();
    // The builder and the selector work from the current screen, so the scope has to stand before
    // Build and stay in force while screen values are still being read.
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    // Asserted and not merely expected, because the counting loop runs to the table's figure and
    // would read past a shorter record.
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    EXPECT_EQ(r.randomStartNum, c.randomStartNum);
    EXPECT_EQ(r.randomEndNum, c.randomEndNum);
    EXPECT_EQ(r.randomEndNum - r.randomStartNum, c.length);
    EXPECT_EQ(r.alienCount, c.alienCount);
    const size_t n = static_cast<size_t>(c.numOfObs);
    // The record is a set of parallel arrays in which one index means one entry throughout. A
    // builder step that appended to seven of them would shift every later entry's missing field by
    // one, and this check catches it.
    for (size_t size :
         {r.obsX.size(), r.obsY.size(), r.obsSpeedX.size(), r.obsRotateSpeed.size(),
          r.obsType.size(), r.obsMoveTypeY.size(), r.obsFrameRate.size(), r.obsName.size()})
        EXPECT_EQ(size, n);
    // What the mission screen relies on.
    EXPECT_GE(r.numOfObs, 25);
    // An empty random segment would fail here; the segment must hold at least one entry and end
    // within the record.
    EXPECT_LT(r.randomStartNum, r.randomEndNum);
    EXPECT_LE(r.randomEndNum, r.numOfObs);
    EXPECT_GE(r.alienCount, 1);

    int32_t nimbets = 0, refills = 0, prisoners = 0;
    for (size_t i = 0; i < n; ++i) {
        // A comparison adds 1 when it holds and 0 otherwise. The alien types are 100, 200 and 300,
        // well apart from the 1 to 6 that the random segment may hold. The loop covers the whole
        // record, random segment included, so an alien drawn there would upset these counts too.
        nimbets += r.obsType[i] == 100;
        refills += r.obsType[i] == 200;
        prisoners += r.obsType[i] == 300;
    }
    EXPECT_EQ(nimbets, c.nimbets);
    // The table's figure was compared just above; this ties the placed Nimbets to the record's own
    // alienCount, so the two cannot drift apart even if the table is edited to suit one of them.
    EXPECT_EQ(nimbets, r.alienCount) << "every Nimbet placed is counted, and only those";
    EXPECT_EQ(refills, c.refills);
    EXPECT_EQ(prisoners, c.prisoners);
}

TEST_P(stages16to17Mission, SegmentsBeginAndEndOnTheirEntries) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    // Created inside the screen's scope, so the wanted figures and the record are worked out for
    // the same screen.
    const ObsValuesSelector vs;
    // The wanted entry is completed from its name, which means a right name with a wrong kind or
    // frame rate fails as well. The wider tolerance of 1e-6 applies to x and y only; ExpectSame
    // keeps its own limits for speed and rotation.
    const auto check = [&](size_t i, const Lead& want, const char* what) {
        SCOPED_TRACE(std::string(what) + ", entry " + std::to_string(i));
        ExpectSame(EntryAt(r, i),
                   {want.name, KindOf(want.name, kArt), want.x, want.y, want.speed, want.degrees,
                    want.move, FrameRateOf(want.name, kArt)},
                   1e-6);
    };
    check(0, c.first(vs), "opening");
    // The end bound is exclusive, so it is also the index of the first scripted entry after the
    // segment: 97 in P16M1, whose last drawn entry is 96.
    check(static_cast<size_t>(r.randomEndNum), c.closingFirst(vs), "closing");
    check(static_cast<size_t>(r.numOfObs - 1), c.last(vs), "last");
}

TEST_P(stages16to17Mission, RandomSegmentRestartsWhereTheTableSays) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // The seed makes a failure repeatable and differs from mission to mission: 1600 + 160 + 1 =
    // 1761 for P16M1, 1776 for P17M6. Both screens of a mission share it. Without a seed the
    // result would depend on which tests ran before.
    engine::Random::Seed(1600 + c.planet * 10 + c.mission);
    const LevelRecord r = Build(c.planet, c.mission);
    ASSERT_EQ(r.numOfObs, c.numOfObs);
    const double W = Size().width, H = Size().height;
    const std::set<int32_t> restarts(c.restarts.begin(), c.restarts.end());
    for (int32_t a = r.randomStartNum; a < r.randomEndNum; ++a) {
        SCOPED_TRACE("entry " + std::to_string(a));
        const size_t i = static_cast<size_t>(a);
        const int32_t kind = r.obsType[i];
        // Kinds 1 to 6 are obstacles. An alien drawn at random would make the Nimbet count depend
        // on the draw, while the mission's alienCount is a fixed figure.
        EXPECT_TRUE(kind >= 1 && kind <= 6) << "no aliens in the random segment: " << kind;
        EXPECT_GE(r.obsY[i], 0);
        // The height is excluded here, unlike for scripted entries, where the screen's lower edge
        // itself is allowed.
        EXPECT_LT(r.obsY[i], H);
        if (restarts.count(a)) {
            // A restart does not build on the entry before it but goes back to the start line:
            // 1152 on the design screen, 1600.8 on the other. Neighbours across a restart
            // therefore have no meaningful gap, and the else branch must not see them.
            EXPECT_DOUBLE_EQ(r.obsX[i], 1.2 * W);
        } else {
            // Looking one entry back is sound because the segment's first index is itself in the
            // restart list of every row. The gap is therefore always taken between two drawn
            // entries, never from the last scripted one.
            const double gap = r.obsX[i] - r.obsX[i - 1];
            // The difference of two summed positions can come out a hair below the least gap when
            // the draw is near 0, hence the 1e-9 at the lower end.
            EXPECT_GE(gap, c.least * W - 1e-9);
            EXPECT_LT(gap, (c.least + c.spread) * W);
        }
    }
}

// Fixed draws pin the gap: all draws 0 give xMinDis, all 0.5 xMinDis plus half of xMaxDis.
TEST_P(stages16to17Mission, RandomGapsAreTheMissionsFractions) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const double W = Size().width;
    // The first entry of the segment that is no restart.
    size_t i = static_cast<size_t>(c.randomStartNum + 1);
    while (i % 10 == 0) ++i;
    for (double draw : {0.0, 0.5}) {
        // Replaces the random source for this pass of the loop, and the record is built while it
        // stands. With a known draw the gap can be checked exactly and not just within its range.
        FixedDraws draws({draw});
        const LevelRecord r = Build(c.planet, c.mission);
        ASSERT_GT(r.obsX.size(), i);
        // In P16M1 at 960 wide a draw of 0 gives 336 and a draw of 0.5 gives 336 + 192 = 528. Two
        // draws are needed to tell the fixed part from the random one: the first pins least, the
        // second then pins spread.
        EXPECT_DOUBLE_EQ(r.obsX[i] - r.obsX[i - 1], c.least * W + draw * c.spread * W)
            << "draw " << draw;
    }
}

TEST_P(stages16to17Mission, ScriptedEntriesStartRightOfTheScreenWithinItsHeight) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    const LevelRecord r = Build(c.planet, c.mission);
    const double W = Size().width, H = Size().height;
    // A valid starting candidate, because every mission has a scripted opening and entry 0 belongs
    // to it.
    size_t farthest = 0;
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        // Drawn entries are left out of the search for the farthest one, since their x changes
        // with the draw and could pass the scripted maximum in some runs.
        if (!Scripted(r, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        // Nothing scripted may start nearer than the opening entries, so each one still has 0.2 W
        // to travel before it reaches the right edge. The 1e-9 allows for rounding in 1.2 W on the
        // screen with fractions.
        EXPECT_GE(r.obsX[i], 1.2 * W - 1e-9);
        EXPECT_GE(r.obsY[i], 0);
        EXPECT_LE(r.obsY[i], H + 1e-9);
        EXPECT_LT(r.obsSpeedX[i], 0) << "every entry moves left";
        // Strictly greater, so the first of several equal maxima is kept. Changing it to >= would
        // name the last one and break rows such as P17M1, where two Rex share the largest x.
        if (r.obsX[i] > r.obsX[farthest]) farthest = i;
    }
    EXPECT_EQ(farthest, static_cast<size_t>(c.farthest));
}

TEST_P(stages16to17Mission, RebuildKeepsEveryScriptedEntry) {
    const MissionCase& c = Case();
    ScreenScope screen(Size().width, Size().height);
    // Two different seeds before two builds: whatever stays equal cannot have come from a draw.
    // With one seed for both, a scripted value that is secretly random would pass unnoticed.
    engine::Random::Seed(1);
    const LevelRecord one = Build(c.planet, c.mission);
    engine::Random::Seed(2);
    const LevelRecord other = Build(c.planet, c.mission);
    // The second record is indexed by the first one's length below, so the two must agree before
    // the loop starts.
    ASSERT_EQ(one.numOfObs, other.numOfObs);
    for (size_t i = 0; i < one.obsName.size(); ++i) {
        if (!Scripted(one, i)) continue;
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(one.obsName[i], other.obsName[i]);
        // Exact comparison is right here: both builds do the same arithmetic on the same screen,
        // so even the last bit must match.
        EXPECT_EQ(one.obsX[i], other.obsX[i]);
        EXPECT_EQ(one.obsY[i], other.obsY[i]);
        EXPECT_EQ(one.obsSpeedX[i], other.obsSpeedX[i]);
        EXPECT_EQ(one.obsRotateSpeed[i], other.obsRotateSpeed[i]);
        EXPECT_EQ(one.obsMoveTypeY[i], other.obsMoveTypeY[i]);
    }
    // The height is compared because the segment's first entry is a restart: its x is 1.2 W in
    // both builds and could never show that a new draw took place.
    const size_t first = static_cast<size_t>(one.randomStartNum);
    EXPECT_NE(one.obsY[first], other.obsY[first]) << "the random segment is drawn anew";
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Mission,
                         testing::Combine(testing::ValuesIn(kMissions),
                                          testing::ValuesIn(kScreens)),
                         [](const testing::TestParamInfo<stages16to17Mission::ParamType>& info) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique, so the size is written as 960x640 without the blanks of
                             // PrintTo. Without the size, both screens would give the same name
                             // for a mission.
                             const Screen& s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param).label) + "_" +
                                    std::to_string(s.width) + "x" + std::to_string(s.height);
                         });

// The header's two spacings as pixels: the least gap, and the span of the random part.
struct Spacing {
    const char* label;
    int32_t planet, mission;
    Screen screen;
    // The second figure is the width of the random part and not a maximum. For P16M1 on the design
    // screen the gap runs from 336 to just under 336 + 384 = 720.
    double xMinDis, xMaxDis;
};

void PrintTo(const Spacing& s, std::ostream* os) {
    *os << s.label;
}

// Written as pixels and not as fractions, so these rows do not repeat a mistake made in the
// mission table. For example 0.23 * 960 = 220.8 and 0.27 * 960 = 259.2. The 480 wide row shows
// that the spacing follows the screen, with half of each figure.
const Spacing kSpacings[] = {
    {"P16M1_design_screen", 16, 1, {960, 640}, 336, 384},
    {"P16M1_half_screen", 16, 1, {480, 320}, 168, 192},
    {"P16M6_design_screen", 16, 6, {960, 640}, 192, 220.8},
    {"P17M1_equal_spacings", 17, 1, {960, 640}, 336, 336},
    {"P17M6_design_screen", 17, 6, {960, 640}, 240, 259.2},
};

// Adds nothing to the base class; it gives the suite its name and its parameter type. The other
// empty fixtures below exist for the same reason.
class stages16to17Spacing : public testing::TestWithParam<Spacing> {};

TEST_P(stages16to17Spacing, GapsAreTheHeadersPixels) {
    const Spacing& s = GetParam();
    ScreenScope screen(s.screen.width, s.screen.height);
    // The two ends of the range of draws. The second stays a little under 1, so the expected gap
    // is the largest one can get close to: about 720 for the first row.
    for (double draw : {0.0, 1.0 - 1e-12}) {
        FixedDraws draws({draw});
        const LevelRecord r = Build(s.planet, s.mission);
        // None of the missions listed in kSpacings has a multiple of ten right after its start;
        // the indices are 73, 123, 42 and 118. A new row for P16M2 would hit the restart at 90 and
        // would have to skip it.
        const size_t i = static_cast<size_t>(r.randomStartNum + 1);
        ASSERT_GT(r.obsX.size(), i);
        EXPECT_NEAR(r.obsX[i] - r.obsX[i - 1], s.xMinDis + draw * s.xMaxDis, 1e-6)
            << "draw " << draw;
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Spacing,
                         testing::ValuesIn(kSpacings),
                         [](const testing::TestParamInfo<Spacing>& info) {
                             return std::string(info.param.label);
                         });

// ---- the entries at 960 x 640 ----

// One step of a mission table in the design's figures: a single entry (x, y, the speed passed,
// the rotation passed in degrees, the movement), or a formation call (start x and speed), which
// the builder expands.
struct Item {
    // The name decides how the rest is read. For a formation call only form, x and speed count,
    // because heights, rotation and movement come from the formation's own template.
    const char* name;  // nullptr for a formation call
    double x, y, speed, degrees;
    int32_t move;
    Form form;
};

// The speed is passed as a positive number and the rotation in degrees, the units of EntryAt, so a
// row can be compared with the record without converting it. The kind and frame rate are added
// later from the name.
Item S(const char* name, double x, double y, double speed, double degrees, int32_t move) {
    return {name, x, y, speed, degrees, move, {}};  // the form is read only for calls
}
// The zeros fill fields that Entries does not read for a call. A formation that weaves or drops
// shots still does so: its movement codes come from the expansion and not from the 0 here.
Item F(Form form, double x, double speed) {
    return {nullptr, x, 0, speed, 0, 0, form};
}

// Entries first, first + 1, ... of one mission; `whole`: the items fill the segment to its end.
struct Block {
    const char* label;
    // The index counts from the start of the whole record, not from the start of the segment. A
    // closing block begins at randomEndNum, such as 97 for P16M1_closing, and a block in the
    // middle carries the index that all earlier items and formations add up to.
    int32_t planet, mission, first;
    // Set it only where the last item is also the last of its segment. A block that covers a few
    // entries in the middle leaves it false, and then only the listed entries are compared.
    bool whole;
    std::vector<Item> items;
};

void PrintTo(const Block& b, std::ostream* os) {
    *os << b.label;
}

// Keeps the order of the items and unrolls each formation in place, so an entry's index depends on
// the size of the formations before it. In P16M3_finale the wall of five gives 6 entries and the
// wall of seven 8, which fills 186 to 199. The screen must be set first, as Expand builds on it.
std::vector<Entry> Entries(int32_t planet, const std::vector<Item>& items) {
    std::vector<Entry> out;
    for (const Item& it : items) {
        // A missing name marks a formation call, whose entries come ready with kind, movement and
        // frame rate. A single entry is completed here from its name.
        if (it.name) {
            out.push_back({it.name, KindOf(it.name, kArt), it.x, it.y, it.speed, it.degrees, it.move,
                           FrameRateOf(it.name, kArt)});
        } else {
            for (const Entry& e : Expand(planet, it.form, it.x, it.speed)) out.push_back(e);
        }
    }
    return out;
}

using enum Form;

// clang-format off
const Block kBlocks[] = {
    // ---- planet 16 ----
    {"P16M1_opening", 16, 1, 0, true, {
        // rising line of TVs with a diagonal on its third
        S(kTv, 1152, 320, 10, -5, kNone), S(kTv, 1344, 288, 10, 3, kNone), S(kTv, 1536, 256, 10, -5, kNone),
        F(DiagL, 1536, 10),
        S(kTv, 1728, 224, 10, 3, kNone), S(kTv, 1920, 192, 10, -5, kNone), S(kTv, 2112, 160, 10, 3, kNone),
        // wall of seven at 2.2 W + disXL, the grid disXM beyond its end 2.7 W, the diagonal at 1.2 W
        F(Wall7, 2352, 10), F(SnakeShoot, 2752, 10), F(DiagR, 1152, 10),
        // hole columns and cars on top
        S(kCar, 1344, 64, 10, 0, kDrop), S(kCar, 1440, 64, 10, 0, kDrop),
        F(HoleDown, 1824, 10), S(kCar, 1968, 64, 10, 0, kDrop),
        F(HoleDown, 2016, 10), S(kCar, 2112, 64, 10, 0, kDrop),
        F(HoleDown, 2208, 10),
        F(HoleDown, 1440, 10), S(kRobot, 1440, 64, 10, 0, kDrop),
        F(HoleDown, 1632, 10), S(kRobot, 1632, 64, 10, 0, kDrop),
        F(HoleDown, 1824, 10),
        // the fast Nimbet and the zigzag
        S(kNimbet, 2112, 448, 20, -3, kNone),
        S(kRobot, 2112,  64, 10, 0, kDrop), S(kCar, 2208, 576, 10, 0, kUp),
        S(kRobot, 2304,  64, 10, 0, kDrop), S(kCar, 2496, 576, 10, 0, kUp),
        S(kRobot, 2592,  64, 10, 0, kDrop), S(kCar, 2688, 576, 10, 0, kUp)}},
    {"P16M1_closing", 16, 1, 97, true, {
        S(kTv, 1152, 320, 10, -5, kNone), S(kTv, 1344, 288, 10, 3, kNone), S(kTv, 1536, 256, 10, -5, kNone),
        F(DiagL, 1536, 10),
        S(kTv, 1728, 224, 10, 3, kNone), S(kTv, 1920, 192, 10, -5, kNone), S(kTv, 2112, 160, 10, 3, kNone),
        F(Mid, 2304, 10),
        S(kWasher, 2496,  96, 10, 0, kNone), S(kWasher, 2880, 544, 10, 0, kNone),
        S(kBulb,   3264, 320, 10, 0, kAlt),  S(kTissue, 3360, 320, 10, 0, kAlt),
        S(kTissue, 3456, 320, 10, 0, kAlt),  S(kTissue, 3552, 320, 10, 0, kAlt),
        S(kBulb,   3648, 320, 10, 0, kSnake),
        F(PBreak, 2208, 12), S(kRefill, 1920, 320, 12, 0, kNone),
        F(Wall3, 1920, 10), F(Wall3, 1920, 10)}},
    {"P16M2_opening", 16, 2, 0, true, {
        S(kTv, 1152, 320, 10, -5, kNone), S(kTv, 1344, 288, 10, 3, kNone), S(kTv, 1536, 256, 10, -5, kNone),
        F(DiagL, 1536, 10),
        S(kTv, 1728, 224, 10, 3, kNone), S(kTv, 1920, 192, 10, -5, kNone), S(kTv, 2112, 160, 10, 3, kNone),
        F(Wall7, 2352, 10), F(SnakeShoot, 2752, 10),
        // two diagonals at 1.2 W, the second faster
        F(DiagR, 1152, 10), F(DiagL, 1152, 12),
        S(kCar, 1344, 64, 10, 0, kDrop), S(kCar, 1440, 64, 10, 0, kDrop),
        F(HoleDown, 1824, 10), S(kCar, 1968, 64, 10, 0, kDrop),
        F(HoleDown, 2016, 10), S(kCar, 2112, 64, 10, 0, kDrop),
        F(HoleDown, 2208, 10),
        F(HoleDown, 1152, 10), S(kRobot, 1152, 64, 10, 0, kDrop),
        F(HoleDown, 1536, 10), S(kRobot, 1536, 64, 10, 0, kDrop),
        F(HoleDown, 1632, 10),
        // fast line at 0.7 H
        S(kNimbet, 1920, 448, 20, -3, kNone), S(kRobot, 2112, 448, 20, 0, kNone),
        S(kRobot,  2304, 448, 20,  0, kNone),
        // zigzag of ten
        S(kRobot, 1632,  64, 10, 0, kDrop), S(kCar, 1632, 576, 10, 0, kUp),
        S(kRobot, 1728,  64, 10, 0, kDrop), S(kCar, 1920, 576, 10, 0, kUp),
        S(kRobot, 2016,  64, 10, 0, kDrop), S(kCar, 2112, 576, 10, 0, kUp),
        S(kRobot, 2208,  64, 10, 0, kDrop), S(kCar, 2400, 576, 10, 0, kUp),
        S(kRobot, 2496,  64, 10, 0, kDrop), S(kCar, 2592, 576, 10, 0, kUp),
        // weaving line
        S(kBulb,   1632, 320, 10, 0, kAlt), S(kTissue, 1728, 320, 10, 0, kAlt),
        S(kTissue, 1824, 320, 10, 0, kAlt), S(kTissue, 1920, 320, 10, 0, kAlt),
        S(kBulb,   2016, 320, 10, 0, kSnake)}},
    {"P16M2_closing", 16, 2, 114, true, {
        S(kTv, 1152, 320, 10, -5, kNone), S(kTv, 1344, 288, 10, 3, kNone), S(kTv, 1536, 256, 10, -5, kNone),
        F(DiagL, 1536, 10),
        S(kTv, 1728, 224, 10, 3, kNone), S(kTv, 1920, 192, 10, -5, kNone), S(kTv, 2112, 160, 10, 3, kNone),
        F(Mid, 2304, 10),
        S(kWasher, 2496,  96, 10, 0, kBig),  S(kWasher, 2880, 544, 10, 0, kBigAlt),
        S(kBulb,   3264, 320, 10, 0, kAlt),  S(kTissue, 3360, 320, 10, 0, kAlt),
        S(kBulb,   3456, 320, 10, 0, kAlt),  S(kTissue, 3552, 320, 10, 0, kAlt),
        S(kNimbet, 3648, 320, 10, 0, kSnake),
        F(PBreak, 2208, 12), S(kRefill, 1920, 320, 12, 0, kNone),
        F(Wall3, 1920, 10), F(Wall3, 1920, 10),
        F(SnakeShoot, 1632, 10)}},
    // what mission 3 sets anew
    {"P16M3_mid_hole_columns", 16, 3, 43, false, {
        F(HoleMid, 1824, 10), S(kCar, 1968, 64, 10, 0, kDrop), F(HoleMid, 2016, 10)}},
    {"P16M3_longer_fast_line", 16, 3, 74, false, {
        S(kRobot, 2496, 448, 20, 0, kNone), S(kRobot, 2688, 448, 20, 0, kNone)}},
    {"P16M3_V_and_weaving_line", 16, 3, 86, true, {
        F(VDown, 1248, 10),
        S(kRefill, 1824, 320, 10, 0, kAlt), S(kTissue, 1920, 320, 10, 0, kAlt),
        S(kTissue, 2016, 320, 10, 0, kAlt), S(kNimbet, 2112, 320, 10, 0, kAlt),
        S(kBulb,   2208, 320, 10, 0, kSnake)}},
    {"P16M3_refill_lower_left", 16, 3, 168, false, {S(kRefill, 1440, 512, 12, 0, kNone)}},
    {"P16M3_finale", 16, 3, 186, true, {F(Wall5, 1632, 10), F(Wall7, 1728, 10)}},
    // mission 4
    {"P16M4_fast_V_line_of_nine_and_arrow", 16, 4, 86, true, {
        F(VDown, 1248, 12),
        S(kBulb,   1824, 320, 10, 0, kAlt), S(kTissue, 1920, 320, 10, 0, kAlt),
        S(kTissue, 2016, 320, 10, 0, kAlt), S(kNimbet, 2112, 320, 10, 0, kAlt),
        S(kBulb,   2208, 320, 10, 0, kAlt), S(kRefill, 2304, 320, 10, 0, kAlt),
        S(kTissue, 2400, 320, 10, 0, kAlt), S(kNimbet, 2496, 320, 10, 0, kAlt),
        S(kBulb,   2592, 320, 10, 0, kAlt),
        F(Arrow, 2592, 12)}},
    {"P16M4_robots_in_the_line", 16, 4, 147, false, {
        S(kRobot, 1728, 224, 10, 0, kDrop), S(kTv, 1920, 192, 10, -5, kNone),
        S(kRobot, 2112, 160, 10, 0, kDrop)}},
    {"P16M4_Nimbets_on_the_washers", 16, 4, 156, false, {
        S(kWasher, 2496,  96, 10, 0, kBig),    S(kNimbet, 2496,  96, 10, 0, kBig),
        S(kWasher, 2880, 544, 10, 0, kBigAlt), S(kNimbet, 2880, 544, 10, 0, kBigAlt)}},
    {"P16M4_finale", 16, 4, 199, true, {
        F(Wall5, 1344, 10), F(Wall7, 1632, 10), F(Arrow, 2160, 10)}},
    // mission 5
    {"P16M5_robots_open", 16, 5, 0, false, {
        S(kRobot, 1152, 320, 10, 0, kDrop), S(kTv, 1344, 288, 10, 3, kNone),
        S(kRobot, 1536, 256, 10, 0, kDrop)}},
    {"P16M5_fast_V_line_staggered_row_and_arrow", 16, 5, 86, true, {
        F(VDown, 1152, 12),
        S(kBulb,   1824, 320, 12, 0, kAlt), S(kTissue, 1920, 320, 12, 0, kAlt),
        S(kTissue, 2016, 320, 12, 0, kAlt), S(kNimbet, 2112, 320, 12, 0, kAlt),
        S(kBulb,   2208, 320, 12, 0, kAlt), S(kTissue, 2304, 320, 12, 0, kAlt),
        S(kTissue, 2400, 320, 12, 0, kAlt), S(kNimbet, 2496, 320, 12, 0, kAlt),
        S(kBulb,   1728, 320, 12, 0, kAlt),
        S(kRefill, 1968, 512,   10, 3, kNone), S(kWasher, 2208, 364.8, 10, 3, kNone),
        S(kWasher, 2448, 128,   10, 3, kNone), S(kWasher, 2688, 364.8, 10, 3, kNone),
        F(Arrow, 2880, 12)}},
    {"P16M5_refill_higher", 16, 5, 195, false, {S(kRefill, 1440, 448, 12, 0, kNone)}},
    {"P16M5_walls_with_pencils", 16, 5, 213, true, {
        F(Wall5, 1344, 10), S(kPencil, 1344, 512, 12, 0, kNone), S(kPencil, 1344, 128, 12, 0, kNone),
        F(Wall7, 1632, 10), S(kPencil, 1872, 512, 12, 0, kNone), S(kPencil, 1872, 128, 12, 0, kNone),
        F(Arrow, 2160, 10), S(kPencil, 2160, 512, 12, 0, kNone), S(kPencil, 2160, 128, 12, 0, kNone)}},
    // mission 6
    {"P16M6_zigzag_with_washers", 16, 6, 76, false, {
        S(kRobot, 1632,  64, 10, 0, kDrop), S(kWasher, 1632,  64, 10, 3, kBigAlt),
        S(kCar,   1632, 576, 10, 0, kUp),   S(kWasher, 1632, 576, 10, 3, kBig),
        S(kRobot, 1728,  64, 10, 0, kDrop), S(kWasher, 1728,  64, 10, 3, kBigAlt),
        S(kCar,   1920, 576, 10, 0, kUp),   S(kWasher, 1920, 576, 10, 3, kBig),
        S(kRobot, 2016,  64, 10, 0, kDrop), S(kWasher, 2016,  64, 10, 3, kBigAlt),
        S(kCar,   2112, 576, 10, 0, kUp),   S(kWasher, 2112, 576, 10, 3, kBig),
        S(kRobot, 2208,  64, 10, 0, kDrop), S(kWasher, 2208,  64, 10, 3, kBigAlt),
        S(kCar,   2400, 576, 10, 0, kUp),   S(kWasher, 2400, 576, 10, 3, kBig),
        S(kRobot, 2496,  64, 10, 0, kDrop), S(kWasher, 2496,  64, 10, 3, kBigAlt),
        S(kCar,   2592, 576, 10, 0, kUp),   S(kWasher, 2592, 576, 10, 3, kBig)}},
    {"P16M6_cluster_sofas_and_arrow", 16, 6, 102, true, {
        S(kBulb,   1824, 320, 12, 0, kAlt), S(kTissue, 1920, 320, 12, 0, kAlt),
        S(kTissue, 2016, 320, 12, 0, kAlt), S(kNimbet, 2016, 320, 12, 0, kAlt),
        S(kBulb,   1920, 320, 12, 0, kAlt), S(kTissue, 1920, 320, 12, 0, kAlt),
        S(kTissue, 2016, 320, 12, 0, kAlt), S(kNimbet, 2016, 320, 12, 0, kAlt),
        S(kBulb,   2064, 320, 12, 0, kAlt),
        S(kSofa,   2304, 512,   10, 3, kNone), S(kSofa, 2544, 364.8, 10, 3, kNone),
        S(kWasher, 2784, 128,   10, 3, kNone), S(kSofa, 3024, 448,   10, 3, kNone),
        F(Arrow, 3216, 12)}},
    {"P16M6_pencils_in_the_line", 16, 6, 185, false, {
        S(kPencil, 3360, 320, 10, 0, kAlt), S(kPencil, 3456, 320, 10, 0, kAlt)}},
    {"P16M6_hole_column_left_of_the_walls", 16, 6, 214, false, {F(HoleDown, 1872, 10)}},
    // ---- planet 17 ----
    {"P17M1_opening", 17, 1, 0, true, {
        // fast wave
        S(kIronPo, 1152, 128, 20, 0, kNone), S(kIronPo, 1344, 320, 20, 0, kNone),
        S(kIronPo, 1536, 320, 20, 0, kNone), S(kIronPo, 1584, 448, 20, 0, kNone),
        S(kIronPo, 1680, 544, 20, 0, kNone), S(kIronPo, 1872, 192, 20, 0, kNone),
        S(kIronPo, 2016,  96, 20, 0, kNone), S(kIronPo, 2112, 256, 20, 0, kNone),
        // a Rex set back, the wall of three 0.2 W after it (returns 2144)
        S(kRex, 1632, 320, 10, 0, kXAtk), F(Wall3, 1824, 10),
        // run at 0.2 H from the returned x + 0.1 W, its Rex pair
        S(kIronPo, 2240, 128, 10, 0, kSnake), S(kIronPo, 2384, 128, 10, 0, kSnake),
        S(kIronPo, 2528, 128, 10, 0, kSnake), S(kIronPo, 2672, 128, 10, 0, kSnake),
        S(kNimbet, 2816, 128, 10, 3, kSnake),
        S(kRex, 3056, 192, 10, 0, kXAtk), S(kRex, 3056, 320, 10, 0, kXAtk),
        // run at 0.6 H, its pair 0.5 W back
        S(kIronPo, 3344, 384, 10, 0, kSnake), S(kIronPo, 3488, 384, 10, 0, kSnake),
        S(kIronPo, 3632, 384, 10, 0, kSnake), S(kIronPo, 3776, 384, 10, 0, kSnake),
        S(kNimbet, 3920, 384, 10, 3, kSnake),
        S(kRex, 3440, 448, 10, 0, kXAtk), S(kRex, 3440, 576, 10, 0, kXAtk),
        // wall of seven 0.35 W on (returns 4016), log column 0.5 W before the returned x
        F(Wall7, 3776, 10),
        S(kLog, 3536, 448,   10, 0, kNone), S(kLog, 3536, 262.4, 10, 0, kNone),
        S(kLog, 3536, 332.8, 10, 0, kNone), S(kLog, 3536, 422.4, 10, 0, kNone),
        S(kLog, 3536, 288,   10, 0, kNone), S(kLog, 3536, 211.2, 10, 0, kNone)}},
    {"P17M1_closing", 17, 1, 71, true, {
        S(kIronPo, 1152, 128, 10, 0, kSnake), S(kIronPo, 1296, 128, 10, 0, kSnake),
        S(kIronPo, 1440, 128, 10, 0, kSnake), S(kIronPo, 1584, 128, 10, 0, kSnake),
        S(kNimbet, 1728, 128, 10, 3, kSnake),
        S(kRex, 1968, 192, 10, 0, kXAtk), S(kRex, 1968, 320, 10, 0, kXAtk),
        S(kIronPo, 2352, 512, 10, 0, kSnake), S(kIronPo, 2496, 512, 10, 0, kSnake),
        S(kIronPo, 2640, 512, 10, 0, kSnake), S(kIronPo, 2784, 512, 10, 0, kSnake),
        S(kNimbet, 2928, 512, 10, 3, kSnake),
        S(kRex, 3168, 512, 10, 0, kXAtk), S(kRex, 3168, 576, 10, 0, kXAtk),
        S(kIronPo, 3552, 256, 10, 0, kSnake), S(kIronPo, 3696, 256, 10, 0, kSnake),
        S(kIronPo, 3840, 256, 10, 0, kSnake), S(kIronPo, 3984, 256, 10, 0, kSnake),
        S(kNimbet, 4128, 256, 10, 3, kSnake),
        S(kRex, 4368, 320, 10, 0, kXAtk), S(kRex, 4368, 512, 10, 0, kXAtk),
        S(kLog, 1536,  96,   10, 0, kNone), S(kLog, 1824, 556.8, 10, 0, kNone),
        S(kLog, 2208, 416,   10, 0, kNone), S(kLog, 2400, 217.6, 10, 0, kNone),
        S(kLog, 2208, 480,   10, 0, kNone)}},
    {"P17M2_opening", 17, 2, 0, true, {
        S(kIronPo, 1152, 128, 20, 0, kNone), S(kIronPo, 1344, 320, 20, 0, kNone),
        S(kIronPo, 1536, 320, 20, 0, kNone), S(kIronPo, 1584, 448, 20, 0, kNone),
        S(kIronPo, 1680, 544, 20, 0, kNone), S(kIronPo, 1872, 192, 20, 0, kNone),
        S(kIronPo, 2016,  96, 20, 0, kNone), S(kIronPo, 2112, 256, 20, 0, kNone),
        S(kRex, 1632, 320, 10, 0, kXAtk), S(kRex, 1632, 147.2, 10, 0, kXAtk),
        S(kRex, 1632, 512, 10, 0, kXAtk),
        F(Wall3, 1824, 10),
        S(kIronPo, 2016, 128, 10, 0, kSnake), S(kIronPo, 2160, 128, 10, 0, kSnake),
        S(kIronPo, 2304, 128, 10, 0, kSnake), S(kIronPo, 2448, 128, 10, 0, kSnake),
        S(kNimbet, 2592, 128, 10, 3, kSnake),
        S(kRex, 2832, 192, 10, 0, kXAtk), S(kRex, 2832, 320, 10, 0, kXAtk),
        // the broken run: its fourth ironPo 0.5 W back
        S(kIronPo, 2880, 384, 10, 0, kSnake), S(kIronPo, 3024, 384, 10, 0, kSnake),
        S(kIronPo, 3168, 384, 10, 0, kSnake), S(kIronPo, 2688, 384, 10, 0, kSnake),
        S(kNimbet, 2832, 384, 10, 3, kSnake),
        S(kRex, 3024, 448, 10, 0, kXAtk), S(kRex, 3024, 576, 10, 0, kXAtk),
        // debris line, the wall of seven on its start (returns 2640), the log column 0.2 W back
        S(kRock, 2400, 192,   10, 0, kNone), S(kLog,  2592, 128, 10, 0, kNone),
        S(kRock, 2784, 281.6, 10, 0, kNone), S(kLog,  2976, 512, 10, 0, kNone),
        F(Wall7, 2400, 10),
        S(kLog, 2448, 448,   10, 0, kNone), S(kLog, 2448, 262.4, 10, 0, kNone),
        S(kLog, 2448, 332.8, 10, 0, kNone), S(kLog, 2448, 422.4, 10, 0, kNone),
        S(kLog, 2448, 288,   10, 0, kNone), S(kLog, 2448, 211.2, 10, 0, kNone),
        S(kLog, 2448, 422.4, 10, 0, kNone),
        F(VDown, 2976, 10), F(VUp, 1920, 10)}},
    {"P17M2_closing", 17, 2, 95, true, {
        S(kIronPo, 1152, 128, 10, 0, kSnake), S(kIronPo, 1296, 128, 10, 0, kSnake),
        S(kIronPo, 1440, 128, 10, 0, kSnake), S(kIronPo, 1584, 128, 10, 0, kSnake),
        S(kNimbet, 1728, 128, 10, 3, kSnake),
        S(kRex, 1968, 192, 10, 0, kXAtk), S(kRex, 1968, 320, 10, 0, kXAtk),
        S(kIronPo, 1920, 512, 10, 0, kSnake), S(kIronPo, 2064, 512, 10, 0, kSnake),
        S(kIronPo, 2208, 512, 10, 0, kSnake), S(kIronPo, 2352, 512, 10, 0, kSnake),
        S(kNimbet, 2496, 512, 10, 3, kSnake),
        S(kRex, 2736, 512, 10, 0, kXAtk), S(kRex, 2736, 576, 10, 0, kXAtk),
        S(kIronPo, 2688, 256, 10, 0, kSnake), S(kIronPo, 2832, 256, 10, 0, kSnake),
        S(kIronPo, 2976, 256, 10, 0, kSnake), S(kIronPo, 3120, 256, 10, 0, kSnake),
        S(kNimbet, 3264, 256, 10, 3, kSnake),
        S(kRex, 3504, 320, 10, 0, kXAtk), S(kRex, 3504, 512, 10, 0, kXAtk),
        // chain of debris from 1.3 W
        S(kLog,  1248,  96,   10, 0, kNone), S(kLog,  1536, 556.8, 10, 0, kNone),
        S(kRock, 1920, 416,   10, 5, kNone), S(kLog,  2112, 217.6, 10, 0, kNone),
        S(kLog,  2304, 422.4, 10, 0, kNone), S(kRock, 2592, 492.8, 10, 5, kNone),
        S(kRock, 2976, 377.6, 10, 0, kNone), S(kLog,  3168, 236.8, 10, 0, kNone),
        S(kRock, 3360, 512,   10, 5, kNone),
        F(VUp, 2112, 10)}},
    // mission 3
    {"P17M3_weaving_wave_and_its_Nimbet", 17, 3, 0, false, {
        S(kIronPo, 1152, 128, 20, 0, kSnake), S(kIronPo, 1344, 320, 20, 0, kAlt),
        S(kIronPo, 1536, 320, 20, 0, kSnake), S(kIronPo, 1584, 448, 20, 0, kAlt),
        S(kIronPo, 1680, 544, 20, 0, kSnake), S(kIronPo, 1872, 192, 20, 0, kAlt),
        S(kIronPo, 2016,  96, 20, 0, kSnake), S(kNimbet, 2112, 256, 20, 3, kNone)}},
    {"P17M3_Rex_trio_and_wall_further_left", 17, 3, 8, false, {
        S(kRex, 1344, 320, 10, 0, kXAtk), S(kRex, 1344, 147.2, 10, 0, kXAtk),
        S(kRex, 1344, 512, 10, 0, kXAtk), F(Wall3, 1536, 10)}},
    {"P17M3_lattice_wall_log_column_and_Vs", 17, 3, 29, true, {
        S(kRock, 1440, 192,   14, 0, kNone), S(kLog,  1536, 128, 14, 0, kNone),
        S(kRock, 1632, 281.6, 14, 0, kNone), S(kLog,  1728, 512, 14, 0, kNone),
        S(kLog,  1632, 128,   14, 0, kNone), S(kRock, 1728, 281.6, 14, 0, kNone),
        S(kLog,  1824, 512,   14, 0, kNone), S(kLog,  1920, 512, 14, 0, kNone),
        S(kLog,  1824, 128,   14, 0, kNone), S(kRock, 1920, 281.6, 14, 0, kNone),
        S(kLog,  2016, 512,   14, 0, kNone),
        F(Wall7, 1728, 10),
        // 0.1 W before the returned 1968
        S(kLog,    1872, 448,   10, 0, kNone),  S(kLog, 1872, 262.4, 10, 0, kNone),
        S(kRefill, 1872, 332.8, 10, 3, kSnake),
        S(kLog,    1872, 422.4, 10, 0, kNone),  S(kLog, 1872, 288,   10, 0, kNone),
        S(kLog,    1872, 211.2, 10, 0, kNone),  S(kLog, 1872, 422.4, 10, 0, kNone),
        S(kRex,    1872, 288,   10, 0, kXAtk),  S(kRex, 1872, 384,   10, 0, kXAtk),
        S(kRex, 3840, 128, 10, 0, kXAtk), S(kRex, 3840, 320, 10, 0, kXAtk),
        S(kRex, 3840, 512, 10, 0, kXAtk),
        F(VDown, 2496, 10), F(VUp, 1440, 10)}},
    {"P17M3_grid_split_run_and_pair", 17, 3, 121, false, {
        F(SnakeShoot, 2736, 10),
        S(kIronPo, 2688, 256, 10, 0, kSnake), S(kIronPo, 2832, 256, 10, 0, kSnake),
        S(kIronPo, 1152, 256, 10, 0, kSnake), S(kIronPo, 1296, 256, 10, 0, kSnake),
        S(kNimbet, 1440, 256, 10, 3, kSnake),
        S(kRex, 1680, 320, 10, 0, kXAtk), S(kRex, 1680, 512, 10, 0, kXAtk)}},
    {"P17M3_joined_Vs_and_diagonal", 17, 3, 146, true, {
        F(VUp, 1920, 10), F(VDown, 2560, 10), F(Diag2M, 1632, 8)}},
    // mission 4
    {"P17M4_first_fireBall_trio", 17, 4, 22, false, {
        S(kFire, 2832, 448, 20, 0, kSnake), S(kFire, 3024, 256, 20, 0, kAlt),
        S(kFire, 3168, 384, 20, 0, kSnake)}},
    {"P17M4_tight_run_pair_and_trio", 17, 4, 25, false, {
        S(kIronPo, 1920, 384, 10, 0, kSnake), S(kIronPo, 2016, 384, 10, 0, kSnake),
        S(kIronPo, 2112, 384, 10, 0, kSnake), S(kIronPo, 2208, 384, 10, 0, kSnake),
        S(kNimbet, 2304, 384, 10, 3, kSnake),
        S(kRex, 2400, 448, 10, 0, kXAtk), S(kRex, 2400, 576, 10, 0, kXAtk),
        S(kFire, 2400, 448, 20, 0, kSnake), S(kFire, 2592, 192, 20, 0, kAlt),
        S(kFire, 2736, 448, 20, 0, kSnake)}},
    {"P17M4_wall_further_left", 17, 4, 46, false, {F(Wall7, 1344, 10)}},
    {"P17M4_slow_diagonal", 17, 4, 61, false, {F(Diag2M, 1152, 4)}},
    {"P17M4_trios_and_chevron", 17, 4, 81, true, {
        // from the V's returned 2080
        S(kFire, 2080, 211.2, 20, 0, kSnake), S(kFire, 2272, 422.4, 20, 0, kAlt),
        S(kFire, 2416, 307.2, 20, 0, kSnake),
        S(kFire, 2416, 320,   20, 0, kSnake), S(kFire, 2608, 256,   20, 0, kAlt),
        S(kFire, 2752, 448,   20, 0, kSnake),
        S(kWheel, 2752, 211.2, 20, 0, kSnake), S(kFire,   2848, 281.6, 20, 0, kAlt),
        S(kWheel, 2944, 352,   20, 0, kSnake), S(kNimbet, 3040, 422.4, 20, 0, kAlt),
        S(kFire,  3136, 352,   20, 0, kSnake), S(kWheel,  3232, 281.6, 20, 0, kAlt),
        S(kFire,  3328, 211.2, 20, 0, kSnake)}},
    {"P17M4_grid_set_back", 17, 4, 148, false, {F(SnakeShoot, 2352, 10)}},
    {"P17M4_joined_Vs_and_fast_scatter", 17, 4, 173, false, {
        F(VUp, 1728, 10), F(VDown, 2368, 10)}},
    {"P17M4_fast_scatter", 17, 4, 190, true, {F(Scattered1, 2592, 25)}},
    // mission 5: the entries that turn into Nimbets, and what is new
    {"P17M5_Nimbet_in_the_wave", 17, 5, 2, false, {S(kNimbet, 1536, 320, 20, 0, kSnake)}},
    {"P17M5_Nimbet_in_the_first_run", 17, 5, 17, false, {S(kNimbet, 2304, 128, 10, 0, kSnake)}},
    {"P17M5_Nimbet_in_the_tight_run", 17, 5, 27, false, {S(kNimbet, 2112, 384, 10, 0, kSnake)}},
    {"P17M5_Nimbet_in_the_trio", 17, 5, 33, false, {S(kNimbet, 2592, 192, 20, 0, kAlt)}},
    {"P17M5_Nimbet_in_the_lattice", 17, 5, 41, false, {S(kNimbet, 1824, 512, 14, 0, kNone)}},
    {"P17M5_two_more_logs", 17, 5, 61, false, {
        S(kLog, 1488, 332.8, 10, 0, kNone), S(kLog, 1488, 307.2, 10, 0, kNone)}},
    {"P17M5_Nimbet_among_the_fireBalls", 17, 5, 86, false, {S(kNimbet, 2416, 320, 20, 0, kSnake)}},
    {"P17M5_refill_in_the_second_run", 17, 5, 149, false, {S(kRefill, 2064, 512, 10, 0, kSnake)}},
    {"P17M5_Nimbet_heading_the_chain", 17, 5, 171, false, {S(kNimbet, 1248, 96, 14, 0, kNone)}},
    {"P17M5_Nimbet_in_the_chain", 17, 5, 177, false, {S(kNimbet, 2976, 377.6, 14, 0, kNone)}},
    // mission 6
    {"P17M6_scatters_and_far_Nimbet", 17, 6, 96, true, {
        F(Scattered1, 1920, 12), F(Scattered2, 1536, 12),
        // the Rex scatter returns 2256
        S(kNimbet, 9936, 128, 54, 0, kAlt)}},
    {"P17M6_Rex_staircase", 17, 6, 238, true, {
        S(kRex, 1920, 320, 10, 0, kXAtk), S(kRex, 1968, 320, 10, 0, kXAtk),
        S(kRex, 2016, 320, 10, 0, kXAtk), S(kRex, 2064, 320, 10, 0, kXAtk),
        S(kRex, 2112, 352, 10, 0, kXAtk),
        S(kRex, 2112, 128, 10, 0, kXAtk), S(kRex, 2160, 128, 10, 0, kXAtk),
        S(kRex, 2208, 128, 10, 0, kXAtk), S(kRex, 2256, 128, 10, 0, kXAtk),
        S(kRex, 2304, 160, 10, 0, kXAtk),
        S(kRex, 2304, 448, 10, 0, kXAtk), S(kRex, 2352, 448, 10, 0, kXAtk),
        S(kRex, 2400, 448, 10, 0, kXAtk), S(kRex, 2448, 448, 10, 0, kXAtk),
        S(kRex, 2496, 480, 10, 0, kXAtk),
        S(kRex, 2496, 256, 10, 0, kXAtk), S(kRex, 2544, 256, 10, 0, kXAtk),
        S(kRex, 2592, 256, 10, 0, kXAtk), S(kRex, 2640, 256, 10, 0, kXAtk),
        S(kRex, 2688, 288, 10, 0, kXAtk),
        S(kRex, 2688, 544, 10, 0, kXAtk), S(kRex, 2736, 544, 10, 0, kXAtk),
        S(kRex, 2784, 544, 10, 0, kXAtk), S(kRex, 2832, 544, 10, 0, kXAtk),
        S(kRex, 2880, 576, 10, 0, kXAtk)}},
};
// clang-format on

class stages16to17Entries : public testing::TestWithParam<Block> {};

TEST_P(stages16to17Entries, AreTheDesignsFigures) {
    const Block& b = GetParam();
    // The figures in the table are pixels of the 960 x 640 design, so this suite runs on that
    // screen only. Other screens are covered by the formulas of the mission table.
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(b.planet, b.mission);
    // Has to follow the screen scope: the formations among the items are laid by the same builder,
    // and on another screen their entries would not match the figures.
    const std::vector<Entry> want = Entries(b.planet, b.items);
    const size_t first = static_cast<size_t>(b.first);
    // Guards the indexing in the loop. A block that reaches past the record means that a count is
    // wrong, and comparing its entries would tell nothing more.
    ASSERT_LE(first + want.size(), r.obsName.size());
    // Without this check a block that ends too early would pass, since the loop compares only what
    // the block lists. The end depends on the half in which the block begins: P16M1_opening starts
    // at 0 and must end at 72, P16M1_closing starts at 97 and must end at 147.
    if (b.whole) {
        const auto end =
            static_cast<size_t>(b.first < r.randomStartNum ? r.randomStartNum : r.numOfObs);
        EXPECT_EQ(first + want.size(), end) << "the items fill their segment";
    }
    for (size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE("entry " + std::to_string(first + k) + ", want " + Describe(want[k]));
        // Uses the strict comparison, as no tolerance is passed. An item left out or added in a
        // block shows up as a run of mismatches from that point on, because every later index is
        // then off.
        ExpectSame(EntryAt(r, first + k), want[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Entries,
                         testing::ValuesIn(kBlocks), [](const testing::TestParamInfo<Block>& info) {
                             return std::string(info.param.label);
                         });

// ---- what a mission keeps of the one before, at 960 x 640 ----

// Entries from.. of the earlier mission reappear as to.. of the later one, `dx` further right and
// at `speed` (0: the earlier speed).
struct Kept {
    const char* label;
    int32_t planet, earlier, later;
    // Two starts are needed because later missions insert entries. In P16M3_zigzag entries 74 to
    // 83 of mission 2 become 76 to 85 of mission 3, after two more fast robots were put in front
    // of them.
    int32_t from, to, count;
    // With both left at 0 the entries must reappear unchanged. P17M4_log_column_further_left uses
    // dx = -384, which takes the column from 1872 to 1488; P17M3_faster_chain uses speed 14 where
    // the earlier mission had 10. As 0 means unchanged, a speed of 0 cannot be asked for.
    double dx = 0, speed = 0;
};

void PrintTo(const Kept& k, std::ostream* os) {
    *os << k.label;
}

// clang-format off
const Kept kKept[] = {
    // planet 16
    {"P16M3_opening_to_the_cars",        16, 2, 3,   0,   0, 43},
    {"P16M3_columns_robots_and_Nimbet",  16, 2, 3,  52,  52, 20},
    {"P16M3_first_fast_robots",          16, 2, 3,  72,  72,  2},
    {"P16M3_zigzag",                     16, 2, 3,  74,  76, 10},
    {"P16M3_closing_to_the_prison",      16, 2, 3, 114, 127, 41},
    {"P16M3_walls_and_grid",             16, 2, 3, 156, 169, 17},
    {"P16M4_opening_to_the_zigzag",      16, 3, 4,   0,   0, 86},
    {"P16M4_closing_line_head",          16, 3, 4, 127, 138,  9},
    {"P16M4_row",                        16, 3, 4, 139, 150,  6},
    {"P16M4_line_prison_refill_walls",   16, 3, 4, 147, 160, 39},
    {"P16M5_opening_to_the_zigzag",      16, 4, 5,   3,   3, 83},
    {"P16M5_closing_to_the_prison",      16, 4, 5, 138, 152, 43},
    {"P16M5_walls_and_grid",             16, 4, 5, 182, 196, 17},
    {"P16M6_opening_to_the_zigzag",      16, 5, 6,   0,   0, 76},
    {"P16M6_V",                          16, 5, 6,  86,  96,  6},
    {"P16M6_closing_to_the_line",        16, 5, 6, 152, 162, 23},
    {"P16M6_line_tail",                  16, 5, 6, 177, 187,  2},
    {"P16M6_prison_refill_walls",        16, 5, 6, 179, 189, 25},
    {"P16M6_grid_walls_and_pencils",     16, 5, 6, 204, 218, 36},
    // planet 17
    {"P17M3_runs_and_pairs",             17, 2, 3,  15,  15, 14},
    {"P17M3_closing_two_runs",           17, 2, 3,  95, 107, 14},
    {"P17M3_faster_chain",               17, 2, 3, 116, 137,  9, 0,  14},
    {"P17M4_opening_to_the_first_pair",  17, 3, 4,   0,   0, 22},
    {"P17M4_lattice",                    17, 3, 4,  29,  35, 11},
    {"P17M4_log_column_further_left",    17, 3, 4,  48,  54,  7, -384},
    {"P17M4_Rex_trio_and_Vs",            17, 3, 4,  57,  66, 15},
    {"P17M4_closing_two_runs",           17, 3, 4, 107, 134, 14},
    {"P17M4_split_run_and_chain",        17, 3, 4, 130, 157, 16},
    {"P17M4_diagonal",                   17, 3, 4, 158, 185,  5},
    {"P17M5_wave_head",                  17, 4, 5,   0,   0,  2},
    {"P17M5_wave_tail_to_the_run",       17, 4, 5,   3,   3, 14},
    {"P17M5_run_around_its_Nimbet",      17, 4, 5,  18,  18,  9},
    {"P17M5_tight_run_around_its_Nimbet", 17, 4, 5, 28,  28,  5},
    {"P17M5_trio_ends",                  17, 4, 5,  34,  34,  7},
    {"P17M5_lattice_tail_to_the_column", 17, 4, 5,  42,  42, 19},
    {"P17M5_diagonal_to_the_trio",       17, 4, 5,  61,  63, 23},
    {"P17M5_fireBalls_and_chevron",      17, 4, 5,  85,  87,  9},
    {"P17M5_closing_to_the_second_run",  17, 4, 5, 134, 141,  8},
    {"P17M5_second_run_tail_to_chain",   17, 4, 5, 143, 150, 21},
    {"P17M5_chain",                      17, 4, 5, 165, 172,  5},
    {"P17M5_chain_tail_to_the_end",      17, 4, 5, 171, 178, 29},
    {"P17M6_opening",                    17, 5, 6,   0,   0, 96},
    {"P17M6_closing_to_the_scatter",     17, 5, 6, 141, 172, 66},
};
// clang-format on

class stages16to17Kept : public testing::TestWithParam<Kept> {};

// Compares two records and no written figures, so it proves only that the missions agree. The
// figures themselves are pinned where an entry first appears, in the table of blocks, and carried
// from there mission by mission.
TEST_P(stages16to17Kept, LaterMissionKeepsTheEntries) {
    const Kept& k = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord a = Build(k.planet, k.earlier);
    const LevelRecord b = Build(k.planet, k.later);
    // Both ranges are checked before the loop, as a count too large for either record would read
    // past its arrays.
    ASSERT_LE(static_cast<size_t>(k.from + k.count), a.obsName.size());
    ASSERT_LE(static_cast<size_t>(k.to + k.count), b.obsName.size());
    for (int32_t j = 0; j < k.count; ++j) {
        const size_t i = static_cast<size_t>(k.from + j), m = static_cast<size_t>(k.to + j);
        SCOPED_TRACE("entry " + std::to_string(i) + " becomes " + std::to_string(m));
        // A range that slipped into a random segment would compare two draws. It stops the test at
        // once, since the index arithmetic of the row is then wrong and the remaining comparisons
        // mean nothing.
        ASSERT_TRUE(Scripted(a, i) && Scripted(b, m));
        EXPECT_EQ(b.obsName[m], a.obsName[i]);
        EXPECT_EQ(b.obsType[m], a.obsType[i]);
        EXPECT_EQ(b.obsFrameRate[m], a.obsFrameRate[i]);
        // The shift is added to the earlier x, so a negative dx moves the entries nearer to the
        // screen and they arrive earlier.
        EXPECT_DOUBLE_EQ(b.obsX[m], a.obsX[i] + k.dx);
        EXPECT_DOUBLE_EQ(b.obsY[m], a.obsY[i]);
        // The table holds the speed as passed, a positive number, while the record holds it
        // negative. A row with speed 14 therefore wants -14, and a row with 0 wants the earlier
        // record's value as it stands.
        EXPECT_DOUBLE_EQ(b.obsSpeedX[m], k.speed != 0 ? -k.speed : a.obsSpeedX[i]);
        EXPECT_DOUBLE_EQ(b.obsRotateSpeed[m], a.obsRotateSpeed[i]);
        EXPECT_EQ(b.obsMoveTypeY[m], a.obsMoveTypeY[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Kept, testing::ValuesIn(kKept),
                         [](const testing::TestParamInfo<Kept>& info) {
                             return std::string(info.param.label);
                         });

// Every scripted entry of the later missions is either kept from the mission before or written
// out above: the two tables leave no entry unchecked.
TEST(stages16to17Coverage, EveryScriptedEntryIsChecked) {
    ScreenScope screen(960, 640);
    for (int32_t planet : {16, 17}) {
        // Missions 1 and 2 have no kept rows, so their blocks must cover them whole. From mission
        // 3 on the two tables share the work.
        for (int32_t mission = 1; mission <= 6; ++mission) {
            SCOPED_TRACE("mission " + std::to_string(planet) + "-" + std::to_string(mission));
            const LevelRecord r = Build(planet, mission);
            // One counter per entry, raised by each table row that covers it. The random segment's
            // counters are left at 0 and skipped at the end.
            std::vector<int> seen(r.obsName.size(), 0);
            for (const Block& b : kBlocks) {
                if (b.planet != planet || b.mission != mission) continue;
                const size_t n = Entries(planet, b.items).size();
                // The second condition keeps a block that is too long from writing past the
                // counters; that block fails in its own test with a clearer message.
                for (size_t k = 0; k < n && b.first + k < seen.size(); ++k) ++seen[b.first + k];
            }
            for (const Kept& k : kKept) {
                // Only the later mission of a kept row counts as covered by it. The earlier one
                // has to be covered by its own rows, or an error could be handed on without ever
                // meeting a written figure.
                if (k.planet != planet || k.later != mission) continue;
                for (int32_t j = 0; j < k.count; ++j) ++seen[static_cast<size_t>(k.to + j)];
            }
            for (size_t i = 0; i < seen.size(); ++i) {
                if (!Scripted(r, i)) continue;
                // 0 means an entry nobody compares, 2 or more that rows overlap. The opening of
                // P16M3 shows the pattern: kept 0 to 42, written 43 to 51, kept 52 to 73, written
                // 74 and 75, kept 76 to 85, written 86 to 96, and the segment starts at 97.
                EXPECT_EQ(seen[i], 1) << "entry " << i;
            }
        }
    }
}

// ---- what each mission is made of, as the design tallies it ----

struct Call {
    Form form;
    // The speed belongs to the key: the formation's entries are taken out of the speed tally under
    // the speed they were laid with. The same formation at two speeds therefore needs two rows,
    // such as DiagL at 10 and at 12 in P16M2.
    double speed;
    int count;
};

// The scripted segments' totals less what the formation calls hold are the single entries: by
// obstacle, by speed passed, by movement code and by rotation in degrees (960 x 640, so every
// speed and rotation is a whole number).
struct TallyCase {
    const char* label;
    int32_t planet, mission;
    std::vector<Call> calls;
    // These maps hold the single entries only, with the formations' entries already taken off.
    // Each of the four sorts the same entries by another trait, so within a row their counts add
    // up to the same number, 33 for P16M1.
    std::map<std::string, int> names;
    std::map<int, int> speeds, moves, degrees;
};

void PrintTo(const TallyCase& c, std::ostream* os) {
    *os << c.label;
}

struct Tally {
    std::map<std::string, int> names;
    std::map<int, int> speeds, moves, degrees;

    // A negative count takes entries out again, which is how the test removes what the formations
    // hold. A key seen for the first time starts at 0, so the order of adding and removing does
    // not matter.
    void Add(const Entry& e, int times) {
        names[e.name] += times;
        speeds[static_cast<int>(std::lround(e.speed))] += times;
        moves[e.move] += times;
        // Rounded and not cut, because the degrees come back from radians. A -5 that returns as
        // -4.9999999 would be counted as -4 by a plain cast.
        degrees[static_cast<int>(std::lround(e.degrees))] += times;
    }
};

// Drops the keys that cancelled out. The sofas of P17M2 come from its Vs alone: adding and
// removing them leaves the name with a 0, and that key would make the map differ from the table,
// which does not list sofas. Negative counts stay in, so a formation listed too often is seen.
template <typename K>
std::map<K, int> NonZero(const std::map<K, int>& m) {
    std::map<K, int> out;
    for (const auto& [k, n] : m)
        if (n != 0) out[k] = n;
    return out;
}

// clang-format off
const std::vector<Call> kP16M1Calls = {
    {HoleDown, 10, 6}, {DiagL, 10, 2}, {Wall3, 10, 2}, {DiagR, 10, 1}, {Wall7, 10, 1},
    {SnakeShoot, 10, 1}, {Mid, 10, 1}, {PBreak, 12, 1}};
// Mission 1's calls with two more: the faster diagonal at 12 and a second shooting grid, the one
// that ends the closing.
const std::vector<Call> kP16M2Calls = {
    {HoleDown, 10, 6}, {DiagL, 10, 2}, {DiagL, 12, 1}, {SnakeShoot, 10, 2}, {Wall3, 10, 2},
    {DiagR, 10, 1}, {Wall7, 10, 1}, {Mid, 10, 1}, {PBreak, 12, 1}};
// Two of the six columns with the hole at the bottom become columns with the hole in the middle. A
// V, a wall of five and a second wall of seven are new.
const std::vector<Call> kP16M3Calls = {
    {HoleDown, 10, 4}, {DiagL, 10, 2}, {DiagL, 12, 1}, {Wall7, 10, 2}, {SnakeShoot, 10, 2},
    {HoleMid, 10, 2}, {Wall3, 10, 2}, {DiagR, 10, 1}, {VDown, 10, 1}, {Mid, 10, 1},
    {PBreak, 12, 1}, {Wall5, 10, 1}};
// The V now runs at 12 where mission 3 had 10, and the arrow comes in twice, at 12 in the opening
// and at 10 in the finale. Mission 5 uses the same list, so a change here touches two rows of the
// tallies.
const std::vector<Call> kP16M4Calls = {
    {HoleDown, 10, 4}, {DiagL, 10, 2}, {DiagL, 12, 1}, {Wall7, 10, 2}, {SnakeShoot, 10, 2},
    {HoleMid, 10, 2}, {Arrow, 12, 1}, {Arrow, 10, 1}, {Wall3, 10, 2}, {DiagR, 10, 1},
    {VDown, 12, 1}, {Mid, 10, 1}, {PBreak, 12, 1}, {Wall5, 10, 1}};
std::vector<Call> P16M6Calls() {
    std::vector<Call> calls = kP16M4Calls;
    // Relies on HoleDown being the first row of mission 4's list; sorting that list differently
    // would raise the wrong count. The fifth column is the one at 1872, left of the walls.
    calls.front().count = 5;
    return calls;
}
// Serves missions 4 and 5, whose formations are the same; their tallies differ through single
// entries, above all ironPo and fireBalls that turn into Nimbets.
const std::vector<Call> kP17M4Calls = {
    {Wall3, 10, 1}, {Wall7, 10, 1}, {VDown, 10, 2}, {VUp, 10, 2}, {SnakeShoot, 10, 1},
    {Diag2M, 4, 1}, {Diag2M, 8, 1}, {Scattered1, 25, 1}};
std::vector<Call> P17M6Calls() {
    std::vector<Call> calls = kP17M4Calls;
    // The two slower scatters stand at the end of mission 6's opening. They are added to a copy,
    // so the list that missions 4 and 5 use keeps its length.
    calls.push_back({Scattered1, 12, 1});
    calls.push_back({Scattered2, 12, 1});
    return calls;
}

// A row can be checked by hand. P17M1 has 97 - 30 = 67 scripted entries; its wall of three holds 4
// and its wall of seven 8, which leaves 55. Each of the four maps in that row adds up to 55.
const TallyCase kTallies[] = {
    {"P16M1", 16, 1, kP16M1Calls,
     {{kTv, 12}, {kCar, 7}, {kRobot, 5}, {kTissue, 3}, {kWasher, 2}, {kBulb, 2}, {kNimbet, 1}, {kRefill, 1}},
     {{10, 31}, {20, 1}, {12, 1}},
     {{kNone, 16}, {kDrop, 9}, {kAlt, 4}, {kUp, 3}, {kSnake, 1}},
     {{0, 20}, {-5, 6}, {3, 6}, {-3, 1}}},
    {"P16M2", 16, 2, kP16M2Calls,
     {{kTv, 12}, {kCar, 9}, {kRobot, 9}, {kTissue, 5}, {kBulb, 4}, {kWasher, 2}, {kNimbet, 2}, {kRefill, 1}},
     {{10, 40}, {20, 3}, {12, 1}},
     {{kNone, 16}, {kDrop, 11}, {kAlt, 8}, {kUp, 5}, {kSnake, 2}, {kBig, 1}, {kBigAlt, 1}},
     {{0, 31}, {-5, 6}, {3, 6}, {-3, 1}}},
    {"P16M3", 16, 3, kP16M3Calls,
     {{kTv, 12}, {kRobot, 11}, {kCar, 9}, {kTissue, 4}, {kBulb, 3}, {kNimbet, 3}, {kWasher, 2}, {kRefill, 2}},
     {{10, 40}, {20, 5}, {12, 1}},
     {{kNone, 18}, {kDrop, 11}, {kAlt, 8}, {kUp, 5}, {kSnake, 2}, {kBig, 1}, {kBigAlt, 1}},
     {{0, 33}, {-5, 6}, {3, 6}, {-3, 1}}},
    {"P16M4", 16, 4, kP16M4Calls,
     {{kRobot, 13}, {kTv, 10}, {kCar, 9}, {kNimbet, 6}, {kBulb, 5}, {kTissue, 5}, {kWasher, 2}, {kRefill, 2}},
     {{10, 46}, {20, 5}, {12, 1}},
     {{kNone, 16}, {kDrop, 13}, {kAlt, 13}, {kUp, 5}, {kBig, 2}, {kBigAlt, 2}, {kSnake, 1}},
     {{0, 41}, {-5, 6}, {3, 4}, {-3, 1}}},
    {"P16M5", 16, 5, kP16M4Calls,
     {{kRobot, 15}, {kCar, 9}, {kTv, 8}, {kTissue, 6}, {kPencil, 6}, {kNimbet, 6}, {kBulb, 5}, {kWasher, 5},
      {kRefill, 2}},
     {{10, 41}, {12, 16}, {20, 5}},
     {{kNone, 24}, {kDrop, 15}, {kAlt, 13}, {kUp, 5}, {kBig, 2}, {kBigAlt, 2}, {kSnake, 1}},
     {{0, 49}, {3, 8}, {-5, 4}, {-3, 1}}},
    {"P16M6", 16, 6, P16M6Calls(),
     {{kRobot, 15}, {kWasher, 13}, {kCar, 9}, {kTv, 8}, {kPencil, 8}, {kNimbet, 6}, {kTissue, 5}, {kBulb, 4},
      {kSofa, 3}, {kRefill, 1}},
     {{10, 51}, {12, 16}, {20, 5}},
     {{kNone, 24}, {kDrop, 15}, {kAlt, 13}, {kBig, 7}, {kBigAlt, 7}, {kUp, 5}, {kSnake, 1}},
     {{0, 49}, {3, 18}, {-5, 4}, {-3, 1}}},
    {"P17M1", 17, 1, {{Wall3, 10, 1}, {Wall7, 10, 1}},
     {{kIronPo, 28}, {kRex, 11}, {kLog, 11}, {kNimbet, 5}},
     {{20, 8}, {10, 47}},
     {{kNone, 19}, {kSnake, 25}, {kXAtk, 11}},
     {{0, 50}, {3, 5}}},
    {"P17M2", 17, 2, {{Wall3, 10, 1}, {Wall7, 10, 1}, {VDown, 10, 1}, {VUp, 10, 2}},
     {{kIronPo, 28}, {kRex, 13}, {kLog, 14}, {kRock, 6}, {kNimbet, 5}},
     {{20, 8}, {10, 58}},
     {{kNone, 28}, {kSnake, 25}, {kXAtk, 13}},
     {{0, 58}, {3, 5}, {5, 3}}},
    {"P17M3", 17, 3,
     {{Wall3, 10, 1}, {Wall7, 10, 1}, {VUp, 10, 2}, {VDown, 10, 2}, {SnakeShoot, 10, 1}, {Diag2M, 8, 1}},
     {{kIronPo, 27}, {kRex, 18}, {kLog, 18}, {kRock, 8}, {kNimbet, 6}, {kRefill, 1}},
     {{20, 8}, {10, 50}, {14, 20}},
     {{kNone, 27}, {kSnake, 30}, {kAlt, 3}, {kXAtk, 18}},
     {{0, 68}, {3, 7}, {5, 3}}},
    {"P17M4", 17, 4, kP17M4Calls,
     {{kIronPo, 27}, {kLog, 18}, {kRex, 16}, {kFire, 15}, {kRock, 8}, {kNimbet, 7}, {kWheel, 3}, {kRefill, 1}},
     {{10, 48}, {20, 27}, {14, 20}},
     {{kSnake, 42}, {kNone, 27}, {kXAtk, 16}, {kAlt, 10}},
     {{0, 85}, {3, 7}, {5, 3}}},
    {"P17M5", 17, 5, kP17M4Calls,
     {{kIronPo, 23}, {kLog, 18}, {kRex, 16}, {kNimbet, 15}, {kFire, 13}, {kRock, 7}, {kWheel, 3}, {kRefill, 2}},
     {{10, 50}, {20, 27}, {14, 20}},
     {{kSnake, 42}, {kNone, 29}, {kXAtk, 16}, {kAlt, 10}},
     {{0, 87}, {3, 7}, {5, 3}}},
    {"P17M6", 17, 6, P17M6Calls(),
     {{kRex, 41}, {kIronPo, 23}, {kLog, 18}, {kNimbet, 16}, {kFire, 13}, {kRock, 7}, {kWheel, 3}, {kRefill, 2}},
     {{10, 75}, {20, 27}, {14, 20}, {54, 1}},
     {{kSnake, 42}, {kXAtk, 41}, {kNone, 29}, {kAlt, 11}},
     {{0, 113}, {3, 7}, {5, 3}}},
};
// clang-format on

class stages16to17Tally : public testing::TestWithParam<TallyCase> {};

// Works from totals, so it does not notice an entry in the wrong place; the entry tables do that.
// What it adds is a second, independent count that a slip made both in a block and in the mission
// would have to match as well.
TEST_P(stages16to17Tally, SinglesAreTheDesignsTallies) {
    const TallyCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    Tally t;
    for (size_t i = 0; i < r.obsName.size(); ++i)
        if (Scripted(r, i)) t.Add(EntryAt(r, i), 1);
    // The formations are laid at x = 0 because no position enters the tally; name, speed, movement
    // and rotation do. Expanding each row once and removing it count times gives the same result
    // as laying it again for each call.
    for (const Call& call : c.calls)
        for (const Entry& e : Expand(c.planet, call.form, 0, call.speed)) t.Add(e, -call.count);
    EXPECT_EQ(NonZero(t.names), c.names);
    EXPECT_EQ(NonZero(t.speeds), c.speeds);
    EXPECT_EQ(NonZero(t.moves), c.moves);
    EXPECT_EQ(NonZero(t.degrees), c.degrees);
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Tally, testing::ValuesIn(kTallies),
                         [](const testing::TestParamInfo<TallyCase>& info) {
                             return std::string(info.param.label);
                         });

// ---- entries that share a point ----

// The entries stand on the first one's point; `motion`: with its speed, rotation and movement too.
struct OnePoint {
    const char* label;
    int32_t planet, mission;
    // Indices in rising order. The first is the one the others are compared with, and the last
    // serves as the bound that is asserted, so an unsorted list would leave a larger index
    // unguarded.
    std::vector<size_t> entries;
    // False means that speed, rotation and movement are not compared, not that they must differ. A
    // fireBall laid on a Rex shares its point at the start only, since it moves at 20 and the Rex
    // at 10.
    bool motion;
};

void PrintTo(const OnePoint& p, std::ostream* os) {
    *os << p.label;
}

// These entries coincide by design, so a builder that merged or nudged apart equal positions would
// fail here. In P16M6 the tight cluster puts three entries at 1920 and four at 2016, all at a
// height of 320.
const OnePoint kOnePoint[] = {
    {"P16M1_robot_on_a_column_top", 16, 1, {51, 55}, false},
    {"P16M1_second_robot_on_a_column_top", 16, 1, {56, 60}, false},
    {"P16M1_two_walls_of_three", 16, 1, {139, 143}, true},
    {"P16M1_two_walls_of_three_last", 16, 1, {142, 146}, true},
    {"P16M2_robot_on_a_column_top", 16, 2, {57, 61}, false},
    {"P16M3_robot_on_a_column_top", 16, 3, {62, 66}, false},
    {"P16M4_Nimbet_on_the_top_washer", 16, 4, {156, 157}, true},
    {"P16M4_Nimbet_on_the_bottom_washer", 16, 4, {158, 159}, true},
    {"P16M4_arrow_on_the_lines_end", 16, 4, {100, 101}, false},
    {"P16M5_Nimbet_on_the_top_washer", 16, 5, {170, 171}, true},
    {"P16M6_cluster_at_2W", 16, 6, {103, 106, 107}, true},
    {"P16M6_cluster_at_2_1W", 16, 6, {104, 105, 108, 109}, true},
    {"P17M1_run_and_wall", 17, 1, {23, 31}, false},
    {"P17M2_Nimbet_and_log", 17, 2, {19, 30}, false},
    {"P17M2_asteroid_and_wall", 17, 2, {29, 35}, false},
    {"P17M2_two_logs_of_the_column", 17, 2, {44, 47}, true},
    {"P17M3_ironPo_and_Rex", 17, 3, {1, 8}, false},
    {"P17M3_two_logs_of_the_column", 17, 3, {51, 54}, true},
    {"P17M3_log_and_Rex", 17, 3, {52, 55}, false},
    {"P17M4_two_logs_of_the_column", 17, 4, {57, 60}, true},
    {"P17M4_fireBall_on_the_Rex", 17, 4, {30, 32}, false},
    {"P17M5_log_on_the_refill", 17, 5, {56, 61}, false},
    {"P17M5_ironPo_and_Rex", 17, 5, {1, 8}, false},
    {"P17M6_two_identical_logs", 17, 6, {57, 60}, true},
    {"P17M6_log_on_the_refill", 17, 6, {56, 61}, false},
};

class stages16to17OnePoint : public testing::TestWithParam<OnePoint> {};

TEST_P(stages16to17OnePoint, EntriesStaySeparate) {
    const OnePoint& p = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(p.planet, p.mission);
    const size_t i = p.entries.front();
    ASSERT_LT(p.entries.back(), r.obsName.size());
    for (size_t m : p.entries) {
        SCOPED_TRACE("entry " + std::to_string(m) + " against " + std::to_string(i));
        // Exact equality, where other tests allow a few last places: the pairs are meant to stand
        // on one point, so no difference at all is accepted on the design screen.
        EXPECT_EQ(r.obsX[m], r.obsX[i]);
        EXPECT_EQ(r.obsY[m], r.obsY[i]);
        if (p.motion) {
            EXPECT_EQ(r.obsSpeedX[m], r.obsSpeedX[i]);
            EXPECT_EQ(r.obsRotateSpeed[m], r.obsRotateSpeed[i]);
            EXPECT_EQ(r.obsMoveTypeY[m], r.obsMoveTypeY[i]);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17OnePoint,
                         testing::ValuesIn(kOnePoint),
                         [](const testing::TestParamInfo<OnePoint>& info) {
                             return std::string(info.param.label);
                         });

// ---- formation ends are whole pixels on a screen with fractions ----

// Entries from..to stand `offset` right of the anchor entry's x cut to a whole pixel: the
// formation ending on the anchor handed back that cut x.
struct Anchor {
    const char* label;
    int32_t planet, mission;
    // The anchor is the entry on which the formation ends, in most rows directly before from. The
    // range includes to, so a single follower has from and to equal. In P16M5 three rows share
    // anchor 228, as the pencils and the arrow all start from the same wall.
    size_t anchor, from, to;
    // Negative when the followers stand back from the formation's end, as the log columns do: -0.5
    // puts them half a screen left of it.
    double offset;       // screen widths
    bool disXM = false;  // and disXM further
};

void PrintTo(const Anchor& a, std::ostream* os) {
    *os << a.label;
}

// clang-format off
const Anchor kAnchors[] = {
    {"P16M1_grid_beyond_the_wall",          16, 1,  19,  20,  20,  0,    true},
    {"P16M6_grid_beyond_the_wall",          16, 6,  19,  20,  20,  0,    true},
    {"P16M4_arrow_after_the_closing_wall",  16, 4, 212, 213, 213,  0.3},
    {"P16M5_pencils_by_the_closing_wall",   16, 5, 228, 229, 230,  0},
    {"P16M5_arrow_and_its_pencils",         16, 5, 228, 231, 231,  0.3},
    {"P16M5_last_pencils",                  16, 5, 228, 238, 239,  0.3},
    {"P17M1_run_after_the_wall_of_three",   17, 1,  12,  13,  13,  0.1},
    {"P17M1_log_column_before_the_wall",    17, 1,  34,  35,  40, -0.5},
    {"P17M2_log_column_before_the_wall",    17, 2,  40,  41,  47, -0.2},
    {"P17M3_log_column_and_two_Rex",        17, 3,  47,  48,  56, -0.1},
    {"P17M3_V_down_from_the_V_up",          17, 3, 151, 152, 152,  0},
    {"P17M4_trio_from_the_V",               17, 4,  80,  81,  81,  0},
    {"P17M4_V_down_from_the_V_up",          17, 4, 178, 179, 179,  0},
    {"P17M5_log_column_before_the_wall",    17, 5,  53,  54,  62, -0.1},
    {"P17M5_fireBall_from_the_V",           17, 5,  82,  83,  83,  0},
    {"P17M6_far_Nimbet_beyond_the_scatter", 17, 6, 115, 116, 116,  8},
};
// clang-format on

class stages16to17WholePixels : public testing::TestWithParam<Anchor> {};

TEST_P(stages16to17WholePixels, TakenResultIsTheCutX) {
    const Anchor& a = GetParam();
    // On the design screen 1.7 W is 1632 and cutting it changes nothing. On this one it is 2267.8,
    // so a script that carried the exact end on, without the cut, gives a different x and fails.
    ScreenScope screen(1334, 750);
    const LevelRecord r = Build(a.planet, a.mission);
    const ObsValuesSelector vs;
    // In every row the anchor lies before from and from does not pass to, so this one bound covers
    // all the reads below.
    ASSERT_LT(a.to, r.obsX.size());
    const double exact = r.obsX[a.anchor];
    // Without a fraction the exact and the cut x are the same and the comparison would pass either
    // way. Asserting the fraction keeps a changed spacing from silently emptying the test.
    ASSERT_NE(exact, std::trunc(exact)) << "the anchor keeps its fraction";
    // Added after the cut, so the offset keeps its own fraction: 0.3 of 1334 is 400.2. The
    // followers need not stand on whole pixels; only the end they were measured from does.
    const double offset = a.offset * vs.screenWFull() + (a.disXM ? vs.disXM() : 0);
    for (size_t i = a.from; i <= a.to; ++i)
        EXPECT_DOUBLE_EQ(r.obsX[i], std::trunc(exact) + offset) << "entry " << i;
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17WholePixels,
                         testing::ValuesIn(kAnchors),
                         [](const testing::TestParamInfo<Anchor>& info) {
                             return std::string(info.param.label);
                         });

// ---- the planet table ----

TEST(stages16to17PlanetTable, IndexesFifteenAndSixteenArePlanetsSixteenAndSeventeen) {
    // The table counts from 0 and planets from 1, so planet 16 is index 15. The cast yields null
    // for any other script class. The temporary that owns the script lives until the end of the
    // statement, long enough for the comparison.
    EXPECT_NE(dynamic_cast<StageSixteen*>(MakeLevelScript(15).get()), nullptr);
    EXPECT_NE(dynamic_cast<StageSeventeen*>(MakeLevelScript(16).get()), nullptr);
}

TEST(stages16to17PlanetTable, FreshScriptsHoldNothingAndCleanUp) {
    StageSixteen sixteen;
    StageSeventeen seventeen;
    // Called before anything was built, so cleaning up must cope with an empty record and leave it
    // empty.
    sixteen.CleanUp();
    seventeen.CleanUp();
    EXPECT_EQ(sixteen.alienCount(), 0);
    EXPECT_EQ(seventeen.numOfObs(), 0);
    EXPECT_TRUE(sixteen.obsName().empty());
    EXPECT_TRUE(seventeen.obsX().empty());
}

// ---- art ----

std::optional<std::vector<engine::AtlasRegion>> Regions(const std::string& descriptor) {
    // The descriptors are read from the build's output directory, so the art targets must have
    // been built before this suite can pass.
    const std::string path = std::string(QF_BUILD_DIR) + "/assets/" + descriptor;
    std::ifstream in(path, std::ios::binary);
    // An absent file gives no value, which the caller can tell from an atlas that was read but
    // lacks the wanted region. The first points to the build, the second to a wrong name.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return engine::TextureAtlas::ParseDescriptor(text.str());
}

// Matches the whole name, letter case and folder prefix included, so a region filed as
// special/x001 is not found under x001.
bool HasRegion(const std::vector<engine::AtlasRegion>& regions, const std::string& name) {
    return std::any_of(regions.begin(), regions.end(),
                       [&](const engine::AtlasRegion& r) { return r.name == name; });
}

// Takes the mission rows without the screens; both of its tests run on the design screen only.
class stages16to17Art : public testing::TestWithParam<MissionCase> {};

// Every entry, the random ones of three draws included, names art of its atlas and has the kind
// and frame rate of its name; every attacker's bullet has art too.
TEST_P(stages16to17Art, EveryNameAndBulletHasArt) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    const auto item = Regions("itemAtlasXml.xml");
    const auto planet = Regions("stage" + std::to_string(c.planet) + "AtlasXml.xml");
    // Both are needed whichever mission runs, as common obstacles and aliens come from the item
    // atlas and the planet's own art from its stage atlas. It also makes the dereferences in the
    // loop valid.
    ASSERT_TRUE(item && planet) << "the generated atlases are missing from the build";
    // Random entries pick their names by draw, so a single build might never show a name without
    // art. Three fixed seeds widen the choice and still fail the same way on each run.
    for (uint64_t seed : {1u, 2u, 3u}) {
        engine::Random::Seed(seed);
        const LevelRecord r = Build(c.planet, c.mission);
        for (size_t i = 0; i < r.obsName.size(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
            const std::string& name = r.obsName[i];
            const int32_t kind = r.obsType[i];
            EXPECT_EQ(kind, KindOf(name, kArt));
            EXPECT_EQ(r.obsFrameRate[i], FrameRateOf(name, kArt));
            // The kind decides where to look: kind 2 in the item atlas under special/, kinds 3 and
            // 6 in the planet's atlas, the remaining kinds, aliens among them, in the item atlas.
            // The ironPo, kind 3, must therefore be st17_obs_special_1_001 in stage17AtlasXml.xml.
            const bool found = kind == 2 ? HasRegion(*item, "special/" + name + "001")
                               : kind == 3 || kind == 6 ? HasRegion(*planet, name + "001")
                                                        : HasRegion(*item, name + "001");
            EXPECT_TRUE(found) << "no art";
            if (kind == 6) {
                // The bullet's name is built from its attacker's: b_ in front, so that of the Rex
                // is b_st17_obs_special_2_001. An attacker added to a planet needs this second
                // region as well.
                EXPECT_TRUE(HasRegion(*planet, "b_" + name + "001")) << "no bullet art";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlanetsSixteenAndSeventeen, stages16to17Art, testing::ValuesIn(kMissions),
                         [](const testing::TestParamInfo<MissionCase>& info) {
                             return std::string(info.param.label);
                         });

// Planet 16's attackers shoot down from the top, up from the bottom or beside them; planet 17's
// Rex shoot leftwards. The random segment places them as the planet table says.
TEST_P(stages16to17Art, AttackersShootTheirWay) {
    const MissionCase& c = GetParam();
    ScreenScope screen(960, 640);
    const LevelRecord r = Build(c.planet, c.mission);
    for (size_t i = 0; i < r.obsName.size(); ++i) {
        // Kind 6 is what marks an attacker: the robot and the car on planet 16, the Rex on planet
        // 17. Everything else may rotate and move as it likes.
        if (r.obsType[i] != 6) continue;
        SCOPED_TRACE("entry " + std::to_string(i) + " " + r.obsName[i]);
        EXPECT_EQ(r.obsRotateSpeed[i], 0);
        const int32_t move = r.obsMoveTypeY[i];
        if (c.planet == 17) {
            // Holds for scripted and drawn Rex alike, so planet 17 needs no look at the segment.
            EXPECT_EQ(move, kXAtk);
        } else if (!Scripted(r, i)) {
            // A drawn attacker of planet 16 must drop its shots; the two other ways are open to
            // scripted entries only.
            EXPECT_EQ(move, kDrop);
        } else {
            EXPECT_TRUE(move == kDrop || move == kUp || move == kNone) << move;
            if (move == kUp) {
                // 0.9 * 640 is 576, the height of the cars in the zigzag. Shots that rise need the
                // screen above them, so a scripted attacker of this sort placed higher up fails.
                EXPECT_EQ(r.obsY[i], 0.9 * 640) << "rising shots from the bottom";
            }
            if (move == kNone) {
                // The record's speed is negative, so this is the 20 of the fast line at 0.7 H. A
                // robot at the usual speed with movement 0 would fail here, which catches a
                // movement code that was forgotten.
                EXPECT_EQ(r.obsSpeedX[i], -20) << "only the fast robots";
            }
        }
    }
}

}  // namespace
}  // namespace stages1617
