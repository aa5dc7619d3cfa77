/*
 * Appends ready-made formations and random runs of obstacles to eight parallel lists that belong
 * to the caller, where one index describes one obstacle across all eight. A formation calls Begin
 * to fix the start x and speed, places its entries with Put or PutStage, and returns End, the x of
 * the last entry placed. Each placement pairs AddObsValue, which fills five lists, with
 * SelectObstacle, which fills the other three; one without the other would shift the lists against
 * each other. RandomObstacle instead goes through AppendRandomEntry, which fills all eight itself.
 * For planet obstacles, the current stage number and a fixed table decide kind, movement, turning
 * and frame rate.
 */
#include "gSelector/PatternSelector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "AssetNames.h"
#include "Quillfen.h"
#include "engine/Numbers.h"
#include "engine/Random.h"

namespace {

// Rotation constants and random turns are in degrees, while obsRotateSpeed holds radians, so each
// value passes through here once: 180 becomes pi.
double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// Kind, movement, turning, frame rate and random-segment frame rate of the forty planet
// obstacles, planet by planet, pool numbers 1 and 2.
// clang-format off
using Cell = PatternSelector::StageCell;
// The catalogue's getters are not constexpr and can't fill a constexpr table, so the codes are
// repeated here. They must stay equal to stageID(), stageSpecialID() and attackID(), or the
// comparison in FrameRate would fail to match.
constexpr int32_t kStage = 3, kStageSpecial = 5, kAttack = 6;
// Movement codes go from the table into obsMoveTypeY unchanged, both in formations and in random
// runs.
constexpr int32_t kNone = 0, kDrop = 2, kXAtk = 3, kUp = 7;
// StageTable finds a row by planet minus one and a column by pool number minus one, so the order
// of the rows matters. Planet 12, number 1 is row 11, column 0: an attack kind with movement 3,
// frame rate 1 in a formation and 2 in a random run.
constexpr std::array<std::array<Cell, 2>, 20> kStageTable{{
    // 1 hat | coconut
    {{{kStage,        kNone, true,   8,  8}, {kStage,        kNone, false,  8,  8}}},
    // 2 native | skull
    {{{kStage,        kNone, false,  8,  8}, {kStage,        kNone, true,   8,  8}}},
    // 3 rainbow | ballFairy
    {{{kStage,        kNone, false,  8,  8}, {kStage,        kNone, true,   8,  8}}},
    // 4 dancingFlower | bigFlower
    {{{kStageSpecial, kNone, false,  8,  8}, {kAttack,       kDrop, false,  8,  8}}},
    // 5 bottle | catus
    {{{kStage,        kNone, false,  8,  8}, {kAttack,       kXAtk, false,  8,  8}}},
    // 6 xMasTree | santaAlien
    {{{kAttack,       kXAtk, false,  8,  8}, {kStage,        kNone, true,   8,  8}}},
    // 7 atkRacoon | tOffRacoon
    {{{kAttack,       kDrop, false,  8,  8}, {kStageSpecial, kNone, false,  8,  8}}},
    // 8 snowwoman | frozenMan
    {{{kStage,        kNone, false,  1,  1}, {kStage,        kNone, true,   8,  8}}},
    // 9 atkBird | yatti
    {{{kAttack,       kXAtk, false,  8,  8}, {kStage,        kNone, true,   8,  8}}},
    // 10 disappearBall | shit
    {{{kStage,        kNone, true,   8,  8}, {kStage,        kNone, false,  8,  8}}},
    // 11 whisky | eggPlant
    {{{kStageSpecial, kNone, false,  8,  8}, {kStageSpecial, kNone, false,  8,  8}}},
    // 12 fireOct | fireBird
    {{{kAttack,       kXAtk, false,  1,  2}, {kStageSpecial, kNone, false,  8,  8}}},
    // 13 meltingT | sleepingA
    {{{kStage,        kNone, false,  8,  8}, {kStage,        kNone, false,  8,  8}}},
    // 14 tube | roach
    {{{kStage,        kNone, false,  8,  8}, {kStage,        kNone, true,  15, 15}}},
    // 15 gem | volcano
    {{{kStage,        kNone, false,  8,  8}, {kAttack,       kUp,   false,  1,  2}}},
    // 16 robot | car
    {{{kAttack,       kDrop, false,  8,  8}, {kAttack,       kDrop, false,  1,  1}}},
    // 17 ironPo | Rex
    {{{kStage,        kNone, true,   1,  1}, {kAttack,       kXAtk, false,  8,  8}}},
    // 18 irAlien | dogFish
    {{{kStage,        kNone, true,   8,  8}, {kStage,        kNone, false,  8,  8}}},
    // 19 snail | grandMa
    {{{kStageSpecial, kNone, false,  8,  8}, {kStageSpecial, kNone, false,  8,  8}}},
    // 20 roboE | Vorgak
    {{{kAttack,       kXAtk, false,  8,  8}, {kAttack,       kDrop, false,  1,  1}}},
}};
// clang-format on

}  // namespace

