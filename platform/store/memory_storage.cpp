/*
 * Moves text between two optional slots, current and aside.
 */
#include "platform/store/memory_storage.h"

namespace sd {

bool MemoryStorage::write(const std::string& contents) {
    lastError_.clear();
    contents_ = contents;
    return true;
}

std::string MemoryStorage::keepAside() {
    lastError_.clear();
    if (keptAside_) {
        lastError_ = "a copy is kept aside in memory already";
        return {};
    }
    keptAside_ = std::move(contents_);
    // A moved-from optional still holds a value; without this, read() would not report an empty
    // store.
    contents_.reset();
    return "a copy in memory";
}

}  // namespace sd
