#pragma once
// Random input as a restless player gives it: taps anywhere, tilts every way, the app sent to
// the background and back. One seed gives one run, frame for frame.
#include <cstdint>
#include <random>

class Monkey {
  public:
    explicit Monkey(uint64_t seed);

    // Called once per frame before the frame runs; sx, sy scale the design canvas to the screen.
    void Play(double sx, double sy);

    long taps() const { return _taps; }
    long tilts() const { return _tilts; }
    long deactivations() const { return _deactivations; }

  private:
    bool Chance(double p);

    std::mt19937_64 rng;
    bool inBackground = false;
    long _taps = 0, _tilts = 0, _deactivations = 0;
};
