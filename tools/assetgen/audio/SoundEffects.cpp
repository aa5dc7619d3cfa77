// The thirteen effects. Each is drawn sample by sample from oscillators, noise, filters and
// envelopes; RegisterEffect fades the ends and sets its peak level.
#include <array>
#include <cmath>
#include <string>

#include "AssetNames.h"
#include "Registry.h"
#include "audio/Dsp.h"
#include "audio/SoundAssets.h"

namespace assetgen::audio {
namespace {

double Time(std::size_t i) {
    return static_cast<double>(i) / kSampleRate;
}
Mono Buffer(double seconds) {
    // Starts at zero, which lets Saved and Nimbet add overlapping notes with +=.
    return Mono(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

// From `from` to `to` along an exponential curve with time constant tau.
double Glide(double from, double to, double t, double tau) {
    // After one tau about 37% of the way is left: 900 to 520 with tau 0.015 stands near 660 at 15
    // ms. The target is approached but never quite reached.
    return to + (from - to) * std::exp(-t / tau);
}

// A soft pop: a sine that drops a fifth in a blink, with a faint click on top.
Mono Button() {
    Mono out = Buffer(0.12);
    // The constant seed makes the noise, and so the asset, the same on every run.
    Rng rng(101);
    OnePole click, tone;
    double phase = 0.0, over = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double hz = Glide(900.0, 520.0, t, 0.015);
        // The 3 ms ramp opens the sine gently, while the exponential makes it die away.
        double body = SinCycles(phase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.028);
        double pop = 0.3 * SinCycles(over) * std::exp(-t / 0.008);
        double tick = 0.15 * click.High(rng.Bipolar(), 2000.0) * std::exp(-t / 0.002);
        out[i] = static_cast<float>(tone.Low(body + pop + tick, 5000.0));
        // Phases count cycles and are summed sample by sample, because the pitch moves.
        // Multiplying the current hz by t instead would bend the pitch wrongly. The effects below
        // do the same.
        phase += hz / kSampleRate;
        over += 2.4 * hz / kSampleRate;
    }
    return out;
}

// Three rising whoops of a square-and-saw siren.
Mono Alarm() {
    constexpr double kWhoop = 0.6;
    Mono out = Buffer(3 * kWhoop);
    Osc square, saw(0.3);
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        // Time within the current whoop; it falls back to 0 every 0.6 s, so all three share one
        // shape.
        double local = std::fmod(t, kWhoop);
        double rise = std::min(1.0, local / 0.48);
        // Interpolates by ratio, so the rise sounds even, and rise * (2 - rise) slows it towards
        // the top. Halfway, 0.5 becomes 0.75 and the pitch is about 738 Hz; from 0.48 s it holds
        // at 920.
        double hz = 380.0 * std::pow(920.0 / 380.0, rise * (2.0 - rise));
        double env = std::min(1.0, local / 0.015);
        // By the end of the whoop this is down to about 2%, which hides the pitch's jump back to
        // 380 Hz.
        if (local > 0.5) env *= std::exp(-(local - 0.5) / 0.025);
        // The saw runs 0.6% sharp, so the two drift against each other: at 500 Hz they beat three
        // times a second.
        double s = 0.6 * square.Pulse(hz, 0.5) + 0.5 * saw.Saw(hz * 1.006);
        // Runs on t and not local, so the wobble goes on unbroken across the whoops.
        double wobble = 1.0 + 0.15 * SinCycles(14.0 * t);
        out[i] = static_cast<float>(filter.Low(s, 2600.0, 1.2) * env * wobble);
    }
    return out;
}

// A small blaster: a pulse whose pitch dives, the filter closing behind it.
Mono Gun() {
    Mono out = Buffer(0.22);
    Rng rng(303);
    Osc pulse;
    Svf filter;
    OnePole snap;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double hz = Glide(1700.0, 200.0, t, 0.04);
        double cutoff = Glide(7000.0, 700.0, t, 0.05);
        // Applied after the filter, so an offset left in the pulse would take this shape and be
        // heard as a thump. For width 0.3 the average is -0.4, which the 0.4 below cancels.
        double env = std::min(1.0, t / 0.002) * std::exp(-t / 0.06);
        // A pulse of width w sits at 2w - 1 on average: taken off, the shot has no offset.
        double s = pulse.Pulse(hz, 0.3) + 0.4 +
                   0.5 * snap.High(rng.Bipolar(), 3000.0) * std::exp(-t / 0.006);
        out[i] = static_cast<float>(filter.Low(s, cutoff, 1.3) * env);
    }
    return out;
}

// A bomb leaving the launcher: a deep thump and a rising whoosh of air.
Mono Bomb() {
    Mono out = Buffer(0.8);
    Rng rng(404);
    Svf whoosh;
    OnePole rumble;
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double hz = Glide(150.0, 45.0, t, 0.04);
        // The envelope sits inside tanh, so the distortion fades with the level: the loud start is
        // squashed towards 0.96 and the tail is nearly a pure sine.
        double thump =
            std::tanh(2.0 * SinCycles(phase) * std::min(1.0, t / 0.002) * std::exp(-t / 0.12));
        phase += hz / kSampleRate;
        // Drawn once per sample and shared, so whoosh and rumble are two bands of the same noise.
        double n = rng.Bipolar();
        // The band climbs from 400 to 2200 Hz over 0.6 s and then stays there.
        double air = whoosh.Band(n, 400.0 * std::pow(5.5, std::min(1.0, t / 0.6)), 1.8);
        // max holds the exponential at 1 during the 0.2 s rise; without it, a negative time would
        // make it larger than 1.
        double swell = std::min(1.0, t / 0.2) * std::exp(-std::max(0.0, t - 0.2) / 0.18);
        double low = rumble.Low(n, 220.0) * std::exp(-t / 0.2);
        out[i] = static_cast<float>(0.9 * thump + 1.4 * air * swell + 1.2 * low);
    }
    return out;
}

