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
    // Whether the player asked for motion to be stilled: the system's setting in a browser,
    // --reduced-motion on the desktop and headless. The game keeps what moves to what tells
    // something and still then.
    virtual bool reducedMotion() const { return false; }
    // Whether the player plays with fingers on a touch screen (a phone's browser; the headless
    // runner, which plays as a phone does) rather than with a mouse (the desktop window): the game's
    // tips ask for a pinch or for the wheel by it.
    virtual bool touchScreen() const { return true; }
    // Says a short line to a player who listens rather than looks (a screen reader in a browser):
    // a level's start, its finds, its end. A platform without one says nothing.
    virtual void announce(const std::string&) {}
};

}  // namespace sd
