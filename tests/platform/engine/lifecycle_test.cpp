// The moments the engine gives behaviours, and when: creation before any first frame, activation,
// removal, delayed calls and routines.
#include <gtest/gtest.h>

#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "tests/platform/engine/probe.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// Runs small scenes frame by frame and compares the journal, a list shared by all probes, with the
// exact lines expected, so the order of calls is tested as much as their number. The start helper
// writes the scene, builds the game and loads it; a running start also spends the first frame and
// clears the journal, leaving a test only what it causes itself. A frame moves the game clock on
// by a sixtieth of a second, so 30 frames are 0.5 s. The journal outlives a test and is therefore
// cleared before each one.
const char* kTwoProbes = R"({"objects": [
  {"name": "A", "components": [{"type": "Probe", "label": "a"}]},
  {"name": "B", "components": [{"type": "Probe", "label": "b"}],
   "children": [{"name": "Hidden", "active": false, "components": [{"type": "Probe", "label": "h"}]}]}
]})";

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { journal().clear(); }
    TempContent content;
    // Declared after content and so destroyed before it, as the game is built on the directory
    // content holds.
    std::unique_ptr<TestGame> game;
    // Loads the scene; with `running`, also runs its first frame and clears the journal.
    void start(const std::string& scene, bool running = true) {
        content.file("build.json", R"({"scenes": ["Main"]})").file("scenes/Main.json", scene);
        game =
            std::make_unique<TestGame>(content.dir(), Screen{}, std::map<std::string, int>{}, registerProbe);
        ASSERT_TRUE(game->world().loadSceneNow("Main"));
        if (!running) return;
        game->frames(1);
        journal().clear();
    }
    // The path must lead to an object that exists, since find gives null for one that does not.
    Probe* probe(const std::string& path) { return game->find(path)->get<Probe>(); }
};

TEST_F(EngineTest, EveryObjectOfALoadedSceneIsCreatedBeforeAnyStarts) {
    // Not running, so the journal still holds the calls made by the load itself.
    start(kTwoProbes, false);
    // Awake and enable come in pairs, object by object, while the starts wait for the first frame.
    // The inactive child gets neither, so no line of h appears.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a awake", "a enable", "b awake", "b enable"}));
    game->frames(1);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"a awake", "a enable", "b awake", "b enable", "a start", "b start"}));
}

TEST_F(EngineTest, AnInactiveObjectIsCreatedOnItsFirstActivationAndEnabledOnEach) {
    start(kTwoProbes);
    SceneObject* hidden = game->find("B/Hidden");
    hidden->setActive(true);
    hidden->setActive(false);
    hidden->setActive(true);
    game->frames(1);
    // Awake comes once although the object is activated twice. The start waits for the next frame
    // and comes once as well.
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"h awake", "h enable", "h disable", "h enable", "h start"}));
}

TEST_F(EngineTest, DeactivatingAParentDisablesItsActiveChildrenOnly) {
    start(kTwoProbes);
    game->find("B")->setActive(false);
    // The child was already inactive, so it gets no disable of its own.
    EXPECT_EQ(journal(), (std::vector<std::string>{"b disable"}));
    EXPECT_FALSE(game->find("B/Hidden")->activeInHierarchy());
}

TEST_F(EngineTest, ARemovedObjectGetsNoFurtherCallsInThatFrame) {
    // A removes B from within its update: B's update in the same frame must not run.
    start(R"({"objects": [
      {"name": "A", "components": [{"type": "Probe", "label": "a", "logUpdates": true},
                                   {"type": "Remover", "target": "B"}]},
      {"name": "B", "components": [{"type": "Probe", "label": "b", "logUpdates": true}]}]})",
          false);
    journal().clear();
    game->frames(2);
    // Both starts come before the first update. The probe of A stands before its remover, so its
    // update is logged before B goes. The last line belongs to the second frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a start", "b start", "a update", "b disable", "b destroy",
                                                   "a update"}));
    EXPECT_EQ(game->find("B"), nullptr);
}

TEST_F(EngineTest, DelayedRemovalHappensOnTheGameClock) {
    start(kTwoProbes);
    game->world().remove(game->find("A"), 0.5f);
    game->frames(29);  // 0.483 s
    EXPECT_NE(game->find("A"), nullptr);
    game->frames(1);  // 0.5 s
    EXPECT_EQ(game->find("A"), nullptr);
}

