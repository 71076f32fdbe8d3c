// A row of the equipment list: buys its item once, with coins or diamonds, and then puts it
// on the fighter, with its bonus.
#pragma once

#include "shop/equip_container.h"
#include "shop/item_container.h"

namespace bh {

class EquipUiContainer : public ComponentOf<EquipUiContainer, ItemContainer> {
public:
    static constexpr const char* kKeyFamily = "EquipContainer";
    EquipUiContainer() : ComponentOf(Kind{kKeyFamily}) {}

    Ref<EquipContainer> LinkToSelfEquipContainer;

    void RefreshUI() override;

    static void DeclareOffers(OffersOf<EquipUiContainer>& offers);

protected:
    void WearThis() override;

private:
    LastInputs<EquipContainer::TypeBoost, float, char> shownValue_;
};

}  // namespace bh
