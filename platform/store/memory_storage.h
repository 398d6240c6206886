// A preference storage that keeps its bytes in memory: for tests, and for runs that must leave the
// player's saved progress untouched. It keeps one copy aside, and refuses a second.
#pragma once

#include "platform/store/preference_storage.h"

#include <utility>

namespace sd {

class MemoryStorage : public PreferenceStorage {
public:
    MemoryStorage() = default;
    explicit MemoryStorage(std::string contents) : contents_(std::move(contents)) {}

    std::optional<std::string> read() override { return contents_; }
    bool write(const std::string& contents) override;
    std::string keepAside() override;
    std::string lastError() const override { return lastError_; }
    std::string describe() const override { return "memory"; }

    const std::optional<std::string>& contents() const { return contents_; }
    const std::optional<std::string>& keptAside() const { return keptAside_; }

private:
    std::optional<std::string> contents_;
    std::optional<std::string> keptAside_;
    std::string lastError_;
};

}  // namespace sd
