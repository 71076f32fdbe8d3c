#include "features/call_window_button.h"
#include "platform/scene/offers.h"
#include "scene/palette.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"
#include "services/cheat_panel.h"
#include "services/cheat_panel_actions.h"
#include "services/frame_rate_toggle.h"

namespace bh {

namespace {

constexpr float kColumnX[3] = {30, 250, 470};
constexpr float kButtonW = 200, kButtonH = 72, kRowStep = 88, kFirstRow = 90;

// Fills rows of three from the left: index 4 gives column 1, row 1, so x 250 and y 90 + 88 = 178.
// Row 4 ends at 442 + 72 = 514 in a panel 540 high, so indices up to 14 fit.
Rect Cell(int index) {
    return {kColumnX[index % 3], kFirstRow + kRowStep * float(index / 3), kButtonW, kButtonH};
}

}  // namespace

void BuildCheatPanel(Node& canvas, CheatPanel& cheat, Node& frame_rate_line, bool show_frame_rate) {
    Node& panel = AddBox(canvas, "CheatPanelObject", {10, 262, 700, 540});
    AddImage(panel, "Back", {0, 0, 700, 540}, palette::kPanel.WithAlpha(0.94f), 20);
    AddLabel(panel, "Title", {0, 16, 700, 56}, "Developer", 32, palette::kGold);
    cheat.CheatPanelObject = &panel;
    auto& actions = panel.Attach<CheatPanelActions>();
    actions.panel = &panel;

    struct Action {
        const char* operation;
        const char* caption;
        Color color;
    };
    const Action kActions[] = {
        {"AddCoins", "+1B coins", palette::kGold},
        {"AddDiamonds", "+100 gems", palette::kDiamond},
        {"KillEnemy", "Kill enemy", palette::kCloseRed},
        {"AddTempPrestige", "+1 prestige", palette::kSuccess},
    };
    int cell = 0;
    for (const Action& a : kActions)
        AddButton(panel, std::string("CheatPanelActions.") + a.operation, Cell(cell++), a.color,
                  a.caption, 24)
            .Bind(actions, a.operation);
    for (const PopupKind& popup : PopupKinds()) {
        Button& button = AddButton(panel, "Open_" + std::string(popup.name), Cell(cell++),
                                   palette::kPanelEdge, std::string(popup.caption), 24);
        auto& call = button.node().Attach<CallWindowButton>();
        call.ItTypeCallWindow = popup.type;
        button.Bind(call, "CallWindow");
    }
    // On the canvas, which is always there: the line shows or hides from the start, while
    // the panel stays closed.
    auto& frame_rate = canvas.Attach<FrameRateToggle>();
    frame_rate.frameRateLine = &frame_rate_line;
    frame_rate.showFrameRateByDefault = show_frame_rate;
    frame_rate.onColor = palette::kSuccess;
    frame_rate.offColor = palette::kDisabled;
    Button& frame_rate_button = AddButton(panel, "FrameRateToggle.ToggleFrameRate", Cell(cell++),
                                          palette::kDisabled, "Frame rate", 20);
    frame_rate_button.Bind(frame_rate, "ToggleFrameRate");
    frame_rate.frameRateButton = frame_rate_button.node().FindComponent<Image>();
    frame_rate.frameRateState = frame_rate_button.node().Child(0).FindComponent<Label>();
    AddButton(panel, "CheatPanelActions.ClosePanel", Cell(cell++), palette::kDisabled, "Close", 24)
        .Bind(actions, "ClosePanel");
    panel.SetActiveFlag(false);
}

}  // namespace bh
