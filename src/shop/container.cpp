#include "shop/container.h"

#include "core/game_controller.h"
#include "platform/engine.h"

namespace bh {

void Container::Init(const UpgradeData& _data, int _id) {
    name_label->text = _data.name_upgrade;
    for (Image* icon : {place_for_icon, place_for_shadow_icon}) {
        icon->sprite = _data.icon;
        icon->FitSprite();
        icon->node().scale = {0.5f, 0.5f, 0.5f};
    }
    id = _id;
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
    refresh_ = GameController::OnRefreshMoneyReceived.Subscribe([this] { RefreshUI(); });
}

void Container::ShowAffordable(bool affordable) {
    buy_button->color = affordable ? buy_button_active_color : buy_button_nonActive_color;
    buy_label->color = affordable ? Color::White() : Color::Bytes(255, 255, 255, 100);
}

void Container::PlayPressAnimation() {
    engine().tweens().Scale(buy_button->node(), {1.2f, 1.2f, 1.2f},
                            {0.35f, Ease::OutQuad, BoundCall(*this, &Container::normalSize)});
}

void Container::normalSize() {
    engine().tweens().Scale(buy_button->node(), Vec3::One(), {0.1f});
}

void Container::DeclareOffers(OffersOf<Container>& offers) {
    offers.Named("Container").Id(&Container::EntryId).Operation("RefreshUI", &Container::RefreshUI);
}

}  // namespace bh
