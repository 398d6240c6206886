// Log lines quote file names, keys and texts from files and command lines: each reaches the
// backend as one printable line of bounded length, whatever the value held.
#include "platform/base/log.h"
#include "platform/testing/recording_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sd {
namespace {

// Checks how a text is made into one printable line: control characters other than tab, and bytes
// that are not valid UTF-8, become \x and two hex digits, and a text over kLongestLogLine loses
// its middle. The table covers the escaping and the tests after it the cut. The last test goes
// through the log's own methods and looks at what its backend received.
struct LineCase {
    const char* name;
    std::string text;
    std::string line;
};

class PrintableLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PrintableLine, EscapesWhatIsNotText) { EXPECT_EQ(printableLine(GetParam().text), GetParam().line); }

// An invalid sequence is escaped byte by byte, so the cut-off e2 82 gives two escapes. ed a0 80
// would be the surrogate U+D800, and f4 90 80 80 would be U+110000, one past the last code point.
// An escaped newline keeps a file name from starting a line that looks like a log entry.
INSTANTIATE_TEST_SUITE_P(
    Table, PrintableLine,
    ::testing::Values(LineCase{"PlainText", "Cannot read a/b.json: file missing",
                               "Cannot read a/b.json: file missing"},
                      LineCase{"TabsStay", "a\tb", "a\tb"},
                      LineCase{"Utf8Stays", "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae",
                               "Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},
                      LineCase{"InvalidByte", "name \xff!", "name \\xff!"},
                      LineCase{"StrayContinuation", "\x80x", "\\x80x"},
                      LineCase{"CutOffCharacter", "ab\xe2\x82", "ab\\xe2\\x82"},
                      LineCase{"OverlongSlash", "\xc0\xaf", "\\xc0\\xaf"},
                      LineCase{"OverlongThreeBytes", "\xe0\x80\xaf", "\\xe0\\x80\\xaf"},
                      LineCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      LineCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
                      LineCase{"NewlineInAName", "file\nerror forged", "file\\x0aerror forged"},
                      LineCase{"NulAndDelete", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
                      LineCase{"Empty", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PrintableLine, ALineOfTheLongestLengthStaysWhole) {
    std::string text(kLongestLogLine, 'a');
    EXPECT_EQ(printableLine(text), text);
}

TEST(PrintableLine, ALongerLineKeepsItsStartAndItsEndAndSaysHowMuchWasLeftOut) {
    std::string text = "Cannot read /data/" + std::string(105'000'000, 'p') + ": file missing";
    std::string line = printableLine(text);
    // The 100 bytes leave room for the marker that says how much was left out.
    EXPECT_LT(line.size(), kLongestLogLine + 100);
    EXPECT_EQ(line.rfind("Cannot read /data/ppp", 0), 0u) << line.substr(0, 40);
    EXPECT_EQ(line.substr(line.size() - 20), "pppppp: file missing");
    // What is kept and what it says it left out make the whole text.
    std::size_t open = line.find(" [... "), close = line.find(" bytes left out ...] ");
    ASSERT_NE(open, std::string::npos);
    ASSERT_NE(close, std::string::npos);
    // The opening " [... " is 6 bytes long, so the number starts at open + 6 and ends at close.
    std::size_t leftOut = std::stoul(line.substr(open + 6, close - open - 6));
    // The closing part is 21 bytes long, so the marker runs from open to close + 21.
    std::size_t marker = close + 21 - open;
    EXPECT_EQ(line.size() - marker + leftOut, text.size());
}

// A character cut in two would leave bytes that are not valid UTF-8, and these would show up as \x
// escapes. The second check makes sure that the 6000 bytes were long enough to be cut at all.
TEST(PrintableLine, ACutNeverSplitsACharacter) {
    std::string euros;
    for (int i = 0; i < 2000; ++i) euros += "\xe2\x82\xac";
    std::string line = printableLine(euros);
    EXPECT_EQ(line.find("\\x"), std::string::npos) << "a split character was escaped";
    EXPECT_NE(line.find("bytes left out"), std::string::npos);
}

TEST(Log, InformationAndErrorLinesReachTheBackendPrintable) {
    RecordingLog log;
    log.info("level \xff");
    log.error(std::string(5000, 'e'));
    EXPECT_EQ(log.infos(), std::vector<std::string>{"level \\xff"});
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_LT(log.errors()[0].size(), kLongestLogLine + 100);
}

}  // namespace
}  // namespace sd
