#include "platform/store/preference_store.h"

#include "platform/locale/float_text.h"
#include "platform/log.h"

namespace bh {

bool MemoryPrefsBackend::Commit(const PrefChanges& changes) {
    if (changes.deleteAll) saved_.clear();
    for (const auto& [key, value] : changes.written) saved_.insert_or_assign(key, value);
    ++commits_;
    return true;
}

const char* KindName(const PrefValue& value) {
    static constexpr const char* kNames[] = {"an int", "a float", "a text"};
    return kNames[value.index()];
}

std::string ValueText(const PrefValue& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) return std::to_string(*i);
    if (const auto* f = std::get_if<float>(&value)) return FloatText(*f);
    return "'" + std::get<std::string>(value) + "'";
}

PreferenceStore::PreferenceStore(PrefsBackend& backend, Log& log)
    : backend_(backend), log_(log), values_(backend.Load()) {}

// A value is only read back as the kind it was written as, so that a changed kind never
// turns into a wrong number; it reads as the fallback, and the log says so.
template <class T>
T PreferenceStore::Read(std::string_view key, T fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second)) return *value;
    log_.Warning("Preferences: '" + std::string(key) + "' holds " + KindName(it->second) +
                 ", not " + KindName(PrefValue(fallback)) + "; reading the default " +
                 ValueText(PrefValue(fallback)));
    return fallback;
}

int32_t PreferenceStore::ReadInt(std::string_view key, int32_t fallback) const {
    return Read<int32_t>(key, fallback);
}

float PreferenceStore::ReadFloat(std::string_view key, float fallback) const {
    return Read<float>(key, fallback);
}

std::string PreferenceStore::ReadText(std::string_view key, std::string_view fallback) const {
    return Read<std::string>(key, std::string(fallback));
}

const PrefValue* PreferenceStore::Held(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool PreferenceStore::Contains(std::string_view key) const {
    return values_.contains(key);
}

void PreferenceStore::Set(std::string_view key, PrefValue value) {
    if (sealed_) return;
    // A pending key holds the same value in memory and in the changes, and any other key
    // the device holds already: an unchanged value needs no write. Every save writes the
    // whole game, so this keeps a save to the rows that changed.
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    if (it != values_.end())
        it->second = value;
    else
        it = values_.emplace(std::string(key), value).first;
    // A key already pending takes the value in place; only a new one is copied.
    if (auto pending = pending_.written.find(key); pending != pending_.written.end())
        pending->second = std::move(value);
    else
        pending_.written.emplace(it->first, std::move(value));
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
    if (sealed_) return;
    values_.clear();
    ++erasures_;
    pending_.written.clear();
    pending_.deleteAll = true;
}

bool PreferenceStore::Save() {
    if (sealed_ || writingState_) return true;
    if (openPasses_ > 0) {
        saveRequested_ = true;
        return true;
    }
    return Commit();
}

// The device reports its own failures, once for each run of failed saves.
bool PreferenceStore::Commit() {
    // After a delete all the store starts a new game: the state in memory is the old
    // one's, and only what was written since goes with the delete.
    if (writeState_ && !pending_.deleteAll) {
        writingState_ = true;
        writeState_();
        writingState_ = false;
    }
    if (!hasPendingChanges()) return true;
    if (!backend_.Commit(pending_)) return false;
    pending_ = {};
    return true;
}

void PreferenceStore::ClosePass() {
    if (--openPasses_ > 0 || !saveRequested_) return;
    saveRequested_ = false;
    Commit();
}

}  // namespace bh
