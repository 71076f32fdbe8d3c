#include "shop/weapon_controller.h"

#include "common/class_wide_state.h"
#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/sound_controller.h"
#include "core/tools.h"
#include "platform/locale/float_text.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "shop/worn_item.h"

namespace bh {

Published<WeaponController> WeaponController::Instance;

namespace {
const ClassWideFields kClassWide{WeaponController::Instance};
}  // namespace

void WeaponController::DeclareOffers(OffersOf<WeaponController>& offers) {
    offers.Named("WeaponController")
        .Operation("Attack", &WeaponController::Attack)
        .Operation("AttackEndAnim", &WeaponController::AttackEndAnim)
        .Operation("LoadPrefs", &WeaponController::LoadPrefs)
        .Saves(&WeaponController::WritePrefs)
        .State(&WeaponController::WriteState);
}

void WeaponController::WriteState(StateWriter& out) const {
    out.Object("weapon", [&] {
        out.Write("equipped", IdWeaponEquiped);
        out.Write("cooldown", CurCooldownTime);
        out.Write("maxCooldown", MaxCooldownTime);
    });
}

void WeaponController::InitWeaponUI(WeaponData& _weapon, int _index) {
    engine().log().Debug("add weapon");
    const Sprite* icon = nullptr;
    switch (_weapon.CurType) {
        case WeaponData::WeaponType::Sword:
            icon = SwordIco;
            break;
        case WeaponData::WeaponType::Hammer:
            icon = HammerIco;
            break;
        case WeaponData::WeaponType::Spear:
            icon = SpearIco;
            break;
    }
    auto& entry = MakeItemEntry<WeaponUiContainer>(*WeaponUIContainerTemplate, *PanelForContainers,
                                                   _weapon.NameWeapon, icon, _index + 1);
    entry.LinkToSelfWeaponContainer = &_weapon;
    AllWeaponUiContainer.push_back(&entry);
    _weapon.node().SetActiveFlag(false);
}

void WeaponController::EquipThing(WeaponUiContainer& weaponUiContainer) {
    for (WeaponData* weapon : AllWeaponData) weapon->node().SetActiveFlag(false);
    for (WeaponUiContainer* entry : AllWeaponUiContainer) {
        entry->IsEquip = 0;
        entry->RefreshUI();
    }
    weaponUiContainer.LinkToSelfWeaponContainer->node().SetActiveFlag(true);
    weaponUiContainer.IsEquip = 1;
    weaponUiContainer.RefreshUI();

    EquipWeapon = &weaponUiContainer;
    IdWeaponEquiped = weaponUiContainer.id;
    // Kept with the entries' flags, which the press that equips saves.
    engine().prefs().WriteInt(kIdKey, IdWeaponEquiped);
    CurCooldownTime = MaxCooldownTime = weaponUiContainer.AttackTime;
    RefreshUI();
    GameController::Instance->RefreshAllUi();
    engine().log().Debug("equip weapon " + std::to_string(IdWeaponEquiped) + " (" +
                         weaponUiContainer.node().name() + "), cooldown " +
                         FloatText(MaxCooldownTime) + " s");
}

void WeaponController::Attack() {
    if (!EquipWeapon || !EquipWeapon->LinkToSelfWeaponContainer) return;
    switch (EquipWeapon->LinkToSelfWeaponContainer->CurType) {
        case WeaponData::WeaponType::Sword:
            WeaponAnimator->Play("SwordAttack");
            break;
        case WeaponData::WeaponType::Hammer:
            WeaponAnimator->Play("AxeAttack");
            break;
        case WeaponData::WeaponType::Spear:
            WeaponAnimator->Play("SpearAttack");
            break;
    }
}

void WeaponController::AttackEndAnim() {
    if (!EquipWeapon) return;
    SoundController::Request(SoundController::SoundType::WeaponStrike);
    // Takes the weapon worn when the clip ends, with the damage of its last redraw.
    EnemyController::Instance->TakeDamage(EquipWeapon->Dmg);
}

void WeaponController::RefreshUI() {
    TimerLabel->node().parent()->SetActiveFlag(EquipWeapon != nullptr);
}

void WeaponController::LoadPrefs() {
    IdWeaponEquiped = ReadWornId(engine().prefs(), kIdKey, WeaponUiContainer::kKeyFamily,
                                 int(AllWeaponUiContainer.size()), engine().log());
}

void WeaponController::WritePrefs() {
    engine().prefs().WriteInt(kIdKey, IdWeaponEquiped);
}

void WeaponController::OnStart() {
    for (size_t i = 0; i < AllWeaponData.size(); ++i) InitWeaponUI(*AllWeaponData[i], int(i));
    LoadPrefs();
    // An id of 0 or below wears nothing; id 3 takes index 2.
    if (IdWeaponEquiped > 0) EquipThing(*AllWeaponUiContainer[size_t(IdWeaponEquiped - 1)]);
    RefreshUI();
}

void WeaponController::OnFrame() {
    if (!EquipWeapon) return;
    CurCooldownTime -= engine().time().gameDelta;
    FillIndicator->fillAmount = (MaxCooldownTime - CurCooldownTime) / MaxCooldownTime;
    TimerLabel->text = Tools::FormatTimeToSec(CurCooldownTime) + " sec.";
    if (CurCooldownTime <= 0) {
        engine().log().Debug("Attack");
        Attack();
        CurCooldownTime = MaxCooldownTime;
    }
}

}  // namespace bh
