#include "platform/store/player_settings.h"

namespace bh {

PlayerSettings::PlayerSettings(SettingsBackend& backend)
    : backend_(backend), values_(backend.Load()) {}

bool PlayerSettings::Get(const PlayerSwitch& item) const {
    auto found = values_.find(item.key);
    return found == values_.end() ? item.byDefault : found->second;
}

void PlayerSettings::Set(const PlayerSwitch& item, bool on) {
    bool was = Get(item);
    values_.insert_or_assign(std::string(item.key), on);
    backend_.Save(values_);
    if (was != on) changed.Raise();
}

}  // namespace bh
