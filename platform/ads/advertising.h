// The advertising service as the game uses it: initialise with the game's identifier, ask whether a
// rewarded video is ready, show the default interstitial, show a placement and hear its result.
// No network is named here: a provider implements this interface (the simulated one below stands
// in until a real one is plugged in behind it).
#pragma once

#include <functional>
#include <string>

namespace sd {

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

}  // namespace sd
