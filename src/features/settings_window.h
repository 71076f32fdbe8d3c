// The settings popup's content: whether the frame-rate line shows, kept on the device.
#pragma once

#include "platform/component.h"
#include "platform/math.h"

namespace bh {

class Image;
class Label;
class Node;

class SettingsWindow : public ComponentOf<SettingsWindow> {
public:
    static constexpr const char* kShowFrameRateKey = "ShowFrameRate";

    Ref<Node> frameRateLine;     // the heads-up display's "debug_text"
    Ref<Image> frameRateButton;  // the toggle, green while on
    Ref<Label> frameRateState;   // the toggle's "On" / "Off"
    Color onColor, offColor;
    bool showFrameRateByDefault = false;  // before the player has chosen

    // Shows or hides the frame-rate line and keeps the choice.
    void ToggleFrameRate();

    void OnStart() override;

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<SettingsWindow>& offers);

private:
    void Apply(bool show);
};

}  // namespace bh
