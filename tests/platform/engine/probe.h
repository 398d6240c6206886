// A behaviour for engine tests: it writes every moment the engine gives it to a journal, and has
// operations to schedule and cancel delayed calls and to start routines.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"
#include "platform/scene/component_registry.h"
#include "platform/scene/world.h"

namespace sd::test {

std::vector<std::string>& journal();

class Probe : public ComponentOf<Probe, Behaviour> {
public:
    static constexpr const char* kTypeName = "Probe";
    std::string label;
    ObjectRef other;
    bool logUpdates = false;

    void fields(FieldVisitor& v) override;
    const OperationTable& operations() const override;
    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void start() override { note("start"); }
    void update() override {
        if (logUpdates) note("update");
    }
    void onDestroy() override { note("destroy"); }

    void Ping() { note("ping"); }
    void PingWithNumber(int n) { note("ping " + std::to_string(n)); }
    void ScheduleAgain() { invoke("Ping", 0); }
    void CancelAll() { cancelInvoke(); }
    Routine Counting(WaitRequest wait, int steps);
    void note(const std::string& what) { journal().push_back(label + " " + what); }
};

// Removes its target in its first update.
struct Remover : ComponentOf<Remover, Behaviour> {
    static constexpr const char* kTypeName = "Remover";
    ObjectRef target;
    void fields(FieldVisitor& v) override { v.visit("target", target); }
    void update() override { world().remove(target.get()); }
};

// Registers Probe and Remover.
void registerProbe(ComponentRegistry& registry);

}  // namespace sd::test
