#include "shop/gun_controller.h"

#include "core/ui_controller.h"

namespace bh {

void GunController::OnStart() {
    _UiController = UiController::Instance.get();
    for (size_t i = 0; i < allUpgrade.size(); ++i)
        _UiController->CreateGunContainer(allUpgrade[i], int(i));
}

}  // namespace bh
