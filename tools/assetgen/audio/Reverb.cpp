/*
 * Builds reverberation from a mono sum: the input waits in a pre-delay, then on each side passes
 * through parallel combs, whose outputs are added, and through all-passes in series. Every line
 * keeps its own position between calls, so samples must arrive in order.
 */
#include "audio/Reverb.h"

#include <algorithm>

#include "audio/Dsp.h"

namespace assetgen::audio {
namespace {

constexpr int kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpassLengths[] = {556, 441, 341, 225};
constexpr int kRightSpread = 23;
constexpr float kInputGain = 0.015f;

}  // namespace

float Reverb::Comb::Run(float in, float fb, float dampAmount) {
    float out = line[at];
    // A one-pole low-pass inside the feedback path, so highs fade faster with every pass.
    store = out * (1.0f - dampAmount) + store * dampAmount;
    line[at] = in + store * fb;
    if (++at == line.size()) at = 0;
    return out;
}

// Smears the combs' echoes into a denser tail without sustaining it much: the recirculated part
// halves each time.
float Reverb::Allpass::Run(float in) {
    float delayed = line[at];
    line[at] = in + delayed * 0.5f;
    if (++at == line.size()) at = 0;
    return delayed - in;
}

// Feedback stays below 1 for room up to 1, where it is 0.98; room 0.72 gives 0.9016.
Reverb::Reverb(double room, double damping, double preDelay)
    : pre(static_cast<std::size_t>(std::max(1, Samples(preDelay))), 0.0f),
      feedback(static_cast<float>(0.7 + 0.28 * room)),
      damp(static_cast<float>(0.4 * damping)) {
    for (int side = 0; side < 2; ++side) {
        int spread = side * kRightSpread;
        for (int len : kCombLengths)
            combs[side].push_back(Comb{std::vector<float>(len + spread, 0.0f)});
        for (int len : kAllpassLengths)
            allpasses[side].push_back(Allpass{std::vector<float>(len + spread, 0.0f)});
    }
}

void Reverb::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    float in = pre[preAt];
    pre[preAt] = (inLeft + inRight) * kInputGain;
    if (++preAt == pre.size()) preAt = 0;

    float* outs[2] = {&outLeft, &outRight};
    for (int side = 0; side < 2; ++side) {
        float acc = 0.0f;
        for (Comb& c : combs[side]) acc += c.Run(in, feedback, damp);
        for (Allpass& a : allpasses[side]) acc = a.Run(acc);
        *outs[side] = acc;
    }
}

}  // namespace assetgen::audio
