// Content that is not in the page's first download (the level pictures), fetched from the page's
// content/ folder into the file system under the content root, where the resource loader reads it.
// A file that cannot be fetched (offline, before it was ever cached) logs one line and counts as
// settled: the game then finds it missing and draws an empty picture, as it does for any missing file.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace sd {

class Log;

class OnDemandFiles {
public:
    OnDemandFiles(std::string contentRoot, Log& log) : root_(std::move(contentRoot)), log_(log) {}

    // Starts fetching each path (relative to the content root) that is not there or on its way.
    void fetch(const std::vector<std::string>& paths);
    // True when every path has arrived or failed.
    bool settled(const std::vector<std::string>& paths);

private:
    std::string root_;
    Log& log_;
    std::set<std::string> reported_;  // failures already logged
};

}  // namespace sd
