// The base of every shop entry: its buy button, name and icons, id, level and bought flag,
// the affordability colouring and press animation they all share, and the redraw that
// follows every change of the currencies.
#pragma once

#include <cstdint>
#include <string>

#include "core/kick_entry.h"
#include "core/upgrade_data.h"
#include "platform/scene/event.h"
#include "platform/ui/ui.h"

namespace bh {

class Container : public ComponentOf<Container>, public KickEntry {
public:
    Ref<Image> buy_button;
    Ref<Label> buy_label;
    Color buy_button_active_color = Color::Hex(0x4CD964);
    Color buy_button_nonActive_color = Color::Hex(0x7A8199);
    Ref<Image> place_for_icon;
    Ref<Image> place_for_shadow_icon;
    Ref<Label> name_label;
    int id = 0;
    int lvl = 0;
    int32_t isBuyed = 0;

    virtual void MyStart() {}
    void Init(const UpgradeData& _data, int _id) override;
    virtual void RefreshUI() {}
    void Init(const std::string& _name, const Sprite* _icon, int _id);

    void OnDestroyed() override { refresh_.Reset(); }

    // What scripts, buttons and clip events reach by name: every entry is named by its id.
    static void DeclareOffers(OffersOf<Container>& offers);
    std::string EntryId() const { return std::to_string(id); }

protected:
    // Redraws on every change of the currencies, until the entry is destroyed.
    void SubscribeRefresh();
    void ShowAffordable(bool affordable);
    // The buy button grows and settles back.
    void PlayPressAnimation();

private:
    Subscription refresh_;
};

}  // namespace bh
