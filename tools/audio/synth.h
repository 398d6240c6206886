// A small synthesiser for the game's sounds: oscillators with envelopes and pitch glides, filtered
// noise, and a track that can wrap around its end so that a music loop joins itself exactly.
#pragma once

#include "raster/random.h"

#include <vector>

namespace sd::assets::audio {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Bell };

// Attack, decay to the sustain level, hold, release: all in seconds (sustain is a level 0 to 1).
struct Envelope {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.6f;
    float release = 0.1f;
};

struct Tone {
    float start = 0;      // seconds
    float length = 0.2f;  // seconds until the release begins
    float frequency = 440;
    float glideTo = 0;  // a frequency to slide to over the tone, or 0 for none
    float amplitude = 0.5f;
    Wave wave = Wave::Sine;
    Envelope envelope;
    float vibrato = 0;     // depth in semitones, at 5.5 Hz
    float brightness = 1;  // 0 to 1: how much of the harmonics a one-pole low-pass lets through
};

struct Noise {
    float start = 0;
    float length = 0.1f;
    float amplitude = 0.3f;
    float lowPass = 1;   // 0 to 1: one-pole coefficient; lower is darker
    float highPass = 0;  // 0 to 1: how much of the low end is taken out
    Envelope envelope;
};

class Track {
public:
    // A track of `seconds`; a looping track adds whatever rings past its end to its start.
    Track(float seconds, bool loops);

    void add(const Tone& tone);
    void add(const Noise& noise, Random& random);
    // Scales the whole track so that its loudest sample reaches `peakDb` dB below full scale.
    void normalise(float peakDb);

    const std::vector<float>& samples() const { return samples_; }

private:
    void mix(long index, float value);

    std::vector<float> samples_;
    bool loops_;
};

float noteFrequency(int midiNote);

}  // namespace sd::assets::audio
