// A real stored into an integer: cut toward zero, wrapped at 32 bits, NaN and infinities to 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Numbers.h"

namespace {

struct Case {
    const char* name;
    double value;
    int32_t expected;
};

// The fraction goes first and the wrap comes after: 4294967295.5 is cut to 2^32 - 1 and then
// becomes -1, and 2147483647.9 still fits. The wrap takes off or adds 2^32 as needed, so 2^31
// turns into -2^31.
const Case kCases[] = {
    {"positive fraction cut", 580.5, 580},
    {"just below a whole number", 699.9999999, 699},
    {"negative fraction cut toward zero", -1.75, -1},
    {"negative just above zero", -0.5, 0},
    {"zero", 0.0, 0},
    {"largest int32", 2147483647.0, 2147483647},
    {"largest int32 with a fraction", 2147483647.9, 2147483647},
    {"one past the largest wraps", 2147483648.0, INT32_MIN},
    {"smallest int32", -2147483648.0, INT32_MIN},
    {"one below the smallest wraps", -2147483649.0, INT32_MAX},
    {"2^32 wraps to zero", 4294967296.0, 0},
    {"2^32 + 5 wraps to 5", 4294967301.0, 5},
    {"2^32 - 1 wraps to -1", 4294967295.5, -1},
    {"-2^32 - 3 wraps to -3", -4294967299.0, -3},
    {"2^63 wraps to zero", 9223372036854775808.0, 0},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), 0},
    {"positive infinity", std::numeric_limits<double>::infinity(), 0},
    {"negative infinity", -std::numeric_limits<double>::infinity(), 0},
};

// A plain C++ cast of a double outside the int32 range, or of NaN, is undefined, so these results
// have to come from ToInt32's own handling.
TEST(levelToInt32, TableOfCases) {
    for (const Case& c : kCases) {
        EXPECT_EQ(engine::ToInt32(c.value), c.expected) << c.name;
    }
}

}  // namespace
