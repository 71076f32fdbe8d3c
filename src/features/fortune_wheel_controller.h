// The fortune wheel: a spin costs a free spin or a rewarded video, turns the wheel onto one
// of eight prizes over 4 s of game time, and the prize is announced and granted when it
// stops. The player starts with 3 free spins; the wheel itself can give more.
#pragma once

#include <array>
#include <cstdint>

#include "features/wheel_turn.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class FortuneWheelController : public ComponentOf<FortuneWheelController> {
public:
    static Published<FortuneWheelController> Instance;

    Ref<Node> Circle;
    bool stateOpenIt = false;
    int32_t CountFreeSpin = 3;
    Ref<Node> fortunePanel;
    Ref<Label> FreeSpinBtLabel;
    // The popup's close button, grey while the wheel turns: it stays for its prize.
    Ref<Image> CloseButton;
    Color ColorClose, ColorCloseTurning;

    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();
    void RefreshUI();
    void OpenWindow();
    void CloseWindow();
    void Spin();
    void SpinWithAds();
    void TurnWheel();
    void GiveAwardByAngle();

    bool turning() const { return turn_._isStarted; }
    float restingAngle() const { return turn_._startAngle; }

    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

    static void DeclareOffers(OffersOf<FortuneWheelController>& offers);
    void WriteState(StateWriter& out) const;

private:
    wheel::Turn turn_;
};

}  // namespace bh
