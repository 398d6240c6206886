// The game's sound clips, named after the sound fields that play them.
#pragma once

#include <string>
#include <vector>

namespace sd::assets::audio {

struct Clip {
    std::string name;
    std::vector<float> samples;  // mono at kSampleRate
    float quality;               // Vorbis quality the clip is encoded at
};

// The short effects, each peak-normalised to the same level.
std::vector<Clip> soundEffects();

// The menu music: a loop whose last sample runs on into its first.
Clip introMusic();

}  // namespace sd::assets::audio
