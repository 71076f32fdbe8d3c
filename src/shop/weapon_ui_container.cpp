#include "shop/weapon_ui_container.h"

#include <algorithm>

#include "core/float_math.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/tools.h"
#include "platform/scene/state_writer.h"
#include "shop/booster_controller.h"
#include "shop/booster_ui_container.h"
#include "shop/weapon_controller.h"

namespace bh {

void WeaponUiContainer::DeclareOffers(OffersOf<WeaponUiContainer>& offers) {
    offers.Named("WeaponUiContainer").StateItem("weapons", &WeaponUiContainer::WriteState);
}

void WeaponUiContainer::WriteState(StateWriter& out) const {
    ItemContainer::WriteState(out);
    out.Write("dmg", Dmg);
    out.Write("attackTime", AttackTime);
}

namespace {
// The booster whose level a weapon of `type` strikes with.
BoosterUiContainer::TypeBooster BoosterOf(WeaponData::WeaponType type) {
    switch (type) {
        case WeaponData::WeaponType::Hammer:
            return BoosterUiContainer::TypeBooster::HammerUpgrade;
        case WeaponData::WeaponType::Spear:
            return BoosterUiContainer::TypeBooster::SpearUpgrade;
        case WeaponData::WeaponType::Sword:
            break;
    }
    return BoosterUiContainer::TypeBooster::SwordUpgrade;
}
}  // namespace

double WeaponUiContainer::DamageAt(int id, int32_t booster_level) {
    float grown = FloatPow(static_cast<float>(id), 1.2f);
    float factor = grown * grown * 100;
    // Level 10 means a factor of one: id 2 then gives about 528, and level 5 gives half of that.
    // Level 0 gives no damage.
    return (booster_level / 10.0) * static_cast<double>(factor);
}

float WeaponUiContainer::TimeAttackAt(int id) {
    // Higher ids strike sooner: id 1 waits 210.1 seconds, id 43 about 2.2, and from id 44 on the
    // clamp holds 0.1.
    return std::clamp(static_cast<float>(id + 1) * -4.95f + 220, 0.1f, 1000.0f);
}

double WeaponUiContainer::GetDmg() const {
    const BoosterController* boosters = BoosterController::Instance;
    // Without a BoosterController or a linked weapon the level stays 0, and so does the damage.
    int32_t level = 0;
    if (boosters && LinkToSelfWeaponContainer) {
        switch (LinkToSelfWeaponContainer->CurType) {
            case WeaponData::WeaponType::Sword:
                level = boosters->LvlSwordUpgrade;
                break;
            case WeaponData::WeaponType::Hammer:
                level = boosters->LvlHammerUpgrade;
                break;
            case WeaponData::WeaponType::Spear:
                level = boosters->LvlSpearUpgrade;
                break;
        }
    }
    if (dmgOf_.Changed(id, level)) dmg_ = DamageAt(id, level);
    return dmg_;
}

void WeaponUiContainer::RefreshUI() {
    ItemContainer::RefreshUI();
    Dmg = GetDmg();
    AttackTime = GetTimeAttack();
    if (shownValue_.Changed(Dmg, AttackTime, FormattingNum::notation)) {
        ValueLabel->text = "Damage: " + FormattingNum::Get(Dmg) +
                           "\nAttack Time: " + Tools::FormatTimeToSec(AttackTime);
        // A weapon strikes for nothing until its booster has a level: the row says which.
        if (Dmg == 0 && LinkToSelfWeaponContainer)
            ValueLabel->text +=
                std::string("\n<color=#FF9B8A>Needs ") +
                BoosterUiContainer::DisplayName(BoosterOf(LinkToSelfWeaponContainer->CurType)) +
                "</color>";
    }
}

void WeaponUiContainer::WearThis() {
    WeaponController::Instance->EquipThing(*this);
}

}  // namespace bh
