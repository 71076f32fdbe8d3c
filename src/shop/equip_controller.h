// The equipment the fighter wears: the item list and the one item worn, whose bonus goes
// into the matching coefficient of the GameController.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/published.h"
#include "shop/equip_container.h"
#include "shop/equip_ui_container.h"

namespace bh {

class EquipController : public ComponentOf<EquipController> {
public:
    static constexpr const char* kIdKey = "IdHatEquiped";
    static Published<EquipController> Instance;

    std::vector<Ref<EquipContainer>> AllEquipContainer;
    std::vector<Ref<EquipUiContainer>> AllEquipUiContainer;
    const Node* EquipUIContainerTemplate = nullptr;  // outside the scene
    Ref<Node> PanelForContainers;

    void AddEquip(EquipContainer& equip, int _index);
    void EquipThing(EquipUiContainer& equipContainer);
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();
    // The worn item's percentage when it is of `kind`, else 0.
    float WornBonus(EquipContainer::TypeBoost kind) const;

    void OnCreate() override;
    void OnStart() override;

    static void DeclareOffers(OffersOf<EquipController>& offers);
    void WriteState(StateWriter& out) const;

private:
    int32_t IdHatEquiped = -1;
};

}  // namespace bh
