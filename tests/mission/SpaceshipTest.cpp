#include <cctype>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ObjectArtFixture.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gObject/Weapon.h"
#include "gSelector/SpaceshipSelector.h"

namespace {

// Odd sizes, so that the rounding of the centred offsets shows.
constexpr int kShipW = 101, kShipH = 61, kShipFrames = 4;
// The three animations differ in both size and frame count, so a clip built from the wrong frames
// fails on its offset or on its length.
constexpr int kHitW = 81, kHitH = 71, kHitFrames = 5;
constexpr int kBoomW = 121, kBoomH = 101, kBoomFrames = 6;

// Characters 9 and 10 of a name are its size letter and set number, and SetUp derives the atlas
// name from them. A name of another shape would produce art under a stem that no ship asks for.
const char* const kShipNames[] = {"ship_lv1_s1", "ship_lv1_m1", "ship_lv1_b1",
                                  "ship_lv1_s2", "ship_lv1_m2", "ship_lv1_b2",
                                  "ship_lv1_s3", "ship_lv1_m3", "ship_lv1_b3"};

// Writes an atlas for each ship and weapon family before a test body runs. Region names and sizes
// here are the source of the numbers expected below, so a change to one needs a change to the
// other.
class SpaceshipTest : public ObjectArtFixture {
  protected:
    void SetUp() override {
        ObjectArtFixture::SetUp();
        // Hit and destruction frames share one atlas and differ by prefix alone, which is why
        // releasing shipHit concerns both clips.
        WriteArt("shipHit", FrameRun("expr_6_", kHitFrames, kHitW, kHitH) +
                                FrameRun("expr_1_", kBoomFrames, kBoomW, kBoomH));
        for (const char* name : kShipNames) {
            // For "ship_lv1_s1" this takes 's' and '1' and gives "shipS1", matching the
            // shipS1AtlasTexture looked up later. The cast is needed because toupper returns an
            // int, which would otherwise be added as a number and not as a letter.
            std::string stem = std::string("ship") + char(std::toupper(name[9])) + name[10];
            WriteArt(stem, FrameRun(std::string(name) + "_", kShipFrames, kShipW, kShipH));
        }
        // A shot's atlas holds its explosion frames and its single picture together. The sizes
        // matter later: explosion frames 50 high are expected at y -25, and the 31 x 21 picture
        // sets the bomb's rectangle.
        WriteArt("bomb", FrameRun("expr_5_", 4, 60, 50) +
                             std::vector<ArtRegion>{{"wp_atk_bomb_001", 31, 21}});
        WriteArt("bullet", FrameRun("expr_2_", 3, 40, 40) +
                               std::vector<ArtRegion>{{"wp_atk_bullet_001", 20, 10}});
        WriteArt("shield", FrameRun("expr_3_", 4, 30, 60) +
                               std::vector<ArtRegion>{{"wp_atk_shield_001", 40, 120}});
        WriteLaserArt();
    }
    // The stage takes ownership, so the reference holds until the ship is disposed from the stage.
    // CleanUp alone empties the ship but leaves it a child of the stage, which lets tests still
    // query it afterwards.
    Spaceship& Ship(const std::string& name) {
        auto& ship = engine::App::GetStage().AddChild(std::make_unique<Spaceship>());
        ship.CreateSpaceShipClip(name);
        return ship;
    }
    // Selecting a family builds the shot's parts but leaves them hidden; a test has to call
    // FireWeapon to see them. Ownership is as for Ship.
    Weapon& Shot(int32_t family) {
        auto& shot = engine::App::GetStage().AddChild(std::make_unique<Weapon>());
        shot.SelectWeapon(family);
        return shot;
    }
};

struct ScreenCase {
    int w, h;
};
constexpr ScreenCase kScreens[] = {{960, 640}, {800, 480}};

}  // namespace

// These names must equal the region names written by SetUp, or the weapons would find no picture
// in their atlas.
TEST(SpaceshipSelector, NamesTheShotPictures) {
    SpaceshipSelector s;
    EXPECT_EQ(s.weapon_bomb(), "wp_atk_bomb_001");
    EXPECT_EQ(s.weapon_bullet(), "wp_atk_bullet_001");
    EXPECT_EQ(s.weapon_laser_head(), "wp_atk_laser_head");
    EXPECT_EQ(s.weapon_laser_tail(), "wp_atk_laser_tail");
    EXPECT_EQ(s.weapon_shield(), "wp_atk_shield_001");
}

