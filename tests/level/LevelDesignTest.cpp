// The level-script frame through a small script: header, segments, counts, the accessors and
// the hand-over of the record to the mission screen.
#include <gtest/gtest.h>

#include <memory>

#include "LevelTestSupport.h"
#include "gLevel/LevelDesign.h"

namespace {

// A script shaped like the smallest mission: 12 opening, 10 random and 6 closing entries.
// clang-format off
class ProbeStage final : public LevelDesign {
  public:
    // Planet 1 is the default, so the tests that give no number expect names beginning with st1_.
    explicit ProbeStage(int32_t planet = 1) : LevelDesign(planet) {}

    void Level1() override {
        // Both arguments are fractions of the screen width: the least gap between random entries,
        // then the spread added on top of it. At 960 wide they give 288 and 336, so a gap runs
        // from 288 up to 624.
        MissionHeader(0.3, 0.35);
        // O1: a lone Nimbet
        Put({.y = To(vs.screenHHalf()), .piece = Nimbet(), .speed = vs.speedXM(), .rotation = vs.rotateS(), .movement = vs.movementY_None()});
        // O2: a diagonal, result taken
        Form({.x = By(vs.disXM()), .formation = PatDiagR, .speed = vs.speedXM()});
        // O3: a hole column, result dropped
        Form({.formation = PatNoAFullHHoleMid, .speed = vs.speedXL(), .drop = true});
        // O4: a television where the column stands
        Put({.piece = Tv(), .speed = vs.speedXS(), .rotation = -vs.rotateL(), .movement = vs.movementY_Snake()});
        // The twelve opening entries are one Nimbet, six of the diagonal, four of the column and
        // one television, so these ten take indices 12 to 21.
        RandomStep(10);
        // C1: a row holding planet obstacles
        Form({.formation = PatStraightMid, .speed = vs.speedXM()});
        MissionEnd();
    }
    // Two selections first, then their two placements.
    void Level2() override {
        MissionHeader(0.4, 0.45);
        // Selections queue up and placements use them in the same order: alien_g_ goes with y 100,
        // u1_obs_1_ with y 200. Swapping either pair of calls alone would put the names on the
        // wrong positions.
        ps->SelectObstacle(obsCount, os.alienID_g(), os.alienID_g());
        ps->SelectObstacle(obsCount, os.universeID(), os.obs_u1_log());
        ps->AddObsValue(obsCount, currentObsX, 100, vs.speedXL(), 0, vs.rotateM(), 0);
        ps->AddObsValue(obsCount, currentObsX + vs.disXS(), 200, vs.speedXS(), 0, 0, 0);
        RandomStep(10);
        MissionEnd();
    }
    void Level3() override { Bare(); }
    void Level4() override { Bare(); }
    void Level5() override { Bare(); }
    void Level6() override { Bare(); }

    double gapLeast() const { return xMinDis; }
    double gapSpread() const { return xMaxDis; }

