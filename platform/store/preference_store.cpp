#include "platform/store/preference_store.h"

namespace sd {

PreferenceStore::PreferenceStore(std::unique_ptr<PreferenceStorage> storage, Log& log)
    : storage_(std::move(storage)), log_(log) {
    load();
}

void PreferenceStore::load() {
    std::optional<std::string> text = storage_->read();
    if (!text) {
        if (!storage_->lastError().empty()) setAsideUnreadable("cannot be read: " + storage_->lastError());
        return;
    }
    ParsedPreferences parsed = parsePreferences(*text);
    if (!parsed.ok()) {
        std::string where = parsed.problem.line > 0 ? " at line " + std::to_string(parsed.problem.line) : "";
        setAsideUnreadable("is corrupt" + where + ": " + parsed.problem.message);
        return;
    }
    values_ = std::move(parsed.values);
}

void PreferenceStore::setAsideUnreadable(const std::string& problem) {
    std::string name = storage_->describe();
    std::string aside = storage_->keepAside();
    std::string kept =
        aside.empty() ? "it could not be kept aside: " + storage_->lastError() : "kept as " + aside;
    log_.error("Preferences file " + name + " " + problem + "; starting from defaults (" + kept + ")");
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
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.count(key) > 0; }

void PreferenceStore::deleteAll() { values_.clear(); }

void PreferenceStore::save() {
    if (storage_->write(formatPreferences(values_))) {
        lastSaveFailed_ = false;
        return;
    }
    if (!lastSaveFailed_) {
        log_.error("Cannot save preferences to " + storage_->describe() + ": " + storage_->lastError());
    }
    lastSaveFailed_ = true;
}

std::vector<std::pair<std::string, int>> PreferenceStore::entries() const {
    return {values_.begin(), values_.end()};
}

}  // namespace sd
