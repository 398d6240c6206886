#include "platform/store/file_storage.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace sd {

namespace {

std::string directoryOf(const std::string& path) {
    std::string parent = std::filesystem::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

bool writeAll(int fd, const std::string& contents) {
    const char* next = contents.data();
    size_t left = contents.size();
    while (left > 0) {
        ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        next += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

FileStorage::FileStorage(std::string path) : path_(std::move(path)) {}

bool FileStorage::fail(const std::string& what) {
    lastError_ = what + ": " + std::strerror(errno);
    return false;
}

std::optional<std::string> FileStorage::read() {
    lastError_.clear();
    int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;  // nothing saved yet
    if (fd < 0) {
        fail("cannot open it");
        return std::nullopt;
    }
    std::string contents;
    char buffer[4096];
    ssize_t count;
    while ((count = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) break;
        contents.append(buffer, static_cast<size_t>(count));
    }
    if (count < 0) fail("cannot read it");
    ::close(fd);
    if (count < 0) return std::nullopt;
    return contents;
}

bool FileStorage::write(const std::string& contents) {
    lastError_.clear();
    std::error_code error;
    std::filesystem::create_directories(directoryOf(path_), error);
    if (error) {
        lastError_ = "cannot create the directory " + directoryOf(path_) + ": " + error.message();
        return false;
    }
    std::string temporary = path_ + ".tmp";
    if (!writeTemporary(temporary, contents)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path_.c_str()) != 0) {
        fail("cannot rename " + temporary + " over it");
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectory();
    return true;
}

// Writes and flushes the new contents to the disk before they may replace the old file: a rename
// of a file whose data is not yet on the disk can leave an empty file after a power cut.
bool FileStorage::writeTemporary(const std::string& temporary, const std::string& contents) {
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temporary);
    bool ok = writeAll(fd, contents) || fail("cannot write " + temporary);
    if (ok && ::fsync(fd) != 0) ok = fail("cannot flush " + temporary);
    if (::close(fd) != 0 && ok) ok = fail("cannot close " + temporary);
    return ok;
}

// A rename is only durable once the directory that records it is on the disk. Some file systems
// cannot flush a directory; the file is replaced all the same, so this is done where it can be.
void FileStorage::syncDirectory() {
    int fd = ::open(directoryOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string FileStorage::keepAside() {
    lastError_.clear();
    std::string aside = path_ + ".corrupt";
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        fail("cannot rename it to " + aside);
        return {};
    }
    syncDirectory();
    return aside;
}

}  // namespace sd
