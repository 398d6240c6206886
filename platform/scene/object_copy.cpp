/*
 * Copies a subtree in two passes. copyObjects clones objects and components depth first and
 * records each source object's copy in a map; copyTree then walks the finished copy and passes
 * every component's fields through RemapVisitor, which looks references up in that map. The second
 * pass has to wait for the full map, since a component may refer to an object copied later than
 * itself.
 */
#include "platform/scene/object_copy.h"

#include <map>

#include "platform/scene/object.h"

namespace sd {

namespace {
using CopyMap = std::map<const SceneObject*, std::shared_ptr<SceneObject>>;

// Repoints object references into the copy; every other field is left as copied.
class RemapVisitor : public FieldVisitor {
public:
    explicit RemapVisitor(const CopyMap& copies) : copies_(copies) {}
    void visit(const char*, bool&) override {}
    void visit(const char*, int&) override {}
    void visit(const char*, float&) override {}
    void visit(const char*, std::string&) override {}
    void visit(const char*, Vec2&) override {}
    void visit(const char*, Vec3&) override {}
    void visit(const char*, Color&) override {}
    void visit(const char*, SpriteRef&) override {}
    void visit(const char*, ClipRef&) override {}
    void visit(const char*, ControllerRef&) override {}
    void visit(const char*, ObjectRef& value) override {
        // A target outside the subtree, or an empty reference, has no entry in the map and stays
        // as it is.
        if (auto it = copies_.find(value.get()); it != copies_.end()) value = ObjectRef(it->second);
    }
    void visitList(const char*, ListField& list) override {
        // Elements come back through this visitor, so references inside lists are repointed too.
        for (std::size_t i = 0; i < list.size(); ++i) list.visitElement(i, *this);
    }
    void visitRecord(const char*, const std::function<void(FieldVisitor&)>& fields) override {
        fields(*this);
    }
    void visitEnum(const char*, int&, std::initializer_list<const char*>) override {}

private:
    const CopyMap& copies_;
};

std::shared_ptr<SceneObject> copyObjects(const SceneObject& source, CopyMap& copies) {
    auto copy = source.newInWorld(source.name());
    copies[&source] = copy;
    copy->setActive(source.activeSelf());
    for (auto& c : source.components())
        if (!c->removed()) copy->addComponent(c->clone());
    for (auto& child : source.children()) {
        if (child->isRemoved()) continue;
        copyObjects(*child, copies)->attachTo(copy.get());
    }
    copy->setLocalScale(source.localScale());
    // The stored position is taken, not the local one, which for an object with a rectangle
    // depends on a parent the copy does not have yet.
    copy->setAnchoredPosition(source.anchoredPosition());
    return copy;
}

void forEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    for (auto& child : root.children()) forEachInTree(*child, visit);
}
}  // namespace

std::shared_ptr<SceneObject> copyTree(const SceneObject& source) {
    CopyMap copies;
    std::shared_ptr<SceneObject> copy = copyObjects(source, copies);
    RemapVisitor remap(copies);
    forEachInTree(*copy, [&](SceneObject& o) {
        for (auto& c : o.components()) c->fields(remap);
    });
    return copy;
}

}  // namespace sd
