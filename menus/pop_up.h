// What the settings and pause pop-ups share: a root object with an image of its own that can take
// touches, and a visible panel "BG" that the opening and closing effects scale.
#pragma once

namespace sd {

class SceneObject;

namespace popup {

constexpr const char* kPanel = "BG";
constexpr float kOpenedScale = 0.1f;   // "BG" starts this small and grows in
constexpr float kTouchDelay = 1.0f;    // the root starts taking touches this long after opening
constexpr float kCloseSeconds = 0.5f;  // the shrink, and the wait before the pop-up is hidden

// Whether the root image stops touches from reaching what lies behind the pop-up.
void setTakesTouches(SceneObject& root, bool takes);
// Shrinks "BG" away; hiding the pop-up is the caller's.
void shrink(SceneObject& root);

}  // namespace popup
}  // namespace sd
