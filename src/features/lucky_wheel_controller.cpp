#include "features/lucky_wheel_controller.h"

#include <cmath>

#include "common/class_wide_state.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<LuckyWheelController> LuckyWheelController::Instance;

namespace {
const ClassWideFields kClassWide{LuckyWheelController::Instance};

// The turn of the node's parents: the world turn of a flat node is its own plus theirs.
float ParentsTurn(const Node& node) {
    float turn = 0;
    for (const Node* up = node.parent(); up; up = up->parent()) turn += up->eulerDegrees.z;
    return turn;
}
}  // namespace

void LuckyWheelController::DeclareOffers(OffersOf<LuckyWheelController>& offers) {
    offers.Named("LuckyWheelController")
        .Operation("TurnWheel", &LuckyWheelController::TurnWheel)
        .Operation("StartSpin", &LuckyWheelController::StartSpin)
        .Operation("GiveAwardByAngle", &LuckyWheelController::GiveAwardByAngle)
        .State(&LuckyWheelController::WriteState);
}

void LuckyWheelController::WriteState(StateWriter& out) const {
    out.Object("luckyWheel", [&] {
        out.Write("freeSpins", CountFreeSpin);
        out.Write("turning", turn_._isStarted);
    });
}

void LuckyWheelController::TurnWheel() {
    if (turn_._isStarted || CountFreeSpin <= 0) return;
    // Its count is its own: the free spins the game keeps are the fortune wheel's.
    CountFreeSpin -= 1;
    StartSpin();
}

void LuckyWheelController::StartSpin() {
    turn_.Start(engine().random().WholeBelow(0, wheel::kSectorCount));
    engine().log().Debug("randomFinalAngle_" + FloatText(wheel::RestAngle(turn_._finalAngle)));
}

void LuckyWheelController::GiveAwardByAngle() {
    engine().log().Debug(std::to_string(static_cast<int>(turn_._startAngle)));
}

void LuckyWheelController::OnStart() {
    startAngle = Wheel->eulerDegrees;
    startAngle.z += ParentsTurn(*Wheel);
}

void LuckyWheelController::OnFixedStep() {
    bool pressed = engine().input().DeveloperWentDown(Key::Digit5) && !keyTaken_;
    if (pressed || keyPending_) {
        keyTaken_ = pressed;
        keyPending_ = false;
        StartSpin();
    }
    if (!turn_._isStarted) return;
    if (turn_.AdvanceAudibly(engine().time().fixedDelta))
        engine().log().Debug(FloatText(turn_._startAngle) + " " + FloatText(turn_._finalAngle));
    Wheel->eulerDegrees = {startAngle.x, startAngle.y, turn_.Angle() - ParentsTurn(*Wheel)};
}

void LuckyWheelController::OnFrame() {
    // The frame's fixed steps have run: a press none of them took waits for the next one.
    if (engine().input().DeveloperWentDown(Key::Digit5) && !keyTaken_) keyPending_ = true;
    keyTaken_ = false;
}

}  // namespace bh
