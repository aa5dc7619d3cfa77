#include <algorithm>
#include <cmath>

#include "SavedData.h"
#include "engine/Accelerometer.h"
#include "engine/Image.h"
#include "engine/Juggler.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/Stage.h"
#include "gEvents/NavigationEvent.h"
#include "gLevel/LevelDesign.h"
#include "gObject/GameStatus.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gObject/Weapon.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

// The record the fixture script builds: an opening of regular debris on one line far below the
// ship, a random segment from fixed draws, a closing of debris, with Nimbets where asked.
struct Layout {
    int opening = 12, random = 10, closing = 6;
    std::vector<int> nimbets;    // indexes in the opening that are rescue Nimbets
    std::vector<int> refills;    // ... refill Nimbets
    std::vector<int> prisoners;  // ... prison aliens
    double gap = 60, speed = 40;
};

Layout gLayout;

class FixtureScript : public LevelDesign {
  public:
    FixtureScript() : LevelDesign(1) {}
    void Level1() override { Build(); }
    void Level2() override { Build(); }
    void Level3() override { Build(); }
    void Level4() override { Build(); }
    void Level5() override { Build(); }
    void Level6() override { Build(); }

  private:
    static bool In(const std::vector<int>& v, int i) {
        return std::find(v.begin(), v.end(), i) != v.end();
    }
    void Place(int i, double x) {
        int kind = In(gLayout.nimbets, i)     ? os.alienID_b()
                   : In(gLayout.refills, i)   ? os.alienID_g()
                   : In(gLayout.prisoners, i) ? os.alienID_p()
                                              : os.regularID();
        if (kind == os.alienID_b()) ++_alienCount;
        ps->SelectObstacle(obsCount, kind, 1);
        ps->AddObsValue(obsCount, x, Quillfen::screenHeight * 0.92, gLayout.speed, 0, 0,
                        vs.movementY_None());
        ++obsCount;
    }
    void Build() {
        MissionHeader(0.3, 0.35);
        for (int i = 0; i < gLayout.opening; ++i) Place(i, Quillfen::screenWidth + i * gLayout.gap);
        RandomStep(gLayout.random);
        for (int i = 0; i < gLayout.closing; ++i)
            Place(gLayout.opening + gLayout.random + i, Quillfen::screenWidth + i * gLayout.gap);
        if (_alienCount == 0) _alienCount = 1;
        MissionEnd();
    }
};

std::unique_ptr<LevelDesign> MakeFixture(int32_t) {
    return std::make_unique<FixtureScript>();
}

class GamePlayTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        gLayout = Layout{};
        // Random entries low on the screen, pool 10, slowest speed: nothing meets the ship.
        engine::Random::SetSource([] { return 0.95; });
        GamePlay::SetScriptSource(&MakeFixture);
        engine::Audio::ClearLog();
    }
    void TearDown() override {
        if (gp) {
            gp->CleanUp();
            engine::App::GetStage().RemoveChildAndDispose(*gp);
            gp = nullptr;
        }
        engine::FlushDeferred();
        GamePlay::SetScriptSource(nullptr);
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    // Builds the mission on the stage and runs the 500 ms wait: the first tick has run.
    GamePlay& Start(int32_t mission = 2, int32_t weapon = 1,
                    const std::string& ship = "ship_lv1_m2") {
        auto& m = engine::App::GetStage().AddChild(std::make_unique<GamePlay>());
        gp = &m;
        m.Constructor(0, mission, weapon, ship);
        m.LoadScreen();
        Frames(15);
        // Stands in for the background art, which covers the screen and takes the touches.
        m.AddChildAt(std::make_unique<engine::Image>(engine::Texture::FromColor(
                         Quillfen::screenWidth, Quillfen::screenHeight, 0x01000000)),
                     0);
        return m;
    }
    // Runs the opening remark of missions 2-6 to its end and one frame of play, in which the
    // entries already on screen come into view.
    void ToPlay() {
        for (int f = 0; f < 200 && !gp->gameStart(); ++f) Frames(1);
        ASSERT_TRUE(gp->gameStart());
        Frames(1);
    }
    int Played(const std::string& name) {
        const auto& log = engine::Audio::PlayLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }
    // Puts slot c's obstacle right where it meets the ship after its next step left.
    void OntoShip(int c) {
        Obstacle& o = *gp->slot(c);
        Spaceship& s = *gp->ship();
        o.SetPosition(s.x() + gLayout.speed, s.y());
    }
    GamePlay* gp = nullptr;
};

}  // namespace

