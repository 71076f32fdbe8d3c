// A whole number an owner keeps in the store under a key of its own and writes again at
// every save, or more often: the key's text is made once, and a write of the value the key
// already holds is known to change nothing without looking the key up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/store/preference_store.h"

namespace bh {

class KeptInt {
public:
    KeptInt() = default;
    // A copy names the same key and finds its value anew.
    KeptInt(const KeptInt& other) : key_(other.key_) {}
    KeptInt& operator=(const KeptInt& other) {
        Rename(other.key_);
        return *this;
    }

    const std::string& key() const { return key_; }
    // Keys it under `key` from now on.
    void Rename(std::string key) {
        key_ = std::move(key);
        held_ = nullptr;
    }
    void Write(PreferenceStore& prefs, int32_t value) {
        if (held_ && erasures_ == prefs.erasures() && *held_ == PrefValue(value)) return;
        prefs.WriteInt(key_, value);
        held_ = prefs.Held(key_);
        erasures_ = prefs.erasures();
    }

private:
    std::string key_;
    const PrefValue* held_ = nullptr;  // where the key's value was after the last write
    uint64_t erasures_ = 0;            // the store's deletes of all by then
};

}  // namespace bh
