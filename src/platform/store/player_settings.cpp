#include "platform/store/player_settings.h"

#include <algorithm>

namespace bh {

PlayerSettings::PlayerSettings(SettingsBackend& backend)
    : backend_(backend), values_(backend.Load()) {}

bool PlayerSettings::Get(const PlayerSwitch& item) const {
    auto found = values_.find(item.key);
    const bool* on = found == values_.end() ? nullptr : std::get_if<bool>(&found->second);
    return on ? *on : item.byDefault;
}

void PlayerSettings::Set(const PlayerSwitch& item, bool on) {
    bool was = Get(item);
    Keep(item.key, on);
    if (was != on) changed.Raise();
}

int PlayerSettings::Get(const PlayerChoice& item) const {
    auto found = values_.find(item.key);
    const std::string* name =
        found == values_.end() ? nullptr : std::get_if<std::string>(&found->second);
    if (!name) return item.byDefault;
    auto at = std::find(item.names.begin(), item.names.end(), *name);
    return at == item.names.end() ? item.byDefault : int(at - item.names.begin());
}

void PlayerSettings::Set(const PlayerChoice& item, int index) {
    if (index < 0 || size_t(index) >= item.names.size()) return;
    int was = Get(item);
    Keep(item.key, std::string(item.names[size_t(index)]));
    if (was != index) changed.Raise();
}

void PlayerSettings::Keep(std::string_view key, SettingValue value) {
    values_.insert_or_assign(std::string(key), std::move(value));
    backend_.Save(values_);
}

}  // namespace bh
