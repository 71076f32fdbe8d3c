// The game played from a keyboard or a game controller: each key and button, and what it
// does, in one table (player_keys.cpp). Space and Enter tap the fight, letters open the
// screens, Tab and the arrows move the focus over the buttons of the screen on top, Enter
// presses the focused one; Escape, like the device's back, closes the screen on top.
#pragma once

#include <optional>

#include "features/type_window.h"
#include "platform/ui/input.h"
#include "platform/ui/ui.h"

namespace bh {

class PlayerKeys : public ComponentOf<PlayerKeys> {
public:
    // What a key or a button does.
    enum class Action {
        Tap,        // the fight, where it is the screen on top; else as Press
        Press,      // the focused button; the fight without one
        FocusNext,  // Tab: the next button (Shift: the one before)
        FocusLeft,  // the arrows and the d-pad: the nearest button that way
        FocusRight,
        FocusUp,
        FocusDown,
        Shop,      // opens the shop from the fight, closes it when it is on top
        Wheel,     // the same for the fortune wheel
        Settings,  // the same for the settings
        ShopTab1,  // in the shop, its tab of that number
        ShopTab2,
        ShopTab3,
        ShopTab4,
        ShopTab5,
        PreviousTab,  // the shop's tab before and after the one shown
        NextTab,
        BuyAmount,  // the shop's buy-amount switch to its next setting
        Mute,       // sound and music off, or both back on
    };

    // The fight's tap zone, the display it lies in (the screen when no popup is open) and
    // the display's buttons that open the shop, the wheel and the settings.
    Ref<Button> TapArea;
    Ref<Node> Hud;
    Ref<Button> ShopButton, WheelButton, SettingsButton;

    // Which key and which button act, for the help: each action's key, if it has one.
    static std::optional<Key> KeyFor(Action action);

    void OnFrame() override;

    // What scripts reach by name, and its part of the headless state: the path of the
    // focused button while the ring shows, else null.
    static void DeclareOffers(OffersOf<PlayerKeys>& offers);
    void WriteState(StateWriter& out) const;

private:
    void Do(Action action);
    // The node of the screen on top: the topmost open popup, else the display.
    const Node* TopScreen() const;
    bool FightOnTop() const;
    void TapFight();
    // Opens the screen of `opener` from the fight; closes it when it is the one on top.
    void Toggle(Button& opener, TypeWindow popup);
    void PickTab(int index);
    void StepTab(int by);
    void Press(Button& button);
};

}  // namespace bh
