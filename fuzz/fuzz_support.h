// What the fuzz targets share: a check that stops the run with a report, the game set up over a
// content folder, and a scratch content folder the targets write their input into.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/app/app.h"
#include "platform/base/log.h"
#include "platform/services/platform_services.h"

namespace sd::fuzz {

// Aborts with `what` when `holds` is false, so that libFuzzer keeps the input as a crash.
void check(bool holds, const char* what);

// The game over a content folder, with preferences in memory, reporting into `log`.
AppConfig gameOver(const std::string& contentDir, Log& log, Platform& platform);

// A content folder of its own for this fuzzing process, made once and removed when the process
// ends; `write` puts a file in it.
class ScratchContent {
public:
    ScratchContent();
    ScratchContent(ScratchContent&& other) noexcept : dir_(std::exchange(other.dir_, {})) {}
    ~ScratchContent();
    const std::string& dir() const { return dir_; }
    void write(const std::string& relativePath, std::string_view bytes) const;

private:
    std::string dir_;
};

}  // namespace sd::fuzz
