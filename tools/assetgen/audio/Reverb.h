#pragma once
// A stereo room: eight damped combs and four all-passes per side, the right side a little longer
// than the left so the two decorrelate.
#include <cstddef>
#include <vector>

namespace assetgen::audio {

class Reverb {
  public:
    // room 0..1 sets the decay, damping 0..1 how fast the highs die, preDelay in seconds.
    Reverb(double room, double damping, double preDelay);

    void Process(float inLeft, float inRight, float& outLeft, float& outRight);

  private:
    struct Comb {
        std::vector<float> line;
        std::size_t at = 0;
        float store = 0.0f;
        float Run(float in, float feedback, float damp);
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t at = 0;
        float Run(float in);
    };

    std::vector<Comb> combs[2];
    std::vector<Allpass> allpasses[2];
    std::vector<float> pre;
    std::size_t preAt = 0;
    float feedback;
    float damp;
};

}  // namespace assetgen::audio
