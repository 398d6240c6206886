#include "gameplay/missed_differences.h"

#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "platform/anim/animator.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/world.h"

namespace sd {

const OperationTable& MissedDifferences::operations() const {
    static const OperationTable table = OperationTable().add("ShowMissed", &MissedDifferences::ShowMissed);
    return table;
}

void MissedDifferences::update() {
    if (showing_ && world().pointer().wentDown) BringBack();
}

// The panel steps aside and the backdrop turns clear so both pictures show. The backdrop still
// takes every tap: a tap that reached the board could find a difference or cost time after the
// level has ended, and the next tap has to bring the pop-up back.
void MissedDifferences::ShowMissed() {
    if (showing_) return;
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    if (SceneObject* bg = object().findChild("BG")) bg->setActive(false);
    if (auto* backdrop = object().get<Image>()) {
        rootColor_ = backdrop->color;
        rootRaycastTarget_ = backdrop->raycastTarget;
        backdrop->color.a = 0;
        backdrop->raycastTarget = true;
    }
    if (auto* board = world().findObjectOfType<GamePlay>()) {
        for (std::size_t k = 0; k < board->topMarks.size(); ++k) {
            SceneObject* top = board->topMarks[k].get();
            auto* animator = top ? top->get<Animator>() : nullptr;
            if (!animator || animator->enabled()) continue;
            ring(top);
            if (k < board->bottomMarks.size()) ring(board->bottomMarks[k].get());
        }
    }
    showing_ = true;
}

void MissedDifferences::ring(SceneObject* area) {
    SceneObject* missed = area ? area->findChild(kRing) : nullptr;
    if (!missed) return;
    missed->setActive(true);
    rings_.push_back(missed->ref());
}

void MissedDifferences::BringBack() {
    for (const ObjectRef& missed : rings_)
        if (missed) missed->setActive(false);
    rings_.clear();
    if (SceneObject* bg = object().findChild("BG")) {
        bg->setActive(true);
        bg->setLocalScale(Vec3::all(1));
    }
    if (auto* backdrop = object().get<Image>()) {
        backdrop->color = rootColor_;
        backdrop->raycastTarget = rootRaycastTarget_;
    }
    showing_ = false;
}

}  // namespace sd