// A laser zap: an FM buzz diving from a shriek, with a short humming beam under it.
Mono Laser() {
    Mono out = Buffer(0.5);
    double carrier = 0.0, mod = 0.0, beam = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double hz = Glide(2800.0, 300.0, t, 0.12);
        // Modulation depth in radians, falling from 3.5 towards 0.5, so the buzz clears as it
        // dives. SinCycles counts in cycles, hence the division by kTwoPi below.
        double index = 3.0 * std::exp(-t / 0.2) + 0.5;
        double zap = SinCycles(carrier + index * SinCycles(mod) / kTwoPi) *
                     std::min(1.0, t / 0.002) * std::exp(-t / 0.15);
        double hum = 0.35 * SinCycles(beam) * (0.6 + 0.4 * SinCycles(30.0 * t)) *
                     std::min(1.0, t / 0.01) * std::exp(-t / 0.12);
        out[i] = static_cast<float>(zap + hum);
        carrier += hz / kSampleRate;
        // Half the carrier's pitch at every moment, so the overtones keep their pattern while the
        // zap falls.
        mod += 0.5 * hz / kSampleRate;
        beam += 1200.0 / kSampleRate;
    }
    return out;
}

// The shield going up: a low hum swells while a shimmering major chord rises into place.
Mono Shield() {
    constexpr std::array<double, 6> kChord = {440.0, 554.37, 659.26, 880.0, 1108.73, 1318.51};
    Mono out = Buffer(1.2);
    Osc hum, hum2(0.5);
    Svf humFilter, air;
    Rng rng(606);
    std::array<double, 6> phase{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        // Full level until 0.8 s, then a decay that leaves about 4% at the buffer's end.
        double fade = std::min(1.0, t / 0.12) * (t > 0.8 ? std::exp(-(t - 0.8) / 0.12) : 1.0);
        // Rises two semitones over 0.9 s, a factor of 1.122 that takes 440 Hz to 494. Hum and
        // chord share it, so they stay in tune with each other.
        double lift = std::exp2(2.0 * std::min(1.0, t / 0.9) / 12.0);
        double s = 0.5 * humFilter.Low(hum.Saw(110.0 * lift) + hum2.Saw(110.6 * lift), 700.0);
        for (std::size_t k = 0; k < kChord.size(); ++k) {
            double start = 0.06 * static_cast<double>(k);
            // Voices enter 60 ms apart, the sixth at 0.3 s. Skipping the rest of the body leaves a
            // waiting phase at 0, so each sine starts from silence.
            if (t < start) continue;
            // Each voice trembles at its own rate, from 9 to 13 Hz, so the chord shimmers instead
            // of pulsing as one.
            double tremolo = 0.6 + 0.4 * SinCycles((9.0 + 0.8 * k) * t);
            s += 0.22 * SinCycles(phase[k]) * tremolo * std::min(1.0, (t - start) / 0.04);
            phase[k] += kChord[k] * lift / kSampleRate;
        }
        s += 0.25 * air.Band(rng.Bipolar(), 2000.0 + 5000.0 * std::min(1.0, t / 0.9), 3.0);
        out[i] = static_cast<float>(s * fade);
    }
    return out;
}

