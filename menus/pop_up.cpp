/*
 * Opens and closes pop-ups by having the scene's CoroutineUtility scale their "BG" panel. Opening
 * activates the root and starts the growth; closing only starts the shrink, and the root stays
 * active, still counting as up, until the caller hides it.
 */
#include "menus/pop_up.h"

#include "effects/coroutine_utility.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"

namespace sd {

// Rests on the search passing over inactive objects: hiding the root is what ends a pop-up's being
// up.
bool PopUp::anyUp(const World& world) { return world.findObjectOfType<PopUp>() != nullptr; }

namespace popup {

namespace {
// The panel and the effects library a pop-up opens and closes with, or an error line naming what
// is missing.
bool partsOf(SceneObject& root, const char* what, SceneObject*& panel, CoroutineUtility*& effects) {
    // Both are written even on failure, so either may be null unless this returns true.
    panel = root.findChild(kPanel);
    effects = root.world().findObjectOfType<CoroutineUtility>();
    if (panel && effects) return true;
    root.world().log().error("Pop-up " + root.name() + ": " + what +
                             " needs a child \"BG\" and a CoroutineUtility in the scene");
    return false;
}
}  // namespace

SceneObject* open(SceneObject& root) {
    root.setActive(true);
    root.setAsLastSibling();
    if (auto* backdrop = root.get<Image>()) backdrop->raycastTarget = true;
    SceneObject* panel = nullptr;
    CoroutineUtility* effects = nullptr;
    if (!partsOf(root, "opening", panel, effects)) return nullptr;
    panel->setActive(true);
    // Set before the effect starts, so a reopened panel does not begin at the scale its last
    // closing left.
    panel->setLocalScale(Vec3::all(kOpenedScale));
    effects->PopUpOpenEffect(panel);
    return panel;
}

void shrink(SceneObject& root) {
    SceneObject* panel = nullptr;
    CoroutineUtility* effects = nullptr;
    // PauseScreen waits the same kCloseSeconds before hiding its root, so the shrink must not
    // outlast it.
    if (partsOf(root, "closing", panel, effects)) effects->ClosePopUpEffect(panel, kCloseSeconds);
}

}  // namespace popup
}  // namespace sd
