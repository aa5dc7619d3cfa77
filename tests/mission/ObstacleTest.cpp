#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "ObjectArtFixture.h"
#include "gObject/Obstacle.h"
#include "gSelector/ObstacleSelector.h"

namespace {

// Writes the item and laser atlases for every test. Planet atlases are left to the tests, which
// write just the planets they load.
class ObstacleTest : public ObjectArtFixture {
  protected:
    void SetUp() override {
        // The base comes first: it sets the 960 x 640 screen and records the clock and listener
        // counts that the clean-up test later compares with, before any obstacle exists.
        ObjectArtFixture::SetUp();
        WriteItemArt();
        WriteLaserArt();
    }
    // A fresh slot on the stage, built for the screen size set now.
    Obstacle& Slot() { return engine::App::GetStage().AddChild(std::make_unique<Obstacle>()); }
    // Loads an entry at (x, y) and shows it, as the mission screen does.
    Obstacle& Shown(const std::string& name, int32_t kind, int32_t planet, double x = 500,
                    double y = 300) {
        Obstacle& o = Slot();
        o.CreateObstacleArt(name, kind, planet, 8);
        // The place is set before addObstacle because the weave is measured from the height the
        // obstacle had when it was shown.
        o.SetPosition(x, y);
        o.addObstacle();
        return o;
    }
    // Call this before Slot or Shown; an obstacle already built is not expected to follow a later
    // change of size.
    void Screen(int w, int h) { Quillfen::SetScreen(w, h); }
};

struct ScreenCase {
    int w, h;
};
// The second screen scales x by 800/960 = 5/6 and y by 480/640 = 3/4. As the two differ, a figure
// scaled by the wrong axis does not pass.
constexpr ScreenCase kScreens[] = {{960, 640}, {800, 480}};

}  // namespace

