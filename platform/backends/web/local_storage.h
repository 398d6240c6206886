// The preference store's bytes in the browser's localStorage, under one key. A write is one
// setItem, so the entry holds the old text or the new one; a refused write (storage full, or
// switched off in private browsing) returns false, and the store logs its line and goes on with the
// values in memory. Another tab of the page, or the installed app, shares the entry: the browser's
// storage event tells this one when the other has written. A save's read and write follow each other
// within one task of the page, with no lock: the browser offers none that a synchronous save could
// wait for, and only a write by another tab in the moment the browser takes to pass it on could
// fall between them.
#pragma once

#include "platform/store/preference_storage.h"

namespace sd {

class LocalStorage : public PreferenceStorage {
public:
    LocalStorage() = default;
    ~LocalStorage() override;
    LocalStorage(const LocalStorage&) = delete;
    LocalStorage& operator=(const LocalStorage&) = delete;

    std::optional<std::string> read() override;
    bool write(const std::string& contents) override;
    std::string keepAside() override;
    void watch(std::function<void()> changed) override;
    std::string lastError() const override { return lastError_; }
    std::string describe() const override { return "localStorage spotdiff.prefs"; }

private:
    std::string lastError_;
};

}  // namespace sd
