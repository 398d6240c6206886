/*
 * Builds, looks up, compares, sorts and writes a JSON value kept as a type tag beside separate
 * fields for number, text, elements and members; the tag decides which field counts. Members sit
 * in a plain list searched from the front, so insertion order survives without an index. The
 * writable index operators turn a null value into a container and grow it. dump() starts a
 * recursion in write(), which appends to one string passed down by reference and comes back to
 * itself through the callbacks given to writeItems().
 */
#include "platform/json/json_value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/base/utf8.h"

namespace sd {

namespace {
// Shared fallbacks for accessors that return a reference: a miss needs an object that outlives the
// call, which a local would not.
const JsonValue kNull;
const std::string kNoText;
const std::vector<JsonValue::Member> kNoMembers;
}  // namespace

JsonValue JsonValue::array(std::vector<JsonValue> elements) {
    JsonValue value;
    value.type_ = Type::Array;
    value.elements_ = std::move(elements);
    return value;
}

JsonValue JsonValue::array() { return array({}); }

JsonValue JsonValue::object() { return object({}); }

JsonValue JsonValue::object(std::initializer_list<Member> members) {
    JsonValue value;
    value.type_ = Type::Object;
    // Going through operator[] makes a repeated key overwrite in place: a=1, b=2, a=3 gives a=3,
    // b=2.
    for (const Member& member : members) value[member.key] = member.value;
    return value;
}

int JsonValue::asInt() const {
    double value = asDouble();
    // NaN compares false with both limits, so it must be caught before the cast. The limits come
    // first too, because casting an out-of-range double to int is undefined. 3e10 gives
    // 2147483647, and -2.9 is cut toward zero to -2.
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

const std::string& JsonValue::asString() const { return type_ == Type::String ? text_ : kNoText; }

std::size_t JsonValue::size() const {
    if (type_ == Type::Array) return elements_.size();
    if (type_ == Type::Object) return members_.size();
    return 0;
}

const std::vector<JsonValue::Member>& JsonValue::members() const {
    return type_ == Type::Object ? members_ : kNoMembers;
}

const JsonValue& JsonValue::operator[](std::size_t index) const {
    return type_ == Type::Array && index < elements_.size() ? elements_[index] : kNull;
}

const JsonValue* JsonValue::find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (const Member& member : members_)
        if (member.key == key) return &member.value;
    return nullptr;
}

// A miss gives a null value rather than an error, so lookups can be chained through absent
// objects.
const JsonValue& JsonValue::operator[](std::string_view key) const {
    const JsonValue* found = find(key);
    return found ? *found : kNull;
}

JsonValue& JsonValue::operator[](std::string_view key) {
    if (type_ == Type::Null) type_ = Type::Object;
    for (Member& member : members_)
        if (member.key == key) return member.value;
    // Adding may reallocate the list, so references obtained earlier to other members of this
    // object may no longer be valid.
    members_.push_back({std::string(key), JsonValue()});
    return members_.back().value;
}

JsonValue& JsonValue::operator[](std::size_t index) {
    if (type_ == Type::Null) type_ = Type::Array;
    // Writing past the end fills the gap with nulls: index 3 on an empty array makes four
    // elements. This can also move the existing ones.
    if (index >= elements_.size()) elements_.resize(index + 1);
    return elements_[index];
}

void JsonValue::push_back(JsonValue element) {
    if (type_ == Type::Null) type_ = Type::Array;
    elements_.push_back(std::move(element));
}

// Elements are visited only to reach the objects inside them; the order of an array carries
// meaning and stays as it is.
void JsonValue::sortKeys() {
    for (JsonValue& element : elements_) element.sortKeys();
    for (Member& member : members_) member.value.sortKeys();
    std::sort(members_.begin(), members_.end(),
              [](const Member& a, const Member& b) { return a.key < b.key; });
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // whole_ takes no part in the comparison, so 12 and 12.0 are equal although they are written
    // differently.
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case JsonValue::Type::Null:
            return true;
        case JsonValue::Type::Boolean:
        case JsonValue::Type::Number:
            return a.number_ == b.number_;
        case JsonValue::Type::String:
            return a.text_ == b.text_;
        case JsonValue::Type::Array:
            return a.elements_ == b.elements_;
        case JsonValue::Type::Object:
            // Equal sizes plus a match in b for each member of a is enough only because keys do
            // not repeat within an object.
            return a.members_.size() == b.members_.size() &&
                   std::all_of(a.members_.begin(), a.members_.end(), [&](const JsonValue::Member& m) {
                       const JsonValue* other = b.find(m.key);
                       return other && *other == m.value;
                   });
    }
    return false;
}

namespace {
void writeWholeNumber(std::string& out, double value) {
    char digits[32];
    // to_chars writes no terminating null, so the end pointer sets the length. A long long needs
    // at most 20 characters.
    auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(value)).ptr;
    out.append(digits, end);
}

