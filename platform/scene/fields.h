// Fields of components, visited by name. One visitor reads a component's values from a scene file,
// another prints them for the runner's `inspect`, a third repoints the object references of a copied
// template into the copy. A component lists its fields once, in `fields()`, for all of them.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/content/resource_refs.h"
#include "platform/scene/object_ref.h"

namespace sd {

class FieldVisitor;

// A list field seen through its elements, so visitors handle vectors of any element type.
class ListField {
public:
    virtual ~ListField() = default;
    virtual std::size_t size() const = 0;
    virtual void resize(std::size_t n) = 0;
    virtual void visitElement(std::size_t i, FieldVisitor& visitor) = 0;
};

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, bool& value) = 0;
    virtual void visit(const char* name, int& value) = 0;
    virtual void visit(const char* name, float& value) = 0;
    virtual void visit(const char* name, std::string& value) = 0;
    virtual void visit(const char* name, Vec2& value) = 0;
    virtual void visit(const char* name, Vec3& value) = 0;
    virtual void visit(const char* name, Color& value) = 0;
    virtual void visit(const char* name, ObjectRef& value) = 0;
    virtual void visit(const char* name, SpriteRef& value) = 0;
    virtual void visit(const char* name, ClipRef& value) = 0;
    virtual void visit(const char* name, ControllerRef& value) = 0;
    virtual void visitList(const char* name, ListField& list) = 0;
    // A record (a struct with its own fields) as one value, inside a list or on its own.
    virtual void visitRecord(const char* name, const std::function<void(FieldVisitor&)>& fields) = 0;
    // An enumeration stored as an int and written as one of `names` (index = value).
    virtual void visitEnum(const char* name, int& value, std::initializer_list<const char*> names) = 0;

    template <class E>
    void visitEnumOf(const char* name, E& value, std::initializer_list<const char*> names) {
        int v = static_cast<int>(value);
        visitEnum(name, v, names);
        value = static_cast<E>(v);
    }
    template <class T>
    void visit(const char* name, std::vector<T>& values);
    // A reference held as a pointer to one of the object's components, seen as its object.
    template <class T>
    void visitObjectOf(const char* name, T* component) {
        ObjectRef ref = component ? component->object().ref() : ObjectRef();
        visit(name, ref);
    }
};

namespace detail {
template <class T>
concept HasFields = requires(T& t, FieldVisitor& v) {
    t.fields(v);
};

template <class T>
class VectorField : public ListField {
public:
    explicit VectorField(std::vector<T>& values) : values_(values) {}
    std::size_t size() const override { return values_.size(); }
    void resize(std::size_t n) override { values_.resize(n); }
    void visitElement(std::size_t i, FieldVisitor& visitor) override {
        if constexpr (HasFields<T>) {
            visitor.visitRecord(nullptr, [&](FieldVisitor& v) { values_[i].fields(v); });
        } else {
            visitor.visit(nullptr, values_[i]);
        }
    }

private:
    std::vector<T>& values_;
};
}  // namespace detail

template <class T>
void FieldVisitor::visit(const char* name, std::vector<T>& values) {
    detail::VectorField<T> list(values);
    visitList(name, list);
}

}  // namespace sd
