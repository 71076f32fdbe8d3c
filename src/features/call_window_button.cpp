#include "features/call_window_button.h"

#include "features/fortune_wheel_controller.h"
#include "features/time_travel_controller.h"
#include "features/windows_controller.h"

namespace bh {

void CallWindowButton::DeclareOffers(OffersOf<CallWindowButton>& offers) {
    offers.Named("CallWindowButton").Operation("CallWindow", &CallWindowButton::CallWindow);
}

void CallWindowButton::CallWindow() {
    WindowsController::Instance->OpenWindow(ItTypeCallWindow);
    if (ItTypeCallWindow == TypeWindow::TimeTravel && TimeTravelController::Instance)
        TimeTravelController::Instance->RefreshUI();
    if (ItTypeCallWindow == TypeWindow::FortuneWheel && FortuneWheelController::Instance)
        FortuneWheelController::Instance->OpenWindow();
}

}  // namespace bh
