// The production band of the fight screen, between the fight and the menu: the big coin
// that pays per tap with what it pays beside it, and the button that buys the next level.
#include "core/get_money.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {
constexpr float kBandHeight = 160;
constexpr float kCoinSize = 150;
}  // namespace

void BuildProduction(Node& band, GetMoney& producer) {
    Image& back = band.Attach<Image>();
    back.color = palette::kPanel.WithAlpha(0.85f);
    back.takesTouches = false;

    // Centre pivot, so that the press shakes the coin about its middle and the coin icons
    // start from there.
    Node& coin = band.AddChild("GetMoney.ClickGetMoney");
    coin.SetRect({40 + kCoinSize / 2, kBandHeight / 2}, {kCoinSize, kCoinSize}, {0, 0},
                 {0.5f, 0.5f});
    Image& face = coin.Attach<Image>();
    face.sprite = &CoinSprite();
    face.color = Color::White();
    face.keptPicture = true;
    coin.Attach<Button>().Bind(producer, "ClickGetMoney");
    producer.coinButton = &face;

    Label& yield = AddLabel(band, "HowMuchLabel", {205, 35, 210, 90}, "+ 2", 44, palette::kGold,
                            TextAlign::Left);
    yield.takesTouches = false;
    yield.shrinkToFit = true;
    producer.HowMuchLabel = &yield;

    Button& upgrade =
        AddButton(band, "GetMoney.Upgrade", {430, 22, 262, 116}, palette::kGold, "", 28);
    upgrade.Bind(producer, "Upgrade");
    producer.upgradeButton = upgrade.node().FindComponent<Image>();
    producer.upgradeActiveColor = palette::kGold;
    producer.upgradeNonActiveColor = palette::kDisabled;
    producer.costUpgradeLabel = &Caption(upgrade, "costUpgradeLabel");
    producer.costUpgradeLabel->color = palette::kNight;
    producer.costUpgradeLabel->shrinkToFit = true;
}

}  // namespace bh
