/*
 * Moves whole files between disk and memory through C stdio and lists folders with opendir. A read
 * gathers chunks into a string and hands it over only when the end came without an error; a write
 * counts as done only once the write, the flush and the close have succeeded.
 */
#include "platform/base/file_bytes.h"

#include <dirent.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace sd {

namespace {
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;
}  // namespace

std::optional<std::string> readFileBytes(const std::string& path, std::string* problem) {
    // fopen is not bound by the C standard to set errno, so a value left by an earlier call could
    // otherwise be reported as the reason.
    errno = 0;
    OpenFile file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        if (problem)
            *problem = errno == ENOENT ? "missing" : std::string("cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string bytes;
    char chunk[16 * 1024];
    while (std::size_t got = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, got);
    // fread returns 0 at the end and on an error alike; without this test a half-read file would
    // pass for a whole one.
    if (std::ferror(file.get())) {
        if (problem) *problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing)) names.insert(entry->d_name);
        closedir(listing);
    }
    names.erase(".");
    names.erase("..");
    return names;
}

bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
    const auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return false;
    };
    // Tested before the open, because "wb" empties an existing file at once.
    if (bytes.empty()) return fail("there is nothing to write");
    // Every step is checked: a full disk shows only when the buffered bytes are flushed or closed.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return fail(std::strerror(errno));
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
    // Kept before fclose, which may change errno; a failed close gives the reason only when the
    // write itself had succeeded.
    int writeError = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    return written || fail(std::strerror(writeError));
}

}  // namespace sd
