#include "platform/store/preference_store.h"

#include <algorithm>

namespace sd {

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log)
    : storage_(std::move(storage)), log_(log) {
    std::optional<PreferenceValues> stored = readStored("starting from defaults");
    if (stored) values_ = std::move(*stored);
    storage_->watch([this] { takeInOutsideChanges(); });
}

// The values stored now. A corrupt store is kept aside and stands for the values in memory (none,
// at the start); a store that cannot be read or kept aside gives nullopt, and this run writes
// nothing over it. Each says so in one error line.
std::optional<PreferenceValues> PreferenceStore::readStored(std::string_view goingOn) {
    std::optional<std::string> text = storage_->read();
    if (!text) {
        if (storage_->lastError().empty()) return PreferenceValues{};
        refuseToSave("cannot be read: " + storage_->lastError(), goingOn);
        return std::nullopt;
    }
    ParsedPreferences parsed = parsePreferences(*text);
    if (!parsed.ok()) {
        std::string where = parsed.problem.line > 0 ? " at line " + std::to_string(parsed.problem.line) : "";
        return setAsideCorrupt("is corrupt" + where + ": " + parsed.problem.message, goingOn);
    }
    return std::move(parsed.values);
}

std::optional<PreferenceValues> PreferenceStore::setAsideCorrupt(const std::string& problem,
                                                                 std::string_view goingOn) {
    std::string aside = storage_->keepAside();
    if (aside.empty()) {
        refuseToSave(problem + " and cannot be kept aside (" + storage_->lastError() + ")", goingOn);
        return std::nullopt;
    }
    log_.error("Preferences file " + storage_->describe() + " " + problem + "; " + std::string(goingOn) +
               " (kept as " + aside + ")");
    return values_;
}

void PreferenceStore::refuseToSave(const std::string& problem, std::string_view goingOn) {
    log_.error("Preferences file " + storage_->describe() + " " + problem + "; " + std::string(goingOn) +
               ", leaving it as it is and saving nothing");
    savingRefused_ = true;
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second;
}

void PreferenceStore::setInt(const std::string& key, int value) {
    if (!isValidPreferenceKey(key)) {
        log_.error("Preference key " + quoteForLog(key) + " is invalid (" + std::string(kPreferenceKeyRule) +
                   "); not stored");
        return;
    }
    values_[key] = value;
    changes_[key] = value;
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::keepHighest(const std::string& key) { keptHighest_.insert(key); }

PreferenceValues PreferenceStore::withChanges(PreferenceValues stored) const {
    for (const auto& [key, value] : changes_) {
        auto [at, added] = stored.emplace(key, value);
        if (!added) at->second = keptHighest_.count(key) ? std::max(at->second, value) : value;
    }
    return stored;
}

// The lock is held from the read to the write, so that no other copy's save falls between them.
void PreferenceStore::save() {
    if (savingRefused_ || changes_.empty()) return;
    if (!storage_->lock()) return saveFailed(storage_->lastError());
    saveUnderLock();
    storage_->unlock();
}

void PreferenceStore::saveUnderLock() {
    std::optional<PreferenceValues> stored = readStored("going on with the values in memory");
    if (!stored) return;  // refused, and said so
    PreferenceValues saved = withChanges(std::move(*stored));
    if (!storage_->write(formatPreferences(saved))) return saveFailed(storage_->lastError());
    values_ = std::move(saved);
    changes_.clear();
    lastSaveFailed_ = false;
}

void PreferenceStore::saveFailed(const std::string& why) {
    if (!lastSaveFailed_) log_.error("Cannot save preferences to " + storage_->describe() + ": " + why);
    lastSaveFailed_ = true;
}

void PreferenceStore::takeInOutsideChanges() {
    std::optional<std::string> text = storage_->read();
    if (!text) return;
    ParsedPreferences parsed = parsePreferences(*text);
    // A store that cannot be read is the next save's to deal with, and say so.
    if (parsed.ok()) values_ = withChanges(std::move(parsed.values));
}

std::vector<std::pair<std::string, int>> PreferenceStore::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace sd
