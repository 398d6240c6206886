// The level carousel: five pages of six level buttons standing side by side in one row, one page in
// view. A horizontal swipe or an arrow button slides the row a page to the left or to the right at a
// fixed speed; when the target page reaches the middle every page is snapped to its exact place, the
// page dots follow, and the page is recorded with the game controller.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/base/math.h"
#include "platform/scene/object_ref.h"

namespace sd {

class ScrollPanel : public ComponentOf<ScrollPanel, Behaviour> {
public:
    static constexpr const char* kTypeName = "ScrollPanel";
    static constexpr int kPages = 5;
    static constexpr const char* kHomeButton = "HOME_BUTTON";

    ObjectRef canvas;
    ObjectRef panel1, panel2, panel3, panel4, panel5;
    ObjectRef dot1, dot2, dot3, dot4, dot5;
    bool onPanel1 = true, onPanel2 = false, onPanel3 = false, onPanel4 = false, onPanel5 = false;
    SpriteRef selectedDot;
    SpriteRef unSelectedDot;
    float parentCanvasWidth = 0;    // the page pitch, canvas units
    float panelMovementSpeed = 10;  // world units per second
    bool bSwipeLeft = false;        // a slide to the next page is under way
    bool bSwipeRight = false;       // a slide to the previous page is under way
    float y = 0;                    // the pages' height after every slide
    float minSwipeLength = 50;      // screen pixels
    Vec2 firstPressPos;
    Vec2 secondPressPos;
    Vec2 currentSwipe;
    // The arrows and the tip under the dots: at the first and the last page the arrow that leads
    // nowhere looks so and takes no press, and the last page's tip says it is the last.
    ObjectRef previousArrow, nextArrow, swipeTip;

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void start() override;
    void update() override;

    void LeftArrow();
    void RightArrow();

    // The current page, 1 to 5: the first of onPanel1 ... onPanel5 that is set (0 when none is).
    int currentPage() const;

private:
    void SetMainPage();
    void SwipeHandle();
    void SwipeLeft();
    void SwipeRight();
    bool IsPointerOverUIObject() const;

    void StartSlideToNextPage();
    void StartSlideToPreviousPage();
    void startSlide(int direction);
    void ArriveOnPage(int m, bool& slide, const char* line);
    void setCurrentPage(int n);
    void setLayout(int n, float height);
    void setDots(int n);
    void showPageEnds(int n);
    void moveRow(float dx);
    void followCanvasWidth();
    SceneObject* panel(int n) const;

    bool pressUnderPopUp_ = false;  // the last press came while a pop-up was up
    std::string swipeTipText_;      // the tip as the scene words it
    // Slides asked for while one was under way, in order, to the next page (+1) or the previous (-1).
    std::vector<int> queuedSlides_;
};

}  // namespace sd