// Pins the fade lengths that come from adding steps in double precision. Ten steps of 0.1 down
// from 1 leave about 1.4e-16, still above 0, so an eleventh frame is needed; ten steps up stop
// just short of 1 in the same way. In 32-bit floats the ten additions give about 1.0000001 and the
// fade would end a frame early.
TEST(Fades, LengthsInFramesFollowSixtyFourBitSteps) {
    struct Case {
        const char* name;
        double from, step;
        int frames;
    } cases[] = {
        {"0.1 down while above 0", 1, -0.1, 11},
        {"0.1 up until opaque", 0, 0.1, 11},
        {"0.05 down while above 0", 1, -0.05, 20},
        {"0.05 up until opaque", 0, 0.05, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::DisplayObject o;
        o.SetAlpha(c.from);
        int frames = 0;
        // The direction of the step picks the end test: a falling fade runs while anything is left
        // above 0, a rising one until it reaches 1. Both are strict comparisons, so a tiny
        // remainder costs a whole frame.
        while (c.step < 0 ? o.alpha() > 0 : o.alpha() < 1) {
            o.SetAlpha(o.alpha() + c.step);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(SpaceshipTest, EveryShipHasItsSpeedHitPointsAndRectangle) {
    // The rectangle is given as an offset from the ship's position in units of the 960 x 640
    // layout. On 800 x 480 the scales are 5/6 and 3/4, so ship_lv1_s1 at 412.5, 233 gets a left
    // edge of 412.5 - 33.33 = 379.17, a top of 233 - 23.25 = 209.75 and a size of 75 x 45.
    struct Case {
        const char* name;
        const char* atlas;
        int32_t speed, hp;
        double w, h, x, y;
    } cases[] = {
        {"ship_lv1_s1", "shipS1AtlasTexture", 23, 5, 90, 60, -40, -31},
        {"ship_lv1_m1", "shipM1AtlasTexture", 18, 10, 116, 59, -57, -30},
        {"ship_lv1_b1", "shipB1AtlasTexture", 14, 15, 167, 79, -68, -40},
        {"ship_lv1_s2", "shipS2AtlasTexture", 27, 10, 100, 50, -47, -26},
        {"ship_lv1_m2", "shipM2AtlasTexture", 23, 17, 114, 60, -45, -30},
        {"ship_lv1_b2", "shipB2AtlasTexture", 18, 30, 140, 120, -60, -60},
        {"ship_lv1_s3", "shipS3AtlasTexture", 37, 15, 100, 45, -46, -23},
        {"ship_lv1_m3", "shipM3AtlasTexture", 32, 25, 105, 55, -57, -27},
        {"ship_lv1_b3", "shipB3AtlasTexture", 25, 35, 170, 60, -76, -30},
    };
    for (const ScreenCase& s : kScreens) {
        // The scale has to be set before the ship is created, since the clips are sized and placed
        // during creation.
        Quillfen::SetScreen(s.w, s.h);
        const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(s.w));
            Spaceship& ship = Ship(c.name);
            EXPECT_EQ(ship.spaceshipSpeed(), c.speed);
            EXPECT_EQ(ship.spaceshipHP(), c.hp);
            EXPECT_FALSE(ship.gone());
            EXPECT_TRUE(ResTexture::HasAtlas(c.atlas));
            // A fatal check, because the lines after it dereference the clip.
            ASSERT_NE(ship.shipClip(), nullptr);
            EXPECT_EQ(ship.shipClip()->numFrames(), kShipFrames) << "frames of its own atlas";
            EXPECT_TRUE(ship.shipClip()->loop());
            EXPECT_EQ(ship.shipClip()->fps(), 10);
            ship.SetPosition(412.5, 233);
            const engine::Rect& r = ship.myBounds();
            EXPECT_DOUBLE_EQ(r.x, 412.5 + c.x * sx);
            EXPECT_DOUBLE_EQ(r.y, 233 + c.y * sy);
            EXPECT_DOUBLE_EQ(r.width, c.w * sx);
            EXPECT_DOUBLE_EQ(r.height, c.h * sy);
            // The reference points at storage that the ship reuses from call to call. Code that
            // wants to keep an earlier rectangle while the ship moves must copy it.
            EXPECT_EQ(&ship.myBounds(), &r) << "one kept rectangle";
            // Releasing the atlas here lets the same name be loaded afresh for the next screen
            // size, so the HasAtlas check at the top of the loop is not satisfied by a leftover.
            ship.CleanUp();
            EXPECT_FALSE(ResTexture::HasAtlas(c.atlas));
        }
    }
}

// The hit rectangle is not centred sideways: it is 140 wide but starts 60 left of the position, so
// at x 300 it runs from 240 to 380. Vertically 120 is split evenly, from 140 to 260.
TEST_F(SpaceshipTest, TheHeavyShipOfSetTwoCoversSixtyLeftAndEightyRight) {
    Spaceship& ship = Ship("ship_lv1_b2");
    ship.SetPosition(300, 200);
    EXPECT_EQ(ship.myBounds().Left(), 240);
    EXPECT_EQ(ship.myBounds().Right(), 380);
    EXPECT_EQ(ship.myBounds().Top(), 140);
    EXPECT_EQ(ship.myBounds().Bottom(), 260);
}

TEST_F(SpaceshipTest, AnimationsAreCentredWithOffsetsRoundedUp) {
    // The expected offsets fit minus half the scaled size, rounded up to a whole pixel, with one
    // more pixel added to the ship's x and y and to the hit's y. For example, a ship 84.17 wide
    // gives -42.08, then -42, then -41; its destruction clip, 100.83 wide, gives -50.42 and then
    // -50. The added pixel is not scaled: the height 45.75 gives -22.875, -22 and then -21.
    struct Case {
        int w, h;
        double shipX, shipY, hitX, hitY, boomX, boomY;
    } cases[] = {
        // 101 x 61 ship, 81 x 71 hit, 121 x 101 destruction.
        {960, 640, -49, -29, -40, -34, -60, -50},
        // Scaled by 5/6 and 3/4: 84.17 x 45.75, 67.5 x 53.25, 100.83 x 75.75.
        {800, 480, -41, -21, -33, -25, -50, -37},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        Quillfen::SetScreen(c.w, c.h);
        Spaceship& ship = Ship("ship_lv1_m2");
        EXPECT_EQ(ship.shipClip()->x(), c.shipX);
        EXPECT_EQ(ship.shipClip()->y(), c.shipY);
        EXPECT_EQ(ship.hitClip()->x(), c.hitX);
        EXPECT_EQ(ship.hitClip()->y(), c.hitY);
        EXPECT_EQ(ship.destroyClip()->x(), c.boomX);
        EXPECT_EQ(ship.destroyClip()->y(), c.boomY);
        // Ship first, hit above it; the destruction joins only when it is needed.
        EXPECT_EQ(ship.numChildren(), 2);
        EXPECT_EQ(ship.GetChildAt(0), ship.shipClip());
        EXPECT_EQ(ship.GetChildAt(1), ship.hitClip());
        EXPECT_FALSE(ship.hitClip()->visible());
        EXPECT_TRUE(ship.shipClip()->isPlaying());
        EXPECT_FALSE(ship.hitClip()->isPlaying());
        EXPECT_FALSE(ship.destroyClip()->isPlaying());
        // The destruction clip is on the juggler from creation although it is neither playing nor
        // a child of the ship. Taking it off therefore cannot depend on its having been shown.
        EXPECT_TRUE(engine::Juggler::Shared().Contains(*ship.destroyClip()));
        EXPECT_TRUE(engine::Juggler::Shared().Contains(*ship.hitClip()));
        EXPECT_TRUE(engine::Juggler::Shared().Contains(*ship.shipClip()));
        ship.CleanUp();
    }
}

TEST_F(SpaceshipTest, ASecondHitLetsTheHitAnimationRunOnAndAfterItsEndItStartsAgain) {
    Spaceship& ship = Ship("ship_lv1_s1");
    engine::MovieClip* hit = ship.hitClip();
    ship.HitExplode();
    EXPECT_TRUE(hit->visible());
    // The expected frames fit a game frame of 1/30 s. Three of them make 0.1 s, and at 0.05 s a
    // picture that is the start of picture 2.
    Frames(3);
    EXPECT_EQ(hit->currentFrame(), 2);
    ship.HitExplode();
    EXPECT_EQ(hit->currentFrame(), 2) << "not restarted";
    // Five frames at 20 a second end within eight frames of the game.
    Frames(4);
    EXPECT_FALSE(ship.Completed());
    // Seven game frames make 0.233 s, short of the 0.25 s that five pictures need; the eighth
    // passes it and completes the clip.
    Frames(1);
    EXPECT_TRUE(ship.Completed());
    EXPECT_EQ(hit->currentFrame(), kHitFrames - 1);
    Frames(5);
    EXPECT_TRUE(ship.Completed()) << "holds its last frame until stopped";
    // Ending is what hides the clip and rewinds it to picture 0. Without that the next hit would
    // find a finished clip holding its last picture.
    ship.ExplodeEnd();
    EXPECT_FALSE(hit->visible());
    EXPECT_FALSE(ship.Completed());
    EXPECT_EQ(hit->currentFrame(), 0);
    ship.HitExplode();
    Frames(1);
    EXPECT_EQ(hit->currentFrame(), 0);
    Frames(1);
    EXPECT_EQ(hit->currentFrame(), 1);
    // The sound is played per hit, also for the second hit, which leaves the running animation
    // alone.
    EXPECT_EQ(PlayCount("SE_Crash"), 3);
}

// Follows the whole end of a ship: nine frames of animation at full opacity, then a fade of 0.1 a
// frame. Callers can wait for gone(), which turns true on the same frame that the opacity reaches
// 0 and the frame listener is removed.
TEST_F(SpaceshipTest, DestructionPlaysThenFadesOverElevenFramesBeforeTheShipIsGone) {
    Spaceship& ship = Ship("ship_lv1_m1");
    ship.HitExplode();
    Frames(2);
    ship.Destroyed();
    engine::MovieClip* boom = ship.destroyClip();
    EXPECT_EQ(ship.GetChildAt(ship.numChildren() - 1), boom) << "drawn on top";
    EXPECT_FALSE(ship.shipClip()->visible());
    EXPECT_FALSE(ship.hitClip()->visible());
    EXPECT_EQ(PlayCount("SE_Elimination"), 1);
    // The destruction needs one frame listener of its own. It must go again at the end, or the
    // fade would go on being called for a ship that is finished.
    EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), enterFrameBefore + 1);

    // A ship already destroyed takes no further hit.
    ship.HitExplode();
    EXPECT_EQ(PlayCount("SE_Crash"), 1);
    EXPECT_FALSE(ship.hitClip()->visible());

    int playing = 0;
    // The bound of 100 keeps a clip that never completes from hanging the test; the count of 9
    // checked below then fails instead.
    while (!boom->isComplete() && playing < 100) {
        Frames(1);
        ++playing;
        EXPECT_FALSE(ship.gone());
        EXPECT_EQ(boom->alpha(), 1);
    }
    EXPECT_EQ(playing, 9) << "six frames at 20 a second";
    // The fade's first step falls on the frame after the animation completes. Ten steps leave
    // about 1.4e-16, which is why the opacity is checked to be above 0 and below 1e-15, and the
    // ship is gone one frame later.
    Frames(10);
    EXPECT_FALSE(ship.gone());
    EXPECT_GT(boom->alpha(), 0);
    EXPECT_LT(boom->alpha(), 1e-15);
    Frames(1);
    EXPECT_TRUE(ship.gone());
    EXPECT_EQ(boom->alpha(), 0);
    EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), enterFrameBefore);
    ship.Destroyed();
    EXPECT_EQ(PlayCount("SE_Elimination"), 1) << "destroyed once";
    ship.CleanUp();
}

