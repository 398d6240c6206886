// The sound manager: its settings, the music, clicks on the shared player, event sounds on
// temporary players, the all-sounds operations and the music fades.
#include <gtest/gtest.h>

#include "audio/sound_manager.h"
#include "platform/scene/object.h"
#include "platform/store/preference_store.h"
#include "platform/scene/world.h"
#include "tests/audio/sound_fixture.h"

namespace sd::test {
namespace {

// The fixture has no SetUp of its own: a test calls start itself, because the stored preferences
// go in when the game is built, and some tests run several games in turn.
class Sound : public ::testing::Test {
protected:
    void start(std::map<std::string, int> prefs = {}) {
        addGameClips(content);
        JsonValue scene = JsonValue::object({{"objects", JsonValue::array({soundManagerObject()})}});
        // The second scene's manager has another name, so that objectsNamed can tell it from the
        // one that came with the first scene.
        JsonValue later =
            JsonValue::object({{"objects", JsonValue::array({soundManagerObject("LaterSoundManager")})}});
        content.file("build.json", R"({"scenes": ["Sound", "Later"]})")
            .file("scenes/Sound.json", scene.dump())
            .file("scenes/Later.json", later.dump());
        game = std::make_unique<TestGame>(content.dir(), Screen{}, std::move(prefs));
        game->load("Sound");
        // A borrowed pointer, good only as long as this game lives; after game.reset() it must be
        // fetched again through start.
        sound = SoundManager::Instance;
        // A failed assertion here leaves start only, not the test that called it.
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(sound->soundAudioSrc, nullptr);
    }
    int objectsNamed(const std::string& name) {
        int n = 0;
        game->world().forEachObject([&](SceneObject& o) {
            // Returning false keeps the walk going, so objects that share a name are all counted.
            n += o.name() == name;
            return false;
        });
        return n;
    }
    // Frames until the line is collected; the game time that took (at most 10 s).
    float secondsUntilSeen(const std::string& line) {
        // Returns 0 if the line was collected earlier, so clear the lines first where an older one
        // could match. On a timeout the result is about 10, which fails the caller's comparison.
        double from = game->world().time();
        while (!game->saw(line) && game->world().time() - from < 10) game->frames(1);
        return static_cast<float>(game->world().time() - from);
    }
    float secondsUntilGone(const std::string& name) {
        double from = game->world().time();
        while (objectsNamed(name) > 0 && game->world().time() - from < 10) game->frames(1);
        return static_cast<float>(game->world().time() - from);
    }
    // Declared before the game so that it is destroyed after it: the game's content directory
    // outlives the game.
    TempContent content;
    std::unique_ptr<TestGame> game;
    SoundManager* sound = nullptr;
};

// Time is seen in whole frames, so the timing checks below allow an error of one and a half.
constexpr float kFrame = TestGame::kFrame;

TEST_F(Sound, AFirstRunHasEverythingOnAndStartsTheMusic) {
    start();
    EXPECT_TRUE(sound->IsSoundOn());
    EXPECT_TRUE(sound->IsMusicOn());
    EXPECT_TRUE(sound->IsVoiceOn());
    EXPECT_TRUE(sound->IsVibrationOn());
    EXPECT_TRUE(game->saw("audio start introMusic \"SoundManager\""));
    EXPECT_TRUE(sound->musicAudioSrc->isPlaying());
}

TEST_F(Sound, OnlyAStoredOneReadsAsOn) {
    struct Case {
        std::map<std::string, int> stored;
        bool on;
    };
    for (const std::string key : {"_sound_", "_music_", "_voice_", "_vibration_"}) {
        // Nothing stored counts as on, but a stored number must be exactly 1: 2 and -1 read as
        // off, just as 0 does.
        for (const Case& c : {Case{{}, true}, Case{{{key, 1}}, true}, Case{{{key, 0}}, false},
                              Case{{{key, 2}}, false}, Case{{{key, -1}}, false}}) {
            start(c.stored);
            bool read = key == "_sound_"   ? sound->IsSoundOn()
                        : key == "_music_" ? sound->IsMusicOn()
                        : key == "_voice_" ? sound->IsVoiceOn()
                                           : sound->IsVibrationOn();
            EXPECT_EQ(read, c.on) << key << " stored as "
                                  << (c.stored.empty() ? "nothing"
                                                       : std::to_string(c.stored.begin()->second));
            // start builds the new game before its assignment drops the old one. Without this
            // reset two games would overlap, and a manager that finds another in place removes
            // itself.
            game.reset();
        }
    }
}

TEST_F(Sound, EachSetterStoresItsFlagAtOnce) {
    start();
    sound->IsSoundOn(false);
    sound->IsVoiceOn(false);
    sound->IsVibrationOn(false);
    // The fallback 9 is neither flag value, so a setter that stored nothing would fail here
    // instead of passing by default.
    EXPECT_EQ(game->prefs().getInt("_sound_", 9), 0);
    EXPECT_EQ(game->prefs().getInt("_voice_", 9), 0);
    EXPECT_EQ(game->prefs().getInt("_vibration_", 9), 0);
    sound->IsVoiceOn(true);
    EXPECT_EQ(game->prefs().getInt("_voice_", 9), 1);
    EXPECT_TRUE(sound->IsVoiceOn());
}

TEST_F(Sound, WithMusicOffTheMusicWaitsUntilItIsSwitchedOn) {
    start({{"_music_", 0}});
    // The clip is put on the player even with music off; only the start is held back.
    EXPECT_EQ(sound->musicAudioSrc->clip, sound->introMusic);
    EXPECT_FALSE(sound->musicAudioSrc->isPlaying());
    EXPECT_FALSE(game->saw("audio start introMusic \"SoundManager\""));
    sound->IsMusicOn(true);
    EXPECT_EQ(game->prefs().getInt("_music_", 9), 1);
    EXPECT_TRUE(game->saw("audio start introMusic \"SoundManager\""));
    EXPECT_EQ(sound->musicAudioSrc->time(), 0);
    sound->IsMusicOn(false);
    EXPECT_FALSE(sound->musicAudioSrc->isPlaying());
}

TEST_F(Sound, WithSoundOffNothingPlaysAndNothingIsCreatedButTheMusicGoesOn) {
    start({{"_sound_", 0}});
    // Drops the line of the music's start, so that the check for no lines at all sees only what
    // the calls below cause.
    game->clearLines();
    sound->PlayClickSound();
    sound->PlayCorrectSound();
    sound->PlayWrongSound();
    sound->PlayGameWinSound();
    sound->PlayConfettiBlastSound();
    sound->TimerFastSound();
    sound->PlayStartTimerSound();
    sound->PlayGameOverSound();
    sound->TimeUpSound();
    // Longer than the longest delay, 1 s, so a delayed sound that slipped through would have
    // started by now.
    game->wait(2);
    EXPECT_TRUE(game->lines().empty());
    EXPECT_EQ(objectsNamed("one shot audio") + objectsNamed("audio with delay"), 0);
    EXPECT_TRUE(sound->musicAudioSrc->isPlaying());
}

TEST_F(Sound, SwitchingSoundOffLetsAPlayingSoundEnd) {
    start();
    sound->PlayCorrectSound();
    // The sound starts and the switch goes off in the same frame, so the whole 0.5 s of the clip
    // is still to come.
    game->clearLines();
    sound->IsSoundOn(false);
    EXPECT_NEAR(secondsUntilSeen("audio stop correctSound \"one shot audio\""), 0.5f, 1.5f * kFrame);
}

TEST_F(Sound, AClickCutsTheLastClickButEventSoundsOverlap) {
    start();
    sound->PlayClickSound();
    game->frames(3);
    game->clearLines();
    sound->PlayClickSound();
    // The order matters: the shared player ends the old click before it starts the new one. The
    // stop line also shows that the first click was still sounding after three frames.
    EXPECT_EQ(game->takeLines(), (std::vector<std::string>{"audio stop btnSound \"SoundManager\"",
                                                           "audio start btnSound \"SoundManager\""}));
    sound->PlayCorrectSound();
    game->frames(3);
    sound->PlayCorrectSound();
    EXPECT_EQ(objectsNamed("one shot audio"), 2);
    EXPECT_EQ(game->count("audio start correctSound \"one shot audio\""), 2);
    EXPECT_EQ(game->count("audio stop correctSound \"one shot audio\""), 0);
}

TEST_F(Sound, AnEventSoundsPlayerIsLinearAtTheWorldsOriginAndGoesWithItsClip) {
    start();
    sound->PlayWrongSound();
    SceneObject* holder = game->world().findActiveByName("one shot audio");
    ASSERT_NE(holder, nullptr);
    auto* player = holder->get<AudioSource>();
    EXPECT_EQ(player->rolloff, AudioSource::Rolloff::Linear);
    EXPECT_EQ(player->volume, 1);
    EXPECT_FALSE(player->loop);
    EXPECT_EQ(holder->localPosition(), (Vec3{0, 0, 0}));
    // The holder lives as long as wrongSound, 0.4 s, and is then removed without any call from the
    // test.
    EXPECT_NEAR(secondsUntilGone("one shot audio"), 0.4f, 1.5f * kFrame);
}

TEST_F(Sound, DelayedSoundsStartAfterTheirDelayAndGoAfterDelayPlusLength) {
    struct Case {
        void (SoundManager::*play)();
        const char* clip;
        float delay, length;
    };
    // timeUp, for example, is heard at 0.5 s and its object goes at 0.5 + 0.8 = 1.3 s; GameOver is
    // heard at 1 s and goes at 2.5 s.
    for (Case c : {Case{&SoundManager::TimeUpSound, "timeUp", 0.5f, 0.8f},
                   Case{&SoundManager::PlayStartTimerSound, "StartTimer", 1, 0.6f},
                   Case{&SoundManager::PlayGameOverSound, "GameOver", 1, 1.5f}}) {
        start();
        SoundManager& manager = *sound;  // g++ 12's sanitizers miscompile the call through the pointer member
        (manager.*c.play)();
        EXPECT_EQ(objectsNamed("audio with delay"), 1);
        double from = game->world().time();
        float heard = secondsUntilSeen(std::string("audio start ") + c.clip + " \"audio with delay\"");
        EXPECT_NEAR(heard, c.delay, 1.5f * kFrame) << c.clip;
        // The returned time is dropped because it counts from the start of the sound; the check
        // below measures from the call, delay included.
        secondsUntilGone("audio with delay");
        EXPECT_NEAR(game->world().time() - from, c.delay + c.length, 1.5f * kFrame) << c.clip;
        game.reset();
    }
}

TEST_F(Sound, ASceneLoadBeforeTheDelayMeansTheSoundIsNeverHeard) {
    start();
    sound->TimeUpSound();
    game->world().loadSceneNow("Sound");
    // Well past the 0.5 s delay, so a start that outlived the scene load would have been
    // collected.
    game->wait(2);
    EXPECT_FALSE(game->saw("audio start timeUp \"audio with delay\""));
}

TEST_F(Sound, MissingClipsAndSilentVolumesCreateNothing) {
    start();
    sound->PlayOneShotClipAt(nullptr, 1, false);
    sound->PlayOneShotClipAt(sound->correctSound, 0, false);
    sound->PlayOneShotWithDelay(nullptr, 1, 0.5f);
    sound->PlayOneShotWithDelay(sound->timeUp, 0, 0.5f);
    EXPECT_EQ(objectsNamed("one shot audio") + objectsNamed("audio with delay"), 0);
}

TEST_F(Sound, ALoopingOneShotStaysUntilAnAllSoundsOperationRemovesIt) {
    start();
    sound->PlayOneShotClipAt(sound->correctSound, 0.5f, true);
    // Six times the clip's 0.5 s, so a removal timed by the clip's length would have struck by
    // now.
    game->wait(3);
    EXPECT_EQ(objectsNamed("one shot audio"), 1);
    sound->StopAllSounds();
    // The removal is not immediate: the object is still there after 59 frames and gone with the
    // sixtieth.
    game->frames(59);
    EXPECT_EQ(objectsNamed("one shot audio"), 1);
    game->frames(1);
    EXPECT_EQ(objectsNamed("one shot audio"), 0);
}

TEST_F(Sound, TheAllSoundsOperationsRemoveOnlyTheFirstOneShotObject) {
    start();
    sound->PlayOneShotClipAt(sound->correctSound, 1, true);
    sound->PlayOneShotClipAt(sound->wrongSound, 1, true);
    sound->TimeUpSound();
    sound->PauseAllSounds();
    // Long enough for the pause to remove one of the two looping objects, yet short of the 0.5 +
    // 0.8 = 1.3 s after which the delayed sound's object goes by itself.
    game->wait(1.1f);
    EXPECT_EQ(objectsNamed("one shot audio"), 1);
    EXPECT_EQ(objectsNamed("audio with delay"), 1);
    sound->ResumeAllSounds();
    // The second looping object goes only now: each operation takes one object, and resuming
    // removes one as pausing does.
    game->wait(1.1f);
    EXPECT_EQ(objectsNamed("one shot audio"), 0);
}

TEST_F(Sound, PausingDoesNotHoldTheRemovalTimers) {
    start();
    sound->PlayConfettiBlastSound();
    sound->PauseAllSounds();
    EXPECT_TRUE(game->saw("audio pause confettiBlast \"one shot audio\""));
    // Ends just 0.05 s after the clip's 0.9 s, so the object has to go on its original timer, as
    // if no pause had come.
    game->wait(0.95f);
    EXPECT_EQ(objectsNamed("one shot audio"), 0);
}

TEST_F(Sound, StoppedMusicStaysStoppedUntilTheMusicIsSwitchedOffAndOn) {
    start();
    sound->StopAllSounds();
    EXPECT_FALSE(sound->musicAudioSrc->isPlaying());
    EXPECT_TRUE(sound->IsMusicOn());
    sound->ResumeAllSounds();
    // Has no effect here, because the player still carries introMusic and the call starts music
    // only on a change of clip.
    sound->PlayIntroMusic();
    game->frames(1);
    EXPECT_FALSE(sound->musicAudioSrc->isPlaying());
    // The setting still reads as on after the stop, so the test takes it through off to bring the
    // music back.
    sound->IsMusicOn(false);
    sound->IsMusicOn(true);
    EXPECT_TRUE(sound->musicAudioSrc->isPlaying());
}

TEST_F(Sound, IntroMusicStartsOnlyWhenThePlayerCarriesAnotherClip) {
    start();
    sound->musicAudioSrc->clip = sound->correctSound;
    game->clearLines();
    sound->PlayIntroMusic();
    EXPECT_EQ(sound->musicAudioSrc->clip, sound->introMusic);
    EXPECT_TRUE(game->saw("audio start introMusic \"SoundManager\""));
}

TEST_F(Sound, ASecondManagerRemovesItselfAndTheMusicPlaysOn) {
    start();
    game->clearLines();
    game->load("Later");
    // Gives the second manager's removal a frame to take effect before the objects are counted.
    game->frames(1);
    EXPECT_EQ(SoundManager::Instance, sound);
    EXPECT_EQ(objectsNamed("LaterSoundManager"), 0);
    EXPECT_EQ(objectsNamed("SoundManager"), 1);
    // Checked as well as isPlaying, since music that was stopped and started again would also be
    // playing at the end.
    EXPECT_FALSE(game->saw("audio stop introMusic \"SoundManager\""));
    EXPECT_TRUE(sound->musicAudioSrc->isPlaying());
}

// ---- fades

class Fades : public Sound {
protected:
    void SetUp() override { start(); }
    AudioSource& music() { return *sound->musicAudioSrc; }
    // Frames until the routine has set its end volume; the game time that took.
    float fade(Routine routine, float endVolume) {
        // Read before the routine starts, because its first step already runs inside startRoutine.
        double from = game->world().time();
        sound->startRoutine(std::move(routine));
        while (music().volume != endVolume && game->world().time() - from < 10) game->frames(1);
        return static_cast<float>(game->world().time() - from);
    }
};

TEST_F(Fades, AFadeOutLosesItsStartVolumeEverySecondAndEndsAt014) {
    music().volume = 1;
    // The volume falls by 1 a second until it reaches 0.15, which takes 0.85 s, and is then set to
    // 0.14. Counting down to 0.14 itself would give 0.86 s.
    EXPECT_NEAR(fade(sound->FadeOut(&music(), 1), 0.14f), 0.85f, 1.5f * kFrame);
}

TEST_F(Fades, AFadeInGainsItsStartVolumeEverySecondAndEndsAt06) {
    music().volume = 0.14f;
    // The start volume sets the pace: 0.46 to gain at 0.14 a second takes about 3.3 s, although
    // the fade time passed is 1.
    EXPECT_NEAR(fade(sound->FadeIn(&music(), 1), 0.6f), (0.6f - 0.14f) / 0.14f, 1.5f * kFrame);
}

TEST_F(Fades, AFadeInFromSilenceReachesItsEndInTheFadeTime) {
    music().volume = 0;
    // A start volume of 0 would give a pace of 0 and no end, so here the pace comes from the end
    // volume: 0.6 over 2 s, or 0.3 a second.
    EXPECT_NEAR(fade(sound->FadeIn(&music(), 2), 0.6f), 2, 1.5f * kFrame);
}

TEST_F(Fades, AFadeAlreadyPastItsEndSetsTheEndVolumeAtOnce) {
    music().volume = 0.9f;
    sound->startRoutine(sound->FadeIn(&music(), 1));
    // No frame runs in between, so the end volume is set during the call. It is set even against
    // the fade's direction: the fade in lowers 0.9 to 0.6, and the fade out below raises 0.1 to
    // 0.14.
    EXPECT_EQ(music().volume, 0.6f);
    music().volume = 0.1f;
    sound->startRoutine(sound->FadeOut(&music(), 1));
    EXPECT_EQ(music().volume, 0.14f);
}

TEST_F(Fades, TheCityMusicFadesTakeOneSecondAsTheirFadeTimeAndSurviveASceneLoad) {
    // From the music player's 0.8: 0.8 a second down to 0.15.
    float before = music().volume;
    // The expected time below is worked out from this volume, so the test stops here if the
    // fixture's value changes.
    ASSERT_EQ(before, 0.8f);
    sound->FadeOutCityMusic();
    // Loaded while the fade is under way; a routine that ended with the scene would leave the
    // volume short of 0.14 and run into the 5 s limit.
    game->world().loadSceneNow("Sound");
    double from = game->world().time();
    while (music().volume != 0.14f && game->world().time() - from < 5) game->frames(1);
    EXPECT_NEAR(game->world().time() - from, (0.8f - 0.15f) / 0.8f, 1.5f * kFrame);
    sound->FadeInCityMusic();
    // The call itself takes the first step, one frame's gain at 0.14 a second, before any further
    // frame runs.
    EXPECT_NEAR(music().volume, 0.14f + 0.14f * kFrame, 1e-6);
}

}  // namespace
}  // namespace sd::test
