// A whole file's bytes, read and written through the C library, and the names in a folder. The engine's
// file readers (pictures, the font, sounds, content files) share it; it also keeps C++'s file streams,
// and the locales they bring, out of the browser's code, where they were a tenth of it. The browser
// build reads and lists the files of the page's content packages instead (web_file_bytes.cpp), which
// keeps a file system out of its code.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace sd {

// The file's bytes; nothing when it cannot be opened or read to its end, with the reason in *problem:
// "missing", "cannot be opened: <the system's reason>" or "cannot be read".
std::optional<std::string> readFileBytes(const std::string& path, std::string* problem = nullptr);

// The names of the files and folders directly in the folder ("." and ".." left out); none when it cannot
// be listed.
std::set<std::string> namesIn(const std::string& folder);

// Writes the bytes as the file, every step checked; false when it cannot be written whole (a full
// disk, say) or there are no bytes, with the system's reason (or "there is nothing to write") in
// *error when given.
bool writeFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes,
                    std::string* error = nullptr);

}  // namespace sd
