// Behaviours: the game's code, attached to scene objects and called by the engine at four moments:
//   awake()    once, when the object is created (or first activated, if it starts inactive);
//   onEnable() each time the object becomes active (right after awake() the first time);
//   start()    once, before the behaviour's first frame step;
//   update()   every frame.
// When a scene loads, every object of it is created (awake, onEnable) before any start() runs; a
// removed object gets no further calls. Delayed calls name an operation of the behaviour's own
// operation table, the same table through which scene files bind buttons to operations.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/time/routine.h"

namespace sd {

class Behaviour;

// What a behaviour's delayed calls and routines go to, and where it reads the frame's length: the
// world that runs its object, which keeps them in its scheduler. The behaviour reaches it through
// its object and knows nothing more of the world.
class BehaviourHost {
public:
    virtual void invoke(Behaviour& target, std::string_view operation, float seconds) = 0;
    virtual void cancelInvoke(const Behaviour& target) = 0;
    virtual bool isInvoking(const Behaviour& target) const = 0;
    virtual bool isInvoking(const Behaviour& target, std::string_view operation) const = 0;
    // Starts a routine of a behaviour whose object is active (see Behaviour::startRoutine).
    virtual void startRoutine(Behaviour& owner, Routine routine) = 0;
    virtual float deltaTime() const = 0;

protected:
    ~BehaviourHost() = default;
};

// The operations of a behaviour class that can be called by name: by delayed calls, by button
// bindings in scene files and by the runner's `call`. An operation takes no argument or one int.
class OperationTable {
public:
    struct Operation {
        std::string name;
        std::function<void(Behaviour&, int)> call;  // an operation without an argument ignores it
    };

    template <class T>
    OperationTable& add(std::string name, void (T::*op)()) {
        operations_.push_back({std::move(name), [op](Behaviour& b, int) { (static_cast<T&>(b).*op)(); }});
        return *this;
    }
    template <class T>
    OperationTable& add(std::string name, void (T::*op)(int)) {
        operations_.push_back({std::move(name), [op](Behaviour& b, int v) { (static_cast<T&>(b).*op)(v); }});
        return *this;
    }
    const Operation* find(std::string_view name) const;

private:
    std::vector<Operation> operations_;
};

class Behaviour : public Component {
public:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void start() {}
    virtual void update() {}
    // After every behaviour's update(): where engine components (animations, particles, audio
    // players) advance, so they see the frame's changes.
    virtual void lateUpdate() {}
    virtual void onDestroy() {}
    virtual const OperationTable& operations() const;
    Behaviour* asBehaviour() override { return this; }

    // Calls the operation `name` of this behaviour after `seconds` of game time.
    void invoke(std::string_view operation, float seconds);
    // Cancels every pending delayed call of this behaviour.
    void cancelInvoke();
    bool isInvoking() const;
    // Whether a delayed call of that one operation is pending.
    bool isInvoking(std::string_view operation) const;
    // Runs the routine's first step now; later steps as it waits.
    void startRoutine(Routine routine);
    // Calls an operation of the table by name; false when there is none of that name.
    bool call(std::string_view operation, int argument = 0);

    float deltaTime() const;

protected:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

private:
    friend class World;
    BehaviourHost& host() const;
    bool awoken_ = false;
    bool started_ = false;
};

}  // namespace sd
