/*
 * Opens the window of the button's kind, then runs that kind's refreshOnOpen if it has one; a kind
 * without it just opens.
 */
#include "features/call_window_button.h"

#include "features/windows_controller.h"

namespace bh {

void CallWindowButton::DeclareOffers(OffersOf<CallWindowButton>& offers) {
    offers.Named("CallWindowButton").Operation("CallWindow", &CallWindowButton::CallWindow);
}

void CallWindowButton::CallWindow() {
    WindowsController::Instance->OpenWindow(ItTypeCallWindow);
    const PopupKind* kind = PopupKindOf(ItTypeCallWindow);
    if (kind && kind->refreshOnOpen) kind->refreshOnOpen();
}

}  // namespace bh
