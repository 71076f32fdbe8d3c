// The heart of the game: the two currencies and the damage per hit, the automatic attack
// on its one-second timer, and the tap multiplier that speeds the kicks up.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/motion/clip_player.h"
#include "platform/motion/routine.h"
#include "platform/scene/bound_value.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace bh {

class EnemyController;

class GameController : public ComponentOf<GameController> {
public:
    static constexpr float MAX_MULT = 1.0f;
    static constexpr float TIME_ON_TAP = 0.1f;
    static constexpr float TIMER_MULT = 0.3f;
    static constexpr float TIME_TO_CONTINUE_TIMER = 0.5f;
    static constexpr float kMinMult = 0.7f;
    static constexpr float kMaxMult = 1.5f;

    // Class-wide: they outlive a reload of the scene; the next start loads them again.
    static Published<GameController> Instance;
    static double curMoney;
    static int32_t curDiamond;
    static double curDamagePerSec;
    static bool CanAttack;
    static float normalPlayAnimSpeed;
    static Event OnRefreshMoneyReceived;
    // The banked prestige level every coin credit is multiplied by, bound by its owner.
    static BoundValue<int32_t> bankedPrestigeLvl;

    // Scene references.
    Ref<EnemyController> enemyController;
    Ref<ClipPlayer> GunsAnimator;
    Ref<ClipPlayer> GunsAnimatorSecond;

    float curTimerAttack = 0;
    float maxTimerAttack = 1.0f;
    float _currentMult = 0;
    bool _reachedMaxMult = false;
    float EquipDmgAdditionalCoefficient = 1.0f;
    float EquipGoldAdditionalCoefficient = 1.0f;
    float EquipSpeedAdditionalCoefficient = 1.0f;
    std::vector<int> allOpenedKickId;

    // The currency operations. None checks affordability: the callers do.
    static void AddMoney(double _count);
    static void SubtractMoney(double _count);
    static void AddDiamond(int32_t _count);
    static void SubtractDiamond(int32_t _count);
    static void RefreshAllUi();

    // The damage of one kick hit: the damage per hit with the equipment bonus.
    double HitDamage() const;

    void Attack();
    void AddTime();
    void DisableReachedMaxMult();
    void AttackCooldown();
    void SetDamage();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;
    void OnFrame() override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<GameController>& offers);
    void WriteState(StateWriter& out) const;

private:
    Routine MultiplierDecay();
    void SetFighterSpeed(float speed);

    // The fighter's animators' attack speed, set every frame.
    ClipPlayer::ParameterId speedAttack_ = 0, speedAttackSecond_ = 0;
};

}  // namespace bh
