/*
 * Checks that an Ogg Vorbis file on disk becomes a mono clip with the right rate, length, pitch
 * and loudness, and that a bad file gives no clip and an exact reason. Sounds are made in memory,
 * written to a temporary file and loaded from there, then judged through the sample values the
 * mixer would get. One encoded second of a sine serves as the raw material for most of the damaged
 * files, which are cut, padded or given a false length. The false length is tried in a child
 * process, because the memory limit it needs would otherwise stay on the test process.
 */
#include "platform/audio/clip_file.h"

#include "tests/platform/audio/audio_test_support.h"
#include "tests/support/ogg_pages.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sd {
namespace {

using test::TemporaryFile;

// The temporary file goes away as this returns, so the clip has to hold its samples by then and
// cannot read them from the file later.
std::shared_ptr<AudioClip> load(const std::string& name, const std::string& bytes, std::string* error) {
    TemporaryFile file(name, bytes);
    return loadAudioClip(file.path(), name, error);
}

// ASSERT_NE cannot be used in a function that returns a value, so a failed load is reported here
// and null is still returned. Callers must check the clip before using it.
std::shared_ptr<AudioClip> loadOrFail(const std::string& name, const std::string& bytes) {
    std::string error;
    auto clip = load(name, bytes, &error);
    EXPECT_NE(clip, nullptr) << error;
    return clip;
}

// The clip's samples as the mixer hears them.
std::vector<float> heard(const AudioClip& clip) {
    std::vector<float> values;
    for (std::int16_t sample : clip.samples) values.push_back(sampleValue(sample));
    return values;
}

// Measures the distance from zero, so a negative swing counts as much as a positive one; an empty
// clip gives 0.
float peak(const AudioClip& clip) {
    float largest = 0;
    for (float value : heard(clip)) largest = std::max(largest, std::fabs(value));
    return largest;
}

TEST(LoadAudioClip, DecodesOggVorbisAtItsRateAndPitch) {
    constexpr int kRate = 22050;
    auto clip = loadOrFail("tone.ogg", test::oggFile({test::sine(441, kRate, kRate / 2, 0.5f)}, kRate));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, kRate);
    EXPECT_EQ(clip->samples.size(), static_cast<size_t>(kRate / 2));
    EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
    // 441 Hz over half a second is 220.5 periods; the integer division gives 220, so 218 to 222
    // crossings pass. A clip decoded at the wrong pitch falls outside.
    EXPECT_NEAR(test::upwardZeroCrossings(heard(*clip)), 441 / 2, 2);
    EXPECT_NEAR(peak(*clip), 0.5f, 0.05f);
}

// The left channel peaks at 0.8 and the right is silent, so their mean peaks at 0.4. Adding the
// channels, or keeping just the left, would give 0.8 and fail. The sample count must stay that of
// one channel.
TEST(LoadAudioClip, MixesStereoOggDown) {
    constexpr int kRate = 22050;
    std::vector<float> tone = test::sine(441, kRate, kRate / 4, 0.8f);
    auto clip = loadOrFail("left.ogg", test::oggFile({tone, std::vector<float>(tone.size(), 0.0f)}, kRate));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->samples.size(), tone.size());
    EXPECT_NEAR(peak(*clip), 0.4f, 0.05f);
}

// `name` becomes part of the test's name, so it has to be unique and made of letters and digits.
struct BrokenFile {
    const char* name;
    std::string bytes;
    std::string error;
};

std::string cutShort(const std::string& bytes, size_t keep) { return bytes.substr(0, keep); }

const std::string kOgg = test::oggFile({test::sine(441, 22050, 22050, 0.5f)}, 22050);

// A whole, final Ogg page whose one packet starts another codec's stream.
const std::string kOpusLikePage = std::string("OggS\0\x06", 6) + std::string(20, '\0') + "\x01\x08OpusHead";

class BrokenAudioFile : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenAudioFile, LoadsNothingAndSaysWhy) {
    std::string error;
    EXPECT_EQ(load(GetParam().name, GetParam().bytes, &error), nullptr);
    EXPECT_EQ(error, GetParam().error);
}

