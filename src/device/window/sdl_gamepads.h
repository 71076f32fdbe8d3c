// Game controllers through SDL's controller layer, plugged in before the start or at any
// time after: each one's buttons reach the game as the pad's, whichever of them is pressed.
#pragma once

#include <map>
#include <optional>

#include "platform/log.h"
#include "platform/ui/input.h"

struct _SDL_GameController;
union SDL_Event;

namespace bh {

class SdlGamepads {
public:
    explicit SdlGamepads(Log* log = nullptr);
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    // Takes a controller's event (plugged in, pulled out, a button); false for any other.
    bool Handle(const SDL_Event& event, Input& input);
    int connected() const { return int(open_.size()); }

private:
    void Open(int device_index);
    void Close(int instance_id);

    Log* log_;
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by the joystick's instance id
};

// The game's name for an SDL controller button; none for a button the game does not read.
std::optional<PadButton> PadButtonOf(int sdl_button);

}  // namespace bh