TEST_F(GamePlayTest, FirstTickLoadsTwentyFiveEntriesInOrder) {
    GamePlay& m = Start();
    EXPECT_EQ(m.currentObsCount(), 25);
    EXPECT_EQ(m.gameState(), 0);  // PREGAME
    for (int c = 0; c < 25; ++c) EXPECT_EQ(m.slot(c)->obsNum, c);
    EXPECT_EQ(m.record().numOfObs, 28);
    EXPECT_FALSE(m.gameStart());
}

TEST_F(GamePlayTest, RemarkThenPlayWithTheStatusBarOnTop) {
    GamePlay& m = Start();
    int frames = 0;
    while (!m.gameStart() && frames < 200) {
        Frames(1);
        ++frames;
    }
    // The remark reports done on its 90th run; the mission sees it then or a frame later.
    EXPECT_NEAR(frames, 91, 1);
    EXPECT_EQ(m.gameState(), 3);  // OBSMOVE
    EXPECT_EQ(m.GetChildAt(m.numChildren() - 1), m.statusBar());
}

TEST_F(GamePlayTest, SegmentsOpenInTurnAndFreedSlotsRefillInListOrder) {
    GamePlay& m = Start();
    ToPlay();
    // Slot 12 holds the first random entry: it waits, still, until twelve entries have left.
    const double waitingX = m.slot(12)->x();
    bool refilledFirst = false;
    int alarmAt = -1;
    while (m.goneObsCount() < 12) {
        EXPECT_EQ(Played("SE_Alarm"), 0);
        Frames(1);
        if (m.goneObsCount() < 12) {
            EXPECT_EQ(m.slot(12)->x(), waitingX);
        }
        if (m.goneObsCount() >= 1 && !refilledFirst) {
            refilledFirst = true;
            EXPECT_EQ(m.slot(0)->obsNum, 25);  // entry 0 left first; entry 25 takes its slot
        }
    }
    // The alarm comes in the pass of the twelfth departure or in the next.
    Frames(1);
    alarmAt = m.goneObsCount();
    EXPECT_EQ(Played("SE_Alarm"), 1);
    EXPECT_GE(alarmAt, 12);
    Frames(1);
    EXPECT_NE(m.slot(12)->x(), waitingX);
}

TEST_F(GamePlayTest, MissionEndsWhenTheLastEntryLeavesThenFliesOutToTheResults) {
    GamePlay& m = Start();
    ToPlay();
    int f = 0;
    while (m.gameState() != 5 && f < 5000) {
        Frames(1);
        ++f;
    }
    ASSERT_EQ(m.gameState(), 5);  // POSTGAME
    EXPECT_EQ(m.goneObsCount(), m.record().numOfObs);
    EXPECT_FALSE(m.failed());
    int fly = 0;
    while (m.results()->numChildren() == 0 && fly < 500) {
        Frames(1);
        ++fly;
    }
    EXPECT_GT(m.results()->numChildren(), 0);
    EXPECT_GE(m.ship()->x(), Quillfen::screenWidth + m.ship()->width());
    EXPECT_EQ(m.statusBar()->parent(), nullptr);  // the bar goes with the fly-out
    // 28 regular and random entries left the screen: 8 each.
    EXPECT_EQ(m.score(), 28 * 8);
}

