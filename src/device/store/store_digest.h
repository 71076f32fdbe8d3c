// A store's check of its own rows: each commit leaves, in a row of the store's own, a short
// check of every other row it leaves, so that a value changed behind the game's back (one
// flipped bit of a digit) is told from the value saved, and the rows that still match are
// known to be whole. A store without the row (written by an older game) is read unchecked.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/store/preference_store.h"

namespace bh::sqlite {

// The row of the digest; like every row of the store's own, older games keep it as it is.
inline constexpr const char* kDigestKey = "#digest";

// The check of one row as it is stored: its key, its kind, the storage SQLite gives its value
// (SQLITE_INTEGER and the number, or another with its bytes).
uint32_t RowCheck(std::string_view key, int64_t kind, int storage, int64_t number,
                  std::string_view bytes);
// The check of the row the game writes for `value` under `key`.
uint32_t RowCheck(std::string_view key, const PrefValue& value);

// Each row's check, by key.
using RowChecks = std::map<std::string, uint32_t, std::less<>>;

// The digest's text for the rows whose checks are `checks`, left by save number `saves`.
std::string DigestText(int64_t saves, const RowChecks& checks);

// Whether `text` is a digest's: a digest under another key is one whose key was damaged.
bool IsDigestText(std::string_view text);

// What the digest says of the rows read.
struct DigestVerdict {
    enum class State {
        Unchecked,  // no digest: a store an older game wrote
        Whole,      // every row matches
        Stale,      // an older game saved since the digest was left
        Damaged,    // rows differ from it, are missing, or it cannot be read
    };
    State state = State::Unchecked;
    std::set<std::string, std::less<>> unmatched;  // rows that differ from their check
    size_t missing = 0;                            // checks no row matches
    bool unreadable = false;                       // the digest itself cannot be read

    // Whether the row under `key` can be taken as it reads: it matches its check, or there
    // is no readable check to hold it against.
    bool Whole(std::string_view key) const { return !unmatched.contains(key); }
    // In a few words, for a log line.
    std::string Describe() const;
};

// The first few of `keys`, each cut short and made printable, for a log line.
std::string KeyList(const std::set<std::string, std::less<>>& keys);

// Holds the rows' checks against the digest read with them (`digest`: its text, or nothing;
// `unreadable`: the row is there but holds no text); `saves` is what the rows count.
DigestVerdict Verify(const RowChecks& checks, const std::optional<std::string>& digest,
                     bool unreadable, int64_t saves);

}  // namespace bh::sqlite
