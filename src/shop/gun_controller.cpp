/*
 * Makes one kick entry per upgrade at start, passing its list position as the index.
 */
#include "shop/gun_controller.h"

#include "core/ui_controller.h"

namespace bh {

void GunController::OnStart() {
    uiController = UiController::Instance.get();
    for (size_t i = 0; i < allUpgrade.size(); ++i)
        uiController->CreateGunContainer(allUpgrade[i], int(i));
}

}  // namespace bh
