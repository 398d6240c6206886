// Components: the pieces attached to a scene object. Engine components (images, buttons, audio
// players...) and the game's behaviours alike list their fields once, copy themselves for template
// copies, and know the object they sit on.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/scene/fields.h"

namespace sd {

class SceneObject;
class World;
class Behaviour;
class Drawable;
class Graphic;
class RectTransform;

// A number per component class, unique within the program: finding a component of an exact class
// compares these instead of asking the run-time type system, which is slow on every frame.
using ComponentTypeId = const void*;
template <class T>
ComponentTypeId componentTypeId() {
    static const char id = 0;
    return &id;
}

class Component {
public:
    virtual ~Component() = default;
    virtual const char* typeName() const = 0;
    virtual ComponentTypeId typeId() const = 0;
    // What the frame loop and the painter ask of every component, without a cast.
    virtual Drawable* asDrawable() { return nullptr; }
    virtual Graphic* asGraphic() { return nullptr; }
    virtual Behaviour* asBehaviour() { return nullptr; }
    // What the object asks of the component that lays it out (its UI rectangle): the rectangle, and the
    // point in the parent's units that the object's anchored position is measured from.
    virtual RectTransform* asRectTransform() { return nullptr; }
    virtual Vec2 anchorReference() const { return {}; }
    // On a root object, a component that decides how big a world unit is (a canvas): that size.
    virtual std::optional<float> rootScale() const { return std::nullopt; }
    virtual std::unique_ptr<Component> clone() const = 0;
    virtual void fields(FieldVisitor&) {}
    // The fields only the code sets - what the component keeps while it runs, and its class-wide
    // values - for the runner's inspect, after `fields`. No scene reads them and no copy takes them.
    virtual void runtimeFields(FieldVisitor&) {}

    SceneObject& object() const { return *object_; }
    World& world() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool removed() const { return removed_; }

protected:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    // Called when the component's enabled flag changes while its object is active.
    virtual void onEnabledChanged() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
};

// Gives a component class its type name and its copy: `class Image : public ComponentOf<Image>`
// with `static constexpr const char* kTypeName = "Image";`.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    const char* typeName() const override { return Derived::kTypeName; }
    ComponentTypeId typeId() const override { return componentTypeId<Derived>(); }
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace sd
