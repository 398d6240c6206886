/*
 * Fills component fields from JSON and turns them back into JSON, both driven by the component's
 * own fields() call. The reader looks up each visited name, checks the kind of value it finds, and
 * either sets the field or appends an error line and carries on, so one pass gathers many
 * problems. Object paths are only queued, with the address of the field to fill later. Lists and
 * records recurse through nested readers that share one context. finish() has to follow the
 * visits, since it reports the keys that none of them asked for.
 */
#include "platform/scene/json_fields.h"

#include <cmath>
#include <limits>

#include "platform/content/animator_controller.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/object.h"
#include "platform/content/resources.h"

namespace sd {

namespace {
// `out` needs room for `maxCount` floats. Elements before a bad one are already written when this
// returns false, so callers pass a scratch array instead of the field. A shorter array leaves the
// remaining slots as the caller preset them.
bool readFloats(const JsonValue& j, float* out, std::size_t minCount, std::size_t maxCount) {
    if (!j.isArray() || j.size() < minCount || j.size() > maxCount) return false;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!isFloatNumber(j[i])) return false;
        out[i] = j[i].asFloat();
    }
    return true;
}

// Accepts # followed by six or eight hex digits in either case, and assigns `color` only after
// every digit has been checked.
bool readHexColor(const std::string& text, Color& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    unsigned long value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned long>(digit);
    }
    // Six digits get an opaque alpha, so both forms unpack alike: #ff8000 becomes 0xff8000ff,
    // which is red 1, green 128/255, blue 0 and alpha 1.
    if (text.size() == 7) value = (value << 8) | 0xff;
    color = {((value >> 24) & 0xff) / 255.0f, ((value >> 16) & 0xff) / 255.0f, ((value >> 8) & 0xff) / 255.0f,
             (value & 0xff) / 255.0f};
    return true;
}
}  // namespace

JsonFieldReader::JsonFieldReader(const JsonValue& json, std::string where, FieldReadContext& context,
                                 bool strict)
    : json_(json), where_(std::move(where)), context_(context), strict_(strict) {}

// A null name stands for the value itself, so an element read at "door.clips[0]" reports under
// that same path.
std::string JsonFieldReader::fieldName(const char* name) const { return name ? where_ + "." + name : where_; }

void JsonFieldReader::fail(const char* name, const std::string& problem) {
    context_.errors.push_back(fieldName(name) + ": " + problem);
}

const JsonValue* JsonFieldReader::value(const char* name) {
    if (!name) return &json_;  // an element of a list is the value itself
    const JsonValue* found = json_.find(name);
    // Marked before the value's kind is checked, so a field of the wrong kind gives one error and
    // is not called unknown as well.
    if (found) used_.insert(name);
    return found;
}

void JsonFieldReader::finish() {
    if (!strict_) return;
    // "type" and "enabled" are let through although no visit asks for them here; this holds for
    // nested records too.
    for (auto& [key, v] : json_.members())
        if (key != "type" && key != "enabled" && !used_.count(key))
            context_.errors.push_back(where_ + ": unknown field '" + key + "'");
}

void JsonFieldReader::visit(const char* name, bool& out) {
    if (const auto* j = value(name)) {
        if (j->isBool()) out = j->asBool();
        else fail(name, "expected true or false");
    }
}

void JsonFieldReader::visit(const char* name, int& out) {
    if (const auto* j = value(name)) {
        // The range is compared as a double before asInt() converts, so with a 32-bit int the
        // whole number 3000000000 is refused, not converted.
        if (j->isWholeNumber() && j->asDouble() >= std::numeric_limits<int>::min() &&
            j->asDouble() <= std::numeric_limits<int>::max())
            out = j->asInt();
        else fail(name, "expected a whole number");
    }
}

void JsonFieldReader::visit(const char* name, float& out) {
    if (const auto* j = value(name)) {
        if (isFloatNumber(*j)) out = j->asFloat();
        else fail(name, "expected a number");
    }
}

void JsonFieldReader::visit(const char* name, std::string& out) {
    if (const auto* j = value(name)) {
        if (j->isString()) out = j->asString();
        else fail(name, "expected a text");
    }
}

void JsonFieldReader::visit(const char* name, Vec2& out) {
    if (const auto* j = value(name)) {
        float f[2];
        if (readFloats(*j, f, 2, 2)) out = {f[0], f[1]};
        else fail(name, "expected [x, y]");
    }
}

void JsonFieldReader::visit(const char* name, Vec3& out) {
    if (const auto* j = value(name)) {
        float f[3] = {0, 0, 0};
        // A bare number fills all three axes: 2 gives (2, 2, 2), while [2, 3] gives (2, 3, 0).
        if (isFloatNumber(*j)) out = Vec3::all(j->asFloat());
        else if (readFloats(*j, f, 2, 3)) out = {f[0], f[1], j->size() == 3 ? f[2] : 0.0f};
        else fail(name, "expected [x, y] or [x, y, z]");
    }
}

