// The look shared by all interface sprites: the palette and the raised, rounded shapes of buttons
// and tiles (a body on a darker lip, with a dark outline and a soft gleam).
#pragma once

#include "raster/painter.h"

namespace sd::assets::ui {

constexpr Color kInk = Color::hex(0x2B3A67);
constexpr Color kYellow = Color::hex(0xFFC857);
constexpr Color kCoral = Color::hex(0xE9724C);
constexpr Color kMint = Color::hex(0x4CC9A6);
constexpr Color kSky = Color::hex(0xA0D8F1);
constexpr Color kBlue = Color::hex(0x5DA9E9);
constexpr Color kCream = Color::hex(0xFFF8E7);
constexpr Color kGrey = Color::hex(0xAEB6C2);
constexpr Color kWhiteUi = Color::hex(0xFFFFFF);

constexpr float kOutline = 5;

// How far a raised shape's body sits above its lip; pressed shapes sink onto the lip.
struct Lift {
    float lip;   // visible lip below the body
    float sink;  // how far the body has moved down
};
constexpr Lift kRaised{10, 0};
constexpr Lift kPressed{3, 7};

inline Color lipOf(Color body) { return darker(body, 0.25f); }

// A round button body of radius r whose resting centre is c.
void raisedDisc(Painter& painter, Vec2 c, float r, Color body, Lift lift);
// A rounded rectangle raised the same way; the rectangle is the resting body.
void raisedRect(Painter& painter, float x, float y, float w, float h, float radius, Color body, Lift lift);
// An icon shape in white with the dark outline, as drawn on every button.
void iconShape(Painter& painter, const Path& path, Color fill = kWhiteUi);
// A rounded dark line with a white core: pause bars, ticks and crosses on buttons.
void iconLine(Painter& painter, const std::vector<Vec2>& points, float width, Color fill = kWhiteUi);
// A white cross with one outline around both strokes.
void iconCross(Painter& painter, Vec2 c, float size, float width);
// The centre of a round button's face, which moves down when pressed.
inline Vec2 faceCentre(Vec2 c, Lift lift) { return c + Vec2{0, lift.sink}; }

}  // namespace sd::assets::ui