// An explosion: a burst of noise darkening as it dies, a falling boom and scattered crackle.
Mono Explosion() {
    Mono out = Buffer(1.5);
    Rng rng(707);
    Svf burst, crackleBand;
    double phase = 0.0, spark = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double noise = burst.Low(rng.Bipolar(), Glide(7000.0, 250.0, t, 0.25), 0.9);
        // Two decays in one: 60% is gone quickly as the blast, 40% lingers as the rumble. The
        // shares add up to 1.
        double noiseEnv =
            std::min(1.0, t / 0.002) * (0.6 * std::exp(-t / 0.08) + 0.4 * std::exp(-t / 0.5));
        double boom = SinCycles(phase) * std::min(1.0, t / 0.003) * std::exp(-t / 0.35);
        phase += Glide(90.0, 35.0, t, 0.1) / kSampleRate;
        // The chance is per sample and shrinks with time, so crackles thin out. At 44100 Hz, 0.004
        // means about 176 sparks a second at first. A new spark replaces what is left of the old
        // one.
        if (rng.Uniform() < 0.004 * std::exp(-t / 0.4)) spark = rng.Bipolar();
        // Halves the spark about every 23 samples, so the band filter is struck by short clicks.
        spark *= 0.97;
        double crackle = crackleBand.Band(spark, 2200.0, 1.5);
        double y = 1.3 * noise * noiseEnv + 0.9 * boom + 0.8 * crackle;
        out[i] = static_cast<float>(std::tanh(y));
    }
    return out;
}

// A happy chime: four notes rising up a major arpeggio, each a small bell.
Mono Saved() {
    constexpr std::array<double, 4> kNotes = {783.99, 1046.5, 1318.51, 1567.98};
    constexpr double kSpacing = 0.07;
    Mono out = Buffer(0.9);
    for (std::size_t k = 0; k < kNotes.size(); ++k) {
        double start = kSpacing * static_cast<double>(k);
        // The last note rings twice as long as the others, to close the phrase.
        double tau = k + 1 == kNotes.size() ? 0.32 : 0.16;
        double carrier = 0.0, mod = 0.0;
        for (auto i = static_cast<std::size_t>(Samples(start)); i < out.size(); ++i) {
            double t = Time(i) - start;
            double index = 1.2 * std::exp(-t / 0.05);
            double y = SinCycles(carrier + index * SinCycles(mod) / kTwoPi) *
                       std::min(1.0, t / 0.002) * std::exp(-t / tau);
            // Added and not assigned: a note starts every 70 ms while the ones before still ring.
            out[i] += static_cast<float>(0.5 * y);
            carrier += kNotes[k] / kSampleRate;
            // At twice the carrier the sidebands fall on its odd multiples, so the bell stays in
            // tune.
            mod += 2.0 * kNotes[k] / kSampleRate;
        }
    }
    return out;
}

// The ship struck: crumpling noise bursts, clanging inharmonic metal and a dull thud.
Mono Crash() {
    constexpr std::array<double, 6> kModes = {317.0, 498.0, 741.0, 1103.0, 1568.0, 2231.0};
    // Higher modes die sooner, so the clang grows duller as it rings.
    constexpr std::array<double, 6> kDecay = {0.35, 0.28, 0.22, 0.16, 0.12, 0.09};
    constexpr std::array<double, 4> kCrumple = {0.0, 0.018, 0.041, 0.07};
    Mono out = Buffer(0.7);
    Rng rng(909);
    Svf grit;
    double thud = 0.0;
    std::array<double, 6> phase{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double crumple = 0.0;
        // Takes the strongest burst instead of the sum, so overlapping ones do not pile up. At 18
        // ms the first is down to 0.22 and the second starts at 1.
        for (double at : kCrumple)
            if (t >= at) crumple = std::max(crumple, std::exp(-(t - at) / 0.012));
        double n = rng.Bipolar();
        double metal = 0.0;
        for (std::size_t k = 0; k < kModes.size(); ++k) {
            metal += SinCycles(phase[k]) * std::exp(-t / kDecay[k]);
            phase[k] += kModes[k] / kSampleRate;
        }
        // The noise that feeds the crumple also shakes the metal's level between 0.4 and 1.6
        // times, which roughens the ring.
        metal *= 0.25 * (1.0 + 0.6 * n);
        double low = SinCycles(thud) * std::exp(-t / 0.08);
        thud += Glide(120.0, 70.0, t, 0.03) / kSampleRate;
        double y = 1.2 * grit.Band(n, 1600.0, 0.8) * crumple + metal + 0.8 * low;
        out[i] = static_cast<float>(std::tanh(1.4 * y * std::min(1.0, t / 0.001)));
    }
    return out;
}

