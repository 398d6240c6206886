/*
 * Reads JSON text into a tree of values by recursive descent. The reader for a value is picked by
 * its first character, and arrays and objects call back into that choice for what they hold. The
 * readers share one position in the text: a reader starts on its first character and leaves the
 * position just past its last. On a problem the position stays where the error should point, the
 * message is recorded with its line and column, and false is handed up through the callers without
 * further reading. Keys given twice are sorted out once their object has been read.
 */
#include "platform/json/json_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/base/utf8.h"

namespace sd {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A key given twice keeps the place of its first and the value of its last. Most objects hold a
// handful of members, compared pairwise first; a large one, or one with a key twice, is sorted by
// key and place, so no file costs quadratic time.
void keepLastOfRepeatedKeys(std::vector<JsonValue::Member>& members) {
    constexpr std::size_t kComparedPairwise = 16;
    if (members.size() <= kComparedPairwise) {
        bool repeated = false;
        for (std::size_t later = 1; later < members.size() && !repeated; ++later)
            for (std::size_t first = 0; first < later && !repeated; ++first)
                repeated = members[first].key == members[later].key;
        if (!repeated) return;
    }
    // The keys are views into the members' own strings, so members must stay where they are until
    // the comparing is over. The loop below moves values alone, and the closing up comes after it.
    std::vector<std::pair<std::string_view, std::size_t>> places;  // key and place, sorted
    places.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i) places.emplace_back(members[i].key, i);
    // Pairs compare by key and then by place, which puts equal keys side by side with the earliest
    // in front.
    std::sort(places.begin(), places.end());
    std::vector<bool> dropped(members.size(), false);
    for (std::size_t i = 1, first = 0; i < places.size(); ++i) {
        if (places[i].first != places[first].first) {
            first = i;
        } else {
            // With a:1, b:2, a:3, a:4 the sorted places are 0, 2, 3 for a and 1 for b. Place 0
            // takes the value 3 and then 4, places 2 and 3 are dropped, and a:4, b:2 remain.
            members[places[first].second].value = std::move(members[places[i].second].value);
            dropped[places[i].second] = true;
        }
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (dropped[i]) continue;
        // A member already in its place is left alone, since a string moved onto itself may lose
        // its contents.
        if (kept != i) members[kept] = std::move(members[i]);
        ++kept;
    }
    members.resize(kept);
}
}  // namespace

JsonDocument JsonParser::parse(std::string_view text, int deepest) {
    JsonParser parser(text, deepest);
    JsonDocument document;
    // A UTF-8 byte order mark is stepped over, not cut off, so columns on the first line count its
    // three bytes.
    if (text.substr(0, 3) == "\xef\xbb\xbf") parser.at_ = 3;
    parser.skipSpace();
    bool read = parser.value(document.value);
    if (read) {
        parser.skipSpace();
        if (parser.at_ < text.size()) read = parser.fail("more after the end of the value");
    }
    if (!read) {
        // What was read before the problem is thrown away, so a caller doesn't mistake half a
        // document for a whole one.
        document.value = JsonValue();
        document.error = std::move(parser.error_);
        document.tooDeep = parser.tooDeep_;
    }
    return document;
}

void JsonParser::skipSpace() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
        ++at_;
}

// The problem, with the line and column (counted in bytes, from 1) where it was found.
bool JsonParser::fail(std::string problem) {
    std::size_t lineStart = text_.rfind('\n', at_ == 0 ? 0 : at_ - 1);
    lineStart = lineStart == std::string_view::npos || at_ == 0 ? 0 : lineStart + 1;
    std::size_t line =
        1 + static_cast<std::size_t>(std::count(text_.begin(), text_.begin() + lineStart, '\n'));
    error_ = "line " + std::to_string(line) + ", column " + std::to_string(at_ - lineStart + 1) + ": " +
             std::move(problem);
    return false;
}

bool JsonParser::failAtEnd(std::string_view inside) {
    return fail("the text ends inside " + std::string(inside));
}

// Counts one more array or object open around the position. The limit bounds the recursion, so a
// long run of opening brackets ends in an error and not in an exhausted call stack. Items gives
// the level back on success; after a failure the parse is over and the count no longer matters.
bool JsonParser::enter() {
    if (depth_ < deepest_) {
        ++depth_;
        return true;
    }
    tooDeep_ = true;
    return fail("nested deeper than " + std::to_string(deepest_) + " levels");
}

