#include "progress/daily_puzzle.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/base/log.h"
#include "platform/store/memory_storage.h"
#include "platform/store/preference_store.h"

namespace sd {
namespace {

class DailyStreak : public ::testing::Test {
protected:
    StderrLog log;
    PreferenceStore prefs{std::make_unique<MemoryStorage>(), log};

    void play(CalendarDate date) { prefs.setInt(DailyPuzzle::resultKey(date), 2); }
};

TEST_F(DailyStreak, CountsTheDaysInARowUpToTodayOrAStillOpenToday) {
    CalendarDate today{2027, 3, 2};
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 0);
    play({2027, 2, 27});
    play({2027, 3, 1});
    EXPECT_FALSE(DailyPuzzle::done(prefs, today));
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 1) << "yesterday's run can still go on today";
    play({2027, 2, 28});
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 3);
    play(today);
    EXPECT_TRUE(DailyPuzzle::done(prefs, today));
    EXPECT_EQ(DailyPuzzle::streak(prefs, today), 4);
    EXPECT_EQ(DailyPuzzle::streak(prefs, {2027, 3, 4}), 0) << "a day missed ends the run";
    EXPECT_EQ(DailyPuzzle::resultKey({2027, 1, 31}), "daily_20270131");
}

}  // namespace
}  // namespace sd
