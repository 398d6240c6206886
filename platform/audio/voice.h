// One sounding instance of a clip. Whoever plays it (the engine's audio players) owns it and sets
// what to play; the mixer reads it, moves its cursor and marks it stopped at the end of the clip.
#pragma once

#include "platform/audio/audio_clip.h"

#include <memory>

namespace sd {

struct Voice {
    std::shared_ptr<const AudioClip> clip;
    double cursor = 0;  // position in the clip, in seconds
    float volume = 1;   // 0..1
    bool loop = false;
    bool playing = false;  // set by the owner; the mixer clears it (and rewinds) when a non-looping clip ends
    bool paused = false;
};

}  // namespace sd
