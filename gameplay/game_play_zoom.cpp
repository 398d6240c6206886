// The view both pictures share: two fingers pinch them about their midpoint and one finger pans them
// while zoomed, a double tap zooms to 2.5x about the point and back, and on a desktop the wheel zooms
// about the pointer and + / - / 0 zoom in, out and back. Whatever moves the view moves everything on
// the pictures with it: the difference areas (their taps, marks, hints and rings are their
// children), and the part of each picture drawn in its frame, which clips them.
#include <cmath>

#include "gameplay/game_play.h"
#include "menus/pop_up.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene/world.h"

namespace sd {

namespace {
constexpr float kDoubleTapZoom = 2.5f;
constexpr float kWheelStep = 1.25f;  // the zoom's factor per notch of the wheel
constexpr float kKeyStep = 1.5f;
constexpr float kEaseSeconds = 0.08f;  // the time the view takes to cover about two thirds of its way

bool settledOn(const PictureView& a, const PictureView& b) {
    return std::abs(a.zoom - b.zoom) < 1e-3f && (a.centre - b.centre).length() < 0.25f;
}

// The part of the sprite a frame shows, from the sprite's top left, for a picture of `size`.
Rect uvOf(const Rect& part, Vec2 size) {
    return {(part.x + size.x / 2) / size.x, (size.y / 2 - (part.y + part.height)) / size.y,
            part.width / size.x, part.height / size.y};
}
}  // namespace

// The keys zoom what a finger could: nothing while a pop-up covers the board or once the level has
// ended, when the pictures ease back whole and stay so.
void GamePlay::ZoomIn() {
    if (!keysZoom()) return;
    viewGoal_ = viewGoal_.zoomedAbout({}, kKeyStep, pictureSize());
}
void GamePlay::ZoomOut() {
    if (!keysZoom()) return;
    viewGoal_ = viewGoal_.zoomedAbout({}, 1 / kKeyStep, pictureSize());
}
void GamePlay::ZoomReset() {
    if (keysZoom()) viewGoal_ = {};
}

bool GamePlay::keysZoom() const { return !levelEnded_ && !PopUp::anyUp(world()); }

Vec2 GamePlay::pictureSize() const {
    return topObject && topObject->rect() ? topObject->rect()->size() : Vec2{1, 1};
}

// A screen point in the frames' own units: the press's picture, or the top one, stands for both,
// as they are the same size and show the same part.
Vec2 GamePlay::frameLocal(Vec2 screenPoint) const {
    const ObjectRef& frame = press_.picture ? press_.picture : topObject;
    return frame && frame->rect() ? frame->rect()->screenPointToLocalPoint(screenPoint) : Vec2{};
}

// One frame of a gesture: a pinch scales about the fingers' midpoint and follows it; a single finger
// drags. The view follows the fingers at once, with no easing.
void GamePlay::gestureStep(const PointerState& pointer) {
    Vec2 size = pictureSize();
    if (pointer.second && press_.lastSecond) {
        Vec2 a0 = frameLocal(press_.last), b0 = frameLocal(*press_.lastSecond);
        Vec2 a1 = frameLocal(pointer.position), b1 = frameLocal(*pointer.second);
        float before = (a0 - b0).length(), after = (a1 - b1).length();
        if (before < 1 || after < 1) return;
        Vec2 from = (a0 + b0) * 0.5f, to = (a1 + b1) * 0.5f;
        view_ = view_.zoomedAbout(from, after / before, size).draggedBy(to - from, size);
    } else if (!pointer.second && !press_.lastSecond) {
        view_ = view_.draggedBy(frameLocal(pointer.position) - frameLocal(press_.last), size);
    }
    viewGoal_ = view_;
}

void GamePlay::wheelAt(Vec2 screenPoint, float steps) {
    SceneObject* picture = pictureUnder(screenPoint);
    if (!picture || !picture->rect()) return;
    Vec2 at = picture->rect()->screenPointToLocalPoint(screenPoint);
    viewGoal_ = viewGoal_.zoomedAbout(at, std::pow(kWheelStep, steps), pictureSize());
}

void GamePlay::toggleZoomAt(Vec2 screenPoint) {
    SceneObject* picture = pictureUnder(screenPoint);
    if (viewGoal_.zoom > PictureView::kLeastZoom + 1e-3f || !picture || !picture->rect()) {
        viewGoal_ = {};
        return;
    }
    Vec2 at = picture->rect()->screenPointToLocalPoint(screenPoint);
    viewGoal_ = viewGoal_.zoomedAbout(at, kDoubleTapZoom / viewGoal_.zoom, pictureSize());
}

// A difference the player is shown (its hint lit) that the zoomed view leaves wholly or partly out:
// the view eases along, at the same zoom, until it shows the difference in the middle.
void GamePlay::bringIntoView(int k) {
    std::size_t i = static_cast<std::size_t>(k);
    if (k < 0 || i >= areaHomes_.size() || i >= topMarks.size() || !topMarks[i] || !topMarks[i]->rect())
        return;
    Vec2 home = areaHomes_[i], extent = topMarks[i]->rect()->size();
    Rect shown = viewGoal_.shownPart(pictureSize());
    if (!shown.contains(home - extent * 0.5f) || !shown.contains(home + extent * 0.5f))
        viewGoal_ = PictureView{viewGoal_.zoom, home}.clamped(pictureSize());
}

// The view moves a share of its way each frame, the same share per second whatever the frame rate.
void GamePlay::easeView() {
    if (view_ == viewGoal_) return;
    float share = 1 - std::exp(-deltaTime() / kEaseSeconds);
    view_ = PictureView::between(view_, viewGoal_, share, pictureSize());
    if (settledOn(view_, viewGoal_)) view_ = viewGoal_;
}

// Both pictures show the view: each draws its part of the picture over its whole frame, and each
// area sits where the view shows its place, as large as the view makes it. Every frame: a layout
// taken mid-level (a phone turned) lays the areas out afresh.
void GamePlay::applyView() {
    if (!topObject || !bottomObject) return;
    Rect uv = uvOf(view_.shownPart(pictureSize()), pictureSize());
    for (const ObjectRef* picture : {&topObject, &bottomObject}) {
        if (auto* image = (*picture)->get<Image>()) image->uvRect = uv;
        int areas = std::min((*picture)->childCount(), static_cast<int>(areaHomes_.size()));
        for (int k = 0; k < areas; ++k) {
            SceneObject* area = (*picture)->child(k);
            Vec2 at = view_.toFrame(areaHomes_[static_cast<std::size_t>(k)]);
            area->setLocalPosition({at.x, at.y, area->localPosition().z});
            area->setLocalScale({view_.zoom, view_.zoom, area->localScale().z});
        }
    }
}

}  // namespace sd
