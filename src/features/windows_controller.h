// Opens and closes the popups by kind, and owns the dimming image behind open popups. The
// panels register themselves (Window), so the controller keeps no list of them.
#pragma once

#include "features/type_window.h"
#include "features/window.h"
#include "platform/ui/ui.h"

namespace bh {

class WindowsController : public ComponentOf<WindowsController> {
public:
    static Published<WindowsController> Instance;

    Ref<Image> BlackScreen;
    Color ColorBlack = Color{0, 0, 0, 0.7f};

    // The panel of a popup kind; null for a value no popup has or a popup the scene does
    // not have.
    Window* PanelOf(TypeWindow type) const { return Window::Of(type); }

    void OpenWindow(TypeWindow typeWindow);
    void CloseWindow(TypeWindow typeWindow);
    void HideBackground();
    // The device's back action and a tap on the dim: the topmost open popup closes.
    void CloseTopmost();

    void OnFrame() override;
    // The dim takes the touches meant for the game behind it while a popup is open, and
    // lets them through from the moment that popup starts closing, while it still fades.
    void OnAfterFrame() override;

    // What scripts, buttons and clip events reach by name, and its part of the headless
    // state: each popup's scale.
    static void DeclareOffers(OffersOf<WindowsController>& offers);
    void WriteState(StateWriter& out) const;
};

}  // namespace bh
