// The heads-up display of the fight screen: the coin, diamond and damage counters, the
// enemy's health bar and level, the developer frame-rate line, and the coin icons that
// burst out where money is earned and fly to the coin counter. It also makes the shop's
// kick entries and lays their list out.
#pragma once

#include <vector>

#include "core/formatting_num.h"
#include "core/kick_entry.h"
#include "core/upgrade_data.h"
#include "platform/last_inputs.h"
#include "platform/scene/event.h"
#include "platform/ui/ui.h"

namespace bh {

class UiController : public ComponentOf<UiController> {
public:
    static constexpr const char* kCoinIconPath = "UI/coin_ico";

    static Published<UiController> Instance;
    static Ref<Label> debugText;

    Ref<Node> mainCanvas;
    Ref<Label> curCountMoney_label;
    Ref<Label> curCountDiamond_label;
    Ref<Label> main_dmg_label;
    // The coins and the damage a second of the last half minute, under the counters.
    Ref<Label> rates_label;
    Ref<Image> enemyHpProgressBar;
    Ref<Image> enemyHpProgressBarPrev;
    Ref<Label> enemyHpLabel;
    Ref<Label> enemyLevel;
    Ref<Node> center;
    std::vector<UpgradeData> allUpgrade;
    const Node* gunContainerTemplate = nullptr;  // outside the scene
    Ref<Node> mainPanelForContainers;
    Ref<Node> contentPanelUpgrade;
    std::vector<Ref<KickEntry>> allGunContainers;

    void RefreshInfo();
    // A kill reward: two to four coins burst out around the point; the amount is credited.
    static void AddMoney(float _cost, Vec2 _startPos);
    // Manual coin production: exactly two coins.
    static void AddMoney(double _cost, Vec2 _startPos);
    void CreateGunContainer(const UpgradeData& _data, int _id);
    void SetNormalPosInContainer();
    static float GetAwardForMurder(float _lvl);

    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override;

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<UiController>& offers);

private:
    void ShowRates();
    static void BurstCoins(int max_coins, Vec2 start);
    void MakeCoinIcon(Vec2 start);
    Subscription refresh_;
    LastInputs<int32_t> diamondsShown_;
    LastInputs<double, Notation> damageShown_;
    LastInputs<int64_t, Notation> ratesShown_;
    int shownFps_ = -1;
    std::string fpsText_;  // what this wrote to the debug text last
};

}  // namespace bh
