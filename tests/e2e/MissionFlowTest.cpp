/*
 * Takes the game from a mission start either through its results into the next mission or back to
 * the menu, checking screens, saved progress and loaded textures. Each test writes its choices
 * into Game's statics before the START_MISSION jump. Frames then advances the app, and the mission
 * is looked up again through the Game on the stage.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "Autopilot.h"
#include "SavedData.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "gObject/GoodEndingScreen.h"
#include "gObject/Spaceship.h"
#include "gScreen/GamePlay.h"
#include "shell/ShellFixture.h"

namespace {

class MissionFlowTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        UseBuiltAssets();
        WriteSounds();
        // A fixed seed keeps the random draws repeatable, so the autopilot's win does not vary
        // from run to run.
        engine::Random::Seed(5);
        entry = std::make_unique<Quillfen>();
        Frames(1);
    }
    void TearDown() override {
        entry.reset();
        engine::Random::Reset();
        ShellFixture::TearDown();
    }
    // Needs entry alive and the Game as the stage's first child.
    Game& TheGame() { return *dynamic_cast<Game*>(engine::App::GetStage().GetChildAt(0)); }
    // Plays the mission shown with the autopilot until its results open or it is lost.
    bool PlayToTheEnd(int maxFrames = 20000) {
        Autopilot pilot;
        for (int f = 0; f < maxFrames; ++f) {
            GamePlay* m = TheGame().mission();
            if (!m) return false;
            // The results object alone is not enough; it counts as open once it has children.
            if (m->results() && m->results()->numChildren() > 0) return true;
            // A failed mission plays on until its ship is gone.
            if (m->failed() && m->ship() && m->ship()->gone()) return false;
            pilot.Drive(*m);
            Frames(1);
        }
        return false;
    }
    nlohmann::json SavedFile() {
        std::ifstream in(root / "save" / "tarvek.json");
        if (!in) return nlohmann::json::object();
        // With exceptions off, malformed JSON yields a discarded value, which fails the test's
        // is_object() check.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::unique_ptr<Quillfen> entry;
};

}  // namespace

TEST_F(MissionFlowTest, MenuChoiceToResultsToSavedProgressToTheNextMission) {
    // What the menu writes before it sends its confirmation.
    Game::stageNum = 0;
    Game::levelNum = 2;
    Game::shipName = "ship_lv1_b3";
    Game::weaponID = 11;
    ResTexture::inUse = false;
    TheGame().Jump("START_MISSION");
    ASSERT_EQ(TheGame().CurrentScreenName(), "GamePlay");
    ASSERT_TRUE(PlayToTheEnd());

    nlohmann::json saved = SavedFile();
    ASSERT_TRUE(saved.is_object());
    ASSERT_TRUE(saved.contains("ranking0"));
    // The string holds one character per mission from index 0, so mission 2 is at [1].
    EXPECT_NE(saved["ranking0"].get<std::string>()[1], '0');
    EXPECT_GE(saved.value("unlockedMission0", 0), 2);

    GamePlay* mission = TheGame().mission();
    GoodEndingScreen* results = mission->results();
    ASSERT_TRUE(results->hasNextButton());
    results->nextButton()->DispatchEventWith(engine::Event::TRIGGERED, true);
    // Same mission screen, rebuilt from the statics the next button wrote.
    EXPECT_EQ(TheGame().mission(), mission);
    EXPECT_EQ(Game::levelNum, 3);
    // levelNum changes at once, but the rebuild is checked only after these frames.
    Frames(16);
    EXPECT_EQ(mission->mission(), 3);
    EXPECT_TRUE(mission->built());
}

TEST_F(MissionFlowTest, LeavingAMissionForTheMenuReleasesItsArtAndWritesNothing) {
    Game::stageNum = 1;
    Game::levelNum = 2;
    Game::shipName = "ship_lv1_s1";
    Game::weaponID = 1;
    TheGame().Jump("START_MISSION");
    Frames(200);
    // Proves the atlas was loaded, so its absence later means it was released.
    ASSERT_TRUE(ResTexture::HasAtlas("itemAtlasTexture"));
    ResTexture::inUse = false;
    TheGame().Jump("START_GAME");
    Frames(20);
    EXPECT_EQ(TheGame().CurrentScreenName(), "GameMenu");
    for (const char* name :
         {"itemAtlasTexture", "stage2AtlasTexture", "FirstU1BgImg", "gameInterfaceAtlasTexture",
          "shipS1AtlasTexture", "bulletAtlasTexture", "goodEnding"})
        EXPECT_FALSE(ResTexture::HasTexture(name)) << name;
    EXPECT_FALSE(std::filesystem::exists(root / "save" / "tarvek.json"));
}
