// Small content folders for the menus' tests: the run's services (game controller, sound manager
// with its two players, the effects library, a main camera) beside a scene's own objects, and the
// pictures and sounds those scenes name, written on the spot.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/screen.h"
#include "tests/support/test_game.h"

namespace sd::test {

// A 2 x 2 picture at sprites/PATH.png.
void writeSprite(TempContent& content, const std::string& path);
// A tenth of a second of silence at audio/NAME.ogg.
void writeClip(TempContent& content, const std::string& name);

// The objects every menu and play scene of the game carries, as a JSON list body: "GameController",
// "SoundManager" (its music player; clips "click", "wrong" and "music"), "Effects" with the CoroutineUtility,
// "Main Camera".
std::string serviceObjects();
// {"objects": [services, objects]}.
std::string sceneWithServices(const std::string& objects);

// The level-select canvas: "Canvas" with its scaler (matched by width) and the MainMenu, level
// buttons "Canvas/L1" ... "Canvas/L30" bound to ChangeScene, and the settings pop-up
// "Canvas/Settings" (inactive) with "BG", the toggles "BG/Sound" and "BG/Music" and the close
// button "BG/Close" bound to Menu. Pictures: "lock", "level", "sound_on", "sound_off",
// "sound_on_held", "sound_off_held" and the same four for music.
std::string menuCanvas();
// The pictures menuCanvas() names.
void writeMenuSprites(TempContent& content);

// Ends a game with its players already silent: a player still sounding when the world goes would
// report its stop to a harness that is half torn down.
struct SilenceThenEnd {
    void operator()(TestGame* game) const;
};
using GamePtr = std::unique_ptr<TestGame, SilenceThenEnd>;

// Scenes by name, the first of the build first.
using Scenes = std::vector<std::pair<std::string, std::string>>;

// Writes the clips the service objects name, the settings, the build list and the scenes, and
// starts a game on that content without loading a scene.
GamePtr makeGame(TempContent& content, const Scenes& scenes, Screen screen = {},
                 std::map<std::string, int> prefs = {});

// Loads a scene and runs its first frame, like TestGame::load, giving the sound manager its second
// player first: a scene file gives an object one component of each type, and the manager needs two.
bool load(TestGame& game, const std::string& scene);

}  // namespace sd::test
