// A program of the test's own, started as a child process with its standard output on a pipe
// and its standard error in a file, to be killed at a moment of the test's choosing.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace sd::test {

class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& command, const std::string& errorFile);
    ~ChildProcess();  // kills it if it still runs
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // SIGKILL, then waits for the end: no clean-up code of the child's runs.
    void kill();
    // Everything it wrote to standard output (call after kill()).
    std::string output();

private:
    pid_t pid_ = -1;
    int outputPipe_ = -1;
};

}  // namespace sd::test
