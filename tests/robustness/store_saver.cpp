// Saves the player's progress over and over, as fast as the disk allows, for the crash-safety
// tests to kill at random moments, alone or beside another saver on the same file:
//     store_saver PREFS_FILE SAVER_NAME
// It goes on from its own last save that the file holds (0 when there is none): each save writes
// its next generation of values (save_generation.h) through the game's own preference store, with
// "level" kept highest as the game keeps it, then prints its number on standard output, so the test
// knows which saves had completed when it struck. The store's error lines go to standard error.
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/base/log.h"
#include "platform/store/file_storage.h"
#include "platform/store/preference_store.h"
#include "tests/robustness/save_generation.h"

namespace {

void announce(int generation) {
    std::string line = std::to_string(generation) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(3);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return 2;
    const std::string saver = argv[2];
    sd::StderrLog log;
    sd::PreferenceStore store(std::make_unique<sd::FileStorage>(argv[1]), log);
    store.keepHighest("level");
    auto entries = store.entries();
    std::optional<int> last = sd::test::generationOf({entries.begin(), entries.end()}, saver);
    if (!last) return 4;  // the test reports the file that mixes saves
    for (int generation = *last + 1;; ++generation) {
        for (const auto& [key, value] : sd::test::generationValues(saver, generation)) {
            store.setInt(key, value);
        }
        store.save();
        announce(generation);
    }
}
