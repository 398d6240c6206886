// Sounds made on the spot for the audio tests: sines, Ogg Vorbis files of them (tests/support), and
// clips.
#pragma once

#include "platform/audio/audio_clip.h"
#include "tests/support/ogg_file.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sd::test {

std::vector<float> sine(float frequency, int sampleRate, int count, float amplitude);

// A file under the tests' temporary directory, removed again when the test is done with it.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& bytes);
    ~TemporaryFile();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::shared_ptr<AudioClip> makeClip(const std::vector<float>& samples, int sampleRate);

// How many times the signal crosses zero going up: once per period of a sine.
int upwardZeroCrossings(const std::vector<float>& signal);

}  // namespace sd::test
