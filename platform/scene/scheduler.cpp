/*
 * Keeps three lists, of delayed calls, timed removals and routines, and measures them against a
 * clock that the owner advances. Due work is first gathered apart from its list and then run, so
 * that a call or a step may add new work without disturbing the walk. Nothing cancelled vanishes
 * under running code: a cancelled call of the batch loses its target, and a stopped routine is
 * only flagged until dropStoppedRoutines() frees it.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/base/log.h"

namespace sd {

// ---- delayed calls

void Scheduler::invoke(Behaviour& target, std::string_view operation, float seconds) {
    // A negative delay counts as zero, so the call is due at once but still waits for the next
    // runDueCalls().
    double due = clock_.time + std::max(0.0f, seconds);
    calls_.push_back({&target, std::string(operation), due, sequence_++});
}

void Scheduler::cancelInvoke(const Behaviour& target) {
    std::erase_if(calls_, [&](const DelayedCall& d) { return d.target == &target; });
    for (DelayedCall& d : batch_)
        if (d.target == &target) d.target = nullptr;
}

// Looks at calls_ alone. A call moved to batch_ no longer counts, so an operation that is running
// can find itself not pending and invoke itself again.
bool Scheduler::isInvoking(const Behaviour& target) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& d) { return d.target == &target; });
}

bool Scheduler::isInvoking(const Behaviour& target, std::string_view operation) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const DelayedCall& d) { return d.target == &target && d.operation == operation; });
}

void Scheduler::runDueCalls() {
    auto isDue = [&](const DelayedCall& d) { return d.due <= clock_.time; };
    // Moved out before any of them runs: what an operation invokes lands in calls_ and cannot join
    // this batch.
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(batch_), isDue);
    std::erase_if(calls_, isDue);
    std::sort(batch_.begin(), batch_.end(),
              [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
    // By index: a call may cancel calls of this batch, which clears their target.
    for (std::size_t i = 0; i < batch_.size(); ++i) {
        Behaviour* target = batch_[i].target;
        if (!target) continue;
        if (!target->call(batch_[i].operation))
            log_.error("No operation '" + batch_[i].operation + "' on " + target->typeName() +
                       " for a delayed call");
    }
    batch_.clear();
}

// ---- timed removals

void Scheduler::removeLater(ObjectRef object, float seconds) {
    removals_.push_back({std::move(object), clock_.time + seconds});
}

std::vector<ObjectRef> Scheduler::takeDueRemovals() {
    std::vector<ObjectRef> due;
    std::erase_if(removals_, [&](const PendingRemoval& r) {
        if (r.due > clock_.time) return false;
        // Copied out before erase_if drops the entry.
        due.push_back(r.object);
        return true;
    });
    return due;
}

// ---- routines

void Scheduler::startRoutine(Behaviour& owner, Routine routine) {
    // Each entry has its own allocation, so `running` keeps its address when the first step starts
    // further routines and routines_ grows.
    auto entry = std::make_unique<RunningRoutine>(RunningRoutine{&owner, std::move(routine), {}});
    RunningRoutine& running = *entry;
    // Kept before its first step, so that a step that stops its owner's routines stops it too.
    routines_.push_back(std::move(entry));
    wait(running, running.routine.step());
}

void Scheduler::stopRoutines(const Behaviour& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner) r->stopped = true;
}

// Notes what a step asked for, counted from the current frame: 0.5 seconds asked at time 2.0 gives
// a wakeTime of 2.5. It may set `stopped` but does not clear it, so a routine stopped during its
// own step stays stopped.
void Scheduler::wait(RunningRoutine& entry, WaitRequest request) {
    if (entry.routine.done()) entry.stopped = true;
    entry.wait = request;
    entry.wakeTime = clock_.time + request.seconds;
    entry.frame = clock_.frame;
}

void Scheduler::resumeRoutines() {
    std::vector<RunningRoutine*> ready;
    for (auto& r : routines_) {
        // Without this a wait of 0 seconds made earlier in this frame would be over at once.
        bool later = r->frame < clock_.frame;
        WaitKind kind = r->wait.kind;
        if (!r->stopped && later &&
            (kind == WaitKind::NextFrame || (kind == WaitKind::Seconds && clock_.time >= r->wakeTime)))
            ready.push_back(r.get());
    }
    resume(ready);
}

// Has no test of the frame number: a routine that began waiting earlier in this frame resumes at
// its end. One that asks for the end of the frame again is not in `ready` twice, so it runs once
// per call.
void Scheduler::resumeEndOfFrameRoutines() {
    std::vector<RunningRoutine*> ready;
    for (auto& r : routines_)
        if (!r->stopped && r->wait.kind == WaitKind::EndOfFrame) ready.push_back(r.get());
    resume(ready);
}

void Scheduler::resume(const std::vector<RunningRoutine*>& ready) {
    // Those started meanwhile join the list, which therefore is not walked here.
    for (RunningRoutine* r : ready)
        if (!r->stopped) wait(*r, r->routine.step());
    dropStoppedRoutines();
}

void Scheduler::dropStoppedRoutines() {
    std::erase_if(routines_, [](auto& r) { return r->stopped; });
}

// With the clock at 10.0, a call due at 10.5 and a routine waking at 10.2 give 0.2. Overdue work
// gives 0, not a negative number.
double Scheduler::secondsUntilDue() const {
    double due = std::numeric_limits<double>::infinity();
    for (const DelayedCall& d : calls_) due = std::min(due, d.due);
    for (const PendingRemoval& r : removals_) due = std::min(due, r.due);
    for (const auto& r : routines_) {
        if (r->stopped) continue;
        if (r->wait.kind == WaitKind::NextFrame || r->wait.kind == WaitKind::EndOfFrame) return 0;
        if (r->wait.kind == WaitKind::Seconds) due = std::min(due, r->wakeTime);
    }
    return std::max(0.0, due - clock_.time);
}

}  // namespace sd
