#pragma once
// Number rules of a dynamically typed runtime that the game's arithmetic relies on.
#include <cmath>
#include <cstdint>

namespace engine {

// A real stored into a 32-bit integer: the fraction is cut toward zero and the value wraps
// modulo 2^32. NaN and infinities give 0. Written out because a C++ cast of an out-of-range
// value is undefined.
inline int32_t ToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    if (t >= -2147483648.0 && t <= 2147483647.0) return static_cast<int32_t>(t);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    uint32_t u = static_cast<uint32_t>(m);
    return static_cast<int32_t>(u);
}

}  // namespace engine
