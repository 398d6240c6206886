// Figures for --benchmark-seconds, printed to standard error: a line when the first frame is
// presented, then one about every second, and the peak memory at the end:
//   benchmark first frame presented
//   benchmark 1.00 s in MainMenu: 60 frames presented of 60 run, own code 0.31 ms/frame (max 0.52),
//     whole process 4.1 % CPU
//   benchmark peak memory 61.2 MB
// A frame is run when the game steps, and presented when its picture changed; a still screen runs
// few frames and presents none. "Own code" is this thread's CPU time from taking a frame's events
// to handing the frame to the renderer to present; "whole process" adds presenting, the waits
// between frames and every other thread (the driver's, SDL's audio thread), for comparison with a
// bare SDL program presenting the same window.
#pragma once

#include <string>

namespace sd {

class FrameReport {
public:
    static constexpr double kSecondsPerLine = 1;

    explicit FrameReport(double seconds) : seconds_(seconds) {}
    void frameStarted();
    void frameBuilt();  // before presenting
    // After the frame, presented or not. False once the time asked for is up.
    bool frameDone(bool presented, const std::string& scene);

private:
    void printLine(const std::string& scene, double wall, double now);

    double seconds_;
    bool firstPresented_ = false;
    double end_ = 0;       // the wall clock's end of the run, from the first frame presented
    double started_ = 0;   // this thread's CPU seconds at the frame's start
    double ownTotal_ = 0;  // over the line's frames
    double ownMax_ = 0;
    int run_ = 0;
    int presented_ = 0;
    double processStart_ = 0;  // the process's CPU seconds at the line's start
    double wallStart_ = 0;     // and the wall clock's
};

// The process's peak resident memory in megabytes, 0 when the system does not say.
double peakMemoryMegabytes();

}  // namespace sd
