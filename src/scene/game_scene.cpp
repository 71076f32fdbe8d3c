#include "scene/game_scene.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "common/ads_controller.h"
#include "common/pool_manager.h"
#include "common/statistics.h"
#include "core/coin.h"
#include "core/enemy_controller.h"
#include "core/fight_feedback.h"
#include "core/game_controller.h"
#include "core/get_money.h"
#include "core/guns_controller.h"
#include "core/level_controller.h"
#include "core/number_notation.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "features/bonus_badges.h"
#include "features/call_window_button.h"
#include "features/fortune_wheel_controller.h"
#include "features/get_prize.h"
#include "features/lucky_wheel_controller.h"
#include "features/milestones.h"
#include "features/offline_earn.h"
#include "features/player_keys.h"
#include "features/prestige_controller.h"
#include "features/shop_hint.h"
#include "features/statistics_window.h"
#include "features/time_travel_controller.h"
#include "features/window_get_reward.h"
#include "features/windows_controller.h"
#include "features/x2_speed_controller.h"
#include "platform/scene/engine.h"
#include "scene/bonus_icons_art.h"
#include "scene/gear_art.h"
#include "scene/milestone_art.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/speed_badge.h"
#include "scene/ui_builder.h"
#include "services/analytics_controller.h"
#include "services/cheat_panel.h"
#include "services/gyroscope_controller.h"
#include "services/in_app_manager.h"
#include "services/loader.h"
#include "services/push_controller.h"
#include "services/social_controller.h"
#include "shop/booster_controller.h"
#include "shop/equip_controller.h"
#include "shop/gun_controller.h"
#include "shop/shop_badges.h"
#include "shop/weapon_controller.h"

