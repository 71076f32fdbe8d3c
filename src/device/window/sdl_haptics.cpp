#include "device/window/sdl_haptics.h"

#include <SDL.h>

#include <string>

namespace bh {

SdlHaptics::SdlHaptics(Log& log) {
    started_ = SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK) == 0;
    for (int i = 0; started_ && !device_ && i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
            SDL_HapticRumbleInit(haptic) == 0) {
            device_ = haptic;
            log.Info(std::string("Vibration: rumbling through '") + SDL_HapticName(i) + "'");
        } else if (haptic) {
            SDL_HapticClose(haptic);
        }
    }
    if (!device_) log.Info("Vibration: no device here can rumble; taps are felt nowhere");
}

SdlHaptics::~SdlHaptics() {
    if (device_) SDL_HapticClose(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_JOYSTICK);
}

void SdlHaptics::Rumble(float strength, unsigned milliseconds) {
    if (device_) SDL_HapticRumblePlay(device_, strength, milliseconds);
}

void SdlHaptics::LightTap() {
    Rumble(0.35f, 40);
}
void SdlHaptics::MediumTap() {
    Rumble(0.7f, 90);
}

}  // namespace bh
