/*
 * Renders tones and noise bursts into one buffer of float samples. Both add overloads step through
 * a sound one sample at a time, filter it, scale it by envelopeAt and hand it to mix, which sums
 * it into samples_, so overlapping sounds add up. normalise measures whatever has been mixed so
 * far, so it belongs after the last add.
 */
#include "audio/synth.h"

#include <algorithm>
#include <cmath>

namespace sd::assets::audio {

namespace {

constexpr float kTwoPi = 6.28318530718f;

float envelopeAt(const Envelope& e, float t, float length) {
    if (t < 0) return 0;
    float level;
    // The strict comparisons skip a stage of zero length, so neither division below can be by
    // zero.
    if (t < e.attack) {
        level = t / e.attack;
    } else if (t < e.attack + e.decay) {
        level = 1 - (1 - e.sustain) * (t - e.attack) / e.decay;
    } else {
        level = e.sustain;
    }
    // The inner call asks for a time before its own end, so it cannot recurse again.
    if (t > length) {
        // The release starts from wherever the envelope stood when the note ended.
        float held = envelopeAt(e, length, length + 1);
        float r = (t - length) / e.release;
        return r >= 1 ? 0 : held * (1 - r) * (1 - r);
    }
    return level;
}

// One sample of the wave at `phase` (in cycles), `t` seconds into the note.
float oscillator(Wave wave, float phase, float t) {
    float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Triangle:
            // Runs from -1 at p = 0 through 0 at 0.25 to 1 at 0.5, then back down.
            return 1 - 4 * std::fabs(p - 0.5f);
        case Wave::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Wave::Saw:
            return 2 * p - 1;
        // The bell's inharmonic partial fades faster than its body, as a struck bar's does.
        case Wave::Bell:
            // The partial uses the unwrapped phase: 2.76 is not whole, so wrapping first would
            // make it jump at each cycle.
            return 0.7f * std::sin(kTwoPi * p) + 0.3f * std::exp(-t * 9) * std::sin(kTwoPi * phase * 2.76f);
    }
    return 0;
}

}  // namespace

Track::Track(float seconds, bool loops)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f), loops_(loops) {}

void Track::mix(long index, float value) {
    long size = static_cast<long>(samples_.size());
    if (loops_) {
        // The remainder keeps the sign of index in C++, hence the second step: with size 100, -1
        // becomes 99.
        index = ((index % size) + size) % size;
    } else if (index < 0 || index >= size) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void Track::add(const Tone& tone) {
    long first = std::lround(tone.start * kSampleRate);
    long count = std::lround((tone.length + tone.envelope.release) * kSampleRate);
    float phase = 0;
    float filtered = 0;
    float smoothing = std::clamp(tone.brightness, 0.01f, 1.0f);
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        // Stays at 1 through the release, so a glide holds its target pitch there.
        float progress = std::min(1.0f, t / std::max(tone.length, 1e-3f));
        float frequency = tone.glideTo > 0
                              ? tone.frequency * std::pow(tone.glideTo / tone.frequency, progress)
                              : tone.frequency;
        frequency *= std::pow(2.0f, tone.vibrato * std::sin(kTwoPi * 5.5f * t) / 12.0f);
        // Summing the steps keeps the wave continuous while glide and vibrato change the
        // frequency.
        phase += frequency / kSampleRate;
        float raw = oscillator(tone.wave, phase, t);
        filtered += smoothing * (raw - filtered);
        mix(first + i, filtered * tone.amplitude * envelopeAt(tone.envelope, t, tone.length));
    }
}

void Track::add(const Noise& noise, Random& random) {
    long first = std::lround(noise.start * kSampleRate);
    long count = std::lround((noise.length + noise.envelope.release) * kSampleRate);
    float low = 0, slow = 0;
    for (long i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / kSampleRate;
        float white = random.range(-1, 1);
        low += noise.lowPass * (white - low);
        slow += 0.05f * (low - slow);
        float shaped = low - noise.highPass * slow;
        mix(first + i, shaped * noise.amplitude * envelopeAt(noise.envelope, t, noise.length));
    }
}

void Track::normalise(float peakDb) {
    float peak = 0;
    for (float s : samples_) peak = std::max(peak, std::fabs(s));
    // A silent or empty track has no peak to divide by and stays as it is.
    if (peak <= 0) return;
    float gain = std::pow(10.0f, peakDb / 20.0f) / peak;
    for (float& s : samples_) s *= gain;
}

float noteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

}  // namespace sd::assets::audio
