// The JSON reader: standard JSON read whole, everything else refused with where and why, never
// a crash or an exception, and nesting bounded.
#include "platform/json/json_parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace sd {
namespace {

// Feeds the parser documents and compares the outcome with exact text: good ones through the
// compact dump of the value read, bad ones through the whole error line. Each row of a table
// becomes a test of its own named by its name field, so within a table the names must be unique
// and hold only characters allowed in a test name. A third table builds nested documents from a
// depth, and the plain tests at the end look at columns, kinds of number, exact doubles and the
// way back from written text. Every parse gets this same depth limit, which the expected nesting
// error also spells out as a number.
constexpr int kDeepest = 256;

struct GoodDocument {
    const char* name;
    std::string text;
    std::string read;  // the value read, written back compactly
};

class GoodJson : public ::testing::TestWithParam<GoodDocument> {};

// The value is checked through dump, so a row rests on the writer as well as on the reader: a
// change in how dump writes numbers or escapes fails rows here even when parsing is right.
TEST_P(GoodJson, IsReadWhole) {
    JsonDocument document = JsonParser::parse(GetParam().text, kDeepest);
    EXPECT_TRUE(document.ok()) << document.error;
    EXPECT_FALSE(document.tooDeep);
    EXPECT_EQ(document.value.dump(), GetParam().read);
}

// Where the expected text differs from the input, the row shows what reading changes.
// 9007199254740993 is 2^53 + 1, which no double holds, so it comes back as 9007199254740992.
// 1e-400 underflows to 0.0 without an error, and 1e3 comes back as 1000.0 because an exponent
// makes a number not whole. The pair d83c dfae gives 0x10000 + (0x3c << 10) + 0x3ae = 0x1f3ae, one
// character of four bytes in UTF-8. A repeated key is no error: the later value replaces the
// earlier one in its place.
INSTANTIATE_TEST_SUITE_P(
    Table, GoodJson,
    ::testing::Values(
        GoodDocument{"EmptyObject", "{}", "{}"}, GoodDocument{"EmptyArray", "[]", "[]"},
        GoodDocument{"Literals", "[true, false, null]", "[true,false,null]"},
        GoodDocument{"ALoneValue", "  42 ", "42"}, GoodDocument{"ALoneText", R"("text")", R"("text")"},
        GoodDocument{"WhiteSpaceOfEveryKind", " \t\r\n{ \"a\" :\n[ 1 ,\t2 ] }\r\n", R"({"a":[1,2]})"},
        GoodDocument{"ByteOrderMark", "\xef\xbb\xbf{\"a\": 1}", R"({"a":1})"},
        GoodDocument{"KeysInTheFilesOrder", R"({"zebra": 1, "apple": 2, "mango": 3})",
                     R"({"zebra":1,"apple":2,"mango":3})"},
        GoodDocument{"NestedObjectsAndArrays", R"({"a": {"b": [{"c": []}, {}]}})",
                     R"({"a":{"b":[{"c":[]},{}]}})"},
        GoodDocument{"EveryShortEscape", R"("\" \\ \/ \b \f \n \r \t")", R"("\" \\ / \b \f \n \r \t")"},
        GoodDocument{"UnicodeEscapes", R"("\u0041\u00e9\u20AC")", "\"A\xc3\xa9\xe2\x82\xac\""},
        GoodDocument{"ASurrogatePair", R"("\ud83c\udfae")", "\"\xf0\x9f\x8e\xae\""},
        GoodDocument{"TheHighestCodePoint", R"("\udbff\udfff")", "\"\xf4\x8f\xbf\xbf\""},
        GoodDocument{"AnEscapedNul", R"("a\u0000b")", R"("a\u0000b")"},
        GoodDocument{"Utf8AsItIs", "\"Caf\xc3\xa9 \xf0\x9f\x8e\xae\"", "\"Caf\xc3\xa9 \xf0\x9f\x8e\xae\""},
        GoodDocument{"WholeNumbers", "[0, -0, 7, -12, 2147483648, 9007199254740993]",
                     "[0,0,7,-12,2147483648,9007199254740992]"},
        GoodDocument{"Fractions", "[0.5, -1.25, 100.0, 0.1]", "[0.5,-1.25,100.0,0.1]"},
        GoodDocument{"Exponents", "[1e3, 1E+3, 25e-1, -1e-7, 1.5e300]",
                     "[1000.0,1000.0,2.5,-1e-07,1.5e+300]"},
        GoodDocument{"TheLargestAndSmallestDoubles", "[1.7976931348623157e308, 5e-324, 1e-400]",
                     "[1.7976931348623157e+308,5e-324,0.0]"},
        GoodDocument{"ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue", R"({"a": 1, "b": 2, "a": 3})",
                     R"({"a":3,"b":2})"},
        GoodDocument{
            "AKeyThriceInALargeObject",
            R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"a":"first",)"
            R"("k10":10,"k11":11,"k12":12,"k13":13,"k14":14,"k15":15,"a":"second","k16":16,"a":"last"})",
            R"({"k0":0,"k1":1,"k2":2,"k3":3,"k4":4,"k5":5,"k6":6,"k7":7,"k8":8,"k9":9,"a":"last",)"
            R"("k10":10,"k11":11,"k12":12,"k13":13,"k14":14,"k15":15,"k16":16})"},
        GoodDocument{"AnEmptyKey", R"({"": 1})", R"({"":1})"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadDocument {
    const char* name;
    // A std::string and not a char pointer, because a document may hold a NUL: the last row passes
    // the length 4 so that the NUL after [1] is part of the text.
    std::string text;
    // Compared whole, so a row fixes the position as well as the wording. Lines and columns both
    // count from 1.
    std::string error;
};

class BadJson : public ::testing::TestWithParam<BadDocument> {};

TEST_P(BadJson, IsRefusedSayingWhereAndWhy) {
    JsonDocument document = JsonParser::parse(GetParam().text, kDeepest);
    EXPECT_FALSE(document.ok());
    // A syntax error must not be reported as nesting too deep: the flag is what tells the two
    // refusals apart.
    EXPECT_FALSE(document.tooDeep);
    EXPECT_EQ(document.error, GetParam().error);
    // A refused document gives null, not the part read before the error: "[1, 2" leaves no array
    // of two numbers behind.
    EXPECT_TRUE(document.value.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadJson,
    ::testing::Values(
        BadDocument{"Nothing", "", "line 1, column 1: the text ends where a value should be"},
        BadDocument{"OnlySpace", " \n ", "line 2, column 2: the text ends where a value should be"},
        BadDocument{"CutInAnObject", R"({"objects": [{"name": )",
                    "line 1, column 23: the text ends where a value should be"},
        BadDocument{"CutAfterAValue", R"({"a": 1)", "line 1, column 8: the text ends inside an object"},
        BadDocument{"CutInAnArray", "[1, 2", "line 1, column 6: the text ends inside an array"},
        BadDocument{"CutInAText", R"({"name": "Tim)", "line 1, column 10: the text ends inside a text"},
        BadDocument{"CutInAnEscape", R"("a\)", "line 1, column 4: the text ends inside an escape"},
        BadDocument{"CutInAUnicodeEscape", R"("\u00)", "line 1, column 6: the text ends inside a \\u escape"},
        BadDocument{"TrailingJunk", "{} x", "line 1, column 4: more after the end of the value"},
        BadDocument{"TwoValues", "[1]\n[2]", "line 2, column 1: more after the end of the value"},
        BadDocument{"ACommaBeforeTheEndOfAnArray", "[1,]", "line 1, column 4: expected a value, found ']'"},
        BadDocument{"ACommaBeforeTheEndOfAnObject", R"({"a": 1,})",
                    "line 1, column 9: expected a key in quotes"},
        BadDocument{"AKeyWithoutQuotes", "{a: 1}", "line 1, column 2: expected a key in quotes"},
        BadDocument{"NoColon", R"({"a" 1})", "line 1, column 6: expected ':' after a key"},
        BadDocument{"NoCommaInAnArray", "[1 2]", "line 1, column 4: expected ',' or ']' in an array"},
        BadDocument{"NoCommaInAnObject", R"({"a": 1 "b": 2})",
                    "line 1, column 9: expected ',' or '}' in an object"},
        BadDocument{"SingleQuotes", "['a']", "line 1, column 2: expected a value, found '''"},
        BadDocument{"AComment", "// settings\n{}", "line 1, column 1: expected a value, found '/'"},
        BadDocument{"ALiteralCut", "[tru]", "line 1, column 2: expected true"},
        BadDocument{"NotANumber", "NaN", "line 1, column 1: expected a value, found 'N'"},
        BadDocument{"Infinity", "-Infinity", "line 1, column 2: expected a digit"},
        BadDocument{"APlusSign", "+1", "line 1, column 1: expected a value, found '+'"},
        BadDocument{"ALeadingZero", "01", "line 1, column 2: more after the end of the value"},
        BadDocument{"NoDigitAfterThePoint", "1.",
                    "line 1, column 3: expected a digit after the decimal point"},
        BadDocument{"NoDigitBeforeThePoint", ".5", "line 1, column 1: expected a value, found '.'"},
        BadDocument{"NoExponentDigits", "1e+", "line 1, column 4: expected a digit in the exponent"},
        BadDocument{"PastTheDoubles", "[1e400]", "line 1, column 2: the number 1e400 is too large"},
        BadDocument{"ALineEndInAText", "\"two\nlines\"",
                    "line 1, column 5: a control character in a text (write it as an escape)"},
        BadDocument{"AnUnknownEscape", R"("\x41")", "line 1, column 3: an unknown escape \\x"},
        BadDocument{"ABadHexDigit", R"("\u12g4")",
                    "line 1, column 6: expected four hexadecimal digits after \\u"},
        BadDocument{"ALoneSecondHalf", R"("\udc00")",
                    "line 1, column 8: a \\u escape of a second half of a pair alone"},
        BadDocument{"ALoneFirstHalf", R"("\ud800 ")",
                    "line 1, column 8: a \\u escape of a first half of a pair alone"},
        BadDocument{"AFirstHalfBeforeAnotherFirstHalf", R"("\ud800\ud800")",
                    "line 1, column 14: a \\u escape of a first half of a pair alone"},
        BadDocument{"BytesThatAreNotUtf8", "{\"name\": \"\xff\"}",
                    "line 1, column 11: bytes in a text that are not UTF-8"},
        BadDocument{"AnOverlongCharacter", "\"\xc0\xaf\"",
                    "line 1, column 2: bytes in a text that are not UTF-8"},
        BadDocument{"ANulOutsideATextEnds", std::string("[1]\0", 4),
                    "line 1, column 4: more after the end of the value"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Nesting {
    const char* name;
    int depth;
    // False means that the document is refused for its depth alone, as its syntax is valid at any
    // depth.
    bool allowed;
};

class NestedJson : public ::testing::TestWithParam<Nesting> {};

// Arrays, or objects each holding the next under a key, `depth` of them nested.
std::string nested(int depth, bool objects) {
    std::string text;
    // A level of objects opens with five bytes, {"a":, and a level of arrays with one. The column
    // expected in the test below is worked out from these widths, so the two must change together.
    for (int i = 0; i < depth; ++i) text += objects ? R"({"a":)" : "[";
    // The innermost value is a plain number, so that only the brackets count towards the depth.
    text += "1";
    for (int i = 0; i < depth; ++i) text += objects ? "}" : "]";
    return text;
}

// Each depth is tried with arrays and with objects, since both must count against the same limit.
TEST_P(NestedJson, IsReadUpToTheDeepestAndRefusedPastIt) {
    for (bool objects : {false, true}) {
        JsonDocument document = JsonParser::parse(nested(GetParam().depth, objects), kDeepest);
        EXPECT_EQ(document.ok(), GetParam().allowed) << document.error;
        EXPECT_EQ(document.tooDeep, !GetParam().allowed);
        if (!GetParam().allowed) {
            // The 256 allowed levels are read first, so the error stands one byte after them:
            // column 256 * 1 + 1 = 257 for arrays and 256 * 5 + 1 = 1281 for objects.
            int column = kDeepest * (objects ? 5 : 1) + 1;  // at the bracket one level too deep
            // The 256 in the message is written out here and has to follow kDeepest if that
            // changes.
            EXPECT_EQ(document.error,
                      "line 1, column " + std::to_string(column) + ": nested deeper than 256 levels");
        }
    }
}

// The limit itself is still allowed and one more is not. A hundred thousand levels expect the same
// column as 257 do, which shows that the parser stops at the first level too many instead of
// descending through the rest.
INSTANTIATE_TEST_SUITE_P(Depths, NestedJson,
                         ::testing::Values(Nesting{"One", 1, true}, Nesting{"TheDeepest", kDeepest, true},
                                           Nesting{"OnePastTheDeepest", kDeepest + 1, false},
                                           Nesting{"AHundredThousand", 100'000, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// On the third line two spaces, "b", the colon and a space fill columns 1 to 7, so the bad value
// is at column 8. The message quotes one byte, 0xc3, the first of the two that make up the
// character.
TEST(JsonParser, CountsLinesAndColumnsInBytes) {
    JsonDocument document = JsonParser::parse("{\n  \"a\": 1,\n  \"b\": \xc3\xa9\n}", kDeepest);
    EXPECT_EQ(document.error, "line 3, column 8: expected a value, found '\xc3'");
}

// Whole is a matter of how the number was written, not of its value: 12.0 and 1e1 are not whole,
// yet asInt gives 12 and 10 for them.
TEST(JsonParser, TellsAWholeNumberFromAFractionOrAnExponent) {
    JsonValue numbers = JsonParser::parse("[12, 12.0, 1e1, -3]", kDeepest).value;
    EXPECT_TRUE(numbers[0].isWholeNumber());
    EXPECT_FALSE(numbers[1].isWholeNumber());
    EXPECT_FALSE(numbers[2].isWholeNumber());
    EXPECT_TRUE(numbers[3].isWholeNumber());
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(numbers[i].asInt(), i < 2 ? 12 : 10);
    EXPECT_EQ(numbers[3].asDouble(), -3.0);
}

// The doubles are compared exactly, without a tolerance, so a result that is off in its last bit
// fails. The numbers sit around limits: 1e22 is the largest power of ten a double holds exactly
// and 1e23 is past it, two have 15 and 16 digits, and 2.2250738585072014e-308 is the smallest
// normal double.
TEST(JsonParser, ReadsEveryNumberAsTheCLibraryDoes) {
    // Short ones take a quicker way than strtod; each must come out the same double all the same.
    for (const char* number : {"0.3", "4.35", "-123.456e-5", "0.000001", "99999999999999.99", "1e22", "1e23",
                               "123456789012345", "1234567890123456", "7.0e-10", "2.2250738585072014e-308",
                               "8.98846567431158e307", "0.1e1", "100e-2", "-0.0", "17.5e+0"}) {
        JsonValue read = JsonParser::parse(number, kDeepest).value;
        ASSERT_TRUE(read.isNumber()) << number;
        EXPECT_EQ(read.asDouble(), std::strtod(number, nullptr)) << number;
        // Comparing with == takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(read.asDouble()), std::signbit(std::strtod(number, nullptr))) << number;
    }
}

TEST(JsonParser, ReadsBackWhatItWrites) {
    const std::string text = R"({"name":"Tim\u00e9r \"1\"","on":true,"off":null,"at":[-0.1,3,1.5e-09],)"
                             R"("inner":{"list":[[],{}],"zebra":"z","apple":"a"}})";
    JsonValue read = JsonParser::parse(text, kDeepest).value;
    JsonDocument again = JsonParser::parse(read.dump(), kDeepest);
    ASSERT_TRUE(again.ok()) << again.error;
    EXPECT_EQ(again.value, read);
    EXPECT_EQ(again.value.dump(), read.dump());
    // Indenting may add only white space between tokens, so reading the indented text gives an
    // equal value.
    EXPECT_EQ(JsonParser::parse(read.dump(2), kDeepest).value, read);
}

}  // namespace
}  // namespace sd
