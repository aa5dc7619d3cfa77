/*
 * Gives menu tests a running engine whose stage holds one host container, where a screen under
 * test is placed with Show. Navigation events that reach the host are recorded in sent, and the
 * first one also runs takeDown, the closure Show left behind. SetUp brings up the base fixture
 * before it writes or selects art, because the files go under that fixture's root. Store has to
 * run before the code that reads the saved values. TearDown runs a takeDown that is still pending,
 * then flushes deferred work and resets the random source before the base fixture shuts down.
 */
#pragma once
// A headless engine with fixture art for every picture the menus ask for, a stand-in for Game
// that records the commands a screen sends and takes the sender down the way Game does, and
// input helpers that tap the middle of a display object.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AssetNames.h"
#include "Quillfen.h"
#include "SavedData.h"
#include "engine/Random.h"
#include "engine/Sound.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "engine/Timers.h"
#include "gEvents/NavigationEvent.h"
#include "gLevel/LevelDesign.h"
#include "gLevel/LevelScripts.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

struct FixtureRegion {
    std::string name;
    int w, h;
};

// What a test stores before the menu reads it; unset keys stay absent.
struct SavedState {
    // Store writes an optional that holds 0, since it tests for presence and not for the value.
    std::optional<int32_t> planet, item, completedPlanet, completedMission;
    std::map<int32_t, int32_t> mission;
    std::map<int32_t, std::string> accomp, ranking;
};