TEST_F(SpaceshipTest, CleanUpTakesEverythingOffTheClockAndStopsTheFade) {
    struct Case {
        const char* label;
        bool destroyed, inUse;
    } cases[] = {
        {"in play", false, false},
        {"during the destruction fade", true, false},
        {"restart keeps the atlases", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // With the flag set, releasing an atlas keeps it cached for the mission that is about to
        // be rebuilt; with it clear, CleanUp drops the atlas.
        ResTexture::inUse = c.inUse;
        Spaceship& ship = Ship("ship_lv1_b3");
        if (c.destroyed) {
            ship.Destroyed();
            // Nine frames for the animation and three of the fade, so CleanUp meets a fade in
            // progress with its listener still registered.
            Frames(12);
        }
        // The handles are taken before CleanUp because they read as null once their object is
        // disposed, which a plain pointer could not tell.
        auto art = ship.shipClip()->WeakHandle();
        auto boom = ship.destroyClip()->WeakHandle();
        ship.CleanUp();
        EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore);
        EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), enterFrameBefore);
        EXPECT_EQ(ship.numChildren(), 0);
        engine::FlushDeferred();
        EXPECT_EQ(*art, nullptr);
        EXPECT_EQ(*boom == nullptr, c.destroyed) << "disposed at once where it became a child";
        EXPECT_EQ(ResTexture::HasAtlas("shipB3AtlasTexture"), c.inUse);
        EXPECT_EQ(ResTexture::HasAtlas("shipHitAtlasTexture"), c.inUse);
        Frames(2);
        EXPECT_FALSE(ship.gone());
        // A destruction clip that was never shown is still owned by the ship, so it lives until
        // the ship itself is disposed.
        engine::App::GetStage().RemoveChildAndDispose(ship);
        engine::FlushDeferred();
        EXPECT_EQ(*boom, nullptr) << "and with the ship where it did not";
        // Flag and cache outlive the ship. Left as they are, the atlases kept by the last case
        // would stay for whatever runs next.
        ResTexture::inUse = false;
        ResTexture::Reset();
    }
}

