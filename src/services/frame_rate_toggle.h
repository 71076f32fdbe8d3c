// The developer panel's frame-rate switch: whether the heads-up display's frame-rate line
// shows, kept on the device.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"

namespace bh {

class Image;
class Label;
class Node;

class FrameRateToggle : public ComponentOf<FrameRateToggle> {
public:
    static constexpr const char* kShowFrameRateKey = "ShowFrameRate";

    Ref<Node> frameRateLine;     // the heads-up display's "debug_text"
    Ref<Image> frameRateButton;  // the toggle, green while on
    Ref<Label> frameRateState;   // the toggle's caption
    Color onColor, offColor;
    bool showFrameRateByDefault = false;  // before the developer has chosen

    // Shows or hides the frame-rate line and keeps the choice.
    void ToggleFrameRate();

    void OnStart() override;

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<FrameRateToggle>& offers);

private:
    void Apply(bool show);
};

}  // namespace bh
