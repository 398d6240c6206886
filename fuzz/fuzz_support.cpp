/*
 * Sets up a game configuration for fuzz targets and manages the temporary folder its content is
 * read from; a failed check ends the process.
 */
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/content/content_files.h"
#include "platform/store/memory_storage.h"

namespace sd::fuzz {

AppConfig gameOver(const std::string& contentDir, Log& log, Platform& platform) {
    AppConfig config;
    config.contentDir = contentDir;
    config.media = contentFiles(contentDir);
    config.storage = std::make_unique<MemoryStorage>();
    // The configuration keeps only the addresses of the log and the platform, so both must outlive
    // it.
    config.log = &log;
    config.platform = &platform;
    return config;
}

void check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

ScratchContent::ScratchContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sd-fuzz-XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern holds the real folder name afterwards.
    check(::mkdtemp(pattern.data()) != nullptr, "a scratch content folder can be made");
    dir_ = pattern;
}

ScratchContent::~ScratchContent() {
    std::error_code ignored;
    // An empty name marks an object that was moved from; its folder belongs to the new owner.
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

void ScratchContent::write(const std::string& relativePath, std::string_view bytes) const {
    std::filesystem::path path = std::filesystem::path(dir_) / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace sd::fuzz
