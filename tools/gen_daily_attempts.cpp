// Finds, for every date of the years the game ships for, the first composition of that date's
// puzzle that passes every difference rule, and writes them as the table the game reads
// (content/daily_attempts.json): with it a phone makes its day's puzzle in one try instead of
// searching. The puzzles depend on their dates alone, so the table stays right until the generator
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
        std::vector<std::string> why;
        auto level = sd::assets::generateLevel(
            sd::assets::dailyLevelRequest(sd::dateFromDaysSinceEpoch(sd::daysSinceEpoch(*first) + i), 0),
            why);
        if (level) attempts[static_cast<std::size_t>(i)] = level->attempt;
        else problems[static_cast<std::size_t>(i)] = why.empty() ? "no level" : why.front();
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
