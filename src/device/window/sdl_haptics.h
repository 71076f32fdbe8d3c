// Vibration through SDL's rumble: the first device that can rumble (a gamepad, a phone),
// or silence when there is none.
#pragma once

#include "platform/log.h"
#include "platform/services.h"

struct _SDL_Haptic;

namespace bh {

class SdlHaptics final : public Haptics {
public:
    // Looks for a rumbling device now; finding none is said in one log line.
    explicit SdlHaptics(Log& log);
    ~SdlHaptics() override;
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;

    void LightTap() override;
    void MediumTap() override;

private:
    void Rumble(float strength, unsigned milliseconds);

    bool started_ = false;
    _SDL_Haptic* device_ = nullptr;
};

}  // namespace bh
