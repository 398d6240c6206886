// The drawing vocabulary of the level objects: outlined shapes, cel shading, inner lines and eyes,
// all in the cartoon style of the pictures. Lengths are in the object's local units (the object
// stands 100 units tall) except line widths, which stay in pixels so every outline is 3 to 5 px.
#pragma once

#include "levels/props/prop.h"

#include <vector>

namespace sd::assets {

class Pen {
public:
    Pen(Painter& painter, Color ink, float line) : painter_(painter), ink_(ink), line_(line) {}

    Color ink() const { return ink_; }

    // A shape with the picture's dark outline.
    void shape(const Path& path, const Paint& paint) const { painter_.outlined(path, paint, ink_, line_); }
    // An outlined shape with a darker band along its lower right, for a rounded, lit look.
    void shaded(const Path& path, Color colour, Vec2 lightShift = {-6, -6}) const;
    // A flat fill without outline: highlights, patterns, inner areas.
    void fill(const Path& path, const Paint& paint) const { painter_.fill(path, paint); }
    // The same, restricted to the inside of `within`.
    void fillWithin(const Path& within, const Path& path, const Paint& paint) const;
    // A line in the outline colour along the points (a smile, a seam).
    void mark(const std::vector<Vec2>& points, bool closed = false) const {
        painter_.stroke(points, ink_, line_, closed);
    }
    // A band `width` local units wide with an outline: stems, poles, handles.
    void bar(const std::vector<Vec2>& points, Color colour, float width) const;
    // Several bands of one colour that join without seams, as the branches of one coral.
    void bars(const std::vector<std::vector<Vec2>>& lines, Color colour, float width) const;
    // A round dark eye with a white glint.
    void eye(Vec2 centre, float radius) const;
    // A soft white gleam.
    void gleam(Vec2 centre, float rx, float ry, float rotation = -0.6f) const;
    // A pink cheek.
    void blush(Vec2 centre, float radius) const;
    // A candle's or a fire's flame rising from `base`, with a pale heart.
    void flame(Vec2 base, float width, float height) const;

private:
    Painter& painter_;
    Color ink_;
    float line_;
};

// Colours that objects of several kinds share, whatever the placement dresses them in.
constexpr Color kCream = Color::hex(0xFFF1D6);
constexpr Color kPink = Color::hex(0xFF9FB2);
constexpr Color kGlass = Color::hex(0xBFE9FF);
constexpr Color kLitWindow = Color::hex(0xFFE08A);
constexpr Color kWood = Color::hex(0x9C6B45);
constexpr Color kMetal = Color::hex(0x8D99AE);
constexpr Color kLeaf = Color::hex(0x5BAA4A);
constexpr Color kTyre = Color::hex(0x3D405B);
constexpr Color kHoof = Color::hex(0x5A4636);
constexpr Color kBeak = Color::hex(0xF6A623);
constexpr Color kFlowerHeart = Color::hex(0xFFD45C);
constexpr Color kHollow = Color::hex(0x3D2B1F);  // a dark opening: a doorway, a hive's or a birdhouse's hole
constexpr Color kFlame = Color::hex(0xFFB347);
constexpr Color kFlameHeart = Color::hex(0xFFF3B0);

// Slightly darker and lighter tones of an object colour.
inline Color shadeOf(Color c) { return darker(c, 0.2f); }
inline Color lightOf(Color c) { return lighter(c, 0.35f); }
// A tone of the colour far from it in lightness, for a detail that must show without colour too.
inline Color standOutOf(Color c) { return luma(c) > 0.5f ? darker(c, 0.55f) : lighter(c, 0.65f); }

}  // namespace sd::assets
