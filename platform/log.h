// The engine's log: information and error lines. The game writes its trace lines here; each
// backend decides where they go (the headless runner prints them with the game time in front).
#pragma once

#include <string>
#include <string_view>

namespace sd {

enum class LogLevel { Info, Error };

class Log {
public:
    virtual ~Log() = default;
    virtual void write(LogLevel level, std::string_view text) = 0;
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
};

// Writes "info TEXT" and "error TEXT" lines to standard error; for tools and tests.
class StderrLog : public Log {
public:
    void write(LogLevel level, std::string_view text) override;
};

}  // namespace sd
