// The game's sound on an SDL audio device. After each frame the backend renders that frame's worth of
// samples from the world's mixer and queues them, so the voices move on with the game clock; the
// queue is kept a little ahead of the device (about 50 to 80 ms) so it does not run dry between frames.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/audio/mixer.h"

namespace sd {

// How many frames of sound to render after a game frame, and whether to queue them. Renders the
// frame's elapsed time at the output rate, carrying the fraction of a sample frame to the next;
// renders more when the queue would fall under kLow (after a stall, or at the start); and drops what
// it renders while the queue is above kHigh (the device fell behind), so the sound heard stays close
// to the game.
class AudioPacer {
public:
    static constexpr double kLow = 0.050, kTarget = 0.065, kHigh = 0.150;  // seconds queued

    explicit AudioPacer(int rate) : rate_(rate) {}
    struct Step {
        int frames = 0;
        bool queue = true;
    };
    Step next(double seconds, int queuedFrames);

private:
    int rate_;
    double owed_ = 0;  // sample frames due but not yet rendered, below one
};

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
