/*
 * Checks how AudioPacer turns a frame's elapsed time and the length of the output queue into a
 * number of sample frames to render, and whether to queue them. A queue between the two marks gets
 * just the elapsed time, a low one is filled to the target, and one beyond the high mark gets
 * nothing.
 */
#include "platform/backends/desktop/sdl_audio.h"

#include <gtest/gtest.h>

namespace sd {
namespace {

constexpr int kRate = 48000;
constexpr int kSteadyQueue = 3000;  // 62.5 ms: between the low and the high marks

TEST(AudioPacer, RendersEachFramesElapsedTimeAtTheOutputRate) {
    AudioPacer pacer(kRate);
    AudioPacer::Step step = pacer.next(1.0 / 60, kSteadyQueue);
    EXPECT_EQ(step.frames, 800);
    EXPECT_TRUE(step.queue);
}

TEST(AudioPacer, CarriesTheFractionOfASampleFrameSoNoTimeIsLost) {
    AudioPacer pacer(kRate);
    int total = 0;
    // Dropping the fraction each time would give 144 x 333 = 47952, 48 short of a second.
    for (int i = 0; i < 144; ++i) total += pacer.next(1.0 / 144, kSteadyQueue).frames;  // 333.33 each
    EXPECT_EQ(total, kRate);
}

TEST(AudioPacer, FillsAnEmptyQueueUpToTheTargetAtTheStart) {
    AudioPacer pacer(kRate);
    EXPECT_EQ(pacer.next(1.0 / 60, 0).frames, static_cast<int>(AudioPacer::kTarget * kRate));
}

TEST(AudioPacer, TopsUpAQueueRunningLowAfterAStall) {
    AudioPacer pacer(kRate);
    int low = static_cast<int>(AudioPacer::kLow * kRate);
    // The frame's own 800 would leave the queue 100 short of the low mark, so the pacer renders up
    // to the target instead.
    EXPECT_EQ(pacer.next(1.0 / 60, low - 900).frames,
              static_cast<int>(AudioPacer::kTarget * kRate) - (low - 900));
    // A long (clamped) frame renders its own time, already past the low mark.
    EXPECT_EQ(pacer.next(0.1, 0).frames, 4800);
}

TEST(AudioPacer, DropsWhatItRendersWhileTheQueueIsTooFarAhead) {
    AudioPacer pacer(kRate);
    int high = static_cast<int>(AudioPacer::kHigh * kRate);
    AudioPacer::Step over = pacer.next(1.0 / 60, high + 1);
    EXPECT_EQ(over.frames, 800);  // the voices still move on with the game
    EXPECT_FALSE(over.queue);
    EXPECT_TRUE(pacer.next(1.0 / 60, high).queue);
}

TEST(AudioPacer, ANegativeOrZeroTimeRendersNothingOnAFullQueue) {
    AudioPacer pacer(kRate);
    EXPECT_EQ(pacer.next(0, kSteadyQueue).frames, 0);
    EXPECT_EQ(pacer.next(-1, kSteadyQueue).frames, 0);
}

}  // namespace
}  // namespace sd