TEST_F(SpaceshipTest, EachWeaponFamilyBuildsItsShotExplosionAndRectangle) {
    // The explosion corners are layout units from the shot's centre, and the y values are half of
    // the frame heights written in SetUp: 50, 40 and 60 give -25, -20 and -30. Bomb and bullet
    // explosions start at the centre and extend right; the shield's starts at 30, to the right of
    // its picture, whose half width is 20.
    struct Case {
        const char* label;
        int32_t family;
        const char* atlas;
        double picW, picH;    // shot picture, or laser head
        double boomX, boomY;  // explosion's top-left corner; NaN: none
        int boomFrames;
    };
    // NaN equals nothing, not even itself, so a comparison that used the laser's missing explosion
    // position by mistake would fail.
    const double N = std::nan("");
    const Case cases[] = {
        {"bomb", Weapon::kBomb, "bombAtlasTexture", 31, 21, 0, -25, 4},
        {"bullet", Weapon::kBullet, "bulletAtlasTexture", 20, 10, 0, -20, 3},
        {"shield", Weapon::kShield, "shieldAtlasTexture", 40, 120, 30, -30, 4},
        {"laser", Weapon::kLaser, "laserAtlasTexture", 40, 30, N, N, 0},
    };
    for (const ScreenCase& s : kScreens) {
        Quillfen::SetScreen(s.w, s.h);
        const double sx = Quillfen::myScaleX, sy = Quillfen::myScaleY;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.label) + " on " + std::to_string(s.w));
            Weapon& w = Shot(c.family);
            EXPECT_FALSE(w.fired());
            EXPECT_FALSE(w.exploded());
            EXPECT_TRUE(ResTexture::HasAtlas(c.atlas));
            const double pw = c.picW * sx, ph = c.picH * sy;
            w.SetPosition(150.25, 420);
            const engine::Rect& r = w.myBounds();
            EXPECT_DOUBLE_EQ(r.x, 150.25 - pw / 2);
            EXPECT_DOUBLE_EQ(r.y, 420 - ph / 2);
            if (c.family == Weapon::kLaser) {
                engine::Image* head = w.laserHead();
                engine::Image* tail = w.laserTail();
                ASSERT_NE(head, nullptr);
                ASSERT_NE(tail, nullptr);
                EXPECT_EQ(w.GetChildAt(0), tail);
                EXPECT_EQ(w.GetChildAt(1), head) << "head over tail";
                EXPECT_FALSE(head->visible());
                EXPECT_FALSE(tail->visible());
                // With a head 40 wide on the 960 screen the tail starts at 10, while the head
                // reaches to 20. The overlap hides the joint under the head, which is drawn above.
                EXPECT_DOUBLE_EQ(tail->x(), pw / 4);
                EXPECT_DOUBLE_EQ(tail->y(), -6 * sy);
                EXPECT_DOUBLE_EQ(tail->width(), s.w);
                EXPECT_DOUBLE_EQ(tail->height(), 12 * sy);
                EXPECT_DOUBLE_EQ(r.width, s.w) << "a full screen width from the head's left edge";
                EXPECT_DOUBLE_EQ(r.height, 12 * sy);
                // The laser has no explosion clip of its own, so users of explodeClip() have to
                // check for null, and Completed() must answer false without one.
                EXPECT_EQ(w.explodeClip(), nullptr);
                EXPECT_FALSE(w.Completed());
            } else {
                engine::Image* pic = w.weaponImage();
                engine::MovieClip* boom = w.explodeClip();
                ASSERT_NE(pic, nullptr);
                ASSERT_NE(boom, nullptr);
                EXPECT_EQ(w.GetChildAt(0), pic);
                EXPECT_EQ(w.GetChildAt(1), boom) << "explosion over shot";
                EXPECT_FALSE(pic->visible());
                EXPECT_FALSE(boom->visible());
                EXPECT_FALSE(boom->isPlaying());
                EXPECT_FALSE(boom->loop());
                EXPECT_EQ(boom->fps(), 15);
                EXPECT_EQ(boom->numFrames(), c.boomFrames);
                EXPECT_TRUE(engine::Juggler::Shared().Contains(*boom));
                EXPECT_DOUBLE_EQ(boom->x(), c.boomX * sx);
                EXPECT_DOUBLE_EQ(boom->y(), c.boomY * sy);
                EXPECT_DOUBLE_EQ(r.width, pw) << "the picture's own outline";
                EXPECT_DOUBLE_EQ(r.height, ph);
            }
            w.SetPosition(700, 30);
            EXPECT_DOUBLE_EQ(w.myBounds().x, 700 - pw / 2) << "moves with the shot";
            w.CleanUp();
        }
    }
}

