/*
 * Keeps the journal that an engine test behaviour writes to, and hands the engine that behaviour's
 * fields, its operations by name and a routine that notes a step before each wait.
 */
#include "tests/platform/engine/probe.h"

namespace sd::test {

std::vector<std::string>& journal() {
    // One list for the whole process, built on first use; lines stay until a test clears them.
    static std::vector<std::string> lines;
    return lines;
}

void Probe::fields(FieldVisitor& v) {
    v.visit("label", label);
    v.visit("other", other);
    v.visit("logUpdates", logUpdates);
}

const OperationTable& Probe::operations() const {
    static const OperationTable table = OperationTable()
                                            .add("Ping", &Probe::Ping)
                                            .add("PingWithNumber", &Probe::PingWithNumber)
                                            .add("ScheduleAgain", &Probe::ScheduleAgain)
                                            .add("CancelAll", &Probe::CancelAll);
    return table;
}

Routine Probe::Counting(WaitRequest wait, int steps) {
    for (int i = 0; i < steps; ++i) {
        note("step " + std::to_string(i));
        // WaitKind::None falls to the last branch, so each step suspends whatever the kind.
        if (wait.kind == WaitKind::Seconds) co_await seconds(wait.seconds);
        else if (wait.kind == WaitKind::EndOfFrame) co_await endOfFrame();
        else co_await nextFrame();
    }
    note("done");
}

void registerProbe(ComponentRegistry& registry) {
    registry.add<Probe>();
    registry.add<Remover>();
}

}  // namespace sd::test
