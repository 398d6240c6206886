// The window's sounds, decoded on a thread of their own, so that the first frame does not wait for
// them: the music alone takes longer to decode than the rest of the start. A clip asked for is still
// coming (Resources::setStillComing), silent, until its decode is done; the loop then hands the
// decoded clips to the resource loader between two frames (Resources::contentArrived), which fills
// the very clip the players hold, so the music starts a moment after the first frame.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/audio/audio_clip.h"

namespace sd {

class BackgroundClips {
public:
    explicit BackgroundClips(std::string contentRoot);
    ~BackgroundClips();  // waits for the decode under way; what is still queued is left
    BackgroundClips(const BackgroundClips&) = delete;
    BackgroundClips& operator=(const BackgroundClips&) = delete;

    // Whether a file is still coming: a clip's ("audio/NAME.ogg") until its decode is done, the first
    // question queueing it. Every other file is here.
    bool stillComing(const std::string& relativePath);
    // The decoded clip, or null with what is wrong in *error; decoded here and now when it was never
    // queued, or was handed over already.
    std::shared_ptr<AudioClip> take(const std::string& name, std::string* error);
    // True once after each decode done since the last call.
    bool arrived();

private:
    struct Decoded {
        std::shared_ptr<AudioClip> clip;
        std::string error;
    };
    Decoded decode(const std::string& name) const;
    void decodeQueued();

    std::string root_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::string> queue_;
    std::set<std::string> asked_;
    std::map<std::string, Decoded> done_;
    bool arrived_ = false;
    bool closing_ = false;
    std::thread thread_;  // last: it starts once the rest is made
};

}  // namespace sd