// The expected figures follow from one step rule: call n moves the obstacle by 5 sin(0.1 (n - 1))
// times the code's swing and the vertical scale. The first 32 steps add up to 99.977; the next
// takes sin(3.2), which is negative, so the obstacle turns back there.
TEST_F(ObstacleTest, SnakeCodesWeaveFromTheHeightAtWhichTheyWereShown) {
    // After 32 calls a code-1 obstacle at scale 1 stands this far below where it was shown.
    constexpr double kLowest = 99.97739798562984;
    struct Case {
        const char* name;
        int32_t code;
        double swing;  // the code's amplitude over code 1's
        int w, h;
    } cases[] = {
        {"snake", 1, 1, 960, 640},
        {"snake, alternate phase", 4, -1, 960, 640},
        {"big snake", 5, 4, 960, 640},
        {"big snake, alternate phase", 6, -4, 960, 640},
        {"snake on 800x480", 1, 1, 800, 480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen(c.w, c.h);
        const double sy = Quillfen::myScaleY;
        // A new slot for each case starts the phase at 0 again. The earlier ones stay on the
        // stage, unmoved, until TearDown removes them.
        Obstacle& o = Shown("obs_1_", 1, 0, 500, 300);
        std::vector<double> offset;  // offset[n] = after n + 1 calls
        // 3602 calls are just enough to pass the wrap: phase 360 is reached after 3600 steps of
        // 0.1, and one more call shows which sine follows it.
        for (int n = 0; n < 3602; ++n) {
            o.MoveY(c.code);
            offset.push_back(o.y() - 300);
        }
        EXPECT_EQ(offset[0], 0.0) << "the first step is the sine of 0";
        EXPECT_NEAR(offset[31], c.swing * kLowest * sy, 1e-9);
        // The turning point comes after exactly 32 calls, and the obstacle is back after 63.
        EXPECT_GT(offset[31] * c.swing, offset[30] * c.swing);
        // Multiplying by the swing turns the upward codes 4 and 6 into positive figures, so one
        // comparison serves both directions.
        EXPECT_GT(offset[31] * c.swing, offset[32] * c.swing);
        // The steps do not cancel exactly, since 63 steps of 0.1 are slightly more than a full
        // turn. For code 1 about 0.035 remains, hence a bound of 0.04 and not zero.
        EXPECT_LT(std::abs(offset[62]), 0.04 * std::abs(c.swing) * sy);
        EXPECT_EQ(o.x(), 500) << "the vertical step leaves x alone";
        // The phase wraps at 360: the 3602nd call takes the sine of 0.1, not of 360.1.
        EXPECT_NEAR(offset[3601] - offset[3600], 5 * c.swing * std::sin(0.1) * sy, 1e-6);
    }
}

TEST_F(ObstacleTest, NoVerticalCodeMovesAnObstacleWithoutASnake) {
    Obstacle& o = Shown("obs_4_", 1, 0, 500, 300);
    // Codes 2, 3 and 7 move bullets in the tests below. A kind 1 obstacle has no bullet, so they
    // must not shift the obstacle itself instead.
    for (int32_t code : {0, 8, -1, 2, 3, 7})
        for (int i = 0; i < 70; ++i) o.MoveY(code);
    EXPECT_EQ(o.y(), 300);
}

// Covers both kinds that shoot off, 2 from the item atlas and 5 from a planet's. A resting picture
// stands in until the countdown ends; then the animated run replaces it and the speed changes.
TEST_F(ObstacleTest, ShootOffComesOnTheFortiethStepAfterTheArtIsShown) {
    struct Case {
        const char* label;
        std::string name;
        int32_t kind, planet;
        int w, h;
        // The entry's own speed applies up to and including the 40th call, and shootOffSpeed from
        // the 41st on. The egg plant slows down, from -8 to -5.
        double speed, shootOffSpeed;
        bool loops;
    } cases[] = {
        {"pencil", "s_obs_1_", 2, 0, 960, 640, -4, -20, true},
        {"cola on 800x480", "s_obs_2_", 2, 0, 800, 480, -6.5, -20, true},
        {"dancing flower", "st4_obs_special_1_", 5, 3, 960, 640, -8, -20, true},
        {"egg plant", "st11_obs_special_2_", 5, 10, 960, 640, -8, -5, false},
        {"fire bird on 800x480", "st12_obs_special_2_", 5, 11, 800, 480, -10, -20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Screen(c.w, c.h);
        // The planet given to an obstacle counts from 0 while the atlas files count from 1, so
        // planet 3 needs stage 4. Item atlas entries carry planet 0 and need no planet art.
        if (c.planet > 0) WriteStageArt(c.planet + 1);
        // Shown would add the obstacle at once; this test has to move it before that.
        Obstacle& o = Slot();
        o.CreateObstacleArt(c.name, c.kind, c.planet, 8);
        o.SetPosition(3000, 200);
        // Unseen drift does not count down.
        for (int i = 0; i < 50; ++i) o.MoveX(c.kind, c.speed);
        // 50 calls are more than the countdown's 40, so had they counted, the last ones would have
        // run at the other speed. The pencil must stand at 3000 - 200 = 2800. That is still far
        // right of the screen, yet the countdown starts as soon as it is shown.
        EXPECT_DOUBLE_EQ(o.x(), 3000 + 50 * c.speed);
        o.addObstacle();
        engine::MovieClip* run = o.obstacleClip();
        engine::Image* base = o.obstacleImage();
        ASSERT_NE(run, nullptr);
        ASSERT_NE(base, nullptr);
        EXPECT_FALSE(run->visible());
        EXPECT_FALSE(run->isPlaying());
        EXPECT_TRUE(base->visible());
        for (int n = 1; n <= 39; ++n) o.MoveX(c.kind, c.speed);
        EXPECT_FALSE(o.shootOff());
        double before = o.x();
        o.MoveX(c.kind, c.speed);  // the 40th
        EXPECT_DOUBLE_EQ(o.x(), before + c.speed) << "the 40th call still steps at its speed";
        EXPECT_TRUE(o.shootOff());
        EXPECT_FALSE(base->visible());
        EXPECT_TRUE(run->visible());
        EXPECT_TRUE(run->isPlaying());
        for (int n = 41; n <= 45; ++n) {
            before = o.x();
            o.MoveX(c.kind, c.speed);
            EXPECT_EQ(o.x(), before + c.shootOffSpeed) << "unscaled, whatever the entry speed";
        }
        // 60 frames give the run's three or six pictures time to finish, which a looping run never
        // reports.
        Frames(60);
        EXPECT_EQ(run->isComplete(), !c.loops);
        if (!c.loops) {
            EXPECT_EQ(run->currentFrame(), kStageFrames - 1) << "holds its last frame";
        }
        // Takes this case's clips off the clock before the next slot is made.
        o.CleanUp();
    }
}

// The limit is the screen width plus half the run, 960 + 1000 = 1960. Lying flat, the obstacle is
// 2000 wide and exceeds it; after a quarter turn its width is about 80. Standing at -5000, far
// beyond the left edge, makes no difference either way.
TEST_F(ObstacleTest, TheShootOffCountdownTestsTheWidthNotThePosition) {
    // A base and run wider than the screen plus half the run never count down...
    WriteArt("stage7", FrameRun("st7_obs_special_2_", 3, 2000, 80) +
                           std::vector<ArtRegion>{{"base_st7_obs_special_2_", 2000, 80}});
    Obstacle& o = Shown("st7_obs_special_2_", 5, 6, -5000, 300);
    for (int i = 0; i < 100; ++i) o.MoveX(5, -8);
    EXPECT_FALSE(o.shootOff());
    // ...until turned upright, when its width is its height: 40 more calls.
    o.SetRotation(std::numbers::pi / 2);
    ASSERT_LT(o.width(), 960 + 1000);
    // The full 40 calls are needed from here, which shows that the 100 calls before the turn left
    // nothing on the counter.
    for (int i = 0; i < 39; ++i) o.MoveX(5, -8);
    EXPECT_FALSE(o.shootOff());
    o.MoveX(5, -8);
    EXPECT_TRUE(o.shootOff());
}

// Follows one bullet through its life: full flight and restart, removal by contact, the attacker
// being struck, and the refill of the slot. The bullet's picture is placed relative to the
// obstacle, its rectangle relative to the stage.
TEST_F(ObstacleTest, DropBulletRunsItsCycleAndGoesForGoodOnceTheAttackerIsHit) {
    WriteStageArt(4);
    Obstacle& o = Shown("st4_obs_special_2_", 6, 3, 500, 100);
    engine::Image* bullet = o.obstacleImage();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->x(), -11);
    EXPECT_EQ(bullet->y(), 0);
    EXPECT_TRUE(o.notBHit());
    // The rectangle starts at the picture's place on the stage, 500 - 11 = 489.
    EXPECT_EQ(o.wBounds().x, 489);
    EXPECT_EQ(o.wBounds().width, 22);
    for (int n = 1; n <= 65; ++n) {
        o.MoveY(2);
        ASSERT_EQ(bullet->y(), 10 * n);
        ASSERT_EQ(o.wBounds().y, 100 + 10 * n) << "the rectangle rides with the bullet";
    }
    // After 64 steps the bullet is at 640, which is on the line but not past it, so call 65 still
    // moves it to 650. Only the next call finds it beyond the screen height and puts it back.
    o.MoveY(2);  // the 66th restarts without stepping
    EXPECT_EQ(bullet->y(), 0);
    EXPECT_EQ(o.wBounds().y, 100);

    // Taken away by the ship or a shield: it flies on unseen and shows at the next restart.
    for (int n = 1; n <= 10; ++n) o.MoveY(2);
    o.RemoveBullet();
    EXPECT_FALSE(o.notBHit());
    for (int n = 11; n <= 65; ++n) o.MoveY(2);
    EXPECT_EQ(bullet->y(), 650);
    EXPECT_FALSE(o.notBHit());
    o.MoveY(2);
    EXPECT_EQ(bullet->y(), 0);
    EXPECT_TRUE(o.notBHit());

    // Struck: harmless at once, hidden at the next step, then still for good.
    for (int n = 1; n <= 20; ++n) o.MoveY(2);
    // The flag alone must disarm the bullet, because a collision may be tested before the next
    // MoveY hides the picture.
    o.alreadyHit = true;
    EXPECT_FALSE(o.notBHit());
    o.MoveY(2);
    EXPECT_FALSE(bullet->visible());
    // 200 calls would cover three full cycles, so a bullet that still flew or restarted would be
    // seen. It stays at 200, the 20 steps made before the hit; the call that hid it did not move
    // it.
    for (int n = 0; n < 200; ++n) o.MoveY(2);
    EXPECT_EQ(bullet->y(), 200);
    EXPECT_FALSE(bullet->visible());

    // The next entry of the slot brings a new bullet.
    o.RemoveObstacleArt();
    // The test does not clear alreadyHit itself; a bullet that can hurt again shows that the
    // refill did.
    o.CreateObstacleArt("st4_obs_special_2_", 6, 3, 8);
    o.addObstacle();
    ASSERT_NE(o.obstacleImage(), nullptr);
    EXPECT_EQ(o.obstacleImage()->y(), 0);
    EXPECT_TRUE(o.notBHit());
}

// Code 2 drops, 7 throws up and 3 shoots left. The restart line lies one screen height or width
// from the obstacle's own origin, not from the stage edge: the flower restarts on call 66 here at
// height 320, as it did at height 100 in the test above.
TEST_F(ObstacleTest, BulletsOfEveryAxisRestartBeyondTheirLine) {
    struct Case {
        const char* label;
        std::string name;
        int32_t planet, code;
        int w, h;
        // The picture and its rectangle begin at different offsets but must move by the same step.
        double start, boundsStart, step;  // along the code's axis, design px x scale
        // The first call that puts the bullet back instead of moving it. The volcano's bullet is
        // at -95 - 55 x 10 = -645 after 55 calls, past -640, so call 56 restarts it.
        int restartCall;
    } cases[] = {
        {"flower drops", "st4_obs_special_2_", 3, 2, 960, 640, 0, 0, 10, 66},
        {"flower drops on 800x480", "st4_obs_special_2_", 3, 2, 800, 480, 0, 0, 7.5, 66},
        {"volcano throws up", "st15_obs_special_2_", 14, 7, 960, 640, -95, -61, -10, 56},
        {"car throws up", "st16_obs_special_2_", 15, 7, 960, 640, -43, -35, -10, 61},
        {"car drops", "st16_obs_special_2_", 15, 2, 960, 640, -43, -35, 10, 70},
        {"bird shoots left", "st9_obs_special_1_", 8, 3, 960, 640, -91, -86, -10, 88},
        {"robot shoots left on 800x480", "st20_obs_special_1_", 19, 3, 800, 480, -127 * 5.0 / 6,
         -123 * 5.0 / 6, -10 * 5.0 / 6, 85},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Screen(c.w, c.h);
        WriteStageArt(c.planet + 1);
        Obstacle& o = Shown(c.name, 6, c.planet, 600, 320);
        engine::Image* bullet = o.obstacleImage();
        ASSERT_NE(bullet, nullptr);
        const bool alongX = c.code == 3;
        auto pos = [&] { return alongX ? bullet->x() : bullet->y(); };
        // The rectangle is in stage coordinates, so the obstacle's place is taken off to compare
        // it with the picture's own offset.
        auto offset = [&] { return alongX ? o.wBounds().x - o.x() : o.wBounds().y - o.y(); };
        ASSERT_NEAR(pos(), c.start, 1e-9);
        ASSERT_NEAR(offset(), c.boundsStart, 1e-9);
        for (int n = 1; n < c.restartCall; ++n) {
            o.MoveY(c.code);
            ASSERT_NEAR(pos(), c.start + n * c.step, 1e-9) << "call " << n;
            ASSERT_NEAR(offset(), c.boundsStart + n * c.step, 1e-9) << "call " << n;
        }
        o.MoveY(c.code);
        EXPECT_NEAR(pos(), c.start, 1e-9);
        EXPECT_NEAR(offset(), c.boundsStart, 1e-9);
        EXPECT_TRUE(o.notBHit());
        o.CleanUp();
    }
}

// For these two, crossing the line is not enough: the restart also waits for the attacker's clip
// to reach its throwing frame, so that the bullet leaves with the throw.
TEST_F(ObstacleTest, TwoAttackersReloadOnlyOnTheFrameThatThrows) {
    struct Case {
        std::string name;
        int32_t planet;
        double start;
        // Frames count from 0. eligibleCall is the first call that finds the bullet past -960:
        // starting at -23, 94 steps bring it to -963, so call 95 may restart it.
        int throwFrame, eligibleCall;
    } cases[] = {
        {"st5_obs_special_2_", 4, -23, 5, 95},
        {"st12_obs_special_1_", 11, -92, 2, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteStageArt(c.planet + 1);
        Obstacle& o = Shown(c.name, 6, c.planet);
        engine::Image* bullet = o.obstacleImage();
        engine::MovieClip* art = o.obstacleClip();
        ASSERT_NE(bullet, nullptr);
        for (int n = 1; n < c.eligibleCall; ++n) o.MoveY(3);
        const double waiting = c.start - (c.eligibleCall - 1) * 10;
        ASSERT_NEAR(bullet->x(), waiting, 1e-9);
        for (int frame = 0; frame < kStageFrames; ++frame) {
            if (frame == c.throwFrame) continue;
            // No engine frame is stepped in this test, so the clip stays on the frame set here and
            // each call meets a known one.
            art->SetCurrentFrame(frame);
            o.MoveY(3);
            EXPECT_NEAR(bullet->x(), waiting, 1e-9) << "waits beyond the line on frame " << frame;
        }
        art->SetCurrentFrame(c.throwFrame);
        o.MoveY(3);
        EXPECT_NEAR(bullet->x(), c.start, 1e-9);
        o.CleanUp();
    }
}

// With code 0 the bullet neither flies nor restarts, so a bullet taken away stays away until the
// slot is refilled.
TEST_F(ObstacleTest, AStillAttackerKeepsItsBulletUntilItIsTakenOrStruck) {
    WriteStageArt(6);
    Obstacle& o = Shown("st6_obs_special_1_", 6, 5);
    engine::Image* bullet = o.obstacleImage();
    ASSERT_NE(bullet, nullptr);
    for (int n = 0; n < 100; ++n) o.MoveY(0);
    EXPECT_EQ(bullet->x(), -72);
    EXPECT_EQ(bullet->y(), -22);
    EXPECT_TRUE(o.notBHit());
    o.RemoveBullet();
    // 2000 calls are many times the longest flight in the tests above, so a hidden cycle would
    // have brought the bullet back.
    for (int n = 0; n < 2000; ++n) o.MoveY(0);
    EXPECT_FALSE(o.notBHit()) << "no restart without a moving code";

    // A struck still attacker: its bullet must not go on hurting the ship unseen.
    o.RemoveObstacleArt();
    o.CreateObstacleArt("st6_obs_special_1_", 6, 5, 8);
    o.addObstacle();
    ASSERT_TRUE(o.notBHit());
    o.alreadyHit = true;
    o.SetVisible(false);
    EXPECT_FALSE(o.notBHit());
    // Being struck has to be handled even for the code that moves nothing; otherwise the bullet's
    // picture would stay visible.
    o.MoveY(0);
    EXPECT_FALSE(o.obstacleImage()->visible());
}

// One row for each way a name gets its rectangle and art place. Offsets are in design pixels from
// the obstacle's origin, and each row is checked on both screens, with x figures scaled by one
// factor and y figures by the other.
TEST_F(ObstacleTest, BoundsTableGivesTheRectangleAndArtPlaceOfEachNameClass) {
    struct Box {
        double x, y, w, h;
    };
    struct Case {
        const char* label;
        std::string name;
        int32_t kind, planet;
        Box rect;           // design px, from the origin
        double artX, artY;  // the run's top-left corner; NaN: centred
        double picX, picY;  // the picture's top-left corner; NaN: centred or none
        Box bullet;         // attackers only
    };
    // NaN marks a centred picture. It does not equal even itself, so the checks below must ask
    // std::isnan.
    const double C = std::nan("");
    const Case cases[] = {
        {"rescue Nimbet", "alien_b_", 100, 0, {-30, -30, 60, 60}, -44, -43, C, C, {}},
        {"refill Nimbet", "alien_g_", 200, 0, {-33, -33, 65, 65}, -42.5, -102.5, C, C, {}},
        {"regular, centred", "obs_1_", 1, 0, {-17, -12, 32, 25}, C, C, C, C, {}},
        {"regular, placed", "obs_5_", 1, 0, {-66, -120, 130, 234}, -95, -140, C, C, {}},
        {"special", "s_obs_2_", 2, 0, {-54, -12, 91, 22}, C, C, C, C, {}},
        {"universe", "u1_obs_2_", 4, 0, {-22.5, -22.5, 45, 45}, -36, -36, C, C, {}},
        {"planet", "st8_obs_special_1_", 3, 7, {-11, -57, 44, 125}, -55, -70, C, C, {}},
        {"off-centre planet",
         "st15_obs_special_1_",
         3,
         14,
         {-18.5, -18.5, 50, 22},
         -37,
         -39,
         C,
         C,
         {}},
        {"shoot-off",
         "st19_obs_special_2_",
         5,
         18,
         {-22.5, -65.5, 45, 131},
         -70,
         -87,
         -70,
         -87,
         {}},
        {"attacker",
         "st17_obs_special_2_",
         6,
         16,
         {-42, -36, 84, 72},
         -123,
         -139,
         -119.5,
         -72,
         {-107, -61, 20, 20}},
        {"rainbow", "st3_obs_special_1_", 3, 2, {0, -72, 670, 144}, 0, -72, C, C, {}},
    };
    // Fractions that binary numbers hold exactly: a place rounded to whole pixels would show,
    // while the figures add no error of their own.
    const double px = 321.5, py = 207.25;
    for (const ScreenCase& s : kScreens) {
        Screen(s.w, s.h);
        const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " on " + std::to_string(s.w));
            if (c.planet > 0) WriteStageArt(c.planet + 1);
            Obstacle& o = Shown(c.name, c.kind, c.planet, px, py);
            const engine::Rect& r = o.myBounds();
            // On 800 x 480 the attacker's rectangle begins at 321.5 - 42 x 5/6 = 286.5 and 207.25
            // - 36 x 3/4 = 180.25.
            EXPECT_DOUBLE_EQ(r.x, px + c.rect.x * sx);
            EXPECT_DOUBLE_EQ(r.y, py + c.rect.y * sy);
            EXPECT_DOUBLE_EQ(r.width, c.rect.w * sx);
            EXPECT_DOUBLE_EQ(r.height, c.rect.h * sy);
            engine::MovieClip* run = o.obstacleClip();
            ASSERT_NE(run, nullptr);
            if (std::isnan(c.artX)) {
                // The clip's width already includes the scale, so half of it is used as it stands,
                // unlike the design pixels in the other branch.
                EXPECT_DOUBLE_EQ(run->x(), -run->width() / 2);
                EXPECT_DOUBLE_EQ(run->y(), -run->height() / 2);
            } else {
                EXPECT_DOUBLE_EQ(run->x(), c.artX * sx);
                EXPECT_DOUBLE_EQ(run->y(), c.artY * sy);
            }
            if (engine::Image* pic = o.obstacleImage()) {
                if (std::isnan(c.picX)) {
                    EXPECT_DOUBLE_EQ(pic->x(), -pic->width() / 2);
                    EXPECT_DOUBLE_EQ(pic->y(), -pic->height() / 2);
                } else {
                    EXPECT_DOUBLE_EQ(pic->x(), c.picX * sx);
                    EXPECT_DOUBLE_EQ(pic->y(), c.picY * sy);
                }
            }
            if (c.kind == 6) {
                const engine::Rect& b = o.wBounds();
                EXPECT_DOUBLE_EQ(b.x, px + c.bullet.x * sx);
                EXPECT_DOUBLE_EQ(b.y, py + c.bullet.y * sy);
                EXPECT_DOUBLE_EQ(b.width, c.bullet.w * sx);
                EXPECT_DOUBLE_EQ(b.height, c.bullet.h * sy);
            }
            o.CleanUp();
        }
    }
}

