// Turns its object with the device's attitude and, for developers, writes the gyroscope's
// reading, the object's rotation and the frame rate on the debug line and in the log.
#pragma once

#include <string>

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class GyroscopeController : public ComponentOf<GyroscopeController> {
public:
    // Euler 90°, 90°, 0°: how the object lies before the gyroscope says otherwise.
    static constexpr Quat kStartRotation{0.5f, 0.5f, -0.5f, 0.5f};

    Quat startRot;  // the correction applied to the device's attitude
    // The object's orientation in space; the flat scene draws no turn out of its plane.
    Quat rotation;

    void OnStart() override;
    void OnFrame() override;

    // "(x, y, z, w)", each with one decimal.
    static std::string QuatText(Quat q);
};

}  // namespace bh
