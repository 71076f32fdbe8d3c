// A way into the shop: a badge on the shop's button and on each of its tabs while something
// there can be bought now.
#pragma once

#include <vector>

#include "platform/scene/event.h"
#include "platform/ui/ui.h"
#include "shop/booster_ui_container.h"

namespace bh {

class ShopBadges : public ComponentOf<ShopBadges> {
public:
    // The tabs with a badge, in tab order.
    enum class Tab { Kicks = 0, Weapons = 1, Equipment = 2, Boosters = 3 };
    static constexpr int kTabCount = 4;

    Ref<Node> ShopBadge;
    std::vector<Ref<Node>> TabBadges;  // one per Tab
    std::vector<Ref<BoosterUiContainer>> Boosters;

    // Whether something on that tab can be bought now.
    bool Offers(Tab tab) const;
    void Refresh();

    void OnStart() override;
    // After the frame's purchases and credits, so that a badge never lags a change.
    void OnAfterFrame() override;
    void OnDestroyed() override { refresh_.Reset(); }

private:
    Subscription refresh_;
    bool stale_ = true;
};

}  // namespace bh
