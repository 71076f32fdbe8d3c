// A shop entry for an item that is bought once, with coins or with diamonds, and then worn:
// the weapon and equipment lists. Both lists price their items alike, keep the same two
// keys per entry and redraw the same way; each kind adds what the item does.
#pragma once

#include <cstdint>
#include <string>

#include "core/formatting_num.h"
#include "core/sound_controller.h"
#include "platform/last_inputs.h"
#include "platform/store/kept_int.h"
#include "shop/container.h"

namespace bh {

class ItemContainer : public ComponentOf<ItemContainer, Container> {
public:
    // What tells the two lists apart here: the prefix of the entries' keys.
    struct Kind {
        const char* keyFamily;
    };
    explicit ItemContainer(Kind kind) : kind_(kind) {}

    int32_t IsEquip = 0;
    Ref<Label> ValueLabel;
    Color ColorIcoNotBuyed = Color{0.25f, 0.25f, 0.3f, 1};
    Ref<Node> BuyWithDiamondBt;
    Ref<Label> CostDiamondLabel;
    // The diamond button's face, grey while the diamonds fall short.
    Ref<Image> BuyWithDiamondBtImage;
    Color ColorDiamondsBtEnabled = Color::Hex(0x4FD8FF);
    Color ColorDiamondsBtDisable = Color::Hex(0x7A8199);

    // The prices of the item with `id`, counted from 1, in single precision.
    static float CoinPrice(int id);
    static int32_t DiamondPrice(int id);
    float GetCost() const { return Prices().coins; }
    int32_t GetDiamondCost() const { return Prices().diamonds; }
    // Whether the item is still to buy and one of its buttons would buy it now.
    bool CanBuyNow() const;

    void RefreshUI() override;
    void BuyMe();
    void BuyMeWithDiamond();
    void PutOnMe();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;

    static void DeclareOffers(OffersOf<ItemContainer>& offers);
    void WriteState(StateWriter& out) const;

protected:
    // Hands the entry to its list's controller, which puts it on.
    virtual void WearThis() {}

private:
    std::string Key(const char* field) const;
    // Names the two keys it keeps after the current id.
    void NameKeys();
    struct ItemPrices {
        float coins = 0;
        int32_t diamonds = 0;
    };
    // The prices of the entry's item, worked out once.
    const ItemPrices& Prices() const;

    Kind kind_;
    mutable LastInputs<int> pricesOf_;
    mutable ItemPrices prices_;
    LastInputs<int, int32_t, int32_t, Notation> shown_;
    LastInputs<int> keysOf_;
    KeptInt boughtKept_, equipKept_;
};

}  // namespace bh
