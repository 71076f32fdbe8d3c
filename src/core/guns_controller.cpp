#include "core/guns_controller.h"

#include "common/pool_manager.h"
#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "platform/scene/node.h"

namespace bh {

void GunsController::Strike(Node* pivot, Limb limb) {
    Node* effect = PoolManager::GetObject(kHitEffectPool);
    if (effect && pivot) effect->SetWorldPosition(pivot->WorldPosition());
    SoundController::Request(limb == Limb::Foot ? SoundController::SoundType::Hit
                                                : SoundController::SoundType::Punch);
}

void GunsController::DeclareOffers(OffersOf<GunsController>& offers) {
    offers.Named("GunsController")
        .Operation("AttackRightFoot", &GunsController::AttackRightFoot)
        .Operation("AttackLeftFoot", &GunsController::AttackLeftFoot)
        .Operation("AttackRightHand", &GunsController::AttackRightHand)
        .Operation("AttackLeftHand", &GunsController::AttackLeftHand)
        .Operation("AttackEnd", &GunsController::AttackEnd);
}

void GunsController::AttackEnd() {
    gameController->enemyController->TakeDamage();
}

}  // namespace bh
