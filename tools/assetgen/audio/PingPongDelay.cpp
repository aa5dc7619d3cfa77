/*
 * Bounces echoes between two delay lines that feed each other. Input enters the left line only, so
 * a single click is heard left after one delay, right after two, left after three.
 */
#include "audio/PingPongDelay.h"

#include <algorithm>

namespace assetgen::audio {

PingPongDelay::PingPongDelay(double seconds, double fb, double tone)
    : lineLeft(static_cast<std::size_t>(std::max(1, Samples(seconds))), 0.0f),
      lineRight(lineLeft.size(), 0.0f),
      feedback(fb),
      toneHz(tone) {
}

void PingPongDelay::Process(float inLeft, float inRight, float& outLeft, float& outRight) {
    float fromLeft = lineLeft[at];
    float fromRight = lineRight[at];
    double darkLeft = toneLeft.Low(fromLeft, toneHz);
    double darkRight = toneRight.Low(fromRight, toneHz);
    // Both outputs were read before this write, because the lines share one position.
    lineLeft[at] = static_cast<float>(0.5 * (inLeft + inRight) + feedback * darkRight);
    lineRight[at] = static_cast<float>(feedback * darkLeft);
    if (++at == lineLeft.size()) at = 0;
    outLeft = fromLeft;
    outRight = fromRight;
}

}  // namespace assetgen::audio
