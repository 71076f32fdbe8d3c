// The heads-up display of the fight screen: the coin, diamond and damage counters, the
// enemy's health bar and level, the developer frame-rate line, and the coin icons that
// burst out where money is earned and fly to the coin counter. It also makes the shop's
// kick entries and lays their list out.
#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/ui.h"
#include "shop/upgrade_data.h"

namespace bh {

class Container;

class UiController : public ComponentOf<UiController> {
public:
    static constexpr const char* kCoinIconPath = "UI/coin_ico";

    static UiController* Instance;
    static Label* debugText;
    static void ResetStatics();

    Node* mainCanvas = nullptr;
    Label* curCountMoney_label = nullptr;
    Label* curCountDiamond_label = nullptr;
    Label* main_dmg_label = nullptr;
    Image* enemyHpProgressBar = nullptr;
    Image* enemyHpProgressBarPrev = nullptr;
    Label* enemyHpLabel = nullptr;
    Label* enemyLevel = nullptr;
    Node* center = nullptr;
    std::vector<UpgradeData> allUpgrade;
    const Node* gunContainerTemplate = nullptr;
    Node* mainPanelForContainers = nullptr;
    Node* contentPanelUpgrade = nullptr;
    std::vector<Container*> allGunContainers;

    void RefreshInfo();
    // A kill reward: two to four coins burst out around the point; the amount is credited.
    static void AddMoney(float _cost, Vec2 _startPos);
    // Manual coin production: exactly two coins.
    static void AddMoney(double _cost, Vec2 _startPos);
    void CreateGunContainer(const UpgradeData& _data, int _id);
    void SetNormalPosInContainer();
    static float GetAwardForMurder(float _lvl);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void RemapReferences(const ReferenceMap& map) override;

private:
    static void BurstCoins(int max_coins, Vec2 start);
    void MakeCoinIcon(Vec2 start);
    Subscription refresh_;
};

}  // namespace bh
