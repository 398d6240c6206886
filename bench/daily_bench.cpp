// The puzzle of the day made natively: one date's level, and a whole year of dates from the attempt
// the content's table names for each (what a device does), whose median and slowest day it reports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "levels/daily_level.h"
#include "platform/base/file_bytes.h"
#include "platform/json/json_parser.h"
#include "platform/time/calendar_date.h"
#include "progress/daily_puzzle.h"

namespace {

void BM_DailyLevel(benchmark::State& state) {
    for (auto _ : state) {
        sd::JobResult made = sd::assets::makeDailyLevel("2027-03-14 0", {});
        if (!made.ok) state.SkipWithError(made.text.c_str());
        benchmark::DoNotOptimize(made.pictures);
    }
}
BENCHMARK(BM_DailyLevel)->Unit(benchmark::kMillisecond);

// The attempt the content's table names for each day of 2027, as a device finds it.
std::vector<int> tableAttempts(long firstDay, int days) {
    std::optional<std::string> text =
        sd::readFileBytes(SPOTDIFF_CONTENT_DIR "/" + std::string(sd::DailyPuzzle::kAttemptsFile));
    sd::JsonDocument table = sd::JsonParser::parse(text.value_or(""), 8);
    std::vector<int> attempts;
    for (long day = firstDay; day < firstDay + days; ++day)
        attempts.push_back(sd::DailyPuzzle::attemptInTable(table.ok() ? &table.value : nullptr,
                                                           sd::dateFromDaysSinceEpoch(day)));
    return attempts;
}

// The processor time this thread has used: on a machine shared with other work, steadier than the
// wall clock, and what a phone's slower processor multiplies.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void report(benchmark::State& state, const std::string& name, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_" + name] = seconds[seconds.size() / 2];
    state.counters["p90_" + name] = seconds[seconds.size() * 9 / 10];
    state.counters["worst_" + name] = seconds.back();
}

void BM_DailyYear(benchmark::State& state) {
    long first = sd::daysSinceEpoch({2027, 1, 1});
    std::vector<int> attempts = tableAttempts(first, 365);
    std::vector<double> wall, processor;
    for (auto _ : state) {
        for (long day = first; day < first + 365; ++day) {
            std::string input = sd::formatDate(sd::dateFromDaysSinceEpoch(day)) + " " +
                                std::to_string(attempts[static_cast<std::size_t>(day - first)]);
            auto start = std::chrono::steady_clock::now();
            double startCpu = threadSeconds();
            sd::JobResult made = sd::assets::makeDailyLevel(input, {});
            processor.push_back(threadSeconds() - startCpu);
            wall.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            if (!made.ok) state.SkipWithError((input + ": " + made.text).c_str());
        }
    }
    report(state, "s", wall);
    report(state, "cpu_s", processor);
}
BENCHMARK(BM_DailyYear)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
