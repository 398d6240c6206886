// A JSON value as the engine's content files hold them, and as the game writes its reports: null,
// true/false, a number, a text, an array, or an object whose members keep the order they were
// written or added in (a key given twice keeps its first place and its last value).
//
// Reading never fails: asking a value for what it is not gives a plain default (false, 0, an empty
// text, a null member), so a reader checks the type where the content could be wrong and says so.
// Files are read by JsonParser (platform/json/json_parser.h); dump() writes the value back.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace sd {

class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Number, String, Array, Object };
    struct Member;

    JsonValue() = default;
    JsonValue(std::nullptr_t);
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(unsigned value);
    JsonValue(long value);
    JsonValue(unsigned long value);
    JsonValue(long long value);
    JsonValue(float value);
    JsonValue(double value);
    JsonValue(const char* text);
    JsonValue(std::string_view text);
    JsonValue(std::string text);

    // An array of these values: array({1, 2, 3}). (A braced list is no JsonValue of its own: C++
    // takes {value} for a copy of the value, not for an array of one.)
    static JsonValue array(std::vector<JsonValue> elements);
    static JsonValue array();
    // An object of these members, in this order: object({{"name", "Timer"}, {"active", true}}).
    static JsonValue object(std::initializer_list<Member> members);
    static JsonValue object();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Boolean; }
    bool isNumber() const { return type_ == Type::Number; }
    // A number written without a fraction or an exponent ("12", not "12.0" or "1e3").
    bool isWholeNumber() const { return type_ == Type::Number && whole_; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool asBool() const { return type_ == Type::Boolean && number_ != 0; }
    double asDouble() const { return type_ == Type::Number ? number_ : 0; }
    float asFloat() const { return static_cast<float>(asDouble()); }
    // The number cut to an int, saturating at the int range (0 for what is no number).
    int asInt() const;
    const std::string& asString() const;

    // The elements of an array or the members of an object; 0 for anything else.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const std::vector<JsonValue>& elements() const { return elements_; }
    const std::vector<Member>& members() const;
    // An array's element; a null value past its end or for what is no array.
    const JsonValue& operator[](std::size_t index) const;
    // An object's member of that key; null when there is none (or this is no object).
    const JsonValue* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    const JsonValue& operator[](std::string_view key) const;

    // Building: the member of that key, added as null when missing (a null value becomes an object
    // first); the element of that index of an array; an element added at the end (a null value
    // becomes an array first).
    JsonValue& operator[](std::string_view key);
    JsonValue& operator[](std::size_t index);
    void push_back(JsonValue element);
    // Puts the members of this object, and of every object inside it, in the order of their keys.
    void sortKeys();

    // Compact JSON text: no spaces, whole numbers without a fraction, other numbers as the shortest
    // text that reads back as the same double (with ".0" when that is whole), texts as UTF-8 with
    // control characters escaped (bytes that are not UTF-8 become U+FFFD). With `indent` > 0, each
    // element and member on a line of its own, indented by that many spaces a level.
    std::string dump(int indent = 0) const;

    // Same type and value, members in any order.
    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    friend class JsonParser;
    // A number as it was written: `whole` when it had neither a fraction nor an exponent.
    JsonValue(double value, bool whole);
    void write(std::string& out, int indent, int level) const;

    Type type_ = Type::Null;
    bool whole_ = false;
    double number_ = 0;
    std::string text_;
    std::vector<JsonValue> elements_;
    std::vector<Member> members_;
};

struct JsonValue::Member {
    std::string key;
    JsonValue value;
};

// Defined once Member is complete: a constructor's clean-up destroys the members it holds.
inline JsonValue::JsonValue(std::nullptr_t) {}
inline JsonValue::JsonValue(bool value) : type_(Type::Boolean), number_(value ? 1 : 0) {}
inline JsonValue::JsonValue(double value, bool whole) : type_(Type::Number), whole_(whole), number_(value) {}
inline JsonValue::JsonValue(int value) : JsonValue(static_cast<double>(value), true) {}
inline JsonValue::JsonValue(unsigned value) : JsonValue(static_cast<double>(value), true) {}
inline JsonValue::JsonValue(long value) : JsonValue(static_cast<double>(value), true) {}
inline JsonValue::JsonValue(unsigned long value) : JsonValue(static_cast<double>(value), true) {}
inline JsonValue::JsonValue(long long value) : JsonValue(static_cast<double>(value), true) {}
inline JsonValue::JsonValue(float value) : JsonValue(static_cast<double>(value), false) {}
inline JsonValue::JsonValue(double value) : JsonValue(value, false) {}
// A JSON number that a float holds: finite, and within the float range (a larger double would
// become infinite on the way).
bool isFloatNumber(const JsonValue& j);

inline JsonValue::JsonValue(std::string text) : type_(Type::String), text_(std::move(text)) {}
inline JsonValue::JsonValue(const char* text) : JsonValue(std::string(text)) {}
inline JsonValue::JsonValue(std::string_view text) : JsonValue(std::string(text)) {}

}  // namespace sd
