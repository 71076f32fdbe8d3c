// The small bonus popups: time travel, double speed, and the two prize announcements.
#include "common/ads_controller.h"
#include "core/game_controller.h"
#include "features/get_prize.h"
#include "features/popup_closer.h"
#include "features/time_travel_controller.h"
#include "features/window.h"
#include "features/window_get_reward.h"
#include "features/x2_speed_controller.h"
#include "platform/scene/engine.h"
#include "scene/art.h"
#include "scene/availability_look.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {

// A primary button of a popup: a coloured face, an icon on the left and its caption.
Button& AddActionButton(Node& panel, const std::string& name, Rect box, Color color,
                        const Sprite& icon, const std::string& caption, Color text_color) {
    Button& button = AddButton(panel, name, box, color, caption, 26);
    // The caption must be the button's first child. ShowVideoAvailability relies on the same
    // position, so the icon is added after it.
    Node& label = button.node().Child(0);
    // The caption starts one button height in, clear of the icon, and stops 12 short of the right
    // edge. For a 360 by 90 button that is x 90 and width 258, while the icon is 66 square and
    // ends at x 80.
    label.SetRect({box.h, 0}, {box.w - box.h - 12, box.h}, {0, 0}, {0, 0});
    Label& text = *label.FindComponent<Label>();
    text.color = text_color;
    text.shrinkToFit = true;
    AddPicture(button.node(), "icon", {14, 12, box.h - 24, box.h - 24}, icon);
    return button;
}

}  // namespace

// Call this once the button has its final caption, because that text is saved as the one to return
// to. The check holds the engine by reference, so the engine must outlive the button. While
// AdsController has no instance, the video counts as not ready.
void ShowVideoAvailability(Button& button, const Node& popup) {
    Engine& engine = button.engine();
    AvailabilityLook& look = ShowAvailability(button, popup, [&engine] {
        return AdsController::Instance && engine.ads().IsReady(AdsController::Instance->reward_id);
    });
    // A video on its way is no refusal: the button says it loads.
    look.caption = button.node().Child(0).FindComponent<Label>();
    // Setting a caption switches OnFrame from recolouring the face to swapping this text, so the
    // button keeps its colour while it waits.
    look.readyText = look.caption->text;
    look.waitingText = "LOADING\u2026";
}

Button& AddVideoButton(Node& panel, const std::string& name, Rect box, const std::string& caption) {
    return AddActionButton(panel, name, box, palette::kSuccess, VideoIcon(), caption,
                           palette::kText);
}

Button& AddDiamondButton(Node& panel, const std::string& name, Rect box,
                         const std::string& caption) {
    return AddActionButton(panel, name, box, palette::kDiamond, DiamondSprite(), caption,
                           palette::kNight);
}

// Builds the window and hands the controller the label it writes its result to. The panel also
// serves as the popup whose zero scale stops the availability check.
void BuildTimeTravelPopup(Node& canvas, TimeTravelController& travel) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::TimeTravel, "Time Travel", 560);
    Node& panel = window.node();
    AddPopupIcon(panel, TimeTravelIcon());
    AddLabel(panel, "About", {40, 262, kPopupWidth - 80, 70},
             "Travel through time:\nthe coins of eight kills at once.", 22, palette::kMutedText)
        .shrinkToFit = true;
    travel.ValueLabel = &AddLabel(panel, "ValueLabel", {40, 330, kPopupWidth - 80, 90},
                                  "YOU GOT \n 0", 30, palette::kText);
    Button& video =
        AddVideoButton(panel, "TimeTravelController.GetRewardAds", {120, 446, 360, 90}, "GET IT");
    // The action is bound by name, so the string has to keep matching what the controller exposes.
    video.Bind(travel, "GetRewardAds");
    ShowVideoAvailability(video, panel);
}

// Offers the same bonus through two buttons with different checks: the diamond one compares the
// balance with the price, the video one asks whether an ad is ready.
void BuildSpeedPopup(Node& canvas, X2SpeedController& speed) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::X2_Speed, "Double Speed", 600);
    Node& panel = window.node();
    AddPopupIcon(panel, SpeedIcon());
    AddLabel(panel, "About", {40, 258, kPopupWidth - 80, 70},
             "Everything runs twice as fast:\n30 more seconds each time.", 22, palette::kMutedText)
        .shrinkToFit = true;
    // The track and the gold bar share one rectangle. The bar is added later and so is drawn over
    // the track, which shows wherever the bar isn't filled.
    Image& track =
        AddImage(panel, "SpeedTrack", {60, 346, kPopupWidth - 120, 34}, Color::Hex(0x141B33), 12);
    track.takesTouches = false;
    speed.FillAmountSpeed =
        &AddImage(panel, "FillAmountSpeed", {60, 346, kPopupWidth - 120, 34}, palette::kGold, 12);
    speed.FillAmountSpeed->fillShape = FillShape::Horizontal;
    // The bar starts empty; the controller holds the pointer through which it can be filled.
    speed.FillAmountSpeed->fillAmount = 0;
    speed.FillAmountSpeed->takesTouches = false;
    Button& diamonds =
        AddDiamondButton(panel, "X2SpeedController.GetSpeedWithDiamonds", {40, 408, 250, 90}, "5");
    diamonds.Bind(speed, "GetSpeedWithDiamonds");
    // No caption is set on this look, so the face takes the disabled colour when diamonds run
    // short. The "5" on the button is fixed text, separate from kDiamondPrice, so a change of
    // price has to touch both.
    ShowAvailability(diamonds, panel,
                     [] { return GameController::curDiamond >= X2SpeedController::kDiamondPrice; });
    Button& video =
        AddVideoButton(panel, "X2SpeedController.GetSpeedWithAds", {310, 408, 250, 90}, "FREE");
    video.Bind(speed, "GetSpeedWithAds");
    ShowVideoAvailability(video, panel);
}

