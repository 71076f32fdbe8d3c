#include "core/game_controller.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "common/statistics.h"
#include "core/bonuses.h"
#include "core/enemy_controller.h"
#include "core/fight_feedback.h"
#include "core/float_math.h"
#include "core/ui_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<GameController> GameController::Instance;
double GameController::curMoney = 5.0;
int32_t GameController::curDiamond = 5;
double GameController::curDamagePerSec = 1.0;
// EnemyController lowers this when an enemy dies and raises it once the next has formed; here it
// is read before a kick starts.
bool GameController::CanAttack = false;
float GameController::normalPlayAnimSpeed = 1.0f;
Event GameController::OnRefreshMoneyReceived;
BoundValue<int32_t> GameController::bankedPrestigeLvl;

namespace {
const ClassWideFields kClassWide{
    GameController::Instance,         GameController::curMoney,
    GameController::curDiamond,       GameController::curDamagePerSec,
    GameController::CanAttack,        GameController::normalPlayAnimSpeed,
    GameController::bankedPrestigeLvl};
}  // namespace

void GameController::DeclareOffers(OffersOf<GameController>& offers) {
    offers.Named("GameController")
        .Operation("Attack", &GameController::Attack)
        .Operation("AddTime", &GameController::AddTime)
        .Operation("DisableReachedMaxMult", &GameController::DisableReachedMaxMult)
        .Operation("AttackCooldown", &GameController::AttackCooldown)
        .Operation("SetDamage", &GameController::SetDamage)
        .Operation("RefreshAllUi", &GameController::RefreshAllUi)
        .NumberOperation("AddMoney", &GameController::AddMoney)
        .NumberOperation("SubtractMoney", &GameController::SubtractMoney)
        .NumberOperation("AddDiamond", &GameController::AddDiamond)
        .NumberOperation("SubtractDiamond", &GameController::SubtractDiamond)
        .Operation("LoadPrefs", &GameController::LoadPrefs)
        .Saves(&GameController::WritePrefs)
        .State(&GameController::WriteState);
}

void GameController::WriteState(StateWriter& out) const {
    out.Write("coins", curMoney);
    out.Write("diamonds", curDiamond);
    out.Write("damage", curDamagePerSec);
    out.Write("hit", HitDamage());
    out.Write("canAttack", CanAttack);
    out.Write("mult", _currentMult);
    out.Write("openedKicks", allOpenedKickId);
    out.Object("coefficients", [&] {
        out.Write("dmg", EquipDmgAdditionalCoefficient);
        out.Write("gold", EquipGoldAdditionalCoefficient);
        out.Write("speed", EquipSpeedAdditionalCoefficient);
    });
}

void GameController::AddMoney(double _count) {
    int32_t prestige = bankedPrestigeLvl.Read(0);
    const double credited = _count * (1.0 + prestige / 100.0);
    // Held finite: an infinite amount would be kept as a text no start reads back.
    curMoney = HeldFinite(curMoney + credited);
    Statistics::Count(Statistics::Stat::CoinsEarned, credited);
    OnRefreshMoneyReceived.Raise();
}

void GameController::SubtractMoney(double _count) {
    // The prestige bonus plays no part here: a price is taken as it stands.
    curMoney -= _count;
    OnRefreshMoneyReceived.Raise();
}