// Stores the addresses of the caller's lists, not copies, so the lists must outlive this object or
// be dropped with CleanUp first. Several fields are initialised from os, which therefore has to be
// declared ahead of them in the class, as members are built in declaration order. Until SetValues
// is called, the planet prefix is that of planet 1.
PatternSelector::PatternSelector(std::vector<double>& obsX, std::vector<double>& obsY,
                                 std::vector<double>& obsSpeedX,
                                 std::vector<double>& obsRotateSpeed, std::vector<int32_t>& obsType,
                                 std::vector<int32_t>& obsMoveTypeY,
                                 std::vector<int32_t>& obsFrameRate,
                                 std::vector<std::string>& obsName)
    : obsX(&obsX),
      obsY(&obsY),
      obsSpeedX(&obsSpeedX),
      obsRotateSpeed(&obsRotateSpeed),
      obsType(&obsType),
      obsMoveTypeY(&obsMoveTypeY),
      obsFrameRate(&obsFrameRate),
      obsName(&obsName),
      screenHeight(Quillfen::screenHeight),
      numRegularObs(os.numRegularObs()),
      numSpecialObs(os.numSpecialObs()),
      numStageObs(os.numStageObs()),
      numUniverseObs(os.numUniverseObs()),
      obstacle_regular(os.obstacle_regular()),
      obstacle_special(os.obstacle_special()),
      obstacle_universe(os.obstacle_universe_1()),
      obstacle_stage(os.obstacle_stage(1)) {
}

// Switches the planet and the pools. stageNum picks the table row and obstacle_stage supplies the
// name, so both must describe the same planet, or one planet's name would get another's behaviour.
// The pool sizes affect only the draws of random runs; formations are bounded by the catalogue's
// own sizes.
void PatternSelector::SetValues(int32_t stageNum, int32_t numRegularObs, int32_t numSpecialObs,
                                int32_t numStageObs, int32_t numUniverseObs,
                                const std::string& obstacle_regular,
                                const std::string& obstacle_special,
                                const std::string& obstacle_universe,
                                const std::string& obstacle_stage) {
    // The parameters hide fields of the same name, so without this-> each assignment would only
    // copy a parameter onto itself.
    this->stageNum = stageNum;
    this->numRegularObs = numRegularObs;
    this->numSpecialObs = numSpecialObs;
    this->numStageObs = numStageObs;
    this->numUniverseObs = numUniverseObs;
    this->obstacle_regular = obstacle_regular;
    this->obstacle_special = obstacle_special;
    this->obstacle_universe = obstacle_universe;
    this->obstacle_stage = obstacle_stage;
}

// Both numbers are clamped, so planet 25 reads the row of planet 20 and pool number 0 reads column
// 1. The reference points into a constant table and stays valid.
const PatternSelector::StageCell& PatternSelector::StageTable(int32_t planet, int32_t poolNumber) {
    const auto p = static_cast<size_t>(std::clamp(planet, 1, 20) - 1);
    const auto n = static_cast<size_t>(std::clamp(poolNumber, 1, 2) - 1);
    return kStageTable[p][n];
}

// Asks the catalogue rather than the fields of the same name, so a size passed to SetValues can't
// let a number through that the catalogue lacks. The planet kinds 3, 5 and 6 share the last line.
int32_t PatternSelector::CataloguePoolSize(int32_t kind) const {
    if (kind == os.regularID()) return os.numRegularObs();
    if (kind == os.specialID()) return os.numSpecialObs();
    if (kind == os.universeID()) return os.numUniverseObs();
    return os.numStageObs();
}

// Reads the prefixes last given to SetValues. Kinds 3, 5 and 6 fall through to the planet prefix.
const std::string& PatternSelector::Prefix(int32_t kind) const {
    if (kind == os.regularID()) return obstacle_regular;
    if (kind == os.specialID()) return obstacle_special;
    if (kind == os.universeID()) return obstacle_universe;
    return obstacle_stage;
}

int32_t PatternSelector::FrameRate(int32_t kind, int32_t n) const {
    // Numbers 8 and 10 are the traffic light and the light bulb in the catalogue; the rest of the
    // regular pool runs at 8.
    if (kind == os.regularID()) return (n == 8 || n == 10) ? 1 : 8;
    // A planet obstacle selected as the kind the planet table gives it takes the table's rate.
    if (kind == os.stageID() || kind == os.stageSpecialID() || kind == os.attackID()) {
        const StageCell& cell = StageTable(stageNum, n);
        // The table's rate holds only for the table's own kind. Planet 8, number 1 is listed as
        // kind 3 with rate 1, so asking for it as kind 6 gives the general 8 instead.
        if (cell.kind == kind) return cell.frameRate;
    }
    return 8;
}

