// One run of the game, whichever front end drives it: the engine on the device's services,
// with the game's scene launched on it.
#pragma once

#include <cstdint>

#include "platform/scene/engine.h"
#include "scene/game_scene.h"

namespace bh {

class GameSession {
public:
    GameSession(DeviceServices device, Log& log, uint64_t seed, GameSceneOptions options = {});
    Engine& engine() { return engine_; }
    // Builds and starts the scene, as a device launch does.
    void Launch();

private:
    Engine engine_;
    GameSceneOptions options_;
};

}  // namespace bh
