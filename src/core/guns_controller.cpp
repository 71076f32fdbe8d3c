#include "core/guns_controller.h"

#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "platform/node.h"
#include "services/pool_manager.h"

namespace bh {

void GunsController::ShowHitEffect(Node* pivot) {
    Node* effect = PoolManager::GetObject(kHitEffectPool);
    if (effect && pivot) effect->SetWorldPosition(pivot->WorldPosition());
}

void GunsController::AttackEnd() { _GameController->_EnemyController->TakeDamage(); }

}  // namespace bh
