/*
 * Renders a written tune into a stereo loop of exact length. Each track's notes become one mono
 * buffer, ducked if asked, which is then panned, chorused and summed into a dry bus and two effect
 * sends. The echo runs first because part of it feeds the reverb, and the sum is freed of offset,
 * driven through a soft clip and limited. Every buffer holds the same number of frames, and
 * positions outside it wrap round. Rendering only reads the song, so tracks, notes, swing, space
 * and sidechain must be set before it.
 */
#include "audio/Song.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "audio/Levels.h"
#include "audio/LoopSeam.h"
#include "audio/PingPongDelay.h"
#include "audio/Reverb.h"

namespace assetgen::audio {
namespace {

constexpr double kTargetRms = 0.158;  // -16 dBFS before the soft clip
constexpr long kSeamSearch = 882;     // up to 20 ms early
constexpr long kSeamBend = 441;
constexpr double kDuckAttack = 0.004;

// Runs a stateful stereo effect over the loop twice and keeps the second pass: its state at the
// start is then what the loop's own end leaves behind, and the result loops seamlessly.
template <class Fx>
Stereo RunLooped(Fx& fx, const Stereo& in) {
    // The result needs its own buffer: the second pass must read the untouched input again while
    // it overwrites the first pass.
    Stereo out{Mono(in.left.size(), 0.0f), Mono(in.left.size(), 0.0f)};
    for (int pass = 0; pass < 2; ++pass)
        for (std::size_t i = 0; i < in.left.size(); ++i)
            fx.Process(in.left[i], in.right[i], out.left[i], out.right[i]);
    return out;
}

// Takes out offset and rumble below about 20 Hz. Each side has its own filter because the filter
// carries state, and Process has the shape RunLooped calls.
struct DcBlock {
    OnePole left, right;
    void Process(float inLeft, float inRight, float& outLeft, float& outRight) {
        outLeft = static_cast<float>(left.High(inLeft, 20.0));
        outRight = static_cast<float>(right.High(inRight, 20.0));
    }
};

std::uint64_t Seed(std::string_view track, std::size_t note) {
    // Depends only on track name and note index, so renders repeat exactly. The + 1 keeps note 0
    // from multiplying to nothing, and the odd factor gives each index a different value.
    return NameHash(track) ^ (0x9E3779B97F4A7C15ull * (note + 1));
}

// Linear read of a periodic buffer at a fractional position.
float ReadWrapped(const Mono& buf, double at) {
    const double n = static_cast<double>(buf.size());
    // fmod keeps the sign of its input, so in a buffer of 1000 a read at -100.5 stays negative
    // until n is added, giving 899.5.
    at = std::fmod(at, n);
    if (at < 0.0) at += n;
    auto i = static_cast<std::size_t>(at);
    double frac = at - static_cast<double>(i);
    // Adding n to a tiny negative value can round up to n itself, hence the modulo here too.
    float a = buf[i % buf.size()];
    float b = buf[(i + 1) % buf.size()];
    return static_cast<float>(a + frac * (b - a));
}

}  // namespace

Song::Song(double bpm, int barCount) : _bars(barCount) {
    // Four steps to the beat. At 44100 Hz, 126 bpm gives 5250 samples and passes; 120 bpm gives
    // 5512.5 and throws.
    double perStep = kSampleRate * 60.0 / (bpm * 4.0);
    if (std::abs(perStep - std::round(perStep)) > 1e-9 || barCount <= 0)
        throw std::invalid_argument("tempo must give whole samples per step");
    framesPerStep = std::lround(perStep);
    frames = framesPerStep * kStepsPerBar * barCount;
}

Track& Song::AddTrack(std::string name, Instrument instrument, TrackMix mix) {
    return tracks.emplace_back(std::move(name), std::move(instrument), mix);
}

Section Song::At(int bar, std::string_view chords) const {
    std::vector<Chord> progression = ParseProgression(chords, bar * kStepsPerBar);
    int length = 0;
    for (const Chord& c : progression) length += c.length;
    // "Dm7:8 G7:8" adds up to 16 steps and passes; "Dm7:8" alone leaves half a bar and throws.
    if (length % kStepsPerBar != 0 || bar < 0 || bar * kStepsPerBar + length > _bars * kStepsPerBar)
        throw std::invalid_argument("progression must fill whole bars inside the song");
    return Section(bar * kStepsPerBar, length, std::move(progression));
}

Section Song::Bars(int bar, int count) const {
    if (bar < 0 || count <= 0 || bar + count > _bars)
        throw std::invalid_argument("bars outside the song");
    return Section(bar * kStepsPerBar, count * kStepsPerBar, {});
}

void Song::SetSidechain(const Track& trigger, double recovery) {
    // Only the address is kept, so the trigger must live until Render. Its notes are read then, so
    // they may be written after this call.
    sidechain = &trigger;
    sidechainRecovery = recovery;
}

long Song::OnsetFrame(double step) const {
    double whole = std::floor(step);
    // Swing delays odd whole steps only; fractional steps stay as written. With swing 0.2 and 5250
    // frames a step, step 3 becomes 3.2 and starts at frame 16800.
    if (swing != 0.0 && whole == step && static_cast<long>(whole) % 2 == 1) step += swing;
    return std::lround(step * static_cast<double>(framesPerStep));
}

void Song::Duck(Mono& buf, double amount) const {
    std::vector<long> hits;
    // A swung last step can land past the end, so it wraps to the start.
    for (const NoteEvent& n : sidechain->notes()) hits.push_back(OnsetFrame(n.step) % frames);
    if (hits.empty()) return;
    std::sort(hits.begin(), hits.end());
    std::size_t next = 0;
    // The last hit, moved one loop back, lets its recovery carry on over the seam: with 1000
    // frames and a hit at 900, frame 0 is already 100 samples into it.
    long last = hits.back() - frames;
    for (long i = 0; i < frames; ++i) {
        while (next < hits.size() && hits[next] <= i) last = hits[next++];
        double t = static_cast<double>(i - last) / kSampleRate;
        double dip =
            t < kDuckAttack ? t / kDuckAttack : std::exp(-(t - kDuckAttack) / sidechainRecovery);
        buf[static_cast<std::size_t>(i)] *= static_cast<float>(1.0 - amount * dip);
    }
}

Mono Song::RenderTrack(const Track& t) const {
    Mono buf(static_cast<std::size_t>(frames), 0.0f);
    const double stepSeconds = static_cast<double>(framesPerStep) / kSampleRate;
    const auto& notes = t.notes();
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const NoteEvent& n = notes[i];
        Voice v{MidiToHz(n.pitch), n.length * stepSeconds * t.legatoFraction(), n.velocity,
                Seed(t.name(), i)};
        AddWrapped(buf, OnsetFrame(n.step), t.instrument()(v));
    }
    // Ducking comes before the chorus and sends, so the echo and reverb are fed the dipped signal.
    if (sidechain && t.mix().duck > 0.0) Duck(buf, t.mix().duck);
    return buf;
}

