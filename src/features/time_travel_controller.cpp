#include "features/time_travel_controller.h"

#include "common/ads_controller.h"
#include "common/class_wide_state.h"
#include "core/enemy_controller.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/ui_controller.h"
#include "features/windows_controller.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<TimeTravelController> TimeTravelController::Instance;

namespace {
const ClassWideFields kClassWide{TimeTravelController::Instance};
const AdRewardDeclaration kAdReward{
    TypeAds::TimeTravel, &PublishedReward<TimeTravelController, &TimeTravelController::GetReward>};
const PopupKindDeclaration kPopupKind{{TypeWindow::TimeTravel, "TimeTravel", "Time travel", [] {
                                           if (TimeTravelController::Instance)
                                               TimeTravelController::Instance->RefreshUI();
                                       }}};
}  // namespace

void TimeTravelController::DeclareOffers(OffersOf<TimeTravelController>& offers) {
    offers.Named("TimeTravelController")
        .Operation("RefreshUI", &TimeTravelController::RefreshUI)
        .Operation("GetRewardAds", &TimeTravelController::GetRewardAds)
        .Operation("GetReward", &TimeTravelController::GetReward)
        .State(&TimeTravelController::WriteState);
}

void TimeTravelController::WriteState(StateWriter& out) const {
    out.Object("timeTravel", [&] { out.Write("reward", tempReward); });
}

double TimeTravelController::GetRewardValue() const {
    float award = UiController::GetAwardForMurder(static_cast<float>(EnemyController::LvlEnemy));
    return TimeForTravel * static_cast<double>(award);
}

void TimeTravelController::RefreshUI() {
    tempReward = GetRewardValue();
    ValueLabel->text = "YOU GOT \n <color=#FFD340><size=23> " + FormattingNum::Get(tempReward) +
                       " </size></color>";
}

// Pays nothing itself: GetReward is handed over as the call to make for the video.
void TimeTravelController::GetRewardAds() {
    AdsController::Instance->ShowVideo(TypeAds::TimeTravel,
                                       BoundCall(*this, &TimeTravelController::GetReward));
}

// Takes the amount from the last refresh and does not work it out anew, so the player gets what
// the label showed even if the enemy level has changed since.
void TimeTravelController::GetReward() {
    GameController::AddMoney(tempReward);
    WindowsController::Instance->CloseWindow(TypeWindow::TimeTravel);
}

}  // namespace bh
