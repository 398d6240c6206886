// JSON values as the game reads and writes them: plain defaults for what a value is not, objects
// built in order, and the text written back as the game's reports and generated files expect it.
#include "platform/json/json_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace sd {
namespace {

// Checks the value type without the parser: what conversions and lookups give for the wrong kind,
// how indexing builds objects and arrays, equality, and the text that dump writes. Conversions do
// not read numbers out of texts, so the text "5" is 0 as an int. Two tables turn their rows into
// named tests, one for doubles cut to int and one for numbers written as text. Written text is
// compared byte for byte, so a change of member order, spacing, escaping or number form shows
// here.
TEST(JsonValue, AsksOfAValueWhatItIsNotGetPlainDefaults) {
    JsonValue text("5");
    EXPECT_FALSE(text.asBool());
    EXPECT_EQ(text.asDouble(), 0.0);
    EXPECT_EQ(text.asInt(), 0);
    EXPECT_EQ(text.size(), 0u);
    EXPECT_TRUE(text[0].isNull());
    EXPECT_TRUE(text["key"].isNull());
    EXPECT_EQ(text.find("key"), nullptr);
    EXPECT_TRUE(text.members().empty());
    EXPECT_EQ(JsonValue(5).asString(), "");
    EXPECT_TRUE(JsonValue::array({1, 2})[2].isNull());
}

struct IntCase {
    const char* name;
    double number;
    int asInt;
};

class JsonInt : public ::testing::TestWithParam<IntCase> {};

// The fraction is dropped, not rounded down: -2.75 gives -2 where a floor would give -3. A double
// outside the range of int must be clamped before the cast, which is undefined in C++ for such a
// value, and so is NaN, which gives 0.
TEST_P(JsonInt, CutsTowardsZeroAndSaturates) {
    EXPECT_EQ(JsonValue(GetParam().number).asInt(), GetParam().asInt);
}

INSTANTIATE_TEST_SUITE_P(Table, JsonInt,
                         ::testing::Values(IntCase{"Whole", 42, 42}, IntCase{"Fraction", -2.75, -2},
                                           IntCase{"PastTheLargest", 1e12, std::numeric_limits<int>::max()},
                                           IntCase{"PastTheSmallest", -1e12, std::numeric_limits<int>::min()},
                                           IntCase{"NotANumber", std::nan(""), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(JsonValue, BuildsObjectsInTheOrderOfTheirMembers) {
    JsonValue object = JsonValue::object({{"name", "Timer"}, {"size", JsonValue::array({300, 60})}});
    object["active"] = true;
    object["name"] = "Clock";  // set again: keeps its place
    // Indexing creates what is missing on the way: "inner" is added and becomes an object as soon
    // as it is given a key.
    object["inner"]["depth"] = 2;
    JsonValue list;
    // A default value is null, and the first push_back makes it an array.
    list.push_back("a");
    // Index 2 is past the end of an array of one, so the array grows to three and the gap at index
    // 1 is filled with null.
    list[2] = nullptr;
    object["list"] = list;
    EXPECT_EQ(object.dump(),
              R"({"name":"Clock","size":[300,60],"active":true,"inner":{"depth":2},"list":["a",null,null]})");
}

// Sorting reaches objects that lie inside an array as well: the y and x under "b" change places.
TEST(JsonValue, SortsKeysAtEveryLevel) {
    JsonValue object = JsonValue::object({{"b", JsonValue::array({JsonValue::object({{"y", 1}, {"x", 2}})})},
                                          {"a", JsonValue::object({{"d", 1}, {"c", 2}})}});
    object.sortKeys();
    EXPECT_EQ(object.dump(), R"({"a":{"c":2,"d":1},"b":[{"x":2,"y":1}]})");
}

TEST(JsonValue, ComparesObjectsWhateverTheOrderOfTheirMembers) {
    EXPECT_EQ(JsonValue::object({{"a", 1}, {"b", 2}}), JsonValue::object({{"b", 2}, {"a", 1}}));
    EXPECT_FALSE(JsonValue::object({{"a", 1}}) == JsonValue::object({{"a", 1}, {"b", 2}}));
    EXPECT_FALSE(JsonValue::array({1, 2}) == JsonValue::array({2, 1}));
    // Equality goes by the number, though the two are written differently, as 1 and 1.0.
    EXPECT_EQ(JsonValue(1), JsonValue(1.0));
    EXPECT_FALSE(JsonValue(1) == JsonValue(true));
    EXPECT_FALSE(JsonValue("1") == JsonValue(1));
}

struct NumberCase {
    const char* name;
    JsonValue number;
    const char* written;
};

class JsonNumberText : public ::testing::TestWithParam<NumberCase> {};

TEST_P(JsonNumberText, IsTheShortestThatReadsBack) {
    EXPECT_EQ(GetParam().number.dump(), GetParam().written);
}

// The C++ type decides the form: an int has no decimal point, while 440.0 keeps one and so reads
// back as not whole. A float is widened first, which is why 0.1f shows its extra digits. Exponents
// start below 0.0001 and from 1e15 on. JSON has no infinity, so null stands in.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonNumberText,
    ::testing::Values(NumberCase{"WholeInt", 7, "7"}, NumberCase{"NegativeInt", -12, "-12"},
                      NumberCase{"ACount", std::size_t{30}, "30"}, NumberCase{"WholeDouble", 440.0, "440.0"},
                      NumberCase{"Zero", 0.0f, "0.0"}, NumberCase{"Half", -2.5, "-2.5"},
                      NumberCase{"AFloatAsItsDouble", 0.1f, "0.10000000149011612"},
                      NumberCase{"ADouble", 0.1, "0.1"}, NumberCase{"ATenThousandth", 0.0001, "0.0001"},
                      NumberCase{"AHundredThousandth", 0.00001, "1e-05"},
                      NumberCase{"FifteenDigits", 123456789012345.0, "123456789012345.0"},
                      NumberCase{"SixteenDigits", 1e15, "1e+15"}, NumberCase{"Large", 1.5e300, "1.5e+300"},
                      NumberCase{"TheLargest", std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      NumberCase{"Infinite", std::numeric_limits<double>::infinity(), "null"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonValue, WritesTextsAsUtf8WithControlCharactersEscaped) {
    // The length 11 is the count of bytes after the escapes. Delete, 0x7f, goes out as it is,
    // since JSON asks for escapes only below 0x20.
    EXPECT_EQ(JsonValue(std::string("\"\\/\b\f\n\r\t\x01\x1f\x7f", 11)).dump(),
              R"("\"\\/\b\f\n\r\t\u0001\u001f)"
              "\x7f\"");
    EXPECT_EQ(JsonValue("Caf\xc3\xa9").dump(), "\"Caf\xc3\xa9\"");
    // Each bad byte becomes a U+FFFD of its own, so the cut-off e2 82 gives two. The literal is
    // split because a b right after \xff would be taken as another hex digit.
    EXPECT_EQ(JsonValue("a\xff"
                        "b\xe2\x82")
                  .dump(),
              "\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd\"");
}

TEST(JsonValue, WritesEachMemberOnALineOfItsOwnWhenIndented) {
    JsonValue table =
        JsonValue::object({{"btnSound", JsonValue::object({{"file", "btnSound.ogg"}, {"length", 0.1}})},
                           {"none", JsonValue::array()}});
    // An empty array stays [] on its line even when indented.
    EXPECT_EQ(table.dump(2),
              "{\n  \"btnSound\": {\n    \"file\": \"btnSound.ogg\",\n    \"length\": 0.1\n  },\n"
              "  \"none\": []\n}");
}

}  // namespace
}  // namespace sd
