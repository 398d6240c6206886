// Hints: a rewarded video watched to its end lights one difference not yet found on both
// pictures, until the player finds it.
#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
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

// The button is offered only while a video is ready and would pay for something: the level is
// still being played and some difference can still be lit. Asked every frame.
void GamePlay::ShowHideHintButton() {
    SceneObject* button = canvas ? canvas->find("TopPanel/Hint") : nullptr;
    if (!button) return;
    bool worthAVideo = !levelCompleted() && !levelEnded_ && differenceToHint() >= 0;
    GameController* controller = GameController::Instance;
    button->setActive(worthAVideo && controller && controller->CheckForReWardedAd());
}

void GamePlay::Hint() {
    if (GameController::Instance) GameController::Instance->ShowRewardedAd();
}

// One hint per video, on the difference differenceToHint() picks; a zoomed view follows it there.
void GamePlay::showHint() {
    int k = differenceToHint();
    if (k < 0) return;
    std::size_t i = static_cast<std::size_t>(k);
    if (SoundManager::Instance) SoundManager::Instance->PlayClickSound();
    light(topMarks[i]->findChild("Hint"));
    light(i < bottomMarks.size() && bottomMarks[i] ? bottomMarks[i]->findChild("Hint") : nullptr);
    bringIntoView(k);
}

// The lowest difference whose area still takes taps (found areas stop taking them) and shows no
// hint yet, or -1 when there is none.
int GamePlay::differenceToHint() const {
    for (std::size_t i = 0; i < topMarks.size(); ++i) {
        SceneObject* area = topMarks[i].get();
        auto* image = area ? area->get<Image>() : nullptr;
        SceneObject* hint = area ? area->findChild("Hint") : nullptr;
        if (image && image->raycastTarget && hint && !hint->activeSelf()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace sd
