// Hints: a rewarded video watched to its end lights one difference not yet found on both
// pictures, until the player finds it.
#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "platform/anim/particle_system.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "progress/game_controller.h"

namespace sd {

namespace {
void light(SceneObject* hint) {
    if (!hint) return;
    hint->setActive(true);
    if (auto* effect = hint->get<ParticleSystem>()) effect->play(true);
}
}  // namespace

// The button shows only while a video is ready to pay for the hint; asked every frame.
void GamePlay::ShowHideHintButton() {
    SceneObject* button = canvas ? canvas->find("TopPanel/Hint") : nullptr;
    if (!button) return;
    button->setActive(GameController::Instance && GameController::Instance->CheckForReWardedAd());
}

void GamePlay::Hint() {
    if (GameController::Instance) GameController::Instance->ShowRewardedAd();
}

// The lowest difference whose area still takes taps (found areas stop taking them) and shows no
// hint yet; one per video.
void GamePlay::showHint() {
    for (std::size_t i = 0; i < topMarks.size(); ++i) {
        SceneObject* area = topMarks[i].get();
        auto* image = area ? area->get<Image>() : nullptr;
        SceneObject* hint = area ? area->findChild("Hint") : nullptr;
        if (!image || !image->raycastTarget || !hint || hint->activeSelf()) continue;
        if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
        light(hint);
        light(i < bottomMarks.size() && bottomMarks[i] ? bottomMarks[i]->findChild("Hint") : nullptr);
        return;
    }
}

}  // namespace sd
