/*
 * Forwards a behaviour's delayed calls, routines and frame time to the host of its object, and
 * runs operations by name through the table that the virtual operations() returns.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/object.h"

namespace sd {

const OperationTable::Operation* OperationTable::find(std::string_view name) const {
    // add() does not check for duplicates; the first entry of a name wins.
    for (auto& op : operations_)
        if (op.name == name) return &op;
    return nullptr;
}

const OperationTable& Behaviour::operations() const {
    // One empty table shared by the classes that define no operations, so call() returns false for
    // them.
    static const OperationTable none;
    return none;
}

// Works only once the behaviour is attached, as the host is reached through its object.
BehaviourHost& Behaviour::host() const { return *object().host_; }

void Behaviour::invoke(std::string_view operation, float seconds) {
    host().invoke(*this, operation, seconds);
}
void Behaviour::cancelInvoke() { host().cancelInvoke(*this); }
bool Behaviour::isInvoking() const { return host().isInvoking(*this); }
bool Behaviour::isInvoking(std::string_view operation) const { return host().isInvoking(*this, operation); }
void Behaviour::startRoutine(Routine routine) { host().startRoutine(*this, std::move(routine)); }
float Behaviour::deltaTime() const { return host().deltaTime(); }

bool Behaviour::call(std::string_view operation, int argument) {
    const OperationTable::Operation* op = operations().find(operation);
    if (!op) return false;
    op->call(*this, argument);
    return true;
}

}  // namespace sd