TEST_F(ObstacleTest, SpecialNamesKeepTheirFolderAndTheRainbowIsDrawnFiveTimesAsWide) {
    Obstacle& pencil = Shown("s_obs_1_", 2, 0);
    // The caller passes the bare name; the obstacle adds the folder under which the atlas lists
    // its regions.
    EXPECT_EQ(pencil.obstacleName(), "special/s_obs_1_");
    WriteStageArt(3);
    Obstacle& rainbow = Shown("st3_obs_special_1_", 3, 2, 200, 300);
    EXPECT_DOUBLE_EQ(rainbow.obstacleClip()->width(), 5 * kStageW);
    EXPECT_EQ(rainbow.myBounds().Left(), 200);
    EXPECT_EQ(rainbow.myBounds().Right(), 870);
}

TEST_F(ObstacleTest, ATurningObstacleKeepsItsUprightRectangleAndReadsAllocateNothing) {
    Obstacle& o = Shown("obs_9_", 1, 0, 400, 300);
    const engine::Rect* first = &o.myBounds();
    // A copy is needed: first points at the rectangle the obstacle keeps, so comparing later reads
    // with it would compare the object with itself.
    const engine::Rect upright = *first;
    for (double turn : {0.3, 1.2, -2.5, 3.0}) {
        o.SetRotation(turn);
        const engine::Rect& r = o.myBounds();
        EXPECT_EQ(&r, first) << "the same kept rectangle";
        EXPECT_EQ(r.x, upright.x);
        EXPECT_EQ(r.y, upright.y);
        EXPECT_EQ(r.width, upright.width);
        EXPECT_EQ(r.height, upright.height);
    }
    o.SetPosition(100, 50);
    // Moving still carries the rectangle along, even with the last turn in place: its left edge is
    // 39 left of the origin.
    EXPECT_EQ(o.myBounds().x, 100 - 39);
    EXPECT_EQ(&o.wBounds(), &o.wBounds());
}

