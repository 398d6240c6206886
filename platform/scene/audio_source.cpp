/*
 * Drives one mixer voice from the component's fields and reports when it starts, stops, pauses and
 * resumes. The voice is registered in awake() and taken out in the destructor; in between, play(),
 * playDelayed() and stop() set its state, and lateUpdate() counts down a delay and notices a clip
 * that has ended. `sounding_` remembers the last reported state, so each Start is matched by one
 * Stop.
 */
#include "platform/scene/audio_source.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"

namespace sd {

// Copies the settings alone: the copy's voice and state flags keep their defaults, so it begins
// silent and registers its own voice in awake().
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), clip(other.clip), volume(other.volume), loop(other.loop),
      playOnAwake(other.playOnAwake), rolloff(other.rolloff) {}

AudioSource::~AudioSource() {
    // The mixer was given the address of `voice_`, so it must let go of it first. A source that
    // never awoke skips this.
    if (registered_) world().mixer().remove(&voice_);
}

void AudioSource::fields(FieldVisitor& v) {
    v.visit("clip", clip);
    v.visit("volume", volume);
    v.visit("loop", loop);
    v.visit("playOnAwake", playOnAwake);
    v.visitEnumOf("rolloff", rolloff, {"logarithmic", "linear"});
}

void AudioSource::awake() {
    world().mixer().add(&voice_);
    registered_ = true;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::report(AudioEvent event) const {
    if (WorldObserver* observer = world().observer())
        observer->audioEvent(event, clip ? clip->name : std::string("(none)"), object().name());
}

void AudioSource::syncVoice() {
    // The cursor is left alone, so a volume or clip changed during play does not rewind.
    voice_.clip = clip;
    voice_.volume = volume;
    voice_.loop = loop;
}

void AudioSource::startSounding() {
    syncVoice();
    voice_.cursor = 0;
    voice_.paused = false;
    // Without a clip nothing plays and no Start is reported.
    voice_.playing = clip != nullptr;
    waiting_ = false;
    if (voice_.playing) {
        sounding_ = true;
        report(AudioEvent::Start);
    }
}

void AudioSource::play() {
    if (sounding_) report(AudioEvent::Stop);
    sounding_ = false;
    startSounding();
}

void AudioSource::playDelayed(float delay) {
    if (delay <= 0) {
        play();
        return;
    }
    // Must come before `waiting_` is set, because stop() clears it.
    stop();
    waiting_ = true;
    delayLeft_ = delay;
}

void AudioSource::stop() {
    waiting_ = false;
    voice_.playing = false;
    voice_.paused = false;
    if (sounding_) report(AudioEvent::Stop);
    sounding_ = false;
}

// A player waiting out its delay pauses too: its delay stands still until it is resumed.
void AudioSource::pause() {
    if ((!voice_.playing && !waiting_) || voice_.paused) return;
    voice_.paused = true;
    report(AudioEvent::Pause);
}

void AudioSource::unPause() {
    if (!voice_.paused) return;
    voice_.paused = false;
    report(AudioEvent::Resume);
}

bool AudioSource::isPlaying() const { return (waiting_ || voice_.playing) && !voice_.paused; }

void AudioSource::lateUpdate() {
    syncVoice();
    if (waiting_ && !voice_.paused) {
        // With a delay of 0.5 and frames of 0.2, 0.3 and 0.1 remain, then -0.1 starts the clip on
        // the third frame.
        delayLeft_ -= deltaTime();
        if (delayLeft_ <= 0) startSounding();
        else world().requestNextFrame();
    }
    // The mixer ends a clip that has played to its end.
    if (sounding_ && !voice_.playing) {
        sounding_ = false;
        report(AudioEvent::Stop);
    }
}

}  // namespace sd