// Appends name, kind and frame rate, the three lists AddObsValue leaves alone. For an alien kind
// the pool number is ignored.
void PatternSelector::SelectObstacle(int32_t /*count*/, int32_t kind, int32_t poolNumber) {
    if (!Bound()) return;
    std::string name;
    // Only the alien kinds keep this rate; a pooled kind overwrites it below.
    int32_t frameRate = 15;
    if (kind == os.alienID_b()) {
        name = os.alien_boy();
    } else if (kind == os.alienID_g()) {
        name = os.alien_girl();
    } else if (kind == os.alienID_p()) {
        name = os.alien_prison();
    } else if (kind >= os.regularID() && kind <= os.attackID()) {
        // Clamping comes before both the name and the frame rate, so the two agree on the
        // obstacle: regular number 12 becomes 10 in each.
        const int32_t n = std::clamp(poolNumber, 1, CataloguePoolSize(kind));
        name = AssetNames::obstacles::RunName(Prefix(kind), n);
        frameRate = FrameRate(kind, n);
    } else {
        // An unknown kind appends nothing. A caller that pairs this with AddObsValue must pass a
        // known kind, or five lists would grow and three would not.
        return;
    }
    obsName->push_back(std::move(name));
    obsType->push_back(kind);
    obsFrameRate->push_back(frameRate);
}

// Appends position, speed, movement and turning, the other half of an entry. The count and the
// spare value are accepted but have no effect.
void PatternSelector::AddObsValue(int32_t /*count*/, double x, double y, double speed,
                                  double /*spare*/, double rotation, int32_t movement) {
    if (!Bound()) return;
    obsX->push_back(x);
    obsY->push_back(y);
    // Callers pass a speed of 5 and the list receives -5. AppendRandomEntry writes its speeds
    // already negated, so both routes store the same sign.
    obsSpeedX->push_back(-speed);
    obsMoveTypeY->push_back(movement);
    obsRotateSpeed->push_back(Radians(rotation));
}

// Appends a complete entry from a pool number alone. On planet 4, number 2 becomes kind 6 with
// movement 2 and no turning, as its table cell says.
void PatternSelector::SelectStageObstacle(int32_t count, int32_t poolNumber, double x, double y,
                                          double speed) {
    const StageCell& cell = StageTable(stageNum, poolNumber);
    // The kind comes from the cell, so FrameRate finds a match and uses the cell's frame rate.
    SelectObstacle(count, cell.kind, poolNumber);
    AddObsValue(count, x, y, speed, 0, cell.turning ? vs.rotateM() : vs.rotateNo(), cell.movement);
}

// Appends one entry for each index from start up to but not including end, and none if end is not
// above start. Entries form groups that begin again at firstX, each spread out along x at random
// heights.
int32_t PatternSelector::RandomObstacle(int32_t count, int32_t start, int32_t end, double firstX,
                                        double spread, double leastGap) {
    // The previous x is the one this call appended last, never read back from the list.
    double x = firstX;
    for (int64_t a = start; Bound() && a < end; ++a) {
        // With start 5 and end 25, indexes 5, 10 and 20 sit at firstX and the others step on from
        // the entry before. The first group is thus shorter when start is not a multiple of ten.
        if (a == start || a % 10 == 0) {
            x = firstX;
        } else {
            // leastGap is added after scaling, so it is the smallest step. With spread 100 and
            // leastGap 50, a draw of 0.5 moves x by 100.
            x += engine::Random::Next() * spread + leastGap;
        }
        const double y = engine::Random::Next() * screenHeight;
        AppendRandomEntry(x, y);
    }
    // The total comes from the arguments, not from the length of a list: count 30 with start 5 and
    // end 25 gives 50. Widening to 64 bits first keeps the subtraction from overflowing for any
    // pair of 32-bit bounds.
    return engine::ToInt32(static_cast<double>(int64_t{count} + (int64_t{end} - int64_t{start})));
}

// Picks a pool, then a number in it, then the behaviour, and appends to all eight lists. It
// doesn't check Bound() itself; the loop in RandomObstacle does so before each call.
void PatternSelector::AppendRandomEntry(double x, double y) {
    // Draws below 1 give 0 to 20, and the limits below split these 21 values into 5 regular, 3
    // special, 6 planet and 7 universe.
    const auto pool = static_cast<int32_t>(std::floor(engine::Random::Next() * 21));
    int32_t kind;
    int32_t size;
    if (pool <= 4) {
        kind = os.regularID();
        size = numRegularObs;
    } else if (pool <= 7) {
        kind = os.specialID();
        size = numSpecialObs;
    } else if (pool <= 13) {
        kind = os.stageID();
        size = numStageObs;
    } else {
        kind = os.universeID();
        size = numUniverseObs;
    }
    // Rounding up gives numbers from 1: with size 10, a draw of 0.34 becomes 3.4 and then 4.
    const auto drawn = static_cast<int32_t>(std::ceil(engine::Random::Next() * size));
    // A draw of exactly 0 still names the pool's first obstacle.
    const int32_t n = std::clamp(drawn, 1, CataloguePoolSize(kind));
    // Taken while kind still names the pool; the planet branch below may replace it with the kind
    // from the table.
    const std::string name = AssetNames::obstacles::RunName(Prefix(kind), n);

    int32_t movement = vs.movementY_None();
    // Special and universe obstacles keep this rate; the other two pools set their own.
    int32_t frameRate = 8;
    double speed;
    double rotation = 0;
    if (kind == os.regularID()) {
        // speedXM is the least magnitude and the draw adds to it. The minus sign is needed here
        // because these values don't pass through AddObsValue.
        speed = -(engine::Random::Next() * vs.speedXExL() + vs.speedXM());
        // Numbers 3, 5 and 8, the fireball, the fridge and the traffic light, don't turn. The
        // others get up to 4 degrees, converted before storing.
        if (n != 3 && n != 5 && n != 8) rotation = Radians(engine::Random::Next() * 4);
        frameRate = FrameRate(kind, n);
    } else if (kind == os.specialID()) {
        speed = -(engine::Random::Next() * vs.speedXL() + vs.speedXM());
    } else if (kind == os.universeID()) {
        speed = -(engine::Random::Next() * vs.speedXL() + vs.speedXM());
        // Only the asteroid turns, and with the opposite sign to the regular pool; the log stays
        // still.
        if (n == 2) rotation = Radians(-(engine::Random::Next() * 4));
    } else {
        const StageCell& cell = StageTable(stageNum, n);
        // The stored kind can differ from the one drawn: on planet 7, number 1 is drawn as kind 3
        // but stored as kind 6 with movement 2.
        kind = cell.kind;
        movement = cell.movement;
        // The random-run rate differs from the formation rate in two cells, planet 12 number 1 and
        // planet 15 number 2, where it is 2 instead of 1.
        frameRate = cell.randomFrameRate;
        speed = -(engine::Random::Next() * vs.speedXL() + vs.speedXM());
        if (cell.turning) rotation = Radians(-(engine::Random::Next() * 4));
    }
    // One push to each of the eight lists keeps them the same length, so no early return may come
    // between these lines.
    obsX->push_back(x);
    obsY->push_back(y);
    obsSpeedX->push_back(speed);
    obsRotateSpeed->push_back(rotation);
    obsType->push_back(kind);
    obsMoveTypeY->push_back(movement);
    obsFrameRate->push_back(frameRate);
    obsName->push_back(name);
}

