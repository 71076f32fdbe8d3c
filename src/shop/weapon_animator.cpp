/*
 * Passes the EndAttack call of the strike animations on to WeaponController, and drops it while
 * none is published.
 */
#include "shop/weapon_animator.h"

#include "shop/weapon_controller.h"

namespace bh {

void WeaponAnimator::DeclareOffers(OffersOf<WeaponAnimator>& offers) {
    offers.Named("WeaponAnimator").Operation("EndAttack", &WeaponAnimator::EndAttack);
}

void WeaponAnimator::EndAttack() {
    if (WeaponController::Instance) WeaponController::Instance->AttackEndAnim();
}

}  // namespace bh
