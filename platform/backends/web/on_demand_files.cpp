/*
 * Asks the page to download files and polls how each download stands. The caller starts with
 * fetch, repeats settled until it is true and then collects the failures. The state of each
 * download is kept by the page under the file's path, so the same paths must be passed each time.
 */
#include "platform/backends/web/on_demand_files.h"

#include "platform/backends/web/web_js.h"

namespace sd {

namespace {
// The numbers that sdweb_fetch_state answers with; the two sides must agree.
enum FetchState { kOnItsWay = 0, kArrived = 1, kFailed = 2 };
}

void OnDemandFiles::fetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) sdweb_fetch(root_.c_str(), path.c_str());
}

// Does not wait: it looks once and returns. An empty list is settled at once.
bool OnDemandFiles::settled(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (sdweb_fetch_state(path.c_str()) == kOnItsWay) return false;
    return true;
}

std::vector<std::string> OnDemandFiles::takeFailures(const std::vector<std::string>& paths) {
    std::vector<std::string> failures;
    for (const std::string& path : paths) {
        if (sdweb_fetch_state(path.c_str()) != kFailed) continue;
        failures.push_back("content/" + path + ": " + takeJsText(sdweb_fetch_error(path.c_str())));
        // Only after the error text has been taken, since forgetting drops the failed fetch it
        // belongs to.
        sdweb_fetch_forget(path.c_str());
    }
    return failures;
}

}  // namespace sd