// Drops the pointers without touching the lists, whose contents stay with their owner. The
// appending methods check Bound() before using a pointer.
void PatternSelector::CleanUp() {
    obsX = nullptr;
    obsY = nullptr;
    obsSpeedX = nullptr;
    obsRotateSpeed = nullptr;
    obsType = nullptr;
    obsMoveTypeY = nullptr;
    obsFrameRate = nullptr;
    obsName = nullptr;
}

// ---- formation walk ----

void PatternSelector::Begin(int32_t count, double x, double speed) {
    // Each formation starts here, because Put and PutStage read the count, base x and speed stored
    // by this call.
    walkCount = count;
    walkX = x;
    walkSpeed = speed;
    // With this, End returns the start x even if nothing has been placed.
    runningX = x;
}

// dx counts from the start of the formation, not from the previous entry: from x 1000, offsets 200
// and then 150 give 1200 and 1150. y is absolute. The two calls together add one entry to all
// eight lists.
void PatternSelector::Put(double dx, double y, Piece piece, double rotation, int32_t movement) {
    runningX = walkX + dx;
    runningY = y;
    AddObsValue(walkCount, runningX, runningY, walkSpeed, 0, rotation, movement);
    SelectObstacle(walkCount, piece.kind, piece.poolNumber);
}

// Takes no turning or movement, since the planet table supplies both, so one formation can behave
// differently on each planet.
void PatternSelector::PutStage(double dx, double y, int32_t poolNumber) {
    runningX = walkX + dx;
    runningY = y;
    SelectStageObstacle(walkCount, poolNumber, runningX, runningY, walkSpeed);
}

// Returns the x of the entry placed last, not the largest x, so the final line of each table below
// decides the result and reordering lines can change it.
int32_t PatternSelector::End() const {
    return engine::ToInt32(runningX);
}

// The templates below are tables: one line per entry in append order, x offset then y.
// clang-format off

// ---- diagonal formations ----

int32_t PatternSelector::DiagAsteroids(int32_t count, double x, double speed, bool fromBottom) {
    // Five asteroids step by one column and one row each. The Nimbet shares the third one's row,
    // shifted by disXM, and later offsets don't depend on it.
    const double s = ColumnStep(), yS = vs.disYS(), H = vs.screenHFull();
    // Mirrors the rows for the second variant: with H 640, a row at 100 moves to 540. Only y is
    // mirrored; the turning stays as listed.
    const auto y = [&](double v) { return fromBottom ? H - v : v; };
    const Piece rock = Universe(os.obs_u1_asteroid_s());
    Begin(count, x, speed);
    Put(0,                  y(yS),     rock,     vs.rotateM());
    Put(s,                  y(2 * yS), rock,     vs.rotateM());
    Put(2 * s,              y(3 * yS), rock,     vs.rotateM());
    Put(2 * s + vs.disXM(), y(3 * yS), Nimbet(), vs.rotateS());  // right of the next asteroid
    Put(3 * s,              y(4 * yS), rock,     vs.rotateM());
    Put(4 * s,              y(5 * yS), rock,     vs.rotateM());
    return End();
}

int32_t PatternSelector::PatDiagR(int32_t count, double x, double speed) {
    return DiagAsteroids(count, x, speed, false);
}

int32_t PatternSelector::PatDiagL(int32_t count, double x, double speed) {
    return DiagAsteroids(count, x, speed, true);
}

