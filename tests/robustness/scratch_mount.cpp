#include "tests/robustness/scratch_mount.h"

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace sd::test {

std::unique_ptr<ScratchMount> ScratchMount::create(std::string& whyNot) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sd-mount-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        whyNot = std::string("cannot make a scratch directory: ") + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<ScratchMount>(new ScratchMount(pattern));
}

std::unique_ptr<ScratchMount> ScratchMount::smallDisk(std::size_t bytes, std::string& whyNot) {
    std::unique_ptr<ScratchMount> mount = create(whyNot);
    if (!mount) return nullptr;
    std::string options = "size=" + std::to_string(bytes);
    if (::mount("tmpfs", mount->dir_.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        whyNot = std::string("cannot mount a tmpfs: ") + std::strerror(errno);
        return nullptr;
    }
    mount->mounted_ = true;
    return mount;
}

// Root writes through file permissions, so only a read-only mount stops it: the directory is
// bound over itself and the binding remounted read-only.
bool ScratchMount::makeReadOnly(std::string& whyNot) {
    if (::mount(dir_.c_str(), dir_.c_str(), nullptr, MS_BIND, nullptr) != 0) {
        whyNot = std::string("cannot bind-mount a directory: ") + std::strerror(errno);
        return false;
    }
    mounted_ = true;
    if (::mount(nullptr, dir_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        whyNot = std::string("cannot remount a directory read-only: ") + std::strerror(errno);
        return false;
    }
    return true;
}

ScratchMount::~ScratchMount() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

// Large writes until the disk refuses, then single bytes for what is left of the last block.
void ScratchMount::fillUp() const {
    int fd = ::open((dir_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    char block[4096] = {};
    while (::write(fd, block, sizeof block) > 0) {}
    while (::write(fd, block, 1) > 0) {}
    ::close(fd);
}

}  // namespace sd::test
