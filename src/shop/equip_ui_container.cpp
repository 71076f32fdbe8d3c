#include "shop/equip_ui_container.h"

#include "platform/engine.h"
#include "platform/float_text.h"
#include "shop/equip_controller.h"

namespace bh {

void EquipUiContainer::DeclareOffers(OffersOf<EquipUiContainer>& offers) {
    offers.Named("EquipUiContainer").StateItem("equipment", &EquipUiContainer::WriteState);
}

void EquipUiContainer::RefreshUI() {
    ItemContainer::RefreshUI();
    if (!LinkToSelfEquipContainer) return;
    const char* lead = nullptr;
    switch (LinkToSelfEquipContainer->CurTypeBoost) {
        case EquipContainer::TypeBoost::Speed:
            lead = "Speed +";
            break;
        case EquipContainer::TypeBoost::Dmg:
            lead = "Damage +";
            break;
        case EquipContainer::TypeBoost::Gold:
            lead = "Gold +";
            break;
    }
    if (!lead) return;
    std::string value = FloatText(LinkToSelfEquipContainer->Value);
    for (char& c : value)
        if (c == '.') c = engine().culture().decimalSeparator;
    ValueLabel->text = lead + value + " %";
}

void EquipUiContainer::WearThis() {
    EquipController::Instance->EquipThing(*this);
}

}  // namespace bh
