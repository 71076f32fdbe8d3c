#include "features/fortune_wheel_controller.h"

#include <limits>
#include <string>

#include "common/ads_controller.h"
#include "common/class_wide_state.h"
#include "common/pref_texts.h"
#include "common/statistics.h"
#include "core/game_controller.h"
#include "core/ui_controller.h"
#include "features/time_travel_controller.h"
#include "features/window_get_reward.h"
#include "features/windows_controller.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<FortuneWheelController> FortuneWheelController::Instance;

namespace {
const ClassWideFields kClassWide{FortuneWheelController::Instance};
const AdRewardDeclaration kAdReward{
    TypeAds::FreeSpin,
    &PublishedReward<FortuneWheelController, &FortuneWheelController::TurnWheel>};
const PopupKindDeclaration kPopupKind{{TypeWindow::FortuneWheel, "FortuneWheel", "Wheel", [] {
                                           if (FortuneWheelController::Instance)
                                               FortuneWheelController::Instance->OpenWindow();
                                       }}};
constexpr const char* kCountKey = "CountFreeSpin";
constexpr float kCloseSeconds = 0.2f;

// Spins won never wrap round into a negative count, however many a save claims.
int32_t WithMoreSpins(int32_t count, int32_t more) {
    constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
    // Comparing with the room left avoids signed overflow, which is undefined. With count
    // 2147483646 and more 2, the room is 2147483645, so the result stays at 2147483647. The
    // argument more must not be negative, or the subtraction itself would overflow.
    return count > kMost - more ? kMost : count + more;
}
}  // namespace

void FortuneWheelController::DeclareOffers(OffersOf<FortuneWheelController>& offers) {
    offers.Named("FortuneWheelController")
        .Operation("LoadPrefs", &FortuneWheelController::LoadPrefs)
        .Saves(&FortuneWheelController::WritePrefs)
        .Operation("RefreshUI", &FortuneWheelController::RefreshUI)
        .Operation("OpenWindow", &FortuneWheelController::OpenWindow)
        .Operation("CloseWindow", &FortuneWheelController::CloseWindow)
        .Operation("Spin", &FortuneWheelController::Spin)
        .Operation("SpinWithAds", &FortuneWheelController::SpinWithAds)
        .Operation("TurnWheel", &FortuneWheelController::TurnWheel)
        .Operation("GiveAwardByAngle", &FortuneWheelController::GiveAwardByAngle)
        .State(&FortuneWheelController::WriteState);
}

void FortuneWheelController::WriteState(StateWriter& out) const {
    out.Object("fortuneWheel", [&] {
        out.Write("freeSpins", CountFreeSpin);
        out.Write("turning", turn_._isStarted);
        // The turn's stored angle, not the momentary Angle() that OnFrame puts on the node.
        out.Write("angle", turn_._startAngle);
    });
}

void FortuneWheelController::LoadPrefs() {
    // 3 is the count when nothing is stored; the bounds 0 and the int32 maximum keep a stored
    // value from starting the game with a negative count.
    CountFreeSpin = ReadCountPref(engine().prefs(), kCountKey, 3, 0,
                                  std::numeric_limits<int32_t>::max(), engine().log());
}

void FortuneWheelController::WritePrefs() {
    engine().prefs().WriteInt(kCountKey, CountFreeSpin);
}

// The label holds the count as text, so Spin, GiveAwardByAngle and OnStart call this after they
// may have changed it.
void FortuneWheelController::RefreshUI() {
    FreeSpinBtLabel->text = "FREE SPIN \n<size=12> STILL HAVE " + std::to_string(CountFreeSpin);
}

void FortuneWheelController::OpenWindow() {
    UiController::Instance->mainCanvas->SetActiveFlag(false);
    stateOpenIt = true;
    RefreshUI();
}

void FortuneWheelController::CloseWindow() {
    // A turning wheel stays for its prize: shown once it stops, over the wheel it came from.
    if (turn_._isStarted) return;
    UiController::Instance->mainCanvas->SetActiveFlag(true);
    engine().tweens().Scale(*fortunePanel, {0, 0, 0}, {kCloseSeconds});
    WindowsController::Instance->HideBackground();
    stateOpenIt = false;
}

