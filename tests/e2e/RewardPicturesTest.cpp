// Planet 20's two reward pictures end to end, through Game: a saved state with planet 20 open, its
// real missions 3 and 6 played to a win, the results' buttons, the picture screen and the menu's
// gallery, with the saved file read back from disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "Autopilot.h"
#include "SavedData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "engine/TextureAtlas.h"
#include "gObject/CgView.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Obstacle.h"
#include "gScreen/CgScreen.h"
#include "gScreen/GameMenu.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace reward20 {
namespace {

constexpr int32_t kLastPlanet = 19;
// Entries of planet 20's missions 1 to 6.
constexpr int32_t kEntries[6] = {158, 244, 244, 307, 327, 384};

// The keys the results screen reads for planet 20, stored before a mission starts.
struct Saved {
    int32_t unlockedMission19;
    int32_t completedPlanet;
    int32_t completedMission;
};

class RewardPicturesTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        engine::Random::Seed(20);
        entry = std::make_unique<Quillfen>();
        Frames(1);
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }

    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    std::string Screen() { return TheGame().CurrentScreenName(); }

    // Every planet open, the equipment counter as twenty planets leave it, missions 1 to 3 of
    // planet 20 unmarked.
    void Store(const Saved& s) {
        SavedData::OpenFile();
        SavedData::SavePlanet(20);
        SavedData::SaveItem(20);
        SavedData::SaveMission(kLastPlanet, s.unlockedMission19);
        SavedData::SaveCompletedPlanet(s.completedPlanet);
        SavedData::SaveCompletedMission(s.completedMission);
        SavedData::SaveFile();
        SavedData::CloseFile();
    }
    nlohmann::json SavedFile() {
        std::ifstream in(root / "save" / "tarvek.json");
        if (!in) return nlohmann::json::object();
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Planet 20's mission as the menu's confirmation starts it, with the sturdiest ship and
    // weapon.
    void Start(int32_t mission) {
        Game::stageNum = kLastPlanet;
        Game::levelNum = mission;
        Game::shipName = "ship_lv1_b3";
        Game::weaponID = 11;
        ResTexture::inUse = false;
        TheGame().Jump("START_MISSION");
    }

    // Plays the mission shown to its results and returns them, or nullptr if it is lost. The
    // autopilot steers, and loses these missions on most seeds, so before every frame the debris
    // in the display slots is disarmed the way the game disarms debris a shot has hit: it fades,
    // strikes nothing, and an attacker's shot is gone. The Nimbets stay to be rescued, the record
    // and the game's own code are the real ones, and the win is certain.
    GoodEndingScreen* Win(int maxFrames = 40000) {
        Autopilot pilot;
        for (int f = 0; f < maxFrames; ++f) {
            GamePlay* m = TheGame().mission();
            if (!m) return nullptr;
            if (m->results() && m->results()->numChildren() > 0) {
                // Won only once every entry of planet 20's own record has left the screen.
                EXPECT_EQ(m->record().numOfObs, kEntries[m->mission() - 1]);
                EXPECT_EQ(m->goneObsCount(), m->record().numOfObs);
                return m->results();
            }
            if (m->failed()) return nullptr;
            for (int c = 0; c < GamePlay::maxObsNum; ++c) {
                Obstacle* o = m->slot(c);
                if (o && o->isAlien() == -1) o->alreadyHit = true;
            }
            pilot.Drive(*m);
            Frames(1);
        }
        return nullptr;
    }

    // A tap on the middle of the object, then one frame (the engine hands input in first).
    void Tap(const engine::DisplayObject* o) {
        ASSERT_NE(o, nullptr);
        const engine::Rect b = o->GetBounds(nullptr);
        engine::App::InjectTap(b.x + b.width / 2, b.y + b.height / 2);
        Frames(1);
    }

    // The reward picture waits out its fade, then a tap leads to the menu, which builds itself.
    GameMenu* LeaveThePicture() {
        Frames(51);
        engine::App::InjectTap(480, 320);
        Frames(1);
        auto* menu = dynamic_cast<GameMenu*>(TheGame().CurrentScreen());
        for (int f = 0; menu && !menu->built() && f < 60; ++f) Frames(1);
        return menu && menu->built() ? menu : nullptr;
    }

    static bool ShowsPicture(const engine::Image* image, const char* picture) {
        return image && image->texture().SameBase(ResTexture::GetTexture(picture));
    }
    static bool ShowsRegion(const engine::Button* button, std::string_view region) {
        auto atlas = ResTexture::GetAtlas(GameMenu::comUISpriteName);
        if (!button || !atlas || !atlas->Has(region)) return false;
        const engine::Texture want = atlas->GetTexture(region);
        const engine::Texture& got = button->upState();
        return got.SameBase(want) && got.region().x == want.region().x &&
               got.region().y == want.region().y;
    }

    // Opens gallery picture `which` of the menu, checks it, and closes it after its fade.
    void ExpectGalleryOpens(GameMenu& menu, int which, const char* picture) {
        SCOPED_TRACE(picture);
        Tap(menu.galleryButton(which));
        ASSERT_TRUE(menu.cgClicked());
        EXPECT_TRUE(ShowsPicture(menu.galleryOverlay()->picture(), picture));
        Frames(20);
        engine::App::InjectTap(480, 320);
        Frames(1);
        EXPECT_FALSE(menu.cgClicked());
    }

    std::unique_ptr<Quillfen> entry;
};

// ---- what a win of the last missions writes and where its next button leads ----

