// The scenery of the fight screen's environments, painted once into three layers: the far
// layer (sky and back scenery), the middle one, and the near ground the figures stand on.
#pragma once

#include "scene/shape_recorder.h"

namespace bh {

// The fight zone of the reference frame and the line the figures stand on.
inline constexpr Rect kFightZone{0, 250, 720, 680};
inline constexpr float kGroundY = 860;

struct SceneryLayers {
    ShapeRecorder far, mid, near;
};

struct EnvironmentLook {
    const char* name;
    Color sky;         // the camera's background and the fog
    float fogDensity;  // 0.01 .. 0.05
    void (*paint)(SceneryLayers& layers);
};

// Environments 0 dojo, 1 bamboo forest, 2 snowy pass, 3 volcano; others wrap round.
const EnvironmentLook& EnvironmentLookAt(int index);

}  // namespace bh
