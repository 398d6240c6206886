/*
 * Builds the audio tests' inputs and measures their outputs: sine waves, clips made from float
 * samples, and files that last as long as their object.
 */
#include "tests/platform/audio/audio_test_support.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace sd::test {

std::vector<float> sine(float frequency, int sampleRate, int count, float amplitude) {
    // The phase is worked out from i in double precision, so long waves don't drift.
    std::vector<float> samples(count);
    for (int i = 0; i < count; ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * frequency * i / sampleRate));
    }
    return samples;
}

TemporaryFile::TemporaryFile(const std::string& name, const std::string& bytes)
    : path_(::testing::TempDir() + "sd-audio-" + std::to_string(::getpid()) + "-" + name) {
    // The unnamed stream closes here, so the bytes are on disk before a test opens the path.
    std::ofstream(path_, std::ios::binary) << bytes;
}

TemporaryFile::~TemporaryFile() { std::remove(path_.c_str()); }

std::shared_ptr<AudioClip> makeClip(const std::vector<float>& samples, int sampleRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = sampleRate;
    for (float value : samples) clip->samples.push_back(toSample(value));
    return clip;
}

int upwardZeroCrossings(const std::vector<float>& signal) {
    int crossings = 0;
    // Landing on zero counts and leaving it does not: -1, 0, 1 is one crossing.
    for (size_t i = 1; i < signal.size(); ++i) crossings += signal[i - 1] < 0 && signal[i] >= 0;
    return crossings;
}

}  // namespace sd::test