TEST_F(GamePlayTest, ShipMeetingEachKind) {
    struct Case {
        const char* name;
        std::vector<int> nimbets, refills, prisoners;
        int slotIndex;
        int savedAfter, hpLost, weaponAfter, scoreAfter;
        const char* sound;
    } cases[] = {
        {"rescue Nimbet", {0}, {}, {}, 0, 1, 0, 20, 25, "SE_Saved"},
        {"refill Nimbet", {}, {0}, {}, 0, 0, 0, 20, 25, "SE_Saved"},
        {"prison alien", {}, {}, {0}, 0, 0, 0, 15, 25, "SE_Explosion"},
        {"debris", {}, {}, {}, 0, 0, 1, 20, 0, "SE_Crash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gLayout.nimbets = c.nimbets;
        gLayout.refills = c.refills;
        gLayout.prisoners = c.prisoners;
        GamePlay& m = Start();
        ToPlay();
        const int hp = m.spaceshipHP();
        engine::Audio::ClearLog();
        OntoShip(c.slotIndex);
        Frames(1);
        EXPECT_EQ(m.alienSaved(), c.savedAfter);
        EXPECT_EQ(hp - m.spaceshipHP(), c.hpLost);
        EXPECT_EQ(m.weaponTotal(), c.weaponAfter);
        EXPECT_EQ(m.score(), c.scoreAfter);
        EXPECT_EQ(Played(c.sound), 1);
        EXPECT_TRUE(m.slot(c.slotIndex)->alreadyHit);
        // The same obstacle never touches the ship twice.
        OntoShip(c.slotIndex);
        Frames(1);
        EXPECT_EQ(hp - m.spaceshipHP(), c.hpLost);
        m.CleanUp();
        engine::App::GetStage().RemoveChildAndDispose(m);
        gp = nullptr;
        engine::FlushDeferred();
    }
}

TEST_F(GamePlayTest, BombsSpareNimbetsOtherShotsDestroyThem) {
    for (auto [weapon, destroyed] :
         {std::pair{0, 0}, std::pair{1, 1}, std::pair{2, 1}, std::pair{3, 1}}) {
        SCOPED_TRACE(weapon);
        gLayout.nimbets = {0};
        GamePlay& m = Start(2, weapon);
        ToPlay();
        engine::App::InjectTap(0.5 * Quillfen::screenWidth, 0.5 * Quillfen::screenHeight);
        Frames(1);
        Frames(15);  // clear of the ship
        Weapon& w = *m.shot(0);
        ASSERT_TRUE(w.fired());
        Obstacle& o = *m.slot(0);
        o.SetPosition(w.x() + gLayout.speed, w.y());
        Frames(1);
        EXPECT_EQ(m.obsDestroyed(), destroyed);
        EXPECT_EQ(o.alreadyHit, destroyed == 1);
        m.CleanUp();
        engine::App::GetStage().RemoveChildAndDispose(m);
        gp = nullptr;
        engine::FlushDeferred();
    }
}

TEST_F(GamePlayTest, FiringNeedsPlayAmmunitionAndAFreeShot) {
    GamePlay& m = Start(2, 0);  // one bomb at a time, 15 in all
    engine::App::InjectTap(480, 320);
    Frames(1);
    EXPECT_EQ(m.weaponTotal(), 15);  // the opening: no shot
    ToPlay();
    engine::App::InjectTap(480, 320);
    engine::App::InjectTap(480, 320);
    Frames(1);
    EXPECT_EQ(m.weaponTotal(), 14);  // the second tap found no free shot and cost nothing
    // A tap on the status bar's pause button pauses and fires nothing.
    engine::Button& pause = *m.statusBar()->pauseBt();
    engine::Point p = pause.LocalToGlobal(
        {pause.width() / 2 / pause.scaleX(), pause.height() / 2 / pause.scaleY()});
    engine::App::InjectTap(p.x, p.y);
    Frames(1);
    EXPECT_TRUE(GamePlay::paused);
    EXPECT_EQ(m.weaponTotal(), 14);
}

// The status bar's pause button is drawn as a circle, on the design canvas and on a screen of
// half its size: a tap on its rim pauses, and one in a corner of its box outside the circle is a
// tap on the mission, which fires as it would with the button away.
namespace {
struct ScreenSize {
    const char* name;
    int w, h;
};
void PrintTo(const ScreenSize& c, std::ostream* os) {
    *os << c.name;
}
class PauseButtonInPlay : public GamePlayTest, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        Restart(false, GetParam().w, GetParam().h);
        Quillfen::SetScreen(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        GamePlayTest::TearDown();
        Quillfen::SetScreen(960, 640);
    }
    // A tap at a point of the button's picture, given in parts of its side.
    static void TapOn(const engine::Button& b, double x, double y) {
        const engine::Point p =
            b.LocalToGlobal({x * b.upState().width(), y * b.upState().height()});
        engine::App::InjectTap(p.x, p.y);
        engine::App::Step();
    }
};
}  // namespace

