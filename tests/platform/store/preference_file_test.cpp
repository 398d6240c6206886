#include "platform/store/preference_file.h"

#include <gtest/gtest.h>

#include <climits>

namespace sd {
namespace {

TEST(PreferenceFile, WritesAHeaderAndOneSortedLinePerKey) {
    PreferenceValues values{{"level", 7}, {"_sound_", 0}, {"CurrentPage", -2}};
    EXPECT_EQ(formatPreferences(values), "# spotdiff preferences 1\nCurrentPage=-2\n_sound_=0\nlevel=7\n");
}

TEST(PreferenceFile, ReadsBackWhatItWrites) {
    PreferenceValues values{{"level", INT_MAX}, {"low", INT_MIN}, {"with space", 0}, {"#hash", 5}};
    ParsedPreferences parsed = parsePreferences(formatPreferences(values));
    EXPECT_TRUE(parsed.ok()) << parsed.problem.message;
    EXPECT_EQ(parsed.values, values);
}

TEST(PreferenceFile, HeaderAloneIsAnEmptyStore) {
    ParsedPreferences parsed = parsePreferences("# spotdiff preferences 1\n");
    EXPECT_TRUE(parsed.ok());
    EXPECT_TRUE(parsed.values.empty());
}

struct CorruptCase {
    const char* name;
    std::string text;
    int line;
    const char* message;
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

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptPreferenceFile,
    ::testing::Values(
        CorruptCase{"Empty", "", 0, "the file is empty"},
        CorruptCase{"NoHeader", "level=3\n", 1, "'level=3' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"LaterVersion", "# spotdiff preferences 2\nlevel=3\n", 1,
                    "'# spotdiff preferences 2' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"NotKeyValue", kHeader + "a=1\nlevel\n", 3, "'level' is not key=value"},
        CorruptCase{"BlankLine", kHeader + "\n", 2, "'' is not key=value"},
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
        CorruptCase{"CarriageReturn", kHeader + "level=4\r\n", 2,
                    "the value '4\\x0d' of 'level' is not a whole number"},
        CorruptCase{"EmptyKey", kHeader + "=4\n", 2,
                    "the key '' is invalid (keys are printable ASCII other than '=', at least one)"},
        CorruptCase{
            "ControlInKey", kHeader + "le\tvel=4\n", 2,
            "the key 'le\\x09vel' is invalid (keys are printable ASCII other than '=', at least one)"},
        CorruptCase{"DuplicateKey", kHeader + "level=4\nlevel=5\n", 3, "the key 'level' appears twice"},
        CorruptCase{"TruncatedLastLine", kHeader + "a=1\nlevel=7", 3,
                    "the last line is cut short (no newline after it)"},
        CorruptCase{"TruncatedHeader", "# spotdiff pref", 1,
                    "'# spotdiff pref' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"TextWithoutLines", "garbage", 1,
                    "'garbage' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"HeaderWithoutNewline", "# spotdiff preferences 1", 1,
                    "the last line is cut short (no newline after it)"},
        CorruptCase{"BinaryGarbage", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), 1,
                    "'\\x89PNG\\x0d' is not the header '# spotdiff preferences 1'"},
        CorruptCase{"LongGarbageIsShortened", kHeader + std::string(100, 'x') + "\n", 2,
                    "'xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx'... is not key=value"}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return info.param.name; });

}  // namespace
}  // namespace sd