PcmAudio Song::Render() const {
    const auto n = static_cast<std::size_t>(frames);
    Stereo dry{Mono(n, 0.0f), Mono(n, 0.0f)};
    Stereo toReverb = dry, toDelay = dry;
    // A whole number of sways, at least one, brings the chorus back to its starting point at the
    // seam: 21 seconds give 7.35, rounded to 7.
    const double swayCycles = std::max(1.0, std::round(frames / double(kSampleRate) * 0.35));

    for (std::size_t k = 0; k < tracks.size(); ++k) {
        const Track& t = tracks[k];
        const TrackMix& mix = t.mix();
        Mono mono = RenderTrack(t);
        // Equal-power panning: the centre gives both sides a gain of 1, hard left gives 1.41 and
        // 0.
        double angle = (std::clamp(mix.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        float gl = static_cast<float>(mix.gain * std::cos(angle) * std::sqrt(2.0));
        float gr = static_cast<float>(mix.gain * std::sin(angle) * std::sqrt(2.0));
        for (std::size_t i = 0; i < n; ++i) {
            float l = mono[i] * gl;
            float r = mono[i] * gr;
            if (mix.chorus > 0.0) {
                double sway = kTwoPi * swayCycles * static_cast<double>(i) / frames;
                double dl = (0.011 + 0.0025 * std::sin(sway)) * kSampleRate;
                double dr = (0.014 + 0.0025 * std::cos(sway)) * kSampleRate;
                float wet = static_cast<float>(mix.chorus * mix.gain);
                // The wet part reads the unpanned track, so it stays equally loud on both sides.
                // Early frames read before 0 and wrap to the loop's end.
                l += wet * ReadWrapped(mono, static_cast<double>(i) - dl);
                r += wet * ReadWrapped(mono, static_cast<double>(i) - dr);
            }
            dry.left[i] += l;
            dry.right[i] += r;
            toReverb.left[i] += static_cast<float>(l * mix.reverb);
            toReverb.right[i] += static_cast<float>(r * mix.reverb);
            toDelay.left[i] += static_cast<float>(l * mix.delay);
            toDelay.right[i] += static_cast<float>(r * mix.delay);
        }
    }

    const double stepSeconds = static_cast<double>(framesPerStep) / kSampleRate;
    PingPongDelay echo(space.delaySteps * stepSeconds, space.delayFeedback, space.delayTone);
    Stereo echoes = RunLooped(echo, toDelay);
    for (std::size_t i = 0; i < n; ++i) {
        toReverb.left[i] += 0.3f * echoes.left[i];
        toReverb.right[i] += 0.3f * echoes.right[i];
    }
    Reverb room(space.room, space.damping, space.preDelay);
    Stereo hall = RunLooped(room, toReverb);

    Stereo master{Mono(n), Mono(n)};
    const auto level = static_cast<float>(space.reverbLevel);
    for (std::size_t i = 0; i < n; ++i) {
        master.left[i] = dry.left[i] + echoes.left[i] + level * hall.left[i];
        master.right[i] = dry.right[i] + echoes.right[i] + level * hall.right[i];
    }
    DcBlock dc;
    // Offset goes before the level is measured, or it would count as loudness and push the soft
    // clip to one side.
    master = RunLooped(dc, master);

    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i)
        sum += master.left[i] * master.left[i] + master.right[i] * master.right[i];
    double rms = std::sqrt(sum / (2.0 * n));
    // A silent song keeps a drive of 1 instead of dividing by zero; an RMS of 0.079 gets 2.
    double drive = rms > 0.0 ? kTargetRms / rms : 1.0;

    PcmAudio out;
    out.rate = kSampleRate;
    out.channels = {std::move(master.left), std::move(master.right)};
    for (auto& c : out.channels)
        for (float& s : c) s = static_cast<float>(std::tanh(drive * s));
    SettleSeam(out.channels, kSeamSearch, kSeamBend);
    float peak = std::max(Peak(out.channels[0]), Peak(out.channels[1]));
    // The peak is taken after the seam work, so it covers the final samples. One factor for both
    // channels keeps the balance, and quieter loops are not raised.
    if (peak > kMusicCeiling)
        for (auto& c : out.channels) Scale(c, kMusicCeiling / peak);
    return out;
}

}  // namespace assetgen::audio
