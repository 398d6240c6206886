// The game's sound in the browser: an AudioContext whose audio node plays from a ring buffer that
// the backend fills from the world's mixer after each frame, paced like the desktop's queue. The
// browser holds the context suspended until the player first touches the page; until then the world
// moves the voices on by itself, so the music has been "playing" silently and sounds from where it is.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/backends/common/audio_pacer.h"

namespace sd {

class WebAudioOutput {
public:
    // False, with the reason in `why`, when the browser has no audio or not at the mixer's rate.
    bool open(const Mixer& mixer, std::string& why);
    bool isOpen() const { return open_; }
    // True once the browser lets the context play.
    bool running() const;
    // Renders and queues the sound of a frame that took `seconds` of game time.
    void feed(Mixer& mixer, double seconds);
    void suspend(bool suspended);

private:
    bool open_ = false;
    int channels_ = 2;
    AudioPacer pacer_{48000};
    std::vector<float> buffer_;
};

}  // namespace sd
