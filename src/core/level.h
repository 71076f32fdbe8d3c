// One environment: its fog and sky colour and its fog density.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class Level : public ComponentOf<Level> {
public:
    Color EnvColor = Color::Hex(0x808080);
    float DensityFog = 0.02f;
};

}  // namespace bh
