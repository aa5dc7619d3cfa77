// The window drawn by SDL's software renderer into its framebuffer (here SDL's dummy video
// driver stands in for a display): the choice of renderer, the picture shown at the stage's own
// size and scaled with bars, and clicks mapped back through the scale.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Stage.h"
#include "engine/backend/AppState.h"
#include "engine/backend/RenderPath.h"
#include "shell/ShellFixture.h"

namespace {

using engine::backend::RenderPath;

// The variable set for one scope and put back after.
class ScopedEnv {
  public:
    // Only the pointer to the name is kept, so the name must outlive the object; a string literal
    // does. A null value unsets the variable for the scope instead of setting it.
    ScopedEnv(const char* name, const char* value) : name(name) {
        // The old value is copied before the change, since setenv or unsetenv may invalidate what
        // getenv returned. The comma puts both assignments under the if, and had tells a variable
        // that was set but empty from one that was not set.
        if (const char* old = std::getenv(name)) before = old, had = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (had)
            ::setenv(name, before.c_str(), 1);
        else
            ::unsetenv(name);
    }

  private:
    const char* name;
    std::string before;
    bool had = false;
};

TEST(RenderPathChoice, TheVariableForcesARendererElseTheMachineDecides) {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0);  // the dummy video driver: no GL at all
    const struct {
        const char* value;
        RenderPath path;
        bool forced;
    } cases[] = {
        {"software", RenderPath::Software, true}, {"gpu", RenderPath::Gpu, true},
        {"GPU", RenderPath::Gpu, true},           {nullptr, RenderPath::Software, false},
        {"", RenderPath::Software, false},        {"vulkan", RenderPath::Software, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        // Destroyed at the end of each pass, so every case starts from the variable the test run
        // came with.
        ScopedEnv env("QUILLFEN_RENDERER", c.value);
        const engine::backend::PathChoice choice = engine::backend::ChooseRenderPath();
        EXPECT_EQ(choice.path, c.path);
        EXPECT_EQ(choice.forced, c.forced);
        // A reason is expected for a choice made by default as well as for a forced one.
        EXPECT_FALSE(choice.reason.empty());
    }
    SDL_Quit();
}

TEST(RenderPathChoice, OnlyAYesAsksForGlOnTheCpu) {
    const struct {
        const char* libgl;  // LIBGL_ALWAYS_SOFTWARE, null when unset
        const char* gallium;
        bool software;
    } cases[] = {
        {"1", nullptr, true},
        {"true", nullptr, true},
        {"TRUE", nullptr, true},
        {"Yes", nullptr, true},
        {"y", nullptr, true},
        {"t", nullptr, true},
        {"0", nullptr, false},
        {"no", nullptr, false},
        {"False", nullptr, false},
        {"off", nullptr, false},
        {"", nullptr, false},
        {nullptr, nullptr, false},
        {"2", nullptr, false},
        // Mesa takes no "on": GL stays where it was.
        {"on", nullptr, false},
        // GALLIUM_DRIVER only picks among the software drivers once they are asked for.
        {nullptr, "llvmpipe", false},
        {"0", "softpipe", false},
        {"1", "llvmpipe", true},
        {"1", "zink", true},
        {"1", "d3d12", false},
        {"1", "virpipe", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.libgl ? c.libgl : "(unset)") + " / " +
                     (c.gallium ? c.gallium : "(unset)"));
        const std::string reason = engine::backend::SoftwareGlAskedFor(c.libgl, c.gallium);
        // The returned text doubles as the answer: empty means no, anything else means yes and
        // explains why.
        EXPECT_EQ(!reason.empty(), c.software) << reason;
        if (c.software) {
            // Each row that expects software has a non-null libgl, which this concatenation relies
            // on; a new row must keep to that.
            EXPECT_NE(reason.find(std::string("LIBGL_ALWAYS_SOFTWARE=") + c.libgl),
                      std::string::npos);
            if (c.gallium) {
                EXPECT_NE(reason.find(c.gallium), std::string::npos);
            }
        }
    }
}

