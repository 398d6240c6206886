#include "raster/steady_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace sd::assets {
namespace {

// The generators' own functions stand in for the C library's: within a float's last bit or two of
// them over the angles and powers the pictures use, so the shipped levels look as they did.
TEST(SteadyMath, AgreesWithTheLibraryWithinAFloatsPrecision) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> angle(-100, 100), unit(0, 1), exponent(0, 4);
    for (int i = 0; i < 20000; ++i) {
        float x = angle(random), y = angle(random);
        ASSERT_NEAR(steadySin(x), std::sin(x), 1.2e-7f) << x;
        ASSERT_NEAR(steadyCos(x), std::cos(x), 1.2e-7f) << x;
        ASSERT_NEAR(steadyAtan2(y, x), std::atan2(y, x), 4.8e-7f) << y << ", " << x;
        float base = unit(random), power = exponent(random);
        ASSERT_NEAR(steadyPow(base, power), std::pow(base, power), 2.4e-7f * std::pow(base, power) + 1e-30f);
    }
}

TEST(SteadyMath, KeepsTheExactValuesAndTheQuadrants) {
    struct Case {
        float y, x, atan2;
    };
    const float pi = 3.14159265f;
    for (Case c : {Case{0, 1, 0}, Case{1, 0, pi / 2}, Case{0, -1, pi}, Case{-1, 0, -pi / 2},
                   Case{1, 1, pi / 4}, Case{-1, -1, -3 * pi / 4}, Case{1, -1, 3 * pi / 4}, Case{0, 0, 0}}) {
        EXPECT_NEAR(steadyAtan2(c.y, c.x), c.atan2, 1e-6f) << c.y << ", " << c.x;
    }
    EXPECT_EQ(steadySin(0), 0.0f);
    EXPECT_EQ(steadyCos(0), 1.0f);
    EXPECT_EQ(steadyPow(0, 2), 0.0f);
    EXPECT_EQ(steadyPow(0.3f, 0), 1.0f);
    EXPECT_EQ(steadyPow(1, 3.5f), 1.0f);
    EXPECT_NEAR(steadyPow(2, 10), 1024.0f, 1e-3f);
}

}  // namespace
}  // namespace sd::assets
