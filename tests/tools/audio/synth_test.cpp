/*
 * Renders single tones into tracks and judges the samples by number: summed squares show where
 * sound lies, the largest absolute value shows the level, and the vector's size shows the length.
 */
#include "audio/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sd::assets::audio {
namespace {

float energy(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += samples[i] * samples[i];
    return sum;
}

// Starts at 0.9 s and lasts 0.3 s, so on a one-second track about 0.2 s of it runs past the end.
Tone lateTone() { return Tone{0.9f, 0.3f, 440, 0, 0.5f, Wave::Sine, {0.005f, 0.05f, 0.8f, 0.05f}}; }

TEST(Track, LoopingTrackWrapsWhatRingsPastItsEnd) {
    Track loop(1.0f, true);
    loop.add(lateTone());
    EXPECT_GT(energy(loop.samples(), 0, 2205), 10.0f);

    Track once(1.0f, false);
    once.add(lateTone());
    EXPECT_EQ(energy(once.samples(), 0, 2205), 0.0f);
    EXPECT_GT(energy(once.samples(), 20000, 22050), 10.0f);
}

TEST(Track, NormalisesItsPeakToTheGivenLevel) {
    Track track(0.5f, false);
    Tone tone;
    tone.wave = Wave::Square;
    track.add(tone);
    track.normalise(-3);
    float peak = 0;
    for (float s : track.samples()) peak = std::max(peak, std::fabs(s));
    // In decibels, so -3 stands for a peak of about 0.708.
    EXPECT_NEAR(20 * std::log10(peak), -3.0f, 1e-3f);
}

TEST(Track, IsExactlyAsLongAsAsked) {
    EXPECT_EQ(Track(32.0f, true).samples().size(), 32u * kSampleRate);
    EXPECT_EQ(Track(0.1f, false).samples().size(), 2205u);
}

}  // namespace
}  // namespace sd::assets::audio