TEST_F(ObstacleTest, EveryCatalogueNameHasARowAndOnlyTheTwelveAttackersABullet) {
    ObstacleSelector cat;
    struct Entry {
        std::string name;
        int32_t kind, planet;
    };
    std::vector<Entry> entries = {
        {cat.alien_boy(), 100, 0}, {cat.alien_girl(), 200, 0}, {cat.alien_prison(), 300, 0}};
    for (int i = 1; i <= cat.numRegularObs(); ++i)
        entries.push_back({cat.obstacle_regular() + std::to_string(i) + "_", 1, 0});
    for (int i = 1; i <= cat.numSpecialObs(); ++i)
        entries.push_back({cat.obstacle_special() + std::to_string(i) + "_", 2, 0});
    for (int i = 1; i <= cat.numUniverseObs(); ++i)
        entries.push_back({cat.obstacle_universe_1() + std::to_string(i) + "_", 4, 0});
    for (int p = 1; p <= 20; ++p) {
        WriteStageArt(p);
        // Planet names are loaded as kind 3 here, attackers included, so the bullet rectangle must
        // follow from the name alone.
        for (int i = 1; i <= cat.numStageObs(); ++i)
            entries.push_back({cat.obstacle_stage(p) + std::to_string(i) + "_", 3, p - 1});
    }
    ASSERT_EQ(entries.size(), 57u);
    Obstacle& o = Slot();
    int withBullet = 0;
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        // On the first pass the slot is still empty, so removing art must also work with nothing
        // loaded.
        o.RemoveObstacleArt();
        o.CreateObstacleArt(e.name, e.kind, e.planet, 8);
        EXPECT_GT(o.myBounds().width, 0);
        EXPECT_GT(o.myBounds().height, 0);
        // A bullet rectangle left over from the previous entry would be counted again and push the
        // total above 12.
        if (o.wBounds().width > 0) ++withBullet;
    }
    EXPECT_EQ(withBullet, 12);
}

