// Takes the fighter's strike events: each strike shows a pooled hit effect at the striking
// foot or hand; the end of a strike applies the kick hit.
#pragma once

#include "platform/component.h"

namespace bh {

class GameController;

class GunsController : public ComponentOf<GunsController> {
public:
    static constexpr const char* kHitEffectPool = "SoftFightAction2";

    Ref<GameController> _GameController;
    Ref<Node> pivot_effect_rightFoot;
    Ref<Node> pivot_effect_leftFoot;
    Ref<Node> pivot_effect_rightHand;
    Ref<Node> pivot_effect_leftHand;

    void AttackRightFoot() { ShowHitEffect(pivot_effect_rightFoot); }
    void AttackLeftFoot() { ShowHitEffect(pivot_effect_leftFoot); }
    void AttackRightHand() { ShowHitEffect(pivot_effect_rightHand); }
    void AttackLeftHand() { ShowHitEffect(pivot_effect_leftHand); }
    void AttackEnd();

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<GunsController>& offers);

private:
    void ShowHitEffect(Node* pivot);
};

}  // namespace bh
