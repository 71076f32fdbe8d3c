// The settings popup's content: the player's switches for sound, music and vibration and
// their choice of how amounts read, drawn as they stand and kept in the player's settings.
#pragma once

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/store/player_settings.h"

namespace bh {

class Image;
class Label;

class SettingsWindow : public ComponentOf<SettingsWindow> {
public:
    // One switch's button: green and "On" while on, grey and "Off" while off.
    struct Toggle {
        Ref<Image> button;
        Ref<Label> state;
    };
    Toggle SoundToggle, MusicToggle, VibrationToggle;
    // The notation's button names the notation and shows an amount in it.
    Ref<Label> NotationLabel;
    Color onColor, offColor;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    // The next notation: short, scientific, engineering, and round again.
    void NextNotation();

    void OnStart() override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<SettingsWindow>& offers);
    void WriteState(StateWriter& out) const;

private:
    void Flip(const PlayerSwitch& item);
    void RefreshUI();

    Subscription settingsChanged_;
};

}  // namespace bh
