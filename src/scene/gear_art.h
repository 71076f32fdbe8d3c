// The fighter's gear: the held weapons with the animator that swings them, the worn
// equipment, and the icons of the shop's weapon, equipment and booster lists and tabs.
#pragma once

#include <memory>
#include <vector>

#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

inline constexpr int kWeaponCount = 9;  // three of each kind, in shop order
inline constexpr int kEquipCount = 9;   // three of each bonus kind, in shop order

// The kind of weapon at a shop position: 0 sword, 1 hammer or axe, 2 spear, in turn.
constexpr int WeaponKindAt(int index) {
    return index % 3;
}
// The bonus kind of the equipment at a shop position: 0 speed, 1 damage, 2 gold, in turn;
// each round of three is stronger than the last.
constexpr int EquipKindAt(int index) {
    return index % 3;
}

// The weapons in the fighter's right hand. Under `weapon_anchor` (which follows the hand,
// pointing along the forearm) a swing node carries the animator and one model per shop
// position, all hidden. The animator's states are "Idle" and the strikes "SwordAttack",
// "AxeAttack" and "SpearAttack", each ending with the event "EndAttack" and going back to
// "Idle". A model draws its weapon with the grip at its origin pointing along the anchor's
// +x, that is along the forearm away from the elbow, with the fist closed over the grip.
// The swing node turns about the grip and pushes the weapon out along itself as the clips
// key it, set by a component attached after the animator, so each frame it follows the
// animator's new values. The strikes run on the weapon's own time, not the kick speed.
struct WeaponRig {
    ClipPlayer* animator = nullptr;
    std::vector<Node*> models;  // by shop position
};
WeaponRig BuildWeaponRig(Node& weapon_anchor);
std::shared_ptr<const ClipSet> WeaponAnimatorController();

// The equipment on the fighter's head: one model per shop position under `hat_anchor`
// (the top of the head), all hidden. Each is drawn in the anchor's frame: the origin on the
// crown, +x the way the face looks, y down into the head.
std::vector<Node*> BuildEquipModels(Node& hat_anchor);

const char* WeaponName(int index);
const char* EquipName(int index);
// The weapon lists' icon of each weapon kind.
const Sprite& WeaponKindIcon(int kind);
const Sprite& EquipIcon(int index);
// The shop tabs: 0 kicks, 1 weapons, 2 equipment, 3 boosters.
const Sprite& CategoryIcon(int category);
// The booster rows: 0 more coins, 1 sword, 2 hammer, 3 spear upgrade.
const Sprite& BoosterIcon(int type);

}  // namespace bh
