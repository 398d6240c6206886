// Scenes of the built content shown on a virtual screen, for checks of what the player sees.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "tests/support/test_game.h"

namespace sd::test {

struct ScreenSize {
    int width;
    int height;
};
// "1080x1920", for test names and messages.
std::string toString(ScreenSize size);
inline void PrintTo(ScreenSize size, std::ostream* out) { *out << toString(size); }

// The scenes of the build, in build order.
std::vector<std::string> buildScenes();
// The screen shapes the scenes are checked on: tall, standard and squat phones and tablets, and
// landscape monitors.
const std::vector<ScreenSize>& checkedSizes();
bool isPlayScene(const std::string& scene);
// The play scene the menu picks for a screen of that size.
std::string playSceneFor(ScreenSize size);

// A game that went through the splash (which creates the persistent objects), chose `level` and
// then loaded `scene`, a few frames in. Null after a failed load.
std::unique_ptr<TestGame> showScene(const std::string& scene, ScreenSize size, int level = 1);

// The screens and pop-ups of the game as a player reaches them.
enum class View {
    Splash,
    Menu,
    Settings,
    Play,
    Pause,
    LevelCompleted,
    LevelFailed,
    MissedDifferences,
    GameCompleted,    // the last level completed
    RewardedCard,     // the video a hint costs, over level 1
    InterstitialCard  // the card of every third level end, over level 1
};
const char* name(View view);
inline void PrintTo(View view, std::ostream* out) { *out << name(view); }
// Plays a game just started (its store holding level 8, say) to the view, as a player would: the
// splash's first frames, the menu, its settings, level 1 and its pause, its five finds, its time
// used up, the missed differences shown, an advertisement card over it; or, with every level
// unlocked, the last one completed.
// An empty string, or what was missing on the way.
std::string reachView(TestGame& game, View view);

// Every error line the game reported, one a line.
std::string errorLines(const TestGame& game);
// A screen rectangle in the canvas units of the object's root canvas (origin lower left).
Rect canvasUnits(const SceneObject& object);

}  // namespace sd::test
