#pragma once
// How the tunes and effects become the generator's sounds: each is registered under its asset
// name, synthesised when the generator asks for it, and encoded to Ogg Vorbis.
#include <functional>
#include <string>

#include "audio/Dsp.h"
#include "audio/Song.h"

namespace assetgen::audio {

// compose writes the tune into an empty song of the given tempo and length.
void RegisterMusic(std::string name, double bpm, int bars, std::function<void(Song&)> compose);

// synth returns the effect at any level; it is faded at both ends and peaked at kEffectPeak.
void RegisterEffect(std::string name, std::function<Mono()> synth);

}  // namespace assetgen::audio
