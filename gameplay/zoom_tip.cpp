#include "gameplay/zoom_tip.h"

#include "gameplay/game_play.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/store/preference_store.h"
#include "platform/ui/text.h"
#include "progress/game_controller.h"

namespace sd {

// On the first numbered level only (not the puzzle of the day), for a player who has not yet
// zoomed or found there.
bool ZoomTip::wanted() const {
    const GameController* controller = GameController::Instance;
    return controller && controller->GetLevelNo() == 1 && !controller->dailyLevel() &&
           world().prefs().getInt(kSeenKey, 0) == 0;
}

// Decided before the level's first frame is drawn, so an unwanted tip never shows.
void ZoomTip::start() {
    if (!wanted()) {
        object().setActive(false);
        return;
    }
    if (SceneObject* label = object().findChild(kLabel))
        if (auto* text = label->get<Text>()) text->text = world().platform().touchScreen() ? kPinch : kScroll;
}

void ZoomTip::update() {
    const auto* board = world().findObjectOfType<GamePlay>();
    if (!board) return;
    bool zoomed = board->viewGoal().zoom > PictureView::kLeastZoom;
    if (board->found > 0 || zoomed) {
        world().prefs().setInt(kSeenKey, 1);
        world().prefs().save();
        object().setActive(false);
    } else if (board->levelEnded()) {
        object().setActive(false);
    }
}

}  // namespace sd
