#include "features/windows_controller.h"

#include "platform/engine.h"

namespace bh {

WindowsController* WindowsController::Instance = nullptr;

Window* WindowsController::PanelOf(TypeWindow type) const {
    switch (type) {
        case TypeWindow::FortuneWheel: return FortuneWheelWindow;
        case TypeWindow::X2_Speed: return X2_Speed;
        case TypeWindow::Prestige: return Prestige;
        case TypeWindow::OfflineEarn: return OfflineEarn;
        case TypeWindow::TimeTravel: return TimeTravel;
        case TypeWindow::Shop: return Shop;
        case TypeWindow::Settings: return Settings;
    }
    return nullptr;
}

void WindowsController::OpenWindow(TypeWindow _TypeWindow) {
    engine().tweens().Colour(BlackScreen->node(), *BlackScreen, ColorBlack, {1.0f});
    if (Window* panel = PanelOf(_TypeWindow)) panel->OpenWindow();
}

void WindowsController::CloseWindow(TypeWindow _TypeWindow) {
    HideBackground();
    if (Window* panel = PanelOf(_TypeWindow)) panel->CloseWindow();
}

void WindowsController::HideBackground() {
    engine().tweens().Colour(BlackScreen->node(), *BlackScreen, Color::Clear(), {0.4f});
}

void WindowsController::RemapReferences(const ReferenceMap& map) {
    map.Remap(BlackScreen);
    for (Window** w : {&FortuneWheelWindow, &OfflineEarn, &TimeTravel, &Prestige, &X2_Speed,
                       &Settings, &Shop})
        map.Remap(*w);
}

}  // namespace bh
