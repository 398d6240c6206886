// The menu music: sixteen bars at 120 beats a minute (32 seconds) of bass, chords, a melody and
// light drums, over C - Am - F - G. The track wraps, so notes ringing past the end sound at the
// start and the loop joins itself sample for sample.
#include "audio/clips.h"
#include "audio/synth.h"

namespace sd::assets::audio {

namespace {

// Seconds per beat, so a bar lasts two seconds. Start times and melody lengths follow from it, but
// the bass, chord and drum lengths are written in seconds and would not change with the tempo.
constexpr float kBeat = 0.5f;
constexpr int kBars = 16;
constexpr float kMusicPeakDb = -5;
constexpr float kMusicQuality = 0.3f;

// Pitches count semitones, with C at the multiples of 12: 48 is C, 45 is A, 41 is F and 43 is G.
struct Chord {
    int bass;
    int notes[3];
};

// The chords are arranged to stay between 55 and 67, so F is stacked as A, C, F (57, 60, 65) and
// the harmony moves in small steps.
const Chord kProgression[4] = {
    {48, {60, 64, 67}}, {45, {57, 60, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};

struct Note {
    float beat;
    float beats;
    int pitch;
};

// Two four-bar phrases of the melody, in beats from the phrase's start.
const std::vector<Note> kPhraseA = {
    {0, 1, 76},       {1, 1, 79},        {2, 1.5f, 84},    {3.5f, 0.5f, 79},  {4, 1, 81},  {5, 0.5f, 76},
    {5.5f, 0.5f, 79}, {6, 1.5f, 81},     {7.5f, 0.5f, 84}, {8, 1, 81},        {9, 1, 77},  {10, 1, 72},
    {11, 0.5f, 77},   {11.5f, 0.5f, 81}, {12, 1.5f, 79},   {13.5f, 0.5f, 77}, {14, 1, 74}, {15, 1, 79}};
// Each phrase fills exactly 16 beats, its last note starting at 15 and lasting 1, so phrases
// placed four bars apart neither overlap nor leave a gap.
const std::vector<Note> kPhraseB = {{0, 0.5f, 84},  {0.5f, 0.5f, 83},  {1, 1, 79},  {2, 1, 76},  {3, 1, 79},
                                    {4, 1.5f, 76},  {5.5f, 0.5f, 74},  {6, 1, 72},  {7, 1, 76},  {8, 1, 77},
                                    {9, 1, 81},     {10, 1, 84},       {11, 1, 81}, {12, 1, 83}, {13, 1, 86},
                                    {14, 0.5f, 83}, {14.5f, 0.5f, 81}, {15, 1, 79}};

void bassAndChords(Track& track, int bar) {
    const Chord& chord = kProgression[bar % 4];
    float barStart = bar * 4 * kBeat;
    // Semitones above the bass note: root, fifth, octave, fifth. Over C that plays 48, 55, 60, 55.
    const int steps[4] = {0, 7, 12, 7};
    for (int beat = 0; beat < 4; ++beat) {
        float at = barStart + beat * kBeat;
        track.add(Tone{at,
                       0.38f,
                       noteFrequency(chord.bass + steps[beat]),
                       0,
                       0.35f,
                       Wave::Triangle,
                       {0.005f, 0.1f, 0.7f, 0.08f}});
        // The chord falls half a beat, 0.25 seconds, after each bass note, so the two alternate.
        for (int note : chord.notes) {
            track.add(Tone{at + kBeat * 0.5f,
                           0.16f,
                           noteFrequency(note),
                           0,
                           0.07f,
                           Wave::Saw,
                           {0.005f, 0.08f, 0.5f, 0.12f},
                           0,
                           0.12f});
        }
    }
}

// The generator is passed by reference, so the noise hits of all bars draw on one sequence. Adding
// or removing a hit changes the noise that follows it.
void drums(Track& track, int bar, Random& random) {
    float barStart = bar * 4 * kBeat;
    for (int beat = 0; beat < 4; ++beat) {
        float at = barStart + beat * kBeat;
        // Beats 0 and 2 take the low drum; beats 1 and 3 take a burst of noise with a short tone
        // under it.
        if (beat % 2 == 0) {
            track.add(Tone{at, 0.12f, 110, 45, 0.6f, Wave::Sine, {0.001f, 0.1f, 0.3f, 0.05f}});
        } else {
            track.add(Noise{at, 0.08f, 0.22f, 0.5f, 0.6f, {0.001f, 0.05f, 0.3f, 0.06f}}, random);
            track.add(Tone{at, 0.04f, 190, 0, 0.12f, Wave::Triangle, {0.001f, 0.03f, 0.2f, 0.03f}});
        }
        // Two short ticks to a beat, 0.25 seconds apart, with different values for the one on the
        // beat and the one between.
        for (int half = 0; half < 2; ++half) {
            track.add(Noise{at + half * kBeat * 0.5f,
                            0.02f,
                            half == 1 ? 0.09f : 0.06f,
                            0.9f,
                            1.0f,
                            {0.001f, 0.015f, 0, 0.02f}},
                      random);
        }
    }
}

void melody(Track& track, const std::vector<Note>& phrase, int firstBar) {
    float start = firstBar * 4 * kBeat;
    for (const Note& n : phrase) {
        float at = start + n.beat * kBeat;
        // Sounds for 85% of the written length, so a one-beat note is held 0.425 of its 0.5
        // seconds and repeated pitches stay separate.
        float length = n.beats * kBeat * 0.85f;
        track.add(Tone{at,
                       length,
                       noteFrequency(n.pitch),
                       0,
                       0.16f,
                       Wave::Square,
                       {0.01f, 0.1f, 0.6f, 0.1f},
                       0.1f,
                       0.2f});
        track.add(Tone{at, length, noteFrequency(n.pitch), 0, 0.14f, Wave::Bell, {0.003f, 0.2f, 0.3f, 0.2f}});
    }
}

}  // namespace

Clip introMusic() {
    Track track(kBars * 4 * kBeat, true);
    // The fixed seed gives the same drums, and so the same track, on every run.
    Random random(47);
    for (int bar = 0; bar < kBars; ++bar) {
        bassAndChords(track, bar);
        drums(track, bar, random);
    }
    // Four bars of accompaniment alone open the loop, then the tune: A, B, A.
    melody(track, kPhraseA, 4);
    // Bar 8 starts at 16 seconds, when the first phrase has run its 8 seconds from bar 4. The last
    // phrase starts at 24 and ends at 32, the end of the track.
    melody(track, kPhraseB, 8);
    melody(track, kPhraseA, 12);
    // Must come after the last add, since the level is set from the peak of the finished mix.
    track.normalise(kMusicPeakDb);
    return {"introMusic", track.samples(), kMusicQuality};
}

}  // namespace sd::assets::audio
