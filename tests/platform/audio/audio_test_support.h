// Sounds made on the spot for the audio tests: sines, WAVE and Ogg Vorbis files of them, and clips.
#pragma once

#include "platform/audio/audio_clip.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sd::test {

std::vector<float> sine(float frequency, int sampleRate, int count, float amplitude);

struct WaveOptions {
    int sampleRate = 22050;
    int bitsPerSample = 16;
    int formatTag = 1;            // PCM
    bool listChunkFirst = false;  // an odd-sized "LIST" chunk before "fmt ", as editors write them
};
// A WAVE file of interleaved 16-bit samples, `channels` of them per frame.
std::string waveFile(const std::vector<std::int16_t>& interleaved, int channels, WaveOptions options = {});

// An Ogg Vorbis file of the given channels (one sample vector each, all the same length).
std::string oggFile(const std::vector<std::vector<float>>& channels, int sampleRate);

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
