#include "shop/equip_controller.h"

#include "common/class_wide_state.h"
#include "core/bonuses.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/worn_item.h"

namespace bh {

Published<EquipController> EquipController::Instance;

namespace {
const ClassWideFields kClassWide{EquipController::Instance};
}  // namespace

void EquipController::DeclareOffers(OffersOf<EquipController>& offers) {
    offers.Named("EquipController")
        .Operation("LoadPrefs", &EquipController::LoadPrefs)
        .Saves(&EquipController::WritePrefs)
        .State(&EquipController::WriteState);
}

void EquipController::WriteState(StateWriter& out) const {
    out.Write("hat", IdHatEquiped);
}

void EquipController::AddEquip(EquipContainer& equip, int _index) {
    // Index 0 gets id 1, which leaves 0 free for nothing worn.
    auto& entry = MakeItemEntry<EquipUiContainer>(*EquipUIContainerTemplate, *PanelForContainers,
                                                  equip.NameEquip, equip.IconEquip, _index + 1);
    entry.LinkToSelfEquipContainer = &equip;
    AllEquipUiContainer.push_back(&entry);
    equip.node().SetActiveFlag(false);
}

// Needs an entry made by AddEquip, for its link to the model, and a published GameController.
void EquipController::EquipThing(EquipUiContainer& equipContainer) {
    // All models and flags are cleared first, so the item worn before comes off without having to
    // be known.
    for (EquipContainer* item : AllEquipContainer) item->node().SetActiveFlag(false);
    for (EquipUiContainer* entry : AllEquipUiContainer) {
        entry->IsEquip = 0;
        entry->RefreshUI();
    }
    EquipContainer& item = *equipContainer.LinkToSelfEquipContainer;
    item.node().SetActiveFlag(true);
    equipContainer.IsEquip = 1;
    equipContainer.RefreshUI();

    GameController& game = *GameController::Instance;
    // All three go back to 1 first, or the previous item's coefficient would stay when the new one
    // boosts another kind.
    game.EquipDmgAdditionalCoefficient = 1;
    game.EquipGoldAdditionalCoefficient = 1;
    game.EquipSpeedAdditionalCoefficient = 1;
    switch (item.CurTypeBoost) {
        case EquipContainer::TypeBoost::Speed:
            game.EquipSpeedAdditionalCoefficient = item.Value;
            break;
        case EquipContainer::TypeBoost::Dmg:
            game.EquipDmgAdditionalCoefficient = item.Value;
            break;
        case EquipContainer::TypeBoost::Gold:
            game.EquipGoldAdditionalCoefficient = item.Value;
            break;
    }
    // Set before the redraw, so whatever is read through WornBonus already belongs to the new
    // item.
    IdHatEquiped = equipContainer.id;
    // Kept with the entries' flags, which the press that puts it on saves.
    engine().prefs().WriteInt(kIdKey, IdHatEquiped);
    game.RefreshAllUi();
}

float EquipController::WornBonus(EquipContainer::TypeBoost kind) const {
    // With three models, id 3 passes and reads index 2, while 0, a negative id or 4 gives no
    // bonus. The test below 1 comes first, so the cast never sees a negative id.
    if (IdHatEquiped < 1 || size_t(IdHatEquiped) > AllEquipContainer.size()) return 0;
    const EquipContainer& item = *AllEquipContainer[size_t(IdHatEquiped - 1)];
    return item.CurTypeBoost == kind ? item.Value : 0;
}

void EquipController::LoadPrefs() {
    IdHatEquiped = ReadWornId(engine().prefs(), kIdKey, EquipUiContainer::kKeyFamily,
                              int(AllEquipUiContainer.size()), engine().log());
}

void EquipController::WritePrefs() {
    engine().prefs().WriteInt(kIdKey, IdHatEquiped);
    engine().log().Debug("IdHatEquiped " + std::to_string(IdHatEquiped));
}

void EquipController::OnCreate() {
    Bonuses::wornGoldPercent =
        BoundValue<float>(*this, [this] { return WornBonus(EquipContainer::TypeBoost::Gold); });
    Bonuses::wornSpeedPercent =
        BoundValue<float>(*this, [this] { return WornBonus(EquipContainer::TypeBoost::Speed); });
}

void EquipController::OnStart() {
    for (size_t i = 0; i < AllEquipContainer.size(); ++i) AddEquip(*AllEquipContainer[i], int(i));
    // Needs the entries made above, since it passes their number to ReadWornId.
    LoadPrefs();
    if (IdHatEquiped > 0) EquipThing(*AllEquipUiContainer[size_t(IdHatEquiped - 1)]);
}

}  // namespace bh
