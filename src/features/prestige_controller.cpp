#include "features/prestige_controller.h"

#include <algorithm>

#include "common/ads_controller.h"
#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "common/statistics.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "features/milestones.h"
#include "features/windows_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<PrestigeController> PrestigeController::Instance;

namespace {
const ClassWideFields kClassWide{PrestigeController::Instance};
const PopupKindDeclaration kPopupKind{{TypeWindow::Prestige, "Prestige", "Prestige"}};
constexpr const char* kLvlKey = "PrestigeLvl";
constexpr const char* kTimeKey = "PrestigeTime";
constexpr const char* kTempLvlKey = "TempPrestigeLvl";
}  // namespace

void PrestigeController::DeclareOffers(OffersOf<PrestigeController>& offers) {
    offers.Named("PrestigeController")
        .Operation("GetPrestige", &PrestigeController::GetPrestige)
        .Operation("GetPrestigeWithDiamond", &PrestigeController::GetPrestigeWithDiamond)
        .Operation("GetPrestigeWithAds", &PrestigeController::GetPrestigeWithAds)
        .Operation("RefreshUI", &PrestigeController::RefreshUI)
        .Operation("LoadPrefs", &PrestigeController::LoadPrefs)
        .Saves(&PrestigeController::WritePrefs)
        .State(&PrestigeController::WriteState);
}

void PrestigeController::WriteState(StateWriter& out) const {
    out.Object("prestige", [&] {
        out.Write("level", PrestigeLvl);
        out.Write("temp", TempPrestigeLvl);
        out.Write("time", PrestigeTime);
    });
}

// One percent for each level, banked or temporary, on top of 1: 20 and 5 give 25 / 100 + 1 = 1.25.
// Before a reset this is a preview, since the temporary levels are not banked yet.
float PrestigeController::NextMultiplier() const {
    return (static_cast<float>(PrestigeLvl) + static_cast<float>(TempPrestigeLvl)) / 100.0f + 1.0f;
}

void PrestigeController::LoadPrefs() {
    PreferenceStore& prefs = engine().prefs();
    Log& log = engine().log();
    PrestigeLvl = ReadCountPref(prefs, kLvlKey, 0, 0, kHighestLevel, log);
    // Capped one second below the full period, so a stored time cannot bring a level without at
    // least one more counted second.
    PrestigeTime = ReadWholeSecondsPref(prefs, kTimeKey, 0, 0, PrestigeTimeMax - 1, log);
    TempPrestigeLvl = ReadCountPref(prefs, kTempLvlKey, 0, 0, kHighestLevel, log);
}

void PrestigeController::WritePrefs() {
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteInt(kLvlKey, PrestigeLvl);
    prefs.WriteFloat(kTimeKey, PrestigeTime);
    prefs.WriteInt(kTempLvlKey, TempPrestigeLvl);
}

void PrestigeController::RefreshUI() {
    const std::string m = FloatText(NextMultiplier());
    MainInfoLabel->text = "Start over more income. \nPrestige multiplier after reset: " + m + "x";
    ButtonLabel->text = "PRESTIGE X" + m;
    RefreshButtons();  // a level earned or banked decides whether a reset can be taken
}

// Includes CanPrestige so that diamonds are not taken for a reset that GetPrestige would then
// refuse. The balance is held against kDiamondsNeeded while the payment is kDiamondPrice; a change
// to either must keep the first no smaller than the second.
bool PrestigeController::CanPrestigeWithDiamond() const {
    return CanPrestige() && GameController::curDiamond >= kDiamondsNeeded;
}

// Changes colours only and blocks no press; the refusal comes from the checks in the methods
// themselves.
void PrestigeController::RefreshButtons() {
    ResetButton->color = CanPrestige() ? ColorResetBt : ColorBtDisable;
    DiamondButton->color = CanPrestigeWithDiamond() ? ColorDiamondBt : ColorBtDisable;
    VideoButton->color = AdsController::Instance->CanShowVideo() ? ColorVideoBt : ColorBtDisable;
}

// Runs without end and is started once, in OnStart; a second copy would count each second twice.
Routine PrestigeController::UpdateTempPrestigeLvl() {
    for (;;) {
        co_await WaitSeconds{1};
        PrestigeTime += 1;
        if (PrestigeTime >= PrestigeTimeMax) {
            // At kHighestLevel the level stays put, but the period still starts over from 0.
            TempPrestigeLvl = std::min(TempPrestigeLvl + 1, kHighestLevel);
            PrestigeTime = 0;
            RefreshUI();
        }
    }
}

void PrestigeController::GetPrestige() {
    if (!CanPrestige()) return;
    if (Statistics::Instance) Statistics::Instance->StartNewRun(TempPrestigeLvl);
    PrestigeLvl = std::min(PrestigeLvl + TempPrestigeLvl, kHighestLevel);
    TempPrestigeLvl = 0;
    RefreshUI();
    // The erase and the banked level reach the device in one commit: a crash at any moment
    // keeps either the old game or the new one with its level, never an empty store.
    PreferenceStore& prefs = engine().prefs();
    prefs.EraseAll();
    prefs.WriteInt(kLvlKey, PrestigeLvl);
    // What the player did and reached outlives every run.
    if (Statistics::Instance) Statistics::Instance->WriteKeptAcrossReset();
    if (Milestones::Instance) Milestones::Instance->WriteKeptAcrossReset();
    prefs.Save();
    WindowsController::Instance->PanelOf(TypeWindow::Prestige)->CloseWindow();
    SoundController::Request(SoundController::SoundType::Prestige);
    engine().RequestSceneReload();
}

void PrestigeController::GetPrestigeWithDiamond() {
    if (!CanPrestigeWithDiamond()) return;
    GameController::SubtractDiamond(kDiamondPrice);
    GetPrestige();
}

void PrestigeController::GetPrestigeWithAds() {
    if (AdsController::Instance->CanShowVideo())
        AdsController::Instance->ShowVideo(TypeAds::Prestige);
}

void PrestigeController::OnCreate() {
    // Hands over a function instead of a number, so the level is read when asked for and a value
    // loaded later in OnStart is seen.
    GameController::bankedPrestigeLvl = BoundValue<int32_t>(*this, [this] { return PrestigeLvl; });
}

void PrestigeController::OnStart() {
    // The diamond button depends on the balance, so the colours are worked out again at each money
    // refresh.
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { RefreshButtons(); });
    // Loading comes before the labels are drawn and before the routine starts, so the count of
    // seconds goes on from the stored time.
    LoadPrefs();
    RefreshUI();
    StartRoutine(UpdateTempPrestigeLvl());
}

}  // namespace bh
