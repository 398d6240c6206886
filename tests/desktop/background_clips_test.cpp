/*
 * Checks how sounds decoded in the background are handed over: stillComing asks for a decode,
 * arrived reports one that is done, and take gives the clip or its error. The first test joins the
 * clips to Resources and follows one held clip from silence to sound; the others call the clips
 * directly. A decode takes an unknown time, so each test polls for the arrival before it looks at
 * the result.
 */
#include "platform/backends/desktop/background_clips.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/content/resources.h"
#include "platform/testing/recording_log.h"
#include "tests/support/ogg_file.h"

namespace sd {
namespace {

// A content folder of two sounds: half a second of silence at 8000 Hz, and a file that is no sound.
class BackgroundClipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(root_ + "/audio");
        // Each stream is a temporary that closes at the end of its statement, so the bytes are
        // written before a test reads them. Half a second at 8000 Hz makes the 4000 samples
        // expected below.
        std::ofstream(root_ + "/audio/tone.ogg", std::ios::binary) << test::silentOgg(0.5f);
        std::ofstream(root_ + "/audio/broken.ogg", std::ios::binary) << "not a sound at all";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    // Waits (a few seconds at most) for the next decode to be done.
    static bool arrives(BackgroundClips& clips) {
        // The deadline turns a decode that never finishes into a failed test instead of a hang.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (clips.arrived()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    std::string root_ = ::testing::TempDir() + "sd-clips-" + std::to_string(::getpid());
};

TEST_F(BackgroundClipsTest, AClipHeldIsSilentUntilItsDecodeArrivesThenTheSameClipSounds) {
    BackgroundClips clips(root_);
    RecordingLog log;
    MediaSource media;
    // The lambdas hold clips by reference, so clips is declared before resources and outlives it.
    media.clip = [&clips](const std::string& name, std::string* error) { return clips.take(name, error); };
    Resources resources(root_, media, log);
    resources.setStillComing([&clips](const std::string& file) { return clips.stillComing(file); });

    ClipRef held = resources.clip("tone");
    ASSERT_NE(held, nullptr);
    EXPECT_TRUE(held->samples.empty()) << "handed over before its decode was asked for";
    ASSERT_TRUE(arrives(clips));
    EXPECT_FALSE(clips.stillComing("audio/tone.ogg"));
    // Fills the clip object already handed out, so whoever holds it gets the sound without asking
    // again.
    resources.contentArrived();
    EXPECT_EQ(held->samples.size(), 4000u);
    EXPECT_EQ(held->sampleRate, 8000);
    EXPECT_EQ(resources.clip("tone"), held);
    EXPECT_FALSE(clips.arrived()) << "one decode, one arrival";
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(BackgroundClipsTest, ABrokenFileArrivesAsItsErrorAndOtherFilesAreNeverComing) {
    BackgroundClips clips(root_);
    EXPECT_TRUE(clips.stillComing("audio/broken.ogg"));
    EXPECT_TRUE(clips.stillComing("audio/broken.ogg")) << "asked again while it decodes";
    ASSERT_TRUE(arrives(clips));
    // A failed decode also ends the wait; its error is kept until take asks for it.
    EXPECT_FALSE(clips.stillComing("audio/broken.ogg"));
    std::string error;
    EXPECT_EQ(clips.take("broken", &error), nullptr);
    EXPECT_NE(error.find("not an Ogg Vorbis file"), std::string::npos) << error;
    // Wrong folder, empty name or wrong extension: none of these is a sound that could be queued.
    for (const char* file : {"sprites/UI/title.png", "audio/.ogg", "audio/tone.json", "fonts/tone.ogg"})
        EXPECT_FALSE(clips.stillComing(file)) << file;
}

TEST_F(BackgroundClipsTest, AClipNeverQueuedOrTakenAlreadyIsDecodedAtOnce) {
    BackgroundClips clips(root_);
    std::string error;
    std::shared_ptr<AudioClip> clip = clips.take("tone", &error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->samples.size(), 4000u);
    // The take above left nothing behind for this file, so it can still be queued. The next take
    // uses up that decode, and the one after it has to decode afresh.
    EXPECT_TRUE(clips.stillComing("audio/tone.ogg"));
    ASSERT_TRUE(arrives(clips));
    EXPECT_NE(clips.take("tone", &error), nullptr);
    std::shared_ptr<AudioClip> again = clips.take("tone", &error);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(again->samples.size(), 4000u);
    EXPECT_EQ(clips.take("missing", &error), nullptr);
    EXPECT_NE(error.find("missing.ogg"), std::string::npos) << error;
}

}  // namespace
}  // namespace sd
