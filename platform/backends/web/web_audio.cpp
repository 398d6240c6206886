/*
 * Mixes each frame's sound for the browser's audio worklet once open() has succeeded, which sets
 * the channel count and the pacer's rate that feed() relies on.
 */
#include "platform/backends/web/web_audio.h"

#include "platform/backends/web/web_js.h"

namespace sd {

bool WebAudioOutput::open(const Mixer& mixer, std::string& why) {
    if (!sdweb_audio_open(mixer.outputRate(), mixer.channels())) {
        why = "the browser has no Web Audio worklet (pages from https or localhost have one)";
        return false;
    }
    open_ = true;
    channels_ = mixer.channels();
    pacer_ = AudioPacer(mixer.outputRate());
    return true;
}

void WebAudioOutput::prepare() {
    if (open_) sdweb_audio_prepare();
}

bool WebAudioOutput::running() const { return open_ && sdweb_audio_running(); }

void WebAudioOutput::feed(Mixer& mixer, double seconds) {
    if (!running()) return;
    AudioPacer::Step step = pacer_.next(seconds, sdweb_audio_queued());
    if (step.frames <= 0) return;
    // One float a channel for each frame: 800 frames of stereo take 1600.
    buffer_.resize(static_cast<std::size_t>(step.frames) * channels_);
    mixer.render(buffer_.data(), step.frames);
    // Frames the pacer does not want queued have still been rendered, just not sent.
    if (step.queue) sdweb_audio_push(buffer_.data(), step.frames);
}

void WebAudioOutput::suspend(bool suspended) {
    if (open_) sdweb_audio_suspend(suspended ? 1 : 0);
}

}  // namespace sd
