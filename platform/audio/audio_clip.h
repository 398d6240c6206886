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
    float length() const;               // seconds
};

// A sample as the mixer hears it, in -1..1, and back (rounded, and clamped to the 16 bits).
inline float sampleValue(std::int16_t sample) { return static_cast<float>(sample) / 32768.0f; }
inline std::int16_t toSample(float value) {
    return static_cast<std::int16_t>(std::clamp(std::lround(value * 32768.0f), -32768L, 32767L));
}

// What the decoders call a file that is neither of the two formats the game ships.
inline constexpr const char* kNotAnAudioFile = "not an Ogg Vorbis or WAVE file";

// Reads an Ogg Vorbis or a RIFF WAVE (16-bit PCM) file, mixing stereo down to mono. On failure returns
// nullptr and sets *error (when given) to what is wrong: "missing", "truncated", "not an Ogg Vorbis or
// WAVE file", or the unsupported part of the format.
std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, std::string name, std::string* error);

}  // namespace sd
