// The preference store's bytes in one file. A save writes PATH.tmp beside it, flushes it to the disk
// and renames it over PATH, so a crash or a full disk leaves the old file or the new one, never a
// torn one. An unreadable file is renamed to PATH.corrupt rather than overwritten.
#pragma once

#include "platform/store/preference_storage.h"

namespace sd {

class FileStorage : public PreferenceStorage {
public:
    explicit FileStorage(std::string path);

    std::optional<std::string> read() override;
    bool write(const std::string& contents) override;
    std::string keepAside() override;
    std::string lastError() const override { return lastError_; }
    std::string describe() const override { return path_; }

private:
    bool fail(const std::string& what);
    bool writeTemporary(const std::string& temporary, const std::string& contents);
    void syncDirectory();

    std::string path_;
    std::string lastError_;
};

}  // namespace sd
