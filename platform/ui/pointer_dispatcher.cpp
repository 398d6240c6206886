/*
 * Finds what lies under the pointer and turns a press and a release into a click. `raycast` walks
 * the root canvases in draw order and reverses its hits, `buttonUnder` climbs from the first hit
 * to a button, and `dispatch` compares the button at the release with the one remembered from the
 * press. That memory is an object reference looked up again at each use, because the object may go
 * away between frames.
 */
#include "platform/ui/pointer_dispatcher.h"

#include <algorithm>
#include <functional>

#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/scene/world.h"
#include "platform/ui/rect_mask.h"

namespace sd {

std::vector<Canvas*> rootCanvases(const World& world) {
    std::vector<Canvas*> canvases;
    // The persistent scene comes second and the sort is stable, so at equal sorting orders its
    // canvases lie above those of the active scene.
    const Scene* scenes[] = {world.activeScene(), &world.persistentScene()};
    for (const Scene* scene : scenes)
        for (auto& root : scene->roots())
            if (auto* canvas = root->get<Canvas>(); canvas && root->activeSelf() && canvas->enabled())
                canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

std::vector<Graphic*> raycast(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> hits;
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        // Returning here drops the whole subtree, so children of an inactive object are not hit
        // either.
        if (!o.activeSelf() || o.isRemoved()) return;
        for (auto& c : o.components()) {
            Graphic* g = c->asGraphic();
            if (g && g->raycastTarget && g->enabled() && o.rect() &&
                o.rect()->screenRect().contains(screenPoint))
                hits.push_back(g);
        }
        // Tested after the object's own graphics, since the mask limits only the children.
        auto* mask = o.get<RectMask2D>();
        if (mask && mask->enabled() && o.rect() && !o.rect()->screenRect().contains(screenPoint)) return;
        for (auto& child : o.children()) walk(*child);
    };
    for (Canvas* canvas : rootCanvases(world)) walk(canvas->object());
    // The walk meets parents before children and earlier siblings before later ones, so the last
    // hit is the topmost.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

bool isPointerOverUI(const World& world) { return !raycast(world, world.pointer().position).empty(); }

namespace {
// The enabled button the pointer presses at the point: on the topmost target there, or on one of its
// parents; none when that button is clicked by its owner.
Button* buttonAt(const World& world, Vec2 point) {
    Button* button = buttonUnder(world, point);
    // A button clicked by its owner ends the search: the press does not pass on to another button
    // further up.
    return button && !button->clickedByOwner ? button : nullptr;
}
}  // namespace

Button* buttonUnder(const World& world, Vec2 screenPoint) {
    std::vector<Graphic*> hits = raycast(world, screenPoint);
    if (hits.empty()) return nullptr;
    // Only the topmost hit counts, so a plain image in front blocks the buttons behind it. A
    // disabled button is passed over and the climb goes on.
    for (SceneObject* o = &hits.front()->object(); o; o = o->parent())
        if (auto* button = o->get<Button>(); button && button->enabled()) return button;
    return nullptr;
}

void PointerDispatcher::cancel() {
    if (auto* previous = pressed_.get())
        if (auto* b = previous->get<Button>()) b->setPressed(false);
    pressed_ = {};
}

void PointerDispatcher::dispatch(const PointerState& pointer) {
    // A new press first lets go of one whose release never arrived. A cancel that comes with a
    // release leaves nothing to click.
    if (pointer.cancelled || pointer.wentDown) cancel();
    if (pointer.wentDown) {
        Button* button = buttonAt(world_, pointer.position);
        if (button && button->interactable) {
            button->setPressed(true);
            pressed_ = button->object().ref();
        }
    }
    // Handled after the press, so a tap that goes down and up within one frame still clicks.
    if (pointer.wentUp) {
        SceneObject* pressedObject = pressed_.get();
        Button* pressed = pressedObject ? pressedObject->get<Button>() : nullptr;
        // Forgotten before the click, so a handler that cancels the press or removes the button
        // meets no leftover state.
        pressed_ = {};
        if (!pressed) return;
        pressed->setPressed(false);
        if (buttonAt(world_, pointer.position) == pressed && pressed->interactable &&
            pressed->object().activeInHierarchy())
            pressed->click();
    }
}

}  // namespace sd