void FortuneWheelController::Spin() {
    // A press while the wheel turns would throw away the prize it is turning onto.
    if (CountFreeSpin > 0 && !turn_._isStarted) {
        // Lowered before the save below, which writes the count as it stands.
        CountFreeSpin -= 1;
        TurnWheel();
        // The spin is spent the moment it starts: a restart during the turn gives no
        // second try at a prize already on its way.
        engine().prefs().Save();
    }
    RefreshUI();
}

void FortuneWheelController::SpinWithAds() {
    // A video watched while the wheel turns would pay for nothing.
    if (turn_._isStarted) return;
    // The video leads straight to TurnWheel, past the count, so this way works with no free spins
    // left and uses none up.
    AdsController::Instance->ShowVideo(TypeAds::FreeSpin,
                                       BoundCall(*this, &FortuneWheelController::TurnWheel));
}

void FortuneWheelController::TurnWheel() {
    if (turn_._isStarted) return;  // the running turn keeps its prize
    Statistics::Count(Statistics::Stat::WheelSpins);
    engine().log().Debug("assa");
    turn_.Start(engine().random().WholeBelow(0, wheel::kSectorCount));
}

void FortuneWheelController::GiveAwardByAngle() {
    engine().log().Debug(FloatText(turn_._startAngle));
    struct Prize {
        const char* line;
        TypeReward type;
        double amount;
    };
    // By sector, in the order of the wheel's sectors.
    static constexpr Prize kPrizes[wheel::kSectorCount] = {
        {" 10 000 coin ", TypeReward::Coins, 10000},
        {" 5 diam ", TypeReward::Diamonds, 5},
        {" 2 spin ", TypeReward::Spin, 2},
        {" 35 diam ", TypeReward::Diamonds, 35},
        {" +spin ", TypeReward::Spin, 1},
        {" 5 diam ", TypeReward::Diamonds, 5},
        {" 60 sec time trevel ", TypeReward::TimeTrevel, 0},
        {" 10 diam ", TypeReward::Diamonds, 10},
    };
    if (turn_.sector >= 0 && turn_.sector < wheel::kSectorCount) {
        const Prize& prize = kPrizes[turn_.sector];
        engine().log().Debug(prize.line);
        double amount = prize.type == TypeReward::TimeTrevel
                            ? TimeTravelController::Instance->GetRewardValue()
                            : prize.amount;
        WindowGetReward::Instance->ShowWindow(prize.type, amount);
        switch (prize.type) {
            case TypeReward::Coins:
            case TypeReward::TimeTrevel:
                GameController::AddMoney(amount);
                break;
            case TypeReward::Diamonds:
                GameController::AddDiamond(static_cast<int32_t>(amount));
                break;
            case TypeReward::Spin:
                CountFreeSpin = WithMoreSpins(CountFreeSpin, static_cast<int32_t>(amount));
                break;
            case TypeReward::X2Speed:
                break;
        }
        engine().prefs().Save();  // a prize paid is kept with the spin that won it
    }
    RefreshUI();
}

void FortuneWheelController::OnStart() {
    // Loaded before the label is drawn, which would otherwise show the initial 3 whatever was
    // stored.
    LoadPrefs();
    RefreshUI();
}

// The prize of a turn is drawn when it starts and its spin already spent: a quit during the
// turn pays it, as the turn would have on ending, and the quit's save keeps both.
void FortuneWheelController::OnQuit() {
    if (!turn_._isStarted) return;
    turn_.Advance(wheel::kTurnSeconds);
    GiveAwardByAngle();
}

void FortuneWheelController::OnFrame() {
    if (turn_._isStarted) {
        if (turn_.AdvanceAudibly(engine().time().gameDelta)) GiveAwardByAngle();
        Circle->eulerDegrees = {0, 0, turn_.Angle()};
    }
    if (CloseButton && CloseButton->enabled())
        CloseButton->color = turn_._isStarted ? ColorCloseTurning : ColorClose;
}

}  // namespace bh
