#include "menus/scroll_panel.h"

#include <array>

#include "menus/pop_up.h"
#include "platform/base/log.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_dispatcher.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/scene/world.h"
#include "progress/game_controller.h"
#include "progress/level_catalogue.h"

namespace sd {

namespace {
// Pages lie this much apart beyond the canvas's width, so a page's edge never shows beside the next.
constexpr float kPageGap = 150;
// Swipes less than 30 degrees from horizontal: the unit vector's vertical part is below sin(30).
constexpr float kMaxVertical = 0.5f;
// An arrow at the end of the row, which leads nowhere, is drawn this faint.
constexpr float kDeadArrowOpacity = 0.35f;

// What an arrival logs, by the page arrived on (index 0 unused).
constexpr std::array<const char*, ScrollPanel::kPages + 1> kNextArrival = {nullptr,
                                                                           nullptr,
                                                                           "Stop Moving Set Page 2",
                                                                           "Stop Moving Set Page 3",
                                                                           "Stop Moving Set Page 4",
                                                                           "Stop Moving Set Page 5"};
// Sliding back can arrive on pages 1 to 4 only, so the entry for page 5 is null as well as the
// unused index 0.
constexpr std::array<const char*, ScrollPanel::kPages + 1> kPreviousArrival = {
    nullptr,
    "Stop Moving onPanel 1 Set Page 1",
    "Stop Moving onPanel 3 Set Page 2",
    "Stop Moving onPanel 4 Set Page 3",
    "Stop Moving onPanel 5 Set Page 4",
    nullptr};

// These tables of member pointers let the separately named fields be reached by number: page n is
// entry n - 1 in all three.
constexpr std::array<ObjectRef ScrollPanel::*, ScrollPanel::kPages> kPanels = {
    &ScrollPanel::panel1, &ScrollPanel::panel2, &ScrollPanel::panel3, &ScrollPanel::panel4,
    &ScrollPanel::panel5};
constexpr std::array<ObjectRef ScrollPanel::*, ScrollPanel::kPages> kDots = {
    &ScrollPanel::dot1, &ScrollPanel::dot2, &ScrollPanel::dot3, &ScrollPanel::dot4, &ScrollPanel::dot5};
constexpr std::array<bool ScrollPanel::*, ScrollPanel::kPages> kOnPanel = {
    &ScrollPanel::onPanel1, &ScrollPanel::onPanel2, &ScrollPanel::onPanel3, &ScrollPanel::onPanel4,
    &ScrollPanel::onPanel5};
}  // namespace

void ScrollPanel::fields(FieldVisitor& v) {
    v.visit("canvas", canvas);
    v.visit("panel1", panel1);
    v.visit("panel2", panel2);
    v.visit("panel3", panel3);
    v.visit("panel4", panel4);
    v.visit("panel5", panel5);
    v.visit("dot1", dot1);
    v.visit("dot2", dot2);
    v.visit("dot3", dot3);
    v.visit("dot4", dot4);
    v.visit("dot5", dot5);
    v.visit("onPanel1", onPanel1);
    v.visit("onPanel2", onPanel2);
    v.visit("onPanel3", onPanel3);
    v.visit("onPanel4", onPanel4);
    v.visit("onPanel5", onPanel5);
    v.visit("selectedDot", selectedDot);
    v.visit("unSelectedDot", unSelectedDot);
    v.visit("parentCanvasWidth", parentCanvasWidth);
    v.visit("panelMovementSpeed", panelMovementSpeed);
    v.visit("bSwipeLeft", bSwipeLeft);
    v.visit("bSwipeRight", bSwipeRight);
    v.visit("y", y);
    v.visit("minSwipeLength", minSwipeLength);
    v.visit("firstPressPos", firstPressPos);
    v.visit("secondPressPos", secondPressPos);
    v.visit("currentSwipe", currentSwipe);
    v.visit("previousArrow", previousArrow);
    v.visit("nextArrow", nextArrow);
    v.visit("swipeTip", swipeTip);
}

const OperationTable& ScrollPanel::operations() const {
    static const OperationTable table = OperationTable()
                                            .add("LeftArrow", &ScrollPanel::LeftArrow)
                                            .add("RightArrow", &ScrollPanel::RightArrow);
    return table;
}

// ---- set-up

void ScrollPanel::start() {
    Canvas* canvasComponent = canvas ? canvas->get<Canvas>() : nullptr;
    if (!canvasComponent || !panel(1)) {
        world().log().error("ScrollPanel on " + object().name() +
                            ": needs a canvas with a Canvas and panel1 to panel5");
        return;
    }
    canvasComponent->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    if (auto* camera = world().findObjectOfType<Camera>())
        canvasComponent->worldCamera = camera->object().ref();
    // A canvas 1080 wide gives a pitch of 1230, which puts page 2 at x = 1230 and page 3 at 2460
    // while page 1 is in view.
    parentCanvasWidth = canvas->rect()->size().x + kPageGap;
    // The height is taken from page 1 before anything moves, and every later arrival puts the
    // whole row back at it.
    y = panel(1)->localPosition().y;
    for (int k = 2; k <= kPages; ++k)
        if (SceneObject* p = panel(k))
            p->setLocalPosition({static_cast<float>(k - 1) * parentCanvasWidth, y, 0});
    SetMainPage();
}

void ScrollPanel::SetMainPage() {
    bSwipeLeft = false;
    bSwipeRight = false;
    world().log().info("Set Main Page Called");
    // Without a controller, or with a page number outside 1 to 5, the layout from start() and the
    // onPanel flags stay as they are.
    if (!GameController::Instance) return;
    int n = GameController::Instance->GetPageNo();
    if (n < 1 || n > kPages) return;
    world().log().info("Page " + std::to_string(n) + " Set");
    setCurrentPage(n);
    // Page 1 keeps the scene's own placement; the others are laid out at height 0.
    if (n != 1) setLayout(n, 0);
    setDots(n);
}

// ---- every frame

void ScrollPanel::update() {
    followCanvasWidth();
    SwipeHandle();
    if (bSwipeLeft) {
        SwipeLeft();
    } else if (bSwipeRight) {
        SwipeRight();
    }
}

// A swipe that starts or ends while a pop-up is up was made on the pop-up: the pages behind it stay.
void ScrollPanel::SwipeHandle() {
    const PointerState& pointer = world().pointer();
    if (pointer.wentDown) {
        world().log().info("Get Mouse Button Down called");
        // Remembered until the next press, because the pop-up may already be hidden when the
        // finger lifts.
        pressUnderPopUp_ = PopUp::anyUp(world());
        firstPressPos = pointer.position;
        PreferenceStore& prefs = world().prefs();
        // A press off the UI while the stored flag is set clears the flag and ends this frame's
        // handling. The press position is already recorded, so a release in a later frame is still
        // judged as a swipe.
        if (!IsPointerOverUIObject() && prefs.getInt(kHomeButton, 0) != 0) {
            world().log().info("Came from Mini Games to Main Menu");
            prefs.setInt(kHomeButton, 0);
            prefs.save();
            return;
        }
    }
    if (!pointer.wentUp || pressUnderPopUp_ || PopUp::anyUp(world())) return;
    secondPressPos = pointer.position;
    currentSwipe = secondPressPos - firstPressPos;
    float length = currentSwipe.length();
    world().log().info("Current Swipe :" + toString(currentSwipe) + "Magnitude :" + formatFloat(length));
    // Taps and small drags end here, before the vector is normalized.
    if (length < minSwipeLength) return;
    currentSwipe = currentSwipe.normalized();
    // A drag of (-120, 40) is about 126 pixels long and normalizes to (-0.95, 0.32), so it slides
    // to the next page. A drag of (-60, 60) has a vertical part of 0.71 and does nothing.
    bool nearlyHorizontal = currentSwipe.y > -kMaxVertical && currentSwipe.y < kMaxVertical;
    if (currentSwipe.x < 0 && nearlyHorizontal) {
        world().log().info("left swipe");
        StartSlideToNextPage();
    } else if (currentSwipe.x > 0 && nearlyHorizontal) {
        world().log().info("right swipe");
        StartSlideToPreviousPage();
    }
}

void ScrollPanel::SwipeLeft() {
    int p = currentPage();
    // The end checks come before panel(p + 1), which would otherwise index past the table on page
    // 5.
    if (p == 0 || p == kPages || !panel(p + 1)) return;
    // The next page starts one pitch to the right and its x falls towards 0. The test comes before
    // the move, so a step that overshoots is corrected on the following frame.
    if (panel(p + 1)->localPosition().x <= 0) {
        ArriveOnPage(p + 1, bSwipeLeft, kNextArrival[p + 1]);
        return;
    }
    if (bSwipeLeft) moveRow(-panelMovementSpeed * deltaTime());
}

void ScrollPanel::SwipeRight() {
    int p = currentPage();
    // Page 1 has no predecessor and 0 means no current page; both must stop here before panel(p -
    // 1) is looked up.
    if (p <= 1 || !panel(p - 1)) return;
    // Mirror of SwipeLeft: the previous page starts at minus one pitch and its x rises to 0.
    if (panel(p - 1)->localPosition().x >= 0) {
        ArriveOnPage(p - 1, bSwipeRight, kPreviousArrival[p - 1]);
        return;
    }
    if (bSwipeRight) moveRow(panelMovementSpeed * deltaTime());
}

void ScrollPanel::ArriveOnPage(int m, bool& slide, const char* line) {
    world().log().info(line);
    slide = false;
    setCurrentPage(m);
    setLayout(m, y);
    setDots(m);
    if (GameController::Instance) GameController::Instance->SetPageNo(m);
    if (queuedSlides_.empty()) return;
    int next = queuedSlides_.front();
    queuedSlides_.erase(queuedSlides_.begin());
    startSlide(next);
}

// ---- the arrows

// Each arrow slides wherever a swipe in its direction would; at the end of the row it is shown
// dimmed.
void ScrollPanel::LeftArrow() {
    world().log().info("Left Arrow Clicked");
    StartSlideToNextPage();
}

void ScrollPanel::RightArrow() {
    world().log().info("Right Arrow Clicked");
    StartSlideToPreviousPage();
}

// A swipe or press during a slide is kept, and the slide it asks for starts when the one under way
// arrives, so every tap of the arrows moves a page. There is no page beyond the fifth or before the
// first.
void ScrollPanel::StartSlideToNextPage() { startSlide(+1); }

void ScrollPanel::StartSlideToPreviousPage() { startSlide(-1); }

void ScrollPanel::startSlide(int direction) {
    if (bSwipeLeft || bSwipeRight) {
        if (queuedSlides_.size() < kPages - 1) queuedSlides_.push_back(direction);
        return;
    }
    int p = currentPage();
    if (direction > 0 && p >= 1 && p < kPages) bSwipeLeft = true;
    if (direction < 0 && p > 1) bSwipeRight = true;
}

bool ScrollPanel::IsPointerOverUIObject() const { return isPointerOverUI(world()); }

// ---- pages and dots

int ScrollPanel::currentPage() const {
    for (int n = 1; n <= kPages; ++n)
        if (this->*kOnPanel[n - 1]) return n;
    return 0;
}

// Writes all five flags, so exactly one is set for n from 1 to 5 and currentPage() has a single
// answer.
void ScrollPanel::setCurrentPage(int n) {
    for (int k = 1; k <= kPages; ++k) this->*kOnPanel[k - 1] = k == n;
}

// With a pitch of 1230 and n = 3, pages 1 to 5 stand at -2460, -1230, 0, 1230 and 2460.
void ScrollPanel::setLayout(int n, float height) {
    for (int k = 1; k <= kPages; ++k)
        if (SceneObject* p = panel(k))
            p->setLocalPosition({static_cast<float>(k - n) * parentCanvasWidth, height, 0});
}

void ScrollPanel::setDots(int n) {
    for (int k = 1; k <= kPages; ++k) {
        SceneObject* dot = (this->*kDots[k - 1]).get();
        if (auto* image = dot ? dot->get<Image>() : nullptr)
            image->sprite = k == n ? selectedDot : unSelectedDot;
    }
    showPageEnds(n);
}

void ScrollPanel::showPageEnds(int n) {
    auto lead = [](const ObjectRef& arrow, bool somewhere) {
        if (!arrow) return;
        if (auto* button = arrow->get<Button>()) button->interactable = somewhere;
        if (auto* image = arrow->get<Image>()) image->color.a = somewhere ? 1.0f : kDeadArrowOpacity;
    };
    lead(previousArrow, n > 1);
    lead(nextArrow, n < kPages);
    Text* tip = swipeTip ? swipeTip->get<Text>() : nullptr;
    if (!tip) return;
    if (swipeTipText_.empty()) swipeTipText_ = tip->text;  // the scene's, for the other pages
    if (n < kPages) {
        tip->text = swipeTipText_;
        return;
    }
    GameController* controller = GameController::Instance;
    if (controller) controller->GetLevelUnlocked();  // reads the store into levelUnlocked, uncapped
    bool allDone = controller && controller->levelUnlocked > levels::kCount;
    tip->text = allDone ? "All thirty found" : "The last levels";
}

// Every page takes the same step, which keeps the spacing between them constant during a slide.
void ScrollPanel::moveRow(float dx) {
    for (int k = 1; k <= kPages; ++k)
        if (SceneObject* p = panel(k)) p->translate({dx, 0, 0});
}

// A turned phone or a resized window gives the canvas another width: the pitch follows it, and the
// pages stand where they stood in pitches, at rest or sliding.
void ScrollPanel::followCanvasWidth() {
    if (!canvas || !canvas->rect() || parentCanvasWidth <= 0) return;
    float pitch = canvas->rect()->size().x + kPageGap;
    if (pitch == parentCanvasWidth) return;
    float stretch = pitch / parentCanvasWidth;
    parentCanvasWidth = pitch;
    for (int k = 1; k <= kPages; ++k)
        if (SceneObject* p = panel(k)) {
            Vec3 at = p->localPosition();
            p->setLocalPosition({at.x * stretch, at.y, at.z});
        }
}

// There is no range check: n must be 1 to 5. The result is null when that page's reference is
// unset, which callers test for.
SceneObject* ScrollPanel::panel(int n) const { return (this->*kPanels[n - 1]).get(); }

}  // namespace sd
