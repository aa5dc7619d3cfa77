#pragma once
// Echoes that alternate left and right, each repeat a little darker than the one before.
#include <cstddef>
#include <vector>

#include "audio/Dsp.h"

namespace assetgen::audio {

class PingPongDelay {
  public:
    PingPongDelay(double seconds, double feedback, double toneHz);

    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

  private:
    std::vector<float> lineLeft, lineRight;
    std::size_t at = 0;
    double feedback;
    double toneHz;
    OnePole toneLeft, toneRight;
};

}  // namespace assetgen::audio