TEST_F(ObstacleTest, AlienKindIsReadFromTheNameAndTwoNimbetsSoundWhenShown) {
    struct Step {
        std::string name;
        int32_t kind;
        // An index and not a yes or no: 0, 1 and 2 are the three alien names, and -1 means none,
        // so testing it for truth gives the wrong answer. The steps alternate so that a value kept
        // from the previous entry shows.
        int32_t isAlien;
        bool sounds;
    } steps[] = {
        {"alien_b_", 100, 0, true},  {"obs_2_", 1, -1, false},    {"alien_g_", 200, 1, true},
        {"alien_p_", 300, 2, false}, {"u1_obs_1_", 4, -1, false}, {"s_obs_1_", 2, -1, false},
    };
    Obstacle& o = Slot();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        o.RemoveObstacleArt();
        o.CreateObstacleArt(s.name, s.kind, 0, 15);
        EXPECT_EQ(o.isAlien(), s.isAlien);
        EXPECT_EQ(o.obstacleType(), s.kind);
        EXPECT_FALSE(o.added());
        // Cleared after loading, so that only sounds started by addObstacle are counted.
        engine::Audio::ClearLog();
        o.addObstacle();
        EXPECT_TRUE(o.added());
        EXPECT_EQ(PlayCount("SE_GNimbet"), s.sounds ? 1 : 0);
    }
}

