// The browser build's content files: the page keeps the bytes of each package that has arrived and
// finds a file in them by its path (library_spotdiff.js), so the game's code carries no file system.
#include <cstddef>

#include "platform/backends/web/web_js.h"
#include "platform/base/file_bytes.h"

namespace sd {

std::optional<std::string> readFileBytes(const std::string& path, std::string* problem) {
    const int size = sdweb_file_size(path.c_str());
    if (size < 0) {
        if (problem) *problem = "missing";
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size), '\0');
    sdweb_file_copy(path.c_str(), bytes.data());
    return bytes;
}

std::set<std::string> namesIn(const std::string& folder) {
    // One name a line; a string stream would bring C++'s locales into the code.
    const std::string lines = takeJsText(sdweb_folder_names(folder.c_str()));
    std::set<std::string> names;
    for (std::size_t start = 0, end; start < lines.size(); start = end + 1) {
        end = lines.find('\n', start);
        if (end == std::string::npos) end = lines.size();
        names.insert(lines.substr(start, end - start));
    }
    return names;
}

}  // namespace sd
