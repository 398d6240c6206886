// A recorded sound, decoded once when its scene's resources are loaded and then shared by every
// voice that plays it. The game's sounds are short effects and music loops, so a clip is simply
// all of its samples in memory, in mono: the game never places sounds left or right.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sd {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;  // mono, -1..1
    float length() const;        // seconds
};

// What the decoders call a file that is neither of the two formats the game ships.
inline constexpr const char* kNotAnAudioFile = "not an Ogg Vorbis or WAVE file";

// Reads an Ogg Vorbis or a RIFF WAVE (16-bit PCM) file, mixing stereo down to mono. On failure returns
// nullptr and sets *error (when given) to what is wrong: "missing", "truncated", "not an Ogg Vorbis or
// WAVE file", or the unsupported part of the format.
std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, std::string name, std::string* error);

}  // namespace sd
