#pragma once
// Small sample-by-sample building blocks shared by the instruments, the drums and the effects.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string_view>
#include <vector>

namespace assetgen::audio {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2.0 * std::numbers::pi;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
};

inline double MidiToHz(double pitch) {
    return 440.0 * std::exp2((pitch - 69.0) / 12.0);
}
// 2^(semitones / 12), with a short series for the small bends of vibrato and scoops.
inline double SemitoneRatio(double semitones) {
    if (std::abs(semitones) > 1.0) return std::exp2(semitones / 12.0);
    double x = semitones * (std::numbers::ln2 / 12.0);
    return 1.0 + x * (1.0 + x * (0.5 + x * (1.0 / 6.0 + x / 24.0)));
}
inline int Samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

// A stable 64-bit hash (FNV-1a) of a name, for seeding per-track noise.
inline std::uint64_t NameHash(std::string_view name) {
    std::uint64_t h = 1469598103934665603ull;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// Deterministic noise: every sound seeds its own generator, so threads never share state.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {
        Next();
    }
    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ull + 1442695040888963407ull;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    double Uniform() { return Next() * (1.0 / 4294967296.0); }
    double Bipolar() { return 2.0 * Uniform() - 1.0; }

  private:
    std::uint64_t state;
};

// sin(2 pi x) for x in cycles, to within 1e-7: a folded odd polynomial, several times faster than
// std::sin, which matters at millions of oscillator samples per tune.
inline double SinCycles(double x) {
    x -= std::floor(x + 0.5);
    if (x > 0.25) {
        x = 0.5 - x;
    } else if (x < -0.25) {
        x = -0.5 - x;
    }
    double y = kTwoPi * x;
    double y2 = y * y;
    return y * (1.0 + y2 * (-1.0 / 6.0 +
                            y2 * (1.0 / 120.0 +
                                  y2 * (-1.0 / 5040.0 + y2 * (1.0 / 362880.0 - y2 / 39916800.0)))));
}

// Phase accumulator with band-limited saw and pulse (polyBLEP) and a plain sine.
class Osc {
  public:
    explicit Osc(double startPhase = 0.0) : phase(startPhase - std::floor(startPhase)) {}
    double Sine(double hz) { return SinCycles(Advance(hz)); }
    double Saw(double hz) {
        double dt = Step(hz);
        double p = Advance(hz);
        return 2.0 * p - 1.0 - Blep(p, dt);
    }
    double Pulse(double hz, double width) {
        double dt = Step(hz);
        double p = Advance(hz);
        double q = p + 1.0 - width;
        q -= std::floor(q);
        return (p < width ? 1.0 : -1.0) + Blep(p, dt) - Blep(q, dt);
    }

  private:
    static double Step(double hz) { return std::clamp(hz / kSampleRate, 0.0, 0.5); }
    double Advance(double hz) {
        double p = phase;
        phase += Step(hz);
        phase -= std::floor(phase);
        return p;
    }
    static double Blep(double t, double dt) {
        if (dt <= 0.0) return 0.0;
        if (t < dt) {
            t /= dt;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - dt) {
            t = (t - 1.0) / dt;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }
    double phase;
};

// Zero-delay-feedback state-variable filter; cutoff and resonance may change every sample.
class Svf {
  public:
    struct Out {
        double low, band, high;
    };
    Out Run(double in, double cutoffHz, double q) {
        double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
        // Coefficients are kept while the cutoff moves by less than 0.1 %: inaudible, and it
        // saves a tan() per sample.
        if (std::abs(fc - lastCutoff) > 0.001 * lastCutoff || q != lastQ) {
            lastCutoff = fc;
            lastQ = q;
            double g = std::tan(kPi * fc / kSampleRate);
            double k = 1.0 / std::max(q, 0.05);
            a1 = 1.0 / (1.0 + g * (g + k));
            a2 = g * a1;
            a3 = g * a2;
            damping = k;
        }
        const double k = damping;
        double v3 = in - ic2;
        double v1 = a1 * ic1 + a2 * v3;
        double v2 = ic2 + a2 * ic1 + a3 * v3;
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        return {v2, v1, in - k * v1 - v2};
    }
    double Low(double in, double hz, double q = 0.707) { return Run(in, hz, q).low; }
    double Band(double in, double hz, double q = 0.707) { return Run(in, hz, q).band; }
    double High(double in, double hz, double q = 0.707) { return Run(in, hz, q).high; }

