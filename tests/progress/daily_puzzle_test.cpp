/*
 * Checks two halves of DailyPuzzle: the streak worked out from stored results, and what becomes of
 * the answer a background job hands back. The streak test writes results into an in-memory
 * PreferenceStore under the keys of resultKey, then asks from different days. The answer tests
 * start a game whose jobs come from a canned source: make starts the job, poll takes the answer,
 * and the outcome is read from level or made and from the log. The table at the end holds one
 * answer per row, with the error line it must cause.
 */
#include "progress/daily_puzzle.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/log.h"
#include "platform/store/memory_storage.h"
#include "platform/store/preference_store.h"
#include "tests/support/test_game.h"

namespace sd {
namespace {

class DailyStreak : public ::testing::Test {
protected:
    // Declared before prefs, which is constructed with it; members are initialised in the order
    // they are declared.
    StderrLog log;
    PreferenceStore prefs{std::make_unique<MemoryStorage>(), log};

    void play(CalendarDate date) { prefs.setInt(DailyPuzzle::resultKey(date), 2); }
};

TEST_F(DailyStreak, CountsTheDaysInARowUpToTodayOrAStillOpenToday) {
    CalendarDate today{2027, 3, 2};
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 0);
    play({2027, 2, 27});
    // The gap on 28 February cuts off the 27th, so the run up to 1 March is one day long.
    play({2027, 3, 1});
    EXPECT_FALSE(DailyPuzzle::done(prefs, today));
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 1) << "yesterday's run can still go on today";
    // Filling the gap joins 27 and 28 February to 1 March, as 2027 has no 29 February: three days
    // across a month's end.
    play({2027, 2, 28});
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 3);
    play(today);
    EXPECT_TRUE(DailyPuzzle::done(prefs, today));
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 4);
    // Neither 4 March nor the day before has a result, so the run of four no longer counts.
    EXPECT_EQ(DailyPuzzle::streak(prefs, {2027, 3, 4}), 0) << "a day missed ends the run";
    EXPECT_EQ(DailyPuzzle::resultKey({2027, 1, 31}), "daily_20270131");
}

// A platform whose daily work answers with what the test hands it, as a worker or a thread might:
// a failure, a record without its differences, a picture short.
class CannedJobs : public Jobs {
public:
    JobResult answer;
    int start(const std::string&, const std::string&) override { return 7; }
    float progress(int) const override { return 1; }
    // Hands out the answer only for the id that start returned; any other id gets nothing.
    std::optional<JobResult> take(int id) override {
        return id == 7 ? std::optional<JobResult>(answer) : std::nullopt;
    }
};

class CannedGame : public test::TestGame {
public:
    CannedJobs canned;
    Jobs* jobs() override { return &canned; }
};

// Four bytes for each of the 4 x 3 pixels, 48 in all.
Canvas8 picture() { return {4, 3, std::vector<std::uint8_t>(4 * 3 * 4, 200)}; }

constexpr const char* kRecord =
    R"({"levels": [{"number": 0, "positions": [[10, 20], [30, 40]], "sizes": [[5, 6], [7, 8]]}]})";

struct DailyAnswer {
    const char* name;
    JobResult answer;
    const char* errorLine;  // null: the puzzle is made
};

class DailyAnswers : public ::testing::TestWithParam<DailyAnswer> {};

TEST_P(DailyAnswers, AreTakenInWhenWholeAndOtherwiseLoggedAndDropped) {
    CannedGame game;
    ASSERT_TRUE(game.start());
    game.canned.answer = GetParam().answer;
    DailyPuzzle daily;
    CalendarDate date{2027, 3, 14};
    ASSERT_TRUE(daily.make(game.world(), date));
    // One poll is enough, since the canned job has its answer ready at once.
    bool made = daily.poll(game.world());
    EXPECT_FALSE(daily.making());
    if (!GetParam().errorLine) {
        ASSERT_TRUE(made);
        ASSERT_NE(daily.level(date), nullptr);
        EXPECT_EQ(daily.level(date)->positions.Positions, (std::vector<Vec2>{{10, 20}, {30, 40}}));
        EXPECT_EQ(daily.level(date)->positions.Sizes, (std::vector<Vec2>{{5, 6}, {7, 8}}));
        EXPECT_TRUE(game.saw("info The puzzle of 2027-03-14 is ready"));
        return;
    }
    EXPECT_FALSE(made);
    EXPECT_EQ(daily.made(), nullptr);
    EXPECT_TRUE(game.saw(std::string("error ") + GetParam().errorLine))
        << testing::PrintToString(game.lines());
}

// Five rows share this line: whatever part is missing or unreadable, the answer is dropped whole.
const char* const kCameWithout =
    "DailyPuzzle: the puzzle of 2027-03-14 came without its differences or its two pictures";

INSTANTIATE_TEST_SUITE_P(
    Daily, DailyAnswers,
    ::testing::Values(
        DailyAnswer{"Whole", {true, kRecord, {picture(), picture()}}, nullptr},
        DailyAnswer{
            "Failed",
            {false, "no room for 5 fair differences", {}},
            "DailyPuzzle: the puzzle of 2027-03-14 could not be made: no room for 5 fair differences"},
        DailyAnswer{"NotJson", {true, "<html>", {picture(), picture()}}, kCameWithout},
        DailyAnswer{"NoLevel", {true, R"({"levels": []})", {picture(), picture()}}, kCameWithout},
        DailyAnswer{"PositionsNotPairs",
                    {true, R"({"levels": [{"positions": [["a", 2]], "sizes": []}]})", {picture(), picture()}},
                    kCameWithout},
        DailyAnswer{
            "NoPositions", {true, R"({"levels": [{"number": 0}]})", {picture(), picture()}}, kCameWithout},
        DailyAnswer{"OnePicture", {true, kRecord, {picture()}}, kCameWithout}),
    [](const ::testing::TestParamInfo<DailyAnswer>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sd
