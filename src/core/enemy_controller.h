// The enemy the fighter is hitting: which model shows, its hit points, how hits and death
// look, the dissolve with which a dead enemy goes and the next one comes, the kill reward
// and the enemy level that makes every next enemy tougher and richer.
#pragma once

#include <cstdint>
#include <vector>

#include "core/enemy_data.h"
#include "core/fight_feedback.h"
#include "platform/motion/routine.h"

namespace bh {

class UiController;

class EnemyController : public ComponentOf<EnemyController> {
public:
    static constexpr const char* kDissolveProperty = "_DissolveAmount";

    static Published<EnemyController> Instance;
    static int32_t LvlEnemy;

    std::vector<Ref<EnemyData>> AllEnemy;
    int CurIdEnemy = 0;
    Ref<UiController> uiController;
    double maxHp = 100;
    double curHp = 0;
    bool isDie = false;
    bool isRespawn = false;
    float timerDissolve = 0;
    Ref<Node> CoinEffect;

    // One kick hit, with the equipment bonus.
    void TakeDamage();
    // A hit of exactly this much (a weapon strike).
    void TakeDamage(double _dmg);
    double GetHpEnemy() const;
    // The hit points and level texts drawn again as they stand.
    void RefreshHpLabels() { ShowHpLabels(curHp, maxHp); }
    EnemyData& Current() const { return *AllEnemy[size_t(CurIdEnemy)]; }
    ClipPlayer* CurrentAnimator() const { return Current().animator; }

    void InitEnemy();
    void SubDamage(double _dmg, FightFeedback::HitKind kind);
    void DieEnemy();
    void DeactiveEnemy();
    void AddEnemyLvl();
    void EndAnim();
    // The hit points start from 2 × level in 32 bits, so a level from 2^30 up has none.
    static constexpr int32_t kHighestLevel = (1 << 30) - 1;
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;
    void OnFixedStep() override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<EnemyController>& offers);
    void WriteState(StateWriter& out) const;

private:
    Routine UiRefreshHp();
    void SetDissolve(float value);
    void ShowHpLabels(double first, double second);
};

}  // namespace bh
