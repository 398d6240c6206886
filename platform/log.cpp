#include "platform/log.h"

#include <cstdio>

namespace sd {

void StderrLog::write(LogLevel level, std::string_view text) {
    std::fprintf(stderr, "%s %.*s\n", level == LogLevel::Info ? "info" : "error", static_cast<int>(text.size()),
                 text.data());
}

}  // namespace sd
