// The work of the desktop and headless games, done in the game's own process: on a thread of its
// own for a window that must stay responsive, or at once, inside start(), for the headless runner,
// whose script then finds the work done at its next line.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/jobs/jobs.h"

namespace sd {

class LocalJobs : public Jobs {
public:
    enum class Mode { OnAThread, AtOnce };
    LocalJobs(std::map<std::string, JobWork> works, Mode mode);
    ~LocalJobs() override;  // asks the running work to give up, and waits for it

    int start(const std::string& work, const std::string& input) override;
    float progress(int id) const override;
    std::optional<JobResult> take(int id) override;

private:
    struct Job {
        float progress = 0;
        std::optional<JobResult> result;
        std::thread thread;
    };

    std::map<std::string, JobWork> works_;
    Mode mode_;
    mutable std::mutex mutex_;
    std::map<int, std::shared_ptr<Job>> jobs_;
    int nextId_ = 1;
    bool closing_ = false;
};

}  // namespace sd
