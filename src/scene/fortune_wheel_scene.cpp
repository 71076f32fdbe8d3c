// The fortune wheel's popup: the wheel under its fixed pointer, the lucky wheel at its hub,
// the free-spin and video buttons, and the close button that the wheel's own closing runs.
#include <memory>

#include "core/amount_label.h"
#include "features/fortune_wheel_controller.h"
#include "features/popup_closer.h"
#include "features/window.h"
#include "scene/availability_look.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"
#include "scene/wheel_art.h"

namespace bh {

namespace {

constexpr float kPanelHeight = 820;
constexpr Vec2 kWheelCentre{kPopupWidth / 2, 370};
constexpr float kWheelSize = 440;
constexpr float kHubSize = 96;

// A node of `size` centred on `centre` of the panel.
Node& AddCentred(Node& panel, const char* name, Vec2 centre, float size) {
    Node& node = AddBox(panel, name, {centre.x - size / 2, centre.y - size / 2, size, size});
    node.pivot = {0.5f, 0.5f};
    node.position = {centre.x, centre.y, 0};
    return node;
}

// The wheel: its disc, and on each sector that sector's prize, icon outside and amount
// inside, standing along the sector's middle.
Node& BuildWheel(Node& panel) {
    Node& circle = AddCentred(panel, "Circle", kWheelCentre, kWheelSize);
    Image& disc = circle.Attach<Image>();
    disc.sprite = &WheelDiscSprite();
    disc.takesTouches = false;
    // The face with its prizes is painted once and shown turned as the wheel spins.
    circle.Attach<KeptDrawing>();
    for (int i = 0; i < kWheelSectors; ++i) {
        const WheelPrizeArt& prize = WheelPrizes()[i];
        Node& sector = AddBox(circle, "Sector_" + std::to_string(i), {0, 0, 0, 0});
        sector.anchor = {0.5f, 0.5f};
        sector.eulerDegrees.z = WheelSectorMiddle(i);
        AddPicture(sector, "icon", {-30, -186, 60, 60}, PrizeIcon(prize.kind));
        Label& amount =
            AddLabel(sector, "amount", {-42, -126, 84, 36}, prize.caption, 28, palette::kText);
        amount.shrinkToFit = true;
        // The coins read in the player's notation; the wheel's face keeps its "10K".
        if (prize.kind == TypeReward::Coins) {
            auto& shown = sector.Attach<AmountLabel>();
            shown.label = &amount;
            shown.amount = prize.amount;
            shown.shortText = prize.caption;
        }
    }
    return circle;
}

}  // namespace

Node& BuildFortuneWheelPopup(Node& canvas, FortuneWheelController& wheel) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::FortuneWheel, "Fortune Wheel",
                                     kPanelHeight, std::make_unique<WindowFortuneWheel>());
    Node& panel = window.node();
    wheel.fortunePanel = &panel;
    wheel.Circle = &BuildWheel(panel);
    Node& lucky = AddCentred(panel, "LuckyWheel", kWheelCentre, kHubSize);
    Image& hub = lucky.Attach<Image>();
    hub.sprite = &WheelHubSprite();
    hub.takesTouches = false;
    AddPicture(panel, "Pointer", {kWheelCentre.x - 30, 106, 60, 80}, WheelPointerSprite());

    Button& spin = AddButton(panel, "FortuneWheelController.Spin", {40, 626, 250, 100},
                             palette::kGold, "", 30);
    spin.Bind(wheel, "Spin");
    wheel.FreeSpinBtLabel = &Caption(spin, "FreeSpinBtLabel");
    wheel.FreeSpinBtLabel->color = palette::kNight;
    ShowAvailability(spin, panel, [&wheel] { return wheel.CountFreeSpin > 0; });

    Button& video =
        AddVideoButton(panel, "FortuneWheelController.SpinWithAds", {310, 626, 250, 100}, "SPIN");
    video.Bind(wheel, "SpinWithAds");
    ShowVideoAvailability(video, panel);

    AddLabel(panel, "About", {40, 742, kPopupWidth - 80, 56},
             "Coins, diamonds, free spins or a trip through time!", 22, palette::kMutedText)
        .shrinkToFit = true;

    // The wheel closes itself: it also brings the fight screen back.
    Node& close = *panel.FindDescendant("Close");
    close.SetName("FortuneWheelController.CloseWindow");
    close.FindComponent<Button>()->Bind(wheel, "CloseWindow");
    wheel.CloseButton = close.FindComponent<Image>();
    wheel.ColorClose = palette::kCloseRed;
    wheel.ColorCloseTurning = palette::kDisabled;
    panel.FindComponent<PopupCloser>()->close =
        BoundCall(wheel, &FortuneWheelController::CloseWindow);
    return lucky;
}

}  // namespace bh
