// Every round button the game shows takes a tap anywhere on the circle it is drawn as, its rim
// included, though a press shrinks its picture; a tap in the corners of its box, outside the
// circle, goes where it would go with the button away. On the design canvas, a screen of half
// its size and one stretched unevenly, with the generated art, which says which pictures are
// drawn round.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/Assets.h"
#include "engine/Button.h"
#include "engine/TouchEvent.h"
#include "gObject/BtImage.h"
#include "gObject/GameStatus.h"
#include "gObject/GoodEndingScreen.h"
#include "gScreen/GameMenu.h"
#include "gScreen/MissionFailed.h"

namespace {

struct ScreenSize {
    const char* name;
    int w, h;
};
void PrintTo(const ScreenSize& c, std::ostream* os) {
    *os << c.name;
}

struct Spot {
    std::string name;
    engine::Point at;
};

// On the circle that box holds (an ellipse on a stretched screen): its middle, and its rim,
// drawn at that share of its radius, at the top, the bottom, the sides and up to the right.
std::vector<Spot> OnTheCircle(const engine::Rect& circle, double rim) {
    const double cx = circle.x + circle.width / 2, cy = circle.y + circle.height / 2;
    const double a = rim * circle.width / 2, b = rim * circle.height / 2, d = std::sqrt(0.5);
    return {{"middle", {cx, cy}},
            {"rim at the top", {cx, cy - b}},
            {"rim at the bottom", {cx, cy + b}},
            {"rim at the left", {cx - a, cy}},
            {"rim at the right", {cx + a, cy}},
            {"rim up to the right", {cx + d * a, cy - d * b}}};
}

// Outside the circle: a fifth of its radius beyond it toward each corner, and each corner of
// the button's picture (1 px in) that lies outside it.
std::vector<Spot> OutsideTheCircle(const engine::Rect& circle, const engine::Rect& picture) {
    const double cx = circle.x + circle.width / 2, cy = circle.y + circle.height / 2;
    const double a = 1.2 * circle.width / 2, b = 1.2 * circle.height / 2, d = std::sqrt(0.5);
    std::vector<Spot> out = {{"beyond the circle up to the left", {cx - d * a, cy - d * b}},
                             {"beyond the circle up to the right", {cx + d * a, cy - d * b}},
                             {"beyond the circle down to the left", {cx - d * a, cy + d * b}},
                             {"beyond the circle down to the right", {cx + d * a, cy + d * b}}};
    const engine::HitArea round{circle, true};
    const engine::Point corners[] = {{picture.x + 1, picture.y + 1},
                                     {picture.Right() - 1, picture.y + 1},
                                     {picture.x + 1, picture.Bottom() - 1},
                                     {picture.Right() - 1, picture.Bottom() - 1}};
    for (const engine::Point& p : corners)
        if (!round.Contains(p.x, p.y)) out.push_back({"corner of the picture", p});
    return out;
}

class RoundButtonTouch : public MenuFixture, public ::testing::WithParamInterface<ScreenSize> {
  protected:
    bool RealArt() const override { return true; }
    void SetUp() override {
        MenuFixture::SetUp();
        if (!engine::Assets::Exists("gameInterfaceAtlasTexture.png")) GTEST_SKIP() << "no art";
        Restart(false, GetParam().w, GetParam().h);
        Quillfen::SetScreen(GetParam().w, GetParam().h);
        namespace fonts = AssetNames::fonts;
        engine::TextField::RegisterFont(std::string(fonts::arialFace),
                                        std::string(fonts::arialRegular),
                                        std::string(fonts::arialBold));
        engine::TextField::RegisterFont(std::string(fonts::impactFace), std::string(fonts::impact),
                                        std::string(fonts::impact));
        engine::App::GetStage().AddEventListener<engine::TouchEvent>(
            engine::Event::TOUCH, this, [this](engine::TouchEvent& e) {
                if (e.touch().phase == engine::TouchPhase::Ended) lastEnd = e.touch().target;
            });
    }
    void TearDown() override {
        if (engine::App::IsInitialised())
            engine::App::GetStage().RemoveEventListener(engine::Event::TOUCH, this);
        CleanUp(bar);
        CleanUp(results);
        CleanUp(failure);
        CleanUp(menu);
        MenuFixture::TearDown();
    }
    // The screen on the stage (the fixture's host went with the engine the test started with).
    template <class T>
    T& Put(engine::Held<T>& screen) {
        return screen.AddTo(engine::App::GetStage());
    }
    template <class T>
    static void CleanUp(engine::Held<T>& screen) {
        if (!screen) return;
        screen->CleanUp();
        screen.Reset();
    }

