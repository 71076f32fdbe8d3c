#include "shop/shop_badges.h"

#include <algorithm>

#include "core/game_controller.h"
#include "core/ui_controller.h"
#include "platform/scene/node.h"
#include "shop/equip_controller.h"
#include "shop/upgrade_container.h"
#include "shop/weapon_controller.h"

namespace bh {

namespace {
template <class Entries>
bool AnyCanBuy(const Entries& entries) {
    // Empty references in the list count as nothing to buy.
    return std::any_of(entries.begin(), entries.end(),
                       [](const auto& entry) { return entry && entry->CanBuyNow(); });
}
}  // namespace

bool ShopBadges::Offers(Tab tab) const {
    switch (tab) {
        case Tab::Kicks:
            if (!UiController::Instance) return false;
            return std::any_of(UiController::Instance->allGunContainers.begin(),
                               UiController::Instance->allGunContainers.end(),
                               [](const Ref<KickEntry>& c) {
                                   // The list holds KickEntry references; one that is null or not
                                   // an UpgradeContainer is passed over.
                                   auto* kick = dynamic_cast<const UpgradeContainer*>(c.get());
                                   return kick && kick->CanBuyNow();
                               });
        case Tab::Weapons:
            return WeaponController::Instance &&
                   AnyCanBuy(WeaponController::Instance->AllWeaponUiContainer);
        case Tab::Equipment:
            return EquipController::Instance &&
                   AnyCanBuy(EquipController::Instance->AllEquipUiContainer);
        case Tab::Boosters:
            return AnyCanBuy(Boosters);
    }
    return false;
}

void ShopBadges::Refresh() {
    bool any = false;
    for (int i = 0; i < kTabCount; ++i) {
        bool offers = Offers(static_cast<Tab>(i));
        // TabBadges must hold kTabCount nodes in the order of Tab, as the tab's number is the
        // index.
        TabBadges[size_t(i)]->SetActiveFlag(offers);
        any = any || offers;
    }
    ShopBadge->SetActiveFlag(any);
    stale_ = false;
}

void ShopBadges::OnStart() {
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { stale_ = true; });
}

void ShopBadges::OnAfterFrame() {
    if (stale_) Refresh();
}

}  // namespace bh
