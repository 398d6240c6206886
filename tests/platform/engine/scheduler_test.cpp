// The scheduler on a bare clock, with behaviours that sit in no scene: the order of the delayed
// calls due in one frame, cancelling inside a batch, and routines kept by the behaviour they run on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/scheduler.h"
#include "platform/testing/recording_log.h"

namespace sd::test {
namespace {

// Writes its calls to a journal and reaches the scheduler under test.
class Caller : public ComponentOf<Caller, Behaviour> {
public:
    static constexpr const char* kTypeName = "Caller";
    Caller(std::string label, Scheduler& scheduler, std::vector<std::string>& journal)
        : label_(std::move(label)), scheduler_(scheduler), journal_(journal) {}

    void Ping() { note("ping"); }
    void Pong() { note("pong"); }
    // Queues Ping from inside a running batch with no delay at all, so a test can tell whether the
    // scheduler takes new calls into the batch it is working through.
    void PingAgain() { scheduler_.invoke(*this, "Ping", 0); }
    void CancelMine() { scheduler_.cancelInvoke(*this); }
    void StopMyRoutines() { scheduler_.stopRoutines(*this); }
    void note(const std::string& what) { journal_.push_back(label_ + " " + what); }

    // The names given to invoke are matched against this table, which is built on the first call
    // and then shared by all Callers. StopMyRoutines is absent from it, so it is reached by a
    // direct call from a routine and not by name.
    const OperationTable& operations() const override {
        static const OperationTable table = OperationTable()
                                                .add("Ping", &Caller::Ping)
                                                .add("Pong", &Caller::Pong)
                                                .add("PingAgain", &Caller::PingAgain)
                                                .add("CancelMine", &Caller::CancelMine);
        return table;
    }

private:
    std::string label_;
    Scheduler& scheduler_;
    std::vector<std::string>& journal_;
};

// Notes each step, waiting for the next frame between steps.
Routine counting(Caller& caller, int steps) {
    for (int i = 0; i < steps; ++i) {
        caller.note("step " + std::to_string(i));
        co_await nextFrame();
    }
    // Reached one resume after the last step. With three steps the start notes step 0, two frames
    // note steps 1 and 2, and a third frame would be needed for this line.
    caller.note("done");
}

// Stops the routines of its own behaviour in its first step, then would go on.
Routine stoppingItself(Caller& caller) {
    // The stop arrives while this very routine is executing, so the scheduler must not destroy the
    // coroutine under its own running code.
    caller.StopMyRoutines();
    co_await nextFrame();
    caller.note("went on");
}

// Notes when the routine that holds it ends, however it ends.
struct Ending {
    Caller& caller;
    std::string name;
    // Runs when the coroutine's locals are destroyed, whether the body finished or the routine was
    // stopped while suspended. The caller must therefore outlive the routine.
    ~Ending() { caller.note(name + " ended"); }
};

Routine grandchild(Caller& caller) {
    Ending ending{caller, "grandchild"};
    // The loop has no exit, so this routine ends by being stopped and the routines awaiting it
    // never go on by themselves.
    for (int i = 0;; ++i) {
        caller.note("grandchild step " + std::to_string(i));
        co_await nextFrame();
    }
}

Routine child(Caller& caller) {
    Ending ending{caller, "child"};
    caller.note("child began");
    co_await grandchild(caller);
}

Routine parent(Caller& caller) {
    Ending ending{caller, "parent"};
    co_await child(caller);
    caller.note("parent went on");
}

// A child that waits as the case says before it ends, and notes the frame of each of its moments.
Routine waitingChild(Caller& caller, const GameClock& clock, WaitRequest wait) {
    caller.note("child began in frame " + std::to_string(clock.frame));
    // The request is a by-value parameter, so the coroutine keeps its own copy across the wait.
    // WaitKind::None passes both tests, and the child then ends without having suspended.
    if (wait.kind == WaitKind::Seconds) co_await seconds(wait.seconds);
    if (wait.kind == WaitKind::EndOfFrame) co_await endOfFrame();
    caller.note("child ended in frame " + std::to_string(clock.frame));
}

Routine awaitingParent(Caller& caller, const GameClock& clock, WaitRequest wait) {
    co_await waitingChild(caller, clock, wait);
    // The clock is held by reference, so the frame is read afresh after the wait. It should equal
    // the frame in which the child ended, with no frame lost in the handover.
    caller.note("parent went on in frame " + std::to_string(clock.frame));
    co_await nextFrame();
    caller.note("parent ended in frame " + std::to_string(clock.frame));
}

// Starts a routine from a delayed call's frame step, as a behaviour would in its update.
class Starter : public ComponentOf<Starter, Behaviour> {
public:
    static constexpr const char* kTypeName = "Starter";
    Starter(Scheduler& scheduler, Caller& caller, const GameClock& clock, WaitRequest wait)
        : scheduler_(scheduler), caller_(caller), clock_(clock), wait_(wait) {}
    // The routine belongs to the Starter, while its notes go to the journal of the Caller.
    void Start() { scheduler_.startRoutine(*this, awaitingParent(caller_, clock_, wait_)); }
    const OperationTable& operations() const override {
        static const OperationTable table = OperationTable().add("Start", &Starter::Start);
        return table;
    }

private:
    Scheduler& scheduler_;
    Caller& caller_;
    const GameClock& clock_;
    WaitRequest wait_;
};

class SchedulerTest : public ::testing::Test {
protected:
    // The order of these members matters: the scheduler is built on the clock and the log, and
    // both callers on the scheduler and the journal, so those must exist first and be destroyed
    // last.
    GameClock clock;
    RecordingLog log;
    Scheduler scheduler{clock, log};
    std::vector<std::string> journal;
    Caller a{"a", scheduler, journal};
    Caller b{"b", scheduler, journal};

