// What a backend hands the engine: the screen, the pointer, and the platform's services. The core
// reaches the outside world only through these.
#pragma once

#include <string>

#include "platform/math.h"

namespace sd {

struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};  // pixels, origin lower left
    bool editor = false;              // running as in the development editor
};

// The primary pointer (the first mouse button, or a touch) during one frame. Positions are screen
// pixels with the origin at the lower left, y up, like the safe area.
struct PointerState {
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    Vec2 position;
};

// Platform services that are neither drawing nor input.
class Platform {
public:
    virtual ~Platform() = default;
    // Opens an address in the system's browser (never through a shell). The world has checked it
    // (World::openUrl): a platform is handed plain http or https addresses only.
    virtual void openUrl(const std::string& address) = 0;
    // Content still on its way (a browser streams it in while the game starts): the share of it that
    // has arrived, 0 to 1, and whether every file of a scene is here. A platform whose content is all
    // there from the start says 1 and yes.
    virtual float contentArrived() const { return 1; }
    virtual bool sceneContentReady(const std::string&) const { return true; }
};

// Told what the world does that is not a log line: for the runner's report.
enum class AudioEvent { Start, Stop, Pause, Resume };
class WorldObserver {
public:
    virtual ~WorldObserver() = default;
    // An audio player started or stopped sounding (after its delay, when it has one).
    virtual void audioEvent(AudioEvent event, const std::string& clip, const std::string& player) = 0;
    virtual void sceneLoaded(const std::string& name) = 0;
};

}  // namespace sd
