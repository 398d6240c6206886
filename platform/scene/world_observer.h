// Told what the world does that is not a log line: for the runner's report.
#pragma once

#include <string>

namespace sd {

enum class AudioEvent { Start, Stop, Pause, Resume };

// The report's line for an audio event: "audio start CLIP \"PLAYER\"".
inline std::string audioEventLine(AudioEvent event, const std::string& clip, const std::string& player) {
    static const char* names[] = {"start", "stop", "pause", "resume"};
    return std::string("audio ") + names[static_cast<int>(event)] + " " + clip + " \"" + player + "\"";
}

class WorldObserver {
public:
    virtual ~WorldObserver() = default;
    // An audio player started or stopped sounding (after its delay, when it has one).
    virtual void audioEvent(AudioEvent event, const std::string& clip, const std::string& player) = 0;
    virtual void sceneLoaded(const std::string& name) = 0;
};

}  // namespace sd
