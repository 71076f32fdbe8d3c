#include "features/settings_window.h"
#include "features/window.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {
constexpr float kFirstRowY = 120, kRowStep = 100;

// One row of the popup: the switch's name at the left, its button at the right.
SettingsWindow::Toggle AddToggleRow(Node& panel, SettingsWindow& settings, int row,
                                    const char* title, const char* button_name,
                                    const char* operation) {
    const float y = kFirstRowY + kRowStep * float(row);
    AddLabel(panel, std::string(button_name) + "Title", {40, y, 340, 80}, title, 28, palette::kText,
             TextAlign::Left);
    Button& toggle = AddButton(panel, button_name, {400, y + 5, 160, 70}, palette::kDisabled, "");
    toggle.Bind(settings, operation);
    return {toggle.node().FindComponent<Image>(), toggle.node().Child(0).FindComponent<Label>()};
}
}  // namespace

Window& BuildSettingsPopup(Node& canvas) {
    Window& window = BuildPopupFrame(canvas, TypeWindow::Settings, "Settings", 480);
    Node& panel = window.node();
    auto& settings = panel.Attach<SettingsWindow>();
    settings.onColor = palette::kSuccess;
    settings.offColor = palette::kDisabled;
    settings.SoundToggle = AddToggleRow(panel, settings, 0, "Sound", "SoundToggle", "ToggleSound");
    settings.MusicToggle = AddToggleRow(panel, settings, 1, "Music", "MusicToggle", "ToggleMusic");
    settings.VibrationToggle =
        AddToggleRow(panel, settings, 2, "Vibration", "VibrationToggle", "ToggleVibration");

    AddLabel(panel, "About", {40, 420, 520, 50}, "Brukhold keeps your progress on this device.", 20,
             palette::kMutedText, TextAlign::Left, false);
    return window;
}

}  // namespace bh
