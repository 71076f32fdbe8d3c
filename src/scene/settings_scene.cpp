#include "features/settings_window.h"
#include "features/window.h"
#include "scene/palette.h"
#include "scene/popup_scene.h"
#include "scene/scene_parts.h"
#include "scene/ui_builder.h"

namespace bh {

namespace {
// Rows 0, 1 and 2 start at 120, 220 and 320; the last ends at 400, clear of the text at 420.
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
    Window& window = BuildPopupFrame(canvas, TypeWindow::Settings, "Settings", 580);
    Node& panel = window.node();
    auto& settings = panel.Attach<SettingsWindow>();
    settings.onColor = palette::kSuccess;
    settings.offColor = palette::kDisabled;
    settings.SoundToggle = AddToggleRow(panel, settings, 0, "Sound", "SoundToggle", "ToggleSound");
    settings.MusicToggle = AddToggleRow(panel, settings, 1, "Music", "MusicToggle", "ToggleMusic");
    settings.VibrationToggle =
        AddToggleRow(panel, settings, 2, "Vibration", "VibrationToggle", "ToggleVibration");

    // The notation's button is wider: it names the notation and shows an amount in it.
    const float y = kFirstRowY + kRowStep * 3;
    AddLabel(panel, "NotationToggleTitle", {40, y, 260, 80}, "Numbers", 28, palette::kText,
             TextAlign::Left);
    Button& notation =
        AddButton(panel, "NotationToggle", {300, y + 5, 260, 70}, palette::kPanelEdge, "", 24);
    notation.Bind(settings, "NextNotation");
    settings.NotationLabel = notation.node().Child(0).FindComponent<Label>();

    AddLabel(panel, "About", {40, 520, 520, 50}, "Brukhold keeps your progress on this device.", 20,
             palette::kMutedText, TextAlign::Left, false);
    return window;
}

}  // namespace bh
