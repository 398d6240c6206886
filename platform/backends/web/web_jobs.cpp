/*
 * Hands jobs to the page under ids counted here and collects each answer once: take() gives
 * nothing while a job runs, then copies out its text and pictures and has the page forget it.
 */
#include "platform/backends/web/web_jobs.h"

#include "platform/backends/web/web_js.h"

namespace sd {

namespace {
enum JobState { kRunning = 0, kDone = 1, kFailed = 2 };
constexpr int kPicturesOfAJob = 2;  // the top and the bottom picture
}  // namespace

int WebJobs::start(const std::string& work, const std::string& input) {
    int id = nextId_++;
    // A refused start still uses up its id, so no later job gets the same one.
    return sdweb_job_start(id, work.c_str(), input.c_str()) ? id : -1;
}

float WebJobs::progress(int id) const { return sdweb_job_progress(id); }

std::optional<JobResult> WebJobs::take(int id) {
    int state = sdweb_job_state(id);
    if (state != kDone && state != kFailed) return std::nullopt;
    JobResult result;
    result.ok = state == kDone;
    result.text = takeJsText(sdweb_job_text(id));
    for (int index = 0; result.ok && index < kPicturesOfAJob; ++index) {
        Canvas8 picture;
        sdweb_job_picture_size(id, index, &picture.width, &picture.height);
        // The first picture without a size ends the list; a failed job brings only its text.
        if (picture.width <= 0 || picture.height <= 0) break;
        picture.rgba.resize(static_cast<std::size_t>(picture.width) * picture.height * 4);
        sdweb_job_picture_copy(id, index, picture.rgba.data());
        result.pictures.push_back(std::move(picture));
    }
    sdweb_job_forget(id);
    return result;
}

}  // namespace sd