int32_t PatternSelector::StageDiag(int32_t count, double x, double speed, bool fromBottom) {
    // Alternates planet numbers 2 and 1 along the diagonal. Six obstacles fill five rows, because
    // the third and fourth share one.
    const double s = ColumnStep(), yS = vs.disYS(), H = vs.screenHFull();
    const auto y = [&](double v) { return fromBottom ? H - v : v; };
    Begin(count, x, speed);
    PutStage(0,                  y(yS),     2);
    PutStage(s,                  y(2 * yS), 1);
    PutStage(2 * s,              y(3 * yS), 2);
    Put(     2 * s + vs.disXM(), y(3 * yS), Nimbet(), vs.rotateS());
    PutStage(3 * s,              y(3 * yS), 1);  // the row of the third: no step
    PutStage(4 * s,              y(4 * yS), 2);
    PutStage(5 * s,              y(5 * yS), 1);
    return End();
}

int32_t PatternSelector::PatStageDiagR(int32_t count, double x, double speed) {
    return StageDiag(count, x, speed, false);
}

int32_t PatternSelector::PatStageDiagL(int32_t count, double x, double speed) {
    return StageDiag(count, x, speed, true);
}

// Spreads five copies of one planet obstacle over the height in shares of H, so only the x spacing
// depends on step. From x 1000 with step 300, the result is 2200.
int32_t PatternSelector::FullHDiag(int32_t count, double x, double speed, int32_t poolNumber,
                                   double step) {
    const double H = vs.screenHFull();
    Begin(count, x, speed);
    PutStage(0,        0.1 * H,          poolNumber);
    PutStage(step,     0.3 * H,          poolNumber);
    PutStage(2 * step, vs.screenHHalf(), poolNumber);
    PutStage(3 * step, 0.7 * H,          poolNumber);
    PutStage(4 * step, 0.9 * H,          poolNumber);
    return End();
}

int32_t PatternSelector::PatNoAFullHDiag2L(int32_t count, double x, double speed) {
    return FullHDiag(count, x, speed, 2, vs.disXL());
}

int32_t PatternSelector::PatNoAFullHDiag1L(int32_t count, double x, double speed) {
    return FullHDiag(count, x, speed, 1, vs.disXL());
}

// Same obstacle as PatNoAFullHDiag2L, with disXM as the step in place of disXL.
int32_t PatternSelector::PatNoAFullHDiag2M(int32_t count, double x, double speed) {
    return FullHDiag(count, x, speed, 2, vs.disXM());
}

// ---- box formations ----

int32_t PatternSelector::ZigZagBox(int32_t count, double x, double speed, bool atBottom) {
    // Switches between two rows over five columns. The third column holds two entries, the Nimbet
    // in the first row and a TV in the second.
    const double s = ColumnStep(), yS = vs.disYS(), H = vs.screenHFull();
    const auto y = [&](double v) { return atBottom ? H - v : v; };
    const Piece tv = Regular(os.obs_tv());
    Begin(count, x, speed);
    Put(     0,     y(yS),     Regular(os.obs_traffic()),      vs.rotateNo());
    Put(     s,     y(2 * yS), tv,                             vs.rotateS());
    Put(     2 * s, y(yS),     Nimbet(),                       vs.rotateM());
    Put(     2 * s, y(2 * yS), tv,                             vs.rotateL());
    Put(     3 * s, y(2 * yS), Special(os.obs_special_cola()), vs.rotateNo());
    // The closing entry depends on the planet, unlike the fixed pieces before it, and its x is the
    // one returned.
    PutStage(4 * s, y(yS),     2);
    return End();
}

int32_t PatternSelector::PatUpBox(int32_t count, double x, double speed) {
    return ZigZagBox(count, x, speed, false);
}

int32_t PatternSelector::PatDownBox(int32_t count, double x, double speed) {
    return ZigZagBox(count, x, speed, true);
}

int32_t PatternSelector::CornerBox(int32_t count, double x, double speed, bool atBottom) {
    const double S = vs.disXS(), yM = vs.disYM(), H = vs.screenHFull();
    // The second row of corners. With disYM 100, disYSS 30 and disYS 60, the corners sit at 100
    // and 230 and the Nimbet at 170, in the column between them.
    const double low = 2 * yM + vs.disYSS();
    const auto y = [&](double v) { return atBottom ? H - v : v; };
    const Piece stop = Regular(os.obs_stopSign());
    // Mirrored, the box's Nimbet turns the other way too.
    const double nimbetTurn = atBottom ? -vs.rotateS() : vs.rotateS();
    Begin(count, x, speed);
    // The four signs turn the same way in both variants; only the Nimbet's turn changes sign.
    Put(0,     y(yM),               stop,     vs.rotateL());
    Put(0,     y(low),              stop,     vs.rotateL());
    Put(S,     y(low - vs.disYS()), Nimbet(), nimbetTurn);
    Put(2 * S, y(yM),               stop,     vs.rotateL());
    Put(2 * S, y(low),              stop,     vs.rotateL());
    return End();
}

int32_t PatternSelector::PatBoxUp(int32_t count, double x, double speed) {
    return CornerBox(count, x, speed, false);
}

int32_t PatternSelector::PatBoxDown(int32_t count, double x, double speed) {
    return CornerBox(count, x, speed, true);
}

