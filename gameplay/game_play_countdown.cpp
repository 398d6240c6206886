// The 120-second clock: one tick a second through the delayed call "CountDown", the display, and
// the level-failed pop-up when the time is used up. Played the relaxed way, the clock never runs:
// the display says so and no tick is ever scheduled, so the time cannot run out.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "gameplay/missed_differences.h"
#include "menus/pop_up.h"
#include "progress/game_controller.h"
#include "platform/anim/particle_system.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
constexpr float kTick = 1;
constexpr float kLevelFailedAnimDelay = 1;
// The low-time look: the display turns this colour and swells by this much in a beat this long.
const Color kHurryColour = Color::hex(0xFF6B5B);
constexpr float kBeatSwell = 0.18f;
constexpr float kBeatSeconds = 0.35f;
// What the display shows on a board with no clock.
constexpr const char* kNoClock = "--:--";
}  // namespace

// The clock runs exactly while a tick is pending; it never has two, or it would run at twice
// the speed; and never on a relaxed board, the pause's resume included.
void GamePlay::scheduleTick() {
    if (!relaxed_ && !isInvoking(kCountDown)) invoke(kCountDown, kTick);
}

void GamePlay::StartTimer() {
    if (SoundManager::Instance) SoundManager::Instance->PlayStartTimerSound();
    if (relaxed_)
        if (Text* display = timerText ? timerText->get<Text>() : nullptr) display->text = kNoClock;
    scheduleTick();
}

void GamePlay::CountDown() {
    seconds = seconds - 1;
    showTime();
    if (seconds <= 0) {
        if (SoundManager::Instance) SoundManager::Instance->TimeUpSound();
        TimeCompletedPopUp();
        return;
    }
    if (seconds == kFastTimerSeconds && SoundManager::Instance) SoundManager::Instance->TimerFastSound();
    scheduleTick();
}

// The display always tells what is left, 00:00 once the time is up, whether a tick or a penalty
// used it up; from the fast-timer threshold on it turns the warning colour and beats at every
// change, so once a second while the clock runs - unless the player asked for reduced motion, when
// the colour alone warns.
void GamePlay::showTime() {
    Text* display = timerText ? timerText->get<Text>() : nullptr;
    if (!display) return;
    int left = std::max(seconds, 0);
    display->text = formatTime(left);
    if (left > kFastTimerSeconds) return;
    display->color = kHurryColour;
    if (left > 0 && !world().platform().reducedMotion()) startRoutine(BeatClock(timerText, ++clockBeats_));
}

// One swell of the display and back; a newer beat takes over from it.
Routine GamePlay::BeatClock(ObjectRef display, int beat) {
    for (float t = 0; t < kBeatSeconds; t += deltaTime()) {
        if (!display || beat != clockBeats_) co_return;
        float swell = std::sin(t / kBeatSeconds * std::numbers::pi_v<float>);
        display->setLocalScale(Vec3::all(1 + kBeatSwell * swell));
        co_await nextFrame();
    }
    if (display && beat == clockBeats_) display->setLocalScale(Vec3::all(1));
}

// Cancels every pending delayed call of the play object, not only the tick.
void GamePlay::StopTimer() {
    if (isInvoking()) cancelInvoke();
}

void GamePlay::ResumeTimer() { scheduleTick(); }

void GamePlay::TimeCompletedPopUp() {
    cancelInvoke();
    levelEnded_ = true;
    showWholePictures();
    if (SoundManager::Instance) SoundManager::Instance->PlayGameOverSound();
    world().platform().announce("Time is up: " + std::to_string(found) + " of " +
                                std::to_string(TOTAL_MARKS) + " found");
    for (auto* ps : world().findComponents<ParticleSystem>()) world().removeComponent(ps);
    if (!LevelFailedPanel) return;
    popup::open(*LevelFailedPanel);
    if (SceneObject* stars = LevelFailedPanel->find("BG/StarAnim")) stars->setActive(false);
    if (SceneObject* failed = LevelFailedPanel->find("BG/Failed"))
        if (auto* image = failed->get<Image>()) image->color.a = 0;
    invoke(kStartLevelFailedAnim, kLevelFailedAnimDelay);
}

// ---- the second chance

// Offered once a board, from the moment the failed pop-up shows what was found, and not once the
// missed differences have been shown: more time to find what the player has seen would be no
// chance but a gift.
bool GamePlay::moreTimeOffered() const {
    if (!failedShown_ || moreTimeUsed_ || relaxed_ || levelCompleted() || !LevelFailedPanel) return false;
    auto* missed = LevelFailedPanel->get<MissedDifferences>();
    return !missed || !missed->wasShown();
}

// Asked every frame, as the hint button is: the offer shows only while a video is ready.
void GamePlay::ShowHideMoreTimeButton() {
    SceneObject* button = LevelFailedPanel ? LevelFailedPanel->find(kMoreTimeButton) : nullptr;
    if (!button) return;
    GameController* controller = GameController::Instance;
    button->setActive(moreTimeOffered() && controller && controller->CheckForReWardedAd());
}

void GamePlay::MoreTime() {
    if (moreTimeOffered() && GameController::Instance)
        GameController::Instance->ShowRewardedAdFor(GameController::Reward::MoreTime);
}

// The video was watched to its end: the pop-up goes, and the level goes on where it stopped, with
// its finds, its marks and its trails, against a clock of a minute.
void GamePlay::ResumeWithMoreTime() {
    if (!moreTimeOffered()) return;
    moreTimeUsed_ = true;
    failedShown_ = false;
    levelEnded_ = false;
    cancelInvoke();
    popup::shrink(*LevelFailedPanel);
    startRoutine(HideAfterClosing(LevelFailedPanel));
    seconds = kMoreTimeSeconds;
    if (auto* display = timerText ? timerText->get<Text>() : nullptr) display->color = timerColour_;
    showTime();
    if (SoundManager::Instance) SoundManager::Instance->PlayStartTimerSound();
    scheduleTick();
}

Routine GamePlay::HideAfterClosing(ObjectRef popUp) {
    co_await sd::seconds(popup::kCloseSeconds);
    if (popUp) popUp->setActive(false);
}

std::string GamePlay::formatTime(int remaining) {
    int m = remaining / 60;
    int s = remaining % 60;
    return "0" + std::to_string(m) + (s <= 9 ? ":0" : ":") + std::to_string(s);
}

}  // namespace sd
