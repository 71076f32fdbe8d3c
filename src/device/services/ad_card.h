// How the window shows an advertisement of the local ad network: a card over the whole
// game with a countdown. On a video its button skips, for no reward, until the countdown is
// over, and then closes it as watched to the end; an interstitial's button closes it once
// its countdown is over. The back action, and a tap beside the card, is the skip, whenever it
// comes; a key's press is the button's.
#pragma once

#include <optional>
#include <string>

#include "device/services/local_ad_network.h"
#include "platform/drawing/painter.h"
#include "platform/ui/input.h"

namespace bh {

class AdCard final : public AdPresenter {
public:
    static constexpr double kRewardedSeconds = 5;
    static constexpr double kInterstitialSeconds = 3;

    void Begin(std::string_view placement, bool rewarded) override;
    std::optional<AdResult> Step(double real_seconds) override;

    bool showing() const { return showing_; }
    // A press or release at a point of the reference frame.
    void Pointer(const PointerEvent& event);
    void Back();
    // The card's button, pressed from a keyboard or a game controller.
    void Press();
    // What the card's button says now.
    std::string ButtonText() const;
    void Draw(Painter& painter) const;

private:
    bool Over() const { return left_ <= 0; }
    int SecondsLeft() const;
    // Whether the button acts now.
    bool CanClose() const { return rewarded_ || Over(); }
    bool showing_ = false;
    bool rewarded_ = false;
    double left_ = 0;
    bool closePressed_ = false;
    bool besidePressed_ = false;
    std::optional<AdResult> ended_;
};

}  // namespace bh
