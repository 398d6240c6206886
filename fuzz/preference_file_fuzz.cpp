// The preference file's reader on any bytes: it reads them whole or names the line that is wrong,
// keeping nothing of a file it rejects; what it reads, written back, reads as the same values; and
// the store started on those bytes either takes them or keeps them aside with one error line, and
// saves a file that reads back, with the level it read never lowered.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/store/memory_storage.h"
#include "platform/store/preference_file.h"
#include "platform/store/preference_store.h"
#include "platform/testing/recording_log.h"

namespace {

std::size_t lineCount(std::string_view text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

bool printable(std::string_view text) {
    for (char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sd::fuzz::check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    sd::ParsedPreferences parsed = sd::parsePreferences(text);
    if (parsed.ok()) {
        sd::ParsedPreferences again = sd::parsePreferences(sd::formatPreferences(parsed.values));
        check(again.ok() && again.values == parsed.values, "what was read writes back as the same values");
    } else {
        check(parsed.values.empty(), "a rejected file gives no values");
        check(parsed.problem.line >= 0 && static_cast<std::size_t>(parsed.problem.line) <= lineCount(text),
              "the problem names a line of the file");
    }
    check(printable(sd::quoteForLog(text)), "text quoted for the log is printable");

    sd::RecordingLog log;
    auto storage = std::make_unique<sd::MemoryStorage>(std::string(text));
    sd::MemoryStorage& memory = *storage;
    sd::PreferenceStore store(std::move(storage), log);
    check(log.errors().size() == (parsed.ok() ? 0u : 1u),
          "one error line exactly for a file that cannot be read");
    check(parsed.ok() || memory.keptAside() == std::string(text), "an unreadable file is kept aside whole");
    store.keepHighest("level");
    store.setInt("level", static_cast<int>(size));
    store.save();
    check(memory.contents() && sd::parsePreferences(*memory.contents()).ok(), "the saved file reads back");
    int written = static_cast<int>(size);
    auto level = parsed.values.find("level");
    int highest = level == parsed.values.end() ? written : std::max(level->second, written);
    check(sd::parsePreferences(*memory.contents()).values["level"] == highest,
          "a save keeps the higher level");
    return 0;
}
