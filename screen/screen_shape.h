// The shapes of screen the layouts are made for, from the screen's height-to-width ratio (divided in
// single precision): tall phones, squat tablets, landscape screens and the standard phones between.
// The level select picks its play scene by them and the play screen places its check-box row by them,
// so both read them here.
#pragma once

namespace sd {

struct Screen;

namespace screen_shape {

float ratio(const Screen& screen);
// 1.94 and above: phones with a notch or a long screen.
bool isTall(float ratio);
// 1.2 to 1.5, both included: tablets.
bool isSquat(float ratio);
// Wider than tall: desktop monitors, tablets on their side, phones turned.
bool isLandscape(float ratio);

}  // namespace screen_shape
}  // namespace sd
