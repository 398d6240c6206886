// A small play scene for the play screen's tests: the real behaviours on a plain layout. The
// canvas is 1080 x 1920 units on a 1080 x 1920 screen, so a canvas point (x, y) is the screen pixel
// (540 + x, 960 - y) from the top left. Both pictures carry five areas; the level table has thirty
// levels, and the first three have pictures. A "Boot" scene holds the two run-long singletons, as
// the menu does before play.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/game_play.h"
#include "platform/base/math.h"
#include "tests/support/test_game.h"

namespace sd::test {

// The positions of the fixture's level n (1 to 30).
std::vector<Vec2> levelPositions(int level);

class PlayFixture {
public:
    static constexpr float kTopY = 450;  // the pictures' local y in the canvas
    static constexpr float kBottomY = -450;
    static constexpr float kCanvasTopPanelY = 860;
    static constexpr float kBoxSpacing = 150;  // check box i sits at x = (i - 2) * spacing

    // `positionsPerLevel` below five leaves the table short of positions.
    explicit PlayFixture(Screen screen = {}, std::map<std::string, int> prefs = {},
                         int positionsPerLevel = 5);

    // Boots (controller and sound manager), picks the level as the menu does, loads the play
    // scene and runs its first frame.
    void play(int level);
    TestGame& game() { return *game_; }
    GamePlay& board();
    SceneObject* find(const std::string& path) { return game_->find(path); }
    // Area k of the top or bottom picture.
    SceneObject* area(int k, bool top = true);
    // Taps a canvas point, and waits until no second tap could make it a double tap: a miss is
    // charged then.
    void tapCanvas(Vec2 local);
    // Finds difference k by tapping its top area (or its bottom one).
    void tapDifference(int k, bool top = true);
    // Taps a spot of the top picture that has no difference.
    void tapNothing() { tapCanvas({-450, kTopY - 350}); }
    // Runs frames until the line is collected (at most `limit` seconds); the game time that took.
    float secondsUntilSeen(const std::string& line, float limit = 5);
    // Collected lines that start with `prefix`.
    std::vector<std::string> linesStarting(const std::string& prefix);
    std::string dir() const { return content_.dir(); }

private:
    TempContent content_;
    std::unique_ptr<TestGame> game_;
};

}  // namespace sd::test
