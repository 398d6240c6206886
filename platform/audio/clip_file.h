// A clip from its file: the engine's own reader of the game's sound files. Native builds only: in the
// browser the page decodes the sounds.
#pragma once

#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace sd {

// Reads an Ogg Vorbis file, mixing stereo down to mono. On failure returns nullptr and sets *error
// (when given) to what is wrong: "missing", "truncated", "not an Ogg Vorbis file", or what is broken.
std::shared_ptr<AudioClip> loadAudioClip(const std::string& path, std::string name, std::string* error);

}  // namespace sd
