// A hint, once in the player's life: when the first kick can be bought, a bubble points at
// the shop's button until the player opens the shop. It never shows again, a prestige or a
// new save included, as it is kept with the player's settings.
#pragma once

#include "features/popup_closer.h"
#include "platform/scene/event.h"
#include "platform/ui/ui.h"

namespace bh {

class ShopHint : public ComponentOf<ShopHint> {
public:
    Ref<Node> Hint;  // hidden until it points

    void OnStart() override;
    // After the frame's purchases, credits and popups, so that it follows them at once.
    void OnAfterFrame() override;
    void OnDestroyed() override { refresh_.Reset(); }

private:
    bool ShopOpen();

    Subscription refresh_;
    Ref<const PopupCloser> shopCloser_;
    bool stale_ = true;
    bool done_ = false;  // seen once: nothing more to do
};

}  // namespace bh
