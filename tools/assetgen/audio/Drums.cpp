/*
 * Builds percussion sounds as closures: a factory captures its settings by value and returns a
 * function that renders one voice into a new mono buffer. Inside a call, envelopes, filters and
 * oscillators start fresh and advance one step per sample, so hits share no state and the same
 * voice gives the same samples. Most sounds shape seeded noise, a decaying tone or both, then pass
 * through Finish for level and edge ramps. Buffer lengths are chosen to outlast the decays, so
 * little is left for the closing ramp to cut.
 */
#include "audio/Drums.h"

#include <array>
#include <cmath>

namespace assetgen::audio {
namespace {

// In samples: about 0.18 ms in, short enough to keep the attack hard, and 2.2 ms out.
constexpr int kFadeIn = 8;
constexpr int kFadeOut = 96;

// Starts silent. The length must not be negative, because the cast to an unsigned size would turn
// it into a huge one.
Mono Buffer(double seconds) {
    return Mono(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

// Velocity is a plain gain applied after any tanh shaping, so a softer hit keeps the same tone.
void Finish(Mono& out, double velocity) {
    Scale(out, velocity);
    FadeEdges(out, kFadeIn, kFadeOut);
}

// Six square waves at inharmonic ratios: the metal of hats and cymbals.
class Metal {
  public:
    explicit Metal(double scale) {
        constexpr std::array<double, 6> kHz = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
        for (std::size_t k = 0; k < kHz.size(); ++k) hz[k] = kHz[k] * scale;
    }
    double Next() {
        double s = 0.0;
        for (std::size_t k = 0; k < osc.size(); ++k) s += osc[k].Pulse(hz[k], 0.5);
        // Dividing by the number of oscillators keeps the sum near -1 to 1 however their edges
        // line up.
        return s / 6.0;
    }

  private:
    std::array<double, 6> hz{};
    // Staggered start phases keep the six waves from stepping together on the first sample.
    std::array<Osc, 6> osc{Osc(0.0), Osc(0.13), Osc(0.37), Osc(0.61), Osc(0.29), Osc(0.83)};
};

}  // namespace

Instrument Kick(KickPatch p) {
    return [p](const Voice& v) {
        // Six time constants bring the body down to exp(-6), about 0.25 % of its peak; the default
        // decay of 0.28 s gives 1.69 s.
        Mono out = Buffer(6.0 * p.decay + 0.01);
        Rng rng(v.seed);
        OnePole clickTone;
        Strike body(0.0015, p.decay);
        Fall pitch(p.pitchDecay), click(0.003);
        double phase = 0.0;
        // Dividing by tanh(drive) maps an input of 1 back to 1, so drive adds harmonics without
        // raising the peak. Drive must not be 0, as the division would be 0 / 0.
        const double norm = std::tanh(p.drive);
        for (float& sample : out) {
            double hz = p.endHz + (p.startHz - p.endHz) * pitch.Next();
            double y = SinCycles(phase) * body.Next() +
                       p.click * clickTone.High(rng.Bipolar(), 1500.0) * click.Next();
            sample = static_cast<float>(std::tanh(p.drive * y) / norm);
            // Phase is accumulated rather than computed as hz times time, which would make the
            // wave jump while the pitch falls. With the defaults the pitch is 150 Hz at first and
            // about 85.5 Hz after 0.035 s.
            phase += hz / kSampleRate;
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Snare(SnarePatch p) {
    return [p](const Voice& v) {
        Mono out = Buffer(6.0 * std::max(p.noiseDecay, p.toneDecay));
        Rng rng(v.seed);
        Svf band, high;
        Strike toneEnv(0.001, p.toneDecay), noiseEnv(0.001, p.noiseDecay);
        Fall bendFall(0.012);
        double a = 0.0, b = 0.0;
        for (float& sample : out) {
            // Both partials start 40 % sharp and settle together: 190 Hz begins at 266 Hz.
            double bend = 1.0 + 0.4 * bendFall.Next();
            double tone = (SinCycles(a) + 0.45 * SinCycles(b)) * toneEnv.Next();
            a += p.toneHz * bend / kSampleRate;
            b += p.toneHz * 1.72 * bend / kSampleRate;
            double n = rng.Bipolar();
            // One noise sample feeds both filters, so the broad hiss and the band around noiseHz
            // stay correlated.
            double rattle = 0.6 * high.High(n, 1800.0) + 0.8 * band.Band(n, p.noiseHz, 0.9);
            sample = static_cast<float>(p.tone * tone + p.noise * rattle * noiseEnv.Next());
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Brush() {
    return [](const Voice& v) {
        Mono out = Buffer(0.45);
        Rng rng(v.seed);
        Svf band;
        Strike env(0.012, 0.09);
        for (float& sample : out)
            sample = static_cast<float>(3.0 * band.Band(rng.Bipolar(), 3800.0, 0.7) * env.Next());
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Clap() {
    return [](const Voice& v) {
        Mono out = Buffer(0.5);
        Rng rng(v.seed);
        Svf band;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double t = static_cast<double>(i) / kSampleRate;
            double env = 0.0;
            // Three bursts 9 ms apart, then a longer tail from 26 ms. Taking the maximum instead
            // of the sum restarts the level at 1 without stacking: at 9 ms the first burst has
            // dropped to about 0.08.
            for (double at : {0.0, 0.009, 0.018})
                if (t >= at) env = std::max(env, std::exp(-(t - at) / 0.0035));
            if (t >= 0.026) env = std::max(env, std::exp(-(t - 0.026) / 0.08));
            out[i] = static_cast<float>(4.0 * band.Band(rng.Bipolar(), 1150.0, 1.1) * env);
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument HiHat(double decay) {
    return [decay](const Voice& v) {
        Mono out = Buffer(6.0 * decay + 0.01);
        Rng rng(v.seed);
        Metal metal(1.0);
        Svf band, high;
        Strike env(0.0007, decay);
        for (float& sample : out) {
            double s = metal.Next() + 0.35 * rng.Bipolar();
            // The high-pass follows the band-pass to strip what the low square-wave fundamentals
            // still leak through.
            double y = high.High(band.Band(s, 10000.0, 0.8), 7000.0);
            sample = static_cast<float>(2.2 * y * env.Next());
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Shaker() {
    return [](const Voice& v) {
        Mono out = Buffer(0.25);
        Rng rng(v.seed);
        Svf band, high;
        // The slow 8 ms attack makes a swish rather than a hit.
        Strike env(0.008, 0.035);
        for (float& sample : out) {
            double y = band.Band(high.High(rng.Bipolar(), 5000.0), 8500.0, 1.0);
            sample = static_cast<float>(1.1 * y * env.Next());
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Tambourine() {
    return [](const Voice& v) {
        Mono out = Buffer(0.45);
        Rng rng(v.seed);
        Svf high;
        std::array<Phasor, 4> jingles{Phasor(5400.0), Phasor(6950.0, 0.3), Phasor(8230.0, 0.6),
                                      Phasor(10400.0, 0.1)};
        Phasor shake(38.0);
        Strike env(0.002, 0.07);
        for (float& sample : out) {
            double jingle = 0.0;
            for (Phasor& j : jingles) jingle += j.Next();
            double y = high.High(rng.Bipolar(), 6500.0) + 0.12 * jingle;
            // The 38 Hz sine swings the level between 0.2 and 1.0, giving a rattle within the one
            // decay.
            sample = static_cast<float>(0.9 * y * (0.6 + 0.4 * shake.Next()) * env.Next());
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Crash() {
    return [](const Voice& v) {
        Mono out = Buffer(2.6);
        Rng rng(v.seed);
        // Two banks at different scales, with fundamentals from about 349 to 2320 Hz, make a
        // denser cluster than the hat's one.
        Metal low(1.7), high(2.9);
        Svf band, hp;
        Strike ring(0.002, 0.5), splash(0.002, 0.12);
        for (float& sample : out) {
            double s = 0.6 * low.Next() + 0.6 * high.Next() + 0.7 * rng.Bipolar();
            double y = hp.High(band.Band(s, 7000.0, 0.5), 3000.0);
            // The weights add up to 1: a fast splash dies away over a ring that lasts about four
            // times longer.
            sample = static_cast<float>(1.8 * y * (0.6 * ring.Next() + 0.4 * splash.Next()));
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Rim() {
    return [](const Voice& v) {
        Mono out = Buffer(0.08);
        Rng rng(v.seed);
        Svf band;
        Phasor tone(1750.0);
        // Fall has no attack, so the noise starts at full level and only the ramp in Finish
        // softens its onset.
        Fall toneFall(0.009), noiseFall(0.004);
        for (float& sample : out)
            sample =
                static_cast<float>(tone.Next() * toneFall.Next() +
                                   0.7 * band.Band(rng.Bipolar(), 3200.0, 2.0) * noiseFall.Next());
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Tom() {
    return [](const Voice& v) {
        Mono out = Buffer(1.0);
        Rng rng(v.seed);
        Svf band;
        Strike env(0.001, 0.22);
        Fall bend(0.05), noise(0.03);
        double phase = 0.0;
        for (float& sample : out) {
            // Starts at 1.6 times the voice's pitch and sinks to it: 100 Hz begins at 160 Hz.
            double hz = v.hz * (1.0 + 0.6 * bend.Next());
            double y = SinCycles(phase) * env.Next() +
                       0.15 * band.Band(rng.Bipolar(), 2.0 * v.hz, 1.0) * noise.Next();
            phase += hz / kSampleRate;
            sample = static_cast<float>(y);
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Doum() {
    return [](const Voice& v) {
        Mono out = Buffer(1.0);
        Rng rng(v.seed);
        Svf band;
        Strike env(0.001, 0.2), overEnv(0.001, 0.06);
        Fall bend(0.015), slap(0.01);
        double phase = 0.0, over = 0.0;
        for (float& sample : out) {
            double hz = v.hz * (1.0 + 0.45 * bend.Next());
            double y = SinCycles(phase) * env.Next() + 0.3 * SinCycles(over) * overEnv.Next() +
                       0.2 * band.Band(rng.Bipolar(), 900.0, 1.2) * slap.Next();
            phase += hz / kSampleRate;
            // The overtone follows the bending pitch at a fixed 2.3 ratio, so the two glide
            // together.
            over += 2.3 * hz / kSampleRate;
            // Unlike the kick, this is not normalised: an input of 1 comes out at about 0.86.
            sample = static_cast<float>(std::tanh(1.3 * y));
        }
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Tek(double sharpness) {
    return [sharpness](const Voice& v) {
        Mono out = Buffer(0.2);
        Rng rng(v.seed);
        Svf band;
        // Sharper strokes are shorter and brighter: 0 gives 32 ms around 2500 Hz, 1 gives 12 ms
        // around 4500 Hz. Sharpness must stay below 1.6, where the time constant reaches zero.
        Fall crack(0.012 + 0.02 * (1.0 - sharpness)), ring(0.03);
        Phasor tone(640.0);
        for (float& sample : out)
            sample = static_cast<float>(
                2.0 * band.Band(rng.Bipolar(), 2500.0 + 2000.0 * sharpness, 1.6) * crack.Next() +
                0.5 * tone.Next() * ring.Next());
        Finish(out, v.velocity);
        return out;
    };
}

Instrument Riser() {
    return [](const Voice& v) {
        Mono out = Buffer(v.gate);
        Rng rng(v.seed);
        Svf band;
        for (std::size_t i = 0; i < out.size(); ++i) {
            double x = static_cast<double>(i) / static_cast<double>(out.size());
            // Exponential sweep, spending equal time on each octave: 300 Hz at the start, about
            // 1643 Hz halfway, nearing 9000 Hz at the end.
            double hz = 300.0 * std::pow(9000.0 / 300.0, x);
            out[i] = static_cast<float>(1.5 * band.Band(rng.Bipolar(), hz, 2.5) * x * x);
        }
        Finish(out, v.velocity);
        // The level is highest at the very end, so the short ramp in Finish would stop it
        // abruptly; this adds a 20 ms one. A fade-in of 0 skips that loop, so nothing is divided
        // by zero.
        FadeEdges(out, 0, Samples(0.02));
        return out;
    };
}

Instrument WaterDrop() {
    return [](const Voice& v) {
        Mono out = Buffer(0.25);
        Strike env(0.002, 0.045);
        Fall rise(0.02);
        double phase = 0.0;
        for (float& sample : out) {
            // Climbs from the voice's pitch towards 2.4 times it: 500 Hz approaches 1200 Hz. No
            // noise is used, so the seed has no effect here.
            double hz = v.hz * (1.0 + 1.4 * (1.0 - rise.Next()));
            sample = static_cast<float>(SinCycles(phase) * env.Next());
            phase += hz / kSampleRate;
        }
        Finish(out, v.velocity);
        return out;
    };
}

}  // namespace assetgen::audio
