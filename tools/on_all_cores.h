// Runs work(i) for every i from 0 to count - 1 on all the machine's cores, each index once, and
// returns when all are done. The generators' items depend on their index alone, so what they make
// is the same however the work is shared out.
#pragma once

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace sd::assets {

template <typename Work>
void onAllCores(int count, Work work) {
    std::atomic<int> next{0};
    auto worker = [&] {
        for (int i = next++; i < count; i = next++) work(i);
    };
    std::vector<std::thread> workers;
    unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i) workers.emplace_back(worker);
    for (std::thread& t : workers) t.join();
}

}  // namespace sd::assets
