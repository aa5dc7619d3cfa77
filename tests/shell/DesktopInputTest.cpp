// The desktop's stand-ins for the device: the window's scaling, the keyboard tilt's ramp, Space
// as a touch and the full-screen keys, through the engine's own input path.
#include <vector>

#include "engine/Accelerometer.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/TouchEvent.h"
#include "shell/ShellFixture.h"

namespace {

using DesktopInputTest = ShellFixture;

// Each expected viewport takes the smaller of the two window-to-stage ratios as its scale and
// centres what is left over. For 1280x1024 the ratios are 1280/960 = 4/3 and 1024/640 = 1.6, so
// the stage is 853 high (from 853.33) and its top sits at 85 (from 85.5).
TEST_F(DesktopInputTest, TheStageFitsTheWindowWithBarsWhereTheShapesDiffer) {
    const struct {
        int ww, wh;
        engine::Viewport want;
    } cases[] = {
        {960, 640, {0, 0, 960, 640, 1.0}},        // the first window itself
        {1920, 1280, {0, 0, 1920, 1280, 2.0}},    // same shape, twice the size
        {1280, 1024, {0, 85, 1280, 853, 4 / 3.0}},  // bars above and below
        {1920, 1080, {150, 0, 1620, 1080, 1.6875}},  // bars left and right
        {480, 640, {0, 160, 480, 320, 0.5}},      // smaller than the stage
    };
    for (const auto& c : cases) {
        const engine::Viewport v = engine::App::FitStage(c.ww, c.wh, 960, 640);
        EXPECT_EQ(v.x, c.want.x) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.y, c.want.y) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.w, c.want.w) << c.ww << "x" << c.wh;
        EXPECT_EQ(v.h, c.want.h) << c.ww << "x" << c.wh;
        // The scale keeps its full fraction even where the width or height was cut to whole
        // pixels.
        EXPECT_DOUBLE_EQ(v.scale, c.want.scale) << c.ww << "x" << c.wh;
    }
}

TEST_F(DesktopInputTest, TheTiltRampsUpWhileHeldAndBackOnRelease) {
    // Holding right ends at x = -0.3 and the ramp takes 4 frames, so each frame moves x by 0.3 / 4
    // = 0.075.
    engine::App::SetKeyboardTilt({0.0, 0.4, 0.9, -0.3, 0.3, 4});
    double x, y, z;
    const auto readX = [&] {
        engine::Accelerometer::GetReading(x, y, z);
        return x;
    };
    std::vector<double> seen;
    engine::App::InjectKey("right", true);
    // Two frames more than the ramp needs, to show that x stays at -0.3 once it gets there.
    for (int f = 0; f < 6; ++f) {
        Frames(1);
        seen.push_back(readX());
    }
    engine::App::InjectKey("right", false);
    // Four frames bring x back to 0, and the fifth shows that it does not overshoot.
    for (int f = 0; f < 5; ++f) {
        Frames(1);
        seen.push_back(readX());
    }
    // A press and release between two frames still counts for one frame.
    engine::App::InjectKey("d", true);
    engine::App::InjectKey("d", false);
    Frames(1);
    seen.push_back(readX());
    Frames(1);
    seen.push_back(readX());
    const std::vector<double> want = {-0.075, -0.15, -0.225, -0.3, -0.3,  -0.3, -0.225,
                                      -0.15,  -0.075, 0,     0,     -0.075, 0};
    // The loop below indexes both vectors by the length of want, so a mismatch has to stop the
    // test here.
    ASSERT_EQ(seen.size(), want.size());
    // The ramp's values are fractions that doubles cannot hold exactly, hence a tolerance instead
    // of equality.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-12) << "frame " << i;
    EXPECT_DOUBLE_EQ(y, 0.4);
}

