// The preference store's bytes in the browser's localStorage, under one key. A write is one
// setItem, so the entry holds the old text or the new one; a refused write (storage full, or
// switched off in private browsing) returns false, and the store logs its line and goes on with the
// values in memory.
#pragma once

#include "platform/store/preference_storage.h"

namespace sd {

class LocalStorage : public PreferenceStorage {
public:
    std::optional<std::string> read() override;
    bool write(const std::string& contents) override;
    std::string keepAside() override;
    std::string lastError() const override { return lastError_; }
    std::string describe() const override { return "localStorage spotdiff.prefs"; }

private:
    std::string lastError_;
};

}  // namespace sd
