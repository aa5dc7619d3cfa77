#pragma once
// The one source of uniform random numbers in [0, 1): seeded from entropy unless a test or a
// headless run seeds it or puts a fixed source in its place.
#include <cstdint>
#include <functional>

namespace engine {

class Random {
  public:
    static double Next();
    static void Seed(uint64_t seed);
    // Draws come from fn until Reset; values outside [0, 1) are brought inside.
    static void SetSource(std::function<double()> fn);
    static void Reset();
};

}  // namespace engine
