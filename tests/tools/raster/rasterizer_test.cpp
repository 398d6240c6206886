#include "raster/rasterizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace sd::assets {
namespace {

constexpr int kSize = 64;

// The coverage of every pixel of a kSize x kSize grid.
std::vector<float> coverageOf(const Path& path) {
    std::vector<float> grid(kSize * kSize, 0.0f);
    rasterize(path, kSize, kSize, [&](int y, int x0, int count, const float* coverage) {
        for (int i = 0; i < count; ++i) grid[y * kSize + x0 + i] = coverage[i];
    });
    return grid;
}

float total(const std::vector<float>& grid) {
    float sum = 0;
    for (float c : grid) sum += c;
    return sum;
}

float maximum(const std::vector<float>& grid) {
    float top = 0;
    for (float c : grid) top = std::max(top, c);
    return top;
}

struct AreaCase {
    const char* name;
    Path path;
    float area;
    float tolerance;
};

class CoveredArea : public testing::TestWithParam<AreaCase> {};

TEST_P(CoveredArea, EqualsTheShapesArea) {
    EXPECT_NEAR(total(coverageOf(GetParam().path)), GetParam().area, GetParam().tolerance);
    EXPECT_LE(maximum(coverageOf(GetParam().path)), 1.0f);
}

Path twoOverlappingSquares() {
    Path path = Path::rect(10, 10, 20, 20);
    return path.add(Path::rect(20, 10, 20, 20));
}

// Circles are flattened into polygons a tenth of a pixel inside the true curve, so their areas come
// out a little under the exact ones.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CoveredArea,
    testing::Values(AreaCase{"fractional_rect", Path::rect(10.25f, 5.5f, 20.5f, 10), 205, 0.01f},
                    AreaCase{"circle", Path::circle({32, 32}, 20), kPi * 400, kPi * 400 * 0.01f},
                    AreaCase{"ring", Path::ring({32, 32}, 20, 10), kPi * 300, kPi * 300 * 0.01f},
                    AreaCase{"overlap_counts_once", twoOverlappingSquares(), 600, 0.01f},
                    AreaCase{"half_outside_the_grid", Path::rect(-10, -10, 20, 20), 100, 0.01f}),
    [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

TEST(Rasterizer, PartlyCoveredPixelsGetTheCoveredFraction) {
    std::vector<float> grid = coverageOf(Path::rect(10.25f, 8, 4, 4));
    EXPECT_NEAR(grid[9 * kSize + 10], 0.75f, 1e-4f);
    EXPECT_NEAR(grid[9 * kSize + 12], 1.0f, 1e-4f);
    EXPECT_NEAR(grid[9 * kSize + 14], 0.25f, 1e-4f);
    EXPECT_EQ(grid[9 * kSize + 15], 0.0f);
}

TEST(Rasterizer, LeavesTheHoleOfARingEmpty) {
    std::vector<float> grid = coverageOf(Path::ring({32, 32}, 20, 10));
    EXPECT_EQ(grid[32 * kSize + 32], 0.0f);
    EXPECT_NEAR(grid[32 * kSize + 47], 1.0f, 1e-4f);
}

TEST(Rasterizer, MirroringKeepsPiecesUnited) {
    Path pieces = Path::circle({-20, 32}, 10);
    pieces.add(Path::circle({-30, 32}, 10));
    Path mirrored = pieces.transformed(Affine::scale(-1, 1));
    // A piece built in picture space must unite with the mirrored ones instead of cancelling them.
    mirrored.add(Path::rect(22, 30, 4, 4));
    std::vector<float> grid = coverageOf(mirrored);
    EXPECT_NEAR(grid[31 * kSize + 23], 1.0f, 1e-4f);
    EXPECT_NEAR(grid[32 * kSize + 30], 1.0f, 1e-4f);
}

}  // namespace
}  // namespace sd::assets
