#include "features/settings_window.h"

#include "core/formatting_num.h"
#include "core/player_switches.h"
#include "features/type_window.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"
#include "platform/ui/ui.h"

namespace bh {

namespace {
const PopupKindDeclaration kPopupKind{{TypeWindow::Settings, "Settings", "Settings"}};
// The amount the notation's button shows, with digits enough to tell the notations apart.
constexpr double kNotationSample = 12.34e15;
}  // namespace

void SettingsWindow::DeclareOffers(OffersOf<SettingsWindow>& offers) {
    offers.Named("SettingsWindow")
        .Operation("ToggleSound", &SettingsWindow::ToggleSound)
        .Operation("ToggleMusic", &SettingsWindow::ToggleMusic)
        .Operation("ToggleVibration", &SettingsWindow::ToggleVibration)
        .Operation("NextNotation", &SettingsWindow::NextNotation)
        .State(&SettingsWindow::WriteState);
}

void SettingsWindow::WriteState(StateWriter& out) const {
    PlayerSettings& settings = engine().settings();
    out.Object("settings", [&] {
        out.Write("sound", settings.Get(kSoundSwitch));
        out.Write("music", settings.Get(kMusicSwitch));
        out.Write("vibration", settings.Get(kVibrationSwitch));
        out.WriteText("notation", kNotationNames[size_t(settings.Get(kNotationChoice))]);
    });
}

void SettingsWindow::OnStart() {
    settingsChanged_ = engine().settings().changed.Subscribe([this] { RefreshUI(); });
    // The event tells of changes, so the values as they stand at the start are drawn here once.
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

void SettingsWindow::NextNotation() {
    PlayerSettings& settings = engine().settings();
    settings.Set(kNotationChoice,
                 (settings.Get(kNotationChoice) + 1) % int(kNotationChoice.names.size()));
}

// Draws nothing itself: the button follows through the settings' changed event, so without that
// subscription it would keep its old look.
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
    if (NotationLabel) {
        // One amount in the chosen notation says more than its name alone.
        static constexpr const char* kTitles[] = {"Short", "Scientific", "Engineering"};
        const int chosen = settings.Get(kNotationChoice);
        NotationLabel->text = std::string(kTitles[chosen]) + "\n<size=20>" +
                              FormattingNum::Get(kNotationSample, Notation(chosen)) + "</size>";
    }
}

}  // namespace bh