// Strings with zero bytes inside are given their length, since a plain literal would end at the
// first zero. The last case is padded to 1,048,577 bytes, one past 1 MB; its padding is no Ogg
// page either, so the expected message also shows that the size is reported ahead of the broken
// page.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenAudioFile,
    ::testing::Values(BrokenFile{"Empty", "", "not an Ogg Vorbis file"},
                      BrokenFile{"Text", "hello, this is not a sound\n", "not an Ogg Vorbis file"},
                      BrokenFile{"Png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                                 "not an Ogg Vorbis file"},
                      BrokenFile{"Riff", std::string("RIFF\x04\0\0\0WAVE", 12), "not an Ogg Vorbis file"},
                      BrokenFile{"OggCutInAPage", cutShort(kOgg, kOgg.size() / 2), "truncated"},
                      BrokenFile{"OggCutInAHeader", cutShort(kOgg, 20), "truncated"},
                      BrokenFile{"OggGarbageAfterPages", kOgg + "junk at the end of the file",
                                 "broken Ogg file: no page at byte " + std::to_string(kOgg.size())},
                      BrokenFile{"OggNotVorbis", kOpusLikePage, "not an Ogg Vorbis file"},
                      BrokenFile{"PastTheLargestFile", kOgg + std::string((1 << 20) + 1 - kOgg.size(), '\0'),
                                 "too large to decode (over 1 MB)"}),
    [](const ::testing::TestParamInfo<BrokenFile>& info) { return info.param.name; });

// Loads the clip in a process held to two gigabytes; exits 0 when it holds about a second.
[[noreturn]] void loadASecondInTwoGigabytes(const std::string& path) {
    // The 2 is made an rlim_t before the shift, because 2 << 30 does not fit a 32-bit int.
    constexpr rlim_t kTwoGigabytes = rlim_t{2} << 30;
    rlimit limit{kTwoGigabytes, kTwoGigabytes};
    setrlimit(RLIMIT_AS, &limit);
    std::string error;
    auto clip = loadAudioClip(path, "stated", &error);
    // The parent expects an empty stderr, so a reason printed here fails the test and appears in
    // its report.
    std::fprintf(stderr, "%s", error.c_str());
    // The size is made signed before the subtraction, which would wrap around for a clip shorter
    // than 22050 samples. Counts from 17955 to 26145 pass; a null clip exits with 1.
    std::exit(clip && std::abs(static_cast<long>(clip->samples.size()) - 22050) < 4096 ? 0 : 1);
}

// A one-second clip whose last page states a length of 2^40 samples - two terabytes at 16 bits -
// decodes to its second in a process held to two gigabytes: room is reserved for what the file
// can hold, not for what it states.
TEST(LoadAudioClip, AStatedLengthPastWhatTheFileCanHoldIsNotReserved) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
    TemporaryFile file("stated.ogg", test::withStatedLength(kOgg, std::uint64_t{1} << 40));
    EXPECT_EXIT(loadASecondInTwoGigabytes(file.path()), ::testing::ExitedWithCode(0), "^$");
}

TEST(LoadAudioClip, AMissingFileIsMissing) {
    std::string error;
    EXPECT_EQ(loadAudioClip(::testing::TempDir() + "no-such-sound.ogg", "x", &error), nullptr);
    EXPECT_EQ(error, "missing");
}

TEST(LoadAudioClip, TheErrorIsOptional) {
    EXPECT_EQ(loadAudioClip("/no/such/sound.wav", "x", nullptr), nullptr);
}

// 11025 samples at 22050 a second last 0.5 s. A rate of 0 must give a length of 0, not the
// infinity that dividing by it would.
TEST(AudioClip, LengthIsSamplesOverRate) {
    EXPECT_FLOAT_EQ(test::makeClip(std::vector<float>(11025), 22050)->length(), 0.5f);
    EXPECT_FLOAT_EQ(test::makeClip(std::vector<float>(10), 0)->length(), 0.0f);
}

}  // namespace
}  // namespace sd
