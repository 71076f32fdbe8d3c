// The game's figures, scenery and icons, drawn from code. Each Build function puts a
// finished, animated object under a parent node; the game wires its components to it.
#pragma once

#include <memory>

#include "platform/drawing/material.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

inline constexpr int kKickCount = 10;
inline constexpr int kEnemyKindCount = 3;
inline constexpr int kEnvironmentCount = 4;

// The fighter: a jointed figure facing right. Its primary animator has "Idle" and one state
// "Kick_<id>" per kick, each 0.5 to 0.9 s long at playback 1 and scaled by the float
// parameter "SpeedAttack", returning to "Idle". A kick fires "AttackRightFoot",
// "AttackLeftFoot", "AttackRightHand" or "AttackLeftHand" as a limb strikes and "SetDamage"
// once, at full extension. The second animator plays the same states on the fighter's
// shadow on the ground.
struct FighterRig {
    Node* root = nullptr;
    ClipPlayer* primary = nullptr;
    ClipPlayer* second = nullptr;
    Node* rightFoot = nullptr;  // follow the limbs, for hit effects
    Node* leftFoot = nullptr;
    Node* rightHand = nullptr;
    Node* leftHand = nullptr;
    Node* hat = nullptr;     // where worn equipment is drawn
    Node* weapon = nullptr;  // the right hand's held weapon
};
FighterRig BuildFighter(Node& parent, Vec2 feet);
std::shared_ptr<const ClipSet> FighterAnimatorController();

// An enemy, facing left: "Idle" (looping), "TakeDamage" (back to "Idle") and "Die" (holds
// its last pose). Its renderer's material colour tints the figure (white: its own colours)
// and its float "_DissolveAmount" eats the figure along a noise field with a bright edge:
// below 0 whole, 1 and above gone.
struct EnemyRig {
    Node* root = nullptr;
    ClipPlayer* animator = nullptr;
    Renderer* renderer = nullptr;
};
EnemyRig BuildEnemy(Node& parent, int kind, Vec2 feet);
std::shared_ptr<const ClipSet> EnemyAnimatorController();

// One environment: layered scenery filling the fight zone, washed with the engine's fog
// colour in proportion to its density.
struct EnvironmentRig {
    Node* root = nullptr;
    Color envColor;  // the sky and the fog
    float fogDensity = 0;
};
EnvironmentRig BuildEnvironment(Node& parent, int index);

// Icons.
const Sprite& CoinSprite();
const Sprite& DiamondSprite();
const Sprite& KickIcon(int id);
const char* KickName(int id);
const Sprite& ShopIconSprite();
const Sprite& GearSprite();
const Sprite& PadlockSprite();
// The game's icon on the desktop and its window.
const Sprite& AppIconSprite();

}  // namespace bh
