#include "features/window.h"

#include <algorithm>
#include <vector>

#include "common/class_wide_state.h"
#include "core/sound_controller.h"
#include "features/windows_controller.h"
#include "platform/scene/engine.h"

namespace bh {

namespace {
std::vector<Window*> registered;  // in creation order
const ClassWideFields kClassWide{registered};
}  // namespace

void Window::DeclareOffers(OffersOf<Window>& offers) {
    offers.Named("Window")
        .Operation("OpenWindow", &Window::OpenWindow)
        .Operation("CloseWindow", &Window::CloseWindow)
        .Operation("ForceCloseWindow", &Window::ForceCloseWindow);
}

Window* Window::Of(TypeWindow type) {
    // Searched from the back, so the newest panel of a kind wins; once that one is destroyed, an
    // older one still listed is found again.
    auto it = std::find_if(registered.rbegin(), registered.rend(),
                           [type](const Window* w) { return w->type == type; });
    return it == registered.rend() ? nullptr : *it;
}

void Window::OnCreate() {
    // A panel without a kind still opens and closes, but Of cannot find it.
    if (type) registered.push_back(this);
    ForceCloseWindow();
}

void Window::OnDestroyed() {
    std::erase(registered, this);
}

void Window::OpenWindow() {
    // Opening a panel already at full size makes no sound.
    if (node().scale != Vec3::One())
        SoundController::Request(SoundController::SoundType::PopupOpen);
    engine().tweens().Scale(node(), Vec3::One(), {OpenWindowTime, Ease::OutSine});
}

void Window::CloseWindow() {
    if (node().scale != WindowScaleClose)
        SoundController::Request(SoundController::SoundType::PopupClose);
    engine().tweens().Scale(node(), WindowScaleClose, {CloseWindowTime, Ease::OutSine});
    // Fades the dim here too, so a panel closed directly and not through WindowsController does
    // not leave it up.
    WindowsController::Instance->HideBackground();
}

void Window::ForceCloseWindow() {
    node().scale = WindowScaleClose;
}

}  // namespace bh
