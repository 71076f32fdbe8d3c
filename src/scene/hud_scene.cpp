#include "core/coin.h"
#include "core/ui_controller.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {

void BuildTopBar(Node& canvas, UiController& ui) {
    Image& bar = AddImage(canvas, "TopBar", {0, 0, 720, 110}, palette::kPanel.WithAlpha(0.85f));
    bar.takesTouches = false;
    Image& coin = AddPicture(bar.node(), "coin_ico", {20, 20, 70, 70}, CoinSprite());
    AddBox(coin.node(), Coin::kPivotName, {35, 35, 0, 0});
    ui.curCountMoney_label = &AddLabel(bar.node(), "curCountMoney_label", {100, 20, 300, 70}, "5",
                                       44, palette::kGold, TextAlign::Left);
    AddPicture(bar.node(), "diamond_ico", {630, 20, 70, 70}, DiamondSprite());
    ui.curCountDiamond_label = &AddLabel(bar.node(), "curCountDiamond_label", {320, 20, 300, 70},
                                         "0", 44, palette::kDiamond, TextAlign::Right);
}

void BuildStatus(Node& canvas, UiController& ui) {
    // A shade under the texts keeps them readable against the brightest skies and sceneries.
    AddImage(canvas, "StatusBack", {0, 110, 720, 130}, palette::kPanel.WithAlpha(0.9f), 0)
        .takesTouches = false;
    ui.main_dmg_label = &AddLabel(canvas, "main_dmg_label", {20, 118, 300, 36}, "dmg. 1", 26,
                                  palette::kText, TextAlign::Left);
    ui.rates_label = &AddLabel(canvas, "rates_label", {330, 118, 370, 36}, "", 20,
                               palette::kMutedText, TextAlign::Right);
    ui.rates_label->shrinkToFit = true;
    ui.enemyLevel =
        &AddLabel(canvas, "enemyLevel", {100, 150, 520, 36}, "lvl. 1", 26, palette::kMutedText);
    Image& back = AddImage(canvas, "enemyHpBack", {100, 190, 520, 34}, Color::Hex(0x141B33), 12);
    back.shadow = true;
    back.takesTouches = false;
    ui.enemyHpProgressBarPrev =
        &AddImage(canvas, "enemyHpProgressBarPrev", {100, 190, 520, 34}, Color::Hex(0xFFB3A0), 12);
    ui.enemyHpProgressBar =
        &AddImage(canvas, "enemyHpProgressBar", {100, 190, 520, 34}, palette::kHitRed, 12);
    for (Image* bar : {ui.enemyHpProgressBarPrev, ui.enemyHpProgressBar}) {
        bar->fillShape = FillShape::Horizontal;
        bar->takesTouches = false;
    }
    // The hit points sit on a dark plate of their own, whatever part of the bar is under it.
    AddImage(canvas, "enemyHpPlate", {250, 193, 220, 28}, Color::Hex(0x141B33, 0.9f), 14)
        .takesTouches = false;
    ui.enemyHpLabel =
        &AddLabel(canvas, "enemyHpLabel", {254, 190, 212, 34}, "", 22, palette::kText);
    ui.enemyHpLabel->shrinkToFit = true;
}

}  // namespace

CooldownParts BuildWeaponCooldown(Node& hud) {
    // The panel is TimerLabel's parent: the weapon list shows it while a weapon is equipped.
    Image& panel =
        AddImage(hud, "WeaponCooldown", {16, 262, 236, 84}, palette::kPanel.WithAlpha(0.8f), 18);
    panel.takesTouches = false;
    Image& ring_back = AddImage(panel.node(), "ring", {10, 8, 68, 68}, Color::Hex(0x141B33));
    ring_back.fillShape = FillShape::Circle;
    ring_back.radialInner = 0.62f;
    ring_back.takesTouches = false;
    CooldownParts parts;
    parts.fill = &AddImage(panel.node(), "FillIndicator", {10, 8, 68, 68}, palette::kGold);
    parts.fill->fillShape = FillShape::Circle;
    parts.fill->radialInner = 0.62f;
    parts.fill->fillAmount = 0;
    parts.fill->takesTouches = false;
    parts.timer = &AddLabel(panel.node(), "TimerLabel", {86, 12, 142, 60}, "", 24, palette::kText,
                            TextAlign::Left);
    parts.timer->shrinkToFit = true;
    parts.timer->takesTouches = false;
    panel.node().SetActiveFlag(false);
    return parts;
}

Node& BuildShopHint(Node& hud) {
    Node& hint = AddBox(hud, "ShopHint", {10, 1020, 470, 90});
    // A turned square under the bubble is its tip, pointing down at the shop's button.
    Image& tip = AddImage(hint, "tip", {36, 46, 28, 28}, palette::kGold, 4);
    tip.node().SetRect({50, 60}, {28, 28}, {0, 0});
    tip.node().eulerDegrees.z = 45;
    Image& bubble = AddImage(hint, "bubble", {0, 0, 470, 58}, palette::kGold, 18);
    bubble.shadow = true;
    Label& text = AddLabel(bubble.node(), "label", {14, 0, 442, 58},
                           "A kick to buy: open the shop!", 24, palette::kNight);
    text.shrinkToFit = true;
    for (Drawable* d : std::initializer_list<Drawable*>{&tip, &bubble, &text})
        d->takesTouches = false;
    hint.SetActiveFlag(false);
    return hint;
}

Node& BuildHud(Node& canvas, UiController& ui) {
    Node& hud = AddBox(canvas, "Hud", {0, 0, 720, 1280});
    // The controller gets the Hud node, not the canvas it hangs from.
    ui.mainCanvas = &hud;

    // The fight zone takes the taps; the counters draw over it.
    Image& tap = AddImage(hud, "TapArea", {0, 250, 720, 680}, Color::Clear());
    // The image is fully transparent; it is there to give the button its area.
    Button& tapping = tap.node().Attach<Button>();
    tapping.clickOnPress = true;
    tapping.quiet = true;

    BuildTopBar(hud, ui);
    BuildStatus(hud, ui);

    // The production band lies under the flying coins, which start on its coin button.
    AddBox(hud, "Production", {0, 930, 720, 160});
    ui.center = &AddBox(hud, "center", {365, 620, 0, 0});

    Label& debug = AddLabel(hud, "debug_text", {20, 880, 680, 40}, "", 20, palette::kMutedText,
                            TextAlign::Left, false);
    debug.node().SetActiveFlag(false);  // the settings show it

    // The lower areas meet edge to edge: taps from 250 to 930, production to 1090, the menu to
    // 1280. Moving one edge means moving its neighbour's.
    Image& menu = AddImage(hud, "Menu", {0, 1090, 720, 190}, palette::kPanel, 0);
    menu.takesTouches = false;
    return hud;
}

}  // namespace bh
