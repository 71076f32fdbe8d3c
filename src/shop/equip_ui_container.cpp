#include "shop/equip_ui_container.h"

#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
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
    const char separator = engine().culture().decimalSeparator;
    // The separator is one of the remembered inputs, so a change of culture rebuilds the text too.
    // A boost kind the switch does not list leaves the label as it was.
    if (!lead || !shownValue_.Changed(LinkToSelfEquipContainer->CurTypeBoost,
                                      LinkToSelfEquipContainer->Value, separator))
        return;
    // A value of 2.5 on a Speed item, with a comma as separator, shows as "Speed +2,5 %".
    std::string value = FloatText(LinkToSelfEquipContainer->Value);
    for (char& c : value)
        if (c == '.') c = separator;
    ValueLabel->text = lead + value + " %";
}

void EquipUiContainer::WearThis() {
    EquipController::Instance->EquipThing(*this);
}

}  // namespace bh