// ---- arrow formation ----

int32_t PatternSelector::PatArrowLeft(int32_t count, double x, double speed) {
    // Starts with one obstacle at half height and widens by disYS to either side in the next
    // column.
    const double s = ColumnStep(), yS = vs.disYS(), yExL = vs.disYExL(), Hh = vs.screenHHalf();
    Begin(count, x, speed);
    PutStage(0,                   Hh,            1);
    PutStage(s,                   Hh - yS,       2);
    PutStage(s,                   Hh + yS,       2);
    // This column is measured from yS rather than from Hh, so its middle, the Nimbet, is level
    // with the tip only when yS + yExL equals Hh.
    PutStage(2 * s,               yS,            1);
    Put(     2 * s,               yS + yExL,     Nimbet(), vs.rotateM());
    PutStage(2 * s,               yS + 2 * yExL, 1);
    // Sits disXSS past the last column, so End reports this x rather than that of the column.
    Put(     2 * s + vs.disXSS(), Hh,            Special(os.obs_special_cola()), vs.rotateNo());
    return End();
}

// ---- V formations ----

int32_t PatternSelector::PatVDown(int32_t count, double x, double speed) {
    // Rows move from Hh to Hh + 2 * yM at the third column and back again. The Nimbet sits one yM
    // short of the tissue box, inside the V.
    const double s = ColumnStep(), yM = vs.disYM(), Hh = vs.screenHHalf();
    const Piece sofa = Regular(os.obs_sofa()), bulb = Regular(os.obs_lightBulb());
    Begin(count, x, speed);
    Put(0,     Hh,          sofa,                        vs.rotateL());
    Put(s,     Hh + yM,     bulb,                        vs.rotateM());
    Put(2 * s, Hh + yM,     Nimbet(),                    -vs.rotateS());
    Put(2 * s, Hh + 2 * yM, Regular(os.obs_tissueBox()), vs.rotateL());
    Put(3 * s, Hh + yM,     bulb,                        vs.rotateNo());
    Put(4 * s, Hh,          sofa,                        vs.rotateNo());
    return End();
}

int32_t PatternSelector::PatVUp(int32_t count, double x, double speed) {
    // Not an exact mirror of PatVDown: the columns are disXM apart instead of ColumnStep(), and
    // the first sofa and the tissue box turn the other way while the Nimbet's turn stays. The two
    // tables therefore can't share one mirrored helper as the boxes do.
    const double M = vs.disXM(), yM = vs.disYM(), Hh = vs.screenHHalf();
    const Piece sofa = Regular(os.obs_sofa()), bulb = Regular(os.obs_lightBulb());
    Begin(count, x, speed);
    Put(0,     Hh,          sofa,                        -vs.rotateL());
    Put(M,     Hh - yM,     bulb,                        vs.rotateM());
    Put(2 * M, Hh - yM,     Nimbet(),                    -vs.rotateS());
    Put(2 * M, Hh - 2 * yM, Regular(os.obs_tissueBox()), -vs.rotateL());
    Put(3 * M, Hh - yM,     bulb,                        vs.rotateNo());
    Put(4 * M, Hh,          sofa,                        vs.rotateNo());
    return End();
}

// ---- wall formations ----

int32_t PatternSelector::Pat3WallF(int32_t count, double x, double speed) {
    // Three obstacles share one x, each yL + ySS from the next. With yS 60, yL 150 and ySS 30, the
    // rows are 60, 240 and 420, and the Nimbet follows level with the middle one.
    const double yS = vs.disYS(), yL = vs.disYL(), ySS = vs.disYSS();
    const Piece log = Universe(os.obs_u1_log());
    Begin(count, x, speed);
    Put(     0,            yS,                    log,      vs.rotateNo());
    PutStage(0,            yS + yL + ySS,         1);
    Put(     0,            yS + 2 * yL + 2 * ySS, log,      vs.rotateNo());
    Put(     vs.disXExL(), yS + yL + ySS,         Nimbet(), vs.rotateS());
    return End();
}

int32_t PatternSelector::Pat5WallF(int32_t count, double x, double speed) {
    // Traffic lights at both edges and the middle leave two gaps, and a turning wheel goes into
    // each.
    const double H = vs.screenHFull(), Hh = vs.screenHHalf();
    const Piece traffic = Regular(os.obs_traffic()), wheel = Regular(os.obs_wheel());
    Begin(count, x, speed);
    Put(0,          0,       traffic,  vs.rotateNo());
    Put(0,          Hh,      traffic,  vs.rotateNo());
    Put(0,          H,       traffic,  vs.rotateNo());
    Put(0,          0.3 * H, wheel,    vs.rotateL());
    Put(0,          0.6 * H, wheel,    vs.rotateL());
    // The Nimbet passes its movement explicitly, so it snakes behind the wall instead of keeping
    // its row.
    Put(vs.disXL(), Hh,      Nimbet(), vs.rotateS(), vs.movementY_Snake());
    return End();
}

