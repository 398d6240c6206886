/*
 * Makes the puzzle of a date through a background job and answers from the preference store which
 * days are done. make() starts the job, poll() collects its result, and takeIn() turns the
 * returned table and two pictures into the level that level() hands out. The job number and its
 * date are set together in make(), and poll() must be called until it takes the result, since
 * nothing else fills the level. Results and streaks rest only on the stored day keys, not on the
 * puzzle held in memory.
 */
#include "progress/daily_puzzle.h"

#include <cstdio>

#include "platform/jobs/jobs.h"
#include "platform/json/json_parser.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/store/preference_store.h"
#include "platform/scene/json_fields.h"
#include "platform/scene/world.h"

namespace sd {

namespace {

// A streak never reaches back further than this: a store edited to hold every day of a century
// does not keep the menu counting.
constexpr int kLongestStreak = 3660;

// The "positions" and "sizes" of the level table's one level, read as the play screen's own
// fields are from a scene file.
std::optional<MarkPositions> markPositionsOf(World& world, const JsonValue& table) {
    const JsonValue* levels = table.find("levels");
    // The work hands back a level table holding just its own level, so a table with none or
    // several is refused.
    if (!levels || !levels->isArray() || levels->size() != 1) return std::nullopt;
    std::vector<PendingReference> references;
    std::vector<std::string> errors;
    FieldReadContext context{world.resources(), nullptr, references, errors};
    JsonFieldReader reader((*levels)[0], "the daily's level", context, false);
    MarkPositions marks;
    marks.fields(reader);
    reader.finish();
    // Tested after finish(), so an error from either reading step rejects the whole level rather
    // than leaving it half read.
    if (!errors.empty() || marks.Positions.empty()) return std::nullopt;
    return marks;
}

}  // namespace

CalendarDate DailyPuzzle::today(World& world) {
    std::string text = world.platform().localDate();
    std::optional<CalendarDate> date = parseDate(text);
    if (!date) {
        world.log().error("DailyPuzzle: the device's date \"" + text + "\" is not a date; taking 1970-01-01");
        return CalendarDate{};
    }
    return *date;
}

std::string DailyPuzzle::resultKey(const CalendarDate& date) {
    char key[24];
    std::snprintf(key, sizeof key, "daily_%04d%02d%02d", date.year, date.month, date.day);
    return key;
}

// A day without a stored result reads as 0, so any positive number counts as done.
bool DailyPuzzle::done(const PreferenceStore& prefs, const CalendarDate& date) {
    return prefs.getInt(resultKey(date), 0) > 0;
}

int DailyPuzzle::streak(const PreferenceStore& prefs, const CalendarDate& today) {
    // With today still unplayed and the two days before it done, counting starts at yesterday and
    // gives 2; once today is done too, it gives 3. The first day not done ends the run.
    CalendarDate day = done(prefs, today) ? today : previousDay(today);
    int days = 0;
    while (days < kLongestStreak && done(prefs, day)) {
        ++days;
        day = previousDay(day);
    }
    return days;
}

bool DailyPuzzle::make(World& world, const CalendarDate& date) {
    // Repeated calls for the same date are harmless: they start no second job while one is running
    // or the puzzle is there.
    if (level(date) || (making() && makingDate_ == date)) return true;
    Jobs* jobs = world.platform().jobs();
    std::string input =
        formatDate(date) + " " + std::to_string(attemptInTable(world.resources().json(kAttemptsFile), date));
    // A platform without jobs and a job that would not start both end up as a negative number, the
    // value making() reads as idle.
    int job = jobs ? jobs->start(kWork, input) : -1;
    if (job < 0) {
        world.log().error("DailyPuzzle: this platform cannot make the puzzle of " + formatDate(date));
        return false;
    }
    world.log().info("Making the puzzle of " + formatDate(date));
    job_ = job;
    makingDate_ = date;
    return true;
}

float DailyPuzzle::progress(World& world) const {
    Jobs* jobs = world.platform().jobs();
    return making() && jobs ? jobs->progress(job_) : 0;
}

bool DailyPuzzle::poll(World& world) {
    Jobs* jobs = world.platform().jobs();
    std::optional<JobResult> result = making() && jobs ? jobs->take(job_) : std::nullopt;
    if (!result) return false;
    // Cleared before the outcome is looked at, so making() turns false after a failure too and
    // make() can start again. The date stays, as the messages and takeIn() still need it.
    job_ = -1;
    if (!result->ok) {
        world.log().error("DailyPuzzle: the puzzle of " + formatDate(makingDate_) +
                          " could not be made: " + result->text);
        return false;
    }
    return takeIn(world, result->text, result->pictures);
}

bool DailyPuzzle::takeIn(World& world, const std::string& table, std::vector<Canvas8>& pictures) {
    JsonDocument document = JsonParser::parse(table, Resources::kDeepestJson);
    std::optional<MarkPositions> positions =
        document.ok() ? markPositionsOf(world, document.value) : std::nullopt;
    // Both parts are checked before anything is moved or any sprite added, so a refused result
    // leaves level_ untouched.
    if (!positions || pictures.size() != 2) {
        world.log().error("DailyPuzzle: the puzzle of " + formatDate(makingDate_) +
                          " came without its differences or its two pictures");
        return false;
    }
    // Drops the six characters of "daily_", leaving "20270131" to keep the sprite names of
    // different days apart.
    std::string day = resultKey(makingDate_).substr(6);
    level_ = DailyLevel{makingDate_, std::move(*positions),
                        world.resources().addSprite("Daily/top_" + day, std::move(pictures[0])),
                        world.resources().addSprite("Daily/bottom_" + day, std::move(pictures[1]))};
    world.log().info("The puzzle of " + formatDate(makingDate_) + " is ready");
    return true;
}

const DailyLevel* DailyPuzzle::level(const CalendarDate& date) const {
    // The pointer leads into level_, so a later puzzle taken in changes what it shows.
    return level_ && level_->date == date ? &*level_ : nullptr;
}

int DailyPuzzle::attemptInTable(const JsonValue* table, const CalendarDate& date) {
    const JsonValue* first = table ? table->find("firstDate") : nullptr;
    const JsonValue* attempts = table ? table->find("attempts") : nullptr;
    std::optional<CalendarDate> from =
        first && first->isString() ? parseDate(first->asString()) : std::nullopt;
    if (!from || !attempts || !attempts->isArray()) return 0;
    // The table is indexed by days since its first date: with "firstDate" 2027-01-01, 2027-01-31
    // reads entry 30, which needs at least 31 entries.
    long day = daysSinceEpoch(date) - daysSinceEpoch(*from);
    if (day < 0 || day >= static_cast<long>(attempts->size())) return 0;
    const JsonValue& attempt = (*attempts)[static_cast<std::size_t>(day)];
    // An entry that is not a whole number from 0 to 255 counts as attempt 0.
    return attempt.isWholeNumber() && attempt.asInt() >= 0 && attempt.asInt() < 256 ? attempt.asInt() : 0;
}

}  // namespace sd
