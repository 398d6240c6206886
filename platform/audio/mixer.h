// Mixes every playing voice into the frames an audio device asks for. The desktop and web backends
// call render() from their device callbacks; the headless runner has no device and calls advance(),
// so that sounds start, loop and end at the same game times as they would be heard.
#pragma once

#include "platform/audio/voice.h"

#include <vector>

namespace sd {

class Mixer {
public:
    explicit Mixer(int outputRate = 48000, int channels = 2);

    void add(Voice* voice);  // the owner keeps the voice alive until remove()
    void remove(Voice* voice);

    // Overwrites `frames` interleaved frames of `out` with every playing, unpaused voice: resampled
    // linearly from the clip's rate, at its volume, through a limiter that turns many voices at once
    // down rather than clipping them. Moves each voice's cursor on by frames / outputRate seconds.
    void render(float* out, int frames);
    // Moves the cursors exactly as render() would, without producing samples.
    void advance(int frames);

    // Whether any voice plays now (and is not paused): what render() would make is not silence.
    bool sounding() const;
    int outputRate() const { return outputRate_; }
    int channels() const { return channels_; }

private:
    void mixVoice(const Voice& voice, float* out, int frames) const;
    void limit(float* out, int frames);
    void advanceVoice(Voice& voice, int frames) const;
    double stepOf(const Voice& voice) const;

    int outputRate_;
    int channels_;
    float releaseStep_;  // how far the limiter's gain recovers per frame
    float gain_ = 1;     // the limiter's present gain
    std::vector<Voice*> voices_;
};

}  // namespace sd
