#pragma once
// A headless engine for the mission's display objects, with small pictures and atlases of known
// sizes written at run time, a host container on the stage that catches navigation commands,
// and counts of what was on the animation clock and listening per frame before the test.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/DisplayObjectContainer.h"
#include "engine/Event.h"
#include "engine/Image.h"
#include "engine/Juggler.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "engine/Timers.h"
#include "gEvents/NavigationEvent.h"
#include "gScreen/GamePlay.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
// The engine keeps every typeface it opens for the life of the process.
using FontCacheScope = __lsan::ScopedDisabler;
#else
struct FontCacheScope {};
#endif

struct FixtureRegion {
    std::string name;
    int w, h;
};

class MissionDisplayFixture : public ::testing::Test {
  public:
    // The art the asset generator made, in the build tree.
    static std::string BuiltAssets() { return std::string(QF_BUILD_DIR) + "/assets/"; }
    // Files of the generated art a scene needs before it can be drawn.
    virtual std::vector<std::string> NeededArt() const { return {}; }
    bool HaveBuiltArt() const {
        for (const std::string& f : NeededArt())
            if (!std::filesystem::exists(BuiltAssets() + f)) return false;
        return true;
    }

  protected:
    // The screen the test runs on; 960 x 640 is the design canvas itself.
    virtual int ScreenW() const { return 960; }
    virtual int ScreenH() const { return 640; }
    // Tests that look at the picture draw; the others run logic only.
    virtual bool Draw() const { return false; }
    // Empty: a fresh folder with the fixture art; otherwise the folder given.
    virtual std::string AssetFolder() const { return {}; }

    void SetUp() override {
        if (!AssetFolder().empty() && !HaveBuiltArt())
            GTEST_SKIP() << "the generated art is not in " << BuiltAssets() << " yet";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string id = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : id)
            if (c == '/') c = '_';
        root = std::filesystem::temp_directory_path() /
               ("qf-mission-display-" + id + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets");
        engine::AppConfig config;
        config.headless = true;
        config.draw = Draw();
        config.width = ScreenW();
        config.height = ScreenH();
        const std::string folder = AssetFolder();
        config.assetRoot = folder.empty() ? (root / "assets").string() : folder;
        ASSERT_TRUE(engine::App::Init(config));
        Quillfen::SetScreen(ScreenW(), ScreenH());
        ResTexture::Reset();
        ResSound::Reset();
        engine::Random::Reset();
        GamePlay::paused = false;
        if (folder.empty()) WriteFixtureArt();
        engine::Audio::ClearLog();
        auto h = std::make_unique<engine::DisplayObjectContainer>();
        host = &engine::App::GetStage().AddChild(std::move(h));
        host->AddEventListener(NavigationEvent::CHANGE_SCREEN, this, [this](engine::Event& e) {
            auto* nav = e.As<NavigationEvent>();
            commands.push_back(nav ? nav->param : std::string("?"));
            inUseAtCommand.push_back(ResTexture::inUse);
            soundsAtCommand.push_back(engine::Audio::PlayLog().size());
            if (onCommand) onCommand();
        });
        jugglerBefore = engine::Juggler::Shared().Count();
        listenersBefore = engine::EventDispatcher::EnterFrameListenerCount();
        texturesBefore = engine::Texture::LiveCount();
    }

    void TearDown() override {
        onCommand = nullptr;
        if (!engine::App::IsInitialised()) return;
        engine::App::GetStage().RemoveAndDisposeChildren();
        engine::FlushDeferred();
        ResSound::Reset();
        ResTexture::Reset();
        engine::Random::Reset();
        GamePlay::paused = false;
        engine::App::Shutdown();
        std::filesystem::remove_all(root);
    }

    // A w x h PNG of one colour.
    void WritePng(const std::string& name, int w, int h, uint32_t argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (root / "assets" / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }
    // An atlas stem + "AtlasTexture" with the regions laid side by side, each its own shade.
    void WriteAtlas(const std::string& stem, const std::vector<FixtureRegion>& regions,
                    uint32_t argb) {
        int w = 0, h = 0;
        for (const auto& r : regions) {
            w += r.w + 2;
            h = std::max(h, r.h);
        }
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, 0);
        std::string xml = "<atlas>";
        int x = 0, shade = 0;
        for (const auto& r : regions) {
            SDL_Rect rect{x, 0, r.w, r.h};
            SDL_FillRect(s, &rect, argb ^ (uint32_t(shade++ * 0x1f) << 8));
            xml += "<region name=\"" + r.name + "\" x=\"" + std::to_string(x) +
                   "\" y=\"0\" width=\"" + std::to_string(r.w) + "\" height=\"" +
                   std::to_string(r.h) + "\"/>";
            x += r.w + 2;
        }
        xml += "</atlas>";
        IMG_SavePNG(s, (root / "assets" / (stem + "AtlasTexture.png")).c_str());
        SDL_FreeSurface(s);
        std::ofstream(root / "assets" / (stem + "AtlasXml.xml")) << xml;
    }

