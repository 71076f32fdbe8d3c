#include "features/settings_window.h"

#include "core/player_switches.h"
#include "features/type_window.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {
const PopupKindDeclaration kPopupKind{{TypeWindow::Settings, "Settings", "Settings"}};
}  // namespace

void SettingsWindow::DeclareOffers(OffersOf<SettingsWindow>& offers) {
    offers.Named("SettingsWindow")
        .Operation("ToggleSound", &SettingsWindow::ToggleSound)
        .Operation("ToggleMusic", &SettingsWindow::ToggleMusic)
        .Operation("ToggleVibration", &SettingsWindow::ToggleVibration)
        .State(&SettingsWindow::WriteState);
}

void SettingsWindow::WriteState(StateWriter& out) const {
    PlayerSettings& settings = engine().settings();
    out.Object("settings", [&] {
        out.Write("sound", settings.Get(kSoundSwitch));
        out.Write("music", settings.Get(kMusicSwitch));
        out.Write("vibration", settings.Get(kVibrationSwitch));
    });
}

void SettingsWindow::OnStart() {
    settingsChanged_ = engine().settings().changed.Subscribe([this] { RefreshUI(); });
    RefreshUI();
}

void SettingsWindow::ToggleSound() {
    Flip(kSoundSwitch);
}
void SettingsWindow::ToggleMusic() {
    Flip(kMusicSwitch);
}
void SettingsWindow::ToggleVibration() {
    Flip(kVibrationSwitch);
}

void SettingsWindow::Flip(const PlayerSwitch& item) {
    PlayerSettings& settings = engine().settings();
    settings.Set(item, !settings.Get(item));
}

void SettingsWindow::RefreshUI() {
    PlayerSettings& settings = engine().settings();
    auto draw = [&](const Toggle& toggle, const PlayerSwitch& item) {
        bool on = settings.Get(item);
        if (toggle.button) toggle.button->color = on ? onColor : offColor;
        if (toggle.state) toggle.state->text = on ? "On" : "Off";
    };
    draw(SoundToggle, kSoundSwitch);
    draw(MusicToggle, kMusicSwitch);
    draw(VibrationToggle, kVibrationSwitch);
}

}  // namespace bh
