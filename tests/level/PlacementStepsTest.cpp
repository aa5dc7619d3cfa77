// The steps every level script is written in: a single entry with its cursor moves, a formation
// whose result is taken or dropped, the cursor moves between rows, and the rescue count that the
// mission's end takes from the record.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "LevelTestSupport.h"
#include "gLevel/LevelDesign.h"

namespace {

// Opens one mission on planet 1 and lets a test run the steps itself.
class StepProbe final : public LevelDesign {
  public:
    StepProbe() : LevelDesign(1) {
        MissionHeader(0.3, 0.35);
        Cursor(Keep, To(320));
    }
    void Level1() override {}
    void Level2() override {}
    void Level3() override {}
    void Level4() override {}
    void Level5() override {}
    void Level6() override {}

    using LevelDesign::At;
    using LevelDesign::By;
    using LevelDesign::Cursor;
    using LevelDesign::Entry;
    using LevelDesign::Form;
    using LevelDesign::Group;
    using LevelDesign::Keep;
    using LevelDesign::MissionEnd;
    using LevelDesign::PatDiagR;
    using LevelDesign::PatNoAPBreak;
    using LevelDesign::PatNoASnakeShoot;
    using LevelDesign::Put;
    using LevelDesign::RandomStep;
    using LevelDesign::Step;
    using LevelDesign::To;

