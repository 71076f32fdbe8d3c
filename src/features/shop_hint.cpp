#include "features/shop_hint.h"

#include "core/game_controller.h"
#include "core/player_switches.h"
#include "core/ui_controller.h"
#include "features/popup_closer.h"
#include "features/window.h"
#include "platform/scene/engine.h"
#include "shop/upgrade_container.h"

namespace bh {

namespace {
bool FirstKickAffordable() {
    if (!UiController::Instance || UiController::Instance->allGunContainers.empty()) return false;
    // The cast gives null if the first container is of another type, and the answer is then false.
    auto* kick = dynamic_cast<const UpgradeContainer*>(
        UiController::Instance->allGunContainers.front().get());
    return kick && kick->CanBuyNow();
}
}  // namespace

// Open or opening. The shop's closer is looked for once; it is asked on many frames.
bool ShopHint::ShopOpen() {
    const Window* shop = Window::Of(TypeWindow::Shop);
    if (!shop) return false;
    // Looked up again when the shop's panel sits on another node than the closer kept from before.
    if (!shopCloser_ || &shopCloser_->node() != &shop->node())
        shopCloser_ = shop->node().FindComponent<PopupCloser>();
    return shopCloser_ && shopCloser_->IsOpen();
}

void ShopHint::OnStart() {
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { stale_ = true; });
}

void ShopHint::OnAfterFrame() {
    if (done_) return;
    PlayerSettings& settings = engine().settings();
    if (settings.Get(kShopHintSeen)) {
        Hint->SetActiveFlag(false);
        done_ = true;
        return;
    }
    // Comes before the stale check, so a bubble that is up stays even if the money is spent
    // elsewhere.
    if (Hint->activeFlag()) {
        if (!ShopOpen()) return;
        Hint->SetActiveFlag(false);
        settings.Set(kShopHintSeen, true);
        return;
    }
    if (stale_) Hint->SetActiveFlag(FirstKickAffordable() && !ShopOpen());
    stale_ = false;
}

}  // namespace bh
