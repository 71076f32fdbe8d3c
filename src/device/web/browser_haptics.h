// Vibration in the browser: a phone's browser vibrates on the page's request; elsewhere
// the request does nothing.
#pragma once

#include "platform/services.h"

namespace bh {

class BrowserHaptics final : public Haptics {
public:
    void LightTap() override;
    void MediumTap() override;
};

}  // namespace bh
