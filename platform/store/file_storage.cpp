#include "platform/store/file_storage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "platform/store/preference_file.h"

namespace sd {

namespace {

namespace fs = std::filesystem;

constexpr int kMostLinks = 40;  // as many as the kernel follows
constexpr std::string_view kTemporaryMark = ".tmp";
constexpr int kTemporaryNames = 100;
constexpr int kLockWaits = 200;
constexpr useconds_t kLockWaitMicros = 10000;  // 2 seconds in all

std::string directoryOf(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

// The file `path` leads to through its symbolic links, whether that file exists yet or not. A loop
// of links is left as it is: opening it fails with a clear error.
std::string followLinks(const std::string& path) {
    fs::path at = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::error_code notALink;
        fs::path target = fs::read_symlink(at, notALink);
        if (notALink) break;
        at = at.parent_path() / target;  // an absolute target replaces the whole path
    }
    return at.string();
}

std::vector<std::string> asideNames(const std::string& file) {
    return {file + ".corrupt", file + ".corrupt.2", file + ".corrupt.3"};
}

// Every save runs under the lock, so a temporary file seen while holding it is a killed save's.
std::vector<std::string> temporariesBeside(const std::string& file) {
    std::string prefix = fs::path(file).filename().string() + std::string(kTemporaryMark);
    std::vector<std::string> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(directoryOf(file), error)) {
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path().string());
    }
    return found;
}

std::string randomName() {
    char name[16];
    std::snprintf(name, sizeof name, "-%08x", static_cast<unsigned>(std::random_device{}()));
    return name;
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

// A rename is only durable once the directory that records it is on the disk. Some file systems
// cannot flush a directory; the file is replaced all the same, so this is done where it can be.
void syncDirectoryOf(const std::string& file) {
    int fd = ::open(directoryOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileStorage::FileStorage(std::string path) : path_(std::move(path)) {}

FileStorage::~FileStorage() { unlock(); }

bool FileStorage::fail(const std::string& what) {
    lastError_ = what + ": " + std::strerror(errno);
    return false;
}

std::optional<std::string> FileStorage::read() {
    lastError_.clear();
    int fd = ::open(followLinks(path_).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;  // nothing saved yet
    if (fd < 0) {
        fail("cannot open it");
        return std::nullopt;
    }
    std::optional<std::string> contents = readRegularFile(fd);
    ::close(fd);
    return contents;
}

std::optional<std::string> FileStorage::readRegularFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        fail("cannot examine it");
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        lastError_ = "it is not a regular file";
        return std::nullopt;
    }
    std::string contents;
    char buffer[4096];
    while (contents.size() <= kLargestPreferenceFile) {
        size_t wanted = std::min(sizeof buffer, kLargestPreferenceFile + 1 - contents.size());
        ssize_t count = ::read(fd, buffer, wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            fail("cannot read it");
            return std::nullopt;
        }
        if (count == 0) break;
        contents.append(buffer, static_cast<size_t>(count));
    }
    return contents;
}

bool FileStorage::makeDirectoryOf(const std::string& file) {
    std::error_code error;
    fs::create_directories(directoryOf(file), error);
    if (!error) return true;
    lastError_ = "cannot create the directory " + directoryOf(file) + ": " + error.message();
    return false;
}

bool FileStorage::write(const std::string& contents) {
    lastError_.clear();
    std::string file = followLinks(path_);
    if (!makeDirectoryOf(file)) return false;
    std::string temporary;
    int fd = createTemporary(file, temporary);
    if (fd < 0) return false;
    if (!writeTemporary(fd, temporary, contents)) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        fail("cannot rename " + temporary + " over it");
        ::unlink(temporary.c_str());
        return false;
    }
    syncDirectoryOf(file);
    return true;
}

// O_EXCL creates the file or fails: whatever already has the name - another save's temporary, a
// FIFO, a link - is left alone and another name is tried.
int FileStorage::createTemporary(const std::string& file, std::string& temporary) {
    for (int attempt = 0; attempt < kTemporaryNames; ++attempt) {
        temporary = file + std::string(kTemporaryMark) + randomName();
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            fail("cannot create " + temporary);
            return -1;
        }
    }
    lastError_ = "no free name for a temporary file beside " + file;
    return -1;
}

// Writes and flushes the new contents to the disk before they may replace the old file: a rename
// of a file whose data is not yet on the disk can leave an empty file after a power cut.
bool FileStorage::writeTemporary(int fd, const std::string& temporary, const std::string& contents) {
    bool ok = writeAll(fd, contents) || fail("cannot write " + temporary);
    if (ok && ::fsync(fd) != 0) ok = fail("cannot flush " + temporary);
    if (::close(fd) != 0 && ok) ok = fail("cannot close " + temporary);
    return ok;
}

// link() never replaces an existing file, as rename() would: an earlier copy is never lost.
std::string FileStorage::keepAside() {
    lastError_.clear();
    std::string file = followLinks(path_);
    for (const std::string& aside : asideNames(file)) {
        if (::link(file.c_str(), aside.c_str()) != 0) {
            if (errno == EEXIST) continue;
            fail("cannot keep it as " + aside);
            return {};
        }
        if (::unlink(file.c_str()) != 0) {
            fail("cannot remove it once kept as " + aside);
            return {};
        }
        syncDirectoryOf(file);
        return aside;
    }
    std::vector<std::string> taken = asideNames(file);
    lastError_ = "three copies are kept aside already (" + taken[0] + ", " + taken[1] + ", " + taken[2] + ")";
    return {};
}

// A copy that does not let go of the lock (stopped in a debugger, say) makes this save fail after
// a while rather than hang the game; the next save tries again.
bool FileStorage::lock() {
    lastError_.clear();
    unlock();
    std::string file = followLinks(path_);
    if (!makeDirectoryOf(file)) return false;
    std::string lockFile = file + ".lock";
    lockFd_ = ::open(lockFile.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (lockFd_ < 0) return fail("cannot open the lock " + lockFile);
    int waits = 0;
    while (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        bool busy = errno == EWOULDBLOCK || errno == EINTR;
        if (busy && waits++ < kLockWaits) {
            ::usleep(kLockWaitMicros);
            continue;
        }
        if (busy) {
            lastError_ = "another copy of the game holds " + lockFile;
        } else {
            fail("cannot lock " + lockFile);
        }
        unlock();
        return false;
    }
    for (const std::string& temporary : temporariesBeside(file)) ::unlink(temporary.c_str());
    return true;
}

void FileStorage::unlock() {
    if (lockFd_ < 0) return;
    ::close(lockFd_);  // which lets go of the lock
    lockFd_ = -1;
}

std::vector<std::string> FileStorage::filesOf(const std::string& path) {
    std::string file = followLinks(path);
    std::vector<std::string> files{file};
    for (std::string& aside : asideNames(file)) files.push_back(std::move(aside));
    for (std::string& temporary : temporariesBeside(file)) files.push_back(std::move(temporary));
    return files;
}

}  // namespace sd
