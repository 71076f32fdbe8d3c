#include "app/game_session.h"

#include "scene/showcase_scene.h"

namespace bh {

GameSession::GameSession(DeviceServices device, Log& log, uint64_t seed)
    : engine_(std::move(device), log, seed) {}

void GameSession::Launch() { engine_.Launch(BuildShowcaseScene); }

}  // namespace bh
