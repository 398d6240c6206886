// Named integers that outlive the run: the player's progress ("level") and the settings ("_sound_",
// "_music_" ...). Losing the player's progress is the worst thing the game can do, so a file that
// cannot be read is kept aside rather than overwritten, and a save that fails leaves the last good
// file in place while the game goes on with the values in memory.
#pragma once

#include "platform/log.h"
#include "platform/store/preference_file.h"
#include "platform/store/preference_storage.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sd {

class PreferenceStore {
public:
    PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log);  // reads the storage at once

    int getInt(const std::string& key, int defaultValue) const;
    void setInt(const std::string& key, int value);  // in memory until save()
    bool hasKey(const std::string& key) const;
    void deleteAll();                                          // in memory; save() to persist
    void save();                                               // writes every value now
    std::vector<std::pair<std::string, int>> entries() const;  // sorted by key

private:
    void load();
    void setAsideUnreadable(const std::string& problem);

    std::unique_ptr<PreferenceStorage> storage_;
    Log& log_;
    PreferenceValues values_;
    bool lastSaveFailed_ = false;  // one error line per run of failing saves, not one per save
};

}  // namespace sd
