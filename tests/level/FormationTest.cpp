// Every formation placed at a known x and speed, checked entry by entry against its template in
// design-canvas figures, on the design screen and on scaled screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "LevelTestSupport.h"

namespace {

using Formation = int32_t (PatternSelector::*)(int32_t, double, double);

// clang-format off
enum class Art { Rock, Log, Nimbet, Prison, Traffic, Tv, Cola, Pencil, Stop, Sofa, Bulb, Tissue,
                 Wheel, P1, P2 };
// clang-format on

// One entry in design-canvas figures: x offset, y, rotation in degrees per frame at scale 1
// (planet obstacles take theirs from the planet table), movement code.
struct Entry {
    // For P1 and P2 the name, kind and frame rate depend on the planet under test; the other
    // values of Art describe the same entry on whichever planet is used.
    Art art;
    // Scaled separately when checked: dx by width / 960 and added to the start x, y by height /
    // 640 with no start added.
    double dx, y;
    // Left at 0 for P1 and P2, where CheckEveryFormation does not read it, and neither does it
    // read their move.
    double turn = 0;
    int32_t move = 0;
};

// One formation and the full list of entries it must append. The entries stand in the order of
// appending, because the check compares them by index.
struct Case {
    const char* name;
    Formation fn;
    // Measured from the start x and scaled by width before the cut to a whole pixel. A result of
    // exactly 0 also tells CheckEveryFormation to use the start x kept for the formations that
    // stand in a single column.
    double result;  // design-canvas offset of the returned x
    std::vector<Entry> entries;
};

using A = Art;
// clang-format off
const std::vector<Case>& Cases() {
    // Built once, at the first call, and shared by the tests. Reading a row: PatDiagR's {Rock,
    // 120, 150, 3} is a rock 120 right of the start, at height 150, turning 3 degrees per frame.
    // Order need not follow x: the alien at 400 comes before the rock at 360. A formation whose
    // name begins with PatNoA must list no Nimbet, and the others exactly one, since the check
    // counts them by that rule.
    static const std::vector<Case> cases = {
        {"PatDiagR", &PatternSelector::PatDiagR, 480, {
            {A::Rock, 0, 75, 3}, {A::Rock, 120, 150, 3}, {A::Rock, 240, 225, 3},
            {A::Nimbet, 400, 225, 1}, {A::Rock, 360, 300, 3}, {A::Rock, 480, 375, 3}
        }},
        {"PatDiagL", &PatternSelector::PatDiagL, 480, {
            {A::Rock, 0, 565, 3}, {A::Rock, 120, 490, 3}, {A::Rock, 240, 415, 3},
            {A::Nimbet, 400, 415, 1}, {A::Rock, 360, 340, 3}, {A::Rock, 480, 265, 3}
        }},
        {"PatStageDiagR", &PatternSelector::PatStageDiagR, 600, {
            {A::P2, 0, 75}, {A::P1, 120, 150}, {A::P2, 240, 225}, {A::Nimbet, 400, 225, 1},
            {A::P1, 360, 225}, {A::P2, 480, 300}, {A::P1, 600, 375}
        }},
        {"PatStageDiagL", &PatternSelector::PatStageDiagL, 600, {
            {A::P2, 0, 565}, {A::P1, 120, 490}, {A::P2, 240, 415}, {A::Nimbet, 400, 415, 1},
            {A::P1, 360, 415}, {A::P2, 480, 340}, {A::P1, 600, 265}
        }},
        {"PatNoAFullHDiag2L", &PatternSelector::PatNoAFullHDiag2L, 960, {
            {A::P2, 0, 64}, {A::P2, 240, 192}, {A::P2, 480, 320}, {A::P2, 720, 448},
            {A::P2, 960, 576}
        }},
        {"PatNoAFullHDiag1L", &PatternSelector::PatNoAFullHDiag1L, 960, {
            {A::P1, 0, 64}, {A::P1, 240, 192}, {A::P1, 480, 320}, {A::P1, 720, 448},
            {A::P1, 960, 576}
        }},
        {"PatNoAFullHDiag2M", &PatternSelector::PatNoAFullHDiag2M, 640, {
            {A::P2, 0, 64}, {A::P2, 160, 192}, {A::P2, 320, 320}, {A::P2, 480, 448},
            {A::P2, 640, 576}
        }},
        {"PatUpBox", &PatternSelector::PatUpBox, 480, {
            {A::Traffic, 0, 75, 0}, {A::Tv, 120, 150, 1}, {A::Nimbet, 240, 75, 3},
            {A::Tv, 240, 150, 5}, {A::Cola, 360, 150, 0}, {A::P2, 480, 75}
        }},
        {"PatDownBox", &PatternSelector::PatDownBox, 480, {
            {A::Traffic, 0, 565, 0}, {A::Tv, 120, 490, 1}, {A::Nimbet, 240, 565, 3},
            {A::Tv, 240, 490, 5}, {A::Cola, 360, 490, 0}, {A::P2, 480, 565}
        }},
        {"PatBoxUp", &PatternSelector::PatBoxUp, 160, {
            {A::Stop, 0, 100, 5}, {A::Stop, 0, 230, 5}, {A::Nimbet, 80, 155, 1},
            {A::Stop, 160, 100, 5}, {A::Stop, 160, 230, 5}
        }},
        {"PatBoxDown", &PatternSelector::PatBoxDown, 160, {
            {A::Stop, 0, 540, 5}, {A::Stop, 0, 410, 5}, {A::Nimbet, 80, 485, -1},
            {A::Stop, 160, 540, 5}, {A::Stop, 160, 410, 5}
        }},
        {"PatArrowLeft", &PatternSelector::PatArrowLeft, 280, {
            {A::P1, 0, 320}, {A::P2, 120, 245}, {A::P2, 120, 395}, {A::P1, 240, 75},
            {A::Nimbet, 240, 325, 3}, {A::P1, 240, 575}, {A::Cola, 280, 320, 0}
        }},
        {"PatVDown", &PatternSelector::PatVDown, 480, {
            {A::Sofa, 0, 320, 5}, {A::Bulb, 120, 420, 3}, {A::Nimbet, 240, 420, -1},
            {A::Tissue, 240, 520, 5}, {A::Bulb, 360, 420, 0}, {A::Sofa, 480, 320, 0}
        }},
        {"PatVUp", &PatternSelector::PatVUp, 640, {
            {A::Sofa, 0, 320, -5}, {A::Bulb, 160, 220, 3}, {A::Nimbet, 320, 220, -1},
            {A::Tissue, 320, 120, -5}, {A::Bulb, 480, 220, 0}, {A::Sofa, 640, 320, 0}
        }},
        {"Pat3WallF", &PatternSelector::Pat3WallF, 320, {
            {A::Log, 0, 75, 0}, {A::P1, 0, 305}, {A::Log, 0, 535, 0}, {A::Nimbet, 320, 305, 1}
        }},
        {"Pat5WallF", &PatternSelector::Pat5WallF, 240, {
            {A::Traffic, 0, 0, 0}, {A::Traffic, 0, 320, 0}, {A::Traffic, 0, 640, 0},
            {A::Wheel, 0, 192, 5}, {A::Wheel, 0, 384, 5}, {A::Nimbet, 240, 320, 1, 1}
        }},
        {"Pat7WallStage", &PatternSelector::Pat7WallStage, 240, {
            {A::P2, 0, 0}, {A::P2, 0, 64}, {A::P1, 0, 192}, {A::P1, 0, 288}, {A::P1, 0, 384},
            {A::P2, 0, 480}, {A::P1, 0, 576}, {A::Nimbet, 240, 320, 1, 1}
        }},
        {"PatStraightMid", &PatternSelector::PatStraightMid, 800, {
            {A::P2, 0, 320}, {A::Bulb, 160, 320, 0}, {A::P1, 320, 320}, {A::Bulb, 480, 320, 0},
            {A::P2, 640, 320}, {A::Nimbet, 800, 320, 1}
        }},
        {"PatStraightTop", &PatternSelector::PatStraightTop, 800, {
            {A::P2, 0, 30}, {A::Bulb, 160, 30, 0}, {A::P2, 320, 30}, {A::Bulb, 480, 30, 0},
            {A::P2, 640, 30}, {A::Nimbet, 800, 30, -1}
        }},
        {"PatStraightDown", &PatternSelector::PatStraightDown, 800, {
            {A::P2, 0, 610}, {A::Bulb, 160, 610, 0}, {A::P2, 320, 610}, {A::Bulb, 480, 610, 0},
            {A::P2, 640, 610}, {A::Nimbet, 800, 610, 1}
        }},
        {"Pat32X2", &PatternSelector::Pat32X2, 520, {
            {A::P2, 0, 32}, {A::P2, 0, 320}, {A::P2, 0, 544}, {A::Tissue, 160, 160, -5},
            {A::Tissue, 160, 480, -3}, {A::Nimbet, 280, 320, 1}, {A::P2, 520, 160},
            {A::P2, 520, 480}
        }},
        {"PatStageChecker", &PatternSelector::PatStageChecker, 720, {
            {A::P1, 0, 0}, {A::P2, 0, 280}, {A::P1, 0, 560}, {A::P2, 240, 185}, {A::P1, 240, 435},
            {A::P2, 480, 0}, {A::P1, 480, 280}, {A::P2, 480, 560}, {A::Nimbet, 720, 560, 1}
        }},
        {"PatNoASnakeShoot", &PatternSelector::PatNoASnakeShoot, 720, {
            {A::Cola, 0, 0, 0, 1}, {A::Cola, 0, 280, 0, 4}, {A::Cola, 0, 560, 0, 1},
            {A::Pencil, 240, 185, 0, 4}, {A::Pencil, 240, 435, 0, 1}, {A::Cola, 480, 0, 0, 4},
            {A::Cola, 480, 280, 0, 1}, {A::Cola, 480, 560, 0, 4}, {A::Cola, 720, 560, 0, 1}
        }},
        {"PatNoAScattered2", &PatternSelector::PatNoAScattered2, 720, {
            {A::P2, 0, 64}, {A::P2, 0, 320}, {A::P2, 0, 576}, {A::P2, 240, 192},
            {A::P2, 240, 448}, {A::P2, 480, 64}, {A::P2, 480, 320}, {A::P2, 480, 576},
            {A::P2, 720, 192}, {A::P2, 720, 448}
        }},
        {"PatNoAScattered1", &PatternSelector::PatNoAScattered1, 720, {
            {A::P1, 0, 64}, {A::P1, 0, 320}, {A::P1, 0, 576}, {A::P1, 240, 192},
            {A::P1, 240, 448}, {A::P1, 480, 64}, {A::P1, 480, 320}, {A::P1, 480, 576},
            {A::P1, 720, 192}, {A::P1, 720, 448}
        }},
        {"PatNoAFullHHoleMid", &PatternSelector::PatNoAFullHHoleMid, 0, {
            {A::Traffic, 0, 64, 0}, {A::Stop, 0, 192, 3}, {A::Stop, 0, 448, 0},
            {A::Traffic, 0, 576, 0}
        }},
        {"PatNoAFullHHoleTop", &PatternSelector::PatNoAFullHHoleTop, 0, {
            {A::Stop, 0, 64, 1}, {A::Stop, 0, 320, 3}, {A::Traffic, 0, 448, 0},
            {A::Traffic, 0, 576, 0}
        }},
        {"PatNoAFullHHoleDown", &PatternSelector::PatNoAFullHHoleDown, 0, {
            {A::Traffic, 0, 64, 0}, {A::Traffic, 0, 192, 0}, {A::Stop, 0, 320, 1},
            {A::Stop, 0, 576, 1}
        }},
        {"PatNoAPBreak", &PatternSelector::PatNoAPBreak, 720, {
            {A::Prison, 0, 64, 5}, {A::Prison, 0, 320, 5}, {A::Prison, 80, 192, -5},
            {A::Prison, 80, 448, -5}, {A::Prison, 160, 64, 5}, {A::Prison, 160, 320, 5},
            {A::Prison, 240, 192, -5}, {A::Prison, 320, 64, 5}, {A::Prison, 320, 576, 5},
            {A::Prison, 400, 448, -5}, {A::Prison, 480, 320, 5}, {A::Prison, 480, 576, -5},
            {A::Prison, 560, 192, -5}, {A::Prison, 560, 448, 5}, {A::Prison, 640, 320, -5},
            {A::Prison, 720, 192, 5}
        }},
    };
    return cases;
}
// clang-format on

// What the art stands for on a planet: name, kind, frame rate, turning and movement.
struct Expected {
    std::string name;
    int32_t kind;
    int32_t frameRate;
    // The two planet fields are read for P1 and P2 only; for other art the turn and movement come
    // from the Entry, so Describe leaves them at their defaults.
    bool planetTurns = false;
    int32_t planetMove = 0;
};

// The planet obstacles of the planets used below, as the planet table gives them.
Expected Planet(int32_t planet, int32_t n) {
    const std::string name = StagePrefix(planet) + std::to_string(n) + "_";
    // The values run name, kind, frame rate, turning, movement. On planet 1 both obstacles are
    // kind 3 and only the first turns. Planets other than 1, 4 and 17 fall through to the figures
    // of planet 20, so using a further planet in a Screen needs a branch of its own here.
    if (planet == 1) return n == 1 ? Expected{name, 3, 8, true} : Expected{name, 3, 8, false};
    if (planet == 4) return n == 1 ? Expected{name, 5, 8} : Expected{name, 6, 8, false, 2};
    if (planet == 17) return n == 1 ? Expected{name, 3, 1, true} : Expected{name, 6, 8, false, 3};
    // planet 20
    return n == 1 ? Expected{name, 6, 8, false, 3} : Expected{name, 6, 1, false, 2};
}

// Turns a table symbol into the values the record must hold. The planet is used for P1 and P2
// alone.
Expected Describe(Art art, int32_t planet) {
    switch (art) {
        case Art::Rock:
            return {"u1_obs_2_", 4, 8};
        case Art::Log:
            return {"u1_obs_1_", 4, 8};
        case Art::Nimbet:
            // This name is also what CheckEveryFormation counts as a Nimbet. The prison alien
            // below is named alien_p_ and stays out of that count.
            return {"alien_b_", 100, 15};
        case Art::Prison:
            return {"alien_p_", 300, 15};
        case Art::Traffic:
            // Frame rate 1 here and for the bulb, where the other regular obstacles have 8.
            return {"obs_8_", 1, 1};
        case Art::Tv:
            return {"obs_9_", 1, 8};
        case Art::Cola:
            return {"s_obs_2_", 2, 8};
        case Art::Pencil:
            return {"s_obs_1_", 2, 8};
        case Art::Stop:
            return {"obs_6_", 1, 8};
        case Art::Sofa:
            return {"obs_7_", 1, 8};
        case Art::Bulb:
            return {"obs_10_", 1, 1};
        case Art::Tissue:
            return {"obs_1_", 1, 8};
        case Art::Wheel:
            return {"obs_2_", 1, 8};
        case Art::P1:
            return Planet(planet, 1);
        case Art::P2:
            return Planet(planet, 2);
    }
    // Reached only by a value outside the enum. The empty name and kind 0 match no entry, so the
    // comparison would fail instead of passing quietly.
    return {};
}

// One run over the table: screen size, planet, where formations start and how fast they move. The
// planet must be one that Planet knows.
struct Screen {
    int32_t w, h;
    int32_t planet;
    // Already in the screen's own pixels, unlike the table's figures. Both starts need a fraction
    // that keeps the expected result off a whole number, as asserted in the check.
    double startX, holeStartX, speed;
};

// Runs each formation on a fresh record and compares what it returned and appended with the table
// scaled to this screen. The scope must be set up before the formations are called, because they
// place their entries by the screen's size.
void CheckEveryFormation(const Screen& screen) {
    ScreenScope scope(screen.w, screen.h);
    // On 800x480 sx is 0.8333 and sy 0.75, so a rock at dx 120, y 150 is expected 100 right of the
    // start at height 112.5.
    const double sx = screen.w / 960.0, sy = screen.h / 640.0;
    for (const Case& c : Cases()) {
        const bool hole = c.result == 0;
        const double start = hole ? screen.holeStartX : screen.startX;
        BuiltRecord b(screen.planet);
        // Something already in the lists: a formation only appends after it.
        b.ps.SelectObstacle(0, 100, 100);
        // Gives the planted selection its values, so the lists are even before the formation
        // starts. The x of -1 lies apart from the formation's positions and is looked for again at
        // the end.
        b.ps.AddObsValue(0, -1, -1, 1, 0, 0, 0);
        const int32_t got = (b.ps.*c.fn)(0, start, screen.speed);

        const double lastX = start + c.result * sx;
        // The returned x is cut to a whole number. If the sum were whole, a rounding error in the
        // last digit could move the cut by one pixel, so such a start is refused here.
        ASSERT_GT(lastX - std::floor(lastX), 1e-6) << c.name << ": pick a start x off the grid";
        // For example 100.5 + 480 = 580.5 gives 580 on the design screen, and 250.25 + 480 *
        // 0.8333 = 650.25 gives 650 at 800 wide.
        EXPECT_EQ(got, static_cast<int32_t>(std::floor(lastX))) << c.name;
        ASSERT_TRUE(b.Even()) << c.name;
        // One more than the table lists, for the planted entry. Both this and the evenness are
        // asserted, not expected, because the loop below indexes the lists without further checks.
        ASSERT_EQ(b.Size(), c.entries.size() + 1) << c.name;

        int nimbets = 0;
        for (size_t i = 0; i < c.entries.size(); ++i) {
            const Entry& e = c.entries[i];
            const Expected want = Describe(e.art, screen.planet);
            // Shifted by one past the planted entry, so table entry 0 is compared with record
            // entry 1.
            const size_t k = i + 1;
            const std::string at = std::string(c.name) + " entry " + std::to_string(k);
            const bool planet = e.art == Art::P1 || e.art == Art::P2;
            // A planet obstacle turns 3 degrees per frame or not at all, as its planet says; other
            // art takes the turn written in the table.
            const double turn = planet ? (want.planetTurns ? 3 : 0) : e.turn;
            EXPECT_EQ(b.rec.obsName[k], want.name) << at;
            EXPECT_EQ(b.rec.obsType[k], want.kind) << at;
            EXPECT_EQ(b.rec.obsFrameRate[k], want.frameRate) << at;
            EXPECT_NEAR(b.rec.obsX[k], start + e.dx * sx, 1e-9) << at;
            EXPECT_NEAR(b.rec.obsY[k], e.y * sy, 1e-9) << at;
            // Compared exactly and without a scale: the caller passes a speed already fit for the
            // screen, and the formation only negates it.
            EXPECT_EQ(b.rec.obsSpeedX[k], -screen.speed) << at;
            // Rotation follows the width, not the height: 3 degrees become 2.5 on an 800 wide
            // screen and 3.55 on one 1136 wide.
            EXPECT_NEAR(b.rec.obsRotateSpeed[k], Rad(turn * sx), 1e-12) << at;
            EXPECT_EQ(b.rec.obsMoveTypeY[k], planet ? want.planetMove : e.move) << at;
            nimbets += b.rec.obsName[k] == "alien_b_";
        }
        // The name prefix decides whether an alien is due. PatNoAPBreak is made of prison aliens
        // and still counts 0, as they carry another name.
        const bool holdsNone = std::string(c.name).starts_with("PatNoA");
        EXPECT_EQ(nimbets, holdsNone ? 0 : 1) << c.name;
        EXPECT_EQ(b.rec.obsName[0], "alien_b_") << c.name << " changed an earlier entry";
        EXPECT_EQ(b.rec.obsX[0], -1) << c.name << " changed an earlier entry";
    }
}

TEST(levelFormations, AllTwentyNineOnTheDesignScreen) {
    // Guards the table itself: a row dropped from Cases would otherwise shorten the checks without
    // a failure.
    ASSERT_EQ(Cases().size(), 29u);
    // Both scales are 1 here, so the table's figures apply as they stand. The run on planet 4
    // starts at 1152.125, just past 1.2 times the width, and brings in kinds 5 and 6 with movement
    // code 2.
    CheckEveryFormation({960, 640, 1, 100.5, 700.75, 8});
    CheckEveryFormation({960, 640, 4, 1152.125, 1152.125, 12});
}

TEST(levelFormations, AllTwentyNineOn800x480) {
    // Width and height scale differently here, 0.8333 against 0.75, so a formation using one
    // factor for both directions fails. Planets 20 and 17 also bring in special obstacles with
    // frame rate 1.
    CheckEveryFormation({800, 480, 20, 250.25, 700.75, 10});
    CheckEveryFormation({800, 480, 17, 960.5, 960.5, 6.5});
}

TEST(levelFormations, AllTwentyNineOn1136x640) {
    // Only the width is scaled, by 1.1833. The start lies 0.1 past 1.2 * 1136 = 1363.2, and the
    // speed is about 8 * 1.1833.
    CheckEveryFormation({1136, 640, 4, 1363.3, 1363.3, 9.4666});
}

TEST(levelFormations, WorkedExamples) {
    {
        BuiltRecord b(1);
        EXPECT_EQ(b.ps.PatDiagR(0, 100.5, 8), 580);
        // In order of appending, so the alien at 100.5 + 400 = 500.5 stands before the rock at
        // 460.5.
        const std::vector<double> xs{100.5, 220.5, 340.5, 500.5, 460.5, 580.5};
        EXPECT_EQ(b.rec.obsX, xs);
        for (double v : b.rec.obsSpeedX) EXPECT_EQ(v, -8);
    }
    {
        BuiltRecord b(1);
        // The column has no width: 700.75 + 0 is cut to 700, while the entries themselves keep the
        // fraction.
        EXPECT_EQ(b.ps.PatNoAFullHHoleMid(0, 700.75, 8), 700);
        for (double v : b.rec.obsX) EXPECT_EQ(v, 700.75);
    }
    {
        // Half the design size both ways: the top row's 30 becomes 15, and the result is 100.25 +
        // 800 / 2 = 500.25, cut to 500. The diagonal's heights of 64 and 576 become 32 and 288.
        ScreenScope half(480, 320);
        BuiltRecord top(1);
        EXPECT_EQ(top.ps.PatStraightTop(0, 100.25, 4), 500);
        for (double v : top.rec.obsY) EXPECT_DOUBLE_EQ(v, 15);
        BuiltRecord diag(1);
        EXPECT_EQ(diag.ps.PatNoAFullHDiag2L(0, 100.25, 4), 580);
        EXPECT_DOUBLE_EQ(diag.rec.obsY.front(), 32);
        EXPECT_DOUBLE_EQ(diag.rec.obsY.back(), 288);
    }
    {
        ScreenScope narrow(800, 480);
        BuiltRecord b(1);
        // 160 * 800 / 960 = 133.33, so 633.33 is cut to 633.
        EXPECT_EQ(b.ps.PatBoxUp(0, 500, 8), 633);
    }
}

TEST(levelFormations, ResultsOnTheCursorStartOfScaledScreens) {
    // A segment's cursor starts at 1.2 W; the cut results stay whole pixels from there.
    struct Row {
        int32_t w, h;
        Formation fn;
        int32_t expected;
    };
    // The start of 960 on the 800 wide screen puts the first row exactly on a whole number, 1360,
    // which CheckEveryFormation refuses to test; the cut must not drop it to 1359. On 1136 the
    // fraction of the start is kept until the end: 1363.2 + 331.33 = 1694.53 gives 1694.
    const Row rows[] = {
        {800, 480, &PatternSelector::PatDiagR, 960 + 400},
        {800, 480, &PatternSelector::PatVUp, 960 + 533},
        {800, 480, &PatternSelector::PatNoAFullHDiag2L, 960 + 800},
        {1136, 640, &PatternSelector::PatDiagR, 1363 + 568},
        {1136, 640, &PatternSelector::PatArrowLeft, 1363 + 331},
    };
    for (const Row& r : rows) {
        ScreenScope scope(r.w, r.h);
        BuiltRecord b(1);
        EXPECT_EQ((b.ps.*r.fn)(0, 1.2 * r.w, 8), r.expected) << r.w;
    }
}

// The first argument may be any number. Two fresh records on the same planet, one given 0 and the
// other 987654, must agree in the returned x and in positions, names and rotation.
TEST(levelFormations, CountHasNoEffect) {
    for (const Case& c : Cases()) {
        BuiltRecord one(9), other(9);
        EXPECT_EQ((one.ps.*c.fn)(0, 333.5, 8), (other.ps.*c.fn)(987654, 333.5, 8)) << c.name;
        EXPECT_EQ(one.rec.obsX, other.rec.obsX) << c.name;
        EXPECT_EQ(one.rec.obsY, other.rec.obsY) << c.name;
        EXPECT_EQ(one.rec.obsName, other.rec.obsName) << c.name;
        EXPECT_EQ(one.rec.obsRotateSpeed, other.rec.obsRotateSpeed) << c.name;
    }
}

// The same formation on two planets. It places only the planet's first obstacle, ten times, so
// kind and turning change with the planet: kind 5 standing still on planet 4, kind 3 turning on
// planet 1.
TEST(levelFormations, PlanetTableDecidesThePlanetObstacles) {
    BuiltRecord flowers(4);
    flowers.ps.PatNoAScattered1(0, 1152, 8);
    ASSERT_EQ(flowers.Size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(flowers.rec.obsType[i], 5);
        EXPECT_EQ(flowers.rec.obsRotateSpeed[i], 0);
    }
    BuiltRecord hats(1);
    hats.ps.PatNoAScattered1(0, 1152, 8);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(hats.rec.obsType[i], 3);
        EXPECT_DOUBLE_EQ(hats.rec.obsRotateSpeed[i], Rad(3));
    }
}

TEST(levelFormations, EveryNameHasArtOnEveryPlanetAndScreen) {
    for (const auto& [w, h] : {std::pair{960, 640}, std::pair{800, 480}, std::pair{2048, 1536}}) {
        ScreenScope scope(w, h);
        for (int32_t planet = 1; planet <= 20; ++planet) {
            const std::vector<std::string> art = ArtNames(planet);
            BuiltRecord b(planet);
            // The formations append one after another to a single record, so the loop below sees
            // the names of the whole table for this planet in one pass.
            for (const Case& c : Cases()) (b.ps.*c.fn)(0, 1.2 * w, 8);
            ASSERT_TRUE(b.Even());
            for (const std::string& name : b.rec.obsName) {
                // A name the builder makes up without matching art for the planet fails here, with
                // the name and planet in the message.
                EXPECT_NE(std::find(art.begin(), art.end(), name), art.end())
                    << name << " on planet " << planet;
            }
        }
    }
}

}  // namespace
