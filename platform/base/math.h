// Small value types shared by the engine and the game: vectors, colours and rectangles, with the
// clamped interpolation that every timed effect of the game uses.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace sd {

inline constexpr float kPi = 3.14159265358979f;

struct Vec2 {
    float x = 0, y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) { return a.x == b.x && a.y == b.y; }
    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    static Vec3 all(float s) { return {s, s, s}; }
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

// Straight (not premultiplied) RGBA, each channel 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    // 0xRRGGBB.
    static constexpr Color hex(unsigned rgb, float alpha = 1) {
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

// x, y is the lower-left corner unless a caller says otherwise.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// t is clamped into [0, 1], and the ends are exact: a step whose t is 1 or more lands on b itself,
// which a + (b - a) * 1 need not in floating point.
template <class T>
T lerp(T a, T b, float t) {
    if (t >= 1) return b;
    if (t <= 0) return a;
    return a + (b - a) * t;
}

// Text forms used in log lines: a float in its shortest form that reads back to the same value
// ("102", "0.5"), and vectors as "(x.xx, y.yy, z.zz)".
std::string formatFloat(float v);
std::string toString(Vec2 v);
std::string toString(Vec3 v);

}  // namespace sd