TEST_F(EngineTest, DelayedCallsRunWhenDueAndCancelAllOfTheirBehaviour) {
    start(kTwoProbes);
    Probe* a = probe("A");
    a->invoke("Ping", 1.0f);
    a->invoke("Ping", 2.0f);
    EXPECT_TRUE(a->isInvoking());
    EXPECT_TRUE(a->isInvoking("Ping"));
    EXPECT_FALSE(a->isInvoking("CancelAll"));
    journal().clear();
    game->frames(59);
    EXPECT_TRUE(journal().empty());
    game->frames(1);  // 1 s
    EXPECT_EQ(journal(), (std::vector<std::string>{"a ping"}));
    a->cancelInvoke();
    EXPECT_FALSE(a->isInvoking());
    // The call due at 2 s would fall within this wait, which runs from 1 s to 3 s, so its absence
    // shows that the cancel took it.
    game->wait(2);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a ping"}));
}

TEST_F(EngineTest, ACallScheduledDuringACallRunsInALaterFrame) {
    start(kTwoProbes);
    Probe* a = probe("A");
    a->invoke("ScheduleAgain", 0.1f);
    game->wait(0.1f);
    auto frameOfSchedule = game->world().frameCount();
    // Had the new call run in the same batch as the one that scheduled it, its ping would be
    // cleared here and the check below would fail.
    journal().clear();
    game->frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a ping"}));
    EXPECT_EQ(game->world().frameCount(), frameOfSchedule + 1);
}

TEST_F(EngineTest, ACancelInTheSameBatchStopsTheCallsAfterIt) {
    start(kTwoProbes);
    Probe* a = probe("A");
    // Both calls are due at the same moment and run in the order they were scheduled, so the ping
    // is already due when the cancel drops it.
    a->invoke("CancelAll", 0.5f);
    a->invoke("Ping", 0.5f);
    journal().clear();
    game->wait(1);
    EXPECT_TRUE(journal().empty());
}

TEST_F(EngineTest, RoutinesTakeTheirFirstStepInsideTheStart) {
    start(kTwoProbes);
    Probe* a = probe("A");
    journal().clear();
    a->startRoutine(a->Counting({WaitKind::NextFrame, 0}, 2));
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0"}));
    game->frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0", "a step 1"}));
    game->frames(1);
    // A wait follows the last step too, so two steps need two more frames before the routine is
    // done.
    EXPECT_EQ(journal().back(), "a done");
}

// Both kinds of wait give the same three lines, because the routine starts between frames: the
// first end of a frame it can meet is that of the next one.
TEST_F(EngineTest, EndOfFrameResumesInTheSameFrameAndNextFrameInTheNext) {
    start(
        R"({"objects": [{"name": "A", "components": [{"type": "Probe", "label": "a", "logUpdates": true}]}]})");
    Probe* a = probe("A");
    a->startRoutine(a->Counting({WaitKind::EndOfFrame, 0}, 1));
    game->frames(1);
    // Started between frames: the end of the next frame resumes it, after that frame's update.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0", "a update", "a done"}));
    journal().clear();
    a->startRoutine(a->Counting({WaitKind::NextFrame, 0}, 1));
    game->frames(1);
    // Waiting for the next frame resumes after that frame's update.
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0", "a update", "a done"}));
}

TEST_F(EngineTest, SecondsWaitOnTheGameClock) {
    start(kTwoProbes);
    Probe* a = probe("A");
    journal().clear();
    a->startRoutine(a->Counting({WaitKind::Seconds, 0.5f}, 1));
    game->frames(29);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0"}));
    game->frames(1);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0", "a done"}));
}

// Deactivation ends the routine for good and does not merely pause it. Four of its five steps were
// still to come, yet none shows in the three frames after the object is active again.
TEST_F(EngineTest, ARoutineStopsWhenItsObjectIsDeactivated) {
    start(kTwoProbes);
    Probe* a = probe("A");
    journal().clear();
    a->startRoutine(a->Counting({WaitKind::NextFrame, 0}, 5));
    game->find("A")->setActive(false);
    game->find("A")->setActive(true);
    game->frames(3);
    EXPECT_EQ(journal(), (std::vector<std::string>{"a step 0", "a disable", "a enable"}));
}

TEST_F(EngineTest, ObjectsThatPersistSurviveASceneLoad) {
    start(kTwoProbes, false);
    game->world().keepAcrossLoads(game->find("A"));
    journal().clear();
    ASSERT_TRUE(game->world().loadSceneNow("Main"));
    // Two objects are now named A, the kept one and the one just loaded, and find may give either.
    ASSERT_NE(game->find("A"), nullptr);
    // The old B went; the new scene's A and B came.
    EXPECT_EQ(journal(), (std::vector<std::string>{"b disable", "b destroy", "a awake", "a enable", "b awake",
                                                   "b enable"}));
}

}  // namespace
}  // namespace sd::test