struct WinCase {
    const char* name;
    int32_t mission;
    Saved before;
    Saved after;
    bool menuButton, nextButton;
    const char* next;     // screen the next button shows, when there is one
    const char* picture;  // the reward picture on it
};

void PrintTo(const WinCase& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const WinCase kWins[] = {
    // name                            M   before       after        menu   next
    {"AllPlanetsWithMissionFourLocked", 3, {2, 19, 0},  {2, 20, 0},  false, true,  "CgScreen", "allPlanetCG"},
    {"AllPlanetsAgainOnARepeatWin",     3, {2, 20, 0},  {2, 21, 0},  false, true,  "CgScreen", "allPlanetCG"},
    {"MissionFourOpenLeadsOnToIt",      3, {3, 19, 0},  {3, 19, 0},  true,  true,  "GamePlay", nullptr},
    {"AllMissionsAtTheTwentiethSixth",  6, {5, 0, 19},  {5, 0, 20},  false, true,  "CgScreen", "allStageCG"},
    {"NineteenthSixthEndsThePlanet",    6, {5, 0, 18},  {5, 0, 19},  true,  false, nullptr,    nullptr},
};
// clang-format on

class RewardPicturesWin : public RewardPicturesTest, public testing::WithParamInterface<WinCase> {};

TEST_P(RewardPicturesWin, ResultsWriteTheCountersAndNextLeadsOn) {
    const WinCase& c = GetParam();
    Store(c.before);
    Start(c.mission);
    ASSERT_EQ(Screen(), "GamePlay");
    GoodEndingScreen* results = Win();
    ASSERT_NE(results, nullptr) << "the mission was not won";

    const nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    EXPECT_EQ(saved.value("completedPlanet", 0), c.after.completedPlanet);
    EXPECT_EQ(saved.value("completedMission", 0), c.after.completedMission);
    EXPECT_EQ(saved.value("unlockedMission19", 0), c.after.unlockedMission19);
    EXPECT_EQ(saved.value("unlockedPlanet", 0), 20);
    ASSERT_TRUE(saved.contains("ranking19"));
    EXPECT_NE(saved["ranking19"].get<std::string>()[c.mission - 1], '0');
    EXPECT_EQ(results->hasMenuButton(), c.menuButton);
    ASSERT_EQ(results->hasNextButton(), c.nextButton);
    if (!c.nextButton) return;

    Tap(results->nextButton());
    ASSERT_EQ(Screen(), c.next);
    if (c.picture) {
        auto* reward = dynamic_cast<CgScreen*>(TheGame().CurrentScreen());
        ASSERT_NE(reward, nullptr);
        EXPECT_TRUE(ShowsPicture(reward->picture(), c.picture));
        EXPECT_EQ(TheGame().mission(), nullptr) << "the mission screen is taken down";
    } else {
        EXPECT_EQ(Game::stageNum, kLastPlanet);
        EXPECT_EQ(Game::levelNum, 4);
    }
}

INSTANTIATE_TEST_SUITE_P(LastPlanet, RewardPicturesWin, testing::ValuesIn(kWins),
                         [](const testing::TestParamInfo<WinCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the whole road: both pictures, then the gallery offers both ----

TEST_F(RewardPicturesTest, AfterBothPicturesTheGalleryOffersBoth) {
    Store({2, 19, 19});

    // Mission 3 with mission 4 locked: the all-planets picture, then the menu.
    Start(3);
    GoodEndingScreen* results = Win();
    ASSERT_NE(results, nullptr) << "mission 3 was not won";
    EXPECT_FALSE(results->hasMenuButton());
    Tap(results->nextButton());
    ASSERT_EQ(Screen(), "CgScreen");
    EXPECT_TRUE(
        ShowsPicture(dynamic_cast<CgScreen*>(TheGame().CurrentScreen())->picture(), "allPlanetCG"));
    GameMenu* menu = LeaveThePicture();
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(ResTexture::HasTexture("allPlanetCG")) << "the picture screen released it";
    EXPECT_TRUE(ShowsRegion(menu->galleryButton(0), "mission_cg_box2"));
    EXPECT_TRUE(ShowsRegion(menu->galleryButton(1), "mission_cg_box"));
    Tap(menu->galleryButton(1));
    EXPECT_FALSE(menu->cgClicked()) << "nineteen sixth missions are not enough";
    ExpectGalleryOpens(*menu, 0, "allPlanetCG");

    // The twentieth win of a mission 6: the all-missions picture, then the menu.
    Start(6);
    ASSERT_EQ(Screen(), "GamePlay");
    results = Win();
    ASSERT_NE(results, nullptr) << "mission 6 was not won";
    EXPECT_FALSE(results->hasMenuButton());
    Tap(results->nextButton());
    ASSERT_EQ(Screen(), "CgScreen");
    EXPECT_TRUE(
        ShowsPicture(dynamic_cast<CgScreen*>(TheGame().CurrentScreen())->picture(), "allStageCG"));
    menu = LeaveThePicture();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(ShowsRegion(menu->galleryButton(0), "mission_cg_box2"));
    EXPECT_TRUE(ShowsRegion(menu->galleryButton(1), "mission_cg_box1"));
    ExpectGalleryOpens(*menu, 0, "allPlanetCG");
    ExpectGalleryOpens(*menu, 1, "allStageCG");

    const nlohmann::json saved = SavedFile();
    EXPECT_EQ(saved.value("completedPlanet", 0), 20);
    EXPECT_EQ(saved.value("completedMission", 0), 20);
}

}  // namespace
}  // namespace reward20