int32_t PatternSelector::Pat7WallStage(int32_t count, double x, double speed) {
    // All seven share one x, with uneven gaps: 0.1 of the height, then 0.2, then 0.15 four times.
    const double H = vs.screenHFull();
    Begin(count, x, speed);
    PutStage(0,          0,                2);
    PutStage(0,          0.1 * H,          2);
    PutStage(0,          0.3 * H,          1);
    PutStage(0,          0.45 * H,         1);
    PutStage(0,          0.6 * H,          1);
    PutStage(0,          0.75 * H,         2);
    PutStage(0,          0.9 * H,          1);
    Put(     vs.disXL(), vs.screenHHalf(), Nimbet(), vs.rotateS(), vs.movementY_Snake());
    return End();
}

// ---- row formations ----

int32_t PatternSelector::StraightRow(int32_t count, double x, double speed, double y,
                                     int32_t middlePlanet, double nimbetRotation) {
    // Places five obstacles and a closing Nimbet in one row, disXM apart. Despite its name,
    // middlePlanet is a pool number, 1 or 2, passed on to PutStage.
    const double M = vs.disXM();
    const Piece bulb = Regular(os.obs_lightBulb());
    Begin(count, x, speed);
    PutStage(0,     y, 2);
    Put(     M,     y, bulb,     vs.rotateNo());
    PutStage(2 * M, y, middlePlanet);
    Put(     3 * M, y, bulb,     vs.rotateNo());
    PutStage(4 * M, y, 2);
    Put(     5 * M, y, Nimbet(), nimbetRotation);
    return End();
}

// The three rows differ in height, in the middle obstacle and in the sign of the Nimbet's turn.
int32_t PatternSelector::PatStraightMid(int32_t count, double x, double speed) {
    return StraightRow(count, x, speed, vs.screenHHalf(), 1, vs.rotateS());
}

int32_t PatternSelector::PatStraightTop(int32_t count, double x, double speed) {
    return StraightRow(count, x, speed, vs.disYSS(), 2, -vs.rotateS());
}

int32_t PatternSelector::PatStraightDown(int32_t count, double x, double speed) {
    return StraightRow(count, x, speed, vs.screenHFull() - vs.disYSS(), 2, vs.rotateS());
}

// ---- grid formations ----

int32_t PatternSelector::Pat32X2(int32_t count, double x, double speed) {
    // Columns of three, two, one and two entries. The offsets add up: with M 100, s 120 and L 200,
    // they stand at 0, 100, 220 and 420.
    const double s = ColumnStep(), M = vs.disXM(), L = vs.disXL();
    const double H = vs.screenHFull(), Hh = vs.screenHHalf();
    const Piece tissue = Regular(os.obs_tissueBox());
    Begin(count, x, speed);
    PutStage(0,         0.05 * H, 2);
    PutStage(0,         Hh,       2);
    PutStage(0,         0.85 * H, 2);
    Put(     M,         0.25 * H, tissue,   -vs.rotateL());
    Put(     M,         0.75 * H, tissue,   -vs.rotateM());
    Put(     M + s,     Hh,       Nimbet(), vs.rotateS());
    PutStage(M + s + L, 0.25 * H, 2);
    PutStage(M + s + L, 0.75 * H, 2);
    return End();
}

int32_t PatternSelector::Checker(int32_t count, double x, double speed, bool snakeShoot) {
    // r is the distance between rows in the three-entry columns, whose rows are 0, r and 2 * r.
    const double L = vs.disXL(), r = vs.disYExL() + vs.disYSS();
    // First row of the two-entry column. With r 250, disYL 150, disYM 100 and disYS 60, it is 500
    // - 310 = 190.
    const double mid = 2 * r - vs.disYL() - vs.disYM() - vs.disYS();
    const int32_t snake = vs.movementY_Snake(), alt = vs.movementY_SnakeAlt();
    const Piece cola = Special(os.obs_special_cola()), pencil = Special(os.obs_special_pencil());
    // One grid, two fillings: planet obstacles, or still colas and pencils that snake.
    const auto place = [&](double dx, double y, int32_t planet, Piece shooter, int32_t move) {
        // Each call names both fillings and uses one: the planet number is ignored when snaking,
        // and the shooter and movement are ignored otherwise.
        if (snakeShoot) {
            Put(dx, y, shooter, vs.rotateNo(), move);
        } else {
            PutStage(dx, y, planet);
        }
    };
    Begin(count, x, speed);
    // Both fillings alternate down each column, and the third column starts with the opposite
    // choice to the first, so neighbours differ in obstacle or in snake movement.
    place(0,     0,                  1, cola,   snake);
    place(0,     r,                  2, cola,   alt);
    place(0,     2 * r,              1, cola,   snake);
    place(L,     mid,                2, pencil, alt);
    place(L,     mid + vs.disYExL(), 1, pencil, snake);
    place(2 * L, 0,                  2, cola,   alt);
    place(2 * L, r,                  1, cola,   snake);
    place(2 * L, 2 * r,              2, cola,   alt);
    if (snakeShoot) {
        // The last slot is written outside place because its other filling is a Nimbet, not a
        // planet obstacle. Both branches use the same offset, so both variants return the same x.
        Put(3 * L, 2 * r, cola, vs.rotateNo(), snake);
    } else {
        Put(3 * L, 2 * r, Nimbet(), vs.rotateS());
    }
    return End();
}

