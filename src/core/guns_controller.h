// Takes the fighter's strike events: each strike shows a pooled hit effect at the striking
// foot or hand; the end of a strike applies the kick hit.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class GameController;

class GunsController : public ComponentOf<GunsController> {
public:
    static constexpr const char* kHitEffectPool = "SoftFightAction2";

    Ref<GameController> gameController;
    Ref<Node> pivot_effect_rightFoot;
    Ref<Node> pivot_effect_leftFoot;
    Ref<Node> pivot_effect_rightHand;
    Ref<Node> pivot_effect_leftHand;

    void AttackRightFoot() { Strike(pivot_effect_rightFoot, Limb::Foot); }
    void AttackLeftFoot() { Strike(pivot_effect_leftFoot, Limb::Foot); }
    void AttackRightHand() { Strike(pivot_effect_rightHand, Limb::Hand); }
    void AttackLeftHand() { Strike(pivot_effect_leftHand, Limb::Hand); }
    void AttackEnd();

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<GunsController>& offers);

private:
    enum class Limb { Foot, Hand };
    // The effect at the limb, and the sound of a kick or a punch landing.
    void Strike(Node* pivot, Limb limb);
};

}  // namespace bh
