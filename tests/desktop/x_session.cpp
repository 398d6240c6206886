/*
 * Starts and supervises the child processes the window tests need: a virtual X server, programs
 * that run on it, and one-shot commands whose output is read back. They share one fork-and-exec
 * helper, which sets up the child's display variables and points both of its output streams at a
 * single descriptor. The server comes first, because the display name it reports is what the other
 * calls take. The server and the long-running programs are ended by their owner's destructor, so
 * the server has to outlive the programs using it.
 */
#include "tests/desktop/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace sd::test {

namespace {

// The pointers borrow the strings of `argv`, which must outlive the result. The null at the end is
// how execvp finds the end of the list.
std::vector<char*> cArgs(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return args;
}

// fork + exec, with the child's output sent to `outFd` (or /dev/null when negative).
pid_t startChild(const std::vector<std::string>& argv, const std::string& display, int outFd) {
    std::vector<char*> args = cArgs(argv);
    pid_t pid = fork();
    // The parent leaves here with the child's pid, or -1 when fork failed; everything below runs
    // in the child.
    if (pid != 0) return pid;
    if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
    } else {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    int out = outFd >= 0 ? outFd : open("/dev/null", O_WRONLY);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    execvp(args[0], args.data());
    // Reached only when execvp fails. _exit skips the exit handlers and the unflushed stdio
    // buffers copied from the parent, which would otherwise run or be written twice.
    _exit(127);
}

// Polls 50 times, 100 ms apart, so a child has about five seconds to react to SIGTERM before
// SIGKILL. A child killed by SIGTERM (15) gives 143, a forced one 137.
int endChild(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 50; ++i) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    return 128 + SIGKILL;
}

}  // namespace

std::optional<std::string> missingTool(const std::vector<std::string>& tools) {
    const char* path = std::getenv("PATH");
    for (const std::string& tool : tools) {
        bool found = false;
        std::string dirs = path ? path : "/usr/bin:/bin";
        for (std::size_t start = 0; !found && start <= dirs.size();) {
            std::size_t end = dirs.find(':', start);
            // The last entry has no colon after it, so it ends at the string's end. With
            // "/usr/bin:/bin" (13 characters) `start` goes 0, 9, 14, and 14 ends the loop.
            if (end == std::string::npos) end = dirs.size();
            found = access((dirs.substr(start, end - start) + "/" + tool).c_str(), X_OK) == 0;
            start = end + 1;
        }
        if (!found) return tool;
    }
    return std::nullopt;
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& display,
                           const std::string& logFile) {
    int out = logFile.empty() ? -1 : open(logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_ = startChild(argv, display, out);
    if (out >= 0) close(out);
}

ChildProcess::~ChildProcess() { stop(); }

bool ChildProcess::running() {
    // A stored status means the child has been reaped, so its pid must not be waited for again.
    if (pid_ <= 0 || status_) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
}

std::optional<int> ChildProcess::waitForExit(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // running() is what fills `status_`, and it is asked before the clock, so even a wait of 0
    // seconds notices a child that has ended.
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return status_;
}

int ChildProcess::stop() {
    if (pid_ > 0 && running()) status_ = endChild(pid_);
    return status_.value_or(-1);
}

VirtualDisplay::VirtualDisplay(int width, int height) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd: the server picks a free display number and writes it to the pipe once it is ready.
    pid_ = startChild(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp"}, "", -1);
    // With the parent's copy closed, a server that dies early hangs up the pipe and ends the poll
    // at once instead of after ten seconds.
    close(fds[1]);
    pollfd ready{fds[0], POLLIN, 0};
    char number[16] = {};
    ssize_t got = poll(&ready, 1, 10000) == 1 ? read(fds[0], number, sizeof number - 1) : 0;
    std::string text(number, got > 0 ? static_cast<std::size_t>(got) : 0);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty()) name_ = ":" + text;
    close(fds[0]);
}

VirtualDisplay::~VirtualDisplay() {
    if (pid_ > 0) endChild(pid_);
}

std::optional<std::string> runOn(const std::string& display, const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) return std::nullopt;
    pid_t pid = startChild(argv, display, fds[1]);
    // While the parent held a write end, the read loop below would never see the end of the
    // output.
    close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the output is drained, since a child blocked on a full pipe could not
    // exit.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

std::optional<std::string> waitForLine(const std::string& file, const std::string& prefix, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        // Reopened on each pass, so the file may appear or grow during the wait.
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) return line;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < deadline);
    return std::nullopt;
}

}  // namespace sd::test
