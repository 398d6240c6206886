// The browser's work of some seconds: each job in a Web Worker of its own, started and asked after
// through the page (page/scripts/works.js), whose answer the game copies in when it takes it.
#pragma once

#include "platform/jobs/jobs.h"

namespace sd {

class WebJobs : public Jobs {
public:
    int start(const std::string& work, const std::string& input) override;
    float progress(int id) const override;
    std::optional<JobResult> take(int id) override;

private:
    int nextId_ = 1;
};

}  // namespace sd