TEST_P(PauseButtonInPlay, RimPausesAndACornerFires) {
    GamePlay& m = Start(2, 0);  // one bomb at a time
    ToPlay();
    GameStatus& bar = *m.statusBar();
    const int32_t shots = m.weaponTotal();
    TapOn(*bar.pauseBt(), 0.07, 0.07);  // 7 % of the side out of the circle
    EXPECT_FALSE(GamePlay::paused);
    EXPECT_EQ(m.weaponTotal(), shots - 1);
    TapOn(*bar.pauseBt(), 0.015, 0.5);  // its rim at the left
    EXPECT_TRUE(GamePlay::paused);
    EXPECT_EQ(m.weaponTotal(), shots - 1);
    // The panel's continue button, on its rim at the top, goes on with the mission.
    TapOn(*bar.continueBt(), 0.5, 0.015);
    EXPECT_FALSE(GamePlay::paused);
    EXPECT_FALSE(bar.panelShown());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PauseButtonInPlay,
                         ::testing::Values(ScreenSize{"960x640", 960, 640},
                                           ScreenSize{"480x320", 480, 320}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(GamePlayTest, TiltSteersWithinTheBorders) {
    GamePlay& m = Start(2, 1, "ship_lv1_s1");
    ToPlay();
    const double S = m.ship()->spaceshipSpeed();
    struct Case {
        double ay, ax, speedY, speedX;
    } cases[] = {{0.4, 0, 0, 0},        {0.55, 0, 0.15 * S, 0},  {1.0, 0, 0.3 * S, 0},
                 {0.0, 0, -0.3 * S, 0}, {0.4, -0.1, 0, 0.1 * S}, {0.4, 0.5, 0, -0.3 * S}};
    for (const Case& c : cases) {
        m.ship()->SetPosition(0.35 * Quillfen::screenWidth, 0.5 * Quillfen::screenHeight);
        engine::Accelerometer::SetReading(c.ax, c.ay, 0.9);
        Frames(2);  // a reading arrives every 50 ms
        const double y0 = m.ship()->y(), x0 = m.ship()->x();
        Frames(1);
        EXPECT_NEAR(m.ship()->y() - y0, c.speedY, 1e-9) << c.ay << "," << c.ax;
        EXPECT_NEAR(m.ship()->x() - x0, c.speedX, 1e-9) << c.ay << "," << c.ax;
    }
}

TEST_F(GamePlayTest, RetryFromThePauseRebuildsTheSameMissionUnpaused) {
    GamePlay& m = Start();
    ToPlay();
    GamePlay::Pause();
    const int frameListeners = engine::EventDispatcher::EnterFrameListenerCount();
    ResTexture::inUse = true;
    m.CleanUp();
    m.Constructor(0, 2, 1, "ship_lv1_m2");
    m.LoadScreen();
    Frames(15);
    EXPECT_FALSE(GamePlay::paused);
    EXPECT_EQ(m.ListenerCount(engine::Event::TOUCH), 1);
    EXPECT_EQ(m.ListenerCount(engine::Event::ENTER_FRAME), 1);
    EXPECT_EQ(engine::Accelerometer::ListenerCount(), 1);
    EXPECT_EQ(m.statusBar()->score(), 0);
    EXPECT_LE(engine::EventDispatcher::EnterFrameListenerCount(), frameListeners + 2);
    ResTexture::inUse = false;
}

TEST_F(GamePlayTest, CleanUpLeavesNothingOnTheClockOrListening) {
    const int juggled = engine::Juggler::Shared().Count();
    const int frameListeners = engine::EventDispatcher::EnterFrameListenerCount();
    GamePlay& m = Start(1);
    Frames(40);
    m.CleanUp();
    engine::App::GetStage().RemoveChildAndDispose(m);
    gp = nullptr;
    engine::FlushDeferred();
    EXPECT_EQ(engine::Juggler::Shared().Count(), juggled);
    EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), frameListeners);
    EXPECT_EQ(engine::Accelerometer::ListenerCount(), 0);
    EXPECT_EQ(engine::Timers::Pending(), 0);
}

// --- the desktop's keys and window, through the engine's own input path ---------------------

void PressAndRelease(const char* key) {
    engine::App::InjectKey(key, true);
    engine::App::InjectKey(key, false);
}

TEST_F(GamePlayTest, SpaceReleaseFiresOneShotAndNoneWhilePaused) {
    GamePlay& m = Start(2, 1);  // bullets, five at a time
    ToPlay();
    const int32_t full = m.weaponTotal();
    engine::App::InjectKey("space", true);
    Frames(3);
    EXPECT_EQ(m.weaponTotal(), full);  // pressed: a finger put down fires nothing
    engine::App::InjectKey("space", false);
    Frames(3);
    EXPECT_EQ(m.weaponTotal(), full - 1);
    PressAndRelease("escape");
    Frames(1);
    ASSERT_TRUE(GamePlay::paused);
    PressAndRelease("space");
    Frames(3);
    EXPECT_EQ(m.weaponTotal(), full - 1);
    EXPECT_TRUE(GamePlay::paused);  // and it pressed no button of the panel
}

