// Audio players: a component that sounds one clip at a time, at a volume, once or looping, at once
// or after a delay. Its voice is mixed by the world's mixer; the world's observer hears when it
// starts and stops sounding (the runner's audio report).
#pragma once

#include "platform/audio/mixer.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/world_observer.h"

namespace sd {

class AudioSource : public ComponentOf<AudioSource, Behaviour> {
public:
    static constexpr const char* kTypeName = "AudioSource";
    enum class Rolloff { Logarithmic, Linear };

    ClipRef clip;
    float volume = 1;
    bool loop = false;
    bool playOnAwake = false;
    Rolloff rolloff = Rolloff::Logarithmic;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    void fields(FieldVisitor& v) override;
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

    void play();
    void playDelayed(float delay);
    void stop();
    void pause();
    void unPause();
    // Sounding, or waiting out its delay, and not paused.
    bool isPlaying() const;
    double time() const { return voice_.cursor; }

private:
    void report(AudioEvent event) const;
    void syncVoice();
    void startSounding();

    Voice voice_;
    bool registered_ = false;
    bool waiting_ = false;   // played with a delay that has not passed yet
    bool sounding_ = false;  // as last reported
    float delayLeft_ = 0;
};

}  // namespace sd
