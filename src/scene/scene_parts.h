// The pieces the game scene is built from; each returns what the wiring needs.
#pragma once

#include <string>
#include <vector>

#include "core/enemy_data.h"
#include "core/level.h"
#include "platform/scene/node.h"
#include "platform/ui/ui.h"
#include "scene/art.h"

namespace bh {

class BoosterUiContainer;
class Button;
class CheatPanel;
class EquipContainer;
class FightFeedback;
class FortuneWheelController;
class GetMoney;
class GetPrize;
class InAppManager;
class Milestones;
class OfflineEarn;
class PrestigeController;
class SoundController;
class TimeTravelController;
class WindowGetReward;
class X2SpeedController;
class UiController;
class WeaponAnimator;
class WeaponData;
class Window;
class WindowsController;

struct WorldParts {
    Node* root = nullptr;
    FighterRig fighter;
    std::vector<Ref<EnemyData>> enemies;
    std::vector<Ref<Level>> levels;
    Node* coinEffect = nullptr;
};
WorldParts BuildWorld(Node& scene_root);

// The fight screen's display; fills the UiController's references.
Node& BuildHud(Node& canvas, UiController& ui);
// Over the display: the tap sparks, the floating numbers and the strike's flash, pooled
// and hidden; a weapon strike shakes `shaken`.
void BuildFightFeedback(Node& hud, Node& shaken, FightFeedback& feedback);
// The game's sounds and music, in the sound controller's clip fields.
void BuildSounds(SoundController& sound);

// The production band's content (`band` is the display's "Production"): the coin button and
// its upgrade; fills the GetMoney's references.
void BuildProduction(Node& band, GetMoney& producer);

// The weapons in the fighter's hand and the equipment on its head, all hidden, with what
// the shop's lists are made from.
struct GearParts {
    std::vector<Ref<WeaponData>> weapons;  // in shop order
    ClipPlayer* weaponAnimator = nullptr;
    WeaponAnimator* strikeReceiver = nullptr;
    std::vector<Ref<EquipContainer>> equipment;  // in shop order
};
GearParts BuildGear(const FighterRig& fighter);

// The bubble over the shop's button that points the way to the first kick, hidden.
Node& BuildShopHint(Node& hud);

// The weapon cooldown panel at the top left of the fight zone, hidden.
struct CooldownParts {
    Image* fill = nullptr;
    Label* timer = nullptr;
};
CooldownParts BuildWeaponCooldown(Node& hud);

// The bonus popups, each filling its controller's references.
void BuildTimeTravelPopup(Node& canvas, TimeTravelController& travel);
void BuildSpeedPopup(Node& canvas, X2SpeedController& speed);
void BuildRewardPopup(Node& canvas, WindowGetReward& reward);
void BuildPrizePopup(Node& canvas, GetPrize& prize);
void BuildPrestigePopup(Node& canvas, PrestigeController& prestige);
void BuildOfflinePopup(Node& canvas, OfflineEarn& offline);
// The fortune wheel's popup; returns the lucky wheel's node, at the wheel's hub.
Node& BuildFortuneWheelPopup(Node& canvas, FortuneWheelController& wheel);
// A popup's primary buttons: green with a play sign for "watch a video", cyan with a
// diamond for "pay in diamonds".
Button& AddVideoButton(Node& panel, const std::string& name, Rect box, const std::string& caption);
Button& AddDiamondButton(Node& panel, const std::string& name, Rect box,
                         const std::string& caption);
// The video button says it loads while no rewarded video is ready, as long as `popup` is open.
void ShowVideoAvailability(Button& button, const Node& popup);

// The shop popup: its tabs over one scroll view, and each tab's list panel, in tab order:
// kicks, weapons, equipment, boosters, currency packs.
inline constexpr int kShopTabCount = 5;
struct ShopPanels {
    Node* lists[kShopTabCount] = {};
    Node* tabBadges[kShopTabCount] = {};  // hidden dots on the tabs; none on the packs
};
ShopPanels BuildShopPopup(Node& canvas);
// The four booster rows, under their list panel.
std::vector<BoosterUiContainer*> BuildBoosterRows(Node& list);
// The seven currency pack rows and the restore button, under their list panel.
void BuildPackRows(Node& list, InAppManager& store);

// The settings popup: the player's switches for sound, music and vibration.
Window& BuildSettingsPopup(Node& canvas);
// The statistics popup: a chart of the coins a second, the counts and the milestones.
void BuildStatisticsPopup(Node& canvas);
// The toast that announces a milestone reached, hidden.
void BuildMilestoneToast(Node& canvas, Milestones& milestones);

// The hidden developer panel "CheatPanelObject": currency, a quick kill, every popup, and
// whether `frame_rate_line` shows (`show_frame_rate` until the developer chooses).
void BuildCheatPanel(Node& canvas, CheatPanel& cheat, Node& frame_rate_line, bool show_frame_rate);

// The entry templates of the kick, weapon and equipment lists, outside the scene.
std::unique_ptr<Node> BuildKickEntryTemplate();
std::unique_ptr<Node> BuildWeaponEntryTemplate();
std::unique_ptr<Node> BuildEquipEntryTemplate();
// The flying coin icon template.
std::unique_ptr<Node> BuildCoinIconTemplate();
// The hit effect that the pool copies.
std::unique_ptr<Node> BuildHitEffectTemplate();

}  // namespace bh
