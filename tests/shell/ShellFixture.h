#pragma once
// A headless engine with its own asset and save folders, reset between tests.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game.h"
#include "Quillfen.h"
#include "ResSound.h"
#include "ResTexture.h"
#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/KeyValueStore.h"
#include "engine/Stage.h"

class ShellFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root = std::filesystem::temp_directory_path() /
               (std::string("qf-shell-") + info->test_suite_name() + "-" + info->name() + "-" +
                std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "assets");
        std::filesystem::create_directories(root / "save");
        engine::AppConfig config;
        config.headless = true;
        config.draw = false;
        config.assetRoot = (root / "assets").string();
        ASSERT_TRUE(engine::App::Init(config));
        engine::KeyValueStore::SetFolder((root / "save").string());
        ResTexture::Reset();
        ResSound::Reset();
        Game::stageNum = Game::levelNum = Game::weaponID = 0;
        Game::shipName.clear();
    }
    void TearDown() override {
        ResSound::Reset();
        ResTexture::Reset();
        engine::App::Shutdown();
        std::filesystem::remove_all(root);
    }
    // A w x h PNG of one colour in the asset folder.
    void WritePng(const std::string& name, int w, int h, uint32_t argb = 0xff336699) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (root / "assets" / (name + ".png")).c_str());
        SDL_FreeSurface(s);
    }
    void WriteText(const std::string& file, const std::string& text) {
        std::ofstream(root / "assets" / file) << text;
    }
    // An atlas stem + "AtlasTexture" of 64 x 64 with two regions a_001 and a_002.
    void WriteAtlas(const std::string& stem) {
        WritePng(stem + "AtlasTexture", 64, 64);
        WriteText(stem + "AtlasXml.xml",
                  "<atlas><region name=\"a_001\" x=\"0\" y=\"0\" width=\"10\" height=\"10\"/>"
                  "<region name=\"a_002\" x=\"12\" y=\"0\" width=\"10\" height=\"10\"/></atlas>");
    }
    // Sound files the silent backend can "play": it only needs them to exist.
    void WriteSounds() {
        for (const char* n :
             {"SE_Btn", "SE_Alarm", "SE_Gun", "SE_Bomb", "SE_Laser", "SE_Shield", "SE_Explosion",
              "SE_Saved", "SE_Crash", "SE_Elimination", "SE_GNimbet", "SE_Wood", "SE_Bell",
              "gameMenuBGM", "stage1BGM", "stage2BGM", "stage3BGM", "stage4BGM"})
            if (!std::filesystem::exists(root / "assets" / (std::string(n) + ".ogg")))
                WriteText(std::string(n) + ".ogg", "x");
    }
    // The generated art of the build tree, linked into this test's asset folder.
    void UseBuiltAssets() {
        const std::filesystem::path built = std::filesystem::path(QF_BUILD_DIR) / "assets";
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(built, ec))
            std::filesystem::create_symlink(e.path(), root / "assets" / e.path().filename(), ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::App::Step();
    }
    // The built art and sounds the silent backend can play; false when the art is not built.
    bool UseTheBuiltGame() {
        UseBuiltAssets();
        WriteSounds();
        return engine::Assets::Exists("logo.png");
    }
    // The headless engine started again on this test's assets, with an empty save folder and
    // empty caches: a run that starts as a fresh game does.
    void Restart(bool draw, int width = 960, int height = 640) {
        engine::App::Shutdown();
        engine::AppConfig config;
        config.headless = true;
        config.draw = draw;
        config.width = width;
        config.height = height;
        config.assetRoot = (root / "assets").string();
        ASSERT_TRUE(engine::App::Init(config));
        std::filesystem::remove_all(root / "save");
        std::filesystem::create_directories(root / "save");
        ResTexture::Reset();
        ResSound::Reset();
    }
    // With the entry object made and its first frame run: the mission screen asked for with
    // this equipment, as the menu would ask for it.
    static Game& StartMission(int planet, int mission, const std::string& ship, int weapon) {
        Game::stageNum = planet;
        Game::levelNum = mission;
        Game::shipName = ship;
        Game::weaponID = weapon;
        Game& game = *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0));
        game.Jump("START_MISSION");
        return game;
    }
#ifdef QF_GAME_EXE
    // A copy of the game in root/bin, next to links to every built asset (a test replaces the
    // ones it damages); returns the folder.
    std::filesystem::path CopyOfTheGame() {
        const std::filesystem::path bin = root / "bin";
        std::filesystem::create_directories(bin / "assets");
        std::filesystem::copy_file(QF_GAME_EXE, bin / "quillfen");
        for (const auto& e :
             std::filesystem::directory_iterator(std::filesystem::path(QF_BUILD_DIR) / "assets"))
            std::filesystem::create_symlink(e.path(), bin / "assets" / e.path().filename());
        return bin;
    }
#endif
    std::filesystem::path root;
};
