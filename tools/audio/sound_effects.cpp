// The short sound effects: clicks, chimes, buzzes, fanfares and the countdown signals.
#include "audio/clips.h"
#include "audio/synth.h"

namespace sd::assets::audio {

namespace {

// Two decibels above the music's peak of -5, and shared by all the effects.
constexpr float kEffectPeakDb = -3;
constexpr float kEffectQuality = 0.4f;

// Normalising comes last, over the whole mix, so the levels given to tones and noises matter only
// relative to each other within a clip.
Clip finish(const char* name, Track& track) {
    track.normalise(kEffectPeakDb);
    return {name, track.samples(), kEffectQuality};
}

Clip buttonClick() {
    Track track(0.1f, false);
    track.add(Tone{0, 0.02f, 1400, 700, 0.6f, Wave::Sine, {0.001f, 0.03f, 0.2f, 0.04f}});
    // Each clip that uses noise has its own generator with a fixed seed, so it comes out the same
    // on every run whatever the other clips draw.
    Random random(11);
    track.add(Noise{0, 0.004f, 0.25f, 0.5f, 0, {0.0005f, 0.003f, 0, 0.003f}}, random);
    return finish("btnSound", track);
}

Clip correctChime() {
    Track track(0.9f, false);
    // A rising C major chord, C, E, G, C, with starts 0.06 seconds apart; the long decays let the
    // notes overlap.
    const int notes[4] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) {
        track.add(Tone{
            i * 0.06f, 0.05f, noteFrequency(notes[i]), 0, 0.35f, Wave::Bell, {0.002f, 0.1f, 0.5f, 0.5f}});
    }
    // A faint sparkle an octave above the last chime note, 96 + 12 = 108, starting just after it
    // at 0.2 seconds.
    track.add(Tone{0.2f, 0.05f, noteFrequency(108), 0, 0.08f, Wave::Sine, {0.002f, 0.05f, 0.3f, 0.4f}});
    return finish("correctSound", track);
}

Clip wrongBuzz() {
    Track track(0.4f, false);
    // Two tones starting 6 Hz apart beat against each other about six times a second, which gives
    // the buzz its roughness.
    for (float f : {98.0f, 104.0f}) {
        track.add(Tone{0, 0.25f, f, 80, 0.4f, Wave::Saw, {0.01f, 0.05f, 0.8f, 0.1f}, 0, 0.15f});
    }
    return finish("wrongSound", track);
}

Clip levelFanfare() {
    Track track(1.8f, false);
    // G, C and E lead up to the chord. They start at 0, 0.15 and 0.3 seconds, so the chord at 0.45
    // lands where a fourth note would.
    const int run[3] = {67, 72, 76};
    for (int i = 0; i < 3; ++i) {
        track.add(Tone{i * 0.15f,
                       0.1f,
                       noteFrequency(run[i]),
                       0,
                       0.3f,
                       Wave::Saw,
                       {0.01f, 0.05f, 0.7f, 0.08f},
                       0,
                       0.3f});
        // Doubles each note of the run an octave higher with a bell, at half the saw's level.
        track.add(Tone{
            i * 0.15f, 0.1f, noteFrequency(run[i] + 12), 0, 0.15f, Wave::Bell, {0.002f, 0.1f, 0.4f, 0.2f}});
    }
    for (int note : {72, 76, 79, 84}) {
        track.add(Tone{
            0.45f, 0.7f, noteFrequency(note), 0, 0.18f, Wave::Saw, {0.02f, 0.2f, 0.6f, 0.5f}, 0.15f, 0.25f});
    }
    // A bell on G, above the chord's top C of 84, rings over the held notes.
    track.add(Tone{0.45f, 0.6f, noteFrequency(91), 0, 0.2f, Wave::Bell, {0.002f, 0.2f, 0.5f, 0.6f}});
    return finish("LevelComplete", track);
}

Clip confettiPop() {
    Track track(1.2f, false);
    Random random(23);
    track.add(Noise{0, 0.02f, 0.9f, 0.6f, 0, {0.001f, 0.06f, 0, 0.05f}}, random);
    track.add(Tone{0, 0.08f, 120, 50, 0.6f, Wave::Sine, {0.001f, 0.06f, 0.3f, 0.04f}});
    for (int i = 0; i < 14; ++i) {
        // The time is drawn before the pitch, and both after the burst of noise. Another order of
        // draws would give different sparkles from the same seed.
        float at = random.range(0.05f, 0.85f);
        track.add(
            Tone{at, 0.02f, random.range(2000, 4200), 0, 0.12f, Wave::Bell, {0.001f, 0.05f, 0.4f, 0.25f}});
    }
    return finish("confettiBlast", track);
}

Clip readySignal() {
    Track track(1.05f, false);
    const float starts[3] = {0, 0.3f, 0.6f};
    // Two equal short beeps, then a longer one an octave higher, 81 + 12 = 93, 0.3 seconds apart.
    const int notes[3] = {81, 81, 93};
    for (int i = 0; i < 3; ++i) {
        float length = i == 2 ? 0.3f : 0.12f;
        track.add(Tone{starts[i],
                       length,
                       noteFrequency(notes[i]),
                       0,
                       0.3f,
                       Wave::Square,
                       {0.004f, 0.05f, 0.7f, 0.06f},
                       0,
                       0.3f});
    }
    return finish("StartTimer", track);
}

Clip fastTicking() {
    Track track(1.8f, false);
    Random random(31);
    // Twelve ticks 0.15 seconds apart fill the 1.8-second track exactly, the last starting at
    // 1.65. High and low ticks alternate and their number is even, so copies played end to end
    // would keep both the pace and the pattern.
    for (int i = 0; i < 12; ++i) {
        float at = i * 0.15f;
        track.add(Tone{
            at, 0.01f, i % 2 == 0 ? 2000.0f : 1400.0f, 0, 0.5f, Wave::Sine, {0.001f, 0.01f, 0.5f, 0.04f}});
        track.add(Noise{at, 0.005f, 0.3f, 0.9f, 0.9f, {0.0005f, 0.004f, 0, 0.004f}}, random);
    }
    return finish("timerFast", track);
}

Clip timeUpBuzzer() {
    Track track(1.1f, false);
    // Only 3 Hz apart, so the beating is slower than in the wrong-answer buzz.
    for (float f : {520.0f, 523.0f}) {
        track.add(Tone{0, 0.9f, f, 180, 0.4f, Wave::Square, {0.01f, 0.1f, 0.8f, 0.15f}, 0.3f, 0.2f});
    }
    return finish("timeUp", track);
}

Clip gameOverPhrase() {
    Track track(2.6f, false);
    // Four notes falling by a semitone each, 0.45 seconds apart. The last starts at 1.35 and is
    // held for 0.8 seconds instead of 0.35.
    const int notes[4] = {67, 66, 65, 64};
    for (int i = 0; i < 4; ++i) {
        float length = i == 3 ? 0.8f : 0.35f;
        float f = noteFrequency(notes[i]);
        // The factor of 1.03 is about half a semitone, so each note has a slightly sharp frequency
        // beside its true one. The saw below repeats the same times and pitches at a lower level,
        // to brighten the triangle.
        track.add(Tone{i * 0.45f,
                       length,
                       f * 1.03f,
                       f,
                       0.35f,
                       Wave::Triangle,
                       {0.02f, 0.1f, 0.8f, 0.25f},
                       i == 3 ? 0.4f : 0.0f});
        track.add(Tone{i * 0.45f,
                       length,
                       f * 1.03f,
                       f,
                       0.2f,
                       Wave::Saw,
                       {0.02f, 0.1f, 0.7f, 0.25f},
                       i == 3 ? 0.4f : 0.0f,
                       0.2f});
    }
    return finish("GameOver", track);
}

}  // namespace

// Each call builds its own track and generator, so the clips can be reordered or extended without
// changing how the others sound.
std::vector<Clip> soundEffects() {
    return {buttonClick(), correctChime(), wrongBuzz(),    levelFanfare(),  confettiPop(),
            readySignal(), fastTicking(),  timeUpBuzzer(), gameOverPhrase()};
}

}  // namespace sd::assets::audio
