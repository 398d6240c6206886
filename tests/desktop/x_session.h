// What the window tests drive: a virtual X display (Xvfb) of its own, programs started on it, and the
// X tools that move the real pointer (xdotool) and photograph a window (ImageMagick's import).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace sd::test {

// The first of `tools` that is not on the PATH, or nothing when all are there.
std::optional<std::string> missingTool(const std::vector<std::string>& tools);

// A child process, ended (SIGTERM, then SIGKILL) when this goes.
class ChildProcess {
public:
    // Starts `argv` on `display` (with no display at all when it is empty); its standard error and
    // output go to `logFile` when given.
    ChildProcess(const std::vector<std::string>& argv, const std::string& display,
                 const std::string& logFile = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    bool started() const { return pid_ > 0; }
    bool running();
    // Waits up to `seconds` for it to end by itself; its exit status, or nothing if it is still running.
    std::optional<int> waitForExit(double seconds);
    // Ends it; returns its exit status (or 128 + the signal).
    int stop();

private:
    pid_t pid_ = -1;
    std::optional<int> status_;
};

// An Xvfb server on a free display number, for as long as this lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height);
    ~VirtualDisplay();
    // ":N", or empty when the server did not start.
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};

// Runs a command on `display` and returns its standard output, or nothing when it fails.
std::optional<std::string> runOn(const std::string& display, const std::vector<std::string>& argv);

// Waits up to `seconds` for a line of the file that starts with `prefix`; returns that line.
std::optional<std::string> waitForLine(const std::string& file, const std::string& prefix, double seconds);

}  // namespace sd::test
