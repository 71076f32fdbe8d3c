// A shop entry for an item that is bought once, with coins or with diamonds, and then worn:
// the weapon and equipment lists. Both lists price their items alike, keep the same two
// keys per entry and redraw the same way; each kind adds what the item does.
#pragma once

#include <cstdint>
#include <string>

#include "core/sound_controller.h"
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

    // The prices of the item with `id`, counted from 1, in single precision.
    static float CoinPrice(int id);
    static int32_t DiamondPrice(int id);
    float GetCost() const { return CoinPrice(id); }
    int32_t GetDiamondCost() const { return DiamondPrice(id); }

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
    Kind kind_;
};

}  // namespace bh
