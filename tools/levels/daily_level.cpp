/*
 * Turns a date and a starting attempt into a finished level by seeding one random stream from the
 * date and drawing design, difficulty and generator seed from it. Those draws must keep their
 * order, or dates would yield different levels. Bad input and a failed generation both come back
 * as a message without pictures.
 */
#include "levels/daily_level.h"

#include "levels/level_designs.h"
#include "levels/level_table.h"
#include "raster/random.h"

#include <algorithm>
#include <cstdio>

namespace sd::assets {

namespace {

constexpr int kEasiestLevel = 10;  // the daily is as hard as one of the levels from here
constexpr int kHardestLevel = 20;  // to here

}  // namespace

std::uint64_t dailySeed(const CalendarDate& date) {
    // 2027-01-31 becomes 20270131, so each calendar date has its own number; the unsigned
    // multiplication below wraps by definition.
    auto day = static_cast<std::uint64_t>(date.year * 10000 + date.month * 100 + date.day);
    return Random(0xDA11F0C5ull ^ (day * 0x9E3779B97F4A7C15ull)).next();
}

LevelRequest dailyLevelRequest(const CalendarDate& date, int firstAttempt) {
    Random random(dailySeed(date));
    LevelRequest request;
    request.number = 0;
    request.design = static_cast<std::size_t>(random.next() % levelDesigns().size());
    int level = random.between(kEasiestLevel, kHardestLevel);
    request.difficulty = static_cast<float>(level - 1) / (kLevelCount - 1);
    request.seed = random.next();
    request.firstAttempt = firstAttempt;
    request.attempts = kDailyAttempts;
    return request;
}

JobResult makeDailyLevel(const std::string& input, const JobProgress& progress) {
    char dateText[11] = "";
    int firstAttempt = -1;
    char tail = 0;
    // The trailing %c catches leftovers: "2027-01-31 2x" fills three fields and is refused, as is
    // a space at the end. Ten characters and the terminator just fill dateText.
    bool read = std::sscanf(input.c_str(), "%10s %d%c", dateText, &firstAttempt, &tail) == 2;
    std::optional<CalendarDate> date = read ? parseDate(dateText) : std::nullopt;
    if (!date || firstAttempt < 0 || firstAttempt > 255)
        return {false, "not a date and an attempt: " + input, {}};
    LevelRequest request = dailyLevelRequest(*date, firstAttempt);
    // A bar that never goes back: an attempt that fails leaves it where it was until the next one
    // passes it.
    float shown = 0;
    // Holds references to locals, so the request must not outlive this call; with no callback
    // given it answers true.
    request.progress = [&](float done) {
        shown = std::max(shown, done);
        return !progress || progress(shown);
    };
    std::vector<std::string> problems;
    std::optional<GeneratedLevel> level = generateLevel(request, problems);
    if (!level) return {false, problems.empty() ? "no level" : problems.front(), {}};
    return {true,
            levelTableText({level->record}, kPictureWidth, kPictureHeight),
            {std::move(level->top), std::move(level->bottom)}};
}

}  // namespace sd::assets
