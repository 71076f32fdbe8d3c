#include "services/frame_rate_toggle.h"

#include "platform/scene/engine.h"
#include "platform/ui/ui.h"

namespace bh {

void FrameRateToggle::DeclareOffers(OffersOf<FrameRateToggle>& offers) {
    offers.Named("FrameRateToggle").Operation("ToggleFrameRate", &FrameRateToggle::ToggleFrameRate);
}

void FrameRateToggle::OnStart() {
    Apply(engine().prefs().ReadInt(kShowFrameRateKey, showFrameRateByDefault ? 1 : 0) != 0);
}

void FrameRateToggle::ToggleFrameRate() {
    // The line's own flag, not the stored preference, decides the new state; a missing line counts
    // as hidden.
    bool show = !(frameRateLine && frameRateLine->activeFlag());
    PreferenceStore& prefs = engine().prefs();
    prefs.WriteInt(kShowFrameRateKey, show ? 1 : 0);
    prefs.Save();
    Apply(show);
}

void FrameRateToggle::Apply(bool show) {
    if (frameRateLine) frameRateLine->SetActiveFlag(show);
    if (frameRateState) frameRateState->text = show ? "Frame rate: On" : "Frame rate: Off";
    if (frameRateButton) frameRateButton->color = show ? onColor : offColor;
}

}  // namespace bh
