// The one place the game asks for sound effects, by kind. The fight's own sounds come from
// the scene; these requests are accepted and play nothing.
#pragma once

#include <cstdint>

#include "platform/component.h"

namespace bh {

class SoundController : public ComponentOf<SoundController> {
public:
    enum class SoundType : int32_t {
        Hit = 0,
        EnemyDeadHuman = 1,
        EnemyDeadCreature = 2,
        UiCoinGet = 3,
        UiDiamondGet = 4,
        Upgrade = 5,
        Buy = 6,
        UClick = 7,
        Equip = 8,
    };

    static Published<SoundController> Instance;

    void PlaySound(SoundType /*_type*/) {}
};

}  // namespace bh
