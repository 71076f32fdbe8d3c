// The authored data of one kick.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace bh {

struct UpgradeData {
    enum class TypeUpgrade { kick = 0 };
    int id = 0;
    std::string name_upgrade;
    std::string key_for_locale;
    const Sprite* icon = nullptr;
    TypeUpgrade curTypeUpgrade = TypeUpgrade::kick;
};

}  // namespace bh
