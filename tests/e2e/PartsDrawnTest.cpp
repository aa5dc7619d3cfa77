// On the software renderer a frame draws again only the parts of the stage that can have
// changed: through the splash, the title, the menu and a mission, every frame must show exactly
// what drawing the whole tree again would show. At the stage's own size of 960 x 640, where most
// pictures are copied at their size and drawing in parts pays.
#include <string>
#include <vector>

#include "Autopilot.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "gObject/GoodEndingScreen.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

class PartsDrawnTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        if (!engine::Assets::Exists("logo.png")) GTEST_SKIP() << "the generated art is not built";
        engine::App::Shutdown();
        engine::AppConfig config;
        config.headless = true;
        config.assetRoot = (root / "assets").string();
        ASSERT_TRUE(engine::App::Init(config));
        engine::Random::Seed(5);
        entry = std::make_unique<Quillfen>();
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    // One frame, then the picture it left against the whole tree drawn again.
    void Frame(const std::string& where) {
        engine::App::Step();
        ++frames;
        ASSERT_TRUE(engine::App::ReadScreen(kept));
        engine::App::RenderNow();
        ASSERT_TRUE(engine::App::ReadScreen(fresh));
        size_t differ = 0;
        for (size_t i = 0; i < kept.size(); ++i) differ += kept[i] != fresh[i];
        EXPECT_EQ(differ, 0u) << where << ", frame " << frames << ": drawn in parts, it differs";
    }
    void Frames(int n, const std::string& where) {
        for (int i = 0; i < n && !HasFatalFailure(); ++i) Frame(where);
    }
    std::unique_ptr<Quillfen> entry;
    std::vector<uint32_t> kept, fresh;
    int frames = 0;
};

}  // namespace

TEST_F(PartsDrawnTest, EveryFrameShowsWhatDrawingAllOfItWould) {
    Frames(160, "splash and title");
    TheGame().Jump("START_GAME");
    Frames(90, "menu");
    Game::stageNum = 3;
    Game::levelNum = 1;
    Game::shipName = "ship_lv1_m2";
    Game::weaponID = 8;
    TheGame().Jump("START_MISSION");
    Autopilot pilot;
    for (int f = 0; f < 900 && !HasFatalFailure(); ++f) {
        GamePlay* m = TheGame().mission();
        ASSERT_NE(m, nullptr);
        if (m->results() && m->results()->numChildren() > 0) break;
        pilot.Drive(*m);
        Frame("mission");
    }
}
