// The player's own switches (sound, music, vibration, hints seen): kept apart from the
// saved game, so that a prestige reset or a replaced save leaves them as the player set
// them. Each switch is one named boolean with its value before the player chooses.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/event.h"

namespace bh {

// One switch: its name in the settings file and its value until the player sets it.
struct PlayerSwitch {
    std::string_view key;
    bool byDefault;
};

using SwitchValues = std::map<std::string, bool, std::less<>>;

// The device side of the settings.
class SettingsBackend {
public:
    virtual ~SettingsBackend() = default;
    // What the device holds, read once at start; a damaged store reads as empty.
    virtual SwitchValues Load() = 0;
    // Replaces what the device holds with `values` in one step; true once that would
    // survive a kill of the process.
    virtual bool Save(const SwitchValues& values) = 0;
};

// Settings that live as long as the process: a run without a data folder.
class MemorySettingsBackend final : public SettingsBackend {
public:
    SwitchValues Load() override { return saved; }
    bool Save(const SwitchValues& values) override {
        saved = values;
        return true;
    }
    SwitchValues saved;
};

class PlayerSettings {
public:
    explicit PlayerSettings(SettingsBackend& backend);
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // The switch's value: the player's choice, or its default before they chose.
    bool Get(const PlayerSwitch& item) const;
    // Sets it and keeps it on the device at once; raises `changed` when it changed.
    void Set(const PlayerSwitch& item, bool on);

    // Raised after any switch changed.
    Event changed;

private:
    SettingsBackend& backend_;
    SwitchValues values_;
};

}  // namespace bh
