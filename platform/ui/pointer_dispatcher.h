// The pointer's way into the UI: the root canvases in draw order, the hit test through them, and
// the buttons' press and click. A press on an interactable button presses it; the release clicks
// it when it comes over the same button and the button is still interactable and active.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/object_ref.h"
#include "platform/services/pointer_state.h"

namespace sd {

class Button;
class Canvas;
class Graphic;
class World;

// The active root canvases of the loaded scenes, in draw order (the topmost last).
std::vector<Canvas*> rootCanvases(const World& world);
// Every hit-test target under a screen point (pixels, origin lower left), topmost first.
std::vector<Graphic*> raycast(const World& world, Vec2 screenPoint);
// The enabled button on the topmost target under a screen point, or on one of its parents.
Button* buttonUnder(const World& world, Vec2 screenPoint);
// Whether a hit-test target lies under this frame's pointer.
bool isPointerOverUI(const World& world);

class PointerDispatcher {
public:
    explicit PointerDispatcher(const World& world) : world_(world) {}
    // Hands this frame's press and release to the buttons.
    void dispatch(const PointerState& pointer);
    // Lets go of the button held down, if any, without a click.
    void cancel();

private:
    const World& world_;
    ObjectRef pressed_;  // the object of the button held down
};

}  // namespace sd
