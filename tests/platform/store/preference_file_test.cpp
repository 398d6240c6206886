/*
 * Checks the text form of the preferences in both directions, with no files involved:
 * formatPreferences turns values into text, and parsePreferences turns text into values or a
 * problem with a line and a message. Writing has one strict form, while reading forgives what an
 * editor may do to the text, such as other line ends or added blanks. What cannot be read without
 * guessing is refused as a whole. One table holds the forgiven forms and a second the refused
 * ones.
 */
#include "platform/store/preference_file.h"

#include <gtest/gtest.h>

#include <climits>

namespace sd {
namespace {

// The order is that of the bytes in the keys: 'C' comes before '_', and '_' before the small
// letters. The order in which the values are listed here does not matter.
TEST(PreferenceFile, WritesAHeaderAndOneSortedLinePerKey) {
    PreferenceValues values{{"level", 7}, {"_sound_", 0}, {"CurrentPage", -2}};
    EXPECT_EQ(formatPreferences(values), "# spotdiff preferences 1\nCurrentPage=-2\n_sound_=0\nlevel=7\n");
}

// Takes both ends of the int range through a round trip, and keys that could be misread: a blank
// inside a key, and a '#' that does not come first and so starts no comment.
TEST(PreferenceFile, ReadsBackWhatItWrites) {
    PreferenceValues values{{"level", INT_MAX}, {"low", INT_MIN}, {"with space", 0}, {"hash#", 5}};
    ParsedPreferences parsed = parsePreferences(formatPreferences(values));
    EXPECT_TRUE(parsed.ok()) << parsed.problem.message;
    EXPECT_EQ(parsed.values, values);
}

// A store without values is valid as long as its header is there; a text of no bytes at all is
// refused below.
TEST(PreferenceFile, HeaderAloneIsAnEmptyStore) {
    ParsedPreferences parsed = parsePreferences("# spotdiff preferences 1\n");
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.values.empty());
}

// What a person's editor, or a person, may make of a legible store.
struct MendedCase {
    const char* name;
    std::string text;
    PreferenceValues values;
};

class MendedPreferenceFile : public ::testing::TestWithParam<MendedCase> {};

TEST_P(MendedPreferenceFile, ReadsAsWhatItPlainlySays) {
    ParsedPreferences parsed = parsePreferences(GetParam().text);
    EXPECT_TRUE(parsed.ok()) << "line " << parsed.problem.line << ": " << parsed.problem.message;
    EXPECT_EQ(parsed.values, GetParam().values);
}

// The header may be missing, and a byte order mark before the first line is skipped. A commented
// "level=2" neither sets the key nor counts as a second "level". Blanks around a key and its value
// are dropped, but those inside a key belong to it, as in "zz top".
INSTANTIATE_TEST_SUITE_P(
    Forms, MendedPreferenceFile,
    ::testing::Values(
        MendedCase{"WindowsLineEnds",
                   "# spotdiff preferences 1\r\nlevel=7\r\n_music_=0\r\n",
                   {{"level", 7}, {"_music_", 0}}},
        MendedCase{"NoNewlineAtTheEnd", "# spotdiff preferences 1\nlevel=7", {{"level", 7}}},
        MendedCase{"ByteOrderMark", "\xef\xbb\xbf# spotdiff preferences 1\nlevel=7\n", {{"level", 7}}},
        MendedCase{"BlankLines", "# spotdiff preferences 1\n\nlevel=7\n \t\n\n", {{"level", 7}}},
        MendedCase{"CommentLines",
                   "# spotdiff preferences 1\n# my progress\n  # level=2 before\nlevel=7\n",
                   {{"level", 7}}},
        MendedCase{"SpacesAroundTheEqualsSign",
                   "# spotdiff preferences 1\nlevel = 7\n\t_sound_\t=\t0 \n",
                   {{"level", 7}, {"_sound_", 0}}},
        MendedCase{"SpacesInsideAKeyStay", "# spotdiff preferences 1\nzz top = 1\n", {{"zz top", 1}}},
        MendedCase{"NoHeader", "level=7\n", {{"level", 7}}},
        MendedCase{"HeaderWithoutNewline", "# spotdiff preferences 1", {}},
        MendedCase{"AllAtOnce",
                   "\xef\xbb\xbf\r\n# notes\r\n level = 7 \r\n\r\n_music_=0",
                   {{"level", 7}, {"_music_", 0}}}),
    [](const ::testing::TestParamInfo<MendedCase>& info) { return info.param.name; });

// A line of 0 marks a problem of the whole text, such as its size; other problems carry the line
// they are on, counted from 1.
struct CorruptCase {
    const char* name;
    std::string text;
    int line;
    std::string message;
};

class CorruptPreferenceFile : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(CorruptPreferenceFile, NamesTheLineAndKeepsNoValues) {
    ParsedPreferences parsed = parsePreferences(GetParam().text);
    EXPECT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.problem.line, GetParam().line);
    EXPECT_EQ(parsed.problem.message, GetParam().message);
    EXPECT_TRUE(parsed.values.empty());
}

