#include "gameplay/missed_differences.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "gameplay/game_play.h"
#include "platform/anim/animator.h"
#include "platform/scene/object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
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
        board->showWholePictures();
        for (std::size_t k = 0; k < board->topMarks.size(); ++k) {
            SceneObject* top = board->topMarks[k].get();
            auto* animator = top ? top->get<Animator>() : nullptr;
            if (!animator || animator->enabled()) continue;
            ring(top);
            if (k < board->bottomMarks.size()) ring(board->bottomMarks[k].get());
        }
        dimTopBar(*board);
    }
    if (SceneObject* line = object().findChild(kTapToContinue)) {
        line->setActive(true);
        if (auto* board = world().findObjectOfType<GamePlay>()) placeInFreeSpace(*line, *board);
    }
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

namespace {
// The line shrinks into a low band down to this share of its size, which keeps it readable.
constexpr float kSmallestLineScale = 0.7f;

// The top bar's own panel, which the line may cover: what it shows stands on it.
constexpr const char* kTopBarPanel = "Bar";

// The screen rectangles of everything the top bar shows on its panel.
void shownOnTopBar(const SceneObject& object, std::vector<Rect>& rects) {
    if (!object.activeSelf() || object.name() == kTopBarPanel) return;
    if (object.get<Graphic>() && object.rect()) rects.push_back(object.rect()->screenRect());
    for (auto& child : object.children()) shownOnTopBar(*child, rects);
}
}  // namespace

// The line goes where it covers nothing the player is looking at: in the tallest band of the
// screen, across the line's width, that neither picture, no ring and nothing on the top bar takes.
void MissedDifferences::placeInFreeSpace(SceneObject& line, const GamePlay& board) {
    RectTransform* rect = line.rect();
    if (!rect) return;
    line.setLocalScale(Vec3::all(1));
    // The room is the panel that keeps the screen's content clear of a notch, which holds the pop-up.
    const SceneObject* holder = object().parent();
    Rect label = rect->screenRect();
    Rect room = holder && holder->rect() ? holder->rect()->screenRect() : world().screen().safeArea;
    if (label.height <= 0) return;
    // What is in the way across the line's width: the pictures and the rings, which the line must
    // not cover, and what the top bar shows, which it had better not.
    struct Span {
        float low, high;
        bool picture;
    };
    std::vector<Span> spans;
    auto add = [&](const Rect& r, bool picture) {
        if (r.x < label.x + label.width && r.x + r.width > label.x)
            spans.push_back({r.y, r.y + r.height, picture});
    };
    for (const ObjectRef* picture : {&board.topObject, &board.bottomObject})
        if (*picture && (*picture)->rect()) add((*picture)->rect()->screenRect(), true);
    for (const ObjectRef& ring : rings_)
        if (ring && ring->rect()) add(ring->rect()->screenRect(), true);
    std::vector<Rect> onTheBar;
    if (board.topPanel) shownOnTopBar(*board.topPanel, onTheBar);
    for (const Rect& r : onTheBar) add(r, false);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.low < b.low; });
    // The tallest gap between them, and whether a picture bounds it below or above.
    struct Gap {
        float low, high;
        bool pictureBelow, pictureAbove;
    };
    const float top = room.y + room.height;
    Gap best{room.y, room.y, false, false};
    float low = room.y;
    bool pictureBelow = false;
    auto consider = [&](float high, bool pictureAbove) {
        if (high - low > best.high - best.low) best = {low, high, pictureBelow, pictureAbove};
    };
    for (const Span& span : spans) {
        consider(std::min(span.low, top), span.picture);
        if (span.high > low) {
            low = span.high;
            pictureBelow = span.picture;
        }
    }
    consider(top, false);
    if (best.high <= best.low) return;
    // A band lower than the line, as a turned phone leaves, takes it a little smaller; what still
    // stands out of the band does so on the side away from a picture.
    float scale = std::clamp((best.high - best.low) / label.height, kSmallestLineScale, 1.0f);
    float half = label.height * scale / 2;
    float centre = (best.low + best.high) / 2;
    if (2 * half > best.high - best.low) {
        if (best.pictureBelow && !best.pictureAbove) centre = best.low + half;
        if (best.pictureAbove && !best.pictureBelow) centre = best.high - half;
    }
    float unitsPerPixel = rect->size().y / label.height;
    Vec3 at = line.localPosition();
    line.setLocalPosition({at.x, at.y + (centre - (label.y + label.height / 2)) * unitsPerPixel, at.z});
    line.setLocalScale(Vec3::all(scale));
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
