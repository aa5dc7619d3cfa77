#include "Monkey.h"

#include "engine/Accelerometer.h"
#include "engine/App.h"

namespace {

// Per-frame odds: about five taps a second, a new tilt every second or so, and a trip to the
// background every half minute that lasts up to a few seconds.
constexpr double kTap = 1.0 / 6;
constexpr double kTilt = 1.0 / 30;
constexpr double kWildTilt = 1.0 / 5;
constexpr double kLeave = 1.0 / 900;
constexpr double kReturn = 1.0 / 40;

}  // namespace

Monkey::Monkey(uint64_t seed) : rng(seed) {
}

bool Monkey::Chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng) < p;
}

void Monkey::Play(double sx, double sy) {
    if (inBackground) {
        if (Chance(kReturn)) {
            engine::App::InjectActivation(true);
            inBackground = false;
        }
        return;
    }
    if (Chance(kLeave)) {
        engine::App::InjectActivation(false);
        inBackground = true;
        ++_deactivations;
        return;
    }
    if (Chance(kTap)) {
        std::uniform_real_distribution<double> x(0, 960), y(0, 640);
        const double tx = x(rng), ty = y(rng);
        engine::App::InjectTap(tx * sx, ty * sy);
        ++_taps;
    }
    if (Chance(kTilt)) {
        // Mostly a hand near the resting hold (0, 0.4), now and then any way at all.
        std::uniform_real_distribution<double> wide(-1, 1), near(-0.35, 0.35);
        const bool any = Chance(kWildTilt);
        const double ax = any ? wide(rng) : near(rng);
        const double ay = any ? wide(rng) : 0.4 + near(rng);
        engine::Accelerometer::SetReading(ax, ay, 0.9);
        ++_tilts;
    }
}
