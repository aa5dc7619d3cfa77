#pragma once
// Encodes float samples (-1..1) to an Ogg Vorbis file; the same input gives the same bytes.
#include <string>
#include <vector>

namespace assetgen::audio {

struct PcmAudio {
    int rate = 44100;
    std::vector<std::vector<float>> channels;  // one or two, all the same length
};

// quality is libvorbisenc's VBR quality (-0.1 .. 1.0).
bool WriteOggVorbis(const std::string& path, const PcmAudio& pcm, float quality);

}  // namespace assetgen::audio