int32_t PatternSelector::PatStageChecker(int32_t count, double x, double speed) {
    return Checker(count, x, speed, false);
}

int32_t PatternSelector::PatNoASnakeShoot(int32_t count, double x, double speed) {
    return Checker(count, x, speed, true);
}

int32_t PatternSelector::Scattered(int32_t count, double x, double speed, int32_t poolNumber) {
    // Columns of three and two alternate, the pairs at 0.3 and 0.7 of the height facing the gaps
    // of the threes. One pool number fills all ten places.
    const double L = vs.disXL(), H = vs.screenHFull(), Hh = vs.screenHHalf();
    Begin(count, x, speed);
    PutStage(0,     0.1 * H, poolNumber);
    PutStage(0,     Hh,      poolNumber);
    PutStage(0,     0.9 * H, poolNumber);
    PutStage(L,     0.3 * H, poolNumber);
    PutStage(L,     0.7 * H, poolNumber);
    PutStage(2 * L, 0.1 * H, poolNumber);
    PutStage(2 * L, Hh,      poolNumber);
    PutStage(2 * L, 0.9 * H, poolNumber);
    PutStage(3 * L, 0.3 * H, poolNumber);
    PutStage(3 * L, 0.7 * H, poolNumber);
    return End();
}

int32_t PatternSelector::PatNoAScattered2(int32_t count, double x, double speed) {
    return Scattered(count, x, speed, 2);
}

int32_t PatternSelector::PatNoAScattered1(int32_t count, double x, double speed) {
    return Scattered(count, x, speed, 1);
}

// ---- hole columns ----

int32_t PatternSelector::PatNoAFullHHoleMid(int32_t count, double x, double speed) {
    // The column skips half height, leaving a gap from 0.3 to 0.7 of the height. With every offset
    // 0, the start x is returned.
    const double H = vs.screenHFull();
    const Piece traffic = Regular(os.obs_traffic()), stop = Regular(os.obs_stopSign());
    Begin(count, x, speed);
    Put(0, 0.1 * H, traffic, vs.rotateNo());
    Put(0, 0.3 * H, stop,    vs.rotateM());
    Put(0, 0.7 * H, stop,    vs.rotateNo());
    Put(0, 0.9 * H, traffic, vs.rotateNo());
    return End();
}

int32_t PatternSelector::PatNoAFullHHoleTop(int32_t count, double x, double speed) {
    // Here the row at 0.3 is left out, so the gap runs from 0.1 to half height.
    const double H = vs.screenHFull();
    const Piece traffic = Regular(os.obs_traffic()), stop = Regular(os.obs_stopSign());
    Begin(count, x, speed);
    Put(0, 0.1 * H,          stop,    vs.rotateS());
    Put(0, vs.screenHHalf(), stop,    vs.rotateM());
    Put(0, 0.7 * H,          traffic, vs.rotateNo());
    Put(0, 0.9 * H,          traffic, vs.rotateNo());
    return End();
}

int32_t PatternSelector::PatNoAFullHHoleDown(int32_t count, double x, double speed) {
    // The row at 0.7 is left out, so the gap runs from half height to 0.9.
    const double H = vs.screenHFull();
    const Piece traffic = Regular(os.obs_traffic()), stop = Regular(os.obs_stopSign());
    Begin(count, x, speed);
    Put(0, 0.1 * H,          traffic, vs.rotateNo());
    Put(0, 0.3 * H,          traffic, vs.rotateNo());
    Put(0, vs.screenHHalf(), stop,    vs.rotateS());
    Put(0, 0.9 * H,          stop,    vs.rotateS());
    return End();
}

// ---- prison formation ----

int32_t PatternSelector::PatNoAPBreak(int32_t count, double x, double speed) {
    // Sixteen prison aliens over ten columns disXS apart, one or two to a column, with no Nimbet
    // among them.
    const double S = vs.disXS(), H = vs.screenHFull(), Hh = vs.screenHHalf();
    // Equal rates with opposite signs. The turn is chosen per entry, not per column: the two at 6
    // * S turn against each other.
    const double cw = vs.rotateL(), ccw = -vs.rotateL();
    const Piece p = Prison();
    Begin(count, x, speed);
    Put(0,     0.1 * H, p, cw);
    Put(0,     Hh,      p, cw);
    Put(S,     0.3 * H, p, ccw);
    Put(S,     0.7 * H, p, ccw);
    Put(2 * S, 0.1 * H, p, cw);
    Put(2 * S, Hh,      p, cw);
    Put(3 * S, 0.3 * H, p, ccw);
    Put(4 * S, 0.1 * H, p, cw);
    Put(4 * S, 0.9 * H, p, cw);
    Put(5 * S, 0.7 * H, p, ccw);
    Put(6 * S, Hh,      p, cw);
    Put(6 * S, 0.9 * H, p, ccw);
    Put(7 * S, 0.3 * H, p, ccw);
    Put(7 * S, 0.7 * H, p, cw);
    Put(8 * S, Hh,      p, ccw);
    // The last column holds a single entry, so the result is the start x plus 9 * S.
    Put(9 * S, 0.3 * H, p, cw);
    return End();
}

// clang-format on
