#pragma once
// Small stand-in atlases for the obstacle, ship and weapon tests, written at run time, with
// frame sizes chosen so that centring, rounding and scaling show in the figures.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Event.h"
#include "engine/Geometry.h"
#include "engine/Juggler.h"
#include "engine/Sound.h"
#include "engine/Stage.h"
#include "shell/ShellFixture.h"

class ObjectArtFixture : public ShellFixture {
  protected:
    struct ArtRegion {
        std::string name;
        int width, height;
    };
    // A run prefix + "001" ... prefix + n, all of one size.
    static std::vector<ArtRegion> FrameRun(const std::string& prefix, int n, int w, int h) {
        std::vector<ArtRegion> out;
        for (int i = 1; i <= n; ++i) {
            std::string num = std::to_string(i);
            out.push_back({prefix + std::string(3 - num.size(), '0') + num, w, h});
        }
        return out;
    }
    friend std::vector<ArtRegion> operator+(std::vector<ArtRegion> a,
                                            const std::vector<ArtRegion>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }

    // Frame sizes of the stand-in art.
    static constexpr int kItemW = 60, kItemH = 40;
    static constexpr int kStageW = 100, kStageH = 80;
    static constexpr int kStageFrames = 6;

    void SetUp() override {
        ShellFixture::SetUp();
        Quillfen::SetScreen(960, 640);
        for (const char* se : {"SE_GNimbet", "SE_Crash", "SE_Elimination", "SE_Bomb", "SE_Gun",
                               "SE_Laser", "SE_Shield", "SE_Explosion"})
            WriteText(std::string(se) + ".ogg", "x");
        engine::Audio::ClearLog();
        jugglerBefore = engine::Juggler::Shared().Count();
        enterFrameBefore = engine::EventDispatcher::EnterFrameListenerCount();
    }
    void TearDown() override {
        engine::App::GetStage().RemoveAndDisposeChildren();
        engine::FlushDeferred();
        ShellFixture::TearDown();
    }

    // An atlas named stem + "AtlasTexture": every region at the top-left corner of one picture.
    void WriteArt(const std::string& stem, const std::vector<ArtRegion>& regions,
                  uint32_t argb = 0xff44aa66) {
        int w = 1, h = 1;
        std::string xml = "<atlas>";
        for (const ArtRegion& r : regions) {
            w = std::max(w, r.width);
            h = std::max(h, r.height);
            xml += "<region name=\"" + r.name + "\" x=\"0\" y=\"0\" width=\"" +
                   std::to_string(r.width) + "\" height=\"" + std::to_string(r.height) + "\"/>";
        }
        WritePng(stem + "AtlasTexture", w, h, argb);
        WriteText(stem + "AtlasXml.xml", xml + "</atlas>");
    }

    // Item atlas: Nimbets, regular, special and universe pools, three frames each.
    void WriteItemArt() {
        std::vector<ArtRegion> r = FrameRun("alien_b_", 3, 88, 86) +
                                   FrameRun("alien_g_", 3, 85, 205) +
                                   FrameRun("alien_p_", 3, 84, 96);
        for (int i = 1; i <= 10; ++i)
            r = r + FrameRun("obs_" + std::to_string(i) + "_", 3, kItemW, kItemH);
        for (int i = 1; i <= 2; ++i) {
            const std::string n = "s_obs_" + std::to_string(i) + "_";
            r = r + FrameRun("special/" + n, 3, 70, 20);
            r.push_back({"special/base_" + n, 72, 24});
            r = r + FrameRun("u1_obs_" + std::to_string(i) + "_", 3, kItemW, kItemH);
        }
        WriteArt("item", r);
    }

    // Planet 1..20: both runs, and a resting and a bullet picture for each.
    void WriteStageArt(int planet) {
        std::vector<ArtRegion> r;
        for (int i = 1; i <= 2; ++i) {
            const std::string n =
                "st" + std::to_string(planet) + "_obs_special_" + std::to_string(i) + "_";
            r = r + FrameRun(n, kStageFrames, kStageW, kStageH);
            r.push_back({"base_" + n, kStageW, kStageH});
            r.push_back({"b_" + n + "001", 20, 16});
        }
        WriteArt("stage" + std::to_string(planet), r);
    }

    void WriteLaserArt() {
        WriteArt("laser", FrameRun("expr_4_", 4, 90, 80) +
                              std::vector<ArtRegion>{{"wp_atk_laser_head", 40, 30},
                                                     {"wp_atk_laser_tail", 50, 12}});
    }

    // The generated art of the build tree from now on.
    static void UseBuiltArt() { engine::Assets::SetRoot(QF_BUILD_DIR "/assets"); }

    // The frame drawn now, kept as build/screens/<file>.png and read back as ARGB pixels;
    // the caller frees it.
    static SDL_Surface* Screenshot(const std::string& file) {
        std::filesystem::create_directories(QF_BUILD_DIR "/screens");
        const std::string path = std::string(QF_BUILD_DIR "/screens/") + file + ".png";
        if (!engine::App::SaveScreenshot(path)) return nullptr;
        SDL_Surface* png = IMG_Load(path.c_str());
        if (!png) return nullptr;
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(png);
        return argb;
    }
    // True when some pixel of the rectangle (clipped to the picture) is not the black stage.
    static bool DrawnIn(SDL_Surface* shot, const engine::Rect& r) {
        const int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
        const int x1 = std::min(shot->w, static_cast<int>(r.Right()));
        const int y1 = std::min(shot->h, static_cast<int>(r.Bottom()));
        for (int y = y0; y < y1; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch);
            for (int x = x0; x < x1; ++x)
                if ((row[x] & 0xffffff) != 0) return true;
        }
        return false;
    }

    int PlayCount(const std::string& name) const {
        const auto& log = engine::Audio::PlayLog();
        return static_cast<int>(std::count(log.begin(), log.end(), name));
    }

    int jugglerBefore = 0;
    int enterFrameBefore = 0;
};
