#include "gameplay/missed_differences.h"

#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/scene/world.h"

namespace sd {

const OperationTable& MissedDifferences::operations() const {
    static const OperationTable table = OperationTable().add("ShowMissed", &MissedDifferences::ShowMissed);
    return table;
}

// A quick tap on "Show" (press and release in one frame) opened the view in this very frame: its
// press is not yet the tap that brings the pop-up back.
void MissedDifferences::update() {
    if (showing_ && world().pointer().wentDown && world().frameCount() != shownInFrame_) BringBack();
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
        dimTopBar(*board);
    }
    if (SceneObject* line = object().findChild(kTapToContinue)) line->setActive(true);
    showing_ = true;
    wasShown_ = true;
    shownInFrame_ = world().frameCount();
}

void MissedDifferences::ring(SceneObject* area) {
    SceneObject* missed = area ? area->findChild(kRing) : nullptr;
    if (!missed) return;
    missed->setActive(true);
    rings_.push_back(missed->ref());
}

// Non-interactable buttons are drawn dimmed; the backdrop keeps them from being pressed at all.
void MissedDifferences::dimTopBar(const GamePlay& board) {
    for (const char* path : {"TopPanel/Pause", "TopPanel/Hint"}) {
        SceneObject* control = board.canvas ? board.canvas->find(path) : nullptr;
        auto* button = control ? control->get<Button>() : nullptr;
        if (!button || !button->interactable) continue;
        button->interactable = false;
        dimmed_.push_back(control->ref());
    }
}

void MissedDifferences::BringBack() {
    for (const ObjectRef& missed : rings_)
        if (missed) missed->setActive(false);
    rings_.clear();
    for (const ObjectRef& control : dimmed_)
        if (auto* button = control ? control->get<Button>() : nullptr) button->interactable = true;
    dimmed_.clear();
    if (SceneObject* line = object().findChild(kTapToContinue)) line->setActive(false);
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
