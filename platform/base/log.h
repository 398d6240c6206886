// The engine's log: information and error lines. The game writes its trace lines here; each
// backend decides where they go (the headless runner prints them with the game time in front).
// Every line reaches the backend as one short printable line (see printableLine): a value a line
// quotes comes from files and command lines, and may be huge or not text at all.
#pragma once

#include <string>
#include <string_view>

namespace sd {

enum class LogLevel { Info, Error };

// The longest line printableLine leaves whole, in bytes.
inline constexpr std::size_t kLongestLogLine = 1000;

// `text` as one line a terminal shows as it is: bytes that are not UTF-8 text, and control
// characters (a newline in a file name, say), written as \xNN; and a text longer than
// kLongestLogLine cut in the middle, keeping its start (what the line is about, usually a file) and
// its end (what is wrong), with how many bytes were left out between them.
std::string printableLine(std::string_view text);

// A line as the backends print it: "info TEXT" or "error TEXT".
std::string logLine(LogLevel level, std::string_view text);

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
    void info(std::string_view text) { write(LogLevel::Info, printableLine(text)); }
    void error(std::string_view text) { write(LogLevel::Error, printableLine(text)); }
};

// Writes "info TEXT" and "error TEXT" lines to standard error; for tools and tests.
class StderrLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override;
};

}  // namespace sd
