// Pictures of every menu screen and page, drawn with the generated art, into
// <build>/shots/menu/ for people to look at. The checks only make sure each picture was
// written and is not blank.
#include <SDL_image.h>

#include <set>

#include "MenuFixture.h"
#include "gScreen/GameMenu.h"
#include "gScreen/MainMenu.h"
#include "gScreen/MissionFailed.h"
#include "gScreen/Tutorial.h"

namespace {}  // namespace

namespace engine {
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace that
// declares Point and not in the unnamed one below.
void PrintTo(const Point& p, std::ostream* os) {
    *os << p.x << " x " << p.y;
}
}  // namespace engine

namespace {

// The parameter is the screen size in pixels. One test walks the whole program at each size,
// starting it through entry and finding its screens on the engine's stage.
class ScreenshotTest : public MenuFixture, public ::testing::WithParamInterface<engine::Point> {
  protected:
    bool RealArt() const override { return true; }
    void SetUp() override {
        MenuFixture::SetUp();
        const engine::Point size = GetParam();
        // At 960 x 640 the engine the base fixture started is kept. For another size it is shut
        // down and started again on the same asset folder, which has to happen before anything is
        // put on the stage.
        if (size.x != 960 || size.y != 640) {
            engine::App::Shutdown();
            engine::AppConfig config;
            config.headless = true;
            config.width = static_cast<int>(size.x);
            config.height = static_cast<int>(size.y);
            config.assetRoot = (root / "assets").string();
            ASSERT_TRUE(engine::App::Init(config));
        }
        folder = std::filesystem::path(QF_BUILD_DIR) / "shots" / "menu";
        std::filesystem::create_directories(folder);
        // The size goes into the file name, so the runs don't overwrite each other's pictures.
        suffix = std::to_string(static_cast<int>(size.x)) + "x" +
                 std::to_string(static_cast<int>(size.y));
    }
    void TearDown() override {
        // The base teardown runs while the program object still exists; entry is emptied only
        // afterwards.
        MenuFixture::TearDown();
        entry.reset();
    }
    // Needs a Game on the stage, so call it only after entry is filled. The function returns a
    // reference and has nothing to give back without one, hence the abort.
    Game& TheGame() {
        engine::Stage& st = engine::App::GetStage();
        for (int i = 0; i < st.numChildren(); ++i)
            if (auto* g = dynamic_cast<Game*>(st.GetChildAt(i))) return *g;
        std::abort();
    }
    // Null when another kind of screen is showing, which lets the test wait in a loop for a screen
    // to come up.
    template <class T>
    T* Current() {
        return dynamic_cast<T*>(TheGame().CurrentScreen());
    }
    // Saves the frame, reads the file back and counts distinct colours. A failed ASSERT here
    // returns from Shot only; the test goes on to the next picture.
    void Shot(const std::string& name) {
        const std::string path = (folder / (name + "-" + suffix + ".png")).string();
        ASSERT_TRUE(engine::App::SaveScreenshot(path)) << path;
        SDL_Surface* s = IMG_Load(path.c_str());
        ASSERT_NE(s, nullptr) << path;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        const auto* px = static_cast<const uint32_t*>(argb->pixels);
        std::set<uint32_t> colours;
        // Every 97th pixel is enough: 6335 samples at 960 x 640. As 97 divides none of the screen
        // widths used, the sampled columns shift from row to row. The mask drops alpha, so only a
        // difference in colour counts.
        for (int i = 0; i < argb->w * argb->h; i += 97) colours.insert(px[i] & 0xffffff);
        EXPECT_GT(colours.size(), 20u) << name << " looks blank";
        SDL_FreeSurface(argb);
        SDL_FreeSurface(s);
    }
    // Dispatches the request from the current screen, as if that screen had asked for the change,
    // so the test needn't play a mission to reach its end.
    void Send(const std::string& command) {
        NavigationEvent e(NavigationEvent::CHANGE_SCREEN, command, true);
        TheGame().CurrentScreen()->DispatchEvent(e);
    }
    std::optional<Quillfen> entry;
    std::filesystem::path folder;
    std::string suffix;
};

TEST_P(ScreenshotTest, EveryScreenAndPage) {
    SavedState s;
    s.planet = 7;
    s.item = 8;
    s.completedPlanet = 20;
    s.completedMission = 20;
    s.mission[0] = 4;
    s.ranking[0] = "543200";
    s.accomp[0] = "110100";
    Store(s);
    // A fixed draw keeps choices made through engine::Random the same from run to run.
    engine::Random::SetSource([] { return 0.3; });
    entry.emplace();
    Frames(40);
    Shot("01-splash");
    while (!Current<MainMenu>() || !Current<MainMenu>()->visible()) Frames(1);
    Frames(10);
    Shot("02-title");
    Tap(Current<MainMenu>()->startButton());
    Shot("03-menu-loading");
    // This reference serves until the yes button is tapped, which puts the tutorial in the menu's
    // place; don't use it after that.
    GameMenu& m = *Current<GameMenu>();
    while (!m.built()) Frames(1);
    Frames(5);
    Shot("04-planets-universe-1");
    Tap(m.nextButton());
    // Eight frames catch the slide under way, and the 40 after the shot let it finish before the
    // next button is tapped.
    Frames(8);
    Shot("05-planets-sliding");
    Frames(40);
    Shot("06-planets-universe-2");
    Tap(m.planetButton(4));
    Shot("07-planet-locked-bubble");
    Tap(m.prevButton());
    Frames(40);
    Tap(m.planetButton(1));
    Frames(2);
    Shot("08-missions");
    Tap(m.missionButton(6));
    Shot("09-mission-locked-bubble");
    Tap(m.missionButton(2));
    Frames(2);
    Shot("10-select-set-1");
    Tap(m.itemButton(GameMenu::kMediumShip));
    Shot("11-select-ship-chosen");
    Tap(m.nextButton());
    Frames(40);
    Shot("12-select-set-2");
    Tap(m.itemButton(GameMenu::kBomb));
    Frames(1);
    Shot("13-confirmation");
    Tap(m.galleryButton(0));
    Frames(25);
    Shot("14-gallery-all-planets");
    engine::App::InjectTap(10, 10);
    Frames(1);
    Tap(m.noButton());
    Shot("15-after-no");
    Tap(m.returnButton());
    Tap(m.missionButton(1));
    Tap(m.itemButton(GameMenu::kLightShip));
    Tap(m.itemButton(GameMenu::kBullet));
    Tap(m.yesButton());
    // Stops the test here if the tutorial didn't come up, since the lines below use the pointer
    // unchecked.
    ASSERT_NE(Current<Tutorial>(), nullptr);
    Shot("16-tutorial-long-page-1");
    // The first page is already taken, so eight presses show pages 2 to 9. The ninth press, after
    // the loop, leaves for the game.
    for (int p = 1; p < 9; ++p) {
        Tap(Current<Tutorial>()->nextButton());
        Shot("17-tutorial-long-page-" + std::to_string(p + 1));
    }
    Tap(Current<Tutorial>()->nextButton());
    ASSERT_EQ(TheGame().CurrentScreenName(), "GamePlay");
    Send("MISSION_FAIL");
    // The shots fall at frames 6, 20 and 50: inside the fade of eleven frames, after the bubble
    // starts to grow at the twelfth, and once the tip is up.
    Frames(6);
    Shot("18-failure-fading");
    Frames(14);
    Shot("19-failure-bubble-growing");
    Frames(30);
    Shot("20-failure-tip");
    Tap(Current<MissionFailed>()->retryButton());
    // Set before the tutorial is asked for; this level gets the short form, whose second forward
    // press leaves it.
    Game::levelNum = 2;
    Send("TUTORIAL");
    Shot("21-tutorial-short-page-1");
    Tap(Current<Tutorial>()->nextButton());
    Shot("22-tutorial-short-page-2");
    Tap(Current<Tutorial>()->nextButton());
    Send("CGSTAGE");
    // The reward picture fades in over 50 frames, so 25 is halfway and 55 is past the end.
    Frames(25);
    Shot("23-reward-fading");
    Frames(30);
    Shot("24-reward-all-missions");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest,
                         ::testing::Values(engine::Point{960, 640}, engine::Point{1136, 640},
                                           engine::Point{1280, 800}),
                         [](const ::testing::TestParamInfo<engine::Point>& i) {
                             // Without the casts, to_string would give "960.000000", and a dot
                             // isn't allowed in a GoogleTest name.
                             return std::to_string(static_cast<int>(i.param.x)) + "x" +
                                    std::to_string(static_cast<int>(i.param.y));
                         });

}  // namespace
