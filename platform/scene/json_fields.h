// Components' fields from and to JSON: the reader sets fields from a scene file's component entry
// (and notes every problem, naming the field); the writer prints them for the runner's `inspect`.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/json/json_value.h"

namespace sd {

class Resources;

// A reference written as a path in a scene file, resolved once every object of the file exists.
struct PendingReference {
    ObjectRef* slot;
    std::string path;
    std::string where;  // for the error line: the field it came from
};

struct FieldReadContext {
    Resources& resources;
    // {"prefab": NAME} as a reference: the template of that name, or false with the problem.
    std::function<bool(const std::string& name, ObjectRef&, std::string*)> resolveTemplate;
    std::vector<PendingReference>& references;
    std::vector<std::string>& errors;
};

class JsonFieldReader : public FieldVisitor {
public:
    // `strict`: every key of `json` must name a field (false for data files shared with tools).
    JsonFieldReader(const JsonValue& json, std::string where, FieldReadContext& context, bool strict = true);
    // Notes the keys that named no field; call after the component's fields() has run.
    void finish();

    void visit(const char* name, bool& value) override;
    void visit(const char* name, int& value) override;
    void visit(const char* name, float& value) override;
    void visit(const char* name, std::string& value) override;
    void visit(const char* name, Vec2& value) override;
    void visit(const char* name, Vec3& value) override;
    void visit(const char* name, Color& value) override;
    void visit(const char* name, ObjectRef& value) override;
    void visit(const char* name, SpriteRef& value) override;
    void visit(const char* name, ClipRef& value) override;
    void visit(const char* name, ControllerRef& value) override;
    void visitList(const char* name, ListField& list) override;
    void visitRecord(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    void visitEnum(const char* name, int& value, std::initializer_list<const char*> names) override;

private:
    // The JSON value of a field, or null when the entry does not set it.
    const JsonValue* value(const char* name);
    void fail(const char* name, const std::string& problem);
    std::string fieldName(const char* name) const;

    const JsonValue& json_;
    std::string where_;
    FieldReadContext& context_;
    bool strict_;
    std::set<std::string> used_;
};

class JsonFieldWriter : public FieldVisitor {
public:
    JsonValue result = JsonValue::object();

    void visit(const char* name, bool& value) override { put(name, value); }
    void visit(const char* name, int& value) override { put(name, value); }
    void visit(const char* name, float& value) override { put(name, value); }
    void visit(const char* name, std::string& value) override { put(name, value); }
    void visit(const char* name, Vec2& value) override { put(name, JsonValue::array({value.x, value.y})); }
    void visit(const char* name, Vec3& value) override {
        put(name, JsonValue::array({value.x, value.y, value.z}));
    }
    void visit(const char* name, Color& value) override {
        put(name, JsonValue::array({value.r, value.g, value.b, value.a}));
    }
    void visit(const char* name, ObjectRef& value) override;
    void visit(const char* name, SpriteRef& value) override;
    void visit(const char* name, ClipRef& value) override;
    void visit(const char* name, ControllerRef& value) override;
    void visitList(const char* name, ListField& list) override { put(name, list.size()); }
    void visitRecord(const char* name, const std::function<void(FieldVisitor&)>& fields) override;
    void visitEnum(const char* name, int& value, std::initializer_list<const char*> names) override;

private:
    void put(const char* name, JsonValue value) {
        if (name) result[name] = std::move(value);
    }
};

}  // namespace sd
