/*
 * Opens SDL's default audio device in the mixer's own format and pushes samples into its queue,
 * with no audio callback. open() has to succeed first, since pause() and feed() do nothing without
 * a device. Each feed() tells the pacer how much is still queued and renders as many frames as it
 * answers.
 */
#include "platform/backends/desktop/sdl_audio.h"

namespace sd {

AudioOutput::~AudioOutput() {
    if (device_) SDL_CloseAudioDevice(device_);
}

bool AudioOutput::open(const Mixer& mixer, std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = mixer.outputRate();
    want.format = AUDIO_F32SYS;
    want.channels = static_cast<Uint8>(mixer.channels());
    want.samples = 1024;
    // No changes allowed: SDL converts to whatever the hardware takes, so the mixer's format holds.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!device_) {
        why = SDL_GetError();
        return false;
    }
    channels_ = mixer.channels();
    pacer_ = AudioPacer(mixer.outputRate());
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioOutput::pause(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOutput::feed(Mixer& mixer, double seconds) {
    if (!device_) return;
    const int frameBytes = channels_ * static_cast<int>(sizeof(float));
    // SDL counts queued bytes and the pacer counts frames: in stereo a frame is 2 * 4 = 8 bytes,
    // so 8192 queued bytes are 1024 frames.
    AudioPacer::Step step =
        pacer_.next(seconds, static_cast<int>(SDL_GetQueuedAudioSize(device_)) / frameBytes);
    if (step.frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(step.frames) * channels_);
    mixer.render(buffer_.data(), step.frames);
    // The samples have been rendered by now even when the pacer says not to queue them.
    if (step.queue) SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(step.frames * frameBytes));
}

}  // namespace sd
