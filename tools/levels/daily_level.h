// The puzzle of the day: a level composed from its date alone, so that every player gets the same
// one on that date, on any build. The date picks the seed, the seed the design (one of the thirty)
// and a difficulty between the tenth level's and the twentieth's.
#pragma once

#include "levels/level_generator.h"
#include "platform/jobs/jobs.h"
#include "platform/time/calendar_date.h"

namespace sd::assets {

// The attempts a device tries for a date before it gives up: the content's table of the attempt
// that passes for each date means the first one tried nearly always does.
constexpr int kDailyAttempts = 24;

std::uint64_t dailySeed(const CalendarDate& date);
// The request for `date`'s level, starting at the attempt the build found to pass.
LevelRequest dailyLevelRequest(const CalendarDate& date, int firstAttempt);
// The game's "daily" work: "2027-01-31 2" (the date and the first attempt to try) makes that date's
// level, answered with its level table (levels.json's form, one level) and its top and bottom
// pictures.
JobResult makeDailyLevel(const std::string& input, const JobProgress& progress);

}  // namespace sd::assets