  private:
    double ic1 = 0.0, ic2 = 0.0;
    double lastCutoff = -1.0, lastQ = -1.0;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, damping = 1.0;
};

// One-pole low-pass; High() gives the matching high-pass.
class OnePole {
  public:
    double Low(double in, double hz) {
        if (hz != lastHz) {
            lastHz = hz;
            a = 1.0 - std::exp(-kTwoPi * hz / kSampleRate);
        }
        z += a * (in - z);
        return z;
    }
    double High(double in, double hz) { return in - Low(in, hz); }

  private:
    double z = 0.0;
    double lastHz = -1.0, a = 0.0;
};

// An envelope shape: linear attack, then exponential decay to the sustain level and exponential
// release, with the given time constants in seconds. AdsrRun plays it.
struct Adsr {
    double attack = 0.005, decay = 0.2, sustain = 0.7, release = 0.1;

    // Voice length: until the release (or, with no sustain, the decay) is down by 46 dB.
    double Length(double gate) const {
        double released = gate + 5.3 * release;
        return sustain > 0.0 ? released : std::min(released, attack + 5.3 * decay);
    }
    // Samples of the closing ramp that takes the last of the tail to zero.
    int TailRamp() const {
        double tail = sustain > 0.0 ? release : std::min(release, decay);
        return std::max(64, static_cast<int>(0.6 * tail * kSampleRate));
    }
};

// Plays an Adsr for one note, one sample per call, without an exp() per sample.
class AdsrRun {
  public:
    AdsrRun(const Adsr& shape, double gate)
        : adsr(shape),
          attackEnd(std::max(1, static_cast<int>(shape.attack * kSampleRate))),
          gateEnd(static_cast<long>(gate * kSampleRate)),
          decayStep(std::exp(-1.0 / (shape.decay * kSampleRate))),
          releaseStep(std::exp(-1.0 / (shape.release * kSampleRate))) {}
    double Next() {
        double level;
        if (i < gateEnd) {
            if (i < attackEnd) {
                level = static_cast<double>(i) / attackEnd;
            } else {
                level = adsr.sustain + (1.0 - adsr.sustain) * fall;
                fall *= decayStep;
            }
            held = level;
        } else {
            level = held * release;
            release *= releaseStep;
        }
        ++i;
        return level;
    }

  private:
    Adsr adsr;
    long attackEnd, gateEnd;
    double decayStep, releaseStep;
    double fall = 1.0, release = 1.0, held = 0.0;
    long i = 0;
};

// Exponential decay from 1 after a short linear attack, for struck and plucked sounds.
class Strike {
  public:
    Strike(double attack, double tau)
        : attackEnd(std::max(1, static_cast<int>(attack * kSampleRate))),
          step(std::exp(-1.0 / (tau * kSampleRate))) {}
    double Next() {
        double level;
        if (i < attackEnd) {
            level = static_cast<double>(i) / attackEnd;
        } else {
            level = value;
            value *= step;
        }
        ++i;
        return level;
    }

  private:
    long attackEnd;
    double step;
    double value = 1.0;
    long i = 0;
};

// A plain exponential fall from 1: value at sample i is exp(-i / (tau * rate)).
class Fall {
  public:
    explicit Fall(double tau) : step(std::exp(-1.0 / (tau * kSampleRate))) {}
    double Next() {
        double v = value;
        value *= step;
        return v;
    }

  private:
    double step;
    double value = 1.0;
};

// A sine of fixed frequency from a rotating phasor: one multiply-add per sample.
class Phasor {
  public:
    explicit Phasor(double hz, double phase = 0.0)
        : c(std::cos(kTwoPi * hz / kSampleRate)),
          s(std::sin(kTwoPi * hz / kSampleRate)),
          re(std::cos(kTwoPi * phase)),
          im(std::sin(kTwoPi * phase)) {}
    double Next() {
        double out = im;
        double r = re * c - im * s;
        im = re * s + im * c;
        re = r;
        return out;
    }

  private:
    double c, s, re, im;
};

// Ramps the first and last samples so a buffer starts and stops without a click.
inline void FadeEdges(Mono& buf, int fadeIn, int fadeOut) {
    int n = static_cast<int>(buf.size());
    for (int i = 0; i < std::min(fadeIn, n); ++i) buf[i] *= static_cast<float>(i) / fadeIn;
    for (int i = 0; i < std::min(fadeOut, n); ++i)
        buf[n - 1 - i] *= static_cast<float>(i) / fadeOut;
}

inline float Peak(const Mono& buf) {
    float p = 0.0f;
    for (float s : buf) p = std::max(p, std::abs(s));
    return p;
}

inline void Scale(Mono& buf, double gain) {
    for (float& s : buf) s = static_cast<float>(s * gain);
}

}  // namespace assetgen::audio