    // One frame as the world runs it, drawing left out.
    void frame(float seconds = 1.0f / 60) {
        // Time moves first, so delays are judged against the new time. Calls come before routines,
        // and the end-of-frame step comes last, which lets a routine started by a call wait for
        // the end of the frame it began in.
        clock.advance(seconds);
        scheduler.runDueCalls();
        scheduler.resumeRoutines();
        scheduler.resumeEndOfFrameRoutines();
    }
};

// The second frame ends at 0.55 s, when three calls are due. The two at 0.1 s come first, b before
// a as they were made, and the call at 0.3 s comes last although it was made first.
TEST_F(SchedulerTest, CallsDueInOneFrameRunEarliestFirstThenInTheOrderTheyWereMade) {
    scheduler.invoke(a, "Pong", 0.3f);
    scheduler.invoke(b, "Ping", 0.1f);
    scheduler.invoke(a, "Ping", 0.1f);
    scheduler.invoke(b, "Pong", -2);  // a negative delay is due at once
    frame(0.05f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b pong"}));
    frame(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b pong", "b ping", "a ping", "a pong"}));
    EXPECT_FALSE(scheduler.isInvoking(a));
    EXPECT_FALSE(scheduler.isInvoking(b));
}

TEST_F(SchedulerTest, ACallMadeByACallWaitsForALaterFrameEvenWhenDueAtOnce) {
    scheduler.invoke(a, "PingAgain", 0);
    frame();
    EXPECT_TRUE(journal.empty());
    // PingAgain has been used up by the first frame, while the Ping it queued is still pending
    // despite its zero delay.
    EXPECT_TRUE(scheduler.isInvoking(a, "Ping"));
    EXPECT_FALSE(scheduler.isInvoking(a, "PingAgain"));
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping"}));
}

// Four calls fall due at 0.1 s. Ping of a runs before the cancel, the cancel removes both Pongs of
// a, the one in this batch and the one at 5 s, and b's call still runs after it.
TEST_F(SchedulerTest, ACancelStopsTheBehavioursLaterCallsOfTheSameBatchAndNoOneElses) {
    scheduler.invoke(a, "Ping", 0.1f);
    scheduler.invoke(a, "CancelMine", 0.1f);
    scheduler.invoke(b, "Ping", 0.1f);
    scheduler.invoke(a, "Pong", 0.1f);
    scheduler.invoke(a, "Pong", 5);
    frame(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping", "b ping"}));
    EXPECT_FALSE(scheduler.isInvoking(a));
}

TEST_F(SchedulerTest, AnOperationThatDoesNotExistIsLoggedAndTheOtherCallsStillRun) {
    scheduler.invoke(a, "Nothing", 0);
    scheduler.invoke(a, "Ping", 0);
    frame();
    // Comparing the whole log also proves that the bad call is reported once.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"error No operation 'Nothing' on Caller for a delayed call"}));
    EXPECT_EQ(journal, (std::vector<std::string>{"a ping"}));
}

TEST_F(SchedulerTest, StoppingOneBehavioursRoutinesLeavesTheOthersRunning) {
    scheduler.startRoutine(a, counting(a, 3));
    scheduler.startRoutine(b, counting(b, 3));
    frame();
    scheduler.stopRoutines(a);
    frame();
    // The first step runs inside startRoutine, so both step 0 notes precede the first frame. That
    // frame gives both step 1, and after the stop only b moves.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a step 0", "b step 0", "a step 1", "b step 1", "b step 2"}));
}

TEST_F(SchedulerTest, ARoutineThatStopsItsOwnersRoutinesInItsFirstStepGoesNoFurther) {
    scheduler.startRoutine(a, stoppingItself(a));
    frame();
    frame();
    EXPECT_TRUE(journal.empty());
}

TEST_F(SchedulerTest, StoppingAParentMidChildEndsTheChildAndItsOwnChildToo) {
    scheduler.startRoutine(a, parent(a));
    frame();
    // Starting the parent runs straight down the chain to the grandchild's first wait; the frame
    // then resumes the innermost routine for step 1.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a child began", "a grandchild step 0", "a grandchild step 1"}));
    journal.clear();
    scheduler.stopRoutines(a);
    frame();
    // The order in which the three end is left open, but "parent went on" must not appear: a
    // stopped child does not count as a finished one.
    EXPECT_THAT(journal,
                ::testing::UnorderedElementsAre("a parent ended", "a child ended", "a grandchild ended"));
    journal.clear();
    frame();
    EXPECT_TRUE(journal.empty());
}

struct ChildCase {
    std::string name;
    WaitRequest wait;
    std::vector<std::string> expected;
};

class AwaitedChild : public SchedulerTest, public ::testing::WithParamInterface<ChildCase> {};

// Started in frame 1 from a delayed call; frames of an eighth of a second, so times add up exactly.
TEST_P(AwaitedChild, TheParentGoesOnInTheFrameTheChildEnds) {
    Starter starter(scheduler, a, clock, GetParam().wait);
    scheduler.invoke(starter, "Start", 0);
    // Ten frames make 1.25 s, which leaves room after frame 6, the last one expected in any case.
    for (int i = 0; i < 10; ++i) frame(0.125f);
    EXPECT_EQ(journal, GetParam().expected);
}

// In the half-second case the child begins at 0.125 s and is due at 0.625 s, the time of frame 5.
// In the other two the parent starts waiting for the next frame during frame 1, and must not be
// resumed before frame 2.
INSTANTIATE_TEST_SUITE_P(
    Waits, AwaitedChild,
    ::testing::Values(ChildCase{"EndingInItsFirstStep",
                                {WaitKind::None, 0},
                                {"a child began in frame 1", "a child ended in frame 1",
                                 "a parent went on in frame 1", "a parent ended in frame 2"}},
                      ChildCase{"EndingAtTheEndOfTheFrameItBegan",
                                {WaitKind::EndOfFrame, 0},
                                {"a child began in frame 1", "a child ended in frame 1",
                                 "a parent went on in frame 1", "a parent ended in frame 2"}},
                      ChildCase{"WaitingHalfASecond",
                                {WaitKind::Seconds, 0.5f},
                                {"a child began in frame 1", "a child ended in frame 5",
                                 "a parent went on in frame 5", "a parent ended in frame 6"}}),
    [](const ::testing::TestParamInfo<ChildCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sd::test
