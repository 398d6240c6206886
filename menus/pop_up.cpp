#include "menus/pop_up.h"

#include "effects/coroutine_utility.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace sd::popup {

void setTakesTouches(SceneObject& root, bool takes) {
    if (auto* image = root.get<Image>()) image->raycastTarget = takes;
}

void shrink(SceneObject& root) {
    SceneObject* panel = root.findChild(kPanel);
    auto* effects = root.world().findObjectOfType<CoroutineUtility>();
    if (!panel || !effects) {
        root.world().log().error("Pop-up " + root.name() +
                                 ": closing needs a child \"BG\" and a CoroutineUtility in the scene");
        return;
    }
    effects->ClosePopUpEffect(panel, kCloseSeconds);
}

}  // namespace sd::popup
