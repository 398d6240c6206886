/*
 * Runs named work and keeps each job under its id until take() collects the result. The worker and
 * the callers share the job's progress and result, both guarded by mutex_.
 */
#include "platform/backends/common/local_jobs.h"

namespace sd {

LocalJobs::LocalJobs(std::map<std::string, JobWork> works, Mode mode)
    : works_(std::move(works)), mode_(mode) {}

LocalJobs::~LocalJobs() {
    std::map<int, std::shared_ptr<Job>> jobs;
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
        // Copied so that the joins happen without the lock: a worker needs mutex_ to report and to
        // store its result, and would otherwise never finish.
        jobs = jobs_;
    }
    for (auto& [id, job] : jobs) {
        if (job->thread.joinable()) job->thread.join();
    }
}

int LocalJobs::start(const std::string& work, const std::string& input) {
    auto found = works_.find(work);
    if (found == works_.end()) return -1;
    auto job = std::make_shared<Job>();
    int id;
    {
        // Released before run(), which locks mutex_ itself on this same thread in AtOnce mode.
        std::lock_guard lock(mutex_);
        id = nextId_++;
        jobs_[id] = job;
    }
    auto run = [this, job, input, work = found->second] {
        JobProgress report = [this, job](float done) {
            std::lock_guard lock(mutex_);
            job->progress = done;
            return !closing_;
        };
        JobResult result = work(input, report);
        std::lock_guard lock(mutex_);
        job->progress = 1;
        job->result = std::move(result);
    };
    if (mode_ == Mode::AtOnce) run();
    else job->thread = std::thread(run);
    return id;
}

float LocalJobs::progress(int id) const {
    std::lock_guard lock(mutex_);
    auto found = jobs_.find(id);
    return found == jobs_.end() ? 0 : found->second->progress;
}

std::optional<JobResult> LocalJobs::take(int id) {
    std::shared_ptr<Job> job;
    {
        std::lock_guard lock(mutex_);
        auto found = jobs_.find(id);
        if (found == jobs_.end() || !found->second->result) return std::nullopt;
        job = found->second;
        jobs_.erase(found);
    }
    // The result is stored just before the worker ends, so this wait is short; destroying a thread
    // still joinable would terminate the program.
    if (job->thread.joinable()) job->thread.join();
    return std::move(job->result);
}

}  // namespace sd
