// The prestige popup: what a reset gives, and the three ways to take it; the question in
// front of the two that reset.
#include "features/popup_closer.h"
#include "features/prestige_confirmation.h"
#include "features/prestige_controller.h"
#include "features/window.h"
#include "scene/bonus_icons_art.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {

constexpr float kPopupHeight = 650;
// The question covers the popup it is asked from, the close button on its corner too.
constexpr float kCover = 24;
constexpr float kQuestionWidth = kPopupWidth + 2 * kCover;
constexpr float kQuestionHeight = kPopupHeight + 2 * kCover;

PrestigeConfirmation& BuildConfirmation(Node& canvas) {
    // Over the popup behind, whose corner and close button would show around the question.
    Image& dim = AddImage(canvas, "PrestigeConfirmationDim", {0, 0, 720, 1280}, Color::Clear());
    dim.takesTouches = false;
    Button& beside = dim.node().Attach<Button>();
    beside.showsState = false;
    Image& panel = AddImage(canvas, "PrestigeConfirmation", {0, 0, kQuestionWidth, kQuestionHeight},
                            palette::kPanel, 20);
    panel.node().SetRect({0, 40}, {kQuestionWidth, kQuestionHeight});
    panel.shadow = true;
    panel.node().scale = {0, 0, 0};
    auto& question = panel.node().Attach<PrestigeConfirmation>();
    beside.Bind(question, "Cancel");
    question.Dim = &dim;
    question.ColorDim = Color{0, 0, 0, 0.5f};
    panel.node().Attach<PopupCloser>().close = BoundCall(question, &PrestigeConfirmation::Cancel);

    Image& title_bar =
        AddImage(panel.node(), "TitleBar", {0, 0, kQuestionWidth, 90}, palette::kPanelEdge, 20);
    title_bar.takesTouches = false;
    AddLabel(title_bar.node(), "Title", {0, 0, kQuestionWidth, 90}, "Start over?", 36,
             palette::kText);
    question.TakesLabel =
        &AddLabel(panel.node(), "TakesLabel", {40, 106 + kCover, kQuestionWidth - 80, 220}, "", 26,
                  palette::kText);
    question.GivesLabel =
        &AddLabel(panel.node(), "GivesLabel", {40, 336 + kCover, kQuestionWidth - 80, 100}, "", 26,
                  palette::kGold);
    for (Label* label : {question.TakesLabel.get(), question.GivesLabel.get()})
        label->shrinkToFit = true;

    Button& cancel = AddButton(panel.node(), "PrestigeConfirmation.Cancel",
                               {40, 470 + kCover, 240, 100}, palette::kPanelEdge, "Cancel", 30);
    cancel.Bind(question, "Cancel");
    cancel.focusFirst = true;  // a press of Enter too many keeps the game
    Button& confirm =
        AddButton(panel.node(), "PrestigeConfirmation.Confirm",
                  {300, 470 + kCover, kQuestionWidth - 340, 100}, palette::kGold, "", 26);
    confirm.Bind(question, "Confirm");
    question.ConfirmButton = confirm.node().FindComponent<Image>();
    question.ConfirmLabel = &Caption(confirm, "ConfirmLabel");
    question.ConfirmLabel->color = palette::kNight;
    question.ConfirmLabel->shrinkToFit = true;
    question.ColorPlain = palette::kGold;
    question.ColorDiamond = palette::kDiamond;
    return question;
}

}  // namespace

// Lays out the popup and wires its three buttons. The popup's frame is built before the
// confirmation, as later children of the canvas draw in front. The controller receives the labels,
// faces and colours it needs to update them, while the clicks of the two resets go to the question
// first.
void BuildPrestigePopup(Node& canvas, PrestigeController& prestige) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Prestige, "Prestige", kPopupHeight);
    Node& panel = window.node();
    AddPopupIcon(panel, PrestigeIcon());
    prestige.MainInfoLabel =
        &AddLabel(panel, "MainInfoLabel", {40, 258, kPopupWidth - 80, 110}, "", 26, palette::kText);
    prestige.MainInfoLabel->shrinkToFit = true;

    Button& reset = AddButton(panel, "PrestigeController.GetPrestige", {100, 384, 400, 96},
                              palette::kGold, "", 30);
    // The confirmation comes over the popup and sits in front of both resets.
    PrestigeConfirmation& question = BuildConfirmation(canvas);
    // Bound to the question, not to the controller, so a tap here asks before anything is reset.
    reset.Bind(question, "AskPrestige");
    prestige.ButtonLabel = &Caption(reset, "ButtonLabel");
    prestige.ButtonLabel->color = palette::kNight;
    prestige.ButtonLabel->shrinkToFit = true;

    Button& diamonds = AddDiamondButton(panel, "PrestigeController.GetPrestigeWithDiamond",
                                        {40, 508, 250, 90}, "5 (need 10)");
    diamonds.Bind(question, "AskPrestigeWithDiamond");
    Button& video =
        AddVideoButton(panel, "PrestigeController.GetPrestigeWithAds", {310, 508, 250, 90}, "FREE");
    // This one goes straight to the controller, with no question in between.
    video.Bind(prestige, "GetPrestigeWithAds");
    // The faces of the three buttons, paired with the colours below: one for each when it can be
    // used, and a shared one for disabled.
    prestige.ResetButton = reset.node().FindComponent<Image>();
    prestige.DiamondButton = diamonds.node().FindComponent<Image>();
    prestige.VideoButton = video.node().FindComponent<Image>();
    prestige.ColorResetBt = palette::kGold;
    prestige.ColorDiamondBt = palette::kDiamond;
    prestige.ColorVideoBt = palette::kSuccess;
    prestige.ColorBtDisable = palette::kDisabled;
}

}  // namespace bh
