// The numbers of both command lines and of the runner's script: the whole text is the number, in
// plain decimal notation, within the range asked for; nothing else is read as one.
#include "platform/backends/common/number_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace sd {
namespace {

// An empty value means that the text must be refused. The name becomes part of the test's name,
// where only letters, digits and underscores belong.
struct WholeCase {
    const char* name;
    std::string text;
    std::optional<int> value;  // for the range 1 to 1000
};

class WholeNumber : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeNumber, IsTheWholeTextOrNothing) {
    // Comparing the optionals checks both at once: whether the text was accepted and which number
    // came out.
    EXPECT_EQ(readWholeNumber(GetParam().text, 1, 1000), GetParam().value);
}

// Many of the refused texts would come out as 60, well within the range, under a more lenient
// reader: 6e1, 0x3c, and 4294967356, which is 2^32 + 60 and turns into 60 when cut to 32 bits. The
// range check alone would not catch them.
INSTANTIATE_TEST_SUITE_P(
    Table, WholeNumber,
    ::testing::Values(
        WholeCase{"Plain", "60", 60}, WholeCase{"Least", "1", 1}, WholeCase{"Most", "1000", 1000},
        WholeCase{"LeadingZeros", "007", 7}, WholeCase{"BelowTheRange", "0", std::nullopt},
        WholeCase{"AboveTheRange", "1001", std::nullopt}, WholeCase{"Negative", "-5", std::nullopt},
        WholeCase{"TrailingJunk", "60abc", std::nullopt},
        WholeCase{"WrapsAround32Bits", "4294967356", std::nullopt},
        WholeCase{"PlusSign", "+60", std::nullopt}, WholeCase{"LeadingSpace", " 60", std::nullopt},
        WholeCase{"TrailingSpace", "60 ", std::nullopt}, WholeCase{"Fraction", "60.5", std::nullopt},
        WholeCase{"Exponent", "6e1", std::nullopt}, WholeCase{"Hex", "0x3c", std::nullopt},
        WholeCase{"Empty", "", std::nullopt}, WholeCase{"LoneMinus", "-", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The lowest int has no positive counterpart, so a reader that collects the digits in an int and
// negates them at the end would overflow on it. One past the highest must be refused, not wrapped
// round to the lowest.
TEST(WholeNumber, ReachesBothEndsOfTheInts) {
    EXPECT_EQ(readWholeNumber("-2147483648", INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(readWholeNumber("2147483647", INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(readWholeNumber("2147483648", INT_MIN, INT_MAX), std::nullopt);
}

// The values are compared exactly, so each accepted text must give the very double that the
// literal beside it stands for.
struct DecimalCase {
    const char* name;
    std::string text;
    std::optional<double> value;  // for the range -10 to 1e6
};

class Decimal : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(Decimal, IsAFiniteNumberInPlainNotationWithinTheRange) {
    // Both ends of the range belong to it: -10 and 1e6 are accepted, -10.01 and 1000000.5 are not.
    EXPECT_EQ(readDecimal(GetParam().text, -10, 1e6), GetParam().value);
}

// Being within the range is not enough here either. NaN is neither below the minimum nor above the
// maximum, 0x10 would be 16, and the last text, 73 characters long, is a tiny number that a double
// can hold but is refused for its length.
INSTANTIATE_TEST_SUITE_P(
    Table, Decimal,
    ::testing::Values(
        DecimalCase{"Whole", "42", 42}, DecimalCase{"Fraction", "2.5", 2.5},
        DecimalCase{"NoWholePart", ".25", 0.25}, DecimalCase{"NoFractionDigits", "3.", 3},
        DecimalCase{"Exponent", "1e3", 1000}, DecimalCase{"NegativeExponent", "25e-1", 2.5},
        DecimalCase{"Negative", "-10", -10}, DecimalCase{"Most", "1e6", 1e6},
        DecimalCase{"AboveTheRange", "1000000.5", std::nullopt},
        DecimalCase{"BelowTheRange", "-10.01", std::nullopt}, DecimalCase{"Nan", "nan", std::nullopt},
        DecimalCase{"Infinity", "inf", std::nullopt}, DecimalCase{"PastTheDoubles", "1e400", std::nullopt},
        DecimalCase{"Hex", "0x10", std::nullopt}, DecimalCase{"TrailingJunk", "1s", std::nullopt},
        DecimalCase{"PlusSign", "+1", std::nullopt}, DecimalCase{"LeadingSpace", " 1", std::nullopt},
        DecimalCase{"LoneDot", ".", std::nullopt}, DecimalCase{"BareExponent", "1e", std::nullopt},
        DecimalCase{"Empty", "", std::nullopt},
        DecimalCase{"LongerThanAnyNumberMeant", "0." + std::string(70, '0') + "1", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
    const char* name;
    std::string text;
    // In the order of the text: 1080x1920 gives 1080, then 1920.
    std::optional<std::vector<int>> sides;
};

class ScreenSize : public ::testing::TestWithParam<ListCase> {};

// No range is passed in; the reader has its own, and the table pins it down: 1 and 16384 are
// accepted as sides, 0 and 16385 are not.
TEST_P(ScreenSize, IsTwoSidesJoinedByAnX) { EXPECT_EQ(readScreenSize(GetParam().text), GetParam().sides); }

// 4294967297 is 2^32 + 1 and would pass as a side of 1 if it were cut to 32 bits. One bad side
// spoils the whole text, so there is never half a size.
INSTANTIATE_TEST_SUITE_P(Table, ScreenSize,
                         ::testing::Values(ListCase{"Phone", "1080x1920", std::vector<int>{1080, 1920}},
                                           ListCase{"Largest", "16384x1", std::vector<int>{16384, 1}},
                                           ListCase{"TooWide", "16385x100", std::nullopt},
                                           ListCase{"WrapsAround32Bits", "4294967297x5", std::nullopt},
                                           ListCase{"TrailingJunk", "100x100junk", std::nullopt},
                                           ListCase{"ThreeSides", "1080x1920x7", std::nullopt},
                                           ListCase{"OneSide", "1080", std::nullopt},
                                           ListCase{"EmptySecondSide", "1080x", std::nullopt},
                                           ListCase{"ZeroSide", "0x1920", std::nullopt},
                                           ListCase{"Negative", "-5x100", std::nullopt},
                                           ListCase{"Spaces", "1080 x 1920", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

// The arguments after the text are the separator, the exact number of parts, and the range that
// applies to each part.
TEST(Decimals, ReadsEachPartOfAList) {
    EXPECT_EQ(readDecimals("0,44.5,1080,1800", ',', 4, 0, 16384), (std::vector<double>{0, 44.5, 1080, 1800}));
    // Three parts or five are refused when four are asked for; nothing is filled in or dropped.
    EXPECT_EQ(readDecimals("0,0,1080", ',', 4, 0, 16384), std::nullopt);
    EXPECT_EQ(readDecimals("0,0,1080,1920,5", ',', 4, 0, 16384), std::nullopt);
    EXPECT_EQ(readDecimals("nan,nan,nan,nan", ',', 4, 0, 16384), std::nullopt);
    EXPECT_EQ(readDecimals("0,0,1e38,10", ',', 4, 0, 16384), std::nullopt);
    // An empty part is an error and does not count as 0.
    EXPECT_EQ(readDecimals("0,,1080,1920", ',', 4, 0, 16384), std::nullopt);
}

}  // namespace
}  // namespace sd
