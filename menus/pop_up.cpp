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
    auto* effects = root.world().findObjectOfType<CoroutineUtility>();
    if (!effects) {
        root.world().log().error("Pop-up " + root.name() + ": no CoroutineUtility in the scene to close it");
        return;
    }
    effects->ClosePopUpEffect(root.findChild(kPanel), kCloseSeconds);
}

}  // namespace sd::popup
