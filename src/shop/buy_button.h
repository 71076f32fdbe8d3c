// What every buy button of the shop does alike: its colours say whether the price can be
// paid, and a press makes it grow and settle back.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/ui.h"

namespace bh {

struct BuyButtonColors {
    Color active;
    Color nonActive;
};

// The button takes the active colour and its label plain white when `affordable`, else the
// non-active colour and a faded white.
void ShowAffordable(Image& button, Label& label, BuyButtonColors colors, bool affordable);

// The button grows to 1.2 over 0.35 s, then settles back to 1 over 0.1 s, while `owner`
// exists.
void PlayPressAnimation(Component& owner, Node& button);

}  // namespace bh
