#include "core/enemy_controller.h"

#include <string>

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "common/statistics.h"
#include "core/bonuses.h"
#include "core/fight_feedback.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "core/vibration.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<EnemyController> EnemyController::Instance;
int32_t EnemyController::LvlEnemy = 1;

namespace {
const ClassWideFields kClassWide{EnemyController::Instance, EnemyController::LvlEnemy};
}  // namespace

void EnemyController::DeclareOffers(OffersOf<EnemyController>& offers) {
    // TakeDamage is offered twice under one name: the plain form is a kick, the form with a number
    // a weapon strike.
    offers.Named("EnemyController")
        .Operation("TakeDamage", &EnemyController::TakeDamage)
        .NumberOperation("TakeDamage", &EnemyController::TakeDamage)
        .Operation("LoadPrefs", &EnemyController::LoadPrefs)
        .Saves(&EnemyController::WritePrefs)
        .State(&EnemyController::WriteState);
}

void EnemyController::WriteState(StateWriter& out) const {
    out.Object("enemy", [&] {
        out.Write("level", LvlEnemy);
        out.Write("hp", curHp);
        out.Write("maxHp", maxHp);
        out.Write("dying", isDie);
        out.Write("present", isRespawn);
        out.Write("dissolve", timerDissolve);
        out.Write("model", CurIdEnemy);
    });
}

void EnemyController::TakeDamage() {
    const double hit = GameController::Instance->HitDamage();
    Statistics::Best(Statistics::Stat::BestKickDamage, hit);
    SubDamage(hit, FightFeedback::HitKind::Kick);
}

void EnemyController::TakeDamage(double _dmg) {
    SubDamage(_dmg, FightFeedback::HitKind::WeaponStrike);
}

double EnemyController::GetHpEnemy() const {
    // In floating point: twice the highest level is past the largest int.
    float doubled = static_cast<float>(2.0 * LvlEnemy);
    // Level 1 gives about 3.8 hit points, level 10 about 313.
    return static_cast<double>(FloatPow(FloatPow(doubled, 1.37f), 1.4f));
}

void EnemyController::ShowHpLabels(double first, double second) {
    uiController->enemyHpLabel->text = FormattingNum::Get(first) + "/" + FormattingNum::Get(second);
    uiController->enemyLevel->text = "lvl. " + std::to_string(LvlEnemy);
}

void EnemyController::InitEnemy() {
    CurIdEnemy = engine().random().WholeBelow(0, int(AllEnemy.size()));
    Current().CurEnemyGO->SetActiveFlag(true);
    maxHp = curHp = GetHpEnemy();
    uiController->enemyHpProgressBarPrev->fillAmount = 1;
    uiController->enemyHpProgressBar->fillAmount = float(curHp / maxHp);
    ShowHpLabels(maxHp, curHp);
    SetDissolve(1.5f);
    CurrentAnimator()->Play("Idle", 0, 0.5f);
    isDie = false;
    isRespawn = true;
    Statistics::Best(Statistics::Stat::HighestEnemyLevel, LvlEnemy);
}

void EnemyController::SetDissolve(float value) {
    timerDissolve = value;
    Current().CurSkinnedMeshRenderer->material.SetProperty(kDissolveProperty, value);
}

void EnemyController::SubDamage(double _dmg, FightFeedback::HitKind kind) {
    if (isDie) return;  // hits during the dissolve are lost
    curHp -= _dmg;
    Statistics::Dealt(_dmg);
    if (FightFeedback::Instance) FightFeedback::Instance->ShowHit(_dmg, kind);
    if (curHp <= 0) {
        DieEnemy();
        isDie = true;
        timerDissolve = -1;
    } else {
        CurrentAnimator()->Play("TakeDamage", 0, 0);
        engine().tweens().Colour(
            *Current().CurSkinnedMeshRenderer, Color::Red(),
            {0.15f, Ease::OutQuad, BoundCall(*this, &EnemyController::EndAnim)});
    }
    // A survivor this close to nothing shows 0 and falls to the next hit of any size.
    if (curHp < 0.15) curHp = 0;
    StartRoutine(UiRefreshHp());
}

void EnemyController::EndAnim() {
    engine().tweens().Colour(*Current().CurSkinnedMeshRenderer, Color::White(), {0.2f});
}

Routine EnemyController::UiRefreshHp() {
    uiController->enemyHpProgressBar->fillAmount = float(curHp / maxHp);
    co_await WaitSeconds{0.5f};
    // The hit points are read afresh after the wait, so the trailing bar and the label also take
    // in hits that landed meanwhile.
    uiController->enemyHpProgressBarPrev->fillAmount = float(curHp / maxHp);
    ShowHpLabels(curHp, maxHp);
}

void EnemyController::DieEnemy() {
    // Stops the forming branch of OnFixedStep, which would otherwise raise CanAttack again on the
    // next step.
    isRespawn = false;
    GameController::CanAttack = false;
    CurrentAnimator()->Play("Die", 0, 0.5f);
    SoundController::Request(Current().deathSound);
    LightTap(engine());
}

void EnemyController::OnFixedStep() {
    float dt = engine().time().fixedDelta;
    if (isDie) {
        if (timerDissolve < 1) SetDissolve(timerDissolve + dt * 0.5f);
        // From -1 at half a unit a second, 0.9 is reached after about 3.8 seconds.
        if (timerDissolve >= 0.9f) DeactiveEnemy();
    }
    if (isRespawn) {
        if (timerDissolve <= 1.5f) SetDissolve(timerDissolve - dt * 0.8f);
        // From 1.5 at 0.8 a second, the kicks are let in after about 1.9 seconds.
        if (timerDissolve < 0) GameController::CanAttack = true;
    }
}

void EnemyController::DeactiveEnemy() {
    CoinEffect->SetActiveFlag(true);
    Current().CurEnemyGO->SetActiveFlag(false);
    isRespawn = true;
    float reward = UiController::GetAwardForMurder(static_cast<float>(LvlEnemy));
    reward = static_cast<float>(reward * EarnedCoinFactor());
    UiController::AddMoney(reward, UiController::Instance->center->WorldPosition());
    UiController::Instance->RefreshInfo();
    Statistics::Count(Statistics::Stat::Kills);
    AddEnemyLvl();
    InitEnemy();
}

void EnemyController::AddEnemyLvl() {
    // The highest level a save can hold is the last: its enemies keep coming, as tough.
    if (LvlEnemy < kHighestLevel) LvlEnemy += 1;
    LevelController::Instance->ChangeLevel();
}

void EnemyController::LoadPrefs() {
    LvlEnemy = ReadCountPref(engine().prefs(), "LvlEnemy", 1, 1, kHighestLevel, engine().log());
}

void EnemyController::WritePrefs() {
    engine().prefs().WriteInt("LvlEnemy", LvlEnemy);
}

void EnemyController::OnStart() {
    // The level must be in place before InitEnemy derives the hit points from it.
    LoadPrefs();
    InitEnemy();
    CoinEffect->SetActiveFlag(false);
}

}  // namespace bh
