/*
 * Supplies repeatable random numbers, the timing of animation frames, and the entries that
 * register pictures. The random values depend on a seed or on the integers passed in, so a frame
 * drawn again comes out the same.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "draw/Draw.h"

namespace assetgen {

// This is SplitMix64: the state steps by an odd constant and the output is a scrambled copy, so
// any seed works, zero included.
uint64_t Rng::Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

double Rng::Unit() {
    // Keeps the top 53 bits, as many as a double holds exactly, so the result stays below 1.
    return double(Next() >> 11) * (1.0 / 9007199254740992.0);
}

double Hash01(int a, int b) {
    // Unsigned arithmetic wraps, so negative or large inputs are well defined.
    uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ (static_cast<uint32_t>(b) + 0x7F4A7C15u);
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

double QuickHash01(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 374761393u + static_cast<unsigned>(b) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / static_cast<double>(0x1000000);
}

// Stops short of 1 for a loop: 4 frames give 0, 0.25, 0.5, 0.75, whereas Progress ends on 1 with
// 0, 1/3, 2/3, 1.
double Phase(int frame, int frames) {
    return double(frame) / frames;
}

double Progress(int frame, int frames) {
    return frames > 1 ? double(frame) / (frames - 1) : 0;
}

double LoopAngle(int frame, int frames, double cycles) {
    return 2 * kPi * cycles * frame / std::max(1, frames);
}

double Wave(int frame, int frames, double offset, double cycles) {
    return std::sin(LoopAngle(frame, frames, cycles) + offset);
}

std::string FrameName(std::string_view prefix, int frame) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", frame);
    return std::string(prefix) + digits;
}

void AddRun(std::vector<RegionSpec>& out, std::string_view prefix, int frames, int w, int h,
            const FrameFn& draw, const Cut& cut, const Stretch& stretch) {
    // Names count from 001 while draw gets i from 0. The lambda holds its own copy of draw, since
    // it runs after this call has returned.
    for (int i = 0; i < frames; ++i)
        out.push_back(
            {FrameName(prefix, i + 1), w, h,
             [draw, i, frames](cairo_t* cr, double fw, double fh) { draw(cr, fw, fh, i, frames); },
             cut, std::string(prefix), stretch});
}

void AddStill(std::vector<RegionSpec>& out, std::string_view name, int w, int h, const DrawFn& draw,
              const Cut& cut, std::string_view run, const Stretch& stretch) {
    out.push_back({std::string(name), w, h, draw, cut, std::string(run), stretch});
}

}  // namespace assetgen
