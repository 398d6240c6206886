// The puzzle of the day made natively: one date's level, and a whole year of dates from the attempt
// the content's table names for each (what a device does), whose median and slowest day it reports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "levels/daily_level.h"
#include "platform/content/file_bytes.h"
#include "platform/json/json_parser.h"
#include "platform/time/calendar_date.h"

namespace {

void BM_DailyLevel(benchmark::State& state) {
    for (auto _ : state) {
        sd::JobResult made = sd::assets::makeDailyLevel("2027-03-14 0", {});
        if (!made.ok) state.SkipWithError(made.text.c_str());
        benchmark::DoNotOptimize(made.pictures);
    }
}
BENCHMARK(BM_DailyLevel)->Unit(benchmark::kMillisecond);

// The attempt the content's table names for each day of 2027 (its first entry is that year's first
// day); 0 for all where the table cannot be read, as a device without it starts.
std::vector<int> tableAttempts() {
    std::vector<int> attempts(365, 0);
    std::optional<std::string> text = sd::readFileBytes(SPOTDIFF_CONTENT_DIR "/daily_attempts.json");
    sd::JsonDocument table = sd::JsonParser::parse(text.value_or(""), 8);
    const sd::JsonValue* list = table.ok() ? table.value.find("attempts") : nullptr;
    for (std::size_t i = 0; list && i < attempts.size() && i < list->size(); ++i)
        attempts[i] = (*list)[i].asInt();
    return attempts;
}

void BM_DailyYear(benchmark::State& state) {
    std::vector<int> attempts = tableAttempts();
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        long first = sd::daysSinceEpoch({2027, 1, 1});
        for (long day = first; day < first + 365; ++day) {
            std::string input = sd::formatDate(sd::dateFromDaysSinceEpoch(day)) + " " +
                                std::to_string(attempts[static_cast<std::size_t>(day - first)]);
            auto start = std::chrono::steady_clock::now();
            sd::JobResult made = sd::assets::makeDailyLevel(input, {});
            seconds.push_back(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!made.ok) state.SkipWithError((input + ": " + made.text).c_str());
        }
    }
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_s"] = seconds[seconds.size() / 2];
    state.counters["p90_s"] = seconds[seconds.size() * 9 / 10];
    state.counters["worst_s"] = seconds.back();
}
BENCHMARK(BM_DailyYear)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
