// Frame timings for --benchmark-frames, printed to standard error one line a second of frames:
//   benchmark first frame presented
//   benchmark frames 61-120 in MainMenu: own code 0.31 ms/frame (max 0.52), whole process 4.10 ms/frame,
//     60.0 frames/s
//   benchmark peak memory 61.2 MB
// "Own code" is this thread's CPU time from taking the frame's events to handing the frame to the
// renderer to present; "whole process" adds presenting and every other thread (the driver's, SDL's
// audio thread), for comparison with a bare SDL program presenting the same window.
#pragma once

#include <string>

namespace sd {

class FrameReport {
public:
    static constexpr int kFramesPerLine = 60;

    explicit FrameReport(int frames) : frames_(frames) {}
    void frameStarted();
    void frameBuilt();  // before presenting
    // After presenting. False once the last frame asked for is done.
    bool framePresented(const std::string& scene);

private:
    void printLine(const std::string& scene);

    int frames_;
    int done_ = 0;
    double started_ = 0;   // this thread's CPU seconds at the frame's start
    double ownTotal_ = 0;  // over the line's frames
    double ownMax_ = 0;
    double processStart_ = -1;  // the process's CPU seconds at the line's start
    double wallStart_ = 0;      // and the wall clock's
};

// The process's peak resident memory in megabytes, 0 when the system does not say.
double peakMemoryMegabytes();

}  // namespace sd
