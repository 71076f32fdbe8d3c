#include "features/settings_window.h"

#include "platform/engine.h"
#include "platform/ui.h"

namespace bh {

void SettingsWindow::DeclareOffers(OffersOf<SettingsWindow>& offers) {
    offers.Named("SettingsWindow").Operation("ToggleFrameRate", &SettingsWindow::ToggleFrameRate);
}

void SettingsWindow::OnStart() {
    Apply(engine().prefs().ReadInt(kShowFrameRateKey, showFrameRateByDefault ? 1 : 0) != 0);
}

void SettingsWindow::ToggleFrameRate() {
    bool show = !(frameRateLine && frameRateLine->activeFlag());
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteInt(kShowFrameRateKey, show ? 1 : 0);
    prefs.Save();
    Apply(show);
}

void SettingsWindow::Apply(bool show) {
    if (frameRateLine) frameRateLine->SetActiveFlag(show);
    if (frameRateState) frameRateState->text = show ? "On" : "Off";
    if (frameRateButton) frameRateButton->color = show ? onColor : offColor;
}

}  // namespace bh
