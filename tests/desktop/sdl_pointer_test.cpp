/*
 * Feeds hand-made SDL events to a PointerTracker and checks the PointerState that takeFrame()
 * returns for each frame. Events gather in the tracker until takeFrame() is called, which reports
 * the presses and releases since the last call and clears them, while the held state and the
 * position carry over. Mouse, touch and window events all go through the same handle() call,
 * together with the drawable's and the window's sizes. No window is opened.
 */
#include "platform/backends/desktop/sdl_pointer.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

constexpr WindowSize kDrawable{1080, 1920};
constexpr WindowSize kWindow{540, 960};  // a high-density display: two pixels a window unit

// `which` names the mouse the event comes from: 0 stands for an ordinary one here, and
// SDL_TOUCH_MOUSEID marks the mouse events SDL makes up from touches.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL gives finger positions as fractions of the window from its top left, so they scale by the
// drawable's size alone.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class PointerTrackerTest : public ::testing::Test {
protected:
    void feed(const SDL_Event& e) { tracker.handle(e, kDrawable, kWindow); }
    PointerTracker tracker;
};

TEST_F(PointerTrackerTest, MousePositionsAreDrawablePixelsFromTheLowerLeft) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 60));
    PointerState frame = tracker.takeFrame();
    EXPECT_TRUE(frame.wentDown && frame.held && !frame.wentUp);
    // Window units double into pixels and y is turned over: 100 becomes 200, and 60 becomes 1920 -
    // 120 = 1800.
    EXPECT_EQ(frame.position, (Vec2{200, 1920 - 120}));
}

TEST_F(PointerTrackerTest, APressAndAReleaseInOneFrameBothCount) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 12, 10));
    PointerState frame = tracker.takeFrame();
    EXPECT_TRUE(frame.wentDown && frame.wentUp);
    EXPECT_FALSE(frame.held);
    // The position is the release's, the later of the two events: 12 x 2 = 24 and 1920 - 10 x 2 =
    // 1900.
    EXPECT_EQ(frame.position, (Vec2{24, 1900}));
    PointerState next = tracker.takeFrame();
    EXPECT_FALSE(next.wentDown || next.wentUp || next.held);
}

TEST_F(PointerTrackerTest, HoldingAcrossFramesGoesDownOnceAndDragsThePosition) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    tracker.takeFrame();
    feed(mouseMotion(300, 100));
    PointerState dragging = tracker.takeFrame();
    EXPECT_TRUE(dragging.held);
    EXPECT_FALSE(dragging.wentDown || dragging.wentUp);
    EXPECT_EQ(dragging.position, (Vec2{600, 1720}));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 300, 100));
    EXPECT_TRUE(tracker.takeFrame().wentUp);
}

TEST_F(PointerTrackerTest, OtherMouseButtonsAreNotThePointer) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_MIDDLE));
    EXPECT_FALSE(tracker.takeFrame().wentDown);
}

TEST_F(PointerTrackerTest, ATouchCountsOnceNotAgainAsItsSyntheticMouseEvents) {
    feed(finger(SDL_FINGERDOWN, 7, 0.25f, 0.75f));
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // The made-up press above falls on the finger's own spot, so only this motion would show in
    // the position if it were taken: it would give (1000, 920).
    feed(mouseMotion(500, 500, SDL_TOUCH_MOUSEID));
    PointerState down = tracker.takeFrame();
    EXPECT_TRUE(down.wentDown && down.held);
    // 0.25 x 1080 = 270, and (1 - 0.75) x 1920 = 480.
    EXPECT_EQ(down.position, (Vec2{270, 480}));
    feed(finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    PointerState up = tracker.takeFrame();
    EXPECT_TRUE(up.wentUp);
    EXPECT_FALSE(up.held || up.wentDown);
    EXPECT_EQ(up.position, (Vec2{540, 960}));
}

TEST_F(PointerTrackerTest, OnlyTheFirstFingerDownIsThePointer) {
    feed(finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    tracker.takeFrame();
    feed(finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    feed(finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    feed(finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    // While a finger holds the pointer, a real mouse press is ignored as well as a second finger:
    // the frame shows no new press and stays at the first finger's (108, 1728).
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    PointerState frame = tracker.takeFrame();
    EXPECT_TRUE(frame.held);
    EXPECT_FALSE(frame.wentDown || frame.wentUp);
    EXPECT_EQ(frame.position, (Vec2{108, 1728}));
    feed(finger(SDL_FINGERMOTION, 1, 0.5f, 0.0f));
    EXPECT_EQ(tracker.takeFrame().position, (Vec2{540, 1920}));
}

SDL_Event windowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

// The window losing the focus takes the press away: it is cancelled, never a release, and the release
// that comes later (on another window, or back here) is no tap either; the next press is the pointer's.
TEST_F(PointerTrackerTest, APressTheWindowLosesTheFocusUnderIsNoTap) {
    struct Case {
        const char* name;
        SDL_Event press, release;
    };
    const Case cases[] = {
        {"mouse", mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), mouseButton(SDL_MOUSEBUTTONUP, 10, 10)},
        {"finger", finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f), finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each device gets a new tracker, but both rounds and the last press share it, so a
        // cancelled press that left something behind would spoil the next one.
        PointerTracker pointer;
        for (bool sameFrame : {false, true}) {
            SCOPED_TRACE(sameFrame ? "pressed in the frame the focus went" : "held across frames");
            pointer.handle(c.press, kDrawable, kWindow);
            if (!sameFrame) {
                EXPECT_TRUE(pointer.takeFrame().wentDown);
            }
            pointer.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), kDrawable, kWindow);
            PointerState cancelled = pointer.takeFrame();
            EXPECT_TRUE(cancelled.cancelled);
            // In the round where the press and the loss share a frame, the cancel also wipes out
            // wentDown, so a press that is already lost is not reported.
            EXPECT_FALSE(cancelled.held || cancelled.wentDown || cancelled.wentUp);
            pointer.handle(c.release, kDrawable, kWindow);
            PointerState after = pointer.takeFrame();
            // The cancel is reported for one frame only, and the late release finds no press to
            // end.
            EXPECT_FALSE(after.wentUp || after.cancelled || after.held);
        }
        // With the release already swallowed, a new press must count at once.
        pointer.handle(c.press, kDrawable, kWindow);
        EXPECT_TRUE(pointer.takeFrame().wentDown);
    }
}

TEST_F(PointerTrackerTest, OtherWindowEventsLeaveAPressAsItIs) {
    feed(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10));
    tracker.takeFrame();
    // Neither event may cancel the press: the release that follows must still end it as an
    // ordinary one.
    feed(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    feed(windowEvent(SDL_WINDOWEVENT_MOVED));
    feed(mouseButton(SDL_MOUSEBUTTONUP, 10, 10));
    PointerState frame = tracker.takeFrame();
    EXPECT_TRUE(frame.wentUp);
    EXPECT_FALSE(frame.cancelled);
}

TEST_F(PointerTrackerTest, AHoveringMouseMovesThePointerWithoutPressing) {
    feed(mouseMotion(270, 480));
    PointerState frame = tracker.takeFrame();
    EXPECT_FALSE(frame.held || frame.wentDown);
    EXPECT_EQ(frame.position, (Vec2{540, 960}));
}

}  // namespace
}  // namespace sd
