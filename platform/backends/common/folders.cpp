/*
 * Finds the content folder from the running binary's place and the data folder from the
 * environment, with fixed fallbacks for both.
 */
#include "platform/backends/common/folders.h"

#include <cstdlib>
#include <filesystem>

namespace sd {

std::string defaultContentDir() {
    std::error_code ec;
    // Linux links this path to the running binary; where it cannot be read, the fallback below
    // applies.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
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

std::string defaultDataDir() {
    // An empty variable counts as unset, or the path would become "/spotdiff".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/spotdiff";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/spotdiff";
    return ".spotdiff";
}

}  // namespace sd
