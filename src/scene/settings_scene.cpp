#include "features/settings_window.h"
#include "features/window.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

Window& BuildSettingsPopup(Node& canvas, Node& frame_rate_line, bool show_frame_rate) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Settings, "Settings", 380);
    Node& panel = window.node();
    auto& settings = panel.Attach<SettingsWindow>();
    settings.frameRateLine = &frame_rate_line;
    settings.showFrameRateByDefault = show_frame_rate;
    settings.onColor = palette::kSuccess;
    settings.offColor = palette::kDisabled;

    AddLabel(panel, "FrameRateTitle", {40, 130, 340, 80}, "Frame rate", 28, palette::kText,
             TextAlign::Left);
    Button& toggle = AddButton(panel, "SettingsWindow.ToggleFrameRate", {400, 135, 160, 70},
                               palette::kDisabled, "Off");
    toggle.Bind(settings, "ToggleFrameRate");
    settings.frameRateButton = toggle.node().FindComponent<Image>();
    settings.frameRateState = toggle.node().Child(0).FindComponent<Label>();

    AddLabel(panel, "About", {40, 250, 520, 90},
             "Brukhold keeps your progress on this device.\nClose the game any time.", 20,
             palette::kMutedText, TextAlign::Left, false);
    return window;
}

}  // namespace bh
