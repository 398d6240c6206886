// A recorded sound, decoded once when its scene's resources are loaded and then shared by every
// voice that plays it. The game's sounds are short effects and music loops, so a clip is simply
// all of its samples in memory, in mono: the game never places sounds left or right. Samples are
// kept at 16 bits, the depth the sounds are made at: as floats the music alone would take 2.8 MB.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace sd {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;  // mono, full scale at -32768 and 32767
    float length() const {              // seconds
        return sampleRate > 0 ? static_cast<float>(static_cast<double>(samples.size()) / sampleRate) : 0.0f;
    }
};

// A sample as the mixer hears it, in -1..1, and back (rounded, and clamped to the 16 bits).
inline float sampleValue(std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; }
inline std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::clamp(std::lround(value * 32768.0f), -32768L, 32767L));
}

// What the decoder calls a file that is not of the format the game ships.
inline constexpr const char* kNotAnAudioFile = "not an Ogg Vorbis file";

}  // namespace sd
