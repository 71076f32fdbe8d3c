// Takes the fighter's strike events: each strike shows a pooled hit effect at the striking
// foot or hand; the end of a strike applies the kick hit.
#pragma once

#include "platform/component.h"

namespace bh {

class GameController;

class GunsController : public ComponentOf<GunsController> {
public:
    static constexpr const char* kHitEffectPool = "SoftFightAction2";

    GameController* _GameController = nullptr;
    Node* pivot_effect_rightFoot = nullptr;
    Node* pivot_effect_leftFoot = nullptr;
    Node* pivot_effect_rightHand = nullptr;
    Node* pivot_effect_leftHand = nullptr;

    void AttackRightFoot() { ShowHitEffect(pivot_effect_rightFoot); }
    void AttackLeftFoot() { ShowHitEffect(pivot_effect_leftFoot); }
    void AttackRightHand() { ShowHitEffect(pivot_effect_rightHand); }
    void AttackLeftHand() { ShowHitEffect(pivot_effect_leftHand); }
    void AttackEnd();

    void RemapReferences(const ReferenceMap& map) override {
        map.Remap(_GameController);
        map.Remap(pivot_effect_rightFoot);
        map.Remap(pivot_effect_leftFoot);
        map.Remap(pivot_effect_rightHand);
        map.Remap(pivot_effect_leftHand);
    }

private:
    void ShowHitEffect(Node* pivot);
};

}  // namespace bh
