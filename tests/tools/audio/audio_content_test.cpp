// The sounds of this build: every clip the game plays, decodable, as long as clips.json says, at
// one loudness, within the size budget, and a music loop that joins itself.
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"

namespace sd::assets {
namespace {

const std::string kAudio = std::string(SPOTDIFF_CONTENT_DIR) + "/audio/";
const char* const kClips[] = {"btnSound",   "correctSound", "wrongSound", "LevelComplete", "confettiBlast",
                              "StartTimer", "timerFast",    "timeUp",     "GameOver",      "introMusic"};

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<short> samples;

    // Peak level against 16-bit full scale: a peak of 16384 gives about -6 dB, and -32768 gives 0.
    // Without samples the logarithm of zero makes it minus infinity, so the tests check for
    // samples first.
    float peakDb() const {
        int peak = 0;
        for (short s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        return 20 * std::log10(peak / 32768.0f);
    }
};

// The decoder returns samples per channel, hence the multiplication, and a negative count on
// failure, which leaves `samples` empty. It allocates the buffer with malloc, so free() releases
// it; after a failure the pointer is still null, which free() accepts.
Decoded decode(const std::string& path) {
    Decoded d;
    short* data = nullptr;
    int count = stb_vorbis_decode_filename(path.c_str(), &d.channels, &d.rate, &data);
    if (count > 0) d.samples.assign(data, data + count * d.channels);
    std::free(data);
    return d;
}

// An unreadable table becomes an empty value, so the tests fail on their own checks of the
// entries.
JsonValue clipTable() {
    std::optional<std::string> text = readFileBytes(kAudio + "clips.json");
    return text ? JsonParser::parse(*text, 4).value : JsonValue();
}

class SoundClip : public testing::TestWithParam<const char*> {};

TEST_P(SoundClip, DecodesToTheLengthTheTableGives) {
    JsonValue entry = clipTable()[GetParam()];
    ASSERT_TRUE(entry.isObject()) << GetParam() << " is missing from clips.json";
    EXPECT_EQ(entry["file"].asString(), std::string(GetParam()) + ".ogg");
    Decoded clip = decode(kAudio + entry["file"].asString());
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_EQ(clip.channels, 1);
    EXPECT_TRUE(clip.rate == 22050 || clip.rate == 32000) << clip.rate;
    ASSERT_TRUE(entry["length"].isNumber());
    // Dividing by the rate alone is right because the clip is mono: 44100 samples at 22050 Hz last
    // 2 s. The comparison allows only a few units in the last place, so the table has to give the
    // length unrounded.
    EXPECT_DOUBLE_EQ(entry["length"].asDouble(), static_cast<double>(clip.samples.size()) / clip.rate);
}

TEST_P(SoundClip, IsAsLoudAsTheOthers) {
    Decoded clip = decode(kAudio + GetParam() + ".ogg");
    ASSERT_FALSE(clip.samples.empty());
    bool music = std::string(GetParam()) == "introMusic";
    // Compares peaks, not average loudness. Effects must peak between -3.6 and -2.4 dB, about
    // 21650 to 24860 of 32768; the music is held 2 dB lower.
    EXPECT_NEAR(clip.peakDb(), music ? -5.0f : -3.0f, 0.6f);
}

INSTANTIATE_TEST_SUITE_P(All, SoundClip, testing::ValuesIn(kClips),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

TEST(SoundClips, TableListsExactlyTheGamesClips) {
    JsonValue table = clipTable();
    // Comparing sizes is enough to rule out extra entries, since the parameterised test above
    // looks up each name in the table.
    EXPECT_EQ(table.size(), std::size(kClips));
}

TEST(SoundClips, FitTheSizeBudget) {
    std::uintmax_t total = 0;
    // file_size() throws when a clip is missing, so a lost file fails the test instead of making
    // the total smaller.
    for (const char* name : kClips) total += std::filesystem::file_size(kAudio + name + ".ogg");
    EXPECT_LE(total, 1500u * 1000u);
}

TEST(SoundClips, MusicIsALoopThatJoinsWithoutAClick) {
    Decoded music = decode(kAudio + "introMusic.ogg");
    // At 22050 Hz this is 30 s of mono sound; at 32000 Hz the same count lasts about 20.7 s.
    ASSERT_GE(music.samples.size(), 30u * 22050u);
    const std::vector<short>& s = music.samples;
    int largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    // Across the join the wave moves no more than it does between two neighbouring samples inside.
    EXPECT_LT(std::abs(s.front() - s.back()), largestStep / 4);
}

TEST(SoundClips, TickingLastsLongEnoughToFeelUrgent) {
    // Reads only the table; DecodesToTheLengthTheTableGives ties that figure to the sound itself.
    double length = clipTable()["timerFast"]["length"].asDouble();
    EXPECT_GE(length, 1.5);
    EXPECT_LE(length, 2.0);
}

}  // namespace
}  // namespace sd::assets