TEST(RenderPathChoice, OurOwnVariablesSayYesOnlyWithAYes) {
    // "On" counts as a yes here, unlike in the LIBGL_ALWAYS_SOFTWARE table above, so the two
    // checks can't share one word list.
    const struct {
        const char* value;
        bool yes;
    } cases[] = {
        {"1", true},  {"true", true},   {"YES", true},  {"On", true},
        {"0", false}, {"no", false},    {"off", false}, {"FALSE", false},
        {"", false},  {nullptr, false}, {"2", false},   {"verbose", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        EXPECT_EQ(engine::backend::SaysYes(c.value), c.yes);
    }
}

class SoftwareWindowTest : public ShellFixture {
  protected:
    // The stage colour carries no alpha while the texture colour is opaque ARGB, so pixel checks
    // against either compare only the low 24 bits.
    static constexpr uint32_t kBars = 0x112233, kBack = 0xff204060;
    void SetUp() override {
        ShellFixture::SetUp();
        // The base class has made the folders and started a headless engine; that engine is ended
        // here so that one with a window can start on the same assets.
        engine::App::Shutdown();
        engine::AppConfig config;
        config.headless = false;
        config.realAudio = false;
        config.assetRoot = (root / "assets").string();
        ASSERT_TRUE(engine::App::Init(config));
        ASSERT_EQ(engine::backend::TheApp().path, RenderPath::Software);
        engine::Stage& stage = engine::App::GetStage();
        stage.SetColor(kBars);
        stage.AddChild(
            std::make_unique<engine::Image>(engine::Texture::FromColor(960, 640, kBack)));
        button = &stage.AddChild(
            std::make_unique<engine::Button>(engine::Texture::FromColor(100, 100, 0xffffffff)));
        // A 100 pixel square at 430, 270 has its middle at 480, 320, the middle of the 960 x 640
        // stage.
        button->SetPosition(430, 270);
        button->AddEventListener(engine::Event::TRIGGERED, this,
                                 [this](engine::Event&) { ++triggered; });
    }
    void TearDown() override {
        // Done before the base class shuts the engine down, while the stage still holds the
        // button.
        button->RemoveEventListener(engine::Event::TRIGGERED, this);
        ShellFixture::TearDown();
    }
    // The window's picture as a screenshot gives it, ARGB row by row.
    std::vector<uint32_t> Shot(int& w, int& h) {
        // When the image can't be loaded the result is empty and w and h keep the caller's zeros,
        // so the callers' size assertions stop the test before any pixel is indexed.
        const std::string file = (root / "shot.png").string();
        EXPECT_TRUE(engine::App::SaveScreenshot(file));
        SDL_Surface* png = IMG_Load(file.c_str());
        if (!png) return {};
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(png);
        w = argb->w;
        h = argb->h;
        std::vector<uint32_t> px(size_t(w) * h);
        // Copied row by row because a surface's pitch may be larger than its width times four
        // bytes.
        for (int y = 0; y < h; ++y)
            std::memcpy(&px[size_t(y) * w],
                        static_cast<uint8_t*>(argb->pixels) + size_t(y) * argb->pitch,
                        size_t(w) * 4);
        SDL_FreeSurface(argb);
        return px;
    }
    // Owned by the stage; this is only a way to reach it.
    engine::Button* button = nullptr;
    int triggered = 0;
};

TEST_F(SoftwareWindowTest, AtTheStagesOwnSizeTheWindowShowsTheStagesPictureExactly) {
    Frames(2);
    std::vector<uint32_t> stage;
    // No frame runs between this read and the screenshot, so both show the same picture.
    ASSERT_TRUE(engine::App::ReadScreen(stage));
    int w = 0, h = 0;
    const std::vector<uint32_t> shown = Shot(w, h);
    ASSERT_EQ(w, 960);
    ASSERT_EQ(h, 640);
    EXPECT_EQ(shown, stage);
}

TEST_F(SoftwareWindowTest, ScaledTheStageKeepsItsShapeBetweenBarsAndClicksLandWhereDrawn) {
    // The width allows a scale of 1280/960 = 4/3 and the height 1024/640 = 1.6. The smaller one
    // fits both, which leaves bars above and below only.
    engine::App::InjectWindowSize(1280, 1024);
    Frames(2);
    EXPECT_EQ(engine::App::ScreenWidth(), 960);
    EXPECT_EQ(engine::App::WindowWidth(), 1280);
    int w = 0, h = 0;
    const std::vector<uint32_t> shown = Shot(w, h);
    ASSERT_EQ(w, 1280);
    ASSERT_EQ(h, 1024);
    const auto at = [&](int x, int y) { return shown[size_t(y) * w + x] & 0xffffff; };
    // The stage is 853 rows high from row 85, scaled by 4/3.
    for (int y : {0, 84, 938, 1023}) EXPECT_EQ(at(640, y), kBars) << "row " << y;
    // Column 5 is far from the button and would show a bar if there were any at the sides.
    for (int y : {86, 512, 936}) EXPECT_EQ(at(5, y), kBack & 0xffffff) << "row " << y;
    EXPECT_EQ(at(640, 512), 0xffffffu);  // the button, scaled to 133 pixels at the middle
    EXPECT_EQ(at(640 - 60, 512), 0xffffffu);
    // Half of 133 is about 66, so 60 left of the middle is still on the button and 72 is past its
    // edge.
    EXPECT_EQ(at(640 - 72, 512), kBack & 0xffffff);
    // Maps back to about 502, 298 on the stage, inside the button's 430 to 530 by 270 to 370.
    // Taken unscaled, x = 670 would miss it.
    engine::App::InjectMouse(640 + 30, 512 - 30, true);
    engine::App::InjectMouse(640 + 30, 512 - 30, false);
    Frames(1);
    EXPECT_EQ(triggered, 1);
    // Maps back to x = 534, just past the button's right edge at 530, so the count must stay at 1.
    engine::App::InjectMouse(640 + 72, 512, true);
    engine::App::InjectMouse(640 + 72, 512, false);
    Frames(1);
    EXPECT_EQ(triggered, 1) << "a click beside the button";
}

}  // namespace
