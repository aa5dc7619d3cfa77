/*
 * Tests effects and background music against the engine's silent audio backend, which logs the
 * name of each sound it starts. Music goes through a named slot: SetBGM chooses it, PlayBGM starts
 * it, StopBGM silences it but leaves it loaded, and CleanBGM empties it. The tests read the
 * outcome from the play log, the channel count and the flags in ResSound and Quillfen.
 */
#include "ShellFixture.h"
#include "engine/Sound.h"

namespace {

class ResSoundTest : public ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The silent backend only needs the files to exist.
        for (const char* n : {"gameMenuBGM", "stage2BGM", "SE_Btn"})
            WriteText(std::string(n) + ".ogg", "x");
        // The log is shared by the whole program, so it is emptied for the exact comparisons in
        // the tests to hold.
        engine::Audio::ClearLog();
    }
};

}  // namespace

TEST_F(ResSoundTest, EffectsOverlapAndUnknownNamesPlayNothing) {
    ResSound::PlaySE("SE_Btn");
    ResSound::PlaySE("SE_Btn");
    ResSound::PlaySE("SE_Btnn");
    EXPECT_EQ(engine::Audio::PlayLog(), (std::vector<std::string>{"SE_Btn", "SE_Btn"}));
}

TEST_F(ResSoundTest, PlayStopPlayRestartsTheSameMusic) {
    ResSound::SetBGM("stage2BGM");
    ResSound::PlayBGM();
    EXPECT_TRUE(Quillfen::BGMLoaded);
    EXPECT_TRUE(ResSound::IsBGMPlaying());
    ResSound::StopBGM();
    EXPECT_FALSE(ResSound::IsBGMPlaying());
    EXPECT_TRUE(Quillfen::BGMLoaded);
    ResSound::PlayBGM();
    EXPECT_TRUE(ResSound::IsBGMPlaying());
    EXPECT_EQ(engine::Audio::PlayLog(), (std::vector<std::string>{"stage2BGM", "stage2BGM"}));
    // A second play without a stop replaces the kept channel rather than stacking another.
    ResSound::PlayBGM();
    EXPECT_EQ(engine::Audio::ActiveChannels(), 1);
}

TEST_F(ResSoundTest, CleanBGMStopsWhateverPlaysAndEmptiesOnlyTheNamedSlot) {
    ResSound::SetBGM("gameMenuBGM");
    ResSound::PlayBGM();
    // Asking for the music fills a second slot without playing it, so two slots are full while
    // only gameMenuBGM sounds.
    ASSERT_TRUE(ResSound::GetBGM("stage2BGM"));
    ResSound::CleanBGM("stage2BGM");
    EXPECT_FALSE(Quillfen::BGMLoaded);
    EXPECT_FALSE(ResSound::IsBGMPlaying());
    EXPECT_EQ(ResSound::CurrentBGM(), "");
    EXPECT_FALSE(ResSound::HasBGMSlot("stage2BGM"));
    EXPECT_TRUE(ResSound::HasBGMSlot("gameMenuBGM"));
    ResSound::CleanBGM("gameMenuBGM");  // a second release is harmless
    EXPECT_FALSE(ResSound::HasBGMSlot("gameMenuBGM"));
    EXPECT_EQ(ResSound::GetBGM("noSuchBGM"), nullptr);
}

TEST_F(ResSoundTest, BackgroundAndForegroundStopAndRestartTheMusic) {
    Quillfen entry;
    Frames(1);
    ResSound::SetBGM("gameMenuBGM");
    ResSound::PlayBGM();
    engine::App::InjectActivation(false);
    Frames(1);
    EXPECT_FALSE(ResSound::IsBGMPlaying());
    engine::App::InjectActivation(true);
    Frames(1);
    EXPECT_TRUE(ResSound::IsBGMPlaying());
    ResSound::CleanBGM("gameMenuBGM");
    engine::Audio::ClearLog();
    engine::App::InjectActivation(false);
    // With the slot released there is nothing to restart, so coming back to the foreground must
    // leave the log empty.
    engine::App::InjectActivation(true);
    Frames(1);
    EXPECT_TRUE(engine::Audio::PlayLog().empty());
}
