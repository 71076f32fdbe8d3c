// An equipment model on the fighter: the name and icon its shop entry shows, and the bonus it
// gives while it is worn, a percentage of one kind.
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace bh {

class EquipContainer : public ComponentOf<EquipContainer> {
public:
    enum class TypeBoost : int32_t { Speed = 0, Dmg = 1, Gold = 2 };

    std::string NameEquip;
    const Sprite* IconEquip = nullptr;  // owned by the scene's art
    float Value = 0;
    TypeBoost CurTypeBoost = TypeBoost::Speed;
};

}  // namespace bh
