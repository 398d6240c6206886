// Content that is not in the page's first download (the level pictures), fetched from the page's
// content/ folder into the file system under the content root, where the resource loader reads it.
// A fetch that fails (offline, before the file was ever cached) is forgotten once its failure has been
// taken, so the next request for the file tries the network again.
#pragma once

#include <string>
#include <vector>

namespace sd {

class OnDemandFiles {
public:
    explicit OnDemandFiles(std::string contentRoot) : root_(std::move(contentRoot)) {}

    // Starts fetching each path (relative to the content root) that is not there or on its way.
    void fetch(const std::vector<std::string>& paths);
    // True when every path has arrived or failed.
    bool settled(const std::vector<std::string>& paths);
    // "content/PATH: why" for each path whose fetch failed; those fetches are forgotten.
    std::vector<std::string> takeFailures(const std::vector<std::string>& paths);

private:
    std::string root_;
};

}  // namespace sd
