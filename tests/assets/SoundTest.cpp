// The generated sounds decode through SDL_mixer, last as long as they are meant to, sit at the
// intended level, start and stop without a click, and the music loops without one.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "AssetNames.h"
#include "tools/assetgen/audio/Levels.h"
#include "tools/assetgen/audio/LoopSeam.h"

namespace {

constexpr int kRate = 44100;

struct Decoded {
    int channels = 0;
    std::vector<float> samples;  // interleaved

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double seconds() const { return static_cast<double>(frames()) / kRate; }
    float at(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) +
                       static_cast<std::size_t>(channel)];
    }
    float Peak() const {
        float p = 0.0f;
        for (float s : samples) p = std::max(p, std::abs(s));
        return p;
    }
    // Largest absolute sample over [from, to) frames, all channels.
    float PeakIn(std::size_t from, std::size_t to) const {
        float p = 0.0f;
        for (std::size_t f = from; f < std::min(to, frames()); ++f)
            for (int c = 0; c < channels; ++c) p = std::max(p, std::abs(at(f, c)));
        return p;
    }
    double RmsDb() const {
        double sum = 0.0;
        for (float s : samples) sum += static_cast<double>(s) * s;
        return 10.0 * std::log10(sum / static_cast<double>(samples.size()) + 1e-20);
    }
};

double Db(double gain) {
    return 20.0 * std::log10(gain);
}

// SDL_mixer on the dummy driver, opened once for the whole suite at the game's own format.
class Mixer : public ::testing::Environment {
  public:
    void SetUp() override {
        // Never a real device, whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024), 0) << Mix_GetError();
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(rate, kRate);
        ASSERT_EQ(format, AUDIO_F32SYS);
        ASSERT_EQ(channels, 2);
    }
    void TearDown() override {
        Mix_CloseAudio();
        SDL_Quit();
    }
};
const auto* const kMixer = ::testing::AddGlobalTestEnvironment(new Mixer);

// The whole file decoded into the mixer's format (float stereo at 44.1 kHz).
std::optional<Decoded> Load(const std::string& name) {
    std::string path = std::string(QF_BUILD_DIR) + "/assets/" + name + ".ogg";
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        ADD_FAILURE() << path << ": " << Mix_GetError();
        return std::nullopt;
    }
    Decoded d;
    d.channels = 2;
    d.samples.resize(chunk->alen / sizeof(float));
    std::memcpy(d.samples.data(), chunk->abuf, d.samples.size() * sizeof(float));
    Mix_FreeChunk(chunk);
    return d;
}

// --- effects ---------------------------------------------------------------------------------

struct EffectCase {
    const char* name;
    double minSeconds, maxSeconds;
};

const EffectCase kEffects[] = {
    {"SE_Btn", 0.05, 0.25},       {"SE_Alarm", 1.5, 2.0},    {"SE_Gun", 0.1, 0.4},
    {"SE_Bomb", 0.4, 1.2},        {"SE_Laser", 0.2, 0.8},    {"SE_Shield", 0.6, 1.6},
    {"SE_Explosion", 0.8, 2.0},   {"SE_Saved", 0.4, 1.2},    {"SE_Crash", 0.3, 1.0},
    {"SE_Elimination", 0.8, 2.0}, {"SE_GNimbet", 0.15, 0.5}, {"SE_Wood", 0.1, 0.5},
    {"SE_Bell", 0.8, 2.0},
};

void PrintTo(const EffectCase& c, std::ostream* os) {
    *os << c.name;
}

class Effect : public ::testing::TestWithParam<EffectCase> {};

TEST_P(Effect, DecodesShortLevelAndClickFree) {
    const EffectCase& c = GetParam();
    auto sound = Load(c.name);
    ASSERT_TRUE(sound);
    EXPECT_GE(sound->seconds(), c.minSeconds);
    EXPECT_LE(sound->seconds(), c.maxSeconds);

    // Peaked at the effects' level, within what the encoder adds or takes away.
    const double peak = sound->Peak();
    EXPECT_GT(Db(peak), Db(assetgen::audio::kEffectPeak) - 2.0);
    EXPECT_LT(Db(peak), Db(assetgen::audio::kEffectPeak) + 1.5);

    // It rises from silence over the first fifth of a millisecond rather than jumping in, and
    // its last millisecond is all but silent, so neither end clicks.
    EXPECT_LT(sound->PeakIn(0, 1), 0.034 * peak);
    EXPECT_LT(sound->PeakIn(0, kRate / 5000), 0.17 * peak);
    const std::size_t ms = kRate / 1000;
    EXPECT_LT(sound->PeakIn(sound->frames() - ms, sound->frames()), 0.056 * peak);
}

