// The lucky wheel: a simpler wheel turned in the fixed steps, onto the fortune wheel's
// sectors with its turn, that refuses a spin while it turns and grants nothing. Each spin
// it pays for saves its own count of free spins under the fortune wheel's key at once. The
// 5 key starts a turn for free, to try the wheel out.
#pragma once

#include <array>
#include <cstdint>

#include "features/wheel_turn.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class LuckyWheelController : public ComponentOf<LuckyWheelController> {
public:
    static Published<LuckyWheelController> Instance;

    Vec3 startAngle;
    int32_t CountFreeSpin = 0;  // the scene's value
    Ref<Node> Wheel;

    void TurnWheel();
    void StartSpin();
    void GiveAwardByAngle();

    bool turning() const { return turn_._isStarted; }

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;

    static void DeclareOffers(OffersOf<LuckyWheelController>& offers);
    void WriteState(StateWriter& out) const;

private:
    wheel::Turn turn_;
    // A press of the 5 key that no fixed step of its frame saw waits for the next step;
    // one that a step saw is not taken again by the frame's later steps.
    bool keyPending_ = false;
    bool keyTaken_ = false;
};

}  // namespace bh