    Piece Tv() const { return LevelDesign::Tv(); }
    Piece Nimbet() const { return LevelDesign::Nimbet(); }
    Piece Refill() const { return LevelDesign::Refill(); }
    Piece Prison() const { return LevelDesign::Prison(); }
    double x() const { return currentObsX; }
    double y() const { return currentObsY; }
};

struct PutCase {
    const char* label;
    StepProbe::Step x, y;
    double entryX, entryY;    // where the entry goes
    double cursorX, cursorY;  // where the cursor is after it
};

// At 960 x 640 the cursor starts each case at (1152, 320).
const PutCase kPutCases[] = {
    {"keep_both", StepProbe::Keep, StepProbe::Keep, 1152, 320, 1152, 320},
    {"move_x_set_y", StepProbe::By(160), StepProbe::To(64), 1312, 64, 1312, 64},
    {"set_x_move_y", StepProbe::To(500), StepProbe::By(-20), 500, 300, 500, 300},
    {"back_x", StepProbe::By(-80), StepProbe::Keep, 1072, 320, 1072, 320},
    {"aside_both", StepProbe::At(900), StepProbe::At(10), 900, 10, 1152, 320},
    {"aside_x_set_y", StepProbe::At(900), StepProbe::To(10), 900, 10, 1152, 10},
};

TEST(placementSteps, EntryMovesTheCursorThenStandsOnIt) {
    for (const PutCase& c : kPutCases) {
        SCOPED_TRACE(c.label);
        ScreenScope screen(960, 640);
        StepProbe s;
        s.Put({.x = c.x, .y = c.y, .piece = s.Tv(), .speed = 8, .rotation = -5, .movement = 1});
        ASSERT_EQ(s.obsX().size(), 1u);
        EXPECT_DOUBLE_EQ(s.obsX()[0], c.entryX);
        EXPECT_DOUBLE_EQ(s.obsY()[0], c.entryY);
        EXPECT_DOUBLE_EQ(s.x(), c.cursorX);
        EXPECT_DOUBLE_EQ(s.y(), c.cursorY);
        EXPECT_EQ(s.obsName()[0], "obs_9_");
        EXPECT_EQ(s.obsType()[0], 1);
        EXPECT_DOUBLE_EQ(s.obsSpeedX()[0], -8);
        EXPECT_DOUBLE_EQ(s.obsRotateSpeed()[0], Rad(-5));
        EXPECT_EQ(s.obsMoveTypeY()[0], 1);
    }
}

struct FormCase {
    const char* label;
    StepProbe::Step x;
    bool drop;
    double firstX;   // the formation's first entry
    double cursorX;  // after it
};

// PatDiagR at speed 8 returns its start x + 480.
const FormCase kFormCases[] = {
    {"moved_taken", StepProbe::By(160), false, 1312, 1792},
    {"moved_dropped", StepProbe::By(160), true, 1312, 1312},
    {"aside_dropped", StepProbe::At(600), true, 600, 1152},
    {"aside_taken", StepProbe::At(600), false, 600, 1080},
    {"kept_taken", StepProbe::Keep, false, 1152, 1632},
};

TEST(placementSteps, FormationResultBecomesTheCursorUnlessDropped) {
    for (const FormCase& c : kFormCases) {
        SCOPED_TRACE(c.label);
        ScreenScope screen(960, 640);
        StepProbe s;
        s.Form({.x = c.x, .formation = StepProbe::PatDiagR, .speed = 8, .drop = c.drop});
        ASSERT_EQ(s.obsX().size(), 6u);
        EXPECT_DOUBLE_EQ(s.obsX()[0], c.firstX);
        EXPECT_DOUBLE_EQ(s.x(), c.cursorX);
        EXPECT_DOUBLE_EQ(s.y(), 320) << "a formation leaves the cursor y alone";
    }
}

TEST(placementSteps, TakenResultIsAWholePixel) {
    ScreenScope screen(1136, 640);
    StepProbe s;
    s.Form({.formation = StepProbe::PatDiagR, .speed = 8});
    EXPECT_EQ(s.x(), std::trunc(s.x()));
    EXPECT_GT(s.x(), 1.2 * 1136);
}

TEST(placementSteps, CursorMovesBetweenRows) {
    ScreenScope screen(960, 640);
    StepProbe s;
    s.Cursor(StepProbe::By(-152), StepProbe::To(40));
    EXPECT_DOUBLE_EQ(s.x(), 1000);
    EXPECT_DOUBLE_EQ(s.y(), 40);
    s.Cursor(StepProbe::Keep, StepProbe::By(60));
    EXPECT_DOUBLE_EQ(s.x(), 1000);
    EXPECT_DOUBLE_EQ(s.y(), 100);
    s.Cursor(StepProbe::To(2000));
    EXPECT_DOUBLE_EQ(s.x(), 2000);
    EXPECT_DOUBLE_EQ(s.y(), 100);
    EXPECT_TRUE(s.obsX().empty());
}

// alienCount is the record's rescue Nimbets, alone or inside a formation; refill Nimbets,
// prison aliens and the random segment add nothing.
TEST(placementSteps, MissionEndCountsTheRescueNimbets) {
    StepProbe s;
    s.Put({.piece = s.Nimbet(), .speed = 8, .rotation = 0, .movement = 0});
    s.Put({.piece = s.Refill(), .speed = 8, .rotation = 0, .movement = 0});
    s.Put({.piece = s.Prison(), .speed = 8, .rotation = 0, .movement = 0});
    s.Form({.formation = StepProbe::PatDiagR, .speed = 8, .drop = true});
    s.Form({.formation = StepProbe::PatNoAPBreak, .speed = 8, .drop = true});
    s.Form({.formation = StepProbe::PatNoASnakeShoot, .speed = 8, .drop = true});
    s.RandomStep(40);
    s.Put({.piece = s.Nimbet(), .speed = 8, .rotation = 0, .movement = 0});
    s.MissionEnd();
    EXPECT_EQ(s.alienCount(), 3);
    EXPECT_EQ(s.numOfObs(), 3 + 6 + 16 + 9 + 40 + 1);
}

TEST(placementSteps, MissionWithoutNimbetsCountsNone) {
    StepProbe s;
    s.Put({.piece = s.Tv(), .speed = 8, .rotation = 0, .movement = 0});
    s.RandomStep(30);
    s.MissionEnd();
    EXPECT_EQ(s.alienCount(), 0);
}

}  // namespace
