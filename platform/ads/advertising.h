// The advertising service as the game uses it: initialise with the game's identifier, ask whether a
// rewarded video is ready, show the default interstitial, show a placement and hear its result.
// No network is named here: a provider implements this interface (the simulated one below stands
// in until a real one is plugged in behind it).
#pragma once

#include <functional>
#include <string>

#include "platform/services/screen.h"
#include "platform/services/pointer_state.h"

namespace sd {

class World;

enum class ShowResult { Finished, Skipped, Failed };
const char* toString(ShowResult result);

struct ShowOptions {
    // Called once when the video ends, always on the game's main thread.
    std::function<void(ShowResult)> resultCallback;
};

class AdvertisingService {
public:
    virtual ~AdvertisingService() = default;
    virtual void initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool isReady(const std::string& placement) = 0;
    virtual void show() = 0;
    virtual void show(const std::string& placement, ShowOptions options) = 0;
};

// A provider as App drives it, besides the game's calls above: one step a frame before the game's,
// whether its full-screen advertisement covers the game (which then stands still), and the world
// that draws that advertisement over the game's frame (null when none is up).
class AdvertisingProvider : public AdvertisingService {
public:
    virtual void update(float deltaTime, const Screen& screen, const PointerState& pointer) = 0;
    virtual bool showing() const = 0;
    virtual World* cardWorld() const = 0;
    // The seconds until the provider has something new for the game (a video ready, a result, a
    // card's next moment), for a backend that waits between frames; infinity when nothing is coming.
    virtual double secondsUntilDue() const = 0;
};

}  // namespace sd