  private:
    // A mission of ten random entries alone, with no opening or closing segment.
    void Bare() {
        MissionHeader(0.2, 0.15);
        RandomStep(10);
        MissionEnd();
    }
};
// clang-format on

TEST(levelDesign, FreshScriptHoldsNoRecordYet) {
    // No mission has been opened, so the counts must read 0 from construction itself.
    const ProbeStage s;
    EXPECT_EQ(s.numOfObs(), 0);
    EXPECT_EQ(s.randomStartNum(), 0);
    EXPECT_EQ(s.randomEndNum(), 0);
    EXPECT_EQ(s.alienCount(), 0);
    EXPECT_TRUE(s.obsX().empty());
    EXPECT_TRUE(s.obsName().empty());
}

TEST(levelDesign, SmallestMissionShape) {
    // The positions below are pixel values, so the screen size is fixed before the script computes
    // any.
    ScreenScope screen(960, 640);
    // Held through the base type, so the level call and the accessors are reached the way a user
    // of LevelDesign reaches them.
    std::unique_ptr<LevelDesign> script = std::make_unique<ProbeStage>();
    script->Level1();
    EXPECT_EQ(script->numOfObs(), 28);
    EXPECT_EQ(script->randomStartNum(), 12);
    // One past the last random index: 12 + 10 = 22, which is also the index of the first closing
    // entry.
    EXPECT_EQ(script->randomEndNum(), 22);
    // One rescue Nimbet each from the single entry, the diagonal and the closing row.
    EXPECT_EQ(script->alienCount(), 3);
    // The lists run in parallel, with one index describing one obstacle, so a single uneven length
    // would shift the later entries against each other.
    for (size_t n :
         {script->obsX().size(), script->obsY().size(), script->obsSpeedX().size(),
          script->obsRotateSpeed().size(), script->obsType().size(), script->obsMoveTypeY().size(),
          script->obsFrameRate().size(), script->obsName().size()}) {
        EXPECT_EQ(n, 28u);
    }
    const auto& x = script->obsX();
    // 1.2 x 960 = 1152. With disXM at 160 the diagonal starts at 1312 and fills indices 1 to 6;
    // the column fills 7 to 10, which leaves the television at 11.
    EXPECT_EQ(x[0], 1152);
    EXPECT_EQ(x[1], 1312);        // the diagonal starts a disXM on
    EXPECT_EQ(x[7], 1312 + 480);  // the taken result moves the cursor
    EXPECT_EQ(x[11], 1792);       // the dropped result leaves it at the column
    EXPECT_EQ(script->obsName()[11], "obs_9_");
    EXPECT_EQ(x[12], 1152);  // random segment from 1.2 W
    EXPECT_EQ(x[20], 1152);  // and again at index 20
    EXPECT_EQ(x[22], 1152);  // closing segment from 1.2 W
    EXPECT_EQ(script->obsName()[22], "st1_obs_special_2_");
    EXPECT_EQ(script->obsName()[27], "alien_b_");
}

TEST(levelDesign, GapsAreFractionsOfTheScreenWidth) {
    ScreenScope screen(960, 640);
    ProbeStage s;
    s.Level1();
    EXPECT_DOUBLE_EQ(s.gapLeast(), 288);
    EXPECT_DOUBLE_EQ(s.gapSpread(), 336);
    // Index 12 opens the segment and has no random gap before it. The loop stops short of 20
    // because x returns to 1152 there, which would make that difference negative.
    for (int32_t a = 13; a < 20; ++a) {
        const double gap = s.obsX()[a] - s.obsX()[a - 1];
        EXPECT_GE(gap, 288);
        EXPECT_LT(gap, 288 + 336);
    }
}

TEST(levelDesign, SegmentsStartAtOnePointTwoWidthsOnAnyScreen) {
    ScreenScope screen(800, 480);
    ProbeStage s;
    s.Level1();
    EXPECT_DOUBLE_EQ(s.obsX()[0], 960);
    EXPECT_DOUBLE_EQ(s.obsX()[12], 960);
    EXPECT_DOUBLE_EQ(s.obsX()[22], 960);
    // The least gap follows the width too: 0.3 x 800 = 240.
    EXPECT_DOUBLE_EQ(s.gapLeast(), 240);
    // 960 + 133.33 + 400, cut: a taken result is a whole pixel.
    EXPECT_DOUBLE_EQ(s.obsX()[7], 1493);
}

TEST(levelDesign, PairsSelectionsWithPlacementsInOrder) {
    ProbeStage s;
    s.Level2();
    // Two placed entries plus ten random ones.
    ASSERT_EQ(s.numOfObs(), 12);
    EXPECT_EQ(s.obsName()[0], "alien_g_");
    EXPECT_EQ(s.obsY()[0], 100);
    // Speeds are stored negated: vs.speedXL() is 12 here and is recorded as -12.
    EXPECT_EQ(s.obsSpeedX()[0], -12);
    EXPECT_EQ(s.obsName()[1], "u1_obs_1_");
    EXPECT_EQ(s.obsY()[1], 200);
    EXPECT_EQ(s.obsSpeedX()[1], -4);
    // An alien name alone does not count: alien_g_ stands at index 0, yet the total stays 0.
    EXPECT_EQ(s.alienCount(), 0);
}

TEST(levelDesign, PlanetNumberChoosesThePlanetPrefix) {
    ProbeStage s(13);
    s.Level1();
    EXPECT_EQ(s.obsName()[22], "st13_obs_special_2_");
    EXPECT_EQ(s.obsName()[24], "st13_obs_special_1_");
}

TEST(levelDesign, AccessorsGiveTheListsThemselves) {
    ProbeStage s;
    // Both references are taken before the mission is built, so they show its entries only if
    // building fills the same vectors instead of replacing them.
    const std::vector<double>& x = s.obsX();
    const std::vector<std::string>& names = s.obsName();
    s.Level1();
    EXPECT_EQ(&x, &s.obsX());
    EXPECT_EQ(x.size(), 28u);
    EXPECT_EQ(names.size(), 28u);
}

TEST(levelDesign, TakenRecordOutlivesCleanUpAndTheScript) {
    auto script = std::make_unique<ProbeStage>();
    script->Level1();
    // A real copy, made before the record is handed over, so the later comparison does not depend
    // on what the script still holds.
    const std::vector<std::string> names = script->obsName();
    LevelRecord record = script->TakeRecord();
    // Called twice to show that repeating it is harmless; the script is then destroyed before the
    // record is read, so the record must own its lists.
    script->CleanUp();
    script->CleanUp();
    script.reset();
    EXPECT_EQ(record.numOfObs, 28);
    EXPECT_EQ(record.randomStartNum, 12);
    EXPECT_EQ(record.randomEndNum, 22);
    EXPECT_EQ(record.alienCount, 3);
    EXPECT_EQ(record.obsName, names);
    for (size_t n : {record.obsX.size(), record.obsY.size(), record.obsSpeedX.size(),
                     record.obsRotateSpeed.size(), record.obsType.size(),
                     record.obsMoveTypeY.size(), record.obsFrameRate.size()}) {
        EXPECT_EQ(n, 28u);
    }
}

TEST(levelDesign, CleanUpKeepsTheListsAndNeedsNoMission) {
    ProbeStage fresh;
    // Clean-up has to work even when no level method has run.
    fresh.CleanUp();
    ProbeStage built;
    built.Level1();
    built.CleanUp();
    EXPECT_EQ(built.obsX().size(), 28u);
    EXPECT_EQ(built.numOfObs(), 28);
}

TEST(levelDesign, TwoBuildsDifferOnlyInTheRandomSegment) {
    ProbeStage one, other;
    engine::Random::Seed(1);
    one.Level1();
    engine::Random::Seed(2);
    other.Level1();
    // The random source is shared between tests and no ScreenScope restores it here, so it is
    // reset by hand once both scripts are built.
    engine::Random::Reset();
    for (int32_t a = 0; a < 28; ++a) {
        const bool random = a >= 12 && a < 22;
        if (random) continue;
        EXPECT_EQ(one.obsX()[a], other.obsX()[a]) << a;
        EXPECT_EQ(one.obsName()[a], other.obsName()[a]) << a;
    }
    // y is compared because x at index 12 is fixed at the segment start and would match under any
    // seed.
    EXPECT_NE(one.obsY()[12], other.obsY()[12]);
}

}  // namespace
