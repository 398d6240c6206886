// A reference to a scene object that does not keep it alive: it reads as empty from the moment the
// object is removed (not only once it is freed), so a routine or a behaviour that outlives its
// target neither touches freed memory nor works on an object that is going.
#pragma once

#include <memory>

namespace sd {

class SceneObject;

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const std::shared_ptr<SceneObject>& object) : object_(object) {}  // NOLINT: implicit by design

    SceneObject* get() const;
    SceneObject* operator->() const { return get(); }
    SceneObject& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.get() == b.get(); }

private:
    std::weak_ptr<SceneObject> object_;
};

}  // namespace sd
