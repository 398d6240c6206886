// Opening an address: the world hands the platform plain http(s) addresses only and refuses any
// other with one error line, whichever backend runs it.
#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "tests/support/test_game.h"

namespace sd::test {
namespace {

// Runs openUrl once for each row of an address table and reads the outcome from the lines the test
// game collects. An accepted address must come back whole after "url "; a refused one must leave a
// single error line with a fixed start and end. Each run builds its own game, so rows don't affect
// each other.
struct Address {
    std::string name;
    std::string address;
    bool opened;
};

class OpenUrl : public ::testing::TestWithParam<Address> {};

// The log shows a refused address printable and cut to length, so its line is matched by its ends.
TEST_P(OpenUrl, OnlyAPlainWebAddressReachesThePlatform) {
    TestGame game;
    // Any line logged while the game was being built would upset the count below.
    game.clearLines();
    const std::string& address = GetParam().address;
    game.world().openUrl(address);
    std::vector<std::string> lines = game.takeLines();
    // One line in total means a refused address was not opened as well; the fatal check also keeps
    // lines[0] from being read out of an empty list.
    ASSERT_EQ(lines.size(), 1u);
    if (GetParam().opened) {
        EXPECT_EQ(lines[0], "url " + address);
    } else {
        EXPECT_TRUE(lines[0].starts_with("error Refused to open '")) << lines[0];
        EXPECT_TRUE(lines[0].ends_with("': not a plain http or https address")) << lines[0];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenUrl,
    ::testing::Values(Address{"Https", "https://example.com/apps", true},
                      Address{"HttpWithQueryAndFragment", "http://example.com/a?b=c&d=%20e#top", true},
                      Address{"LongestAllowed", "https://example.com/" + std::string(2048 - 20, 'a'), true},
                      Address{"OneByteTooLong", "https://example.com/" + std::string(2049 - 20, 'a'), false},
                      Address{"Empty", "", false}, Address{"NoScheme", "example.com", false},
                      Address{"SchemeRelative", "//example.com", false},
                      Address{"UpperCaseScheme", "HTTPS://example.com", false},
                      Address{"LocalFile", "file:///etc/passwd", false},
                      Address{"Script", "javascript:alert(1)", false},
                      Address{"OtherScheme", "ftp://example.com", false},
                      Address{"Space", "https://example.com/a b", false},
                      Address{"NewLine", "https://example.com/\n", false},
                      Address{"DoubleQuote", "https://example.com/\"; rm -rf ~", false},
                      Address{"SingleQuote", "https://example.com/'", false},
                      Address{"Backtick", "https://example.com/`id`", false},
                      Address{"Backslash", "https://example.com\\evil", false},
                      Address{"NotAscii", "https://exämple.com", false},
                      Address{"Delete", "https://example.com/\x7f", false}),
    [](const ::testing::TestParamInfo<Address>& info) { return info.param.name; });

}  // namespace
}  // namespace sd::test
