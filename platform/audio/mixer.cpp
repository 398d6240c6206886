#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace sd {

namespace {

// The limiter keeps the loudest channel at or below the ceiling and lets the gain come back up over
// about the release time: long enough that the gain holds steady across a wave's cycles, so a pile-up
// of voices is turned down rather than clipped into a buzz.
constexpr float kLimiterCeiling = 0.95f;
constexpr double kLimiterReleaseSeconds = 0.2;

bool hasSamples(const Voice& voice) {
    return voice.clip && voice.clip->sampleRate > 0 && !voice.clip->samples.empty();
}

// Where the voice is, in samples of its clip; a cursor set to nonsense starts from the beginning.
double samplePosition(const Voice& voice) {
    double position = voice.cursor * voice.clip->sampleRate;
    return std::isfinite(position) && position > 0 ? position : 0;
}

}  // namespace

Mixer::Mixer(int outputRate, int channels)
    : outputRate_(std::max(1, outputRate)), channels_(std::max(1, channels)),
      releaseStep_(static_cast<float>(1 - std::exp(-1 / (kLimiterReleaseSeconds * outputRate_)))) {}

void Mixer::add(Voice* voice) {
    if (voice && std::find(voices_.begin(), voices_.end(), voice) == voices_.end()) voices_.push_back(voice);
}

void Mixer::remove(Voice* voice) {
    voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void Mixer::render(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * channels_, 0.0f);
    for (Voice* voice : voices_) {
        if (voice->playing && !voice->paused && hasSamples(*voice)) mixVoice(*voice, out, frames);
    }
    limit(out, frames);
    advance(frames);
}

bool Mixer::sounding() const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [](const Voice* v) { return v->playing && !v->paused; });
}

void Mixer::advance(int frames) {
    if (frames <= 0) return;
    for (Voice* voice : voices_) {
        if (voice->playing && !voice->paused) advanceVoice(*voice, frames);
    }
}

// The gain drops at once to what the loudest channel of a frame needs, so no sample ever passes the
// ceiling, and then eases back towards that need.
void Mixer::limit(float* out, int frames) {
    for (float* frame = out; frame < out + static_cast<size_t>(frames) * channels_; frame += channels_) {
        float peak = 0;
        for (int channel = 0; channel < channels_; ++channel)
            peak = std::max(peak, std::fabs(frame[channel]));
        float needed = peak > kLimiterCeiling ? kLimiterCeiling / peak : 1.0f;
        gain_ = needed < gain_ ? needed : gain_ + (needed - gain_) * releaseStep_;
        for (int channel = 0; channel < channels_; ++channel) frame[channel] *= gain_;
    }
}

// Every frame's position is worked out from the start of the block rather than summed step by
// step, so a loop wraps on the exact sample however long it plays.
void Mixer::mixVoice(const Voice& voice, float* out, int frames) const {
    float volume = std::clamp(voice.volume, 0.0f, 1.0f);
    if (!(volume > 0)) return;
    const std::vector<std::int16_t>& samples = voice.clip->samples;
    double length = static_cast<double>(samples.size());
    double step = stepOf(voice);
    double start = samplePosition(voice);
    for (int frame = 0; frame < frames; ++frame) {
        double position = start + frame * step;
        if (voice.loop) position = std::fmod(position, length);
        if (position >= length) break;
        auto index = static_cast<size_t>(position);
        float fraction = static_cast<float>(position - static_cast<double>(index));
        float here = sampleValue(samples[index]);
        float next = index + 1 < samples.size() ? sampleValue(samples[index + 1])
                     : voice.loop               ? sampleValue(samples[0])
                                                : 0.0f;
        float value = (here + (next - here) * fraction) * volume;
        for (int channel = 0; channel < channels_; ++channel) out[frame * channels_ + channel] += value;
    }
}

// How far the voice moves through its clip, in samples, per output frame.
double Mixer::stepOf(const Voice& voice) const {
    return static_cast<double>(voice.clip->sampleRate) / outputRate_;
}

void Mixer::advanceVoice(Voice& voice, int frames) const {
    if (!hasSamples(voice)) {
        voice.playing = voice.loop;  // nothing to play: a one-shot is over at once
        return;
    }
    double rate = voice.clip->sampleRate;
    double length = static_cast<double>(voice.clip->samples.size());
    double end = samplePosition(voice) + frames * stepOf(voice);
    if (voice.loop) {
        voice.cursor = std::fmod(end, length) / rate;
    } else if (end >= length) {
        voice.playing = false;
        voice.cursor = 0;
    } else {
        voice.cursor = end / rate;
    }
}

}  // namespace sd
