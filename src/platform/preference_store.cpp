#include "platform/preference_store.h"

#include "platform/log.h"

namespace bh {

bool MemoryPrefsBackend::Commit(const PrefChanges& changes) {
    if (changes.deleteAll) saved_.clear();
    for (const auto& [key, value] : changes.written) saved_.insert_or_assign(key, value);
    return true;
}

PreferenceStore::PreferenceStore(PrefsBackend& backend, Log& log)
    : backend_(backend), log_(log), values_(backend.Load()) {}

namespace {
template <class T>
const T* Lookup(const PrefMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}
}  // namespace

// A key stored with another kind reads as absent: a value is only read back as the kind
// it was written as, so a changed kind never turns into a wrong number.
int32_t PreferenceStore::ReadInt(std::string_view key, int32_t fallback) const {
    const int32_t* v = Lookup<int32_t>(values_, key);
    return v ? *v : fallback;
}

float PreferenceStore::ReadFloat(std::string_view key, float fallback) const {
    const float* v = Lookup<float>(values_, key);
    return v ? *v : fallback;
}

std::string PreferenceStore::ReadText(std::string_view key, std::string_view fallback) const {
    const std::string* v = Lookup<std::string>(values_, key);
    return v ? *v : std::string(fallback);
}

bool PreferenceStore::Contains(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    values_.insert_or_assign(std::string(key), value);
    pending_.written.insert_or_assign(std::string(key), std::move(value));
}

void PreferenceStore::WriteInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void PreferenceStore::WriteFloat(std::string_view key, float value) {
    Set(key, value);
}
void PreferenceStore::WriteText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PreferenceStore::EraseAll() {
    values_.clear();
    pending_.written.clear();
    pending_.deleteAll = true;
}

bool PreferenceStore::Save() {
    if (!hasPendingChanges()) return true;
    if (!backend_.Commit(pending_)) {
        log_.Write("PreferenceStore: save failed; the changes stay pending for the next save");
        return false;
    }
    pending_ = {};
    return true;
}

}  // namespace bh