INSTANTIATE_TEST_SUITE_P(Sounds, Effect, ::testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

// --- music -----------------------------------------------------------------------------------

struct MusicCase {
    const char* name;
    double bpm;
    int bars;
};

const MusicCase kMusic[] = {
    {"gameMenuBGM", 108.0, 28}, {"stage1BGM", 140.0, 36}, {"stage2BGM", 98.0, 28},
    {"stage3BGM", 126.0, 32},   {"stage4BGM", 150.0, 40},
};

void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class Music : public ::testing::TestWithParam<MusicCase> {};

TEST_P(Music, IsAMinuteOrMoreOfWholeBars) {
    const MusicCase& c = GetParam();
    auto tune = Load(c.name);
    ASSERT_TRUE(tune);
    EXPECT_GE(tune->seconds(), 60.0);
    // Exactly the tune's bars, sample for sample: the loop point falls on the downbeat.
    const auto barFrames = static_cast<std::size_t>(std::lround(4.0 * 60.0 / c.bpm * kRate));
    EXPECT_EQ(tune->frames(), barFrames * static_cast<std::size_t>(c.bars));
    // Between 11 and 21 dB below the music's ceiling.
    const double ceiling = Db(assetgen::audio::kMusicCeiling);
    EXPECT_GT(tune->RmsDb(), ceiling - 21.0);
    EXPECT_LT(tune->RmsDb(), ceiling - 11.0);
    EXPECT_LT(Db(tune->Peak()), ceiling + 1.0);
}

TEST_P(Music, LoopsWithoutAClick) {
    auto tune = Load(GetParam().name);
    ASSERT_TRUE(tune);
    const std::size_t n = tune->frames();
    const std::size_t window = kRate / 100;
    for (int ch = 0; ch < tune->channels; ++ch) {
        float first = tune->at(0, ch), last = tune->at(n - 1, ch);
        // Starts at a zero crossing...
        EXPECT_LT(std::abs(first), 0.034 * tune->Peak()) << "channel " << ch;
        // ...and the step from the last sample back to the first is no bigger than the steps
        // the music itself takes on either side of the seam.
        float steepest = 0.0f;
        for (std::size_t i = 1; i < window; ++i) {
            steepest = std::max(steepest, std::abs(tune->at(i, ch) - tune->at(i - 1, ch)));
            steepest = std::max(steepest, std::abs(tune->at(n - i, ch) - tune->at(n - i - 1, ch)));
        }
        EXPECT_LE(std::abs(first - last), steepest) << "channel " << ch;
    }
}

INSTANTIATE_TEST_SUITE_P(Sounds, Music, ::testing::ValuesIn(kMusic),
                         [](const auto& info) { return std::string(info.param.name); });

// Every sound the game asks for has a case above, and nothing else does.
TEST(Sounds, TablesCoverTheGamesNames) {
    std::vector<std::string> effects, music;
    for (const EffectCase& c : kEffects) effects.emplace_back(c.name);
    for (const MusicCase& c : kMusic) music.emplace_back(c.name);
    std::vector<std::string> wantEffects(AssetNames::effects::all.begin(),
                                         AssetNames::effects::all.end());
    std::vector<std::string> wantMusic(AssetNames::music::all.begin(),
                                       AssetNames::music::all.end());
    for (auto* v : {&effects, &music, &wantEffects, &wantMusic}) std::sort(v->begin(), v->end());
    EXPECT_EQ(effects, wantEffects);
    EXPECT_EQ(music, wantMusic);
}

// --- the mix -------------------------------------------------------------------------------

// Music and up to four effects at once, however they line up, never clip: no sample of the sum
// can exceed the sum of their peaks, which stays below full scale. A real line-up is counted
// too, as SDL_mixer would sum it.
TEST(Mix, MusicWithFourEffectsNeverClips) {
    float loudest = 0.0f;
    std::string loudestName;
    std::vector<Decoded> burst;  // the effects of a busy moment, started together
    for (const EffectCase& c : kEffects) {
        auto e = Load(c.name);
        ASSERT_TRUE(e);
        if (e->Peak() > loudest) {
            loudest = e->Peak();
            loudestName = c.name;
        }
        const std::string n = c.name;
        if (n == "SE_Explosion" || n == "SE_Gun" || n == "SE_Crash" || n == "SE_Saved")
            burst.push_back(std::move(*e));
    }
    ASSERT_EQ(burst.size(), 4u);
    for (const MusicCase& m : kMusic) {
        auto tune = Load(m.name);
        ASSERT_TRUE(tune);
        const double bound = tune->Peak() + 4.0 * loudest;
        // The burst starts on the music's loudest sample.
        std::size_t at = 0;
        for (std::size_t i = 0; i < tune->samples.size(); ++i)
            if (std::abs(tune->samples[i]) > std::abs(tune->samples[at])) at = i;
        at -= at % 2;
        long clipped = 0;
        for (std::size_t i = 0; i < kRate * 3 / 2 * 2 && at + i < tune->samples.size(); ++i) {
            double sum = tune->samples[at + i];
            for (const Decoded& e : burst)
                if (i < e.samples.size()) sum += e.samples[i];
            if (std::abs(sum) >= 1.0) ++clipped;
        }
        std::printf("%s: peak %.3f + 4 x %s %.3f = %.3f; burst of four clips %ld samples\n", m.name,
                    tune->Peak(), loudestName.c_str(), loudest, bound, clipped);
        EXPECT_LT(bound, 1.0) << m.name;
        EXPECT_EQ(clipped, 0) << m.name;
    }
}

// No effect sits off the centre line: an offset thumps when it starts and stops.
TEST_P(Effect, HasNoDcOffset) {
    auto sound = Load(GetParam().name);
    ASSERT_TRUE(sound);
    double sum = 0.0;
    for (std::size_t f = 0; f < sound->frames(); ++f) sum += sound->at(f, 0);
    const double mean = sum / static_cast<double>(sound->frames());
    EXPECT_LT(std::abs(mean), 0.01 * sound->Peak()) << "mean " << mean;
}

// --- the seam rule on a tiny loop ------------------------------------------------------------

TEST(LoopSeam, TailsWrapToTheStart) {
    std::vector<float> loop(10, 0.0f);
    assetgen::audio::AddWrapped(loop, 8, {1.0f, 2.0f, 3.0f, 4.0f});
    assetgen::audio::AddWrapped(loop, -1, {10.0f});
    const std::vector<float> want = {3, 4, 0, 0, 0, 0, 0, 0, 1, 12};
    EXPECT_EQ(loop, want);
}

TEST(LoopSeam, StartsAtZeroAndStaysContinuous) {
    // Two channels of a periodic signal, loud at its natural start; 30 samples before the end
    // both pass close to zero together (the first with a small offset the seam must remove).
    constexpr int kN = 1000;
    constexpr int kQuiet = kN - 30;
    std::vector<std::vector<float>> channels(2, std::vector<float>(kN));
    for (int i = 0; i < kN; ++i) {
        double x = 2.0 * 3.14159265358979 * (i - kQuiet) / kN;
        channels[0][i] = static_cast<float>(0.6 * std::sin(3 * x) + 0.01 - 0.3 * std::sin(x));
        channels[1][i] = static_cast<float>(0.5 * std::sin(5 * x) + 0.4 * std::sin(2 * x));
    }
    const auto original = channels;
    float steepest = 0.0f;
    for (const auto& c : original)
        for (int i = 0; i < kN; ++i)
            steepest = std::max(steepest, std::abs(c[(i + 1) % kN] - c[i]));

    const long turn = assetgen::audio::SettleSeam(channels, 60, 20);

    EXPECT_EQ(turn, kQuiet);
    for (std::size_t ch = 0; ch < channels.size(); ++ch) {
        ASSERT_EQ(channels[ch].size(), static_cast<std::size_t>(kN));
        EXPECT_EQ(channels[ch][0], 0.0f);
        EXPECT_LE(std::abs(channels[ch][kN - 1] - channels[ch][0]), steepest);
        // Away from the seam the loop is the original, only turned.
        for (int i = 21; i < kN - 21; ++i)
            ASSERT_EQ(channels[ch][i], original[ch][(i + turn) % kN]) << "sample " << i;
    }
}

TEST(LoopSeam, NeverStartsAfterTheDownbeat) {
    // The quietest point lies just after the start, but the start may only move earlier.
    constexpr int kN = 400;
    std::vector<std::vector<float>> channels(1, std::vector<float>(kN));
    for (int i = 0; i < kN; ++i)
        channels[0][i] = static_cast<float>(std::sin(2.0 * 3.14159265358979 * (i - 10) / kN));
    const long turn = assetgen::audio::SettleSeam(channels, 50, 8);
    EXPECT_TRUE(turn == 0 || turn >= kN - 50) << turn;
    EXPECT_EQ(channels[0][0], 0.0f);
}

}  // namespace
