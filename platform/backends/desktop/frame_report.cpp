/*
 * Gathers CPU and wall-clock figures for a benchmark run. Each frame calls frameStarted,
 * frameBuilt and frameDone in that order, since frameBuilt subtracts the thread time that
 * frameStarted stored. The time asked for starts to count when a frame is first presented; from
 * then on frameDone prints and resets the line's totals, and returns false once the time is up.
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

void FrameReport::frameStarted() { started_ = clockSeconds(CLOCK_THREAD_CPUTIME_ID); }

void FrameReport::frameBuilt() {
    double own = clockSeconds(CLOCK_THREAD_CPUTIME_ID) - started_;
    ownTotal_ += own;
    ownMax_ = std::max(ownMax_, own);
    ++run_;
}

bool FrameReport::frameDone(bool presented, const std::string& scene) {
    double now = clockSeconds(CLOCK_MONOTONIC);
    if (!firstPresented_) {
        if (!presented) return true;
        firstPresented_ = true;
        std::fprintf(stderr, "benchmark first frame presented\n");
        end_ = now + seconds_;
        wallStart_ = now;
        processStart_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        // The first presented frame just starts the clocks: it and the frames run before it stay
        // out of the first line's figures.
        run_ = 0;
        ownTotal_ = ownMax_ = 0;
    } else if (presented) {
        ++presented_;
    }
    // The end of the run prints a line too, however short: 2.5 seconds give lines at about 1, 2
    // and 2.5.
    if (now - wallStart_ >= kSecondsPerLine || now >= end_) printLine(scene, now - wallStart_, now);
    if (now < end_) return true;
    std::fprintf(stderr, "benchmark peak memory %.1f MB\n", peakMemoryMegabytes());
    return false;
}

void FrameReport::printLine(const std::string& scene, double wall, double now) {
    if (wall > 0) {
        double process = clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart_;
        std::fprintf(stderr,
                     "benchmark %.2f s in %s: %d frames presented of %d run, own code %.2f ms/frame (max "
                     "%.2f), whole process %.1f %% CPU\n",
                     wall, scene.c_str(), presented_, run_, run_ > 0 ? ownTotal_ * 1000 / run_ : 0,
                     ownMax_ * 1000, process * 100 / wall);
    }
    run_ = presented_ = 0;
    ownTotal_ = ownMax_ = 0;
    processStart_ = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    wallStart_ = now;
}

double peakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // VmHWM is the kernel's high-water mark of resident memory in kB: 62669 gives 61.2 MB.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

}  // namespace sd