// The value passed in must be newly made, because the readers append to its text, elements or
// members.
bool JsonParser::value(JsonValue& out) {
    if (at_ >= text_.size()) return fail("the text ends where a value should be");
    switch (text_[at_]) {
        case '{':
            return object(out);
        case '[':
            return array(out);
        case '"':
            out.type_ = JsonValue::Type::String;
            return text(out.text_);
        case 't':
            return literal("true", true, out);
        case 'f':
            return literal("false", false, out);
        case 'n':
            return literal("null", nullptr, out);
        default:
            // A plus sign or a point cannot start a number, so +1 and .5 are refused here.
            if (text_[at_] == '-' || isDigit(text_[at_])) return number(out);
            return fail("expected a value, found '" + std::string(1, text_[at_]) + "'");
    }
}

// What follows the word is not looked at: in truex the word is taken, and the x is refused by
// whoever reads on, as neither a separator nor the end.
bool JsonParser::literal(std::string_view word, JsonValue made, JsonValue& out) {
    if (text_.substr(at_, word.size()) != word) return fail("expected " + std::string(word));
    at_ += word.size();
    out = std::move(made);
    return true;
}

// The items of an array or an object, each read by readItem, separated by commas, up to `close`.
template <typename ReadItem>
bool JsonParser::items(char close, const char* inside, ReadItem readItem) {
    if (!enter()) return false;
    ++at_;
    skipSpace();
    // An empty array or object ends here. When the text ends right after the opening bracket the
    // loop is still entered, so that readItem reports it.
    bool more = at_ >= text_.size() || text_[at_] != close;
    if (!more) ++at_;
    while (more) {
        skipSpace();
        if (!readItem()) return false;
        skipSpace();
        if (at_ >= text_.size()) return failAtEnd(inside);
        char c = text_[at_++];
        // After a comma another item must follow, so [1,] fails in readItem, which finds the
        // bracket where a value should be.
        more = c == ',';
        if (!more && c != close) {
            // Back onto the unexpected character, for the error to point at it.
            --at_;
            return fail(std::string("expected ',' or '") + close + "' in " + inside);
        }
    }
    --depth_;
    return true;
}

bool JsonParser::array(JsonValue& out) {
    out.type_ = JsonValue::Type::Array;
    // The new element is filled through a reference into the vector. That holds because nested
    // values grow vectors of their own, and this one grows again only after the element is read.
    return items(']', "an array", [&] { return value(out.elements_.emplace_back()); });
}

bool JsonParser::object(JsonValue& out) {
    out.type_ = JsonValue::Type::Object;
    bool read = items('}', "an object", [&] {
        if (at_ >= text_.size()) return failAtEnd("an object");
        if (text_[at_] != '"') return fail("expected a key in quotes");
        JsonValue::Member& member = out.members_.emplace_back();
        if (!text(member.key)) return false;
        skipSpace();
        if (at_ >= text_.size()) return failAtEnd("an object");
        if (text_[at_] != ':') return fail("expected ':' after a key");
        ++at_;
        skipSpace();
        return value(member.value);
    });
    if (read) keepLastOfRepeatedKeys(out.members_);
    return read;
}

bool JsonParser::text(std::string& out) {
    // The position just after the opening quote, kept for the error when no closing quote comes.
    std::size_t start = ++at_;
    while (true) {
        // The plain run up to the next quote, escape, control character or non-ASCII byte.
        std::size_t plain = at_;
        while (plain < text_.size()) {
            // Where char is signed, a byte of 0x80 or more would be negative and pass for a
            // control character.
            auto c = static_cast<unsigned char>(text_[plain]);
            if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
            ++plain;
        }
        out.append(text_.substr(at_, plain - at_));
        at_ = plain;
        if (at_ >= text_.size()) {
            // Points the error at the opening quote, which is more use than the end of the file.
            at_ = start - 1;
            return failAtEnd("a text");
        }
        auto c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c == '\\') {
            if (!escape(out)) return false;
        } else if (c < 0x20) {
            // A line break typed straight into a text ends up here too.
            return fail("a control character in a text (write it as an escape)");
        } else {
            std::size_t length = utf8CharacterLength(text_, at_);
            if (length == 0) return fail("bytes in a text that are not UTF-8");
            out.append(text_.substr(at_, length));
            at_ += length;
        }
    }
}

