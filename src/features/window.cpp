#include "features/window.h"

#include "features/windows_controller.h"
#include "platform/engine.h"

namespace bh {

void Window::OpenWindow() {
    engine().tweens().Scale(node(), Vec3::One(), {OpenWindowTime, Ease::OutSine});
}

void Window::CloseWindow() {
    engine().tweens().Scale(node(), WindowScaleClose, {CloseWindowTime, Ease::OutSine});
    WindowsController::Instance->HideBackground();
}

void Window::ForceCloseWindow() {
    node().scale = WindowScaleClose;
}

}  // namespace bh
