#include "features/offline_earn.h"

#include <algorithm>
#include <cmath>

#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/get_money.h"
#include "core/tools.h"
#include "features/windows_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<OfflineEarn> OfflineEarn::Instance;

namespace {
const ClassWideFields kClassWide{OfflineEarn::Instance};
const PopupKindDeclaration kPopupKind{{TypeWindow::OfflineEarn, "OfflineEarn", "Offline"}};
// Whatever cap a damaged store holds, no absence counts for longer than a day.
constexpr float kLongestCap = 86400;
// However many absences a player leaves uncollected, their time reads as at most a year.
constexpr float kLongestUnpaidTime = 365 * 86400.0f;
}  // namespace

void OfflineEarn::DeclareOffers(OffersOf<OfflineEarn>& offers) {
    offers.Named("OfflineEarn")
        .Operation("CheckOfflineEarn", &OfflineEarn::CheckOfflineEarn)
        .Operation("Collect", &OfflineEarn::Collect)
        .Operation("LoadPrefs", &OfflineEarn::LoadPrefs)
        .Saves(&OfflineEarn::WritePrefs)
        .State(&OfflineEarn::WriteState);
}

void OfflineEarn::WriteState(StateWriter& out) const {
    out.Object("offline", [&] {
        out.Write("reward", Reward);
        out.Write("unpaid", Unpaid);
    });
}

void OfflineEarn::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    Log& log = engine().log();
    MaximumTime = ReadWholeSecondsPref(prefs, kMaximumTimeKey, 3600, 1, kLongestCap, log);
    Unpaid = ReadMoneyPref(prefs, kUnpaidKey, "0", AmountFloor::Zero, log);
    UnpaidTime =
        Unpaid > 0 ? ReadWholeSecondsPref(prefs, kUnpaidTimeKey, 0, 0, kLongestUnpaidTime, log) : 0;
    if (Unpaid > 0) ShowAbsence();

    const std::string paid = prefs.ReadText(kPaidKey);
    if (auto read = PaidAbsences::FromText(paid))
        paid_ = *read;
    else
        log.Warning(std::string(kPaidKey) + ": stored text '" + paid +
                    "' is not a list of stretches; none is known as paid");
    paidText_ = paid_.Text();

    const std::string stamp = prefs.ReadText(kStampKey);
    log.Debug("Offline: the stamp holds " + std::to_string(stamp.size()) + " characters");
    if (stamp.size() < 3) return;  // the player never left
    const double localOffset = engine().LocalNow() - engine().UtcNow();
    if (auto seen = ParseMomentText(stamp, engine().culture(), localOffset))
        latestSeen_ = *seen;
    else
        log.Warning(std::string(kStampKey) + ": stored text '" + stamp + "' is not a date");
}

void OfflineEarn::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    latestSeen_ = std::max(latestSeen_, engine().UtcNow());
    if (stampOf_.Changed(latestSeen_)) stampText_ = WriteMomentText(latestSeen_);
    prefs.WriteText(kStampKey, stampText_);
    prefs.WriteFloat(kMaximumTimeKey, MaximumTime);
    if (unpaidOf_.Changed(Unpaid)) unpaidText_ = WriteMoneyText(Unpaid, engine().culture());
    prefs.WriteText(kUnpaidKey, unpaidText_);
    prefs.WriteFloat(kUnpaidTimeKey, UnpaidTime);
    prefs.WriteText(kPaidKey, paidText_);
}

double OfflineEarn::HowMuchReward(float _time) const {
    const float minutes = _time / 60.0f;
    return HeldFinite(GameController::curDamagePerSec * static_cast<double>(minutes) *
                      GetMoney::Instance->coinProduction / 5.0);
}

void OfflineEarn::CheckOfflineEarn() {
    // The absence ends now, whatever it counts for: a second check measures from here, and
    // so does the next after a clock set back.
    const double now = engine().UtcNow();
    const double since = latestSeen_;
    latestSeen_ = now;
    if (since == 0) return;
    const float away = static_cast<float>(now - since);
    engine().log().Debug("Offline: away " + FloatText(away) + " s");
    // Only the time of the clock no absence was paid for counts.
    const float unpaid = static_cast<float>(paid_.Unpaid(since, now));
    if (!(unpaid > kShortestAbsence)) return;

    const float time = unpaid >= MaximumTime ? MaximumTime : unpaid;
    paid_.Pay(since, now, time);
    paidText_ = paid_.Text();
    Reward = HowMuchReward(time);
    Unpaid = HeldFinite(Unpaid + Reward);
    UnpaidTime = std::min(UnpaidTime + std::floor(time), kLongestUnpaidTime);
    ShowAbsence();
    // What the absence earned is kept with the stamp that spent it: a restart before
    // collecting owes it once, and counts the absence no more.
    engine().prefs().Save();
    WindowsController::Instance->OpenWindow(TypeWindow::OfflineEarn);
}

void OfflineEarn::ShowAbsence() {
    OfflineTimeLabel->text = "YOU WEREN'T THERE:\n" + Tools::FormatTime(UnpaidTime);
    MaximunOfflineTimeLabel->text = "The maximum offline time:\n" + Tools::FormatTime(MaximumTime);
    OfflineEarnedLabel->text =
        "You earned it \n <size=30>" + FormattingNum::Get(Unpaid) + "</size>";
    RefreshCollectButton();
}

void OfflineEarn::Collect() {
    if (Unpaid > 0) {
        GameController::AddMoney(Unpaid);
        Unpaid = 0;
        UnpaidTime = 0;
        // The coins and the paid mark go to the device together, so a crash never pays the
        // amount twice nor loses it.
        engine().prefs().Save();
        RefreshCollectButton();
    }
    WindowsController::Instance->CloseWindow(TypeWindow::OfflineEarn);
}

void OfflineEarn::RefreshCollectButton() {
    CollectButton->color = Unpaid > 0 ? ColorCollectBt : ColorBtDisable;
}

void OfflineEarn::OnStart() {
    RefreshCollectButton();
    LoadPrefs();
    if (Unpaid > 0) WindowsController::Instance->OpenWindow(TypeWindow::OfflineEarn);
    CheckOfflineEarn();
}

// Every frame that runs is the game seen running; a paused game runs none on a device.
void OfflineEarn::OnFrame() {
    if (!paused_) latestSeen_ = engine().UtcNow();
}

void OfflineEarn::OnPause(bool paused) {
    paused_ = paused;
    if (!paused) CheckOfflineEarn();
}

void OfflineEarn::OnFocus(bool focused) {
    if (focused) CheckOfflineEarn();
}

}  // namespace bh
