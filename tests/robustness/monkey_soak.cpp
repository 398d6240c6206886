// The monkey (monkey.h) for a long while: `monkey_soak HOURS [SEED]` plays HOURS of game time and
// prints what it saw; the exit status is 1 when a rule broke. A random seed when none is given.
#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "tests/robustness/monkey.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: monkey_soak HOURS [SEED]\n");
        return 2;
    }
    double hours = std::stod(argv[1]);
    std::uint64_t seed = argc == 3 ? std::stoull(argv[2]) : std::random_device{}();
    sd::test::Monkey monkey(seed);
    constexpr double kReportEvery = 3600;
    for (double played = 0; played < hours * 3600 && monkey.report().failure.empty();
         played += kReportEvery) {
        monkey.play(std::min(kReportEvery, hours * 3600 - played));
        std::printf("%s\n\n", monkey.report().summary().c_str());
        std::fflush(stdout);
    }
    return monkey.report().failure.empty() ? 0 : 1;
}