// Falling into the black hole: two detuned voices swoop down as the swirl slows and darkens.
Mono Elimination() {
    Mono out = Buffer(1.4);
    Rng rng(1111);
    Osc saw, saw2(0.4);
    Svf filter, suction;
    double swirl = 0.0, phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        // Reaches 1 at 1.25 s and stays there, which stops the pitch at 50 Hz.
        double x = std::min(1.0, t / 1.25);
        // Falls by equal ratios in equal times: halfway down it is about 265 Hz, not the 725 of a
        // straight line.
        double hz = 1400.0 * std::pow(50.0 / 1400.0, x);
        double s = saw.Saw(hz) + saw2.Saw(hz * 1.012) + 0.8 * SinCycles(phase);
        phase += hz / kSampleRate;
        // Squaring closes the filter fast at first: 7300 Hz at the start, 2050 halfway and 300 at
        // the bottom.
        double y = filter.Low(s, 300.0 + 7000.0 * (1.0 - x) * (1.0 - x), 1.1);
        y += 0.6 * suction.Band(rng.Bipolar(), 4.0 * hz + 150.0, 4.0);
        // The swirl slows from 20 to 4 turns a second, so its phase has to be summed like a pitch.
        swirl += (20.0 - 16.0 * x) / kSampleRate;
        double env = std::min(1.0, t / 0.01) * (t > 1.0 ? std::exp(-(t - 1.0) / 0.12) : 1.0);
        out[i] = static_cast<float>(y * (0.7 + 0.3 * SinCycles(swirl)) * env);
    }
    return out;
}

// A Nimbet appears: a bubbly "bloop" whose voice opens as it rises, a soft pop at its start,
// then a two-note twinkle above it.
Mono Nimbet() {
    struct Note {
        double start, hz;
    };
    constexpr std::array<Note, 2> kTwinkle = {Note{0.085, 1567.98}, Note{0.15, 2093.0}};
    Mono out = Buffer(0.4);
    Rng rng(1212);
    Svf vowel, pop;
    double carrier = 0.0, mod = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        // The 4% vibrato multiplies the glide, so it stays equally wide in pitch as the voice
        // rises.
        double hz = Glide(290.0, 780.0, t, 0.035) * (1.0 + 0.04 * SinCycles(22.0 * t));
        double index = 2.4 * std::exp(-t / 0.05) + 0.3;
        double voice = SinCycles(carrier + index * SinCycles(mod) / kTwoPi);
        carrier += hz / kSampleRate;
        // At one and a half times the carrier, the overtones fall on multiples of half its pitch,
        // which thickens the voice.
        mod += 1.5 * hz / kSampleRate;
        // The band's centre rises with the pitch but more slowly, so the voice seems to open its
        // mouth.
        double formant = vowel.Band(voice, Glide(600.0, 2400.0, t, 0.05), 2.5);
        double bloop = (0.55 * voice + 0.9 * formant) * std::min(1.0, t / 0.004) *
                       std::exp(-t / 0.075);
        double click = 0.3 * pop.Band(rng.Bipolar(), 1600.0, 1.2) * std::exp(-t / 0.004);
        out[i] = static_cast<float>(bloop + click);
    }
    // A second pass over the finished bloop: each note starts at its own sample with fresh phases
    // and is added on top.
    for (const Note& n : kTwinkle) {
        double c = 0.0, m = 0.0;
        for (auto i = static_cast<std::size_t>(Samples(n.start)); i < out.size(); ++i) {
            double t = Time(i) - n.start;
            double y = SinCycles(c + 1.1 * std::exp(-t / 0.03) * SinCycles(m) / kTwoPi) *
                       std::min(1.0, t / 0.002) * std::exp(-t / 0.07);
            out[i] += static_cast<float>(0.4 * y);
            c += n.hz / kSampleRate;
            m += 3.5 * n.hz / kSampleRate;
        }
    }
    return out;
}

