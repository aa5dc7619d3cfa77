#pragma once
// Encodes float samples (-1..1) as an Ogg Vorbis file; the same input gives the same bytes.
#include <string>
#include <vector>

namespace assetgen::audio {

struct PcmAudio {
    int rate = 44100;
    std::vector<std::vector<float>> channels;  // one or two, all the same length
};

// The file's bytes into bytes; quality is libvorbisenc's VBR quality (-0.1 .. 1.0). False when
// the encoder refuses the samples.
bool EncodeOggVorbis(const PcmAudio& pcm, float quality, std::string& bytes);

}  // namespace assetgen::audio