namespace bh {

namespace {

// These paths serve both registration and the later lookups, so a template and its users cannot
// drift apart.
constexpr const char* kKickEntryPath = "UI/kick_entry";
constexpr const char* kWeaponEntryPath = "UI/weapon_entry";
constexpr const char* kEquipEntryPath = "UI/equip_entry";
constexpr const char* kHitEffectPath = "Effects/SoftFightAction2";

// Ignores touches so that a coin drawn over a button does not swallow the tap meant for it.
std::unique_ptr<Node> BuildCoinIcon() {
    auto icon = std::make_unique<Node>("coin_ico");
    icon->SetRect({0, 0}, {56, 56});
    Image& image = icon->Attach<Image>();
    image.sprite = &CoinSprite();
    image.takesTouches = false;
    icon->Attach<Coin>().RandomDelayMove = 0.15f;
    return icon;
}

// Hands over the builder functions themselves, not built nodes. It must run before the lookups in
// BuildGameScene, which use the same paths.
void RegisterTemplates(TemplateLibrary& resources) {
    resources.Register(UiController::kCoinIconPath, BuildCoinIcon);
    resources.Register(kKickEntryPath, BuildKickEntryTemplate);
    resources.Register(kWeaponEntryPath, BuildWeaponEntryTemplate);
    resources.Register(kEquipEntryPath, BuildEquipEntryTemplate);
    resources.Register(kHitEffectPath, BuildHitEffectTemplate);
}

// Lists the kicks in index order, with ids running "kick_0", "kick_1" and so on. The address of
// the icon is stored, so the sprites behind KickIcon must outlive the list.
std::vector<UpgradeData> KickList() {
    std::vector<UpgradeData> kicks;
    for (int i = 0; i < kKickCount; ++i)
        kicks.push_back({i, KickName(i), "kick_" + std::to_string(i), &KickIcon(i)});
    return kicks;
}

// Holds its icon by reference, so it takes sprites that live on elsewhere, not temporaries.
struct MenuEntry {
    TypeWindow type;
    const Sprite& icon;
};

// The round buttons along the bottom, left to right: a slot of 100 px each while they fit in
// the row, all shrunk alike to share it once they do not.
std::vector<Button*> AddMenuRow(Node& menu, std::initializer_list<MenuEntry> entries) {
    constexpr float kLeft = 12, kRight = 8, kSlot = 100, kSize = 96, kTop = 45;
    const float slot = std::min(kSlot, (menu.size.x - kLeft - kRight) / float(entries.size()));
    const float scale = slot / kSlot;
    std::vector<Button*> buttons;
    for (const MenuEntry& entry : entries) {
        std::string name = "CallWindowButton_" + std::string(NameOf(entry.type));
        Rect box{kLeft + float(buttons.size()) * slot, kTop + kSize * (1 - scale) / 2, kSize,
                 kSize};
        Button& button = AddButton(menu, name, box, palette::kPanelEdge, "");
        button.node().scale = {scale, scale, 1};
        button.node().FindComponent<Image>()->cornerRadius = 48;
        // The icons do not change: painted once and kept.
        AddPicture(button.node(), "icon", {16, 14, 64, 64}, entry.icon).keptPicture = true;
        auto& call = button.node().Attach<CallWindowButton>();
        call.ItTypeCallWindow = entry.type;
        button.Bind(call, "CallWindow");
        buttons.push_back(&button);
    }
    return buttons;
}

}  // namespace

void BuildGameScene(Scene& scene, const GameSceneOptions& options) {
    Engine& engine = scene.engine();
    RegisterTemplates(engine.templates());

    // The managers: one of each, published at creation.
    Node& managers = scene.root().AddChild("GameManager");
    // First: the notation every amount's text is made in.
    managers.Attach<NumberNotation>();
    managers.Attach<Statistics>();
    auto& game = managers.Attach<GameController>();
    auto& enemy = managers.Attach<EnemyController>();
    auto& ui = managers.Attach<UiController>();
    auto& levels = managers.Attach<LevelController>();
    auto& producer = managers.Attach<GetMoney>();
    BuildSounds(managers.Attach<SoundController>());
    auto& feedback = managers.Attach<FightFeedback>();
    managers.Attach<AdsController>();
    auto& prestige = managers.Attach<PrestigeController>();
    auto& offline = managers.Attach<OfflineEarn>();
    managers.Attach<GunController>();  // the kicks come from the display's own list
    auto& weapons = managers.Attach<WeaponController>();
    auto& equipment = managers.Attach<EquipController>();
    managers.Attach<BoosterController>();
    auto& travel = managers.Attach<TimeTravelController>();
    auto& speed = managers.Attach<X2SpeedController>();
    auto& fortune = managers.Attach<FortuneWheelController>();
    auto& lucky = managers.Attach<LuckyWheelController>();
    auto& windows = managers.Attach<WindowsController>();
    auto& pools = managers.Attach<PoolSetup>();
    auto& loader = managers.Attach<Loader>();
    managers.Attach<PushController>();
    managers.Attach<SocialController>();
    managers.Attach<AnalyticsController>();
    auto& cheat = managers.Attach<CheatPanel>();
    managers.Attach<GyroscopeController>();

    WorldParts world = BuildWorld(scene.root());
    game.enemyController = &enemy;
    game.GunsAnimator = world.fighter.primary;
    game.GunsAnimatorSecond = world.fighter.second;
    enemy.AllEnemy = world.enemies;
    enemy.uiController = &ui;
    enemy.CoinEffect = world.coinEffect;
    levels.AllLevel = world.levels;
    // The scene starts in the first surroundings' sky and fog, as a later switch back sets them.
    engine.atmosphere().fogColor = world.levels.front()->EnvColor;
    engine.atmosphere().fogDensity = world.levels.front()->DensityFog;

    auto& guns = world.fighter.root->Attach<GunsController>();
    guns.gameController = &game;
    guns.pivot_effect_rightFoot = world.fighter.rightFoot;
    guns.pivot_effect_leftFoot = world.fighter.leftFoot;
    guns.pivot_effect_rightHand = world.fighter.rightHand;
    guns.pivot_effect_leftHand = world.fighter.leftHand;
    // The shadow's animator mirrors the figure's; only the figure's strikes count.
    world.fighter.primary->BindEvents(game);
    world.fighter.primary->BindEvents(guns);

    GearParts gear = BuildGear(world.fighter);
    weapons.AllWeaponData = gear.weapons;
    weapons.WeaponAnimator = gear.weaponAnimator;
    weapons.SwordIco = &WeaponKindIcon(0);
    weapons.HammerIco = &WeaponKindIcon(1);
    weapons.SpearIco = &WeaponKindIcon(2);
    weapons.WeaponUIContainerTemplate = engine.templates().Find(kWeaponEntryPath);
    equipment.AllEquipContainer = gear.equipment;
    equipment.EquipUIContainerTemplate = engine.templates().Find(kEquipEntryPath);

    const Node* hit_effect = engine.templates().Find(kHitEffectPath);
    pools.pools.push_back(
        {"SoftFightAction2", hit_effect->FindComponent<PoolObject>(), 6, nullptr});

    // The canvas: the display, then the dim, then the popups over it.
    Node& canvas = AddBox(scene.root(), "Canvas", {0, 0, 720, 1280});
    canvas.Attach<Canvas>();
    Node& hud = BuildHud(canvas, ui);
    hud.FindDescendant("TapArea")->FindComponent<Button>()->Bind(game, "Attack");
    BuildFightFeedback(hud, *world.root, feedback);
    BuildProduction(*hud.FindDescendant("Production"), producer);
    BuildSpeedBadge(hud);
    CooldownParts cooldown = BuildWeaponCooldown(hud);
    weapons.FillIndicator = cooldown.fill;
    weapons.TimerLabel = cooldown.timer;
    Node& menu = *hud.FindDescendant("Menu");
    const std::vector<Button*> menu_buttons =
        AddMenuRow(menu, {{TypeWindow::Shop, ShopIconSprite()},
                          {TypeWindow::FortuneWheel, FortuneWheelIcon()},
                          {TypeWindow::X2_Speed, SpeedIcon()},
                          {TypeWindow::TimeTravel, TimeTravelIcon()},
                          {TypeWindow::Prestige, PrestigeIcon()},
                          {TypeWindow::OfflineEarn, OfflineIcon()},
                          {kStatisticsWindow, StatisticsIcon()},
                          {TypeWindow::Settings, GearSprite()}});
    Button& shop_button = *menu_buttons.front();
    auto& keys = managers.Attach<PlayerKeys>();
    keys.TapArea = hud.FindDescendant("TapArea")->FindComponent<Button>();
    keys.Hud = &hud;
    keys.ShopButton = &shop_button;
    keys.WheelButton = menu_buttons[1];
    keys.SettingsButton = menu_buttons.back();
    auto& bonus_badges = managers.Attach<BonusBadges>();
    bonus_badges.WheelBadge = &AddBadge(menu_buttons[1]->node(), {86, 10});
    Node& prestige_button = menu_buttons[4]->node();
    bonus_badges.PrestigeBadge = &AddBadge(prestige_button, {86, 10});
    Label& multiplier =
        AddLabel(prestige_button, "PrestigeMultiplier", {-10, 74, 116, 30}, "", 22, palette::kGold);
    multiplier.takesTouches = false;
    multiplier.shadow = true;
    bonus_badges.PrestigeMultiplier = &multiplier;
    managers.Attach<ShopHint>().Hint = &BuildShopHint(hud);

    ui.allUpgrade = KickList();
    ui.gunContainerTemplate = engine.templates().Find(kKickEntryPath);

    // The developer panel lies under the popups it opens.
    BuildCheatPanel(canvas, cheat, *hud.FindDescendant("debug_text"), options.showDeveloperLine);
    Image& dim = AddImage(canvas, "BlackScreen", {0, 0, 720, 1280}, Color::Clear());
    dim.takesTouches = false;  // takes touches only while a popup is open (WindowsController)
    Button& beside = dim.node().Attach<Button>();  // a tap beside a popup
    beside.Bind(windows, "CloseTopmost");
    beside.showsState = false;
    windows.BlackScreen = &dim;
    windows.ColorBlack = Color{0, 0, 0, 0.7f};
    ShopPanels shop = BuildShopPopup(canvas);
    ui.mainPanelForContainers = shop.lists[0];
    ui.contentPanelUpgrade = shop.lists[0];
    weapons.PanelForContainers = shop.lists[1];
    equipment.PanelForContainers = shop.lists[2];
    // The badges of the shop's button and of its tabs but the packs.
    auto& badges = managers.Attach<ShopBadges>();
    badges.ShopBadge = &AddBadge(shop_button.node(), {86, 10});
    for (int i = 0; i < ShopBadges::kTabCount; ++i) badges.TabBadges.push_back(shop.tabBadges[i]);
    for (BoosterUiContainer* booster : BuildBoosterRows(*shop.lists[3]))
        badges.Boosters.push_back(booster);
    BuildPackRows(*shop.lists[4], managers.Attach<InAppManager>());
    BuildSettingsPopup(canvas);
    BuildStatisticsPopup(canvas);
    BuildTimeTravelPopup(canvas, travel);
    BuildSpeedPopup(canvas, speed);
    BuildPrestigePopup(canvas, prestige);
    BuildOfflinePopup(canvas, offline);
    lucky.Wheel = &BuildFortuneWheelPopup(canvas, fortune);
    lucky.CountFreeSpin = 3;
    // The announcements come over every popup.
    BuildRewardPopup(canvas, managers.Attach<WindowGetReward>());
    BuildPrizePopup(canvas, managers.Attach<GetPrize>());
    BuildMilestoneToast(canvas, managers.Attach<Milestones>());
    // The start-up screen covers everything, and lets every touch through.
    Image& start_screen = AddImage(canvas, "LoaderWhiteScreen", {0, 0, 720, 1280}, Color::Black());
    start_screen.takesTouches = false;
    loader.LoaderWhiteScreen = &start_screen;
}

}  // namespace bh
