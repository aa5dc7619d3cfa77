#pragma once
// Synthesised percussion. Each is an Instrument; only the tuned ones (tom, doum, drop) read the
// voice's pitch, and only the riser reads its gate.
#include "audio/Instruments.h"

namespace assetgen::audio {

struct KickPatch {
    double startHz = 150.0, endHz = 48.0;
    double pitchDecay = 0.035;
    double decay = 0.28;
    double click = 0.3;
    double drive = 1.5;
};
Instrument Kick(KickPatch patch);

struct SnarePatch {
    double toneHz = 190.0;
    double toneDecay = 0.06;
    double noiseDecay = 0.14;
    double noiseHz = 5000.0;
    double tone = 0.5;
    double noise = 0.8;
};
Instrument Snare(SnarePatch patch);

Instrument Brush();
Instrument Clap();
// decay: about 0.04 s for a closed hat, 0.3 s for an open one.
Instrument HiHat(double decay);
Instrument Shaker();
Instrument Tambourine();
Instrument Crash();
Instrument Rim();
Instrument Tom();   // pitched by the voice
Instrument Doum();  // low goblet-drum stroke, pitched by the voice
Instrument Tek(double sharpness);
Instrument Riser();      // a noise sweep upwards that lasts the gate
Instrument WaterDrop();  // a bubble that rises from the voice's pitch

}  // namespace assetgen::audio
