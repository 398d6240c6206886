/*
 * Keeps the tree of scene objects: parents own their children through shared pointers, and
 * children point back with a plain pointer. Changes to the tree, to activity and to components are
 * made first and then announced through ObjectEvents, so listeners see the new state. With a
 * layout component, `position_` is an offset from that component's anchor reference;
 * localPosition() and setLocalPosition() convert, and other code should go through them unless it
 * wants the raw offset, as attachTo() does.
 */
#include "platform/scene/object.h"

#include <algorithm>

#include "platform/scene/object_events.h"

namespace sd {

std::shared_ptr<SceneObject> SceneObject::create(World& world, ObjectEvents& events, BehaviourHost& host,
                                                 std::string name) {
    // Shared ownership from the start is required, because setParent() calls shared_from_this().
    return std::shared_ptr<SceneObject>(new SceneObject(world, events, host, std::move(name)));
}

SceneObject::~SceneObject() = default;

Behaviour* SceneObject::behaviour(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName && !c->removed())
            if (Behaviour* b = c->asBehaviour()) return b;
    return nullptr;
}

// A component's own steps that go through its object are written here, beside the object's, so that
// component.h itself includes nothing but its fields.
World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool enabled) {
    // Setting the same value again triggers neither the hook nor the event.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    onEnabledChanged();
    object_->events_->componentEnabledChanged(*this);
}

SceneObject* ObjectRef::get() const {
    // The lock is released at once, so the returned pointer does not keep the object alive. An
    // object marked removed reads as null even while others still hold it.
    SceneObject* object = object_.lock().get();
    return object && !object->isRemoved() ? object : nullptr;
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    // Under an inactive ancestor only the flag changes, as the object's effective activity stays
    // the same and no event is due.
    bool parentActive = !parent_ || parent_->activeInHierarchy();
    active_ = active;
    if (!parentActive) return;
    if (active) events_->objectActivated(*this);
    else events_->objectDeactivated(*this);
}

Vec3 SceneObject::localPosition() const {
    if (!layout_) return position_;
    // With a reference of (100, 50), a stored (10, -5) reads as (110, 45); z is not shifted.
    Vec2 reference = layout_->anchorReference();
    return {reference.x + position_.x, reference.y + position_.y, position_.z};
}

void SceneObject::setLocalPosition(Vec3 position) {
    if (!layout_) {
        position_ = position;
        return;
    }
    Vec2 reference = layout_->anchorReference();
    position_ = {position.x - reference.x, position.y - reference.y, position.z};
}

Vec3 SceneObject::lossyScale() const {
    Vec3 s = scale_;
    for (const SceneObject* o = parent_; o; o = o->parent_) {
        // Only a root is asked for a root scale, and it then replaces the root's own scale. Own
        // scale 2 under a parent of 3 under a root reporting 0.5 gives 2 * 3 * 0.5 = 3.
        if (std::optional<float> w = o->parent_ ? std::nullopt : o->rootScale())
            return {s.x * *w, s.y * *w, s.z * *w};
        s = {s.x * o->scale_.x, s.y * o->scale_.y, s.z * o->scale_.z};
    }
    return s;
}

std::optional<float> SceneObject::rootScale() const {
    for (auto& c : components_)
        if (!c->removed())
            if (std::optional<float> scale = c->rootScale()) return scale;
    return std::nullopt;
}

void SceneObject::translate(Vec3 delta) {
    Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    // Turns the delta into the parent's units: 10 under a parent scale of 2 moves by 5. An axis
    // scaled to zero does not move, which avoids dividing by zero.
    auto divide = [](float d, float s) { return s != 0 ? d / s : 0.0f; };
    Vec3 p = localPosition();
    setLocalPosition({p.x + divide(delta.x, parentScale.x), p.y + divide(delta.y, parentScale.y),
                      p.z + divide(delta.z, parentScale.z)});
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

SceneObject* SceneObject::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name && !c->removed_) return c.get();
    return nullptr;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* current = this;
    while (current && !path.empty()) {
        auto slash = path.find('/');
        // "Panel/Ok" looks for Panel among the children, then Ok among Panel's; a missing step
        // makes `current` null and ends the loop.
        current = current->findChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves this object, and that counts as not found.
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

SceneObject* SceneObject::findDescendant(std::string_view name) const {
    // Depth first: a match deep under the first child wins over a direct child that comes later.
    for (auto& c : children_) {
        if (c->name_ == name && !c->removed_) return c.get();
        if (auto* found = c->findDescendant(name)) return found;
    }
    return nullptr;
}

Scene* SceneObject::scene() const {
    const SceneObject* root = this;
    while (root->parent_) root = root->parent_;
    // The scene is read from the root, so a child answers with its root's scene.
    return root->scene_;
}

void SceneObject::detachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        // This drops the parent's shared pointer, so the caller must hold another one if the
        // object is to survive.
        siblings.erase(
            std::remove_if(siblings.begin(), siblings.end(),
                           [this](const std::shared_ptr<SceneObject>& c) { return c.get() == this; }),
            siblings.end());
        parent_ = nullptr;
    }
}

void SceneObject::setParent(SceneObject* parent) {
    if (parent == parent_ || parent == this) return;
    // The local position is kept across the move, not the place in the world.
    Vec3 keep = localPosition();
    bool wasActive = activeInHierarchy();
    // Keeps the object alive between leaving the old owner and joining the new one.
    std::shared_ptr<SceneObject> self = shared_from_this();
    if (parent_) {
        detachFromParent();
    } else if (scene_) {
        events_->objectLeavesRoots(*this);
    }
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(self);
    } else {
        events_->objectJoinsRoots(self);
    }
    // Written back through the setter because the anchor reference can differ under the new
    // parent.
    setLocalPosition(keep);
    bool nowActive = activeInHierarchy();
    if (wasActive && !nowActive) events_->objectDeactivated(*this);
    if (!wasActive && nowActive) events_->objectActivated(*this);
}

void SceneObject::attachTo(SceneObject* parent) {
    // Unlike setParent(), this keeps the raw anchored offset, so the object takes its place
    // relative to the new parent's anchor.
    Vec3 anchored = position_;
    setParent(parent);
    position_ = anchored;
}

void SceneObject::setAsLastSibling() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::shared_ptr<SceneObject>& c) { return c.get() == this; });
    // Moves this one to the end and keeps the others in order: A B C D with B moved becomes A C D
    // B.
    if (it != siblings.end()) std::rotate(it, it + 1, siblings.end());
}

int SceneObject::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    // The first rectangle component lays the object out; later ones are added without replacing
    // it.
    if (RectTransform* rect = added.asRectTransform(); rect && !rect_) {
        rect_ = rect;
        layout_ = &added;
    }
    events_->componentAdded(added);
    return added;
}

}  // namespace sd
