/*
 * Tests the path from engine start-up to the title screen, and how a screen change is asked for. A
 * Quillfen object on its own puts nothing on the stage; the first frame run through the fixture
 * does, and from then on stage child 0 is the Game whose current screen the tests read. Changes of
 * screen are sent as events dispatched from the current screen, as the splash does for itself when
 * its frames run out.
 */
#include "ShellFixture.h"
#include "engine/Stage.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/SplashScreen.h"

namespace {

class NavigationTest : public ShellFixture {
  protected:
    // Looked up afresh at each call, and null while the stage is empty, so a test runs a frame
    // after making Quillfen before it uses the result.
    Game* TheGame() {
        engine::Stage& st = engine::App::GetStage();
        return st.numChildren() ? dynamic_cast<Game*>(st.GetChildAt(0)) : nullptr;
    }
    void Send(const std::string& command) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, command, true);
        TheGame()->CurrentScreen()->DispatchEvent(e);
    }
};

}  // namespace

TEST_F(NavigationTest, StartUpFixesScreenAndScale) {
    // The engine is shut down and started again at 800 by 480, so the sizes and scales below come
    // from this configuration and not from the fixture's.
    engine::App::Shutdown();
    engine::AppConfig config;
    config.headless = true;
    config.width = 800;
    config.height = 480;
    config.assetRoot = (root / "assets").string();
    ASSERT_TRUE(engine::App::Init(config));
    Quillfen entry;
    EXPECT_EQ(Quillfen::screenWidth, 800);
    EXPECT_EQ(Quillfen::screenHeight, 480);
    EXPECT_DOUBLE_EQ(Quillfen::myScaleX, 800.0 / 960.0);
    // 480 / 640 = 0.75, while the width gives 800 / 960, so the two axes scale separately.
    EXPECT_DOUBLE_EQ(Quillfen::myScaleY, 0.75);
    EXPECT_FALSE(entry.started());
    entry.onResize(400, 480);  // smaller than the full screen: ignored
    EXPECT_FALSE(entry.started());
    Frames(1);
    EXPECT_TRUE(entry.started());
    EXPECT_EQ(engine::App::GetStage().numChildren(), 1);
    entry.onResize(800, 480);  // heard once only
    EXPECT_EQ(engine::App::GetStage().numChildren(), 1);
}

TEST_F(NavigationTest, SplashSendsShowTopOnItsSeventySixthFrame) {
    WritePng("logo", 960, 640);
    Quillfen entry;
    Frames(1);  // the engine starts and the splash shows; this is the splash's first frame
    Game* game = TheGame();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->CurrentScreenName(), "SplashScreen");
    auto* splash = dynamic_cast<SplashScreen*>(game->CurrentScreen());
    auto* logo = dynamic_cast<engine::DisplayObject*>(splash->GetChildAt(0));
    // Index 0 holds frame 1, so frame f stands at alpha[f - 1]: frame 20 is alpha[19], frame 75 is
    // alpha[74].
    std::vector<double> alpha{logo->alpha()};
    int shownUntil = 1;
    // The bound of 80 ends the loop should the splash never leave. Frame 76 changes the screen and
    // adds no sample, which leaves 75 entries.
    for (int f = 2; f <= 80 && game->CurrentScreenName() == "SplashScreen"; ++f) {
        Frames(1);
        if (game->CurrentScreenName() == "SplashScreen") {
            alpha.push_back(logo->alpha());
            shownUntil = f;
        }
    }
    EXPECT_EQ(shownUntil, 75);  // frame 76 sent the command and took the splash down
    EXPECT_EQ(game->CurrentScreenName(), "MainMenu");
    EXPECT_DOUBLE_EQ(alpha[19], 1.0);  // frame 20
    EXPECT_DOUBLE_EQ(alpha[54], 1.0);  // frame 55
    EXPECT_LT(alpha[18], 1.0);
    EXPECT_LT(alpha[55], 1.0);
    EXPECT_DOUBLE_EQ(alpha[74], 0.0);  // frame 75
    EXPECT_GT(alpha[73], 0.0);
    EXPECT_FALSE(ResTexture::HasTexture("logo"));
    // The splash listens no more: every per-frame listener left belongs to the title.
    for (engine::EventDispatcher* l : engine::EventDispatcher::EnterFrameListeners()) {
        auto* o = dynamic_cast<engine::DisplayObject*>(l);
        auto* title = dynamic_cast<engine::DisplayObjectContainer*>(game->CurrentScreen());
        EXPECT_TRUE(o && title && title->Contains(*o));
    }
}

TEST_F(NavigationTest, UnknownCommandsLeaveTheScreenAsItIs) {
    Quillfen entry;
    Frames(1);
    // Commands match by exact text: the empty string and the lower-case form of a valid command
    // change nothing.
    for (std::string c : {"", "show_top", "NEXT_MISSION", "MISSION_FAIL", "SHOW_SHOP"}) {
        Send(c);
        EXPECT_EQ(TheGame()->CurrentScreenName(), "SplashScreen") << c;
    }
    Send("SHOW_TOP");
    EXPECT_EQ(TheGame()->CurrentScreenName(), "MainMenu");
    EXPECT_EQ(TheGame()->numChildren(), 1);
}
