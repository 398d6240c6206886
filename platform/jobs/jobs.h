// Work that takes seconds (the generator making the day's puzzle), done away from the frames so the
// game stays responsive: on a thread of its own natively, in a Web Worker in the browser, and at
// once in the headless runner, whose scripted frames must not outrun it. The game names the work
// and hands it a line of text; the work answers with a text (its record, or why it failed) and its
// pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/rasterizer.h"

namespace sd {

struct JobResult {
    bool ok = false;
    std::string text;  // the work's record, or why it failed
    std::vector<Canvas8> pictures;
};

// How the work tells how far it has come (0 to 1); false when it should give up (the game is
// closing).
using JobProgress = std::function<bool(float done)>;
using JobWork = std::function<JobResult(const std::string& input, const JobProgress& progress)>;

class Jobs {
public:
    virtual ~Jobs() = default;
    // Starts the named work on `input`: an id to ask after it, or -1 when this platform has no such
    // work.
    virtual int start(const std::string& work, const std::string& input) = 0;
    // How far job `id` has come, 0 to 1 (1 once finished; 0 for an id it does not know).
    virtual float progress(int id) const = 0;
    // The result once the job is finished, after which the job is forgotten; nothing while it runs
    // or for an id it does not know.
    virtual std::optional<JobResult> take(int id) = 0;
};

}  // namespace sd
