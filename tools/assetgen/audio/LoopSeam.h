#pragma once
// The seam rule of a music loop: tails that run past the end sound again from the start, and the
// loop begins at a sample where every channel is at zero, so the wrap back is continuous.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace assetgen::audio {

// Adds src * gain into loop from index at on, wrapping whatever runs past the end to the start.
inline void AddWrapped(std::vector<float>& loop, long at, const std::vector<float>& src,
                       float gain = 1.0f) {
    const long n = static_cast<long>(loop.size());
    if (n == 0) return;
    long i = ((at % n) + n) % n;
    for (float s : src) {
        loop[static_cast<std::size_t>(i)] += s * gain;
        if (++i == n) i = 0;
    }
}

// Moves the loop's start back by at most radius samples, into the end of the bar before the
// downbeat, to where all channels sit closest to zero together (the new first sample and its
// neighbours on both sides, so the wrap is quiet too). Then subtracts a raised-cosine bump of
// halfWidth samples centred on the seam so the first sample of every channel is exactly zero;
// the bump is far below audible pitch and as small as the residue it removes. Starting early
// rather than late keeps the downbeat whole when the loop is first played from its start.
// Returns the old index of the new first sample.
inline long SettleSeam(std::vector<std::vector<float>>& channels, long radius, long halfWidth) {
    if (channels.empty() || channels[0].size() < 4) return 0;
    const long n = static_cast<long>(channels[0].size());
    radius = std::min(radius, n / 2 - 1);
    halfWidth = std::max(1L, std::min(halfWidth, n / 2 - 1));
    auto at = [&](const std::vector<float>& c, long i) {
        return c[static_cast<std::size_t>(((i % n) + n) % n)];
    };

    long best = 0;
    double bestCost = -1.0;
    for (long k = 0; k >= -radius; --k) {
        double cost = 0.0;
        for (const auto& c : channels)
            cost += std::abs(at(c, k - 1)) + std::abs(at(c, k)) + std::abs(at(c, k + 1));
        if (bestCost < 0.0 || cost < bestCost) {
            bestCost = cost;
            best = k;
        }
    }
    const long turn = ((best % n) + n) % n;
    for (auto& c : channels) {
        std::rotate(c.begin(), c.begin() + turn, c.end());
        const double residue = c[0];
        for (long d = -halfWidth; d <= halfWidth; ++d) {
            double w = 0.5 * (1.0 + std::cos(3.14159265358979323846 * d / halfWidth));
            auto& s = c[static_cast<std::size_t>(((d % n) + n) % n)];
            s = static_cast<float>(s - residue * w);
        }
        c[0] = 0.0f;
    }
    return turn;
}

}  // namespace assetgen::audio
