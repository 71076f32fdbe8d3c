// Prestige: the banked prestige level raises every coin credit by one per cent per level.
#pragma once

#include <cstdint>

#include "platform/component.h"

namespace bh {

class PrestigeController : public ComponentOf<PrestigeController> {
public:
    static Published<PrestigeController> Instance;

    int32_t PrestigeLvl = 0;
};

}  // namespace bh
