#include "platform/backends/web/on_demand_files.h"

#include "platform/backends/web/web_js.h"
#include "platform/log.h"

namespace sd {

void OnDemandFiles::fetch(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) sdweb_fetch(root_.c_str(), path.c_str());
}

bool OnDemandFiles::settled(const std::vector<std::string>& paths) {
    bool all = true;
    for (const std::string& path : paths) {
        int state = sdweb_fetch_state(path.c_str());
        if (state == 0) all = false;
        if (state == 2 && reported_.insert(path).second)
            log_.error("Cannot fetch content/" + path + ": " + takeJsText(sdweb_fetch_error(path.c_str())));
    }
    return all;
}

}  // namespace sd