TEST_F(DesktopInputTest, KeysAtRestLeaveAnotherReadingAlone) {
    engine::App::SetKeyboardTilt({0.0, 0.4, 0.9, -0.3, 0.3, 6});
    // x and y differ from the tilt's resting 0.0 and 0.4, so a frame that wrote the resting values
    // with no key held would show. z is 0.9 in both and could not tell them apart, so it is not
    // checked.
    engine::Accelerometer::SetReading(0.2, 0.7, 0.9);
    Frames(3);
    double x, y, z;
    engine::Accelerometer::GetReading(x, y, z);
    EXPECT_DOUBLE_EQ(x, 0.2);
    EXPECT_DOUBLE_EQ(y, 0.7);
}

// A background that takes touches with a button over the stage's middle.
struct TouchScene {
    // Both pointers only refer to children handed to the stage, and are valid until those are
    // removed and disposed of.
    engine::Image* back = nullptr;
    engine::Button* button = nullptr;
    std::vector<engine::TouchPhase> backTouches;
    int triggered = 0;
};

TEST_F(DesktopInputTest, SpaceIsATouchAtTheMiddleOnNoButton) {
    engine::Stage& stage = engine::App::GetStage();
    TouchScene scene;
    scene.back = &stage.AddChild(
        std::make_unique<engine::Image>(engine::Texture::FromColor(960, 640, 0xff000000)));
    scene.button = &stage.AddChild(
        std::make_unique<engine::Button>(engine::Texture::FromColor(200, 200, 0xffffffff)));
    // The 200x200 button now covers x 380 to 580 and y 220 to 420, with the stage's middle,
    // 480,320, at its centre.
    scene.button->SetPosition(380, 220);
    // The listener captures scene by reference and uses its address as the key for removal, so it
    // must be taken off before scene goes out of scope.
    stage.AddEventListener(engine::Event::TOUCH, &scene, [&](engine::Event& e) {
        auto& t = static_cast<engine::TouchEvent&>(e);
        if (t.GetTouch(*scene.back)) scene.backTouches.push_back(t.touch().phase);
    });
    scene.button->AddEventListener(engine::Event::TRIGGERED, &scene,
                                   [&](engine::Event&) { ++scene.triggered; });
    engine::App::InjectKey("space", true);
    // Press and release each get a frame of their own, giving one Began and one Ended.
    Frames(1);
    engine::App::InjectKey("space", false);
    Frames(1);
    const std::vector<engine::TouchPhase> want = {engine::TouchPhase::Began,
                                                  engine::TouchPhase::Ended};
    EXPECT_EQ(scene.backTouches, want);
    EXPECT_EQ(scene.triggered, 0);
    // The mouse at the same place presses the button.
    engine::App::InjectMouse(480, 320, true);
    engine::App::InjectMouse(480, 320, false);
    Frames(1);
    EXPECT_EQ(scene.triggered, 1);
    stage.RemoveEventListener(engine::Event::TOUCH, &scene);
    stage.RemoveChildAndDispose(*scene.button);
    stage.RemoveChildAndDispose(*scene.back);
}

TEST_F(DesktopInputTest, F11AndAltEnterToggleFullScreenPlainEnterDoesNot) {
    const struct {
        const char* key;
        bool fullscreen;
    } steps[] = {{"f11", true}, {"f11", false}, {"alt+enter", true}, {"alt+enter", false}};
    // The steps build on each other: each expects the opposite of the state the step before left,
    // and the last leaves the game windowed for the width check after the loop.
    for (const auto& step : steps) {
        ASSERT_TRUE(engine::App::InjectKey(step.key, true));
        engine::App::InjectKey(step.key, false);
        Frames(1);
        EXPECT_EQ(engine::App::IsFullscreen(), step.fullscreen) << step.key;
        // The screen size is the stage's own and stays 960x640 whether or not the window is full
        // screen.
        EXPECT_EQ(engine::App::ScreenWidth(), 960);
        EXPECT_EQ(engine::App::ScreenHeight(), 640);
    }
    EXPECT_EQ(engine::App::WindowWidth(), 960);
    EXPECT_FALSE(engine::App::InjectKey("enter", true));  // not a key the game reads
}

}  // namespace
