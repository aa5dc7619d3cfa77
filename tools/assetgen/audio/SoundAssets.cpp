/*
 * Wraps composers and synths in callbacks that make the encoded bytes on demand. Registering does
 * no audio work: each lambda holds its own copies of the name and function. A callback fills bytes
 * and returns true, or prints a message naming the asset and returns false.
 */
#include "audio/SoundAssets.h"

#include <cstdio>
#include <exception>

#include "Registry.h"
#include "audio/Levels.h"
#include "audio/VorbisWriter.h"

namespace assetgen::audio {
namespace {

constexpr float kMusicQuality = 0.4f;
constexpr float kEffectQuality = 0.5f;
constexpr double kEffectFadeIn = 0.002;
constexpr double kEffectFadeOut = 0.008;

bool Encode(const std::string& name, const PcmAudio& pcm, float quality, std::string& bytes) {
    if (EncodeOggVorbis(pcm, quality, bytes)) return true;
    std::fprintf(stderr, "assetgen: cannot encode %s.ogg\n", name.c_str());
    return false;
}

}  // namespace

void RegisterMusic(std::string name, double bpm, int bars, std::function<void(Song&)> compose) {
    RegisterSound(SoundSpec{name, true, [name, bpm, bars, compose](std::string& bytes) {
                                // Song and the parsers report bad writing by throwing; catching
                                // here turns that into a plain failure for this one tune.
                                try {
                                    Song song(bpm, bars);
                                    compose(song);
                                    return Encode(name, song.Render(), kMusicQuality, bytes);
                                } catch (const std::exception& e) {
                                    std::fprintf(stderr, "assetgen: %s: %s\n", name.c_str(),
                                                 e.what());
                                    return false;
                                }
                            }});
}

void RegisterEffect(std::string name, std::function<Mono()> synth) {
    RegisterSound(SoundSpec{name, false, [name, synth](std::string& bytes) {
                                Mono sound = synth();
                                float peak = Peak(sound);
                                // This must come before the scaling, which divides by the peak.
                                if (sound.empty() || peak <= 0.0f) {
                                    std::fprintf(stderr, "assetgen: %s is silent\n", name.c_str());
                                    return false;
                                }
                                // Synths need not care about level: a peak of 2 is halved and then
                                // brought to kEffectPeak. The fades follow, so both ends taper
                                // from the final level.
                                Scale(sound, kEffectPeak / peak);
                                FadeEdges(sound, Samples(kEffectFadeIn), Samples(kEffectFadeOut));
                                PcmAudio pcm{kSampleRate, {std::move(sound)}};
                                return Encode(name, pcm, kEffectQuality, bytes);
                            }});
}

}  // namespace assetgen::audio