// Drives the families through the same five calls and compares four flags after each. Bomb and
// bullet are used up by a hit, whereas shield and laser stay fired and visible until RemoveWeapon.
// Only the shield shows its picture and its explosion at once.
TEST_F(SpaceshipTest, ShotStatesFollowTheirFamily) {
    struct State {
        bool fired, exploded, shown, boom;
    };
    struct Case {
        const char* label;
        int32_t family;
        const char* fireSound;
        // After FireWeapon, HitExplode, ExplodeEnd, FireWeapon, RemoveWeapon.
        State fire, hit, end, refire, remove;
    } cases[] = {
        {"bomb",
         Weapon::kBomb,
         "SE_Bomb",
         {true, false, true, false},
         {true, true, false, true},
         {false, false, false, false},
         {true, false, true, false},
         {false, false, false, false}},
        {"bullet",
         Weapon::kBullet,
         "SE_Gun",
         {true, false, true, false},
         {true, true, false, true},
         {false, false, false, false},
         {true, false, true, false},
         {false, false, false, false}},
        {"shield stays up",
         Weapon::kShield,
         "SE_Shield",
         {true, false, true, false},
         {true, false, true, true},
         {true, false, true, false},
         {true, false, true, false},
         {false, false, false, false}},
        {"laser only sounds when it hits",
         Weapon::kLaser,
         "SE_Laser",
         {true, false, true, false},
         {true, false, true, false},
         {true, false, true, false},
         {true, false, true, false},
         {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The log is shared, so it is emptied per family to let the exact list of sounds be
        // compared at the end.
        engine::Audio::ClearLog();
        Weapon& w = Shot(c.family);
        // For the laser, shown means head and tail together. A missing explosion clip counts as
        // not visible, so one table serves the four families.
        auto check = [&](const State& s, const char* after) {
            SCOPED_TRACE(after);
            EXPECT_EQ(w.fired(), s.fired);
            EXPECT_EQ(w.exploded(), s.exploded);
            const bool shown = c.family == Weapon::kLaser
                                   ? w.laserHead()->visible() && w.laserTail()->visible()
                                   : w.weaponImage()->visible();
            EXPECT_EQ(shown, s.shown);
            const bool boom = w.explodeClip() && w.explodeClip()->visible();
            EXPECT_EQ(boom, s.boom);
        };
        w.FireWeapon();
        check(c.fire, "fire");
        // Copied on purpose: myBounds() hands out a reference to a rectangle that is kept and
        // updated, and comparing it with itself would prove nothing.
        const engine::Rect before = w.myBounds();
        w.HitExplode();
        check(c.hit, "hit");
        if (w.explodeClip()) {
            EXPECT_TRUE(w.explodeClip()->isPlaying());
        }
        EXPECT_EQ(w.myBounds().width, before.width);
        // Ten game frames last 0.33 s, enough for the longest explosion: four pictures at 15 a
        // second take 0.27 s.
        Frames(10);
        if (w.explodeClip()) {
            EXPECT_TRUE(w.Completed());
        }
        w.ExplodeEnd();
        check(c.end, "explode end");
        EXPECT_FALSE(w.Completed());
        if (w.explodeClip()) {
            EXPECT_EQ(w.explodeClip()->currentFrame(), 0);
        }
        w.FireWeapon();
        check(c.refire, "fire again");
        w.RemoveWeapon();
        check(c.remove, "remove");
        // Three sounds for five calls: ending an explosion and removing the weapon are silent. The
        // laser also plays SE_Explosion although it has nothing to show for it.
        EXPECT_EQ(engine::Audio::PlayLog(),
                  (std::vector<std::string>{c.fireSound, "SE_Explosion", c.fireSound}));
        w.CleanUp();
    }
}

TEST_F(SpaceshipTest, AShieldStrikingAgainLetsItsRunningExplosionGoOn) {
    Weapon& w = Shot(Weapon::kShield);
    w.FireWeapon();
    w.HitExplode();
    Frames(3);
    const int frame = w.explodeClip()->currentFrame();
    // Three game frames should bring the explosion to picture 1. On picture 0 a restart could not
    // be told from running on, so the test would pass without meaning.
    ASSERT_GT(frame, 0);
    w.HitExplode();
    EXPECT_EQ(w.explodeClip()->currentFrame(), frame);
    EXPECT_TRUE(w.fired());
    EXPECT_FALSE(w.exploded());
    // Lowered: removed, then its explosion ended.
    w.RemoveWeapon();
    w.ExplodeEnd();
    EXPECT_FALSE(w.fired());
    EXPECT_FALSE(w.weaponImage()->visible());
    EXPECT_FALSE(w.explodeClip()->visible());
}

TEST_F(SpaceshipTest, WeaponCleanUpLeavesNothingBehind) {
    for (int32_t family : {Weapon::kBomb, Weapon::kBullet, Weapon::kLaser, Weapon::kShield}) {
        SCOPED_TRACE(family);
        // Every shot of a mission releases the same name; the second release finds nothing.
        Weapon& a = Shot(family);
        Weapon& b = Shot(family);
        a.FireWeapon();
        a.HitExplode();
        Frames(2);
        // Child 0 is the shot's picture, or the tail for a laser, so this handle works for each
        // family.
        auto pic = a.GetChildAt(0)->WeakHandle();
        a.CleanUp();
        b.CleanUp();
        EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore);
        EXPECT_EQ(a.numChildren(), 0);
        EXPECT_EQ(b.numChildren(), 0);
        EXPECT_EQ(a.explodeClip(), nullptr);
        engine::FlushDeferred();
        EXPECT_EQ(*pic, nullptr);
        EXPECT_EQ(ResTexture::CachedAtlasCount(), 0);
        engine::App::GetStage().RemoveChildAndDispose(a);
        engine::App::GetStage().RemoveChildAndDispose(b);
    }
}

namespace {

// The generated art of the build tree instead of stand-ins.
class SpaceshipArtTest : public SpaceshipTest {
  protected:
    void SetUp() override {
        SpaceshipTest::SetUp();
        UseBuiltArt();
    }
};

}  // namespace

TEST_F(SpaceshipArtTest, EveryShipAndWeaponFindsItsArt) {
    for (const char* name : kShipNames) {
        SCOPED_TRACE(name);
        Spaceship& ship = Ship(name);
        for (engine::MovieClip* clip : {ship.shipClip(), ship.hitClip(), ship.destroyClip()}) {
            ASSERT_NE(clip, nullptr);
            EXPECT_GE(clip->numFrames(), 1);
            EXPECT_GT(clip->width(), 0);
        }
        EXPECT_GT(ship.width(), 0);
        ship.CleanUp();
    }
    for (int32_t family : {Weapon::kBomb, Weapon::kBullet, Weapon::kLaser, Weapon::kShield}) {
        SCOPED_TRACE(family);
        Weapon& w = Shot(family);
        if (family == Weapon::kLaser) {
            EXPECT_GT(w.laserHead()->width(), 0);
            EXPECT_GT(w.laserTail()->height(), 0);
        } else {
            EXPECT_GT(w.weaponImage()->width(), 0);
            EXPECT_GE(w.explodeClip()->numFrames(), 1);
            EXPECT_GT(w.explodeClip()->width(), 0);
        }
        w.CleanUp();
    }
}

// Draws ships and shots in various states and looks for paint inside each hit rectangle, which
// ties the collision numbers to what is seen. The rows are spaced so that the ships stand apart on
// the screen.
TEST_F(SpaceshipArtTest, ASceneOfShipsAndShotsIsDrawnOverTheirRectangles) {
    struct Placed {
        const char* ship;
        double x, y;
        int32_t family;  // -1: no shot
        bool hit, destroyed, strike;
    } scene[] = {
        {"ship_lv1_s1", 110, 80, Weapon::kBullet, false, false, false},
        {"ship_lv1_m1", 430, 80, Weapon::kBomb, false, false, false},
        {"ship_lv1_b1", 750, 80, Weapon::kShield, false, false, true},
        {"ship_lv1_s2", 110, 230, Weapon::kBomb, false, false, true},
        {"ship_lv1_m2", 430, 230, -1, true, false, false},
        {"ship_lv1_b2", 750, 230, -1, false, true, false},
        {"ship_lv1_s3", 110, 390, -1, false, false, false},
        {"ship_lv1_m3", 430, 390, -1, false, false, false},
        {"ship_lv1_b3", 120, 550, Weapon::kLaser, false, false, false},
    };
    std::vector<Spaceship*> ships;
    std::vector<Weapon*> shots;
    for (const Placed& p : scene) {
        Spaceship& ship = Ship(p.ship);
        ship.SetPosition(p.x, p.y);
        ships.push_back(&ship);
        if (p.hit) ship.HitExplode();
        if (p.destroyed) ship.Destroyed();
        // Skipping leaves shots shorter than scene, so an index into shots does not match a row.
        // The vector of ships gets one entry per row, which is why scene[i] can name a ship below.
        if (p.family < 0) continue;
        Weapon& w = Shot(p.family);
        // The factor multiplies half the ship's width. For a ship 100 wide the laser starts at 50,
        // right at the nose, the shield stands at 55, just ahead of it, and other shots fly at
        // 100.
        const double ahead = p.family == Weapon::kShield ? 1.1 : p.family == Weapon::kLaser ? 1 : 2;
        w.SetPosition(p.x + ahead * ship.width() / 2, p.y);
        w.FireWeapon();
        if (p.strike) w.HitExplode();
        shots.push_back(&w);
    }
    // A struck obstacle showing the laser's explosion in place of its art.
    Obstacle& struck = engine::App::GetStage().AddChild(std::make_unique<Obstacle>());
    struck.CreateObstacleArt("obs_9_", 1, 0, 8);
    struck.AddLaserExplode();
    struck.SetPosition(800, 420);
    struck.addObstacle();
    struck.ShowLaserExplosion();
    // Short enough that the destroyed ship is still in its nine frames of animation and has
    // something drawn in its rectangle.
    Frames(3);
    SDL_Surface* shot = Screenshot("ships-and-weapons");
    ASSERT_NE(shot, nullptr);
    for (size_t i = 0; i < ships.size(); ++i)
        EXPECT_TRUE(DrawnIn(shot, ships[i]->myBounds())) << scene[i].ship;
    // An exploded shot hides its picture, so its rectangle need not contain paint. The struck
    // shield does not count as exploded and is still checked.
    for (Weapon* w : shots)
        if (!w->exploded()) {
            EXPECT_TRUE(DrawnIn(shot, w->myBounds())) << "family " << w->weaponFamily();
        }
    EXPECT_TRUE(DrawnIn(shot, struck.myBounds())) << "the laser explosion";
    SDL_FreeSurface(shot);
    for (Spaceship* s : ships) s->CleanUp();
    for (Weapon* w : shots) w->CleanUp();
    struck.CleanUp();
    EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore);
    EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), enterFrameBefore);
}
