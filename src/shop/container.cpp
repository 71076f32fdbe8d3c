#include "shop/container.h"

#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "shop/buy_button.h"

namespace bh {

void Container::Init(const UpgradeData& _data, int _id) {
    name_label->text = _data.name_upgrade;
    for (Image* icon : {place_for_icon, place_for_shadow_icon}) {
        icon->sprite = _data.icon;
        icon->FitSprite();
        icon->node().scale = {0.5f, 0.5f, 0.5f};
    }
    id = _id;
    // The id is set by now, so overrides of MyStart and RefreshUI can rely on it.
    MyStart();
    RefreshUI();
}

void Container::Init(const std::string& _name, const Sprite* _icon, int _id) {
    name_label->text = _name;
    place_for_icon->sprite = _icon;
    place_for_shadow_icon->sprite = _icon;
    id = _id;
}

void Container::SubscribeRefresh() {
    // The callback holds a bare this, so an entry that overrides OnDestroyed must still call the
    // base, which drops the subscription.
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { RefreshUI(); });
}

void Container::ShowAffordable(bool affordable) {
    bh::ShowAffordable(*buy_button, *buy_label,
                       {buy_button_active_color, buy_button_nonActive_color}, affordable);
}

void Container::PlayPressAnimation() {
    bh::PlayPressAnimation(*this, buy_button->node());
}

void Container::DeclareOffers(OffersOf<Container>& offers) {
    offers.Named("Container").Id(&Container::EntryId).Operation("RefreshUI", &Container::RefreshUI);
}

}  // namespace bh
