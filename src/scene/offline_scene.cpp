// The offline-earnings popup: how long the player was away, the cap, what the fighter
// earned meanwhile, and the button that collects it.
#include "features/offline_earn.h"
#include "features/window.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

void BuildOfflinePopup(Node& canvas, OfflineEarn& offline) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::OfflineEarn, "Offline Earnings", 640);
    Node& panel = window.node();
    AddPicture(panel, "icon", {kPopupWidth / 2 - 60, 104, 120, 120}, OfflineIcon());
    // What they read until an absence has been counted.
    offline.OfflineTimeLabel = &AddLabel(panel, "OfflineTimeLabel", {40, 236, kPopupWidth - 80, 80},
                                         "YOU WEREN'T THERE:\n00:00:00", 28, palette::kText);
    offline.MaximunOfflineTimeLabel =
        &AddLabel(panel, "MaximunOfflineTimeLabel", {40, 322, kPopupWidth - 80, 64},
                  "The maximum offline time:\n01:00:00", 22, palette::kMutedText);
    offline.OfflineEarnedLabel =
        &AddLabel(panel, "OfflineEarnedLabel", {40, 394, kPopupWidth - 80, 104},
                  "You earned it \n <size=30>0</size>", 28, palette::kGold);
    offline.OfflineEarnedLabel->shrinkToFit = true;

    Button& collect = AddButton(panel, "OfflineEarn.Collect", {150, 516, 300, 92},
                                palette::kSuccess, "COLLECT", 30);
    collect.Bind(offline, "Collect");
    offline.CollectButton = collect.node().FindComponent<Image>();
    offline.ColorCollectBt = palette::kSuccess;
    offline.ColorBtDisable = palette::kDisabled;
}

}  // namespace bh
