// RIFF WAVE files with 16-bit PCM samples, any number of channels averaged down to one.
#pragma once

#include "platform/audio/audio_clip.h"

#include <string>
#include <string_view>

namespace sd {

// Fills clip's rate and samples; returns what is wrong with the file, or an empty text.
std::string decodeWave(std::string_view bytes, AudioClip& clip);

}  // namespace sd