    void WriteFixtureArt() {
        WriteAtlas("gameInterface",
                   {{"env_icon_weap", 40, 44},
                    {"env_icon_hpbar", 200, 30},
                    {"env_icon_hp", 190, 20},
                    {"env_icon_alian", 36, 50},
                    {"mission_btn_menue", 60, 60},
                    {"mission_pause", 400, 100},
                    {"mission_btn_return", 120, 110},
                    {"mission_btn_continue", 110, 100}},
                   0xffd0a030);
        WritePng("warningSign", 220, 90, 0xffe04040);
        WritePng("blackHole", 300, 280, 0xff402060);
        WritePng("mainMenuBG", 960, 640, 0xff203050);
        for (int u = 1; u <= 4; ++u) {
            // The two halves differ in size so that each placement rule shows.
            WritePng("FirstU" + std::to_string(u) + "BgImg", 960, 500, 0xff101830);
            WritePng("SecondU" + std::to_string(u) + "BgImg", 940, 420, 0xff182040);
            for (int k = 2; k <= 5; ++k)
                WritePng("universe" + std::to_string(u) + "Planet" + std::to_string(k), 60 + 20 * k,
                         50 + 10 * k, 0xff60a060);
        }
        for (const char* face :
             {"maleNormal", "maleHappy", "maleShock", "femaleNormal", "femaleHappy", "femaleShock"})
            WritePng(face, 180, 190, 0xffc08060);
        WritePng("maleBox", 640, 160, 0xff304080);
        WritePng("femaleBox", 630, 150, 0xff803060);
        for (int n = 1; n <= 20; ++n) {
            const std::string st = "st" + std::to_string(n) + "_obs_special_";
            WriteAtlas("stage" + std::to_string(n),
                       {{st + "1_001", 50, 70}, {st + "2_001", 44, 38}}, 0xff30a0a0);
        }
        WriteAtlas("item", {{"u1_obs_2_001", 30, 30}, {"alien_b_001", 40, 36}}, 0xff40c040);
        WriteAtlas("shipHit", {{"expr_1_001", 64, 60}, {"expr_1_002", 64, 60}}, 0xffffa020);
        for (const char* se : {"SE_Btn", "SE_Elimination", "SE_Alarm"})
            std::ofstream(root / "assets" / (std::string(se) + ".ogg")) << "x";
    }

    // The typefaces the labels ask for: the game's own where the real art is used, otherwise
    // the system's copies of the same faces.
    void UseFonts() {
        if (AssetFolder().empty()) {
            std::filesystem::create_directories(root / "assets" / "fonts");
            for (const char* f : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"})
                std::filesystem::copy_file(
                    std::filesystem::path("/usr/share/fonts/truetype/liberation2") / f,
                    root / "assets" / "fonts" / f,
                    std::filesystem::copy_options::overwrite_existing);
        }
        engine::TextField::RegisterFont("Arial", "fonts/LiberationSans-Regular.ttf",
                                        "fonts/LiberationSans-Bold.ttf");
    }
    // Draws the stage into QF_BUILD_DIR/screens/<name>.png and gives the path.
    std::string Shot(const std::string& name) {
        const auto dir = std::filesystem::path(QF_BUILD_DIR) / "screens";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        [[maybe_unused]] FontCacheScope typefacesStay;
        EXPECT_TRUE(engine::App::SaveScreenshot(path)) << path;
        return path;
    }
    // The opaque colour at a pixel of a saved picture, as 0xRRGGBB.
    static uint32_t Pixel(const std::string& png, int x, int y) {
        SDL_Surface* loaded = IMG_Load(png.c_str());
        if (!loaded) return 0xFFFFFFFF;
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        uint32_t p = static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
        SDL_FreeSurface(s);
        return p & 0xFFFFFF;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::Step();
    }
    // Taps the centre of an object as a finger would, and lets the engine deliver it.
    void Tap(const engine::DisplayObject& o) {
        engine::Rect r = o.GetBounds(nullptr);
        engine::App::InjectTap(r.x + r.width / 2, r.y + r.height / 2);
        engine::App::Step();
    }
    int Plays(const std::string& name) const {
        int n = 0;
        for (const auto& s : engine::Audio::PlayLog()) n += s == name;
        return n;
    }
    // The picture shows the cached texture of that name.
    static bool Shows(const engine::Image* image, const std::string& name) {
        return image && ResTexture::HasTexture(name) &&
               image->texture().SameBase(ResTexture::GetTexture(name));
    }
    // Nothing of the object is left on the clock, in the per-frame listeners or the timers.
    void ExpectNothingLeft() const {
        EXPECT_EQ(engine::Juggler::Shared().Count(), jugglerBefore);
        EXPECT_EQ(engine::EventDispatcher::EnterFrameListenerCount(), listenersBefore);
        EXPECT_EQ(engine::Timers::Pending(), 0);
    }

    std::filesystem::path root;
    engine::DisplayObjectContainer* host = nullptr;
    std::vector<std::string> commands;
    std::vector<bool> inUseAtCommand;
    std::vector<size_t> soundsAtCommand;
    std::function<void()> onCommand;
    int jugglerBefore = 0;
    int listenersBefore = 0;
    int texturesBefore = 0;
};