// A derived fixture that overrides SetUp or TearDown must call these: SetUp first, because hostRaw
// is null until it has run, and TearDown last, after the fixture has let go of its own screens.
class MenuFixture : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Quillfen::SetScreen(960, 640);
        // The lock rules under test are the saved progress's: every planet has its script here.
        GamePlay::SetScriptSource([](int32_t p) {
            // Planets for which MakeLevelScript yields nothing borrow script 0, so a missing
            // script cannot be what locks a planet.
            auto script = MakeLevelScript(p);
            return script ? std::move(script) : MakeLevelScript(0);
        });
        // The built art comes without font registration here, so a fixture that returns true from
        // RealArt registers the faces it draws with, as DrawnAlone does. Sounds are the fixture's
        // own in both cases.
        if (RealArt()) {
            UseBuiltAssets();
            WriteSounds();
        } else {
            WriteSounds();
            WriteMenuArt();
            UseSystemFonts();
        }
        host = std::make_unique<engine::DisplayObjectContainer>();
        // The stage takes ownership, which leaves host empty. From here on the container is
        // reached through hostRaw.
        hostRaw = &engine::App::GetStage().AddChild(std::move(host));
        hostRaw->AddEventListener(NavigationEvent::CHANGE_SCREEN, this, [this](engine::Event& e) {
            // The command is stored before the takedown below, which may destroy the screen that
            // sent it.
            sent.push_back(e.As<NavigationEvent>()->param);
            // Game takes the sender down inside the dispatch.
            if (takeDown) {
                // Moving the closure out and clearing the member first means a second command sent
                // during CleanUp finds nothing to run, and the closure is not replaced while it
                // executes.
                auto fn = std::move(takeDown);
                takeDown = nullptr;
                fn();
            }
        });
        // Comes last so that Plays counts only what sounded after the set-up.
        engine::Audio::ClearLog();
    }

    void TearDown() override {
        GamePlay::SetScriptSource(nullptr);
        // A screen whose test sent no command is taken down here, while the engine is still up.
        if (takeDown) {
            auto fn = std::move(takeDown);
            takeDown = nullptr;
            fn();
        }
        engine::FlushDeferred();
        // Drops a source a test installed, such as the tip picker in FailureTip, so the next test
        // does not inherit it.
        engine::Random::Reset();
        ShellFixture::TearDown();
    }

    // The generated art of the build instead of the fixture's own pictures.
    virtual bool RealArt() const { return false; }

    void UseSystemFonts() {
        std::filesystem::create_directories(root / "assets" / "fonts");
        const std::filesystem::path lib = "/usr/share/fonts/truetype/liberation2";
        const std::filesystem::path rob = "/usr/share/fonts/truetype/roboto/unhinted";
        for (auto [from, to] : {std::pair{lib / "LiberationSans-Regular.ttf", "Regular.ttf"},
                                std::pair{lib / "LiberationSans-Bold.ttf", "Bold.ttf"},
                                std::pair{rob / "RobotoCondensed-Bold.ttf", "Impact.ttf"}}) {
            std::error_code ec;
            // With the error_code overload a font that is not installed raises no exception. The
            // faces are registered below either way.
            std::filesystem::copy_file(from, root / "assets" / "fonts" / to, ec);
        }
        engine::TextField::RegisterFont("Arial", "fonts/Regular.ttf", "fonts/Bold.ttf");
        // One file serves as both the regular and the bold weight.
        engine::TextField::RegisterFont("Impact", "fonts/Impact.ttf", "fonts/Impact.ttf");
    }

    // Puts the screen in the stand-in for Game; its first command takes it down as Game would.
    template <class T>
    T& Show(engine::Held<T>& screen) {
        T& s = screen.AddTo(*hostRaw);
        // A test that sends nothing lets its holder go first; the screen is gone with it then.
        takeDown = [&screen, alive = s.WeakHandle()] {
            // The closure holds the caller's holder by reference. The weak handle is checked first
            // because once the screen is gone the holder may be gone too, and must not be touched.
            if (!*alive) return;
            // The pointer is fetched before Reset empties the holder. CleanUp then runs with the
            // holder already released, so it relies on the display tree still owning the screen.
            T* raw = screen.get();
            screen.Reset();
            raw->CleanUp();
        };
        return s;
    }

    // Writes a matching pair of files for one atlas: stem plus AtlasTexture.png for the sheet and
    // stem plus AtlasXml.xml for the places of its regions.
    void WriteAtlasOf(const std::string& stem, const std::vector<FixtureRegion>& regions) {
        // Shelf packing in a 2048-wide sheet, each region a colour of its own with a 2 px rim.
        const int sheetW = 2048;
        int x = 0, y = 0, rowH = 0;
        std::string xml = "<atlas>";
        struct Placed {
            int x, y, w, h;
        };
        std::vector<Placed> placed;
        for (const auto& r : regions) {
            // Regions keep their given order. With 150 px regions each step is 152, so the 13th
            // ends at 1824 + 150 = 1974 and fits, while the 14th would end at 1976 + 150 = 2126
            // and starts a new shelf at x 0, y 152.
            if (x + r.w > sheetW) {
                x = 0;
                y += rowH + 2;
                rowH = 0;
            }
            placed.push_back({x, y, r.w, r.h});
            xml += "<region name=\"" + r.name + "\" x=\"" + std::to_string(x) + "\" y=\"" +
                   std::to_string(y) + "\" width=\"" + std::to_string(r.w) + "\" height=\"" +
                   std::to_string(r.h) + "\"/>";
            x += r.w + 2;
            rowH = std::max(rowH, r.h);
        }
        xml += "</atlas>";
        // The last shelf has not been added to y yet, so its height is added here. The 23 mission
        // regions of 150 px fill two shelves: 152 + 150 + 2 = 304.
        const int sheetH = y + rowH + 2;
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888);
        // Zero in this format is fully transparent, so the gaps between regions stay clear.
        SDL_FillRect(s, nullptr, 0);
        uint32_t hue = 0x3355aa;
        for (const auto& p : placed) {
            SDL_Rect outer{p.x, p.y, p.w, p.h};
            SDL_FillRect(s, &outer, 0xff000000 | 0xffffff);
            // The clamp keeps a region under 4 px from getting a negative inner size; it is then
            // all rim.
            SDL_Rect inner{p.x + 2, p.y + 2, std::max(0, p.w - 4), std::max(0, p.h - 4)};
            SDL_FillRect(s, &inner, 0xff000000 | hue);
            // Unsigned wrap-around and the 24-bit mask keep the colour clear of the alpha byte.
            // The sequence depends only on the order of the regions, so every run paints the same
            // sheet.
            hue = (hue * 2654435761u + 0x203040) & 0xffffff;
        }
        IMG_SavePNG(s, (root / "assets" / (stem + "AtlasTexture.png")).c_str());
        SDL_FreeSurface(s);
        WriteText(stem + "AtlasXml.xml", xml);
    }

    // Region names are lookup keys, so their spelling must stay as it is, odd or not. The sizes
    // set the bounds the tests tap and measure.
    void WriteMenuArt() {
        std::vector<FixtureRegion> common = {{"inter_com_ani_boy_nice", 240, 130},
                                             {"mission_grade_s", 60, 60},
                                             {"mission_grade_a", 60, 60},
                                             {"mission_grade_b", 60, 60},
                                             {"mission_grade_c", 60, 60},
                                             {"inter_com_box_001", 300, 200},
                                             {"inter_com_ani_circle_001", 200, 200},
                                             {"inter_com_ani_boy_001", 220, 400},
                                             {"inter_com_ani_girl_001", 220, 400},
                                             {"inter_com_return", 120, 80},
                                             {"mission_btn_arrow_p", 70, 70},
                                             {"mission_btn_arrow", 70, 70},
                                             {"shop_ship_circlelock", 120, 120},
                                             {"env_icon_alian", 50, 50},
                                             {"mission_cg_box", 80, 70},
                                             {"mission_cg_box1", 80, 70},
                                             {"mission_cg_box2", 80, 70}};
        WriteAtlasOf("commonInterface", common);
        std::vector<FixtureRegion> shop = {
            {"shop_wp_shopbullet", 110, 110}, {"shop_wp_shopbomb", 110, 110},
            {"shop_wp_shopshield", 110, 110}, {"shop_wp_shoplaser", 110, 110},
            {"shop_ship_squlock", 110, 110},  {"shop_ship_circle", 160, 160},
            {"shop_ship_check", 50, 50},      {"shop_ship_ready", 500, 300},
            {"shop_ship_yes", 120, 70},       {"shop_ship_no", 120, 70}};
        // Adds nine regions, from shop_shipD_lv1_s1 to shop_shipD_lv1_b3.
        for (const char* kind : {"s", "m", "b"})
            for (int set = 1; set <= 3; ++set)
                shop.push_back(
                    {std::string("shop_shipD_lv1_") + kind + std::to_string(set), 130, 130});
        WriteAtlasOf("shopInterface", shop);
        std::vector<FixtureRegion> mission = {{"mission_btnstagebox", 150, 150},
                                              {"mission_btnstageboxs", 150, 150},
                                              {"mission_btnstageboxlcok", 150, 150}};
        // Adds twenty regions whose names contain a folder part, such as
        // planet1/mission_planet1_001.
        for (int u = 1; u <= 4; ++u)
            for (int k = 1; k <= 5; ++k)
                mission.push_back({"planet" + std::to_string(u) + "/mission_planet" +
                                       std::to_string(u) + "_00" + std::to_string(k),
                                   150, 150});
        WriteAtlasOf("missionInterface", mission);
        std::vector<FixtureRegion> home = {{"inter_front_btn_start_001", 260, 110},
                                           {"inter_front_btn_logo_001", 150, 80}};
        for (const char* run : {"inter_front_ani_aliB_", "inter_front_ani_aliG_"})
            for (int f = 1; f <= 4; ++f)
                home.push_back({std::string(run) + "00" + std::to_string(f), 150, 200});
        WriteAtlasOf("homeInterface", home);
        WriteAtlasOf("gameInterface", {{"mission_btn_return", 110, 110},
                                       {"mission_btn_menue", 110, 110},
                                       {"mission_btn_continue", 110, 110}});
        for (const char* full :
             {"gameMenuBG", "mainMenuBG", "badEnding", "allPlanetCG", "allStageCG", "logo"})
            WritePng(full, 960, 640, 0xff203050);
        WritePng("menuScreenBG", 960, 640, 0x30ffffff);
        for (int i = 1; i <= 11; ++i) WritePng("tutorial_" + std::to_string(i), 960, 640);
        for (std::string_view page : AssetNames::desktop::all)
            WritePng(std::string(page), 960, 640);
        WritePng("tutorial_bt", 120, 80);
        WritePng("tutorial_bt_prev", 120, 80);
        WritePng("bigBubble", 440, 290);
        WritePng("loadingIcon", 100, 100);
    }

    void Store(const SavedState& v) {
        SavedData::OpenFile();
        if (v.planet) SavedData::SavePlanet(*v.planet);
        if (v.item) SavedData::SaveItem(*v.item);
        if (v.completedPlanet) SavedData::SaveCompletedPlanet(*v.completedPlanet);
        if (v.completedMission) SavedData::SaveCompletedMission(*v.completedMission);
        for (auto [p, m] : v.mission) SavedData::SaveMission(p, m);
        for (auto& [p, a] : v.accomp) SavedData::SaveAccompMission(p, a);
        for (auto& [p, r] : v.ranking) SavedData::SaveRanking(p, r);
        SavedData::SaveFile();
        SavedData::CloseFile();
    }
    // Reads the bytes on disk, so values not yet saved do not show. A file that cannot be opened
    // gives an empty string.
    std::string SaveFileText() {
        std::ifstream in(engine::KeyValueStore::PathOf(SavedData::kStoreName), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Screen-space middle of an object.
    static engine::Point Middle(const engine::DisplayObject& o) {
        engine::Rect b = o.GetBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // A tap on the middle of the object, then one frame (the engine hands input in first).
    void Tap(const engine::DisplayObject* o) {
        // A fatal assertion returns from Tap only. The failure is recorded, but the calling test
        // carries on with its next line.
        ASSERT_NE(o, nullptr);
        engine::Point p = Middle(*o);
        engine::App::InjectTap(p.x, p.y);
        engine::App::Step();
    }
    // Whether the object would be seen: in the displayed tree, visible all the way up, and on
    // the screen.
    static bool Seen(const engine::DisplayObject* o) {
        if (!o || !o->stage()) return false;
        for (const engine::DisplayObject* p = o; p; p = p->parent())
            if (!p->visible()) return false;
        // Any overlap with the screen is enough: on a 960 wide screen an object starting at x 959
        // counts and one at 960 does not. Being covered by another object is not considered.
        engine::Rect b = o->GetBounds(nullptr);
        return b.Right() > 0 && b.Bottom() > 0 && b.x < Quillfen::screenWidth &&
               b.y < Quillfen::screenHeight;
    }
    static int Plays(std::string_view name) {
        const auto& log = engine::Audio::PlayLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }
    // Whether a texture is the named region of the named atlas.
    static bool Shows(const engine::Texture& t, std::string_view atlas, std::string_view region) {
        // An unknown atlas or region gives false, so a misspelt name in a test fails its check
        // instead of crashing.
        auto a = ResTexture::GetAtlas(atlas);
        if (!a || !a->Has(region)) return false;
        // Textures are compared by sheet, origin and size, not by pixels, so two equally sized
        // regions of one atlas still differ by their place.
        engine::Texture r = a->GetTexture(region);
        return t.SameBase(r) && t.region().x == r.region().x && t.region().y == r.region().y &&
               t.width() == r.width() && t.height() == r.height();
    }

    // Does not own the container; the stage does.
    engine::DisplayObjectContainer* hostRaw = nullptr;
    // Parameters of the commands in the order they were sent, including those sent after the
    // screen was taken down.
    std::vector<std::string> sent;
    // Empty until Show sets it and again once it has run. A second Show replaces it, so only the
    // latest screen is taken down for the test.
    std::function<void()> takeDown;

  private:
    // Holds the container only between its creation and its hand-over to the stage in SetUp.
    std::unique_ptr<engine::DisplayObjectContainer> host;
};
