// Saves the player's progress over and over, as fast as the disk allows, for the crash-safety
// tests to kill at random moments:
//     store_saver PREFS_FILE
// It goes on from the save the file holds (0 when there is none): each save writes the next
// generation of values (save_generation.h) through the game's own preference store, then prints
// its number on standard output, so the test knows which saves had completed when it struck.
// The store's error lines go to standard error.
#include <unistd.h>

#include <memory>
#include <string>

#include "platform/log.h"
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
    if (argc != 2) return 2;
    sd::StderrLog log;
    sd::PreferenceStore store(std::make_unique<sd::FileStorage>(argv[1]), log);
    for (int generation = store.getInt("level", 0) + 1;; ++generation) {
        for (const auto& [key, value] : sd::test::generationValues(generation)) store.setInt(key, value);
        store.save();
        announce(generation);
    }
}
