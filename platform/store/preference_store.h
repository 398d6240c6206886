// Named integers that outlive the run: the player's progress ("level") and the settings ("_sound_",
// "_music_" ...). Losing the player's progress is the worst thing the game can do. Another copy of
// the game may share the store (a second window, a second browser tab), so a save writes only what
// this run changed since its last save, into the store as it is at that moment: a value the other
// copy saved meanwhile is kept, and a key kept highest (the level reached) never goes down. A file
// that cannot be read is kept aside rather than overwritten; one that cannot be kept aside, or that
// cannot even be read, is left as it is and the run saves nothing. A save that fails leaves the last
// good file in place while the game goes on with the values in memory.
#pragma once

#include "platform/base/log.h"
#include "platform/store/preference_file.h"
#include "platform/store/preference_storage.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sd {

class PreferenceStore {
public:
    PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log);  // reads the storage at once

    int getInt(const std::string& key, int defaultValue) const;
    void setInt(const std::string& key, int value);  // in memory until save()
    bool hasKey(const std::string& key) const;
    // A key whose stored value no save lowers, whichever copy of the game saves.
    void keepHighest(const std::string& key);
    void save();  // writes this run's changes now
    // Takes in what another copy of the game saved, but for this run's unsaved changes.
    void takeInOutsideChanges();
    std::vector<std::pair<std::string, int>> entries() const;  // sorted by key

private:
    std::optional<PreferenceValues> readStored(std::string_view goingOn);
    std::optional<PreferenceValues> setAsideCorrupt(const std::string& problem, std::string_view goingOn);
    void refuseToSave(const std::string& problem, std::string_view goingOn);
    PreferenceValues withChanges(PreferenceValues stored) const;
    void saveUnderLock();
    void saveFailed(const std::string& why);

    std::unique_ptr<PreferenceStorage> storage_;
    Log& log_;
    PreferenceValues values_;
    PreferenceValues changes_;  // set since the last save that landed
    std::set<std::string, std::less<>> keptHighest_;
    bool savingRefused_ = false;   // the store is one this run must not overwrite
    bool lastSaveFailed_ = false;  // one error line per run of failing saves, not one per save
};

}  // namespace sd
