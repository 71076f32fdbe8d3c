#include "features/x2_speed_controller.h"

#include "common/ads_controller.h"
#include "common/class_wide_state.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "features/type_window.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<X2SpeedController> X2SpeedController::Instance;

namespace {
const ClassWideFields kClassWide{X2SpeedController::Instance};
const AdRewardDeclaration kAdReward{
    TypeAds::x2Speed, &PublishedReward<X2SpeedController, &X2SpeedController::GetReward>};
const PopupKindDeclaration kPopupKind{{TypeWindow::X2_Speed, "X2_Speed", "Speed"}};
}  // namespace

void X2SpeedController::DeclareOffers(OffersOf<X2SpeedController>& offers) {
    offers.Named("X2SpeedController")
        .Operation("GetSpeedWithDiamonds", &X2SpeedController::GetSpeedWithDiamonds)
        .Operation("GetSpeedWithAds", &X2SpeedController::GetSpeedWithAds)
        .Operation("GetReward", &X2SpeedController::GetReward)
        .Operation("AddSpeed", &X2SpeedController::AddSpeed)
        .State(&X2SpeedController::WriteState);
}

void X2SpeedController::WriteState(StateWriter& out) const {
    out.Object("x2", [&] {
        out.Write("remaining", CurrentCountSpeed);
        out.Write("factor", SpeedKofX2);
    });
}

void X2SpeedController::GetSpeedWithDiamonds() {
    // Checked before the subtraction, so the balance cannot fall below zero; with too few diamonds
    // nothing happens.
    if (GameController::curDiamond < kDiamondPrice) return;
    GameController::SubtractDiamond(kDiamondPrice);
    // Nothing is saved: the speed is never kept, and the diamonds go with the next save.
    GetReward();
}

void X2SpeedController::GetSpeedWithAds() {
    // Grants nothing by itself: GetReward is handed over as the call to make for the video.
    AdsController::Instance->ShowVideo(TypeAds::x2Speed,
                                       BoundCall(*this, &X2SpeedController::GetReward));
}

// Seconds add up while the factor is set, not multiplied: a second activation during the first
// makes the spell longer, and the speed stays at 2.
void X2SpeedController::GetReward() {
    SpeedKofX2 = 2;
    CurrentCountSpeed += kSecondsPerActivation;
    engine().time().scale = 2;
}

void X2SpeedController::AddSpeed() {
    CurrentCountSpeed += kSecondsPerActivation;
}

void X2SpeedController::OnFrame() {
    // Heard as it starts and as it runs out, however the seconds came.
    const bool running = CurrentCountSpeed > 0;
    if (running != wasRunning_)
        SoundController::Request(running ? SoundController::SoundType::SpeedStart
                                         : SoundController::SoundType::SpeedEnd);
    // The last step may end just below zero: 0.01 less a delta of 0.03 leaves -0.02. The test
    // keeps it from sinking further, and the check below therefore uses <= and not ==.
    if (CurrentCountSpeed > 0) CurrentCountSpeed -= engine().time().gameDelta;
    wasRunning_ = CurrentCountSpeed > 0;
    // Runs on every frame without seconds left, not just on the last one, so a time scale set
    // elsewhere is put back to 1 here.
    if (CurrentCountSpeed <= 0) {
        SpeedKofX2 = 1;
        engine().time().scale = 1;
    }
    // The share of MaxCountSpeed still left: half of it gives 0.5.
    FillAmountSpeed->fillAmount = CurrentCountSpeed / MaxCountSpeed;
}

}  // namespace bh