const std::string kHeader = "# spotdiff preferences 1\n";
const std::string kKeyRule(kPreferenceKeyRule);

// A whole number that does not fit gets another message than text that is no number: 2147483648 is
// one above the largest 32-bit value. The oversized text is the 25 bytes of the header and 1048576
// newlines. The binary case gives its length, 16, to keep its NUL bytes, and its first line ends
// before the \r\n. Bytes that cannot be printed appear in messages as escapes, such as \x09 for a
// tab, and long text is cut short.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPreferenceFile,
    ::testing::Values(
        CorruptCase{"Empty", "", 0, "the file is empty"},
        CorruptCase{"LaterVersion", "# spotdiff preferences 2\nlevel=3\n", 1,
                    "'# spotdiff preferences 2' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"NotKeyValue", kHeader + "a=1\nlevel\n", 3, "'level' is not key=value"},
        CorruptCase{"NotANumber", kHeader + "level=abc\n", 2,
                    "the value 'abc' of 'level' is not a whole number"},
        CorruptCase{"NoValue", kHeader + "level=\n", 2, "the value '' of 'level' is not a whole number"},
        CorruptCase{"Fraction", kHeader + "level=1.5\n", 2,
                    "the value '1.5' of 'level' is not a whole number"},
        CorruptCase{"PlusSign", kHeader + "level=+1\n", 2, "the value '+1' of 'level' is not a whole number"},
        CorruptCase{"TooLarge", kHeader + "level=2147483648\n", 2,
                    "the value '2147483648' of 'level' is out of the 32-bit range"},
        CorruptCase{"TooSmall", kHeader + "level=-2147483649\n", 2,
                    "the value '-2147483649' of 'level' is out of the 32-bit range"},
        CorruptCase{"EmptyKey", kHeader + "=4\n", 2, "the key '' is invalid (" + kKeyRule + ")"},
        CorruptCase{"ControlInKey", kHeader + "le\tvel=4\n", 2,
                    "the key 'le\\x09vel' is invalid (" + kKeyRule + ")"},
        CorruptCase{"SpaceInsideTheNumber", kHeader + "level = 1 2\n", 2,
                    "the value '1 2' of 'level' is not a whole number"},
        CorruptCase{"LaterVersionAfterAComment", "# mended by hand\n# spotdiff preferences 2\nlevel=3\n", 2,
                    "'# spotdiff preferences 2' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"LargerThanAnyStore", kHeader + std::string(kLargestPreferenceFile, '\n'), 0,
                    "the file is larger than 1048576 bytes"},
        CorruptCase{"DuplicateKey", kHeader + "level=4\nlevel=5\n", 3, "the key 'level' appears twice"},
        CorruptCase{"TextWithoutLines", "garbage", 1, "'garbage' is not key=value"},
        CorruptCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1,
                    "'\\x89PNG' is not key=value"},
        CorruptCase{"LongGarbageIsShortened", kHeader + std::string(100, 'x') + "\n", 2,
                    "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... is not key=value"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sd
