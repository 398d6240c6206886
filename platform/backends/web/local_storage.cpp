#include "platform/backends/web/local_storage.h"

#include "platform/backends/web/web_js.h"

namespace sd {

std::optional<std::string> LocalStorage::read() {
    char* text = sdweb_storage_read();
    lastError_ = takeJsText(sdweb_storage_error());
    if (!text) return std::nullopt;
    return takeJsText(text);
}

bool LocalStorage::write(const std::string& contents) {
    bool written = sdweb_storage_write(contents.c_str()) != 0;
    lastError_ = takeJsText(sdweb_storage_error());
    return written;
}

std::string LocalStorage::keepAside() {
    bool kept = sdweb_storage_keep_aside() != 0;
    lastError_ = takeJsText(sdweb_storage_error());
    return kept ? "localStorage spotdiff.prefs.corrupt" : "";
}

}  // namespace sd
