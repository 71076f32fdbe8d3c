#include "app/sim_stats.h"

#include "common/pool_manager.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"

namespace bh {

namespace {

// Shown and hidden copies count alike. A part gets its ferula in PoolManager::Initialize, and one
// without a template gets none.
size_t PooledCopies() {
    size_t copies = 0;
    for (const PoolPart& part : PoolManager::pools)
        if (part.ferula) copies += part.ferula->objects.size();
    return copies;
}

}  // namespace

nlohmann::ordered_json StatsJson(Engine& engine) {
    return {{"stats",
             {{"nodes", engine.scene().NodeCount()},
              {"components", engine.scene().componentCount()},
              {"routines", engine.scheduler().routineCount()},
              {"tweens", engine.tweens().count()},
              {"delayedCalls", engine.scheduler().delayedCallCount()},
              // The game's one multicast event.
              {"subscribers", GameController::OnRefreshMoneyReceived.handlerCount()},
              {"pooledCopies", PooledCopies()},
              {"logLines", engine.log().heldCount()}}}};
}

}  // namespace bh
