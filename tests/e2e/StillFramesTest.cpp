// A frame in which nothing shown changed draws nothing and keeps the last picture: through the
// splash, the title, the menu and a mission (paused, continued, to its results), every frame
// that did not draw must show exactly what drawing the whole tree again would show. (The background
// goes on scrolling under the paused mission and the results.) And a frame that changed draws
// again only the parts of the stage that can differ: at the stage's own size of 960 x 640,
// where most pictures are copied at their size and drawing in parts pays, every frame must show
// what drawing the whole tree again would show.
#include <string>
#include <vector>

#include "Autopilot.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

// The game headless at a stage size, from the splash on.
class GameFramesTest : public ShellFixture {
  protected:
    GameFramesTest(int w, int h, uint64_t seed) : width(w), height(h), seed(seed) {}
    void SetUp() override {
        ShellFixture::SetUp();
        if (!UseTheBuiltGame()) GTEST_SKIP() << "the generated art is not built";
        Restart(true, width, height);
        engine::Random::Seed(seed);
        entry = std::make_unique<Quillfen>();
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    // The picture the last frame left against the whole tree drawn again.
    void ExpectAsDrawnAgain(const std::string& where, const char* fault) {
        ASSERT_TRUE(engine::App::ReadScreen(kept));
        engine::App::RenderNow();
        ASSERT_TRUE(engine::App::ReadScreen(fresh));
        size_t differ = 0;
        for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != fresh[i];
        EXPECT_EQ(differ, 0u) << where << ", frame " << frames << ": " << fault;
    }
    virtual void Frame(const std::string& where) = 0;
    void Frames(int n, const std::string& where) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) Frame(where);
    }
    const int width, height;
    const uint64_t seed;
    std::unique_ptr<Quillfen> entry;
    std::vector<uint32_t> kept, fresh;
    int frames = 0;
};

class StillFramesTest : public GameFramesTest {
  protected:
    StillFramesTest() : GameFramesTest(480, 320, 3) {}  // half the design canvas: cheaper
    // One frame; when it drew nothing, the kept picture is compared with a fresh drawing.
    void Frame(const std::string& where) override {
        const int64_t drawn = engine::App::FramesDrawn();
        engine::App::Step();
        ++frames;
        if (engine::App::FramesDrawn() != drawn) return;
        ++still;
        ExpectAsDrawnAgain(where, "a change that was not drawn");
    }
    int still = 0;
};

class PartsDrawnTest : public GameFramesTest {
  protected:
    PartsDrawnTest() : GameFramesTest(960, 640, 5) {}
    void Frame(const std::string& where) override {
        engine::App::Step();
        ++frames;
        ExpectAsDrawnAgain(where, "drawn in parts, it differs");
    }
};

}  // namespace

TEST_F(StillFramesTest, FramesThatDrawNothingShowWhatDrawingAgainWould) {
    Frames(160, "splash and title");
    ASSERT_EQ(TheGame().CurrentScreenName(), "MainMenu");
    TheGame().Jump("START_GAME");
    Frames(120, "menu");
    const int stillInMenus = still;
    EXPECT_GT(stillInMenus, 20) << "the title and the menu hold still between their slides";

    StartMission(0, 2, "ship_lv1_b3", 10);
    Autopilot pilot;
    const double sx = double(width) / 960, sy = double(height) / 640;
    bool paused = false, ended = false;
    for (int f = 0; f < 4000 && !HasFatalFailure(); ++f) {
        GamePlay* m = TheGame().mission();
        ASSERT_NE(m, nullptr);
        if (m->results() && m->results()->numChildren() > 0) {
            ended = true;
            break;
        }
        if (f == 500) {
            engine::App::InjectTap(915 * sx, 35 * sy);  // the status bar's pause button
            paused = true;
        }
        if (f == 560) engine::App::InjectTap(485 * sx, 390 * sy);  // continue
        if (f < 500 || f > 560) pilot.Drive(*m);
        Frame(f >= 500 && f <= 560 ? "paused mission" : "mission");
    }
    ASSERT_TRUE(paused && ended);
    Frames(150, "results");
}

TEST_F(PartsDrawnTest, EveryFrameShowsWhatDrawingAllOfItWould) {
    Frames(160, "splash and title");
    TheGame().Jump("START_GAME");
    Frames(90, "menu");
    StartMission(3, 1, "ship_lv1_m2", 8);
    Autopilot pilot;
    for (int f = 0; f < 900 && !HasFatalFailure(); ++f) {
        GamePlay* m = TheGame().mission();
        ASSERT_NE(m, nullptr);
        if (m->results() && m->results()->numChildren() > 0) break;
        pilot.Drive(*m);
        Frame("mission");
    }
}
