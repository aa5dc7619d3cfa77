// Plays every mission that has a level script to its end with the autopilot, then loses,
// retries and restarts on purpose; back at the menu after each, every cache, clock, listener
// and timer count is where it stood before the first mission.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>

#include "Autopilot.h"
#include "SavedData.h"
#include "engine/Accelerometer.h"
#include "engine/Button.h"
#include "engine/DisplayObject.h"
#include "engine/Event.h"
#include "engine/Juggler.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/Texture.h"
#include "engine/Timers.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"
#include "gObject/GameStatus.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Obstacle.h"
#include "gObject/Spaceship.h"
#include "gScreen/GameMenu.h"
#include "gScreen/GamePlay.h"
#include "gScreen/MissionFailed.h"
#include "shell/ShellFixture.h"

namespace {

// Everything a mission could leave behind.
struct Counts {
    int cachedTextures, cachedAtlases, liveTextures, clips, enterFrame, accelerometer, timers,
        deferred;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os) {
    *os << "{cached textures " << c.cachedTextures << ", atlases " << c.cachedAtlases
        << ", live textures " << c.liveTextures << ", clips " << c.clips << ", per-frame "
        << c.enterFrame << ", accelerometer " << c.accelerometer << ", timers " << c.timers
        << ", deferred " << c.deferred << "}";
}

Counts Now() {
    return {ResTexture::CachedTextureCount(),
            ResTexture::CachedAtlasCount(),
            engine::Texture::LiveCount(),
            engine::Juggler::Shared().Count(),
            engine::EventDispatcher::EnterFrameListenerCount(),
            engine::Accelerometer::ListenerCount(),
            engine::Timers::Pending(),
            engine::DeferredCount()};
}

double MidY(const engine::Rect& r) {
    return r.y + r.height / 2;
}

// Steers into the nearest debris and never fires: the way to lose a mission on purpose.
void Crash(const GamePlay& m) {
    const Spaceship* ship = m.ship();
    if (!ship || !m.gameStart()) return;
    const engine::Rect me = ship->myBounds();
    const Obstacle* aim = nullptr;
    for (int c = 0; c < GamePlay::maxObsNum; ++c) {
        const Obstacle* o = m.slot(c);
        if (!o || !o->added() || !o->visible() || o->alreadyHit || o->isAlien() == 0 ||
            o->isAlien() == 1 || o->myBounds().Right() < me.x)
            continue;
        if (!aim || o->myBounds().x < aim->myBounds().x) aim = o;
    }
    if (!aim) return;
    const engine::Rect r = aim->myBounds();
    engine::Accelerometer::SetReading(std::clamp((me.x - r.x) / 150.0, -0.3, 0.3),
                                      0.4 + std::clamp((MidY(r) - MidY(me)) / 80.0, -0.3, 0.3),
                                      0.9);
}

enum class End { Won, Lost, Stuck };

class SoakTest : public ShellFixture {
  protected:
    static constexpr int kSettle = 45;  // the menu builds 500 ms after it is asked for

    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        engine::Random::Seed(11);
        entry = std::make_unique<Quillfen>();
        Frames(1);
        TheGame().Jump("START_GAME");
        Frames(kSettle);
        ASSERT_EQ(TheGame().CurrentScreenName(), "GameMenu");
        before = Now();
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    template <class T>
    T* Current() {
        return dynamic_cast<T*>(TheGame().CurrentScreen());
    }
    // A tap on the middle of a button, then the frame that hands it in.
    void Tap(const engine::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const engine::Rect b = o->GetBounds(nullptr);
        engine::App::InjectTap(b.x + b.width / 2, b.y + b.height / 2);
        Frames(1);
    }
    // What the menu's confirmation does.
    void Start(int planet, int mission, const std::string& ship, int weapon) {
        Game::stageNum = planet;
        Game::levelNum = mission;
        Game::shipName = ship;
        Game::weaponID = weapon;
        ResTexture::inUse = false;
        TheGame().Jump("START_MISSION");
    }
    // Runs the mission shown until its results open or the failure screen replaces it.
    End PlayToTheEnd(void (*steer)(const GamePlay&) = nullptr, int maxFrames = 30000) {
        Autopilot pilot;
        for (int f = 0; f < maxFrames; ++f) {
            if (Current<MissionFailed>()) return End::Lost;
            GamePlay* m = TheGame().mission();
            if (!m) return End::Stuck;
            if (m->results() && m->results()->numChildren() > 0) return End::Won;
            steer ? steer(*m) : pilot.Drive(*m);
            Frames(1);
        }
        return End::Stuck;
    }
    // Frames until the mission runs and takes touches.
    GamePlay& UntilPlaying() {
        for (int f = 0; f < 3000 && !(TheGame().mission() && TheGame().mission()->gameStart()); ++f)
            Frames(1);
        EXPECT_TRUE(TheGame().mission() && TheGame().mission()->gameStart());
        return *TheGame().mission();
    }
    // A button of the failure screen once its fade has enabled them, or nullptr.
    engine::Button* FailureButton(bool retry) {
        MissionFailed* f = Current<MissionFailed>();
        if (!f) return nullptr;
        for (int i = 0; i < 300 && !f->menuButton()->enabled(); ++i) Frames(1);
        return retry ? f->retryButton() : f->menuButton();
    }
    // Back to the menu the way a player goes, from whichever end the mission reached.
    void BackToTheMenu(End end) {
        if (end == End::Won) Tap(TheGame().mission()->results()->menuButton());
        if (end == End::Lost) Tap(FailureButton(false));
        Frames(kSettle);
        ASSERT_EQ(TheGame().CurrentScreenName(), "GameMenu");
    }
    void ExpectSavedFileReadable() {
        std::ifstream in(engine::KeyValueStore::PathOf(SavedData::kStoreName), std::ios::binary);
        if (!in) return;
        EXPECT_TRUE(engine::KeyValueStore::ParseDocument(
            std::string(std::istreambuf_iterator<char>(in), {})));
    }
    std::unique_ptr<Quillfen> entry;
    Counts before{};
};

// Every planet index; those without a script yet are skipped, so new ones join by themselves.
class EveryMission : public SoakTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMission, PlaysToItsEndAndLeavesNothingBehind) {
    const int planet = GetParam();
    if (!MakeLevelScript(planet)) GTEST_SKIP() << "planet index " << planet << " has no script";
    const char* ships[] = {"ship_lv1_s1", "ship_lv1_m2", "ship_lv1_b3"};
    for (int mission = 1; mission <= 6; ++mission) {
        SCOPED_TRACE("planet index " + std::to_string(planet) + " mission " +
                     std::to_string(mission));
        // Each weapon family and ship size comes round on every planet.
        Start(planet, mission, ships[mission % 3], (planet + 5 * mission) % 12);
        const End end = PlayToTheEnd();
        ASSERT_NE(end, End::Stuck);
        ExpectSavedFileReadable();
        BackToTheMenu(end);
        EXPECT_EQ(Now(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Planets, EveryMission, ::testing::Range(0, 20),
                         [](const auto& info) { return "Index" + std::to_string(info.param); });

// The ways a mission is left before or after its end, each from the menu and back to it.
class Episodes;
struct Episode {
    const char* name;
    void (*run)(Episodes&);
};

class Episodes : public SoakTest, public ::testing::WithParamInterface<Episode> {
  public:
    static void LostThenMenu(Episodes& t) {
        t.Start(1, 2, "ship_lv1_s1", 1);
        ASSERT_EQ(t.PlayToTheEnd(Crash), End::Lost);
        t.BackToTheMenu(End::Lost);
    }
    static void LostThenRetry(Episodes& t) {
        t.Start(2, 1, "ship_lv1_s2", 5);
        ASSERT_EQ(t.PlayToTheEnd(Crash), End::Lost);
        t.Tap(t.FailureButton(true));
        ASSERT_EQ(t.TheGame().CurrentScreenName(), "GamePlay");
        const End end = t.PlayToTheEnd();
        ASSERT_NE(end, End::Stuck);
        t.BackToTheMenu(end);
    }
    static void RetryThroughThePausePanel(Episodes& t) {
        t.Start(0, 2, "ship_lv1_b3", 11);
        GamePlay& m = t.UntilPlaying();
        t.Frames(90);
        t.Tap(m.statusBar()->pauseBt());
        ASSERT_TRUE(m.statusBar()->panelShown());
        t.Tap(m.statusBar()->retryBt());
        ASSERT_EQ(t.TheGame().mission(), &m);
        const End end = t.PlayToTheEnd();
        ASSERT_NE(end, End::Stuck);
        t.BackToTheMenu(end);
    }
    static void MenuThroughThePausePanel(Episodes& t) {
        t.Start(3, 4, "ship_lv1_m1", 2);
        GamePlay& m = t.UntilPlaying();
        t.Frames(150);
        t.Tap(m.statusBar()->pauseBt());
        t.Tap(m.statusBar()->menuBt());
        t.Frames(kSettle);
        ASSERT_EQ(t.TheGame().CurrentScreenName(), "GameMenu");
    }
    static void RestartFromTheResults(Episodes& t) {
        t.Start(0, 2, "ship_lv1_b3", 11);
        ASSERT_EQ(t.PlayToTheEnd(), End::Won);
        t.Frames(70);  // every line of the results revealed
        t.Tap(t.TheGame().mission()->results()->restartButton());
        ASSERT_EQ(t.TheGame().CurrentScreenName(), "GamePlay");
        const End end = t.PlayToTheEnd();
        ASSERT_NE(end, End::Stuck);
        t.BackToTheMenu(end);
    }
};

TEST_P(Episodes, LeaveNothingBehind) {
    GetParam().run(*this);
    if (HasFatalFailure()) return;
    ExpectSavedFileReadable();
    EXPECT_EQ(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Soak, Episodes,
    ::testing::Values(Episode{"LostThenMenu", &Episodes::LostThenMenu},
                      Episode{"LostThenRetry", &Episodes::LostThenRetry},
                      Episode{"RetryThroughThePausePanel", &Episodes::RetryThroughThePausePanel},
                      Episode{"MenuThroughThePausePanel", &Episodes::MenuThroughThePausePanel},
                      Episode{"RestartFromTheResults", &Episodes::RestartFromTheResults}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
