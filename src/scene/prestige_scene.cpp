// The prestige popup: what a reset gives, and the three ways to take it.
#include "features/prestige_controller.h"
#include "features/window.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

void BuildPrestigePopup(Node& canvas, PrestigeController& prestige) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Prestige, "Prestige", 650);
    Node& panel = window.node();
    AddPopupIcon(panel, PrestigeIcon());
    prestige.MainInfoLabel =
        &AddLabel(panel, "MainInfoLabel", {40, 258, kPopupWidth - 80, 110}, "", 26, palette::kText);
    prestige.MainInfoLabel->shrinkToFit = true;

    Button& reset = AddButton(panel, "PrestigeController.GetPrestige", {100, 384, 400, 96},
                              palette::kGold, "", 30);
    reset.Bind(prestige, "GetPrestige");
    prestige.ButtonLabel = &Caption(reset, "ButtonLabel");
    prestige.ButtonLabel->color = palette::kNight;
    prestige.ButtonLabel->shrinkToFit = true;

    Button& diamonds = AddDiamondButton(panel, "PrestigeController.GetPrestigeWithDiamond",
                                        {40, 508, 250, 90}, "5 (need 10)");
    diamonds.Bind(prestige, "GetPrestigeWithDiamond");
    Button& video =
        AddVideoButton(panel, "PrestigeController.GetPrestigeWithAds", {310, 508, 250, 90}, "FREE");
    video.Bind(prestige, "GetPrestigeWithAds");
    prestige.DiamondButton = diamonds.node().FindComponent<Image>();
    prestige.VideoButton = video.node().FindComponent<Image>();
    prestige.ColorDiamondBt = palette::kDiamond;
    prestige.ColorVideoBt = palette::kSuccess;
    prestige.ColorBtDisable = palette::kDisabled;
}

}  // namespace bh
