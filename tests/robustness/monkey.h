// A monkey: the real game played by random taps, drags, button presses and waits, across every
// scene and pop-up, on the three screen shapes of the three play scenes in turn (the app restarts
// with the progress it stored at each change of shape), and now and then draws the screen. After
// every frame it checks what must always hold:
//   - the scene tree stays bounded in size;
//   - no error line appears (the game's own content has no bad file);
//   - the stored level changes only when a level-complete screen opens, by one when the level was
//     the highest unlocked one and not at all otherwise, and never beyond the last level plus one;
//   - the countdown stays between 120 seconds and the lowest a wrong tap can leave (1 - 15).
// The first broken rule stops the play; the report says what was seen and where it stopped.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>

#include "platform/base/math.h"
#include "tests/support/test_game.h"

namespace sd::test {

struct MonkeyReport {
    std::uint64_t seed = 0;
    double gameSeconds = 0;
    std::uint64_t frames = 0;
    std::uint64_t actions = 0;
    std::size_t mostObjects = 0;
    int levelsCompleted = 0;
    int levelsFailed = 0;
    int highestLevel = 1;
    std::map<std::string, int> scenes;  // how many times each was loaded
    std::set<std::string> popUps;       // opened at least once
    std::string failure;                // the first broken rule with the last actions; empty if none

    std::string summary() const;
};

class Monkey {
public:
    static constexpr std::size_t kMostObjects = 4000;

    explicit Monkey(std::uint64_t seed);
    // Plays until `gameSeconds` more of game time have passed or a rule breaks.
    void play(double gameSeconds);
    const MonkeyReport& report() const { return report_; }

private:
    void startSession();
    void act();
    void pressSomeButton();
    void tapAnywhere();
    void dragAnywhere();
    void idle(float seconds);
    void frame(PointerState pointer = {});
    void draw();
    void check();
    void checkLevel();
    void checkCountdown();
    void noteScenesAndPopUps();
    void fail(const std::string& rule);
    void log(const std::string& action);
    Vec2 randomPoint();
    float uniform(float low, float high);

    std::mt19937_64 random_;
    MonkeyReport report_;
    std::unique_ptr<TestGame> game_;
    int session_ = 0;
    double sessionEnds_ = 0;
    int storedLevel_ = 1;
    std::set<std::string> openPopUps_;
    std::deque<std::string> lastActions_;
};

}  // namespace sd::test
