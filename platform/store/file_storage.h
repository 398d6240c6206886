// The preference store's bytes in one file, which another copy of the game may share. A save
// holds an exclusive lock (flock on PATH.lock) from its read of the file to its write, writes a
// temporary file of its own beside it (a fresh name, created only where no file is), flushes it to
// the disk and renames it over PATH, so a crash, a full disk or a second writer leaves the old file
// or the new one, never a torn one. When PATH is a symbolic link the file it leads to is the store,
// and the save replaces that file, not the link. Only a regular file is read, and opening it never
// waits (a FIFO in its place cannot hang the game). An unreadable file is renamed to PATH.corrupt,
// PATH.corrupt.2 or PATH.corrupt.3, the first that is free, rather than overwritten.
#pragma once

#include "platform/store/preference_storage.h"

#include <vector>

namespace sd {

class FileStorage : public PreferenceStorage {
public:
    explicit FileStorage(std::string path);
    ~FileStorage() override;
    FileStorage(const FileStorage&) = delete;
    FileStorage& operator=(const FileStorage&) = delete;

    std::optional<std::string> read() override;
    bool write(const std::string& contents) override;
    std::string keepAside() override;
    bool lock() override;
    void unlock() override;
    std::string lastError() const override { return lastError_; }
    std::string describe() const override { return path_; }

    // The files that hold the bytes of a store at `path`: the store, its copies kept aside and
    // what killed saves left behind.
    static std::vector<std::string> filesOf(const std::string& path);

private:
    bool fail(const std::string& what);
    std::optional<std::string> readRegularFile(int fd);
    bool makeDirectoryOf(const std::string& file);
    int createTemporary(const std::string& file, std::string& temporary);
    bool writeTemporary(int fd, const std::string& temporary, const std::string& contents);

    std::string path_;
    std::string lastError_;
    int lockFd_ = -1;
};

}  // namespace sd
