// The camera: the colour behind everything (the sky), and the scene's fog, which scenery
// washes itself with in proportion to the density.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

struct Atmosphere {
    Color fogColor = Color::Hex(0x808080);
    float fogDensity = 0;
};

class Camera : public ComponentOf<Camera> {
public:
    Color backgroundColor = Color::Hex(0x1E2846);
};

}  // namespace bh
