// What the player does on the board. A press is judged when the finger lifts: one that stayed within
// the tap slop and alone is a tap, anything else a gesture (a pinch, a pan) that is never a find nor
// a miss. A tap on a difference finds it (the board clicks the area's button), a tap on either
// picture that lands on no UI element is a wrong tap that costs time, and a tap anywhere else is no
// guess at all. A miss is charged once the double-tap window has passed without a second tap: two
// quick taps in one place are a zoom, not two misses.
#include "audio/sound_manager.h"
#include "effects/tween.h"
#include "gameplay/game_play.h"
#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
constexpr float kTrailZ = -10;
constexpr float kWrongSignZ = -2;
constexpr float kTrailSeconds = 0.6f;
constexpr float kWrongSignLife = 2;
// The penalty by the clock: how long it shows and how far it rises meanwhile, canvas units.
constexpr float kPenaltySeconds = 1.2f;
constexpr float kPenaltyRise = 40;
constexpr float kLevelCompletedScreenDelay = 2;
constexpr float kPulseDelay = 0.6f;
constexpr float kPulseStep = 0.15f;
bool covers(const ObjectRef& obj, Vec2 screenPoint) {
    return obj && obj->activeInHierarchy() && obj->rect() && obj->rect()->screenRect().contains(screenPoint);
}

// An area lies only where its picture's frame shows it: zoomed, one may reach past its frame, over
// the other picture, where it is clipped away.
bool shownAt(const ObjectRef& area, Vec2 screenPoint) {
    SceneObject* picture = area ? area->parent() : nullptr;
    return covers(area, screenPoint) && picture && covers(picture->ref(), screenPoint);
}

// A found difference is one whose top area's animation runs.
bool isFound(const ObjectRef& area) {
    auto* animator = area ? area->get<Animator>() : nullptr;
    return animator && animator->enabled();
}

void fireTrigger(const ObjectRef& area, const char* trigger) {
    if (auto* animator = area ? area->get<Animator>() : nullptr) animator->setTrigger(trigger);
}

void markFound(const ObjectRef& area) {
    if (auto* animator = area ? area->get<Animator>() : nullptr) animator->setEnabled(true);
    fireTrigger(area, "enter");
}

void hideHint(const ObjectRef& area) {
    if (SceneObject* hint = area ? area->findChild("Hint") : nullptr) hint->setActive(false);
}

// A copy of a template, put under the canvas at a local position of the canvas.
SceneObject* placeCopy(World& world, const ObjectRef& templateObject, const ObjectRef& canvas, Vec3 at) {
    if (!templateObject || !canvas) return nullptr;
    SceneObject* copy = world.instantiate(*templateObject);
    copy->setLocalPosition(at);
    copy->setParent(canvas.get());
    return copy;
}
}  // namespace

namespace {
constexpr float kDoubleTapReach = 3;  // tap slops between the two taps of a double tap
}  // namespace

void GamePlay::update() {
    followScreenShape();
    ShowHideHintButton();
    ShowHideMoreTimeButton();
    followPointer();
    chargePendingMiss();
    easeView();
    applyView();
    // An easing view moves on with every frame, and a miss waits on the clock to be charged.
    if (!(view_ == viewGoal_) || firstTap_) world().requestNextFrame();
}

// A press that comes down on a picture may grow into a pinch or a pan; any press may end as a tap.
void GamePlay::followPointer() {
    const PointerState& pointer = world().pointer();
    if (!canvas || !canvas->rect()) return;
    Vec2 pressedAt = pointer.pressPosition.value_or(pointer.position);
    if (pointer.wheel != 0) wheelAt(pointer.position, pointer.wheel);
    if (pointer.wentDown) {
        SceneObject* picture = pictureUnder(pressedAt);
        press_ = {picture ? picture->ref() : ObjectRef(), pressedAt, pointer.second};
    }
    float slop = tapSlop(world().screen());
    if (press_.picture && !pointer.taken && (pointer.held || pointer.wentUp) && !pointer.isTap(slop))
        gestureStep(pointer);
    press_.last = pointer.position;
    press_.lastSecond = pointer.second;
    if (pointer.wentUp && pointer.isTap(slop)) judgeTap(pressedAt, pointer.position);
}

