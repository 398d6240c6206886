// A scratch directory on a file system of its own, for the store's tests of hostile disks: a tiny
// tmpfs that fills up, or a read-only view. Mounting needs root with the right to mount; where
// that is not given, the factory says why and the test skips.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace sd::test {

class ScratchMount {
public:
    // An empty tmpfs of `bytes` bytes.
    static std::unique_ptr<ScratchMount> smallDisk(std::size_t bytes, std::string& whyNot);
    // A scratch directory holding what `fill` puts there, then made read-only.
    template <class Fill>
    static std::unique_ptr<ScratchMount> readOnly(Fill fill, std::string& whyNot);
    ~ScratchMount();  // unmounts and removes the directory
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    const std::string& dir() const { return dir_; }
    // Fills the disk to the last byte, with a file of its own.
    void fillUp() const;

private:
    explicit ScratchMount(std::string dir) : dir_(std::move(dir)) {}
    static std::unique_ptr<ScratchMount> create(std::string& whyNot);
    bool makeReadOnly(std::string& whyNot);

    std::string dir_;
    bool mounted_ = false;
};

template <class Fill>
std::unique_ptr<ScratchMount> ScratchMount::readOnly(Fill fill, std::string& whyNot) {
    std::unique_ptr<ScratchMount> mount = create(whyNot);
    if (!mount) return nullptr;
    fill(mount->dir());
    if (!mount->makeReadOnly(whyNot)) return nullptr;
    return mount;
}

}  // namespace sd::test
