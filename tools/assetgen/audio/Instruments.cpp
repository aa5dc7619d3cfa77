/*
 * Renders single notes into mono buffers by four methods: filtered oscillators, phase-modulated
 * sines, a plucked string and a blown tone. Each factory copies its patch into a lambda, and the
 * lambda builds new oscillators, filters and envelopes for every note, so no state passes from one
 * note to the next. Noise and random start phases come from a generator seeded by the voice, which
 * makes a render repeatable. The buffer length is fixed before the sample loop, and a fade at the
 * edges finishes the note.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

namespace assetgen::audio {
namespace {

// Every voice ends with a short ramp so a truncated release never clicks.
constexpr int kTailRamp = 64;

// Vibrato that fades in after a delay, in semitones.
class Vibrato {
  public:
    Vibrato(double depth, double rate, double delay)
        : depth(depth), wave(rate), start(static_cast<long>(delay * kSampleRate)) {}
    // The wave advances during the delay too, so its phase depends on the time since the onset.
    // After the delay the depth grows over 0.3 s: with a delay of 0.22 s, full depth is reached
    // 0.52 s into the note.
    double Next() {
        if (depth <= 0.0) return 0.0;
        double w = wave.Next();
        if (i++ < start) return 0.0;
        double ramp = std::min(1.0, static_cast<double>(i - start) / (0.3 * kSampleRate));
        return depth * ramp * w;
    }

  private:
    double depth;
    Phasor wave;
    long start;
    long i = 0;
};

Mono VoiceBuffer(double seconds) {
    return Mono(static_cast<std::size_t>(Samples(seconds)), 0.0f);
}

}  // namespace

Instrument Subtractive(SubtractivePatch p) {
    return [p](const Voice& v) {
        Mono out = VoiceBuffer(p.amp.Length(v.gate));
        Rng rng(v.seed);
        std::vector<Osc> saws;
        std::vector<double> detune;
        for (int k = 0; k < p.unison; ++k) {
            // Random start phases keep the unison saws from starting aligned and adding up to one
            // sharp peak.
            saws.emplace_back(rng.Uniform());
            // Spreads the voices evenly from -1 to 1; five voices give -1, -0.5, 0, 0.5, 1. A
            // single voice stays at 0, which also avoids dividing by zero.
            double spread = p.unison > 1 ? 2.0 * k / (p.unison - 1) - 1.0 : 0.0;
            detune.push_back(std::exp2(spread * p.spreadCents / 1200.0));
        }
        Osc pulse(rng.Uniform());
        Osc sub;
        Svf filter;
        AdsrRun amp(p.amp, v.gate);
        Vibrato vibrato(p.vibratoDepth, p.vibratoRate, p.vibratoDelay);
        Fall scoop(p.scoopTime), filterEnv(p.filterDecay);
        // Dividing by the square root keeps the loudness roughly steady as voices are added: five
        // saws get 0.447 each. unison must be at least 1.
        const double sawGain = p.saw / std::sqrt(static_cast<double>(p.unison));
        // Velocity 0.7 is the neutral point. With the default 0.5, velocity 1.0 raises a 1500 Hz
        // cutoff to 1725 Hz.
        const double baseCutoff = p.cutoff * (1.0 + p.velocityToCutoff * (v.velocity - 0.7));
        for (float& sample : out) {
            // The scoop is subtracted, so the pitch starts below the note and rises to it as the
            // fall dies out.
            double hz = v.hz * SemitoneRatio(vibrato.Next() - p.scoop * scoop.Next());
            double s = 0.0;
            if (sawGain != 0.0)
                for (std::size_t k = 0; k < saws.size(); ++k) s += saws[k].Saw(hz * detune[k]);
            s *= sawGain;
            if (p.pulse != 0.0) s += p.pulse * pulse.Pulse(hz, p.pulseWidth);
            if (p.sub != 0.0) s += p.sub * sub.Sine(0.5 * hz);
            if (p.noise != 0.0) s += p.noise * rng.Bipolar();
            double cutoff =
                baseCutoff + p.keyTrack * hz + p.envAmount * v.velocity * filterEnv.Next();
            double y = filter.Low(s, cutoff, p.q);
            // Dividing by the drive leaves quiet signals at about their own level, while loud ones
            // bend towards a limit of 1 / drive.
            if (p.drive > 0.0) y = std::tanh(p.drive * y) / p.drive;
            sample = static_cast<float>(y * amp.Next() * v.velocity);
        }
        FadeEdges(out, 0, p.amp.TailRamp());
        return out;
    };
}

Instrument Fm(FmPatch p) {
    return [p](const Voice& v) {
        Mono out = VoiceBuffer(p.amp.Length(v.gate));
        const double detune = std::exp2(p.detuneCents / 1200.0);
        // Even the softest strike keeps half the modulation depth. At velocity 0.7 the factor is
        // 0.85, so an index of 1.4 with a floor of 0.25 falls from 1.19 to about 0.3.
        const double strike = 0.5 + 0.5 * v.velocity;
        AdsrRun amp(p.amp, v.gate);
        Vibrato vibrato(p.vibratoDepth, p.vibratoRate, 0.3);
        Fall indexFall(p.indexDecay), index2Fall(p.index2Decay);
        double carrier = 0.0, carrier2 = 0.25, mod = 0.0, mod2 = 0.0;
        for (float& sample : out) {
            double hz = v.hz * SemitoneRatio(vibrato.Next());
            double index =
                strike * p.index * (p.indexFloor + (1.0 - p.indexFloor) * indexFall.Next());
            double index2 = strike * p.index2 * index2Fall.Next();
            double m = index * SinCycles(mod);
            if (index2 > 1e-4) m += index2 * SinCycles(mod2);
            // The indices are in radians but the phases count cycles, hence the division.
            m /= kTwoPi;
            double y = SinCycles(carrier + m);
            if (p.detuneCents != 0.0) y = 0.5 * (y + SinCycles(carrier2 + m));
            sample = static_cast<float>(y * amp.Next() * v.velocity);
            carrier += hz / kSampleRate;
            carrier2 += hz * detune / kSampleRate;
            mod += hz * p.ratio / kSampleRate;
            mod2 += hz * p.ratio2 / kSampleRate;
            // Subtracts the whole floor, not 1, because a high ratio can move a phase by more than
            // one cycle in a sample.
            for (double* ph : {&carrier, &carrier2, &mod, &mod2})
                if (*ph >= 1.0) *ph -= std::floor(*ph);
        }
        FadeEdges(out, 0, p.amp.TailRamp());
        return out;
    };
}

Instrument Pluck(PluckPatch p) {
    return [p](const Voice& v) {
        // Averaging two neighbours in the loop adds half a sample of delay, taken off here to keep
        // the pitch true. For a period of 100.3 samples the delay is 99.8, the two taps lie 99.8
        // and 100.8 back, and their mean is 100.3 again.
        const double delay = std::max(2.0, kSampleRate / v.hz - 0.5);
        Mono out = VoiceBuffer(v.gate + p.release);
        Rng rng(v.seed);

        // Excitation: one period of filtered noise, notched at the pick position.
        const int burst = static_cast<int>(std::ceil(delay));
        std::vector<double> excite(static_cast<std::size_t>(burst), 0.0);
        OnePole pick;
        const double pickHz = 400.0 + 9000.0 * p.brightness * (0.4 + 0.6 * v.velocity);
        for (double& e : excite) e = pick.Low(rng.Bipolar(), pickHz);
        const int notch = std::max(1, static_cast<int>(p.pickPosition * delay));
        // Runs downwards so that excite[i - notch] still holds the original noise; upwards, the
        // subtraction would feed on its own results.
        for (int i = burst - 1; i >= notch; --i) excite[i] -= excite[i - notch];

        // The loss applies once per period, and decay seconds hold hz x decay periods. At 200 Hz
        // and 1.5 s that is 300 passes of about 0.977, which multiply to 0.001, or -60 dB.
        const double heldLoss = std::pow(0.001, 1.0 / (v.hz * p.decay));
        const double releaseLoss = std::pow(0.001, 1.0 / (v.hz * p.release));
        const auto gateEnd = static_cast<std::size_t>(Samples(v.gate));
        const auto whole = static_cast<std::size_t>(delay);
        const double frac = delay - static_cast<double>(whole);
        Svf body;
        OnePole dc;
        Mono shaped(out.size(), 0.0f);
        for (std::size_t i = 0; i < out.size(); ++i) {
            // The string: the average of two neighbours one period back, a fractional delay.
            double fed = 0.0;
            if (i > whole) {
                double a = out[i - whole], b = out[i - whole - 1];
                double c = i > whole + 1 ? out[i - whole - 2] : 0.0;
                double late = b + frac * (c - b), early = a + frac * (b - a);
                fed = (i < gateEnd ? heldLoss : releaseLoss) * 0.5 * (early + late);
            }
            double e = i < excite.size() ? excite[i] * v.velocity : 0.0;
            out[i] = static_cast<float>(e + fed);
            double y = out[i];
            // Body and DC filter write to shaped, while the string reads back from out, so neither
            // filter is applied again on each pass round the loop.
            if (p.body > 0.0) y += p.body * body.Band(y, p.bodyHz, 1.5);
            shaped[i] = static_cast<float>(dc.High(y, 30.0));
        }
        // The noise burst has no attack envelope, so this instrument also needs a short fade-in.
        FadeEdges(shaped, 32, kTailRamp);
        return shaped;
    };
}

Instrument Wind(WindPatch p) {
    return [p](const Voice& v) {
        Mono out = VoiceBuffer(p.amp.Length(v.gate));
        Rng rng(v.seed);
        Osc tone;
        double phase = 0.0;
        Svf breathBand, formant1, formant2, low;
        AdsrRun amp(p.amp, v.gate);
        Vibrato vibrato(p.vibratoDepth, p.vibratoRate, p.vibratoDelay);
        Fall chiffFall(0.04);
        for (float& sample : out) {
            double hz = v.hz * SemitoneRatio(vibrato.Next());
            double chiff = chiffFall.Next();
            double y;
            if (p.reed) {
                double s = tone.Saw(hz);
                // The formants stay at fixed frequencies whatever the note, as in a real
                // resonating body; the flute's breath band below follows the pitch instead.
                y = 0.45 * low.Low(s, 3200.0) + formant1.Band(s, p.formant1, 2.2) +
                    0.6 * formant2.Band(s, p.formant2, 3.0);
                y += p.breath * breathBand.Band(rng.Bipolar(), p.formant2, 1.2) * (0.6 + chiff);
            } else {
                y = SinCycles(phase) + 0.2 * SinCycles(2.0 * phase) + 0.06 * SinCycles(3.0 * phase);
                y += p.breath * 6.0 * breathBand.Band(rng.Bipolar(), 2.0 * hz, 1.4) *
                     (0.4 + 1.5 * chiff);
                phase += hz / kSampleRate;
                phase -= std::floor(phase);
            }
            sample = static_cast<float>(y * amp.Next() * v.velocity);
        }
        FadeEdges(out, 0, p.amp.TailRamp());
        return out;
    };
}

}  // namespace assetgen::audio
