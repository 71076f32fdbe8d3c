// The preference store: int, float and text values by key. Reads and writes work on memory;
// an explicit save commits everything changed since the last one to the device in one step.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace bh {

class Log;

using PrefValue = std::variant<int32_t, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// "an int", "a float" or "a text", as log lines name a value's kind.
const char* KindName(const PrefValue& value);
// A value as log lines quote it.
std::string ValueText(const PrefValue& value);

// What a save hands to the device: the keys written since the last save with their values,
// and whether everything was deleted first.
struct PrefChanges {
    bool deleteAll = false;
    PrefMap written;
};

// The device side of the store.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    // Everything the device holds, read once at start.
    virtual PrefMap Load() = 0;
    // Applies the changes atomically; true once they would survive a kill of the process.
    virtual bool Commit(const PrefChanges& changes) = 0;
    // What the device holds now.
    virtual PrefMap ReadSaved() = 0;
    // The game is leaving for now (a pause, a quit) with everything saved: the moment to put
    // the saves in their most lasting form and keep a copy.
    virtual void Settle() {}

    // What the player is told of how the save was found at the start, in words (a copy
    // restored, values lost, progress that cannot be kept); empty when all was well.
    const std::string& notice() const { return notice_; }
    void AddNotice(std::string_view text) {
        if (!notice_.empty() && !text.empty()) notice_ += ' ';
        notice_ += text;
    }

private:
    std::string notice_;
};

// A device that keeps nothing beyond the process: a run without a data folder.
class MemoryPrefsBackend final : public PrefsBackend {
public:
    PrefMap Load() override { return saved_; }
    bool Commit(const PrefChanges& changes) override;
    PrefMap ReadSaved() override { return saved_; }
    // How many commits reached it.
    size_t commits() const { return commits_; }

private:
    PrefMap saved_;
    size_t commits_ = 0;
};

// A data folder the game can read but not write (read-only, full, unusable): the game plays
// from what the device held at start, and no save reaches it.
class UnkeptPrefsBackend final : public PrefsBackend {
public:
    explicit UnkeptPrefsBackend(PrefMap onDevice = {}) : onDevice_(std::move(onDevice)) {}
    PrefMap Load() override { return onDevice_; }
    bool Commit(const PrefChanges&) override { return false; }
    PrefMap ReadSaved() override { return onDevice_; }

private:
    PrefMap onDevice_;
};

class PreferenceStore {
public:
    PreferenceStore(PrefsBackend& backend, Log& log);

    // A key stored with another kind reads as the fallback, with one log line.
    int32_t ReadInt(std::string_view key, int32_t fallback = 0) const;
    float ReadFloat(std::string_view key, float fallback = 0) const;
    std::string ReadText(std::string_view key, std::string_view fallback = "") const;
    bool Contains(std::string_view key) const;

    void WriteInt(std::string_view key, int32_t value);
    void WriteFloat(std::string_view key, float value);
    void WriteText(std::string_view key, std::string_view value);
    void EraseAll();
    // Commits every change since the last save, after the game's writer (SetStateWriter)
    // has written all of its current state, so that every save is one moment of the whole
    // game (but for the commit of a delete all, which holds only what was written after
    // it). A failed commit keeps the changes pending for the next save. Inside a pass, or
    // from inside the writer, it returns true and the commit waits for the end of the pass.
    bool Save();
    // After a save when the game leaves for now: the device settles what it holds, once
    // every change has reached it.
    void Settle() {
        if (!sealed_ && !hasPendingChanges()) backend_.Settle();
    }
    // What writes the whole game's state into the store before each commit.
    void SetStateWriter(std::function<void()> write) { writeState_ = std::move(write); }
    // Until Unseal, writes, deletes and saves do nothing: a scene that is about to be loaded
    // again must not write its old state into the store its successor starts from.
    void Seal() { sealed_ = true; }
    void Unseal() { sealed_ = false; }

    // The explicit saves made while a pass is open become one commit when the last open
    // pass closes, so that a notification every owner saves on (pause, focus, quit) reaches
    // the device as one moment.
    class Pass {
    public:
        explicit Pass(PreferenceStore& store) : store_(store) { ++store_.openPasses_; }
        ~Pass() { store_.ClosePass(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        PreferenceStore& store_;
    };

    const PrefMap& values() const { return values_; }
    // The value `key` holds in memory, or null. It stays where it is until a delete of all
    // (erasures() counts them), so a writer of one key at every save can compare its value
    // there instead of looking the key up.
    const PrefValue* Held(std::string_view key) const;
    uint64_t erasures() const { return erasures_; }
    bool hasPendingChanges() const { return pending_.deleteAll || !pending_.written.empty(); }

private:
    void Set(std::string_view key, PrefValue value);
    template <class T>
    T Read(std::string_view key, T fallback) const;
    bool Commit();
    void ClosePass();

    PrefsBackend& backend_;
    Log& log_;
    PrefMap values_;
    PrefChanges pending_;
    std::function<void()> writeState_;
    int openPasses_ = 0;
    bool writingState_ = false;
    bool saveRequested_ = false;
    bool sealed_ = false;
    uint64_t erasures_ = 0;
};

}  // namespace bh