namespace {
// Diamonds are a 32-bit count: past its ends it stays at the end instead of wrapping round.
int32_t Saturated(int64_t count) {
    return static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void GameController::AddDiamond(int32_t _count) {
    // Widened to 64 bits before the sum, since a 32-bit sum would overflow before Saturated could
    // see it: 2147483647 plus 10 stays 2147483647.
    curDiamond = Saturated(int64_t(curDiamond) + _count);
    OnRefreshMoneyReceived.Raise();
}

void GameController::SubtractDiamond(int32_t _count) {
    curDiamond = Saturated(int64_t(curDiamond) - _count);
    OnRefreshMoneyReceived.Raise();
}

void GameController::RefreshAllUi() {
    OnRefreshMoneyReceived.Raise();
}

double GameController::HitDamage() const {
    // The coefficient is a percentage: 25 turns a damage of 40 into 50.
    float bonus = 1.0f + EquipDmgAdditionalCoefficient / 100.0f;
    return curDamagePerSec * static_cast<double>(bonus);
}

void GameController::Attack() {
    const float before = std::clamp(_currentMult, kMinMult, kMaxMult);
    Statistics::Count(Statistics::Stat::Taps);
    AddTime();
    // The finger sees at once what its tap did to the multiplier the kicks will run at.
    const std::optional<Vec2> finger = engine().ui().pressThisFrame();
    if (finger && FightFeedback::Instance)
        FightFeedback::Instance->ShowTap(*finger,
                                         std::clamp(_currentMult, kMinMult, kMaxMult) - before);
}

void GameController::AddTime() {
    _currentMult += TIME_ON_TAP;
    // Once set, the flag stops the decay until DisableReachedMaxMult clears it.
    if (_currentMult >= MAX_MULT) _reachedMaxMult = true;
    if (_reachedMaxMult) {
        // Half a second of real time, whatever the time scale.
        CancelCall("DisableReachedMaxMult");
        CallAfter("DisableReachedMaxMult", TIME_TO_CONTINUE_TIMER * engine().time().scale,
                  [this] { DisableReachedMaxMult(); });
    }
}

void GameController::DisableReachedMaxMult() {
    _reachedMaxMult = false;
    // Leaving the top drops the multiplier in one step, not gradually; with the flag cleared,
    // MultiplierDecay goes on from here.
    _currentMult = 0.99f;
}

void GameController::AttackCooldown() {
    if (!CanAttack) return;
    // A kick still playing is not cut short; this attempt is dropped, and OnFrame tries again
    // after another full wait.
    if (!GunsAnimator->IsInState("Idle")) return;
    // With no kick opened there would be no index to draw.
    if (allOpenedKickId.empty()) return;
    int k = engine().random().WholeBelow(0, int(allOpenedKickId.size()));
    std::string state = "Kick_" + std::to_string(allOpenedKickId[size_t(k)]);
    // Both animators get the same state, so the two stay on the same kick.
    GunsAnimator->Play(state, 0);
    GunsAnimatorSecond->Play(state, 0);
}

void GameController::SetDamage() {
    enemyController->TakeDamage();
}

void GameController::SetFighterSpeed(float speed) {
    GunsAnimator->speed = speed;
    GunsAnimatorSecond->speed = speed;
}

void GameController::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    Log& log = engine().log();
    curMoney = ReadMoneyPref(prefs, "curMoney", "5", AmountFloor::Zero, log);
    curDamagePerSec = ReadMoneyPref(prefs, "curDamagePerSec", "1", AmountFloor::AboveZero, log);
    curDiamond =
        ReadCountPref(prefs, "CurCountDiamond", 0, 0, std::numeric_limits<int32_t>::max(), log);
}

// The amounts are written under the device culture, yet LoadPrefs needs none: the reader takes
// either decimal sign.
void GameController::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteText("curMoney", WriteMoneyText(curMoney, engine().culture()));
    prefs.WriteText("curDamagePerSec", WriteMoneyText(curDamagePerSec, engine().culture()));
    prefs.WriteInt("CurCountDiamond", curDiamond);
}

void GameController::OnStart() {
    if (GunsAnimator) speedAttack_ = GunsAnimator->ParameterIdOf("SpeedAttack");
    if (GunsAnimatorSecond) speedAttackSecond_ = GunsAnimatorSecond->ParameterIdOf("SpeedAttack");
    LoadPrefs();
    UiController::Instance->RefreshInfo();
    StartRoutine(MultiplierDecay());
}

void GameController::OnFrame() {
    _currentMult = std::clamp(_currentMult, kMinMult, kMaxMult);
    ClipPlayer* enemy = enemyController->CurrentAnimator();
    enemy->speed = _currentMult + 1;
    GunsAnimator->SetParameter(speedAttack_, _currentMult);
    GunsAnimatorSecond->SetParameter(speedAttackSecond_, _currentMult);

    const float pace = KickPaceFactor();
    curTimerAttack += engine().time().gameDelta * pace;
    if (curTimerAttack > maxTimerAttack && CanAttack) {
        enemy->speed = normalPlayAnimSpeed;
        SetFighterSpeed(normalPlayAnimSpeed * pace);
        curTimerAttack = 0;
        maxTimerAttack = normalPlayAnimSpeed;
        AttackCooldown();
    }

    // Developer keys.
    if (engine().input().DeveloperHeld(Key::Digit1)) AddMoney(1e9);
    if (engine().input().DeveloperHeld(Key::Digit2)) AddDiamond(10);
}

Routine GameController::MultiplierDecay() {
    for (;;) {
        co_await NextFrame{};
        // Checked again although the wait below has passed, because a tap may reach the top during
        // the frame in between. Scaling by the frame's time keeps the decay the same at any frame
        // rate.
        if (!_reachedMaxMult) _currentMult -= TIMER_MULT * engine().time().gameDelta;
        // Sleeps while there is nothing to wear down or the top is being held.
        co_await WaitFor{[this] { return _currentMult > 0 && !_reachedMaxMult; }};
    }
}

}  // namespace bh
