#include "device/window/sdl_gamepads.h"

#include <SDL.h>

#include <string>

namespace bh {

std::optional<PadButton> PadButtonOf(int sdl_button) {
    switch (sdl_button) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        default:
            return std::nullopt;
    }
}

SdlGamepads::SdlGamepads(Log* log) : log_(log) {
    // The controllers already plugged in arrive as "added" events of their own.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_ && log_)
        log_->Warning(std::string("Game controllers: none can be used: ") + SDL_GetError());
}

SdlGamepads::~SdlGamepads() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepads::Open(int device_index) {
    if (!SDL_IsGameController(device_index)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) {
        if (log_) log_->Warning(std::string("Game controller: cannot open: ") + SDL_GetError());
        return;
    }
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (!open_.emplace(id, pad).second) {
        SDL_GameControllerClose(pad);  // one we have open already
        return;
    }
    if (log_) {
        const char* name = SDL_GameControllerName(pad);
        log_->Info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    }
}

void SdlGamepads::Close(int instance_id) {
    auto found = open_.find(instance_id);
    if (found == open_.end()) return;
    SDL_GameControllerClose(found->second);
    open_.erase(found);
    if (log_) log_->Info("Game controller disconnected");
}

bool SdlGamepads::Handle(const SDL_Event& e, Input& input) {
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            Open(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (auto button = PadButtonOf(e.cbutton.button)) input.PressPad(*button);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace bh
