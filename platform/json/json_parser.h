// Reads JSON text into a JsonValue. What is not JSON is an error value, never an exception: the
// game reads files from outside the program and goes on when one is broken.
//
// It reads standard JSON (RFC 8259): a UTF-8 byte-order mark at the start is skipped, texts must be
// UTF-8 and may use every escape (\u with surrogate pairs too), numbers must fit a double, and
// nothing but white space may follow the value. A key given twice in one object keeps its first
// place and its last value. Arrays and objects nest at most `deepest` levels, so a hostile file
// cannot exhaust the stack of the parser or of whoever walks the value.
#pragma once

#include <string>
#include <string_view>

#include "platform/json/json_value.h"

namespace sd {

struct JsonDocument {
    JsonValue value;       // null when the text was refused
    std::string error;     // why, with where: "line 3, column 14: expected ',' or '}' in an object"
    bool tooDeep = false;  // refused for nesting deeper than allowed
    bool ok() const { return error.empty(); }
};

class JsonParser {
public:
    static JsonDocument parse(std::string_view text, int deepest);

private:
    JsonParser(std::string_view text, int deepest) : text_(text), deepest_(deepest) {}

    bool value(JsonValue& out);
    template <typename ReadItem>
    bool items(char close, const char* inside, ReadItem readItem);
    bool array(JsonValue& out);
    bool object(JsonValue& out);
    bool text(std::string& out);
    bool escape(std::string& out);
    bool hexQuad(unsigned& out);
    bool number(JsonValue& out);
    bool literal(std::string_view word, JsonValue made, JsonValue& out);
    bool enter();
    void skipSpace();
    bool fail(std::string problem);
    bool failAtEnd(std::string_view inside);

    std::string_view text_;
    std::size_t at_ = 0;
    int deepest_;
    int depth_ = 0;
    std::string error_;
    bool tooDeep_ = false;
};

}  // namespace sd