// The explosion is a clip made once for the slot and placed by the entry loaded at that time. It
// waits hidden and stopped, plays in place of the art, and must be reset both by hiding it and by
// a refill.
TEST_F(ObstacleTest, LaserExplosionReplacesTheArtAndKeepsTheFirstEntrysPlace) {
    Obstacle& o = Slot();
    o.CreateObstacleArt("obs_2_", 1, 0, 8);
    o.AddLaserExplode();
    engine::MovieClip* boom = o.laserExplodeClip();
    ASSERT_NE(boom, nullptr);
    EXPECT_TRUE(o.laserMode());
    EXPECT_EQ(boom->x(), -63) << "the left edge of the art loaded now";
    EXPECT_EQ(boom->y(), -40);
    EXPECT_FALSE(boom->visible());
    EXPECT_FALSE(boom->isPlaying());
    EXPECT_TRUE(engine::Juggler::Shared().Contains(*boom));
    // The single child is the explosion; the loaded art joins it in addObstacle.
    EXPECT_EQ(o.numChildren(), 1) << "the art is not a child before it is shown";
    o.AddLaserExplode();
    EXPECT_EQ(o.laserExplodeClip(), boom) << "made once per slot";

    o.addObstacle();
    o.ShowLaserExplosion();
    EXPECT_TRUE(o.exploded());
    EXPECT_TRUE(boom->visible());
    EXPECT_FALSE(o.obstacleClip()->visible());
    // Four frames at 15 a second: eight frames of the game.
    Frames(7);
    EXPECT_FALSE(o.Completed());
    Frames(1);
    EXPECT_TRUE(o.Completed());
    o.HideLaserExplosion();
    EXPECT_FALSE(boom->visible());
    EXPECT_EQ(boom->currentFrame(), 0);
    EXPECT_FALSE(o.Completed());

    // Refilled while the explosion still plays: it must not ride along with the next entry.
    o.ShowLaserExplosion();
    Frames(3);
    ASSERT_GT(boom->currentFrame(), 0);
    o.RemoveObstacleArt();
    o.CreateObstacleArt("alien_b_", 100, 0, 15);
    EXPECT_FALSE(o.exploded());
    EXPECT_FALSE(boom->visible());
    EXPECT_EQ(boom->currentFrame(), 0);
    // Ten frames are more than the eight a whole explosion takes, so one still running would
    // report itself complete by now.
    Frames(10);
    EXPECT_FALSE(o.Completed());
    // The art of alien_b_ starts at -44, so -63 can only come from obs_2_, the entry loaded when
    // the explosion was made.
    EXPECT_EQ(boom->x(), -63) << "keeps the place of the slot's first entry";
}

