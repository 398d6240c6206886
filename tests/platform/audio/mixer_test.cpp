/*
 * Checks the mixer by rendering short clips whose output can be worked out by hand, then looking
 * at the samples and at the cursor and playing flag each voice is left with. A test builds a
 * voice, hands the mixer a pointer to it and renders blocks; the mixer writes its progress back
 * into that same voice, so the voice has to stay in place while it is added. Cursors are in
 * seconds, which is why the tests write them as a frame count over 48000. Later tests cover the
 * limiter and the agreement between rendering and advancing.
 */
#include "platform/audio/mixer.h"

#include "tests/platform/audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sd {
namespace {

using test::makeClip;

// Used as the tolerance wherever an expected value such as 0.1 has no exact 16-bit form.
constexpr float kOneStep = 1.0f / 32768;  // the finest difference a clip's 16-bit samples hold

// The cursor keeps its default, so a test that wants to start elsewhere sets it afterwards. The
// voice is not heard until its address is given to a mixer.
Voice playing(std::shared_ptr<AudioClip> clip, float volume = 1, bool loop = false) {
    Voice voice;
    voice.clip = std::move(clip);
    voice.volume = volume;
    voice.loop = loop;
    voice.playing = true;
    return voice;
}

// Renders `frames` frames and returns the first channel of each.
std::vector<float> renderFirstChannel(Mixer& mixer, int frames) {
    // The filler -7 lies far outside the range of sound, so a sample that render leaves unwritten
    // shows up in the comparison instead of passing for silence.
    std::vector<float> out(static_cast<size_t>(frames) * mixer.channels(), -7.0f);
    mixer.render(out.data(), frames);
    std::vector<float> first(frames);
    // Channels are interleaved: with two of them, frame 3 starts at index 6.
    for (int i = 0; i < frames; ++i) first[i] = out[static_cast<size_t>(i) * mixer.channels()];
    return first;
}

class MixerChannels : public ::testing::TestWithParam<int> {};

TEST_P(MixerChannels, PlaysAVoiceAtItsVolumeOnEveryChannel) {
    Mixer mixer(48000, GetParam());
    // The clip's 64 samples outlast the 32 frames rendered, so the voice can't end within the
    // block. 0.4 at volume 0.5 gives 0.2.
    Voice voice = playing(makeClip(std::vector<float>(64, 0.4f), 48000), 0.5f);
    mixer.add(&voice);
    std::vector<float> out(32 * GetParam(), -7.0f);
    mixer.render(out.data(), 32);
    for (float sample : out) EXPECT_NEAR(sample, 0.2f, kOneStep);
}

INSTANTIATE_TEST_SUITE_P(Layouts, MixerChannels, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Mono" : "Stereo"; });

TEST(Mixer, AddsVoicesTogetherAndSilenceIsZero) {
    Mixer mixer;
    Voice quiet = playing(makeClip(std::vector<float>(64, 0.25f), 48000));
    Voice louder = playing(makeClip(std::vector<float>(64, -0.5f), 48000), 0.8f);
    // With no voice added the block must still be overwritten with exact zeros.
    EXPECT_EQ(renderFirstChannel(mixer, 4), std::vector<float>(4, 0.0f));
    mixer.add(&quiet);
    mixer.add(&louder);
    mixer.add(&louder);  // added once however often it is given
    // 0.25 - 0.5 * 0.8 = -0.15; had the second add of the same voice counted, the sum would be
    // -0.55.
    EXPECT_FLOAT_EQ(renderFirstChannel(mixer, 4)[0], 0.25f - 0.4f);
    mixer.remove(&quiet);
    EXPECT_FLOAT_EQ(renderFirstChannel(mixer, 4)[0], -0.4f);
    // Three blocks of 4 frames were rendered, but this voice was in the mixer for the middle one
    // alone, so it moved by 4 frames and not 8 or 12.
    EXPECT_DOUBLE_EQ(quiet.cursor, 4 / 48000.0);  // heard in one block only
}

TEST(Mixer, ResamplingKeepsTheLengthAndThePitch) {
    // As many samples as the rate, so the clip lasts one second and fills 48000 output frames.
    constexpr int kClipRate = 22050;
    Mixer mixer(48000, 2);
    Voice voice = playing(makeClip(test::sine(441, kClipRate, kClipRate, 0.5f), kClipRate));
    mixer.add(&voice);
    std::vector<float> heard;
    // The cap on frames ends the loop even if the voice never stops; the check below then reports
    // it.
    while (voice.playing && heard.size() < 60000) {
        std::vector<float> block = renderFirstChannel(mixer, 512);
        heard.insert(heard.end(), block.begin(), block.end());
    }
    EXPECT_FALSE(voice.playing);
    // 48000 / 512 is 93.75, so the voice ends inside block 94 and the rest of that block is
    // silence.
    EXPECT_EQ(heard.size(), 94u * 512);  // the block in which one second of output ends
    // Trims the silence after the end to find the last frame that sounded. A few frames of leeway
    // allow for the wave itself being close to zero there.
    size_t last = heard.size();
    while (last > 0 && heard[last - 1] == 0.0f) --last;
    EXPECT_NEAR(static_cast<double>(last), 48000, 3);
    // The wave starts on zero, which is no crossing, while its last negative half running into the
    // silence may count as one; hence the leeway of 1.
    EXPECT_NEAR(test::upwardZeroCrossings(heard), 441, 1);
}

TEST(Mixer, InterpolatesBetweenSamples) {
    Mixer mixer(48000, 1);
    // At half the output rate the cursor moves half a sample per frame: 0, 0.5, 1, 1.5, 2. Frame 1
    // thus falls midway between 0.0 and 0.4 and gives 0.2.
    Voice voice = playing(makeClip({0.0f, 0.4f, 0.8f, 0.8f}, 24000));
    mixer.add(&voice);
    std::vector<float> heard = renderFirstChannel(mixer, 5);
    std::vector<float> expected{0.0f, 0.2f, 0.4f, 0.6f, 0.8f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(heard[i], expected[i], kOneStep) << i;
}

TEST(Mixer, LoopsWrapOnTheExactSample) {
    Mixer mixer(48000, 2);
    Voice voice = playing(makeClip({0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}, 48000), 1, true);
    mixer.add(&voice);
    std::vector<float> heard;
    // None of the blocks is a multiple of the 7 samples, so the wraps fall inside blocks. The
    // block of 17 runs from sample 19 to 36 and wraps three times, at 21, 28 and 35.
    for (int block : {5, 11, 3, 17}) {
        std::vector<float> part = renderFirstChannel(mixer, block);
        heard.insert(heard.end(), part.begin(), part.end());
    }
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 0.1f * (i % 7), kOneStep) << i;
    EXPECT_TRUE(voice.playing);
    // The blocks add up to 36 frames, five whole rounds and one sample more.
    EXPECT_NEAR(voice.cursor * 48000, 36 % 7, 1e-9);
}

TEST(Mixer, AOneShotStopsAtItsEndAndRewinds) {
    Mixer mixer(48000, 1);
    Voice voice = playing(makeClip({0.5f, 0.5f, 0.5f, 0.5f}, 48000));
    mixer.add(&voice);
    // Three of the four samples are used up, so the next block holds one sample and then silence.
    std::vector<float> heard = renderFirstChannel(mixer, 3);
    EXPECT_TRUE(voice.playing);
    std::vector<float> rest = renderFirstChannel(mixer, 3);
    EXPECT_EQ(rest, (std::vector<float>{0.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(voice.playing);
    EXPECT_EQ(voice.cursor, 0.0);
    // The voice is still added and its cursor is back at 0, yet it stays silent until playing is
    // set again.
    EXPECT_EQ(renderFirstChannel(mixer, 2), std::vector<float>(2, 0.0f));
}

TEST(Mixer, PausedAndStoppedVoicesAreSilentAndKeepTheirPlace) {
    Mixer mixer;
    Voice paused = playing(makeClip(std::vector<float>(100, 0.5f), 48000));
    paused.paused = true;
    // Both voices start away from 0, so a cursor that was rewound would be noticed as well as one
    // that moved.
    paused.cursor = 10 / 48000.0;
    Voice stopped = playing(makeClip(std::vector<float>(100, 0.5f), 48000));
    stopped.playing = false;
    stopped.cursor = 20 / 48000.0;
    mixer.add(&paused);
    mixer.add(&stopped);
    EXPECT_EQ(renderFirstChannel(mixer, 16), std::vector<float>(16, 0.0f));
    // Advancing has to respect both flags just as rendering does.
    mixer.advance(16);
    EXPECT_EQ(paused.cursor, 10 / 48000.0);
    EXPECT_EQ(stopped.cursor, 20 / 48000.0);

    paused.paused = false;
    renderFirstChannel(mixer, 16);
    // Resumes where it was paused: 10 + 16 = 26 frames.
    EXPECT_DOUBLE_EQ(paused.cursor, 26 / 48000.0);
}

TEST(Mixer, AVoiceWithoutSamplesEndsAtOnceUnlessItLoops) {
    Mixer mixer;
    Voice noClip = playing(nullptr);
    Voice emptyLoop = playing(makeClip({}, 48000), 1, true);
    mixer.add(&noClip);
    mixer.add(&emptyLoop);
    EXPECT_EQ(renderFirstChannel(mixer, 8), std::vector<float>(8, 0.0f));
    EXPECT_FALSE(noClip.playing);
    // An empty loop has no end to reach, so it goes on playing silently, and the render must still
    // return.
    EXPECT_TRUE(emptyLoop.playing);
}

// Six loud voices at once: the limiter turns the mix down to below full scale and holds the gain
// steady, so the wave keeps its shape instead of being squared off.
TEST(Mixer, ManyLoudVoicesAreTurnedDownNotClipped) {
    auto tone = makeClip(test::sine(441, 48000, 48000, 0.8f), 48000);
    // The six voices share one clip, and equal cursors make their waves add up to a peak of 6 *
    // 0.8 = 4.8.
    std::vector<Voice> voices(6, playing(tone));
    Mixer mixer(48000, 2);
    for (Voice& voice : voices) mixer.add(&voice);
    std::vector<float> heard = renderFirstChannel(mixer, 4800);
    float loudest = 0;
    for (float sample : heard) loudest = std::max(loudest, std::fabs(sample));
    EXPECT_LE(loudest, 0.95f + 1e-6f);
    // The lower bound shows that the mix is held just under the limit and not simply made quiet.
    EXPECT_GT(loudest, 0.9f);

    // Past the first peak the output is the input scaled by one gain, to within 2% of full scale; a
    // clipped wave would be off by half of it.
    std::vector<float> input = test::sine(441, 48000, 4800, 6 * 0.8f);
    // Frame 1000 is 9.1875 periods in, close to a peak, so the division is by about 4.4 and not by
    // something near zero. The 200 frames compared cover nearly two periods.
    float gain = heard[1000] / input[1000];
    for (int i = 1000; i < 1200; ++i) EXPECT_NEAR(heard[i], input[i] * gain, 0.02f) << i;
}

TEST(Mixer, TheLimiterLetsGoOnceTheMixIsQuietAgain) {
    Mixer mixer(48000, 1);
    Voice loud = playing(makeClip(std::vector<float>(480, 1.0f), 48000), 1, true);
    // The mixer is given the copies in this vector, not the voice they were made from.
    std::vector<Voice> pile(4, loud);
    for (Voice& voice : pile) mixer.add(&voice);
    // Four voices at full scale sum to 4, so the gain has to fall to about 0.24 to give 0.95.
    EXPECT_NEAR(renderFirstChannel(mixer, 480).back(), 0.95f, 1e-5f);
    for (Voice& voice : pile) mixer.remove(&voice);
    Voice quiet = playing(makeClip(std::vector<float>(48000, 0.5f), 48000));
    mixer.add(&quiet);
    std::vector<float> heard = renderFirstChannel(mixer, 48000);
    // The gain is still low when the quiet voice begins: 0.5 * 0.24 is about 0.12. A gain reset at
    // once would give 0.5.
    EXPECT_LT(heard.front(), 0.2f);
    EXPECT_NEAR(heard.back(), 0.5f, 0.005f);  // back to full gain within a second
}

TEST(Mixer, LimitsNegativePeaksAlike) {
    Mixer mixer(48000, 1);
    Voice down = playing(makeClip(std::vector<float>(4, -1.0f), 48000), 1);
    std::vector<Voice> pile(3, down);
    for (Voice& voice : pile) mixer.add(&voice);
    // The three voices sum to -3 and the very first frame is already held at the limit, so there
    // is no delay before the gain drops.
    EXPECT_FLOAT_EQ(renderFirstChannel(mixer, 1)[0], -0.95f);
}

// The headless runner advances instead of rendering; sounds must end at the same moments there.
TEST(Mixer, AdvanceMovesCursorsExactlyAsRenderDoes) {
    auto music = makeClip(test::sine(220, 22050, 5000, 0.3f), 22050);
    auto click = makeClip(std::vector<float>(3000, 0.3f), 44100);
    std::vector<Voice> heard{playing(music, 1, true), playing(click), playing(music)};
    heard[2].cursor = 0.1;
    // Copied before either mixer has run, so both sets start from the same state, including the
    // cursor at 0.1.
    std::vector<Voice> silent = heard;
    Mixer rendering(48000, 2);
    Mixer advancing(48000, 2);
    for (size_t i = 0; i < heard.size(); ++i) {
        rendering.add(&heard[i]);
        advancing.add(&silent[i]);
    }
    // Room for the longest block below, 1000 frames of two channels.
    std::vector<float> out(2 * 1000);
    // The blocks add up to 7820 frames. The click lasts about 3265 of them and ends in the seventh
    // block; the music begun at 0.1 seconds has about 6084 left and ends in the tenth.
    for (int frames : {1, 480, 999, 7, 1000, 333, 1000, 1000, 1000, 1000, 1000}) {
        rendering.render(out.data(), frames);
        advancing.advance(frames);
        for (size_t i = 0; i < heard.size(); ++i) {
            // Compared exactly: cursors that differ by a rounding error could end a sound in
            // different blocks.
            EXPECT_EQ(heard[i].cursor, silent[i].cursor) << i;
            EXPECT_EQ(heard[i].playing, silent[i].playing) << i;
        }
    }
    EXPECT_TRUE(heard[0].playing);
    EXPECT_FALSE(heard[1].playing);
    EXPECT_FALSE(heard[2].playing);
}

TEST(Mixer, ANonsenseCursorStartsFromTheBeginning) {
    Mixer mixer(48000, 1);
    Voice voice = playing(makeClip({0.1f, 0.2f, 0.3f}, 48000));
    // Comparisons with NaN are false, so a plain range check could let it through to the sample
    // index.
    voice.cursor = std::nan("");
    mixer.add(&voice);
    EXPECT_NEAR(renderFirstChannel(mixer, 1)[0], 0.1f, kOneStep);
    voice.cursor = -5;
    // The three samples differ, so 0.1 proves that the first one was played again.
    EXPECT_NEAR(renderFirstChannel(mixer, 1)[0], 0.1f, kOneStep);
}

}  // namespace
}  // namespace sd
