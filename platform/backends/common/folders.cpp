/*
 * Works out two folders from the process's surroundings: the content from the binary's own path,
 * the data from environment variables. The rule for the data folder takes the variables as
 * arguments, apart from the code that reads them.
 */
#include "platform/backends/common/folders.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace sd {

std::string defaultContentDir() {
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        // The first folder holding a build.json wins; an error while looking counts as not there.
        for (auto candidate :
             {exe.parent_path() / "content", exe.parent_path() / "../share/spotdiff/content"})
            if (std::filesystem::exists(candidate / "build.json", ec))
                return candidate.lexically_normal().string();
    }
#ifdef SPOTDIFF_CONTENT_DIR
    return SPOTDIFF_CONTENT_DIR;
#else
    return "content";
#endif
}

DataDir dataDirFrom(const char* xdgDataHome, const char* home) {
    // Null is tested before the first character is read, and an empty text is not absolute either.
    auto absolute = [](const char* path) { return path && path[0] == '/'; };
    if (absolute(xdgDataHome)) return {std::string(xdgDataHome) + "/spotdiff", ""};
    if (absolute(home)) return {std::string(home) + "/.local/share/spotdiff", ""};
    if (!home || !*home) return {"", "HOME is not set"};
    return {"", "HOME (" + std::string(home) + ") is not an absolute path"};
}

DataDir defaultDataDir() { return dataDirFrom(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")); }

bool chooseDataDir(std::string& dataDir) {
    // A folder given by the player is kept as it is, even a relative one.
    if (!dataDir.empty()) return true;
    DataDir found = defaultDataDir();
    if (found.path.empty()) {
        std::fprintf(stderr,
                     "spotdiff: no folder to keep the progress in (%s): give one with --data-dir DIR\n",
                     found.why.c_str());
        return false;
    }
    dataDir = found.path;
    return true;
}

}  // namespace sd
