// Finds, for every date of the years the game ships for, the quickest of that date's compositions
// that pass every difference rule, and writes them as the table the game reads
// (content/daily_attempts.json): with it a phone makes its day's puzzle in one try instead of
// searching, and the try it makes is the one that judges the fewest changes of the first few that
// pass. The puzzles depend on their dates alone, so the table stays right until the generator
// changes; remake it then with `cmake --build build --target daily_attempts`. A date none of whose
// attempts passes fails the run: that date's puzzle would never come.
//   gen_daily_attempts FIRST_DATE DAYS OUTPUT_FILE
#include "levels/daily_level.h"
#include "on_all_cores.h"
#include "platform/time/calendar_date.h"

#include <fstream>
#include <iostream>
#include <optional>
#include <vector>

namespace {

// How many of a date's attempts are compared; the ones after them are tried only while none has
// passed yet.
constexpr int kAttemptsCompared = 8;

// Of the date's first attempts, the passing one that judged the fewest changes (the earliest of
// equals); nothing, with the last failure's reason in `problem`, when no attempt the device would
// try passes.
std::optional<sd::assets::GeneratedLevel> quickestAttempt(const sd::CalendarDate& date,
                                                          std::string& problem) {
    std::optional<sd::assets::GeneratedLevel> quickest;
    for (int attempt = 0; attempt < sd::assets::kDailyAttempts && (attempt < kAttemptsCompared || !quickest);
         ++attempt) {
        sd::assets::LevelRequest request = sd::assets::dailyLevelRequest(date, attempt);
        request.attempts = 1;
        std::vector<std::string> why;
        std::optional<sd::assets::GeneratedLevel> level = sd::assets::generateLevel(request, why);
        if (!level) problem = why.empty() ? "no level" : why.front();
        else if (!quickest || level->changesJudged < quickest->changesJudged) quickest = std::move(level);
    }
    return quickest;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<sd::CalendarDate> first = argc == 4 ? sd::parseDate(argv[1]) : std::nullopt;
    int days = argc == 4 ? std::atoi(argv[2]) : 0;
    if (!first || days < 1) {
        std::cerr << "usage: gen_daily_attempts FIRST_DATE DAYS OUTPUT_FILE\n";
        return 2;
    }
    std::vector<int> attempts(static_cast<std::size_t>(days), -1);
    std::vector<std::string> problems(static_cast<std::size_t>(days));
    sd::assets::onAllCores(days, [&](int i) {
        sd::CalendarDate date = sd::dateFromDaysSinceEpoch(sd::daysSinceEpoch(*first) + i);
        std::optional<sd::assets::GeneratedLevel> quickest =
            quickestAttempt(date, problems[static_cast<std::size_t>(i)]);
        if (quickest) attempts[static_cast<std::size_t>(i)] = quickest->attempt;
    });

    bool ok = true;
    std::ofstream out(argv[3]);
    out << "{\"firstDate\": \"" << sd::formatDate(*first) << "\", \"attempts\": [";
    for (int i = 0; i < days; ++i) {
        if (attempts[static_cast<std::size_t>(i)] < 0) {
            std::cerr << "gen_daily_attempts: "
                      << sd::formatDate(sd::dateFromDaysSinceEpoch(sd::daysSinceEpoch(*first) + i)) << ": "
                      << problems[static_cast<std::size_t>(i)] << "\n";
            ok = false;
        }
        out << (i ? (i % 40 ? "," : ",\n  ") : "\n  ") << std::max(0, attempts[static_cast<std::size_t>(i)]);
    }
    out << "\n]}\n";
    if (!out) {
        std::cerr << "gen_daily_attempts: cannot write " << argv[3] << "\n";
        ok = false;
    }
    return ok ? 0 : 1;
}
