/*
 * Forks and executes a command with its output on a pipe; the parent keeps just the read end, so
 * output() reaches end-of-file once the child is dead.
 */
#include "tests/robustness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace sd::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::string& errorFile) {
    int fds[2];
    // Close-on-exec keeps children started later from holding this pipe open; dup2 clears the flag
    // on the child's own standard output.
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
        int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ::dup2(fds[1], STDOUT_FILENO);
        if (error >= 0) ::dup2(error, STDERR_FILENO);
        ::execv(argv[0], argv.data());
        // Reached only when exec fails; _exit skips the exit handlers and unflushed stdio buffers
        // copied from the parent.
        _exit(127);
    }
    ::close(fds[1]);
    outputPipe_ = fds[0];
}

ChildProcess::~ChildProcess() {
    kill();
    if (outputPipe_ >= 0) ::close(outputPipe_);
}

void ChildProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
    // Makes a second call, such as the destructor's, return early instead of signalling a reused
    // pid.
    pid_ = -1;
}

std::string ChildProcess::output() {
    std::string text;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(outputPipe_, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        text.append(buffer, static_cast<size_t>(count));
    }
    return text;
}

}  // namespace sd::test
