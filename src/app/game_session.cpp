/*
 * Keeps the scene options from construction until Launch builds with them.
 */
#include "app/game_session.h"

#include "common/class_wide_state.h"

namespace bh {

GameSession::GameSession(DeviceServices device, Log& log, uint64_t seed, GameSceneOptions options)
    : engine_(std::move(device), log, seed), options_(options) {}

void GameSession::Launch() {
    // Statics outlive a session, so this must precede building the scene.
    ResetClassWideState();
    engine_.Launch([this](Scene& scene) { BuildGameScene(scene, options_); });
}

}  // namespace bh