// A dull wooden knock: three damped modes of a small block and the click of the strike.
Mono Wood() {
    constexpr std::array<double, 3> kRatio = {1.0, 2.57, 4.3};
    constexpr std::array<double, 3> kAmp = {1.0, 0.5, 0.22};
    constexpr std::array<double, 3> kDecay = {0.07, 0.035, 0.015};
    constexpr double kHz = 410.0;
    Mono out = Buffer(0.3);
    Rng rng(1313);
    Svf click;
    std::array<double, 3> phase{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double y = 0.4 * click.Band(rng.Bipolar(), 2200.0, 1.2) * std::exp(-t / 0.003);
        for (std::size_t k = 0; k < kRatio.size(); ++k) {
            y += kAmp[k] * SinCycles(phase[k]) * std::exp(-t / kDecay[k]);
            // The ratios are not whole numbers, giving about 410, 1054 and 1763 Hz, so the knock
            // has little clear pitch.
            phase[k] += kHz * kRatio[k] / kSampleRate;
        }
        // A ramp of under a millisecond covers click and modes alike, keeping the strike sharp
        // without a jump at the first sample.
        out[i] = static_cast<float>(y * std::min(1.0, t / 0.0008));
    }
    return out;
}

// A bright hand bell: strong prime and twelfth, slowly beating pairs of partials.
Mono Bell() {
    constexpr std::array<double, 6> kRatio = {1.0, 2.0, 3.0, 4.16, 5.43, 6.8};
    constexpr std::array<double, 6> kAmp = {1.0, 0.35, 0.55, 0.2, 0.15, 0.08};
    // The prime still has about 28% of its level when the buffer ends, so the closing fade in
    // RegisterEffect is what finishes the note.
    constexpr std::array<double, 6> kDecay = {1.4, 0.9, 0.8, 0.4, 0.3, 0.2};
    constexpr double kHz = 1046.5;
    Mono out = Buffer(1.8);
    Rng rng(1515);
    OnePole strike;
    std::array<double, 6> phase{}, beat{};
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = Time(i);
        double y = 0.3 * strike.High(rng.Bipolar(), 4000.0) * std::exp(-t / 0.004);
        for (std::size_t k = 0; k < kRatio.size(); ++k) {
            double hz = kHz * kRatio[k];
            // Each partial is two half-strength sines that start together, so the pair opens at
            // full level and then swells and fades.
            y += kAmp[k] * 0.5 * (SinCycles(phase[k]) + SinCycles(beat[k])) *
                 std::exp(-t / kDecay[k]);
            phase[k] += hz / kSampleRate;
            // The second sine is 0.7 Hz sharper for the prime and up to 2.7 Hz for the sixth
            // partial. The prime therefore first cancels after about 0.71 s.
            beat[k] += (hz + 0.7 + 0.4 * k) / kSampleRate;
        }
        out[i] = static_cast<float>(y * std::min(1.0, t / 0.001));
    }
    return out;
}

// Hands over the functions without running them; a synth runs when its callback is called. A new
// effect needs an entry here.
void Register() {
    namespace effects = AssetNames::effects;
    RegisterEffect(std::string(effects::SE_Btn), Button);
    RegisterEffect(std::string(effects::SE_Alarm), Alarm);
    RegisterEffect(std::string(effects::SE_Gun), Gun);
    RegisterEffect(std::string(effects::SE_Bomb), Bomb);
    RegisterEffect(std::string(effects::SE_Laser), Laser);
    RegisterEffect(std::string(effects::SE_Shield), Shield);
    RegisterEffect(std::string(effects::SE_Explosion), Explosion);
    RegisterEffect(std::string(effects::SE_Saved), Saved);
    RegisterEffect(std::string(effects::SE_Crash), Crash);
    RegisterEffect(std::string(effects::SE_Elimination), Elimination);
    RegisterEffect(std::string(effects::SE_GNimbet), Nimbet);
    RegisterEffect(std::string(effects::SE_Wood), Wood);
    RegisterEffect(std::string(effects::SE_Bell), Bell);
}
// Everything above is local to this file, so this line is what ties the effects to the generator.
ASSETGEN_REGISTER(Register);

}  // namespace
}  // namespace assetgen::audio
