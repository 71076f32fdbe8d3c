// A row of the weapon list: buys its weapon once, with coins or diamonds, and then equips
// it. Its damage per strike follows the level of the booster of the weapon's kind.
#pragma once

#include "shop/item_container.h"
#include "shop/weapon_data.h"

namespace bh {

class WeaponUiContainer : public ComponentOf<WeaponUiContainer, ItemContainer> {
public:
    static constexpr const char* kKeyFamily = "WeaponContainer";
    WeaponUiContainer() : ComponentOf(Kind{kKeyFamily}) {}

    Ref<WeaponData> LinkToSelfWeaponContainer;
    double Dmg = 0;
    float AttackTime = 0;

    // The damage per strike of the weapon with `id` at booster level `booster_level`, and
    // its cooldown in seconds.
    static double DamageAt(int id, int32_t booster_level);
    static float TimeAttackAt(int id);
    double GetDmg() const;
    float GetTimeAttack() const { return TimeAttackAt(id); }

    void RefreshUI() override;

    static void DeclareOffers(OffersOf<WeaponUiContainer>& offers);
    void WriteState(StateWriter& out) const;

protected:
    void WearThis() override;

private:
    mutable LastInputs<int, int32_t> dmgOf_;
    mutable double dmg_ = 0;
    LastInputs<double, float, Notation> shownValue_;
};

}  // namespace bh
