// The one audio object of the run: the music, the button clicks on a shared sound player, the
// game's event sounds on temporary players of their own (so they overlap), fades of the music, and
// the sound, music, voice and vibration settings kept in the preference store.
#pragma once

#include "platform/scene/audio_source.h"
#include "platform/scene/behaviour.h"

namespace sd {

class SoundManager : public ComponentOf<SoundManager, Behaviour> {
public:
    static constexpr const char* kTypeName = "SoundManager";
    static constexpr const char* kSoundKey = "_sound_";
    static constexpr const char* kMusicKey = "_music_";
    static constexpr const char* kVoiceKey = "_voice_";
    static constexpr const char* kVibrationKey = "_vibration_";
    static constexpr const char* kOneShotAudio = "one shot audio";
    static constexpr const char* kAudioWithDelay = "audio with delay";

    // The live manager; the first one created keeps it for the run.
    static SoundManager* Instance;

    ClipRef btnSound;
    ClipRef GameOver;
    ClipRef LevelComplete;
    ClipRef correctSound;
    ClipRef wrongSound;
    ClipRef StartTimer;
    ClipRef timerFast;
    ClipRef timeUp;
    ClipRef confettiBlast;
    AudioSource* musicAudioSrc = nullptr;
    AudioSource* soundAudioSrc = nullptr;
    ClipRef introMusic;
    bool soundOn = false;
    bool musicOn = false;
    bool voiceOn = false;
    bool vibrationOn = false;

    void fields(FieldVisitor& v) override;
    void runtimeFields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void awake() override;
    void start() override;
    void onDestroy() override;

    // ---- settings: read the flag, or store it and write its key at once
    bool IsSoundOn() const { return soundOn; }
    void IsSoundOn(bool on);
    bool IsMusicOn() const { return musicOn; }
    void IsMusicOn(bool on);
    bool IsVoiceOn() const { return voiceOn; }
    void IsVoiceOn(bool on);
    bool IsVibrationOn() const { return vibrationOn; }
    void IsVibrationOn(bool on);

    // ---- game events
    void PlayClickSound();
    void PlayCorrectSound();
    void PlayWrongSound();
    void PlayGameWinSound();
    void PlayConfettiBlastSound();
    void TimerFastSound();
    void PlayStartTimerSound();
    void PlayGameOverSound();
    void TimeUpSound();

    // ---- general
    void PlaySound(const ClipRef& clip);
    void PlayOneShotClipAt(const ClipRef& audioClip, float volume, bool loop);
    void PlayOneShotWithDelay(const ClipRef& audioClip, float volume, float delay);
    void PlayIntroMusic();
    void FadeOutCityMusic();
    void FadeInCityMusic();
    Routine FadeOut(AudioSource* audioSource, float FadeTime);
    Routine FadeIn(AudioSource* audioSource, float FadeTime);
    void StopAllSounds();
    void PauseAllSounds();
    void ResumeAllSounds();

private:
    bool readSetting(const char* key) const;
    void writeSetting(const char* key, bool on) const;
    AudioSource& addTemporaryPlayer(const char* name, const ClipRef& clip, float volume, bool loop);
    template <class Action>
    void forAllSounds(Action action);
};

}  // namespace sd
