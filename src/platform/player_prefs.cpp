/*
 * Keeps all values in memory, loaded once from the backend, and answers every read from there.
 * Each change goes both into that map and into a pending set, which Save hands to the backend as
 * one batch. Until a save succeeds, reads are ahead of what the backend holds.
 */
#include "platform/player_prefs.h"

#include "platform/log.h"

namespace bh {

bool MemoryPrefsBackend::Commit(const PrefChanges& changes) {
    // Clearing must come first: the written keys were set after the deletion and have to survive
    // it.
    if (changes.deleteAll) saved_.clear();
    for (const auto& [key, value] : changes.written) saved_.insert_or_assign(key, value);
    return true;
}

PlayerPrefs::PlayerPrefs(PrefsBackend& backend, Log& log)
    : backend_(backend), log_(log), values_(backend.Load()) {}

namespace {
template <class T>
const T* Lookup(const PrefMap& values, std::string_view key) {
    auto it = values.find(key);
    // get_if gives null when the stored kind is not T, so a wrong kind and a missing key both lead
    // to the caller's fallback.
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

// A key stored with another kind reads as absent, as on the devices the game came from.
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t fallback) const {
    const int32_t* v = Lookup<int32_t>(values_, key);
    return v ? *v : fallback;
}

float PlayerPrefs::GetFloat(std::string_view key, float fallback) const {
    const float* v = Lookup<float>(values_, key);
    return v ? *v : fallback;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Lookup<std::string>(values_, key);
    return v ? *v : std::string(fallback);
}

bool PlayerPrefs::HasKey(std::string_view key) const { return values_.contains(key); }

void PlayerPrefs::Set(std::string_view key, PrefValue value) {
    // The first map gets a copy because the value is moved into the second.
    values_.insert_or_assign(std::string(key), value);
    pending_.written.insert_or_assign(std::string(key), std::move(value));
}

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PlayerPrefs::DeleteAll() {
    values_.clear();
    // Earlier unsaved writes are dropped, or the next commit would bring the deleted keys back.
    pending_.written.clear();
    pending_.deleteAll = true;
}

bool PlayerPrefs::Save() {
    if (!hasPendingChanges()) return true;
    if (!backend_.Commit(pending_)) {
        log_.Write("PlayerPrefs: save failed; the changes stay pending for the next save");
        return false;
    }
    // Emptied only after a successful commit, so a failed one loses no change.
    pending_ = {};
    return true;
}

}  // namespace bh
