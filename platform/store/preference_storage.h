// Where the preference store's bytes live: a file on the desktop and in the headless runner,
// the browser's localStorage on the web, memory in tests and in runs that must not save.
#pragma once

#include <optional>
#include <string>

namespace sd {

class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    // nullopt with an empty lastError(): nothing stored yet; nullopt with a lastError(): the bytes
    // are there but cannot be read.
    virtual std::optional<std::string> read() = 0;
    // Atomic: afterwards the storage holds the old contents or the new ones, never a mix.
    virtual bool write(const std::string& contents) = 0;
    // Moves unreadable contents out of the way, keeping them for a person to look at. Returns where
    // they went, for the log line, or an empty text (and a lastError()) when they could not be moved.
    virtual std::string keepAside() = 0;
    // Why the last read, write or keepAside failed; empty after a success.
    virtual std::string lastError() const = 0;
    // What the log lines call this storage: the file's path.
    virtual std::string describe() const = 0;
};

}  // namespace sd
