// The game's sound on an SDL audio device. After each frame the backend renders that frame's worth of
// samples from the world's mixer and queues them, paced by an AudioPacer.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/audio/mixer.h"
#include "platform/backends/common/audio_pacer.h"

namespace sd {

class AudioOutput {
public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device in the mixer's format (32-bit float); false, with SDL's reason in
    // `why`, when there is none.
    bool open(const Mixer& mixer, std::string& why);
    bool isOpen() const { return device_ != 0; }
    void pause(bool paused);
    // Renders and queues the sound of a frame that took `seconds` of game time.
    void feed(Mixer& mixer, double seconds);

private:
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 2;
    AudioPacer pacer_{48000};
    std::vector<float> buffer_;
};

}  // namespace sd
