// The scheduler: what runs later on the game clock. Delayed calls (an operation of a behaviour,
// named as in its operation table, after some seconds), routines (coroutines that wait for seconds,
// the next frame or the end of the frame) and timed removals of scene objects. Calls and routines
// are kept by the behaviour they belong to, so a behaviour that goes takes them all with it.
//
// The world drives it once a frame, after the behaviours' frame step:
//   runDueCalls(), then takeDueRemovals(), then resumeRoutines(); after drawing,
//   resumeEndOfFrameRoutines(). Nothing here knows scenes: a test can run it on a bare clock.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/object_ref.h"
#include "platform/time/routine.h"

namespace sd {

class Log;

// The game clock: the time of the frame being run, its length and its number.
struct GameClock {
    double time = 0;
    float deltaTime = 0;
    std::uint64_t frame = 0;
    void advance(float seconds) {
        deltaTime = seconds;
        time += seconds;
        ++frame;
    }
};

class Scheduler {
public:
    Scheduler(const GameClock& clock, Log& log) : clock_(clock), log_(log) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // ---- delayed calls
    void invoke(Behaviour& target, std::string_view operation, float seconds);
    // Cancels every pending call of the behaviour, those of the batch being run included.
    void cancelInvoke(const Behaviour& target);
    bool isInvoking(const Behaviour& target) const;
    bool isInvoking(const Behaviour& target, std::string_view operation) const;
    // Runs the calls that are due: earliest first, and those due at the same time in the order they
    // were made. A call made meanwhile runs in a later frame, even when it is due at once.
    void runDueCalls();

    // ---- timed removals
    void removeLater(ObjectRef object, float seconds);
    // The objects whose removal is due, for the world to remove (gone ones read as empty).
    std::vector<ObjectRef> takeDueRemovals();

    // ---- routines
    // Runs the routine's first step now; keeps it while it waits.
    void startRoutine(Behaviour& owner, Routine routine);
    void stopRoutines(const Behaviour& owner);
    // Resumes the routines waiting for seconds that have passed or for a frame after the one in
    // which they waited.
    void resumeRoutines();
    void resumeEndOfFrameRoutines();

    // A behaviour that goes: its calls and routines end.
    void forget(const Behaviour& behaviour) {
        cancelInvoke(behaviour);
        stopRoutines(behaviour);
    }
    // Frees the routines that ended or were stopped.
    void dropStoppedRoutines();

    // The game-clock seconds until something here is due: 0 while a routine waits for the next
    // frame or the end of one, infinity when nothing waits at all.
    double secondsUntilDue() const;

private:
    struct DelayedCall {
        Behaviour* target;
        std::string operation;
        double due;
        std::uint64_t sequence;
    };
    struct RunningRoutine {
        const Behaviour* owner;
        Routine routine;
        WaitRequest wait;
        double wakeTime = 0;
        std::uint64_t frame = 0;  // the frame in which it last waited
        bool stopped = false;
    };
    struct PendingRemoval {
        ObjectRef object;
        double due;
    };

    void wait(RunningRoutine& entry, WaitRequest request);
    void resume(const std::vector<RunningRoutine*>& ready);

    const GameClock& clock_;
    Log& log_;
    std::uint64_t sequence_ = 0;
    std::vector<DelayedCall> calls_;
    std::vector<DelayedCall> batch_;  // the due calls being run; a cancelled one loses its target
    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<PendingRemoval> removals_;
};

}  // namespace sd