TEST_F(GamePlayTest, EscapeAndPEachPauseAndContinue) {
    GamePlay& m = Start();
    PressAndRelease("escape");
    PressAndRelease("p");
    Frames(1);
    EXPECT_FALSE(GamePlay::paused);  // the opening: no status bar, no pause button yet
    ToPlay();
    // Each key pauses and each continues, whichever key paused.
    const struct {
        const char* key;
        bool paused;
    } steps[] = {{"escape", true}, {"escape", false}, {"p", true},      {"p", false},
                 {"p", true},      {"escape", false}, {"escape", true}, {"p", false}};
    for (const auto& step : steps) {
        PressAndRelease(step.key);
        Frames(1);
        EXPECT_EQ(GamePlay::paused, step.paused) << step.key;
        EXPECT_EQ(m.statusBar()->panelShown(), step.paused) << step.key;
    }
    // Each key pressed a button, as a tap would.
    EXPECT_EQ(Played("SE_Btn"), 8);
}

TEST_F(GamePlayTest, AKeyTapMovesTheShipLessThanAHeldKeysFirstSecond) {
    engine::App::SetKeyboardTilt(Quillfen::kKeyboardTilt);
    gLayout.speed = 2;  // the debris stays on for the whole test
    GamePlay& m = Start(2, 1, "ship_lv1_s1");
    ToPlay();
    const double S = m.ship()->spaceshipSpeed();
    // Distance flown in one second from mid-screen with the key held `held` frames, the
    // press coming `phase` frames into the second.
    const auto flown = [&](const char* key, int phase, int held) {
        Frames(10);  // the tilt back at rest
        m.ship()->SetPosition(0.35 * Quillfen::screenWidth, 0.5 * Quillfen::screenHeight);
        const double x0 = m.ship()->x(), y0 = m.ship()->y();
        Frames(phase);
        engine::App::InjectKey(key, true);
        Frames(held);
        engine::App::InjectKey(key, false);
        Frames(30 - phase - held);
        return std::hypot(m.ship()->x() - x0, m.ship()->y() - y0);
    };
    for (const char* key : {"up", "right"}) {
        engine::App::InjectKey(key, true);
        Frames(30);
        // Held, it reaches the full tilt's speed of today.
        const double x0 = m.ship()->x(), y0 = m.ship()->y();
        Frames(1);
        EXPECT_NEAR(std::hypot(m.ship()->x() - x0, m.ship()->y() - y0), 0.3 * S, 1e-9) << key;
        engine::App::InjectKey(key, false);
        const double second = flown(key, 0, 30);
        EXPECT_GT(second, 0.25 * S * 30) << key;
        double taps = 0;
        for (int phase = 0; phase < 3; ++phase) {
            const double tap = flown(key, phase, 1);
            EXPECT_LT(tap, second / 10) << key << " phase " << phase;
            taps += tap;
        }
        EXPECT_GT(taps, 0) << key;  // a tap does move the ship
    }
}

TEST_F(GamePlayTest, AClickOnThePauseButtonsDrawnPlacePressesItInAnyWindow) {
    GamePlay& m = Start();
    ToPlay();
    const engine::Rect r = m.statusBar()->pauseBt()->GetBounds(nullptr);
    const double cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const auto click = [this](double x, double y) {
        engine::App::InjectMouse(x, y, true);
        engine::App::InjectMouse(x, y, false);
        Frames(1);
    };
    for (bool fullscreen : {false, true}) {
        if (fullscreen)
            engine::App::SetFullscreen(true);
        else
            engine::App::InjectWindowSize(1280, 1024);
        Frames(1);
        const int ww = engine::App::WindowWidth(), wh = engine::App::WindowHeight();
        if (!fullscreen) {
            EXPECT_EQ(ww, 1280);
        }
        ASSERT_NE(ww * 640, wh * 960) << "the window has the stage's shape: no bars to test";
        // The stage keeps its first size; the picture is scaled to fit with bars.
        EXPECT_EQ(engine::App::ScreenWidth(), 960);
        EXPECT_EQ(engine::App::ScreenHeight(), 640);
        const double scale = std::min(ww / 960.0, wh / 640.0);
        const double left = (ww - 960 * scale) / 2, top = (wh - 640 * scale) / 2;
        click(cx, cy);  // where the button would be without the scaling
        EXPECT_FALSE(GamePlay::paused) << fullscreen;
        click(left + cx * scale, top + cy * scale);
        EXPECT_TRUE(GamePlay::paused) << fullscreen;
        const engine::Rect c = m.statusBar()->continueBt()->GetBounds(nullptr);
        click(left + (c.x + c.width / 2) * scale, top + (c.y + c.height / 2) * scale);
        EXPECT_FALSE(GamePlay::paused) << fullscreen;
    }
    engine::App::SetFullscreen(false);
    EXPECT_FALSE(engine::App::IsFullscreen());
}