// Where the finger came down decides; a tap that finds nothing there but lifts on a difference still
// finds it. The second tap of a double tap is neither a find nor a miss, and forgives the first's miss.
void GamePlay::judgeTap(Vec2 pressedAt, Vec2 liftedAt) {
    double now = world().time();
    float reach = kDoubleTapReach * tapSlop(world().screen());
    if (firstTap_ && now - firstTap_->time <= kDoubleTapSeconds &&
        (pressedAt - firstTap_->at).length() <= reach) {
        firstTap_.reset();
        toggleZoomAt(pressedAt);
        return;
    }
    chargePendingMiss();
    if (findAt(pressedAt) || findAt(liftedAt)) {
        firstTap_.reset();
        return;
    }
    if (!pictureUnder(pressedAt)) return;
    firstTap_ = FirstTap{pressedAt, now, {}};
    if (raycast(world(), pressedAt).empty() && isGuessAt(pressedAt))
        firstTap_->miss = canvas->rect()->screenPointToLocalPoint(pressedAt);
}

// A difference area under the point (or its mark, once found) takes the tap as its click.
bool GamePlay::findAt(Vec2 screenPoint) {
    Button* button = buttonUnder(world(), screenPoint);
    if (!button || !button->clickedByOwner || !button->interactable) return false;
    for (const std::vector<ObjectRef>* areas : {&topMarks, &bottomMarks})
        for (const ObjectRef& area : *areas)
            if (area.get() == &button->object()) {
                button->click();
                return true;
            }
    return false;
}

// The first tap's miss, once no second tap can make the two a double tap.
void GamePlay::chargePendingMiss() {
    if (!firstTap_ || world().time() - firstTap_->time < kDoubleTapSeconds) return;
    std::optional<Vec2> miss = firstTap_->miss;
    firstTap_.reset();
    if (miss) wrongTap(*miss);
}

// Only a picture is guessed at: the band above them, the frame between them and the edges around
// them are not. A difference area is never a wrong guess either, even one no longer taking taps:
// when press and release come in one frame, the release has found the difference, and turned its
// area off, before this step looks at the press.
bool GamePlay::isGuessAt(Vec2 screenPoint) const {
    if (!covers(topObject, screenPoint) && !covers(bottomObject, screenPoint)) return false;
    for (const std::vector<ObjectRef>* areas : {&topMarks, &bottomMarks})
        for (const ObjectRef& area : *areas)
            if (shownAt(area, screenPoint)) return false;
    return true;
}

bool GamePlay::IsPointerOverUIObject() const { return isPointerOverUI(world()); }

// What a wrong tap cost, by the clock: it rises a little and fades; a newer one takes its place.
Routine GamePlay::ShowPenalty(int shown) {
    SceneObject* label = penaltyText.get();
    auto* text = label ? label->get<Text>() : nullptr;
    if (!text) co_return;
    ObjectRef ref = penaltyText;
    Vec3 at = penaltyAt_;
    label->setActive(true);
    text->text = "\u2212" + std::to_string(kWrongTapPenalty);
    for (float t = 0; t < kPenaltySeconds; t += deltaTime()) {
        if (!ref || shown != penaltiesShown_) co_return;
        float done = t / kPenaltySeconds;
        ref->setLocalPosition({at.x, at.y + kPenaltyRise * done, at.z});
        if (auto* shownText = ref->get<Text>()) shownText->color.a = done < 0.5f ? 1 : 2 * (1 - done);
        co_await nextFrame();
    }
    if (!ref || shown != penaltiesShown_) co_return;
    ref->setLocalPosition(at);
    ref->setActive(false);
}

// The picture a press at the point belongs to: one whose frame holds it, with nothing over it there
// but what lies on the pictures (their areas and marks); none under a pop-up or off the pictures.
SceneObject* GamePlay::pictureUnder(Vec2 screenPoint) const {
    for (const ObjectRef* picture : {&topObject, &bottomObject}) {
        if (!covers(*picture, screenPoint)) continue;
        std::vector<Graphic*> hits = raycast(world(), screenPoint);
        if (hits.empty()) return picture->get();
        for (SceneObject* o = &hits.front()->object(); o; o = o->parent())
            if (o == picture->get()) return picture->get();
        return nullptr;
    }
    return nullptr;
}

// Once the fifth difference is found the board is done: a stray tap in the moments before the
// level-complete screen must neither cost time nor end the level as failed. On a relaxed board a
// wrong tap costs nothing: its sound and its sign say it missed, and that is all.
void GamePlay::wrongTap(Vec2 local) {
    if (levelCompleted()) return;
    SoundManager* sound = SoundManager::Instance;
    if (!relaxed_) {
        seconds = seconds - kWrongTapPenalty;
        world().log().info("Wrong tap: " + std::to_string(seconds) + " seconds left");
        showTime();
        startRoutine(ShowPenalty(++penaltiesShown_));
    } else {
        world().log().info("Wrong tap: no time taken, relaxed");
    }
    if (sound) sound->PlayWrongSound();
    if (seconds <= 0) {
        if (sound) sound->TimeUpSound();
        TimeCompletedPopUp();
        return;
    }
    if (SceneObject* sign = placeCopy(world(), wrongAnim, canvas, {local.x, local.y, kWrongSignZ}))
        world().remove(sign, kWrongSignLife);
    if (!relaxed_ && seconds < kFastTimerSeconds && sound) sound->TimerFastSound();
}

