// A weapon model on the fighter: its kind, which picks its strike and its booster, and the
// name its shop entry shows. The model is shown while its weapon is equipped.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace bh {

class WeaponData : public ComponentOf<WeaponData> {
public:
    enum class WeaponType : int32_t { Sword = 0, Hammer = 1, Spear = 2 };

    WeaponType CurType = WeaponType::Sword;
    std::string NameWeapon;
};

}  // namespace bh
