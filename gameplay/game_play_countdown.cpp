// The 120-second clock: one tick a second through the delayed call "CountDown", the display, and
// the level-failed pop-up when the time is used up.
#include "audio/sound_manager.h"
#include "effects/coroutine_utility.h"
#include "gameplay/game_play.h"
#include "platform/anim/particle_system.h"
#include "platform/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/world.h"

namespace sd {

namespace {
constexpr float kTick = 1;
constexpr float kLevelFailedAnimDelay = 1;
constexpr int kFastTimerAt = 30;
}  // namespace

// The clock runs exactly while a tick is pending; it never has two, or it would run at twice
// the speed.
void GamePlay::scheduleTick() {
    if (!isInvoking(kCountDown)) invoke(kCountDown, kTick);
}

void GamePlay::StartTimer() {
    if (SoundManager::Instance) SoundManager::Instance->PlayStartTimerSound();
    scheduleTick();
}

void GamePlay::CountDown() {
    seconds = seconds - 1;
    if (seconds <= 0) {
        if (SoundManager::Instance) SoundManager::Instance->TimeUpSound();
        TimeCompletedPopUp();
        return;
    }
    if (Text* display = timerText ? timerText->get<Text>() : nullptr) display->text = formatTime(seconds);
    if (seconds == kFastTimerAt && SoundManager::Instance) SoundManager::Instance->TimerFastSound();
    scheduleTick();
}

// Cancels every pending delayed call of the play object, not only the tick.
void GamePlay::StopTimer() {
    if (isInvoking()) cancelInvoke();
}

void GamePlay::ResumeTimer() { scheduleTick(); }

void GamePlay::TimeCompletedPopUp() {
    cancelInvoke();
    if (SoundManager::Instance) SoundManager::Instance->PlayGameOverSound();
    for (auto* ps : world().findComponents<ParticleSystem>()) world().removeComponent(ps);
    if (!LevelFailedPanel) return;
    LevelFailedPanel->setActive(true);
    LevelFailedPanel->setAsLastSibling();
    SceneObject* bg = LevelFailedPanel->findChild("BG");
    if (bg) bg->setLocalScale(Vec3::all(0.1f));
    if (SceneObject* stars = LevelFailedPanel->find("BG/StarAnim")) stars->setActive(false);
    if (SceneObject* failed = LevelFailedPanel->find("BG/Failed"))
        if (auto* image = failed->get<Image>()) image->color.a = 0;
    if (auto* effects = world().findObjectOfType<CoroutineUtility>()) effects->PopUpOpenEffect(bg);
    invoke(kStartLevelFailedAnim, kLevelFailedAnimDelay);
}

std::string GamePlay::formatTime(int remaining) {
    int m = remaining / 60;
    int s = remaining % 60;
    return "0" + std::to_string(m) + (s <= 9 ? ":0" : ":") + std::to_string(s);
}

}  // namespace sd
