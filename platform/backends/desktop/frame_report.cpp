/*
 * Gathers CPU and wall times over a group of frames and prints their averages. Each frame calls
 * frameStarted(), frameBuilt() and framePresented() in that order, and printing a line clears the
 * totals for the next group.
 */
#include "platform/backends/desktop/frame_report.h"

#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace sd {

namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace

void FrameReport::frameStarted() {
    // A negative start marks a new line's first frame; printLine() sets it back to -1.
    if (processStart_ < 0) {
        processStart_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        wallStart_ = clockSeconds(CLOCK_MONOTONIC);
    }
    started_ = clockSeconds(CLOCK_THREAD_CPUTIME_ID);
}

void FrameReport::frameBuilt() {
    double own = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - started_;
    ownTotal_ += own;
    ownMax_ = std::max(ownMax_, own);
}

bool FrameReport::framePresented(const std::string& scene) {
    if (++done_ == 1) std::fprintf(stderr, "benchmark first frame presented\n");
    // A run of 130 frames prints after 60, 120 and 130.
    if (done_ % kFramesPerLine == 0 || done_ == frames_) printLine(scene);
    if (done_ < frames_) return true;
    std::fprintf(stderr, "benchmark peak memory %.1f MB\n", peakMemoryMegabytes());
    return false;
}

void FrameReport::printLine(const std::string& scene) {
    // The last line may be short: at frame 130 this gives 129 % 60 + 1 = 10, so it covers frames
    // 121-130.
    int count = (done_ - 1) % kFramesPerLine + 1;
    double process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart_;
    double wall = clockSeconds(CLOCK_MONOTONIC) - wallStart_;
    std::fprintf(
        stderr,
        "benchmark frames %d-%d in %s: own code %.2f ms/frame (max %.2f), whole process %.2f ms/frame, "
        "%.1f frames/s\n",
        done_ - count + 1, done_, scene.c_str(), ownTotal_ * 1000 / count, ownMax_ * 1000,
        process * 1000 / count, wall > 0 ? count / wall : 0);
    ownTotal_ = ownMax_ = 0;
    processStart_ = -1;
}

double peakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The figure is in kilobytes; atof skips the blanks after the six-character label and stops at
    // the unit.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

}  // namespace sd
