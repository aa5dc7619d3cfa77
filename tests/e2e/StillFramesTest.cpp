// A frame in which nothing shown changed draws nothing and keeps the last picture: through the
// splash, the title, the menu and a mission (paused, continued, to its results), every frame
// that did not draw must show exactly what drawing the whole tree again would show. (The background
// goes on scrolling under the paused mission and the results.)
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

class StillFramesTest : public ShellFixture {
  protected:
    static constexpr int kW = 480, kH = 320;  // half the design canvas: cheaper to draw twice
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        if (!engine::Assets::Exists("logo.png")) GTEST_SKIP() << "the generated art is not built";
        engine::App::Shutdown();
        engine::AppConfig config;
        config.headless = true;
        config.width = kW;
        config.height = kH;
        config.assetRoot = (root / "assets").string();
        ASSERT_TRUE(engine::App::Init(config));
        engine::Random::Seed(3);
        entry = std::make_unique<Quillfen>();
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    // One frame; when it drew nothing, the kept picture is compared with a fresh drawing.
    void Frame(const std::string& where) {
        const int64_t drawn = engine::App::FramesDrawn();
        engine::App::Step();
        ++frames;
        if (engine::App::FramesDrawn() != drawn) return;
        ++still;
        ASSERT_TRUE(engine::App::ReadScreen(kept));
        engine::App::RenderNow();
        ASSERT_TRUE(engine::App::ReadScreen(fresh));
        size_t differ = 0;
        for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != fresh[i];
        EXPECT_EQ(differ, 0u) << where << ", frame " << frames << ": a change that was not drawn";
    }
    void Frames(int n, const std::string& where) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) Frame(where);
    }
    std::unique_ptr<Quillfen> entry;
    std::vector<uint32_t> kept, fresh;
    int frames = 0, still = 0;
};

}  // namespace

TEST_F(StillFramesTest, FramesThatDrawNothingShowWhatDrawingAgainWould) {
    Frames(160, "splash and title");
    ASSERT_EQ(TheGame().CurrentScreenName(), "MainMenu");
    TheGame().Jump("START_GAME");
    Frames(120, "menu");
    const int stillInMenus = still;
    EXPECT_GT(stillInMenus, 20) << "the title and the menu hold still between their slides";

    Game::stageNum = 0;
    Game::levelNum = 2;
    Game::shipName = "ship_lv1_b3";
    Game::weaponID = 10;
    TheGame().Jump("START_MISSION");
    Autopilot pilot;
    const double sx = double(kW) / 960, sy = double(kH) / 640;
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