void GamePlay::ShowMark(int index, bool fromTopPicture) {
    if (index < 0 || index >= static_cast<int>(topMarks.size()) ||
        index >= static_cast<int>(bottomMarks.size()))
        return;
    const ObjectRef& top = topMarks[static_cast<std::size_t>(index)];
    const ObjectRef& bottom = bottomMarks[static_cast<std::size_t>(index)];
    if (isFound(top)) return;
    markCounter = markCounter + 1;
    found = found + 1;
    markFound(top);
    markFound(bottom);
    hideHint(top);
    hideHint(bottom);
    if (SoundManager::Instance) SoundManager::Instance->PlayCorrectSound();
    world().platform().announce("Found " + std::to_string(markCounter) + " of " +
                                std::to_string(TOTAL_MARKS));

    const ObjectRef& from = fromTopPicture ? top : bottom;
    float pictureY = fromTopPicture ? topObjectPositionY : bottomObjectPositionY;
    Vec3 area = from ? from->localPosition() : Vec3{};
    // Upright, the pictures sit on the middle line; side by side each has its own x, and a picture
    // drawn larger than its own units carries its areas out with it.
    SceneObject* picture = from ? from->parent() : nullptr;
    float pictureX = picture ? picture->localPosition().x : 0.0f;
    Vec3 scale = picture ? picture->localScale() : Vec3::all(1);
    Vec3 start{pictureX + area.x * scale.x, pictureY + area.y * scale.y, kTrailZ};
    SceneObject* trail = placeCopy(world(), trailParticle, canvas, start);
    // The check box is the next one in the order of finding, whichever difference this is.
    std::size_t box = static_cast<std::size_t>(markCounter - 1);
    Vec3 end = checkBoxPosition(box);
    world().log().info("Check Box position = " + toString(end));
    ObjectRef boxObject = box < checkBoxes.size() ? checkBoxes[box] : ObjectRef();
    if (trail) startRoutine(FlyToCheckBox(trail->ref(), start, end, boxObject));

    if (markCounter >= TOTAL_MARKS) {
        if (SoundManager::Instance) SoundManager::Instance->PlayGameWinSound();
        cancelInvoke();
        invoke(kShowLevelCompletedScreen, kLevelCompletedScreenDelay);
        startRoutine(ShowScaleUpDownOfMarks());
    }
}

Routine GamePlay::MoveOverSeconds(ObjectRef objectToMove, Vec3 startPos, Vec3 end, float duration) {
    return moveOver(std::move(objectToMove), startPos, end, duration);
}

// Where the box stands in the canvas's own coordinates: on the top bar's row upright, (the box's x,
// topPanelYPos); in the bar beside the pictures, one above the other.
Vec3 GamePlay::checkBoxPosition(std::size_t box) const {
    SceneObject* target = box < checkBoxes.size() ? checkBoxes[box].get() : nullptr;
    if (!target || !target->rect() || !canvas || !canvas->rect()) return {0, topPanelYPos, kTrailZ};
    Rect r = target->rect()->screenRect();
    Vec2 at = canvas->rect()->screenPointToLocalPoint({r.x + r.width / 2, r.y + r.height / 2});
    return {at.x, at.y, kTrailZ};
}

// Parented to its box, the tick goes wherever a new layout puts the box.
Routine GamePlay::FlyToCheckBox(ObjectRef trail, Vec3 startPos, Vec3 end, ObjectRef box) {
    co_await MoveOverSeconds(trail, startPos, end, kTrailSeconds);
    if (!trail || !box) co_return;
    trail->setParent(box.get());
    trail->setLocalPosition({0, 0, kTrailZ});
}

// The closing pulse, one pair of areas after another.
Routine GamePlay::ShowScaleUpDownOfMarks() {
    co_await sd::seconds(kPulseDelay);
    for (std::size_t i = 0; i < topMarks.size(); ++i) {
        fireTrigger(topMarks[i], "ScaleUpDown");
        if (i < bottomMarks.size()) fireTrigger(bottomMarks[i], "ScaleUpDown");
        co_await sd::seconds(kPulseStep);
    }
}

}  // namespace sd
