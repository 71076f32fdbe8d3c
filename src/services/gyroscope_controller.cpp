#include "services/gyroscope_controller.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/ui_controller.h"
#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {

// One decimal of the number as it reads (its seven significant digits), halves away from
// zero, as a person writes it; a zero never carries a sign.
std::string OneDecimal(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char text[64];
    // Going through seven-digit text removes float noise before rounding. 0.35f is stored slightly
    // below 0.35 and would round to 0.3; read back from the text it gives 3.5, then 4, then 0.4.
    std::snprintf(text, sizeof text, "%.6e", double(value));
    double rounded = std::round(std::strtod(text, nullptr) * 10) / 10;
    // Negative zero equals zero, so -0.04 prints as "0.0" and not "-0.0".
    if (rounded == 0) rounded = 0;
    std::snprintf(text, sizeof text, "%.1f", rounded);
    return text;
}

}  // namespace

std::string GyroscopeController::QuatText(Quat q) {
    return "(" + OneDecimal(q.x) + ", " + OneDecimal(q.y) + ", " + OneDecimal(q.z) + ", " +
           OneDecimal(q.w) + ")";
}

void GyroscopeController::OnStart() {
    engine().input().gyroEnabled = true;
    rotation = kStartRotation;
    // Half a turn about the z axis.
    startRot = {0, 0, 1, 0};
}

void GyroscopeController::OnFrame() {
    const Input& input = engine().input();
    engine().log().Debug(input.hasGyroscope() ? "True" : "False");
    if (!input.hasGyroscope()) return;
    rotation = input.gyroAttitude() * startRot;

    float real = engine().time().wholeRealDelta;
    int fps = real > 0 ? int(std::fmin(1 / real, 1e9f)) : 0;
    std::string attitude = QuatText(input.gyroAttitude());
    std::string turned = QuatText(rotation);
    if (UiController::debugText)
        UiController::debugText->text = "\n Gyroscope: " + attitude +
                                        " \n curRotatation: " + turned +
                                        "\n fps: " + std::to_string(fps);
    engine().log().Debug("Gyroscope: " + attitude + " curRotatation: " + turned +
                         " fps: " + std::to_string(fps));
}

}  // namespace bh
