#include "device/web/browser_haptics.h"

#include <emscripten.h>

namespace bh {

namespace {

// A browser may refuse before the player's first touch, and some have no vibration at all.
EM_JS(void, brukhold_vibrate, (int ms), {
    if (navigator.vibrate && navigator.userActivation && navigator.userActivation.hasBeenActive)
        navigator.vibrate(ms);
});

}  // namespace

void BrowserHaptics::LightTap() {
    brukhold_vibrate(40);
}

void BrowserHaptics::MediumTap() {
    brukhold_vibrate(90);
}

}  // namespace bh
