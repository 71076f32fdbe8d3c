// Receives the end of every weapon strike from the strike animations and lands the blow.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class WeaponAnimator : public ComponentOf<WeaponAnimator> {
public:
    void EndAttack();
    static void DeclareOffers(OffersOf<WeaponAnimator>& offers);
};

}  // namespace bh
