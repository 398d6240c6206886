#include "audio/sound_manager.h"

#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/scene/world.h"

namespace sd {

SoundManager* SoundManager::Instance = nullptr;

namespace {
constexpr float kCityMusicFadeTime = 1;
constexpr float kFadeOutFloor = 0.15f;
constexpr float kFadeOutEnd = 0.14f;
constexpr float kFadeInEnd = 0.6f;
constexpr float kAllSoundsOneShotRemoval = 1;
}  // namespace

void SoundManager::fields(FieldVisitor& v) {
    v.visit("btnSound", btnSound);
    v.visit("GameOver", GameOver);
    v.visit("LevelComplete", LevelComplete);
    v.visit("correctSound", correctSound);
    v.visit("wrongSound", wrongSound);
    v.visit("StartTimer", StartTimer);
    v.visit("timerFast", timerFast);
    v.visit("timeUp", timeUp);
    v.visit("confettiBlast", confettiBlast);
    v.visit("introMusic", introMusic);
}

void SoundManager::runtimeFields(FieldVisitor& v) {
    v.visitObjectOf("Instance", Instance);
    v.visitObjectOf("musicAudioSrc", musicAudioSrc);
    v.visitObjectOf("soundAudioSrc", soundAudioSrc);
    v.visit("soundOn", soundOn);
    v.visit("musicOn", musicOn);
    v.visit("voiceOn", voiceOn);
    v.visit("vibrationOn", vibrationOn);
}

const OperationTable& SoundManager::operations() const {
    static const OperationTable table =
        OperationTable()
            .add("PlayClickSound", &SoundManager::PlayClickSound)
            .add("PlayCorrectSound", &SoundManager::PlayCorrectSound)
            .add("PlayWrongSound", &SoundManager::PlayWrongSound)
            .add("PlayGameWinSound", &SoundManager::PlayGameWinSound)
            .add("PlayConfettiBlastSound", &SoundManager::PlayConfettiBlastSound)
            .add("TimerFastSound", &SoundManager::TimerFastSound)
            .add("PlayStartTimerSound", &SoundManager::PlayStartTimerSound)
            .add("PlayGameOverSound", &SoundManager::PlayGameOverSound)
            .add("TimeUpSound", &SoundManager::TimeUpSound)
            .add("PlayIntroMusic", &SoundManager::PlayIntroMusic)
            .add("FadeOutCityMusic", &SoundManager::FadeOutCityMusic)
            .add("FadeInCityMusic", &SoundManager::FadeInCityMusic)
            .add("StopAllSounds", &SoundManager::StopAllSounds)
            .add("PauseAllSounds", &SoundManager::PauseAllSounds)
            .add("ResumeAllSounds", &SoundManager::ResumeAllSounds);
    return table;
}

// The manager may come with every scene; only the first one created lives on, so the music of the
// first plays on through scene loads.
void SoundManager::awake() {
    if (!Instance) {
        Instance = this;
        world().keepAcrossLoads(&object());
    } else if (Instance != this) {
        world().remove(&object());
    }
}

void SoundManager::start() {
    soundOn = readSetting(kSoundKey);
    musicOn = readSetting(kMusicKey);
    voiceOn = readSetting(kVoiceKey);
    vibrationOn = readSetting(kVibrationKey);
    std::vector<AudioSource*> players;
    for (auto& c : object().components())
        if (auto* player = SceneObject::componentAs<AudioSource>(c.get())) players.push_back(player);
    musicAudioSrc = players.size() > 0 ? players[0] : nullptr;
    soundAudioSrc = players.size() > 1 ? players[1] : nullptr;
    if (players.size() < 2)
        world().log().error("SoundManager on '" + object().name() +
                            "' needs two audio players, the music's and the sound's, and has " +
                            std::to_string(players.size()) + "; what has none stays silent");
    world().keepAcrossLoads(&object());
    if (!musicAudioSrc) return;
    musicAudioSrc->clip = introMusic;
    if (musicOn) musicAudioSrc->play();
}

// A world that ends takes its manager with it; the next world starts without one.
void SoundManager::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// ---- settings

// Only a stored 1 is on; an absent key counts as 1.
bool SoundManager::readSetting(const char* key) const { return world().prefs().getInt(key, 1) == 1; }

// A switched setting is saved at once, as the progress is: the next run must hear it the same way,
// even if this one is ended without a goodbye (a phone closing the app in the background).
void SoundManager::writeSetting(const char* key, bool on) const {
    world().prefs().setInt(key, on ? 1 : 0);
    world().prefs().save();
}

void SoundManager::IsSoundOn(bool on) {
    soundOn = on;
    writeSetting(kSoundKey, on);
}

void SoundManager::IsMusicOn(bool on) {
    musicOn = on;
    writeSetting(kMusicKey, on);
    if (!musicAudioSrc) return;
    if (on) {
        musicAudioSrc->play();
    } else {
        musicAudioSrc->stop();
    }
}

void SoundManager::IsVoiceOn(bool on) {
    voiceOn = on;
    writeSetting(kVoiceKey, on);
}

void SoundManager::IsVibrationOn(bool on) {
    vibrationOn = on;
    writeSetting(kVibrationKey, on);
}

// ---- game events

void SoundManager::PlayClickSound() { PlaySound(btnSound); }
void SoundManager::PlayCorrectSound() { PlayOneShotClipAt(correctSound, 1, false); }
void SoundManager::PlayWrongSound() { PlayOneShotClipAt(wrongSound, 1, false); }
void SoundManager::PlayGameWinSound() { PlayOneShotClipAt(LevelComplete, 1, false); }
void SoundManager::PlayConfettiBlastSound() { PlayOneShotClipAt(confettiBlast, 1, false); }
void SoundManager::TimerFastSound() { PlayOneShotClipAt(timerFast, 1, false); }
void SoundManager::PlayStartTimerSound() { PlayOneShotWithDelay(StartTimer, 1, 1); }
void SoundManager::PlayGameOverSound() { PlayOneShotWithDelay(GameOver, 1, 1); }
void SoundManager::TimeUpSound() { PlayOneShotWithDelay(timeUp, 1, 0.5f); }

// ---- general

// Clicks share one player, so a new click cuts off the last one.
void SoundManager::PlaySound(const ClipRef& clip) {
    if (!soundOn || !soundAudioSrc) return;
    soundAudioSrc->clip = clip;
    soundAudioSrc->play();
}

AudioSource& SoundManager::addTemporaryPlayer(const char* name, const ClipRef& clip, float volume,
                                              bool loop) {
    std::shared_ptr<SceneObject> holder = world().createObject(name);
    holder->setLocalPosition({0, 0, 0});
    auto& player = holder->add<AudioSource>();
    player.clip = clip;
    player.volume = volume;
    player.loop = loop;
    player.rolloff = AudioSource::Rolloff::Linear;
    return player;
}

// Game events each get a player of their own, so they overlap freely.
void SoundManager::PlayOneShotClipAt(const ClipRef& audioClip, float volume, bool loop) {
    if (volume == 0 || !audioClip || !soundOn) return;
    AudioSource& player = addTemporaryPlayer(kOneShotAudio, audioClip, volume, loop);
    player.play();
    if (!loop) world().remove(&player.object(), audioClip->length());
}

void SoundManager::PlayOneShotWithDelay(const ClipRef& audioClip, float volume, float delay) {
    if (volume == 0 || !audioClip || !soundOn) return;
    AudioSource& player = addTemporaryPlayer(kAudioWithDelay, audioClip, volume, false);
    player.playDelayed(delay);
    world().remove(&player.object(), audioClip->length() + delay);
}

// A stopped music player stays stopped: only a missing or different clip starts it here.
void SoundManager::PlayIntroMusic() {
    if (!musicOn || !musicAudioSrc || musicAudioSrc->clip == introMusic) return;
    musicAudioSrc->clip = introMusic;
    musicAudioSrc->play();
}

void SoundManager::FadeOutCityMusic() {
    if (musicAudioSrc) startRoutine(FadeOut(musicAudioSrc, kCityMusicFadeTime));
}

void SoundManager::FadeInCityMusic() {
    if (musicAudioSrc) startRoutine(FadeIn(musicAudioSrc, kCityMusicFadeTime));
}

// The rate follows the volume at the start, not the distance still to go.
Routine SoundManager::FadeOut(AudioSource* audioSource, float FadeTime) {
    float startVolume = audioSource->volume;
    while (audioSource->volume > kFadeOutFloor) {
        audioSource->volume -= startVolume * deltaTime() / FadeTime;
        co_await nextFrame();
    }
    audioSource->volume = kFadeOutEnd;
}

// Like the fade-out, at the start volume's rate; from silence, which has no rate of its own, it
// rises at the rate that reaches the end volume in FadeTime, so it ends too.
Routine SoundManager::FadeIn(AudioSource* audioSource, float FadeTime) {
    float startVolume = audioSource->volume;
    float rate = startVolume > 0 ? startVolume : kFadeInEnd;
    while (audioSource->volume < kFadeInEnd) {
        audioSource->volume += rate * deltaTime() / FadeTime;
        co_await nextFrame();
    }
    audioSource->volume = kFadeInEnd;
}

// Every player on the active objects, the manager's own and the temporary ones; then one - only
// the first found - "one shot audio" object is removed a second later.
template <class Action>
void SoundManager::forAllSounds(Action action) {
    for (AudioSource* player : world().findComponents<AudioSource>()) action(*player);
    if (SceneObject* oneShot = world().findActiveByName(kOneShotAudio))
        world().remove(oneShot, kAllSoundsOneShotRemoval);
}

void SoundManager::StopAllSounds() {
    forAllSounds([](AudioSource& player) { player.stop(); });
}

void SoundManager::PauseAllSounds() {
    forAllSounds([](AudioSource& player) { player.pause(); });
}

void SoundManager::ResumeAllSounds() {
    forAllSounds([](AudioSource& player) { player.unPause(); });
}

}  // namespace sd