void BuildRewardPopup(Node& canvas, WindowGetReward& reward) {
    // Over every other popup: the wheel's prize shows above the wheel.
    // A gold rim sets it apart from the popup it shows over.
    Image& panel = AddImage(canvas, "WindowGetReward", {0, 0, 520, 420}, palette::kGold, 24);
    panel.node().SetRect({0, 0}, {520, 420});
    panel.shadow = true;
    // Inset by 6 on each side (520 - 12 = 508), which leaves the gold panel showing as the rim.
    AddImage(panel.node(), "face", {6, 6, 508, 408}, palette::kPanelEdge, 20).takesTouches = false;
    // Zero scale is the closed state: HidesSubtree then skips the panel and its children for both
    // drawing and hit testing, though they already exist and are wired up.
    panel.node().scale = {0, 0, 0};
    reward.WindowPanel = &panel.node();
    // The coin is only the initial picture; the Ico fields set below give the controller its
    // choice of sprites.
    reward.IcoSprite = &AddPicture(panel.node(), "IcoSprite", {190, 36, 140, 140}, CoinSprite());
    reward.RewardLabel =
        &AddLabel(panel.node(), "RewardLabel", {30, 190, 460, 110}, "", 30, palette::kText);
    reward.RewardLabel->shrinkToFit = true;
    AddButton(panel.node(), "WindowGetReward.CloseWindows", {160, 310, 200, 80}, palette::kSuccess,
              "OK")
        .Bind(reward, "CloseWindows");
    // The closer runs the same CloseWindows as the OK button, so both ways out behave alike.
    panel.node().Attach<PopupCloser>().close = BoundCall(reward, &WindowGetReward::CloseWindows);
    reward.IcoCoins = &CoinSprite();
    reward.IcoDiamonds = &DiamondSprite();
    // The bonus icons are function-local statics, so these pointers stay valid for as long as the
    // program runs.
    reward.IcoSpin = &FortuneWheelIcon();
    reward.IcoTimeTrevel = &TimeTravelIcon();
    reward.IcoX2Speed = &SpeedIcon();
}

void BuildPrizePopup(Node& canvas, GetPrize& prize) {
    // Its own dim covers the screen and takes the tap that dismisses it.
    Image& dim = AddImage(canvas, "GetPrize", {0, 0, 720, 1280}, Color::Clear());
    // Unlike the panel, the dim keeps its full scale and so stays visible to hit testing. If it
    // took touches while closed, this transparent image would swallow presses meant for the screen
    // beneath.
    dim.takesTouches = false;  // until it opens
    Button& tap = dim.node().Attach<Button>();
    tap.Bind(prize, "Dismiss");
    prize.Blackscreen = &dim;
    Image& panel = AddImage(dim.node(), "MainWindow", {0, 0, 420, 360}, palette::kPanel, 20);
    panel.node().SetRect({0, 0}, {420, 360});
    panel.shadow = true;
    // Only the window is scaled to nothing; the dim, its parent, has to stay unscaled to cover the
    // screen.
    panel.node().scale = {0, 0, 0};
    prize.MainWindow = &panel;
    panel.node().Attach<PopupCloser>().close = BoundCall(prize, &GetPrize::Dismiss);
    // A zero-sized node at x 210, half of the panel's 420, carries the icon, so moving or scaling
    // this node takes the icon with it.
    Node& icon_place = AddBox(panel.node(), "icon", {210, 150, 0, 0});
    prize.MainIco = &AddPicture(icon_place, "MainIco", {0, 0, 160, 160}, CoinSprite());
    prize.MainIco->node().SetRect({0, 0}, {160, 160});
    prize.MainLabel =
        &AddLabel(panel.node(), "MainLabel", {20, 250, 380, 80}, "", 44, palette::kGold);
    // The sprites for each kind of prize are handed over here; MainIco shows the coin until
    // another is put in its place.
    prize.MoneyIco = &CoinSprite();
    prize.DiamondIco = &DiamondSprite();
    prize.TimeTravelIco = &TimeTravelIcon();
    prize.FreeSpinIco = &FortuneWheelIcon();
}

}  // namespace bh
