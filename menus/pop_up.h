// What every pop-up shares: a root object with an image of its own, the backdrop, and a visible
// panel "BG" that the opening and closing effects scale. The root carries a PopUp, which lets the
// screens behind ask whether a pop-up is up.
//
// From the frame a pop-up opens until its root is hidden again, the backdrop takes every touch:
// nothing behind it is reached, and the screens that read the pointer themselves (the board's wrong
// taps, the carousel's swipes) leave alone what happens while one is up.
#pragma once

#include "platform/scene/behaviour.h"

namespace sd {

class World;

class PopUp : public ComponentOf<PopUp, Behaviour> {
public:
    static constexpr const char* kTypeName = "PopUp";

    // Whether any pop-up of the loaded scenes is open, opening or closing.
    static bool anyUp(const World& world);
};

namespace popup {

constexpr const char* kPanel = "BG";
constexpr float kOpenedScale = 0.1f;   // "BG" starts this small and grows in
constexpr float kCloseSeconds = 0.5f;  // the shrink, and the wait before the pop-up is hidden

// Shows the pop-up over its siblings, its backdrop taking touches at once, and grows "BG" in
// from a tenth of its size. Returns "BG", or null (with an error line) when the pop-up cannot open.
SceneObject* open(SceneObject& root);
// Shrinks "BG" away; hiding the pop-up is the caller's.
void shrink(SceneObject& root);

}  // namespace popup
}  // namespace sd
