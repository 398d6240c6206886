#include "levels/daily_level.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace sd::assets {
namespace {

// The day's puzzle depends on its date alone: the same record and pixels on every device for a date,
// another puzzle the next day, and a progress that only rises to its end.
TEST(DailyLevel, IsTheSameForADateAndAnotherTheNextDay) {
    std::vector<float> reported;
    JobProgress progress = [&](float done) {
        reported.push_back(done);
        return true;
    };
    JobResult first = makeDailyLevel("2027-03-14 0", progress);
    JobResult again = makeDailyLevel("2027-03-14 0", {});
    JobResult nextDay = makeDailyLevel("2027-03-15 0", {});
    ASSERT_TRUE(first.ok) << first.text;
    ASSERT_TRUE(again.ok && nextDay.ok) << again.text << nextDay.text;
    ASSERT_EQ(first.pictures.size(), 2u);
    EXPECT_EQ(first.text, again.text);
    EXPECT_EQ(first.pictures[0].rgba, again.pictures[0].rgba);
    EXPECT_EQ(first.pictures[1].rgba, again.pictures[1].rgba);
    EXPECT_NE(first.pictures[0].rgba, first.pictures[1].rgba) << "the two pictures differ";
    EXPECT_NE(first.text, nextDay.text);
    EXPECT_NE(first.pictures[0].rgba, nextDay.pictures[0].rgba);
    EXPECT_NE(first.text.find("\"positions\""), std::string::npos);
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_LE(reported.back(), 1.0f);
}

TEST(DailyLevel, RefusesWhatIsNoDateAndGivesUpWhenAsked) {
    for (const char* input :
         {"", "tomorrow 0", "2027-02-30 0", "2027-03-14", "2027-03-14 -1", "2027-03-14 999"}) {
        JobResult result = makeDailyLevel(input, {});
        EXPECT_FALSE(result.ok) << input;
        EXPECT_TRUE(result.pictures.empty()) << input;
    }
    JobResult stopped = makeDailyLevel("2027-03-14 0", [](float) { return false; });
    EXPECT_FALSE(stopped.ok);
    EXPECT_EQ(stopped.text, "given up");
}

}  // namespace
}  // namespace sd::assets
