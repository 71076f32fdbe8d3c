#include "features/windows_controller.h"

#include "common/class_wide_state.h"
#include "features/popup_closer.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<WindowsController> WindowsController::Instance;

namespace {
const ClassWideFields kClassWide{WindowsController::Instance};
}  // namespace

void WindowsController::DeclareOffers(OffersOf<WindowsController>& offers) {
    offers.Named("WindowsController")
        .ChoiceOperation("OpenWindow", &WindowsController::OpenWindow)
        .ChoiceOperation("CloseWindow", &WindowsController::CloseWindow)
        .Operation("HideBackground", &WindowsController::HideBackground)
        .Operation("CloseTopmost", &WindowsController::CloseTopmost)
        .State(&WindowsController::WriteState);
}

void WindowsController::WriteState(StateWriter& out) const {
    out.Object("windows", [&] {
        // Each declared kind gets an entry, null where it has no panel. For a panel the scale
        // tells how far it is open: 0 is closed, 1 is open, and values between are on the way.
        for (const PopupKind& kind : PopupKinds()) {
            if (const Window* panel = PanelOf(kind.type))
                out.Write(kind.name, panel->node().scale.x);
            else
                out.WriteNull(kind.name);
        }
    });
}

void WindowsController::OpenWindow(TypeWindow typeWindow) {
    engine().tweens().Colour(*BlackScreen, ColorBlack, {1.0f});
    if (Window* panel = PanelOf(typeWindow)) panel->OpenWindow();
}

void WindowsController::CloseWindow(TypeWindow typeWindow) {
    // The panel's own CloseWindow hides the dim as well; this call covers a kind without a panel.
    HideBackground();
    if (Window* panel = PanelOf(typeWindow)) panel->CloseWindow();
}

void WindowsController::HideBackground() {
    engine().tweens().Colour(*BlackScreen, Color::Clear(), {0.4f});
}

void WindowsController::CloseTopmost() {
    PopupCloser::CloseTopmost();
}

void WindowsController::OnFrame() {
    if (engine().input().backPressed()) CloseTopmost();
}

void WindowsController::OnAfterFrame() {
    BlackScreen->takesTouches = PopupCloser::AnyOpen();
}

}  // namespace bh
