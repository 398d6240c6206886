// What a backend offers the engine besides the screen, the pointer, drawing and sound: the core
// reaches the rest of the outside world only through this.
#pragma once

#include <string>

namespace sd {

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

}  // namespace sd
