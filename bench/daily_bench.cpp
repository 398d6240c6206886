// The puzzle of the day made natively: one date's level from the attempt the content's table names
// (what a device does), and a whole year of dates, whose median and slowest day it reports.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "levels/daily_level.h"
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

// Every date of 2027 from its first attempt on (the table spares a device the failed ones, so this
// is the slowest a device without it would take).
void BM_DailyYear(benchmark::State& state) {
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds.clear();
        long first = sd::daysSinceEpoch({2027, 1, 1});
        for (long day = first; day < first + 365; ++day) {
            std::string input = sd::formatDate(sd::dateFromDaysSinceEpoch(day)) + " 0";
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
