// Where the preference store's bytes live: a file on the desktop and in the headless runner,
// the browser's localStorage on the web, memory in tests and in runs that must not save.
// Another copy of the game may share them (a second window, a second browser tab).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace sd {

class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    // nullopt with an empty lastError(): nothing stored yet; nullopt with a lastError(): something
    // is there but cannot be read (no permission, not a regular file). Reads no more than a byte
    // over kLargestPreferenceFile.
    virtual std::optional<std::string> read() = 0;
    // Atomic: afterwards the storage holds the old contents or the new ones, never a mix.
    virtual bool write(const std::string& contents) = 0;
    // Moves unreadable contents out of the way, keeping them for a person to look at, never over
    // an earlier copy. Returns where they went, for the log line, or an empty text (and a
    // lastError()) when they could not be moved.
    virtual std::string keepAside() = 0;
    // Keeps other copies of the game from writing between a read and the write that follows it;
    // false (with a lastError()) when the lock cannot be had. Where one copy alone can write at a
    // time, there is nothing to hold.
    virtual bool lock() { return true; }
    virtual void unlock() {}
    // Calls `changed` whenever another copy of the game has written the storage, where the
    // storage can tell.
    virtual void watch(std::function<void()> /*changed*/) {}
    // Why the last read, write, keepAside or lock failed; empty after a success.
    virtual std::string lastError() const = 0;
    // What the log lines call this storage: the file's path.
    virtual std::string describe() const = 0;
};

}  // namespace sd