// The countdown goes on after a laser hit and still switches the speed, but the swap from resting
// picture to run must not bring the struck obstacle back into view.
TEST_F(ObstacleTest, ALaserStruckShootOffObstacleSpeedsUpButStaysHidden) {
    WriteStageArt(4);
    Obstacle& o = Slot();
    o.CreateObstacleArt("st4_obs_special_1_", 5, 3, 8);
    o.AddLaserExplode();
    o.addObstacle();
    o.ShowLaserExplosion();
    EXPECT_FALSE(o.obstacleImage()->visible());
    for (int n = 0; n < 40; ++n) o.MoveX(5, -8);
    EXPECT_TRUE(o.shootOff());
    EXPECT_FALSE(o.obstacleClip()->visible());
    const double before = o.x();
    o.MoveX(5, -8);
    EXPECT_EQ(o.x(), before - 20);
}

TEST_F(ObstacleTest, CleanUpLeavesNothingOnTheClockAndReleasesItsAtlases) {
    struct Case {
        const char* label;
        // inUse is the shared ResTexture flag under which atlases outlive the obstacle, as on a
        // restart. The other two decide whether the explosion exists and whether the art is put on
        // the stage.
        bool laser, show, inUse;
        std::string name;
        int32_t kind, planet;
    } cases[] = {
        {"attacker on a laser mission", true, true, false, "st4_obs_special_2_", 6, 3},
        {"shoot-off, shown", false, true, false, "st4_obs_special_1_", 5, 3},
        {"loaded but never shown", true, false, false, "st4_obs_special_1_", 5, 3},
        {"restart keeps the atlases", true, true, true, "st4_obs_special_2_", 6, 3},
    };
    WriteStageArt(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ResTexture::inUse = c.inUse;
        // The slot's first entry comes from the item atlas, the second from the planet's.
        Obstacle& o = Slot();
        // Loading from the item atlas first checks that CleanUp also releases an atlas used by an
        // earlier entry, not just the one in use now.
        o.CreateObstacleArt("obs_3_", 1, c.planet, 8);
        if (c.laser) o.AddLaserExplode();
        o.RemoveObstacleArt();
        o.CreateObstacleArt(c.name, c.kind, c.planet, 8);
        if (c.show) o.addObstacle();
        if (c.laser && c.show) o.ShowLaserExplosion();
        Frames(2);
        // Weak handles are taken before CleanUp because the obstacle forgets its pointers there.
        // Each handle reads null once its object is freed.
        auto art = o.obstacleClip()->WeakHandle();
        auto picture = o.obstacleImage()->WeakHandle();
        auto boom = c.laser ? o.laserExplodeClip()->WeakHandle() : nullptr;
        EXPECT_GT(engine::Juggler::Shared().Count(), jugglerBefore);
        o.CleanUp();
        EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore);
        EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), enterFrameBefore);
        EXPECT_EQ(o.numChildren(), 0);
        EXPECT_EQ(o.obstacleClip(), nullptr);
        EXPECT_EQ(o.obstacleImage(), nullptr);
        EXPECT_EQ(o.laserExplodeClip(), nullptr);
        EXPECT_FALSE(o.laserMode());
        // Freed objects are held until the deferred queue is flushed, so the handles can be judged
        // only after this.
        engine::FlushDeferred();
        EXPECT_EQ(*art, nullptr) << "the art is freed, shown or not";
        EXPECT_EQ(*picture, nullptr);
        if (boom) {
            EXPECT_EQ(*boom, nullptr);
        }
        EXPECT_EQ(ResTexture::HasAtlas("itemAtlasTexture"), c.inUse);
        EXPECT_EQ(ResTexture::HasAtlas("stage4AtlasTexture"), c.inUse);
        if (c.laser) {
            EXPECT_EQ(ResTexture::HasAtlas("laserAtlasTexture"), c.inUse);
        }
        engine::App::GetStage().RemoveChildAndDispose(o);
        // The flag and the cached atlases are shared between cases and tests, so both are put
        // back; a kept atlas would spoil the next case's release check.
        ResTexture::inUse = false;
        ResTexture::Reset();
    }
}

