// The catalogue's constants and the placement values on the design screen and scaled screens.
#include <gtest/gtest.h>

#include "LevelTestSupport.h"
#include "gSelector/ObsValuesSelector.h"
#include "gSelector/ObstacleSelector.h"

namespace {

// The value is a pointer to a const getter, so one loop can call each getter of the table and
// compare it with its figure for a 960 x 640 screen. A new getter needs only a new row.
struct Design {
    const char* name;
    double (ObsValuesSelector::*value)() const;
    double design;
    char axis;  // 'x' scales by myScaleX, 'y' by myScaleY, '0' not at all
};

// The turning values scale with the width like the speeds: rotateL is 5 on the design screen and 5
// * 1136 / 960, about 5.92, on a screen 1136 wide.
const Design kScaled[] = {
    {"disXSS", &ObsValuesSelector::disXSS, 40, 'x'},
    {"disXS", &ObsValuesSelector::disXS, 80, 'x'},
    {"disXM", &ObsValuesSelector::disXM, 160, 'x'},
    {"disXL", &ObsValuesSelector::disXL, 240, 'x'},
    {"disXExL", &ObsValuesSelector::disXExL, 320, 'x'},
    {"disYSS", &ObsValuesSelector::disYSS, 30, 'y'},
    {"disYS", &ObsValuesSelector::disYS, 75, 'y'},
    {"disYM", &ObsValuesSelector::disYM, 100, 'y'},
    {"disYL", &ObsValuesSelector::disYL, 200, 'y'},
    {"disYExL", &ObsValuesSelector::disYExL, 250, 'y'},
    {"speedXSS", &ObsValuesSelector::speedXSS, 2, 'x'},
    {"speedXS", &ObsValuesSelector::speedXS, 4, 'x'},
    {"speedXM", &ObsValuesSelector::speedXM, 8, 'x'},
    {"speedXL", &ObsValuesSelector::speedXL, 12, 'x'},
    {"speedXExL", &ObsValuesSelector::speedXExL, 20, 'x'},
    {"rotateNo", &ObsValuesSelector::rotateNo, 0, '0'},
    {"rotateS", &ObsValuesSelector::rotateS, 1, 'x'},
    {"rotateM", &ObsValuesSelector::rotateM, 3, 'x'},
    {"rotateL", &ObsValuesSelector::rotateL, 5, 'x'},
    {"screenWFull", &ObsValuesSelector::screenWFull, 960, 'x'},
    {"screenWHalf", &ObsValuesSelector::screenWHalf, 480, 'x'},
    {"screenHFull", &ObsValuesSelector::screenHFull, 640, 'y'},
    {"screenHHalf", &ObsValuesSelector::screenHHalf, 320, 'y'},
};

// The comparison is exact because both scale factors are 1 here, so no rounding may creep in.
TEST(levelValues, EqualTheirDesignValuesOnTheDesignScreen) {
    ScreenScope screen(960, 640);
    const ObsValuesSelector vs;
    // The inner parentheses are needed, since a call binds tighter than the member pointer
    // operator.
    for (const Design& d : kScaled) EXPECT_EQ((vs.*d.value)(), d.design) << d.name;
}

TEST(levelValues, ScaleWithTheScreen) {
    struct Screen {
        int32_t w, h;
    };
    // Each screen has different factors for the two axes: 0.833 and 0.75, then 1.183 and 1, then
    // 2.133 and 2.4. A getter that scales by the wrong axis therefore misses its figure.
    for (const Screen s : {Screen{800, 480}, Screen{1136, 640}, Screen{2048, 1536}}) {
        ScreenScope screen(s.w, s.h);
        const ObsValuesSelector vs;
        for (const Design& d : kScaled) {
            // The factor 0 for an unscaled row works only because that row's design value is 0
            // too. An unscaled row with another value would need a factor of 1.
            const double factor = d.axis == 'x' ? s.w / 960.0 : d.axis == 'y' ? s.h / 640.0 : 0;
            EXPECT_NEAR((vs.*d.value)(), d.design * factor, 1e-9) << d.name << " on " << s.w;
        }
    }
}

// The factors are 800 / 960 = 5/6 and 480 / 640 = 3/4. So disXM is 160 * 5/6, disYM is 100 * 3/4 =
// 75, and speedXL is 12 * 5/6 = 10.
TEST(levelValues, WorkedFiguresOn800x480) {
    ScreenScope screen(800, 480);
    const ObsValuesSelector vs;
    // The literal is cut after nine decimals, so this one needs a tolerance where the others come
    // out even.
    EXPECT_NEAR(vs.disXM(), 133.333333333, 1e-8);
    EXPECT_DOUBLE_EQ(vs.disYM(), 75);
    EXPECT_DOUBLE_EQ(vs.speedXL(), 10);
    EXPECT_DOUBLE_EQ(vs.rotateM(), 2.5);
    EXPECT_DOUBLE_EQ(vs.screenWHalf(), 400);
}

// The selector takes its scale when it is constructed and keeps it. Code that changes the screen
// must make a new selector to get new values; had this one followed the change, speedXL would be
// 14.2.
TEST(levelValues, FixedWhenMade) {
    ScreenScope screen(800, 480);
    const ObsValuesSelector early;
    Quillfen::SetScreen(1136, 640);
    EXPECT_DOUBLE_EQ(early.screenWFull(), 800);
    EXPECT_DOUBLE_EQ(early.speedXL(), 10);
}

TEST(levelValues, MovementCodes) {
    const ObsValuesSelector vs;
    // The array order is the numbering under test, so an entry may not be moved without changing
    // its code.
    const int32_t codes[] = {vs.movementY_None(),        vs.movementY_Snake(),
                             vs.movementY_Drop(),        vs.movementY_XAtk(),
                             vs.movementY_SnakeAlt(),    vs.movementY_SnakeBig(),
                             vs.movementY_SnakeBigAlt(), vs.movementY_Up()};
    // The codes run from 0 to 7 without a gap. The random segment's tests compare the recorded
    // movement with the plain number 0, which is the code for none.
    for (int32_t i = 0; i < 8; ++i) EXPECT_EQ(codes[i], i);
}

// Kinds 1 to 4 are the values that the random segment records as an obstacle's type. The prefixes
// end in an underscore because a full name is prefix, number and another underscore: obs_ with 8
// gives obs_8_.
TEST(levelCatalogue, KindsSizesAndFixedNames) {
    const ObstacleSelector os;
    EXPECT_EQ(os.regularID(), 1);
    EXPECT_EQ(os.specialID(), 2);
    EXPECT_EQ(os.stageID(), 3);
    EXPECT_EQ(os.universeID(), 4);
    EXPECT_EQ(os.stageSpecialID(), 5);
    EXPECT_EQ(os.attackID(), 6);
    EXPECT_EQ(os.alienID_b(), 100);
    EXPECT_EQ(os.alienID_g(), 200);
    EXPECT_EQ(os.alienID_p(), 300);
    EXPECT_EQ(os.numRegularObs(), 10);
    EXPECT_EQ(os.numSpecialObs(), 2);
    EXPECT_EQ(os.numStageObs(), 2);
    EXPECT_EQ(os.numUniverseObs(), 2);
    EXPECT_EQ(os.obstacle_regular(), "obs_");
    EXPECT_EQ(os.obstacle_special(), "s_obs_");
    EXPECT_EQ(os.obstacle_universe_1(), "u1_obs_");
    EXPECT_EQ(os.alien_boy(), "alien_b_");
    EXPECT_EQ(os.alien_girl(), "alien_g_");
    EXPECT_EQ(os.alien_prison(), "alien_p_");
    EXPECT_EQ(os.obstacle_special_pre(), "special/");
}

// A planet's prefix can be had from its own getter or by number, and both ways must agree, since
// names built from either have to match the same art.
TEST(levelCatalogue, PlanetPrefixes) {
    const ObstacleSelector os;
    using Prefix = const std::string& (ObstacleSelector::*)() const;
    // The position in this array is the planet number less one, so the order matters.
    const Prefix named[] = {
        &ObstacleSelector::obstacle_stage_1,  &ObstacleSelector::obstacle_stage_2,
        &ObstacleSelector::obstacle_stage_3,  &ObstacleSelector::obstacle_stage_4,
        &ObstacleSelector::obstacle_stage_5,  &ObstacleSelector::obstacle_stage_6,
        &ObstacleSelector::obstacle_stage_7,  &ObstacleSelector::obstacle_stage_8,
        &ObstacleSelector::obstacle_stage_9,  &ObstacleSelector::obstacle_stage_10,
        &ObstacleSelector::obstacle_stage_11, &ObstacleSelector::obstacle_stage_12,
        &ObstacleSelector::obstacle_stage_13, &ObstacleSelector::obstacle_stage_14,
        &ObstacleSelector::obstacle_stage_15, &ObstacleSelector::obstacle_stage_16,
        &ObstacleSelector::obstacle_stage_17, &ObstacleSelector::obstacle_stage_18,
        &ObstacleSelector::obstacle_stage_19, &ObstacleSelector::obstacle_stage_20,
    };
    for (int32_t planet = 1; planet <= 20; ++planet) {
        EXPECT_EQ((os.*named[planet - 1])(), StagePrefix(planet));
        EXPECT_EQ(os.obstacle_stage(planet), StagePrefix(planet));
    }
    // A number outside 1 to 20 falls back to the nearest end: 0 gives the first planet's prefix
    // and 21 the last one's.
    EXPECT_EQ(os.obstacle_stage(0), "st1_obs_special_");
    EXPECT_EQ(os.obstacle_stage(21), "st20_obs_special_");
}

// Pool numbers count from 1, because they go straight into the obstacle's name. A planet's two
// obstacles are always 1 and 2, so a table that counts from 0 is read at the number less one.
TEST(levelCatalogue, PoolNumbers) {
    const ObstacleSelector os;
    const int32_t regular[] = {os.obs_tissueBox(),  os.obs_wheel(),   os.obs_fireBall(),
                               os.obs_washingMac(), os.obs_frige(),   os.obs_stopSign(),
                               os.obs_sofa(),       os.obs_traffic(), os.obs_tv(),
                               os.obs_lightBulb()};
    // Regular numbers follow the array's order, the first getter giving 1 and the tenth 10.
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(regular[i], i + 1);
    EXPECT_EQ(os.obs_special_pencil(), 1);
    EXPECT_EQ(os.obs_special_cola(), 2);
    EXPECT_EQ(os.obs_u1_log(), 1);
    EXPECT_EQ(os.obs_u1_asteroid_s(), 2);
    const int32_t first[] = {os.obs_stage1_hat(),       os.obs_stage2_native(),
                             os.obs_stage3_rainbow(),   os.obs_stage4_dancingFlower(),
                             os.obs_stage5_bottle(),    os.obs_stage6_xMasTree(),
                             os.obs_stage7_atkRacoon(), os.obs_stage8_snowwoman(),
                             os.obs_stage9_atkBird(),   os.obs_stage10_disappearBall(),
                             os.obs_stage11_whisky(),   os.obs_stage12_fireOct(),
                             os.obs_stage13_meltingT(), os.obs_stage14_tube(),
                             os.obs_stage15_gem(),      os.obs_stage16_robot(),
                             os.obs_stage17_ironPo(),   os.obs_stage18_irAlien(),
                             os.obs_stage19_snail(),    os.obs_stage20_roboE()};
    const int32_t second[] = {
        os.obs_stage1_coconut(),    os.obs_stage2_skull(),     os.obs_stage3_ballFairy(),
        os.obs_stage4_bigFlower(),  os.obs_stage5_catus(),     os.obs_stage6_santaAlien(),
        os.obs_stage7_tOffRacoon(), os.obs_stage8_frozenMan(), os.obs_stage9_yatti(),
        os.obs_stage10_shit(),      os.obs_stage11_eggPlant(), os.obs_stage12_fireBird(),
        os.obs_stage13_sleepingA(), os.obs_stage14_roach(),    os.obs_stage15_volcano(),
        os.obs_stage16_car(),       os.obs_stage17_Rex(),      os.obs_stage18_dogFish(),
        os.obs_stage19_grandMa(),   os.obs_stage20_Vorgak()};
    for (int32_t i = 0; i < 20; ++i) {
        // The plus binds tighter than the shift, so the message names the planet counted from 1.
        EXPECT_EQ(first[i], 1) << "planet " << i + 1;
        EXPECT_EQ(second[i], 2) << "planet " << i + 1;
    }
}

}  // namespace
