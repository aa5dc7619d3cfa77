// The audio device opens on a thread of its own, off the start-up path. Until the game's thread
// takes it up, sounds are made and asked for as usual: music asked for starts once the device
// is open, effects asked for meanwhile are skipped, and nothing is lost after.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/App.h"
#include "engine/Assets.h"
#include "engine/Sound.h"

namespace {

class AudioOpeningTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        const std::filesystem::path assets = std::filesystem::path(QF_BUILD_DIR) / "assets";
        if (!std::filesystem::exists(assets / "gameMenuBGM.ogg"))
            GTEST_SKIP() << "the generated sounds are not built";
        engine::AppConfig config;
        config.headless = true;  // the dummy audio driver: a device that plays into nothing
        config.draw = false;
        config.assetRoot = assets.string();
        ASSERT_TRUE(engine::App::Init(config));
        engine::Audio::Close();
        engine::Audio::Open(true);
        engine::Audio::ClearLog();
    }
    void TearDown() override { engine::App::Shutdown(); }
};

}  // namespace

// Parameter: whether the music is stopped again before the device is open.
TEST_P(AudioOpeningTest, MusicAskedForWhileOpeningStartsOnceOpenEffectsAreSkipped) {
    const bool stopped = GetParam();
    ASSERT_TRUE(engine::Audio::IsOpening()) << "taken up only between frames";
    EXPECT_FALSE(engine::Audio::IsReal());
    std::optional<engine::Sound> music = engine::Sound::Load("gameMenuBGM", true);
    std::optional<engine::Sound> click = engine::Sound::Load("SE_Btn", false);
    ASSERT_TRUE(music && click);
    engine::SoundChannel channel = music->Play(0, 2147483647);
    click->Play();
    if (stopped) channel.Stop();
    EXPECT_EQ(engine::Audio::PlayLog(), (std::vector<std::string>{"gameMenuBGM", "SE_Btn"}));

    engine::Audio::FinishOpening();
    ASSERT_TRUE(engine::Audio::IsReal()) << "the dummy driver opens";
    EXPECT_EQ(Mix_PlayingMusic() != 0, !stopped);
    EXPECT_EQ(channel.IsPlaying(), !stopped);
    EXPECT_EQ(Mix_Playing(-1), 0) << "the effect asked for before was skipped";

    // Sounds made before the device opened were decoded when it did: they play now.
    click->Play();
    click->Play();
    EXPECT_EQ(Mix_Playing(-1), 2);
    if (!stopped) {
        channel.Stop();
        EXPECT_EQ(Mix_PlayingMusic(), 0);
    }
    EXPECT_EQ(engine::Audio::PlayLog().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(Audio, AudioOpeningTest, ::testing::Bool());