// The shortest digits that read back as the value, laid out as a person writes them: 0.25, 1500.0,
// 1e-05, 1.5e+20 (fixed from 0.0001 up to fifteen digits before the point).
void writeNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";  // JSON has no infinity; nothing the game writes is one
        return;
    }
    // The fewest significant digits that read back as the same double (17 always do).
    char scientific[32];
    // Precision counts the digits after the first, so the loop tries 1 to 17 digits. 0.1 stops at
    // once with "1e-01", and 0.25 stops at "2.5e-01".
    for (int precision = 0; precision < 17; ++precision) {
        std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
        if (std::strtod(scientific, nullptr) == value) break;
    }
    std::string_view text(scientific);
    if (text.front() == '-') {
        out += '-';
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    // atoi needs a terminated string; the view still ends where the buffer's own text does, since
    // only its front was trimmed.
    int exponent = std::atoi(text.data() + e + 1);
    std::string digits(text.substr(0, e));
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    // 1500 arrives as "1.5e+03": digits "15", exponent 3, point 4, count 2, so two zeros and ".0"
    // are added. 12.5 has point 2 of 3 digits and splits into "12" and "5". 0.0001 has point -3
    // and gets three zeros after "0.".
    int point = exponent + 1;  // digits before the decimal point
    int count = static_cast<int>(digits.size());
    // 1e14 has point 15 and is still written out in full; 1e15 has point 16 and becomes "1e+15".
    if (point > 15 || point < -3) {
        out += digits[0];
        out += count > 1 ? "." + digits.substr(1) : "";
        out += exponent < 0 ? "e-" : "e+";
        int magnitude = std::abs(exponent);
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (point <= 0) {
        out += "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    } else if (point >= count) {
        out += digits + std::string(static_cast<std::size_t>(point - count), '0') + ".0";
    } else {
        out += digits.substr(0, static_cast<std::size_t>(point)) + "." +
               digits.substr(static_cast<std::size_t>(point));
    }
}

void writeText(std::string& out, std::string_view text) {
    out += '"';
    for (std::size_t i = 0; i < text.size();) {
        // Plain char may be signed; without the cast, bytes from 0x80 up could be negative and
        // miss the UTF-8 branch.
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            // Length 0 marks a malformed byte. It is replaced and skipped alone, so the loop moves
            // on and the next byte is judged afresh.
            std::size_t length = utf8CharacterLength(text, i);
            out += length ? text.substr(i, length) : "\xef\xbf\xbd";
            i += length ? length : 1;
            continue;
        }
        static const char kHex[] = "0123456789abcdef";
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) out += std::string("\\u00") + kHex[c >> 4] + kHex[c & 15];
                else out += static_cast<char>(c);
        }
        ++i;
    }
    out += '"';
}

void newLine(std::string& out, int indent, int level) {
    if (indent <= 0) return;
    out += '\n';
    out.append(static_cast<std::size_t>(indent * level), ' ');
}

// An array's or an object's `count` items between its two brackets, separated by commas.
template <typename WriteItem>
void writeItems(std::string& out, const char brackets[2], std::size_t count, int indent, int level,
                WriteItem writeItem) {
    out += brackets[0];
    for (std::size_t i = 0; i < count; ++i) {
        if (i) out += ',';
        newLine(out, indent, level + 1);
        writeItem(i);
    }
    // An empty container stays "[]" or "{}" even when indenting; otherwise the closing bracket
    // lines up with the line that opened it.
    if (count) newLine(out, indent, level);
    out += brackets[1];
}
}  // namespace

// `level` is the nesting depth of this value, and its items are written one deeper. The stack use
// grows with that depth.
void JsonValue::write(std::string& out, int indent, int level) const {
    switch (type_) {
        case Type::Null:
            out += "null";
            break;
        case Type::Boolean:
            out += number_ != 0 ? "true" : "false";
            break;
        case Type::Number:
            // The bound keeps the cast inside the long long range, which ends near 9.22e18. A
            // larger whole number takes the other path, so 1e19 is written as "1e+19".
            if (whole_ && std::fabs(number_) < 9.2e18) writeWholeNumber(out, number_);
            else writeNumber(out, number_);
            break;
        case Type::String:
            writeText(out, text_);
            break;
        case Type::Array:
            writeItems(out, "[]", elements_.size(), indent, level,
                       [&](std::size_t i) { elements_[i].write(out, indent, level + 1); });
            break;
        case Type::Object:
            writeItems(out, "{}", members_.size(), indent, level, [&](std::size_t i) {
                writeText(out, members_[i].key);
                out += indent > 0 ? ": " : ":";
                members_[i].value.write(out, indent, level + 1);
            });
            break;
    }
}

std::string JsonValue::dump(int indent) const {
    std::string out;
    write(out, indent, 0);
    return out;
}

bool isFloatNumber(const JsonValue& j) {
    if (!j.isNumber()) return false;
    double value = j.asDouble();
    return std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
}

}  // namespace sd
