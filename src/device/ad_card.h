// How the window shows an advertisement of the local ad network: a card over the whole
// game with a countdown; its close button ends the showing, as a skip before the countdown
// is over and as watched to the end after it.
#pragma once

#include <optional>
#include <string>

#include "device/local_ad_network.h"
#include "platform/input.h"
#include "platform/painter.h"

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
    void Draw(Painter& painter) const;

private:
    bool Over() const { return left_ <= 0; }
    bool showing_ = false;
    bool rewarded_ = false;
    double left_ = 0;
    bool closePressed_ = false;
    std::optional<AdResult> ended_;
};

}  // namespace bh