    // The button's up picture on the screen.
    static engine::Rect PictureOf(const engine::Button& b) {
        return b.GetTransformationMatrix(nullptr).TransformRect(
            {0, 0, b.upState().width(), b.upState().height()});
    }
    // Taps each spot on and outside the circle b is drawn as, ready() putting the screen back
    // as the test needs it before each. The presses go no further than the button.
    void ExpectTouchedOnTheCircle(
        const char* name, engine::Button* b, const engine::Rect& circle, double rim,
        const std::function<void()>& ready = [] {}) {
        SCOPED_TRACE(name);
        ASSERT_NE(b, nullptr);
        int triggered = 0;
        b->AddEventListener(engine::Event::TRIGGERED, this, [&](engine::Event& e) {
            ++triggered;
            e.StopPropagation();
        });
        const auto tap = [&](const Spot& s) {
            ready();
            const int before = triggered;
            lastEnd = nullptr;
            engine::App::InjectTap(s.at.x, s.at.y);
            engine::App::Step();
            EXPECT_FALSE(b->isDown()) << s.name;
            return triggered > before;
        };
        for (const Spot& s : OnTheCircle(circle, rim)) EXPECT_TRUE(tap(s)) << s.name;
        for (const Spot& s : OutsideTheCircle(circle, PictureOf(*b))) {
            ready();
            b->SetVisible(false);
            const engine::DisplayObject* beneath = engine::App::GetStage().HitTest(s.at, true);
            b->SetVisible(true);
            EXPECT_FALSE(tap(s)) << s.name;
            EXPECT_EQ(lastEnd, beneath) << s.name << ": not where it goes with the button away";
        }
        b->RemoveEventListener(engine::Event::TRIGGERED, this);
    }
    // The circle a turning ring is drawn as on the screen, whatever its turn.
    static engine::Rect RingOf(const BtImage& ring) {
        const engine::Rect own = ring.GetChildAt(0)->GetBounds(&ring);
        const engine::Point c = ring.LocalToGlobal({0, 0});
        return {c.x - own.width / 2, c.y - own.height / 2, own.width, own.height};
    }
    // Round buttons are drawn as the circle their picture's box holds, their outline ending half
    // a pixel inside it.
    void ExpectRoundButton(
        const char* name, engine::Button* b, const std::function<void()>& ready = [] {}) {
        ASSERT_NE(b, nullptr) << name;
        ExpectTouchedOnTheCircle(name, b, PictureOf(*b), 0.97, ready);
    }

    const engine::DisplayObject* lastEnd = nullptr;
    engine::Held<GameStatus> bar;
    engine::Held<GoodEndingScreen> results;
    engine::Held<MissionFailed> failure;
    engine::Held<GameMenu> menu;
};

TEST_P(RoundButtonTouch, StatusBarPauseButtonAndThePausePanel) {
    bar = engine::Held<GameStatus>::Make();
    GameStatus& s = Put(bar);
    ExpectRoundButton("pause", s.pauseBt(), [&] {
        if (s.panelShown()) Tap(s.continueBt());
    });
    const auto paused = [&] {
        if (!s.panelShown()) Tap(s.pauseBt());
    };
    ExpectRoundButton("retry", s.retryBt(), paused);
    ExpectRoundButton("continue", s.continueBt(), paused);
    ExpectRoundButton("menu", s.menuBt(), paused);
}

TEST_P(RoundButtonTouch, ResultsDesk) {
    results = engine::Held<GoodEndingScreen>::Make(1, 2);
    GoodEndingScreen& s = Put(results);
    s.AddScreen(100, 0, 50, 100, 10);
    Frames(70);
    ExpectRoundButton("restart", s.restartButton());
    ExpectRoundButton("next", s.nextButton());
    ExpectRoundButton("menu", s.menuButton());
}

TEST_P(RoundButtonTouch, FailureScreen) {
    failure = engine::Held<MissionFailed>::Make(0);
    MissionFailed& s = Put(failure);
    s.AddScreen();
    for (int f = 0; f < 60 && !s.retryButton()->enabled(); ++f) Frames(1);
    ASSERT_TRUE(s.retryButton()->enabled());
    ExpectRoundButton("retry", s.retryButton());
    ExpectRoundButton("menu", s.menuButton());
}

// The set bar's arrows and the planets, every planet of the first set open.
TEST_P(RoundButtonTouch, MenuArrowsAndPlanets) {
    SavedState open;
    open.planet = 5;
    Store(open);
    menu = engine::Held<GameMenu>::Make();
    GameMenu& m = Put(menu);
    m.LoadScreen();
    m.Initialize();
    ExpectRoundButton("previous", m.prevButton());
    ExpectRoundButton("next", m.nextButton());
    for (int k = 1; k <= 5; ++k)
        ExpectRoundButton(("planet " + std::to_string(k)).c_str(), m.planetButton(k));
}

// A ship is drawn in the ring turning round it: the ring is its button. Its dashed line runs
// from 0.89 to 0.94 of its picture's radius, clear of its neighbours' lines.
TEST_P(RoundButtonTouch, ShipRings) {
    SavedState open;
    open.item = 6;  // the three ships of the first set
    Store(open);
    menu = engine::Held<GameMenu>::Make();
    GameMenu& m = Put(menu);
    m.LoadScreen();
    m.Initialize();
    Tap(m.planetButton(1));
    Tap(m.missionButton(1));
    ASSERT_EQ(m.currentPage(), "select");
    for (int ship = 0; ship < 3; ++ship)
        ExpectTouchedOnTheCircle(("ship " + std::to_string(ship)).c_str(),
                                 m.itemButton(2 * ship + 1), RingOf(*m.shipCircle(ship)), 0.92);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundButtonTouch,
                         ::testing::Values(ScreenSize{"960x640", 960, 640},
                                           ScreenSize{"480x320", 480, 320},
                                           ScreenSize{"1280x800", 1280, 800}),
                         [](const ::testing::TestParamInfo<ScreenSize>& i) {
                             return std::string(i.param.name);
                         });

}  // namespace
