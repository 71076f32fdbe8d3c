// The gear the shop sells, on the fighter: the weapons with their kinds and names, and the
// equipment with its bonuses, each round of three stronger than the one before.
#include "scene/gear_art.h"
#include "scene/scene_parts.h"
#include "shop/equip_container.h"
#include "shop/weapon_animator.h"
#include "shop/weapon_data.h"

namespace bh {

namespace {
// The bonus in percent of the items of each round of three.
constexpr float kEquipBonusByRound[kEquipCount / 3] = {5, 10, 20};
}  // namespace

GearParts BuildGear(const FighterRig& fighter) {
    GearParts parts;
    WeaponRig weapons = BuildWeaponRig(*fighter.weapon);
    parts.weaponAnimator = weapons.animator;
    parts.strikeReceiver = &weapons.animator->node().Attach<WeaponAnimator>();
    for (int i = 0; i < kWeaponCount; ++i) {
        auto& data = weapons.models[size_t(i)]->Attach<WeaponData>();
        data.CurType = static_cast<WeaponData::WeaponType>(WeaponKindAt(i));
        data.NameWeapon = WeaponName(i);
        parts.weapons.push_back(&data);
    }
    weapons.animator->BindEvents(*parts.strikeReceiver);

    std::vector<Node*> items = BuildEquipModels(*fighter.hat);
    for (int i = 0; i < kEquipCount; ++i) {
        auto& item = items[size_t(i)]->Attach<EquipContainer>();
        item.NameEquip = EquipName(i);
        item.IconEquip = &EquipIcon(i);
        item.CurTypeBoost = static_cast<EquipContainer::TypeBoost>(EquipKindAt(i));
        item.Value = kEquipBonusByRound[i / 3];
        parts.equipment.push_back(&item);
    }
    return parts;
}

}  // namespace bh
