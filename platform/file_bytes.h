// A whole file's bytes, read through the C library. The engine's file readers (pictures, the font,
// sounds, content files) share it; it also keeps C++'s file streams, and the locales they bring,
// out of the browser's code, where they were a tenth of it.
#pragma once

#include <optional>
#include <string>

namespace sd {

// The file's bytes; nothing when it cannot be opened or read to its end, with the reason in *problem:
// "missing", "cannot be opened: <the system's reason>" or "cannot be read".
std::optional<std::string> readFileBytes(const std::string& path, std::string* problem = nullptr);

// Whether a file can be opened for reading there.
bool fileReadable(const std::string& path);

}  // namespace sd
