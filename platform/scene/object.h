// Scene objects: the tree every scene is made of. An object has a name, an active flag, a local
// position and scale, ordered children and components. Objects are owned by their parent (or by
// their scene when they are roots); everyone else holds an ObjectRef.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/scene/component.h"
#include "platform/base/math.h"
#include "platform/scene/object_ref.h"

namespace sd {

class BehaviourHost;
class ObjectEvents;
class RectTransform;
class Scene;

class SceneObject : public std::enable_shared_from_this<SceneObject> {
public:
    // A new object of `world`, which hears of its changes through `events` and keeps its
    // behaviours' delayed calls and routines as their `host` (the world itself, both).
    static std::shared_ptr<SceneObject> create(World& world, ObjectEvents& events, BehaviourHost& host,
                                               std::string name);
    // A new object of this object's world, in no scene yet.
    std::shared_ptr<SceneObject> newInWorld(std::string name) const {
        return create(*world_, *events_, *host_, std::move(name));
    }
    ~SceneObject();

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    World& world() const { return *world_; }
    ObjectRef ref() { return ObjectRef(shared_from_this()); }

    // Active flags. Activating or deactivating runs the behaviours' activation steps and stops
    // routines, through the world.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // Local position: relative to the parent's pivot, in the parent's units. For an object with a
    // rectangle it is derived from the anchored position (see RectTransform).
    Vec3 localPosition() const;
    void setLocalPosition(Vec3 position);
    // The position as stored: for an object with a rectangle, its pivot's offset from the anchors'
    // reference point (what scene files give); for any other object, the local position.
    Vec3 anchoredPosition() const { return position_; }
    void setAnchoredPosition(Vec3 position) { position_ = position; }
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale) { scale_ = scale; }
    // Moves along the object's own axes by `delta` world units (the canvas's camera decides how
    // big a world unit is on screen).
    void translate(Vec3 delta);
    // The product of the scales from this object up to the world (the canvas's world scale included).
    Vec3 lossyScale() const;

    SceneObject* parent() const { return parent_; }
    const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject* child(int index) const;
    SceneObject* findChild(std::string_view name) const;
    // "BG/StarAnim": children by name, one level per segment.
    SceneObject* find(std::string_view path) const;
    SceneObject* findDescendant(std::string_view name) const;
    // Makes this object a child of `parent` (a scene root when null), keeping its local position.
    void setParent(SceneObject* parent);
    // Makes this object a child of `parent` keeping its anchored position: how scene files and
    // template copies build their trees, where positions are given relative to the anchors.
    void attachTo(SceneObject* parent);
    void setAsLastSibling();
    int siblingIndex() const;
    Scene* scene() const;

    // The first component of class T (of a class derived from T, when T is a base class).
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (T* t = componentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    static T* componentAs(Component* c) {
        if (c->removed()) return nullptr;
        if constexpr (requires { T::kTypeName; })
            return c->typeId() == componentTypeId<T>() ? static_cast<T*>(c) : nullptr;
        else if constexpr (std::is_same_v<T, Graphic>) return c->asGraphic();
        else if constexpr (std::is_same_v<T, Behaviour>) return c->asBehaviour();
        else if constexpr (std::is_same_v<T, Drawable>) return c->asDrawable();
        else static_assert(sizeof(T) == 0, "a base class of components needs an as...() in Component");
    }
    template <class T>
    T* getInChildren() const;
    // The first behaviour whose class is named so (as scene files and button bindings name them).
    Behaviour* behaviour(std::string_view typeName) const;
    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& addComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    RectTransform* rect() const { return rect_; }

    bool isRemoved() const { return removed_; }

private:
    friend class World;
    friend class Scene;
    friend class Component;
    friend class Behaviour;
    SceneObject(World& world, ObjectEvents& events, BehaviourHost& host, std::string name)
        : world_(&world), events_(&events), host_(&host), name_(std::move(name)) {}
    void detachFromParent();
    std::optional<float> rootScale() const;

    World* world_;
    ObjectEvents* events_;
    BehaviourHost* host_;
    std::string name_;
    bool active_ = true;
    bool removed_ = false;
    Vec3 position_;  // the anchored position (x, y) and z for objects with a rectangle
    Vec3 scale_{1, 1, 1};
    SceneObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform* rect_ = nullptr;
    Component* layout_ = nullptr;  // the rectangle's component, asked for its anchors
};

template <class T>
T* SceneObject::getInChildren() const {
    if (auto* t = get<T>()) return t;
    for (auto& c : children_)
        if (auto* t = c->getInChildren<T>()) return t;
    return nullptr;
}

}  // namespace sd
