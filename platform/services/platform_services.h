// What a backend offers the engine besides the screen, the pointer, drawing and sound: the core
// reaches the rest of the outside world only through this.
#pragma once

#include <ctime>
#include <string>

namespace sd {

class Jobs;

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
    // Work of some seconds done away from the frames (platform/jobs/jobs.h); null where there is none.
    virtual Jobs* jobs() { return nullptr; }
    // The player's calendar date where the device is, "2027-01-31".
    virtual std::string localDate() const {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        char text[16] = "1970-01-01";
        if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y-%m-%d", &local);
        return text;
    }
};

}  // namespace sd
