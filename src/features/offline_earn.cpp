#include "features/offline_earn.h"

#include <cmath>

#include "core/class_wide_state.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/get_money.h"
#include "core/tools.h"
#include "features/windows_controller.h"
#include "platform/engine.h"
#include "platform/float_text.h"
#include "platform/state_writer.h"
#include "services/pref_texts.h"

namespace bh {

Published<OfflineEarn> OfflineEarn::Instance;

namespace {
const ClassWideFields kClassWide{OfflineEarn::Instance};
// Whatever cap a damaged store holds, no absence counts for longer than a day.
constexpr float kLongestCap = 86400;
}  // namespace

void OfflineEarn::DeclareOffers(OffersOf<OfflineEarn>& offers) {
    offers.Named("OfflineEarn")
        .Operation("CheckOfflineEarn", &OfflineEarn::CheckOfflineEarn)
        .Operation("Collect", &OfflineEarn::Collect)
        .Operation("LoadPrefs", &OfflineEarn::LoadPrefs)
        .Operation("SavePrefs", &OfflineEarn::SavePrefs)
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
    if (Unpaid > 0)
        ShowAbsence(ReadWholeSecondsPref(prefs, kUnpaidTimeKey, 0, 0, kLongestCap, log));
}

void OfflineEarn::SavePrefs() {
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteText(kStampKey, WriteDateText(engine().LocalNow(), engine().culture()));
    prefs.WriteFloat(kMaximumTimeKey, MaximumTime);
    prefs.Save();
}

double OfflineEarn::HowMuchReward(float _time) const {
    const float minutes = _time / 60.0f;
    return GameController::curDamagePerSec * static_cast<double>(minutes) *
           GetMoney::Instance->coinProduction / 5.0;
}

void OfflineEarn::CheckOfflineEarn() {
    Log& log = engine().log();
    const std::string stamp = engine().prefs().ReadText(kStampKey);
    log.Write("Offline: the stamp holds " + std::to_string(stamp.size()) + " characters");
    if (stamp.size() < 3) return;
    const std::optional<double> left = ParseDateText(stamp, engine().culture());
    if (!left) {
        log.Write(std::string(kStampKey) + ": stored text '" + stamp + "' is not a date");
        return;
    }
    const float away = static_cast<float>(engine().LocalNow() - *left);
    log.Write("Offline: away " + FloatText(away) + " s");
    if (!(away > kShortestAbsence)) return;

    const float time = away >= MaximumTime ? MaximumTime : away;
    Reward = HowMuchReward(time);
    Unpaid += Reward;
    ShowAbsence(time);
    // The stamp is spent on the absence it measured, in the same commit that keeps what the
    // absence earned: a second check, or a restart before collecting, counts it no more.
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteText(kStampKey, "");
    prefs.WriteText(kUnpaidKey, WriteMoneyText(Unpaid, engine().culture()));
    prefs.WriteFloat(kUnpaidTimeKey, std::floor(time));
    prefs.Save();
    WindowsController::Instance->OpenWindow(TypeWindow::OfflineEarn);
}

void OfflineEarn::ShowAbsence(float time) {
    OfflineTimeLabel->text = "YOU WEREN'T THERE:\n" + Tools::FormatTime(time);
    MaximunOfflineTimeLabel->text = "The maximum offline time:\n" + Tools::FormatTime(MaximumTime);
    OfflineEarnedLabel->text =
        "You earned it \n <size=30>" + FormattingNum::Get(Unpaid) + "</size>";
    RefreshCollectButton();
}

void OfflineEarn::Collect() {
    if (Unpaid > 0) {
        GameController::AddMoney(Unpaid);
        Unpaid = 0;
        // The coins and the paid mark go to the device together, so a crash never pays the
        // amount twice nor loses it.
        GameController::Instance->WriteAmounts();
        engine().prefs().WriteText(kUnpaidKey, "0");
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

void OfflineEarn::OnPause(bool paused) {
    paused ? SavePrefs() : CheckOfflineEarn();
}

void OfflineEarn::OnFocus(bool focused) {
    focused ? CheckOfflineEarn() : SavePrefs();
}

void OfflineEarn::OnQuit() {
    SavePrefs();
}

}  // namespace bh
