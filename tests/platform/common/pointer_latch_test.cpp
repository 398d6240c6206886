// The pointer a backend hands each frame, and whether anything happened to it since: what lets a
// browser's frame with nothing new return at once.
#include "platform/backends/common/pointer_latch.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

using Source = PointerLatch::Source;

// Press and release both come before the first takeFrame, so the latch has to keep them as events;
// `held` alone would show nothing of the tap. The position is the release's, the latest one.
// Taking the frame clears both events, so the next one does not repeat the tap.
TEST(PointerLatch, AQuickTapReachesTheFrameWithBothItsPressAndItsRelease) {
    PointerLatch latch;
    latch.press(Source::Finger, {10, 20});
    latch.release(Source::Finger, {12, 21});
    PointerState frame = latch.takeFrame();
    EXPECT_TRUE(frame.wentDown && frame.wentUp);
    EXPECT_FALSE(frame.held);
    EXPECT_EQ(frame.position, (Vec2{12, 21}));
    PointerState next = latch.takeFrame();
    EXPECT_FALSE(next.wentDown || next.wentUp || next.held);
}

// Each takeFrame sets a new starting point for the question. The finger's move counts once its
// press has given it the pointer, and its release counts although the position stays at (9, 12).
TEST(PointerLatch, TellsWhetherAnythingMovedItSinceTheLastFrame) {
    PointerLatch latch;
    EXPECT_FALSE(latch.changedSinceFrame());
    latch.move(Source::Mouse, {5, 5});
    EXPECT_TRUE(latch.changedSinceFrame()) << "a hovering mouse";
    latch.takeFrame();
    EXPECT_FALSE(latch.changedSinceFrame());
    latch.move(Source::Mouse, {5, 5});
    EXPECT_FALSE(latch.changedSinceFrame()) << "a move to where it is";
    latch.move(Source::Finger, {9, 9});
    EXPECT_FALSE(latch.changedSinceFrame()) << "a finger that does not hold the pointer";
    latch.press(Source::Finger, {9, 9});
    EXPECT_TRUE(latch.changedSinceFrame());
    latch.takeFrame();
    latch.move(Source::Finger, {9, 12});
    EXPECT_TRUE(latch.changedSinceFrame()) << "a drag";
    latch.takeFrame();
    latch.release(Source::Finger, {9, 12});
    EXPECT_TRUE(latch.changedSinceFrame());
}

}  // namespace
}  // namespace sd
