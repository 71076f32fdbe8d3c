// The weapon the fighter carries: the weapon list, the equipped weapon, and the long
// cooldown on which it strikes, beside the kicks and independent of them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/motion/clip_player.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"
#include "shop/weapon_data.h"
#include "shop/weapon_ui_container.h"

namespace bh {

class WeaponController : public ComponentOf<WeaponController> {
public:
    static constexpr const char* kIdKey = "IdWeaponEquiped";
    static Published<WeaponController> Instance;

    std::vector<Ref<WeaponData>> AllWeaponData;
    std::vector<Ref<WeaponUiContainer>> AllWeaponUiContainer;
    const Sprite* SwordIco = nullptr;
    const Sprite* HammerIco = nullptr;
    const Sprite* SpearIco = nullptr;
    Ref<Node> PanelForContainers;
    const Node* WeaponUIContainerTemplate = nullptr;  // outside the scene
    Ref<Image> FillIndicator;
    Ref<Label> TimerLabel;
    int32_t IdWeaponEquiped = -1;
    Ref<WeaponUiContainer> EquipWeapon;
    Ref<ClipPlayer> WeaponAnimator;
    float CurCooldownTime = 0;
    float MaxCooldownTime = 0;

    void InitWeaponUI(WeaponData& _weapon, int _index);
    void EquipThing(WeaponUiContainer& weaponUiContainer);
    void Attack();
    void AttackEndAnim();
    void LoadPrefs();
    // Writes every key it keeps with its current value; every save of the game calls it.
    void WritePrefs();

    void OnStart() override;
    void OnFrame() override;

    static void DeclareOffers(OffersOf<WeaponController>& offers);
    void WriteState(StateWriter& out) const;

private:
    void RefreshUI();
};

}  // namespace bh
