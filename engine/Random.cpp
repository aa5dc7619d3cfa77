#include "Random.h"

#include <cmath>
#include <random>

namespace engine {
namespace {

struct State {
    std::mt19937_64 gen{std::random_device{}()};
    std::function<double()> source;
};

State& S() {
    static State s;
    return s;
}

// Keeps a value inside [0, 1): the game relies on a draw never reaching 1.
double Inside(double v) {
    if (!std::isfinite(v)) return 0;
    v -= std::floor(v);
    return v >= 1.0 ? std::nextafter(1.0, 0.0) : v;
}

}  // namespace

double Random::Next() {
    State& s = S();
    if (s.source) return Inside(s.source());
    // 53 random bits give a uniform double strictly below 1.
    return static_cast<double>(s.gen() >> 11) * 0x1.0p-53;
}

void Random::Seed(uint64_t seed) {
    S().gen.seed(seed);
    S().source = nullptr;
}

void Random::SetSource(std::function<double()> fn) {
    S().source = std::move(fn);
}

void Random::Reset() {
    S().source = nullptr;
    S().gen.seed(std::random_device{}());
}

}  // namespace engine
