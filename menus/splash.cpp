/*
 * Start sets off two independent things: a delayed call to MainMenu, found by its name in the
 * operation table, and a routine that raises the image's fill amount frame by frame. Neither
 * checks the other's progress.
 */
#include "menus/splash.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"

namespace sd {

void Splash::fields(FieldVisitor& v) { v.visit("fillImage", fillImage); }

const OperationTable& Splash::operations() const {
    static const OperationTable table = OperationTable().add(kMainMenu, &Splash::MainMenu);
    return table;
}

void Splash::start() {
    invoke(kMainMenu, kMenuDelay);
    startRoutine(FillOverTime(kFillSeconds));
}

Routine Splash::FillOverTime(float sec) {
    ObjectRef imageObject = fillImage;
    Image* image = imageObject ? imageObject->get<Image>() : nullptr;
    if (!image) {
        world().log().error("Splash on " + object().name() + ": fillImage has no Image to fill");
        co_return;
    }
    float start = image->fillAmount;
    float elapsed = 0;
    while (image->fillAmount < 1) {
        // From a fill of 0, with 1.25 of 2.5 seconds gone and 0.3 of the content arrived, t is
        // 0.3; the loop ends once time and content both reach 1.
        float t = std::min({elapsed / sec, 1.0f, world().platform().contentArrived()});
        image->fillAmount = start + (1 - start) * t;
        elapsed += deltaTime();
        co_await endOfFrame();
        // Looked up again because the object may have gone during the wait.
        image = imageObject ? imageObject->get<Image>() : nullptr;
        if (!image) co_return;
    }
}

void Splash::MainMenu() {
    if (!world().platform().sceneContentReady("MainMenu")) {
        invoke(kMainMenu, kMenuContentCheck);
        return;
    }
    world().loadScene("MainMenu");
}

}  // namespace sd
