// The player's own switches (sound, music, vibration, hints seen) and choices (how numbers
// read): kept apart from the saved game, so that a prestige reset or a replaced save leaves
// them as the player set them. Each switch is one named boolean, each choice one named
// value of a few, with its value before the player chooses.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "platform/scene/event.h"

namespace bh {

// One switch: its name in the settings file and its value until the player sets it.
struct PlayerSwitch {
    std::string_view key;
    bool byDefault;
};

// One choice among `names`, kept by name so that a reordered list reads the same.
struct PlayerChoice {
    std::string_view key;
    std::span<const std::string_view> names;
    int byDefault;
};

// A switch's value, or the name of a choice's.
using SettingValue = std::variant<bool, std::string>;
using SwitchValues = std::map<std::string, SettingValue, std::less<>>;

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
    // The position of the choice in its names; its default for a name it does not know.
    int Get(const PlayerChoice& item) const;
    // Sets it to the position `index` of its names, as a switch is set.
    void Set(const PlayerChoice& item, int index);

    // Raised after any switch changed.
    Event changed;

private:
    void Keep(std::string_view key, SettingValue value);

    SettingsBackend& backend_;
    SwitchValues values_;
};

}  // namespace bh
