/*
 * Cuts a square made of two triangles with clipTriangles() and checks the plain list of vertices
 * that comes out, three to a triangle. As u, v and red all grow evenly with position, the right
 * value at any cut corner follows from where it lies.
 */
#include "platform/backends/desktop/triangle_clip.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

SDL_Vertex corner(float x, float y, float u, float v, Uint8 red = 255) {
    return {{x, y}, {red, 0, 0, 255}, {u, v}};
}

// A 100 x 100 square, u and v running 0 to 1 across it, red running 0 to 200 left to right.
const std::vector<SDL_Vertex> kSquare = {corner(0, 0, 0, 0, 0), corner(100, 0, 1, 0, 200),
                                         corner(100, 100, 1, 1, 200), corner(0, 100, 0, 1, 0)};
const std::uint32_t kTwoTriangles[] = {0, 1, 2, 0, 2, 3};

// Half the cross product of two sides of each triangle. The absolute value makes the winding
// irrelevant, and the sum does not depend on how the clipper splits a cut shape.
float area(const std::vector<SDL_Vertex>& triangles) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const SDL_FPoint &a = triangles[i].position, &b = triangles[i + 1].position,
                         &c = triangles[i + 2].position;
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return sum;
}

TEST(ClipTriangles, KeepsTrianglesInsideTheClipAsTheyAre) {
    std::vector<SDL_Vertex> out;
    clipTriangles(kSquare, kTwoTriangles, 6, {0, 0, 200, 200}, out);
    ASSERT_EQ(out.size(), 6u);
    EXPECT_FLOAT_EQ(area(out), 10000);
    EXPECT_EQ(out[1].position.x, 100);
}

TEST(ClipTriangles, CutsAtTheClipAndInterpolatesTextureAndColour) {
    std::vector<SDL_Vertex> out;
    clipTriangles(kSquare, kTwoTriangles, 6, {25, 10, 50, 80}, out);
    // The clip spans x 25 to 75 and y 10 to 90, wholly inside the square.
    EXPECT_NEAR(area(out), 50 * 80, 0.01);
    for (const SDL_Vertex& v : out) {
        EXPECT_GE(v.position.x, 25 - 1e-3);
        EXPECT_LE(v.position.x, 75 + 1e-3);
        EXPECT_GE(v.position.y, 10 - 1e-3);
        EXPECT_LE(v.position.y, 90 + 1e-3);
        EXPECT_NEAR(v.tex_coord.x, v.position.x / 100, 1e-5);
        EXPECT_NEAR(v.tex_coord.y, v.position.y / 100, 1e-5);
        // Red is 2 for each unit of x, within 1 because it is stored as a whole number.
        EXPECT_NEAR(v.color.r, v.position.x * 2, 1);
    }
}

TEST(ClipTriangles, DropsTrianglesOutsideTheClip) {
    std::vector<SDL_Vertex> out;
    clipTriangles(kSquare, kTwoTriangles, 6, {150, 0, 50, 50}, out);
    EXPECT_TRUE(out.empty());
}

TEST(ClipTriangles, SkipsATriangleNamingAVertexThatIsNotThere) {
    // Index 9 is past the four corners; the second triangle is sound and must still come out.
    const std::uint32_t indices[] = {0, 1, 9, 0, 2, 3};
    std::vector<SDL_Vertex> out;
    clipTriangles(kSquare, indices, 6, {0, 0, 100, 100}, out);
    EXPECT_EQ(out.size(), 3u);
}

}  // namespace
}  // namespace sd
