// A log that keeps every line it is given, in order, for tests, benchmarks and fuzz targets to look
// at afterwards. The game itself never includes it: its backends bring their own logs.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/log.h"

namespace sd {

class RecordingLog : public Log {
public:
    // Whether error lines also go to standard error as they come, for a run nobody looks into
    // afterwards (a benchmark) that should still show what went wrong.
    enum class Echo { Nothing, Errors };

    explicit RecordingLog(Echo echo = Echo::Nothing) : echo_(echo) {}

    void write(LogLevel level, std::string_view text) override {
        kept_.push_back({level, std::string(text)});
        if (echo_ == Echo::Errors && level == LogLevel::Error)
            std::fprintf(stderr, "%s\n", logLine(level, text).c_str());
    }

    // Every line so far as the backends print them: "info TEXT", "error TEXT".
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (const Kept& line : kept_) all.push_back(logLine(line.level, line.text));
        return all;
    }
    // The texts of the error lines, and of the information lines, each in order.
    std::vector<std::string> errors() const { return texts(LogLevel::Error); }
    std::vector<std::string> infos() const { return texts(LogLevel::Info); }

private:
    struct Kept {
        LogLevel level;
        std::string text;
    };

    std::vector<std::string> texts(LogLevel level) const {
        std::vector<std::string> of;
        for (const Kept& line : kept_)
            if (line.level == level) of.push_back(line.text);
        return of;
    }

    Echo echo_;
    std::vector<Kept> kept_;
};

}  // namespace sd