// Reads four digits from the position on and leaves it after the fourth, or on the character that
// is not a digit. For 00e9 the value goes 0, 0, 14, 233.
bool JsonParser::hexQuad(unsigned& out) {
    out = 0;
    for (int i = 0; i < 4; ++i, ++at_) {
        if (at_ >= text_.size()) return failAtEnd("a \\u escape");
        char c = text_[at_];
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return fail("expected four hexadecimal digits after \\u");
        out = out * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

namespace {
// The lead byte tells the length and the bytes after it carry six bits apiece: 0xe9 becomes 0xc3
// 0xa9. The code is at most 0x10ffff and not half of a pair, as escape sees to both.
void appendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}
}  // namespace

// Entered with the position on the backslash.
bool JsonParser::escape(std::string& out) {
    if (++at_ >= text_.size()) return failAtEnd("an escape");
    char c = text_[at_++];
    switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            --at_;
            return fail("an unknown escape \\" + std::string(1, c));
    }
    unsigned code = 0;
    if (!hexQuad(code)) return false;
    // Half of a pair is no character and has no valid UTF-8 form, so a half without its partner is
    // refused.
    if (code >= 0xdc00 && code <= 0xdfff) return fail("a \\u escape of a second half of a pair alone");
    if (code >= 0xd800 && code <= 0xdbff) {
        unsigned low = 0;
        if (text_.substr(at_, 2) != "\\u") return fail("a \\u escape of a first half of a pair alone");
        at_ += 2;
        if (!hexQuad(low)) return false;
        if (low < 0xdc00 || low > 0xdfff) return fail("a \\u escape of a first half of a pair alone");
        // Each half carries ten bits. For d83d and de00 that is 0x10000 + 0xf400 + 0x200 =
        // 0x1f600.
        code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
    }
    appendUtf8(out, code);
    return true;
}

namespace {
// The powers of ten a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactDigits = 15;  // a mantissa of this many digits is exact in a double
}  // namespace

// Most of the content's numbers are short: their digits as a whole number and a power of ten that
// doubles both hold exactly make the correctly rounded value in one multiplication or division.
// The others go through strtod.
bool JsonParser::number(JsonValue& out) {
    std::size_t start = at_;
    std::uint64_t mantissa = 0;
    int digitCount = 0;
    auto digits = [&](bool ofMantissa) {
        std::size_t first = at_;
        // Digits past the fifteenth are counted but not added, so the mantissa cannot overflow and
        // the count still tells that strtod is needed.
        for (; at_ < text_.size() && isDigit(text_[at_]); ++at_)
            if (ofMantissa && digitCount++ < kExactDigits) mantissa = mantissa * 10 + (text_[at_] - '0');
        return at_ > first;
    };
    bool negative = text_[at_] == '-';
    if (negative) ++at_;
    // A leading zero stands alone: in 01 the number ends after the 0, and the 1 is refused by
    // whoever reads on.
    if (at_ < text_.size() && text_[at_] == '0') ++at_;
    else if (!digits(true)) return fail("expected a digit");
    // Goes by how the number is written, not by its value: 1.0 and 1e3 do not count as whole.
    bool whole = true;
    int fractionDigits = 0;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        whole = false;
        std::size_t fraction = at_;
        if (!digits(true)) return fail("expected a digit after the decimal point");
        fractionDigits = static_cast<int>(at_ - fraction);
    }
    int exponent = 0;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        whole = false;
        bool negativeExponent = at_ < text_.size() && text_[at_] == '-';
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        std::size_t first = at_;
        if (!digits(false)) return fail("expected a digit in the exponent");
        // Stopping at 10000 keeps the int from overflowing. The result doesn't suffer, as a number
        // with so large an exponent goes to strtod, which reads the text itself.
        for (std::size_t i = first; i < at_ && exponent < 10000; ++i)
            exponent = exponent * 10 + (text_[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    // For -12.5e3 the mantissa is 125 and the power 3 - 1 = 2, which gives 125 * 100 and then the
    // sign.
    int power = exponent - fractionDigits;
    double value = 0;
    if (digitCount <= kExactDigits && power >= -22 && power <= 22) {
        value = static_cast<double>(mantissa);
        // A negative power divides, because 0.01 and its like are not exact in a double while 100
        // is.
        value = power < 0 ? value / kExactPowersOfTen[-power] : value * kExactPowersOfTen[power];
        // The sign goes on the double, so -0 stays a negative zero.
        if (negative) value = -value;
    } else {
        // strtod wants a terminated string; the text is a view into the file's bytes.
        std::string written(text_.substr(start, at_ - start));
        value = std::strtod(written.c_str(), nullptr);
        // 1e999 comes back infinite and is refused, with the error at the number's first
        // character. A number too small for a double is let through as what strtod makes of it.
        if (!std::isfinite(value)) {
            at_ = start;
            return fail("the number " + written.substr(0, 40) + " is too large");
        }
    }
    out = JsonValue(value, whole);
    return true;
}

}  // namespace sd