void JsonFieldReader::visit(const char* name, Color& out) {
    if (const auto* j = value(name)) {
        // The preset 1 in the last slot is the alpha of a three-number color.
        float f[4] = {1, 1, 1, 1};
        // A text that is no valid hex color falls through to readFloats(), which refuses it as no
        // array, and so ends in the error below.
        if (j->isString() && readHexColor(j->asString(), out)) return;
        if (readFloats(*j, f, 3, 4)) out = {f[0], f[1], f[2], f[3]};
        else fail(name, "expected \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    }
}

void JsonFieldReader::visit(const char* name, ObjectRef& out) {
    const auto* j = value(name);
    // An absent or null value is no error and leaves the reference as it was.
    if (!j || j->isNull()) return;
    if (j->isString()) {
        // The address of `out` is kept until the path is resolved, so the field must not move or
        // be destroyed before then.
        context_.references.push_back({&out, j->asString(), fieldName(name)});
    } else if (j->isObject() && j->size() == 1 && (*j)["prefab"].isString()) {
        std::string problem;
        if (!context_.resolveTemplate((*j)["prefab"].asString(), out, &problem)) fail(name, problem);
    } else {
        fail(name, "expected an object path or {\"prefab\": NAME}");
    }
}

void JsonFieldReader::visit(const char* name, SpriteRef& out) {
    const auto* j = value(name);
    // Null counts as "not set" here, so whatever sprite the field already held remains.
    if (!j || j->isNull()) return;
    if (j->isString()) out = context_.resources.sprite(j->asString());
    else fail(name, "expected a sprite path");
}

void JsonFieldReader::visit(const char* name, ClipRef& out) {
    const auto* j = value(name);
    if (!j || j->isNull()) return;
    if (j->isString()) out = context_.resources.clip(j->asString());
    else fail(name, "expected a sound clip name");
}

void JsonFieldReader::visit(const char* name, ControllerRef& out) {
    const auto* j = value(name);
    if (!j || j->isNull()) return;
    if (j->isString()) out = context_.resources.controller(j->asString());
    else fail(name, "expected an animation name");
}

// A list is an array, or {"include": FILE, "select": KEY}: the array under KEY in a JSON file of
// the content (level data that tools write and check too), read without the unknown-field check.
void JsonFieldReader::visitList(const char* name, ListField& list) {
    const auto* j = value(name);
    if (!j) return;
    bool strict = strict_;
    if (j->isObject() && (*j)["include"].isString()) {
        const std::string& file = (*j)["include"].asString();
        // The errors below name the file or key at fault, and each returns before the list is
        // resized, so its old elements survive.
        const JsonValue* included = context_.resources.json(file);
        if (!included) return fail(name, "cannot read " + file);
        const JsonValue* selected = j->find("select");
        if (selected && !selected->isString()) return fail(name, "\"select\" must name a key of " + file);
        std::string select = selected ? selected->asString() : "";
        if (!select.empty()) {
            included = included->find(select);
            if (!included) return fail(name, "no \"" + select + "\" in " + file);
        }
        j = included;
        strict = false;
    }
    if (!j->isArray()) return fail(name, "expected a list");
    // Sized once, before any element is visited: object references inside the elements queue their
    // own addresses, which a later resize could invalidate.
    list.resize(j->size());
    for (std::size_t i = 0; i < j->size(); ++i) {
        // Elements are visited with a null name, so the index has to be in the path: the third
        // element of `doors` reports as "doors[2]" after its owner's path.
        JsonFieldReader element((*j)[i], fieldName(name) + "[" + std::to_string(i) + "]", context_, strict);
        list.visitElement(i, element);
    }
}

void JsonFieldReader::visitRecord(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    const auto* j = value(name);
    if (!j) return;
    if (!j->isObject()) return fail(name, "expected an object");
    // The record gets its own set of used keys, so equal names inside and outside it do not hide
    // each other's unknown fields. It inherits strictness, which keeps records in an included file
    // exempt from the check.
    JsonFieldReader record(*j, fieldName(name), context_, strict_);
    fields(record);
    record.finish();
}

// The position in `names` is the stored value: with "logarithmic", "linear" the text "linear"
// stores 1. Matching is exact, including case.
void JsonFieldReader::visitEnum(const char* name, int& out, std::initializer_list<const char*> names) {
    const auto* j = value(name);
    if (!j) return;
    int index = 0;
    std::string choices;
    for (const char* n : names) {
        if (j->isString() && j->asString() == n) {
            out = index;
            return;
        }
        // The increment both advances the index and decides the separator: the first name gets
        // none, later ones a comma.
        choices += (index++ ? ", " : "") + std::string(n);
    }
    fail(name, "expected one of " + choices);
}

void JsonFieldWriter::visit(const char* name, ObjectRef& value) {
    // A reference that is unset, or whose object has been removed, is written as null.
    put(name, value ? JsonValue(value->name()) : JsonValue());
}

void JsonFieldWriter::visit(const char* name, SpriteRef& value) {
    put(name, value ? JsonValue(value->path) : JsonValue());
}

void JsonFieldWriter::visit(const char* name, ClipRef& value) {
    put(name, value ? JsonValue(value->name) : JsonValue());
}

void JsonFieldWriter::visit(const char* name, ControllerRef& value) {
    // Only whether a controller is set is shown, not which one.
    put(name, value ? JsonValue(true) : JsonValue());
}

void JsonFieldWriter::visitRecord(const char* name, const std::function<void(FieldVisitor&)>& fields) {
    // A separate writer collects the record's fields into an object of their own, which then goes
    // under the record's name.
    JsonFieldWriter record;
    fields(record);
    put(name, record.result);
}

void JsonFieldWriter::visitEnum(const char* name, int& value, std::initializer_list<const char*> names) {
    // A value outside the list prints as "?" and never indexes past the names.
    put(name, value >= 0 && value < static_cast<int>(names.size()) ? names.begin()[value] : "?");
}

}  // namespace sd
