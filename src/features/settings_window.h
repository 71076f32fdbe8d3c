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

    Node* frameRateLine = nullptr;     // the heads-up display's "debug_text"
    Image* frameRateButton = nullptr;  // the toggle, green while on
    Label* frameRateState = nullptr;   // the toggle's "On" / "Off"
    Color onColor, offColor;
    bool showFrameRateByDefault = false;  // before the player has chosen

    // Shows or hides the frame-rate line and keeps the choice.
    void ToggleFrameRate();

    void OnStart() override;
    void RemapReferences(const ReferenceMap& map) override;

private:
    void Apply(bool show);
};

}  // namespace bh
