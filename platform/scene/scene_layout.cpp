/*
 * Walks three lists of object trees side by side and sets on the live one what differs between the
 * other two. pairUp matches the objects, changeObject sets placement and active flag and goes down
 * to the children, and changeComponents compares component values. Those values are known only by
 * their place in the order fields() lists them, so ValueReader and ValueWriter must count places
 * alike. Nothing is created or removed: what lacks a counterpart is passed over, along with
 * everything below it.
 */
#include "platform/scene/scene_layout.h"

#include <map>
#include <string>
#include <variant>

#include "platform/scene/component.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"

namespace sd {

namespace {
// A component's plain values in the order it lists them. References, clips, animation controllers,
// lists and records are not layout and are passed over (each still takes its place in the order).
using Value = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Color, SpriteRef>;

// Adds exactly one entry per visited field. The empty entries compare equal to each other, so a
// field that is passed over never shows up as a change.
class ValueReader : public FieldVisitor {
public:
    std::vector<Value> values;

    void visit(const char*, bool& v) override { values.emplace_back(v); }
    void visit(const char*, int& v) override { values.emplace_back(v); }
    void visit(const char*, float& v) override { values.emplace_back(v); }
    void visit(const char*, std::string& v) override { values.emplace_back(v); }
    void visit(const char*, Vec2& v) override { values.emplace_back(v); }
    void visit(const char*, Vec3& v) override { values.emplace_back(v); }
    void visit(const char*, Color& v) override { values.emplace_back(v); }
    void visit(const char*, ObjectRef&) override { values.emplace_back(); }
    void visit(const char*, SpriteRef& v) override { values.emplace_back(v); }
    void visit(const char*, ClipRef&) override { values.emplace_back(); }
    void visit(const char*, ControllerRef&) override { values.emplace_back(); }
    void visitList(const char*, ListField&) override { values.emplace_back(); }
    // The record is not entered, so it takes one place however many fields it holds.
    void visitRecord(const char*, const std::function<void(FieldVisitor&)>&) override {
        values.emplace_back();
    }
    void visitEnum(const char*, int& v, std::initializer_list<const char*>) override {
        values.emplace_back(v);
    }
};

// Sets the values whose places it is given, in the same order.
class ValueWriter : public FieldVisitor {
public:
    explicit ValueWriter(std::map<std::size_t, Value> changes) : changes_(std::move(changes)) {}

    void visit(const char*, bool& v) override { take(v); }
    void visit(const char*, int& v) override { take(v); }
    void visit(const char*, float& v) override { take(v); }
    void visit(const char*, std::string& v) override { take(v); }
    void visit(const char*, Vec2& v) override { take(v); }
    void visit(const char*, Vec3& v) override { take(v); }
    void visit(const char*, Color& v) override { take(v); }
    void visit(const char*, ObjectRef&) override { ++place_; }
    void visit(const char*, SpriteRef& v) override { take(v); }
    void visit(const char*, ClipRef&) override { ++place_; }
    void visit(const char*, ControllerRef&) override { ++place_; }
    void visitList(const char*, ListField&) override { ++place_; }
    void visitRecord(const char*, const std::function<void(FieldVisitor&)>&) override { ++place_; }
    void visitEnum(const char*, int& v, std::initializer_list<const char*>) override { take(v); }

private:
    template <class T>
    void take(T& v) {
        // The place moves on even when there is nothing to set. If the fields are a bool, a
        // reference, a Vec2 and a float and only the Vec2 differs, the map holds place 2 alone:
        // the bool at 0 and the float at 3 find no entry, and the reference at 1 is just counted.
        auto it = changes_.find(place_++);
        if (it == changes_.end()) return;
        // A value of another type than the field's leaves the field alone.
        if (const T* value = std::get_if<T>(&it->second)) v = *value;
    }
    std::map<std::size_t, Value> changes_;
    std::size_t place_ = 0;
};

// fields() hands out references to the component's own fields, hence the non-const parameter; the
// reader only copies from them.
std::vector<Value> valuesOf(Component& component) {
    ValueReader reader;
    component.fields(reader);
    return reader.values;
}

// The n-th component of a type on an object, or null.
Component* nthOfType(const SceneObject& object, const std::string& type, int n) {
    // n counts down on matches only: with n = 1 the first match brings it to 0 and the second is
    // returned.
    for (auto& c : object.components())
        if (!c->removed() && c->typeName() == type && n-- == 0) return c.get();
    return nullptr;
}

void changeComponents(SceneObject& live, const SceneObject& before, const SceneObject& after) {
    std::map<std::string, int> seen;
    for (auto& c : after.components()) {
        const std::string type = c->typeName();
        int n = seen[type]++;
        Component* was = nthOfType(before, type, n);
        Component* now = nthOfType(live, type, n);
        if (!was || !now) continue;
        std::vector<Value> from = valuesOf(*was), to = valuesOf(*c);
        std::map<std::size_t, Value> changes;
        // The two builds are compared with each other, not with the live component: 30 before and
        // 24 after writes 24 even if the game has since set 50, while 30 in both leaves the 50.
        for (std::size_t i = 0; i < from.size() && i < to.size(); ++i)
            if (!(from[i] == to[i])) changes.emplace(i, to[i]);
        if (changes.empty()) continue;
        ValueWriter writer(std::move(changes));
        now->fields(writer);
    }
}

void changeObject(SceneObject& live, const SceneObject& before, const SceneObject& after);

// Pairs the objects of three lists by name and, among equal names, by order.
template <class Each>
void pairUp(const std::vector<std::shared_ptr<SceneObject>>& live,
            const std::vector<std::shared_ptr<SceneObject>>& before,
            const std::vector<std::shared_ptr<SceneObject>>& after, Each each) {
    auto nth = [](const std::vector<std::shared_ptr<SceneObject>>& list, const std::string& name,
                  int n) -> SceneObject* {
        for (auto& o : list)
            if (o->name() == name && !o->isRemoved() && n-- == 0) return o.get();
        return nullptr;
    };
    std::map<std::string, int> seen;
    for (auto& now : after) {
        int n = seen[now->name()]++;
        SceneObject* was = nth(before, now->name(), n);
        SceneObject* object = nth(live, now->name(), n);
        if (was && object) each(*object, *was, *now);
    }
}

void changeObject(SceneObject& live, const SceneObject& before, const SceneObject& after) {
    // The anchored position is compared because the local one of an object with a rectangle also
    // depends on its anchors, which changeComponents may be about to alter.
    if (!(before.anchoredPosition() == after.anchoredPosition()))
        live.setAnchoredPosition(after.anchoredPosition());
    if (!(before.localScale() == after.localScale())) live.setLocalScale(after.localScale());
    changeComponents(live, before, after);
    // Comes after placement and components, because setActive can run behaviours' activation
    // steps, and these then find the object's new values. The children still have their old ones
    // at that point.
    if (before.activeSelf() != after.activeSelf()) live.setActive(after.activeSelf());
    pairUp(live.children(), before.children(), after.children(), changeObject);
}
}  // namespace

void applyLayoutChange(const std::vector<std::shared_ptr<SceneObject>>& live,
                       const std::vector<std::shared_ptr<SceneObject>>& before,
                       const std::vector<std::shared_ptr<SceneObject>>& after) {
    pairUp(live, before, after, changeObject);
}

}  // namespace sd
