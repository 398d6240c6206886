#include "platform/backends/common/audio_pacer.h"

#include <algorithm>
#include <cmath>

namespace sd {

AudioPacer::Step AudioPacer::next(double seconds, int queuedFrames) {
    owed_ += std::max(0.0, seconds) * rate_;
    Step step;
    // The tolerance keeps rounding errors from holding back a frame due now (1/144 s, 144 times, is
    // exactly one second of frames).
    step.frames = static_cast<int>(std::floor(owed_ + 1e-6));
    owed_ -= step.frames;
    int low = static_cast<int>(kLow * rate_), target = static_cast<int>(kTarget * rate_);
    if (queuedFrames + step.frames < low) step.frames = target - queuedFrames;
    step.queue = queuedFrames <= static_cast<int>(kHigh * rate_);
    return step;
}

}  // namespace sd
