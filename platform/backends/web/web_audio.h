// The game's sound in the browser: the backend mixes from the world's mixer after each frame, paced
// like the desktop's queue, and posts what it mixed to an AudioWorklet that plays it on the browser's
// audio thread. Browsers
// let sound start only from a touch: the context is made silent beforehand (prepare()), as making it
// is slow, and resumed at the player's first touch (or made then, if that comes first); until then
// the world moves the voices on by itself, so the music has been "playing" silently and sounds from
// where it is.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/backends/common/audio_pacer.h"

namespace sd {

class WebAudioOutput {
public:
    // Gets ready to play from the first touch; false, with the reason in `why`, when the browser has no
    // Web Audio or no AudioWorklet.
    bool open(const Mixer& mixer, std::string& why);
    bool isOpen() const { return open_; }
    // Makes the context, silent until the first touch: a tenth of a second on a slow phone, better
    // spent before that touch than inside it.
    void prepare();
    // True once the browser lets the context play and the worklet is in place.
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