namespace {

// The generated art of the build tree instead of stand-ins.
class ObstacleArtTest : public ObstacleTest {
  protected:
    void SetUp() override {
        ObstacleTest::SetUp();
        UseBuiltArt();
    }
    struct Entry {
        std::string name;
        int32_t kind, planet;
        int minFrames;
    };
    // Every name the catalogue can place, with the kind it is placed with.
    static std::vector<Entry> Catalogue() {
        ObstacleSelector cat;
        std::vector<Entry> out = {{cat.alien_boy(), 100, 0, 1},
                                  {cat.alien_girl(), 200, 0, 1},
                                  {cat.alien_prison(), 300, 0, 1}};
        for (int i = 1; i <= cat.numRegularObs(); ++i)
            out.push_back({cat.obstacle_regular() + std::to_string(i) + "_", 1, 0, 1});
        for (int i = 1; i <= cat.numSpecialObs(); ++i)
            out.push_back({cat.obstacle_special() + std::to_string(i) + "_", 2, 0, 1});
        for (int i = 1; i <= cat.numUniverseObs(); ++i)
            out.push_back({cat.obstacle_universe_1() + std::to_string(i) + "_", 4, 0, 1});
        for (int p = 1; p <= AssetNames::obstacles::kPlanets; ++p)
            for (const auto& o : AssetNames::obstacles::kPlanetObstacles[p - 1]) {
                // The extra picture listed for a planet obstacle decides its kind: a resting base
                // makes it a shoot-off, 5, a bullet makes it an attacker, 6, and anything else is
                // a plain planet obstacle, 3.
                const int32_t kind = o.extra == AssetNames::obstacles::Extra::Base     ? 5
                                     : o.extra == AssetNames::obstacles::Extra::Bullet ? 6
                                                                                       : 3;
                out.push_back({std::string(o.run), kind, p - 1, o.minFrames});
            }
        return out;
    }
};

}  // namespace

TEST_F(ObstacleArtTest, EveryCatalogueEntryFindsItsRunAndPictures) {
    const std::vector<Entry> entries = Catalogue();
    ASSERT_EQ(entries.size(), 57u);
    Obstacle& o = Slot();
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.name);
        o.RemoveObstacleArt();
        o.CreateObstacleArt(e.name, e.kind, e.planet, 8);
        o.addObstacle();
        ASSERT_NE(o.obstacleClip(), nullptr);
        EXPECT_GE(o.obstacleClip()->numFrames(), e.minFrames);
        EXPECT_GT(o.obstacleClip()->width(), 0);
        // These three kinds need a second picture beside the run: a resting one for 2 and 5, a
        // bullet for 6. A missing region in the generated atlas shows up here.
        if (e.kind == 2 || e.kind == 5 || e.kind == 6) {
            ASSERT_NE(o.obstacleImage(), nullptr);
            EXPECT_GT(o.obstacleImage()->width(), 0) << "its resting or bullet picture";
        }
    }
    o.CleanUp();
}

TEST_F(ObstacleArtTest, ASceneOfObstaclesIsDrawnOverTheirRectangles) {
    struct Scene {
        std::string file;
        std::vector<Entry> entries;
    };
    const std::vector<Entry> all = Catalogue();
    // Ten entries to a picture, in catalogue order.
    std::vector<Scene> scenes;
    for (size_t i = 0; i < all.size(); ++i) {
        // A new picture begins at every tenth entry. The 57 entries fill obstacles-1 to
        // obstacles-5 and leave seven for obstacles-6.
        if (i % 10 == 0) scenes.push_back({"obstacles-" + std::to_string(i / 10 + 1), {}});
        scenes.back().entries.push_back(all[i]);
    }
    for (const Scene& s : scenes) {
        SCOPED_TRACE(s.file);
        std::vector<Obstacle*> shown;
        const int columns = 5;
        for (size_t i = 0; i < s.entries.size(); ++i) {
            const Entry& e = s.entries[i];
            // The rainbow reaches far to the right: give it a row of its own at the bottom.
            const bool wide = e.name == "st3_obs_special_1_";
            // Five columns of 192 fill the 960 width, and the rows use whole-number division.
            // Entry 7 falls in column 2 of row 1, at x = 96 + 384 = 480 and y = 150 + 260 = 410.
            const double x = wide ? 20 : 96 + 192 * static_cast<double>(i % columns);
            const double y = wide ? 560 : 150 + 260 * static_cast<double>(i / columns);
            Obstacle& o = Shown(e.name, e.kind, e.planet, x, y);
            shown.push_back(&o);
        }
        Frames(1);
        SDL_Surface* shot = Screenshot(s.file);
        ASSERT_NE(shot, nullptr);
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(DrawnIn(shot, shown[i]->myBounds())) << s.entries[i].name;
        // The surface belongs to the caller. The checks above are EXPECT and do not leave the test
        // early, so this line is reached even when one fails.
        SDL_FreeSurface(shot);
        // The stage is emptied before the next picture; leftovers standing at the same grid places
        // could otherwise make a missing obstacle look drawn.
        for (Obstacle* o : shown) {
            o->CleanUp();
            engine::App::GetStage().RemoveChildAndDispose(*o);
        }
    }
}
