/*
 * Passes the store's reads and writes on to the page's JavaScript and brings back its answers.
 * Each of these operations fetches the page's error text straight afterwards, so lastError speaks
 * of the latest one. Change events come the other way, through an exported C function and a single
 * callback shared by the whole page.
 */
#include "platform/backends/web/local_storage.h"

#include <emscripten.h>

#include "platform/backends/web/web_js.h"

namespace {

// The page has one store; the browser's storage event reaches it through here.
std::function<void()> theWatcher;

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void sdweb_storage_changed() {
    if (theWatcher) theWatcher();
}

namespace sd {

// The callback may refer to objects that go away with the store, so an event that arrives later
// must find none.
LocalStorage::~LocalStorage() { theWatcher = nullptr; }

std::optional<std::string> LocalStorage::read() {
    char* text = sdweb_storage_read();
    lastError_ = takeJsText(sdweb_storage_error());
    // A null pointer means that no text was had; an entry holding an empty text still comes back
    // as a value.
    if (!text) return std::nullopt;
    return takeJsText(text);
}

bool LocalStorage::write(const std::string& contents) {
    bool written = sdweb_storage_write(contents.c_str()) != 0;
    lastError_ = takeJsText(sdweb_storage_error());
    return written;
}

std::string LocalStorage::keepAside() {
    std::string aside = takeJsText(sdweb_storage_keep_aside());
    lastError_ = takeJsText(sdweb_storage_error());
    return aside.empty() ? "" : "localStorage " + aside;
}

void LocalStorage::watch(std::function<void()> changed) {
    // Set before the page starts watching, so that no event finds the callback missing.
    theWatcher = std::move(changed);
    sdweb_storage_watch();
}

}  // namespace sd
