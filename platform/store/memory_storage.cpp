#include "platform/store/memory_storage.h"

namespace sd {

bool MemoryStorage::write(const std::string& contents) {
    contents_ = contents;
    return true;
}

std::string MemoryStorage::keepAside() {
    keptAside_ = std::move(contents_);
    contents_.reset();
    return "a copy in memory";
}

}  // namespace sd
