// A booster row of the shop: every paid press raises its booster by a level, at a price that
// grows by 13 % a level. The level itself lives in the BoosterController.
#pragma once

#include <cstdint>
#include <string>

#include "core/formatting_num.h"
#include "platform/last_inputs.h"
#include "platform/scene/event.h"
#include "platform/store/kept_int.h"
#include "platform/ui/ui.h"
#include "shop/press_preview.h"

namespace bh {

class BoosterUiContainer : public ComponentOf<BoosterUiContainer> {
public:
    enum class TypeBooster : int32_t {
        MoreCoin = 0,
        SwordUpgrade = 1,
        HammerUpgrade = 2,
        SpearUpgrade = 3,
    };

    Ref<Image> buy_button;
    Ref<Label> buy_label;
    Ref<Label> level_label;
    Color buy_button_active_color = Color::Hex(0x4CD964);
    Color buy_button_nonActive_color = Color::Hex(0x7A8199);
    std::string id;
    int32_t lvl = 0;
    TypeBooster CurTypeBooster = TypeBooster::MoreCoin;

    // The price of the next level after `level`, in single precision.
    static float Price(int32_t level);
    // The highest level a booster can reach: the one bought with the last finite price.
    static int32_t HighestLevel();
    static const char* TypeName(TypeBooster type);
    // The name the player reads on the booster's row.
    static const char* DisplayName(TypeBooster type);

    // The level of this entry's booster.
    int32_t Level() const;
    double GetCost() const;
    // Whether a press would buy a level now.
    bool CanBuyNow() const;

    void UpgradeMe();
    void RefreshUI();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;
    void OnDestroyed() override { refresh_.Reset(); }

    static void DeclareOffers(OffersOf<BoosterUiContainer>& offers);
    std::string EntryId() const { return TypeName(CurTypeBooster); }

private:
    int32_t* LevelField() const;
    // One level, as one press at the switch's one buys it; false when the coins fall short.
    bool BuyLevel();
    std::string Key() const;
    LastInputs<TypeBooster> keyOf_;
    KeptInt levelKept_;
    mutable LastInputs<int32_t> costOf_;
    mutable double cost_ = 0;
    PressPreview preview_;
    LastInputs<int32_t, Notation, int, PressPreview::Buys> shown_;
    void normalSize();
    Subscription refresh_;
};

}  // namespace bh
