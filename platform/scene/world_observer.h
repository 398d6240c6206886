// Told what the world does that is not a log line: for the runner's report.
#pragma once

#include <string>

namespace sd {

enum class AudioEvent { Start, Stop, Pause, Resume };
class WorldObserver {
public:
    virtual ~WorldObserver() = default;
    // An audio player started or stopped sounding (after its delay, when it has one).
    virtual void audioEvent(AudioEvent event, const std::string& clip, const std::string& player) = 0;
    virtual void sceneLoaded(const std::string& name) = 0;
};

}  // namespace sd
