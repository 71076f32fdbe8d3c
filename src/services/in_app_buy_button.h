// A currency pack's button in the shop: shows the pack's price as the store writes it and
// starts its purchase when pressed.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/motion/routine.h"
#include "platform/ui/ui.h"

namespace bh {

class InAppBuyButton : public ComponentOf<InAppBuyButton> {
public:
    enum class ItemType : int32_t {
        coinsPack1 = 0,
        coinsPack2 = 1,
        coinsPack3 = 2,
        diamondPack1 = 3,
        diamondPack2 = 4,
        diamondPack3 = 5,
        megapack = 6,
    };
    static constexpr std::array<std::string_view, 7> kItemNames = {
        "coinsPack1",   "coinsPack2",   "coinsPack3", "diamondPack1",
        "diamondPack2", "diamondPack3", "megapack"};

    Ref<Label> priceLabel;
    ItemType curItem = ItemType::coinsPack1;

    void ClickBy();
    // Refreshes the price every tenth of a second once the store is connected.
    Routine GetPrice();

    void OnStart() override { StartRoutine(GetPrice()); }

    static void DeclareOffers(OffersOf<InAppBuyButton>& offers);
};

}  // namespace bh
