#pragma once
// Pitched instruments. Each turns one note into a mono buffer that starts at the note's onset and
// runs until its release has died away.
#include <cstdint>
#include <functional>

#include "audio/Dsp.h"

namespace assetgen::audio {

struct Voice {
    double hz = 440.0;
    double gate = 0.25;  // seconds the key is held
    double velocity = 0.8;
    std::uint64_t seed = 1;
};

using Instrument = std::function<Mono(const Voice&)>;

// Oscillators (unison saws, a pulse, a sub sine, noise) into a resonant low-pass.
struct SubtractivePatch {
    int unison = 1;
    double spreadCents = 0.0;
    double saw = 1.0;
    double pulse = 0.0;
    double pulseWidth = 0.5;
    double sub = 0.0;  // sine an octave down
    double noise = 0.0;
    double cutoff = 2000.0;
    double keyTrack = 0.0;     // cutoff rises by this many times the note's frequency
    double envAmount = 0.0;    // Hz the filter envelope adds at its peak
    double filterDecay = 0.2;  // seconds
    double q = 0.707;
    double velocityToCutoff = 0.5;
    Adsr amp;
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 5.5;
    double vibratoDelay = 0.25;
    double scoop = 0.0;  // semitones the pitch slides up from at the attack
    double scoopTime = 0.04;
    double drive = 0.0;
};
Instrument Subtractive(SubtractivePatch patch);

// Two sine modulators on a sine carrier; the modulation depths fall after the strike.
struct FmPatch {
    double ratio = 1.0;
    double index = 2.0;
    double indexDecay = 0.3;
    double indexFloor = 0.2;  // fraction of index left once it has decayed
    double ratio2 = 0.0;
    double index2 = 0.0;
    double index2Decay = 0.03;
    double detuneCents = 0.0;  // a second carrier this far off, for chorus
    Adsr amp;
    double vibratoDepth = 0.0;
    double vibratoRate = 5.0;
};
Instrument Fm(FmPatch patch);

// Karplus-Strong string: a burst of noise circulating in a tuned, damped delay line.
struct PluckPatch {
    double decay = 1.5;       // seconds to -60 dB while held
    double release = 0.12;    // seconds to -60 dB once let go
    double brightness = 0.6;  // 0..1, the pick's hardness
    double pickPosition = 0.2;
    double bodyHz = 0.0;  // a body resonance, 0 for none
    double body = 0.0;
};
Instrument Pluck(PluckPatch patch);

// Sine-based flute with breath noise, or a nasal reed from a formant-filtered saw.
struct WindPatch {
    bool reed = false;
    double breath = 0.06;
    Adsr amp{0.06, 0.3, 0.85, 0.15};
    double vibratoDepth = 0.18;
    double vibratoRate = 5.0;
    double vibratoDelay = 0.3;
    double formant1 = 850.0, formant2 = 2300.0;
};
Instrument Wind(WindPatch patch);

}  // namespace assetgen::audio
