// A second way to make the kick entries, from its own list; the scene fills only one of the
// two lists, so every kick gets exactly one entry.
#pragma once

#include <vector>

#include "core/upgrade_data.h"
#include "platform/scene/component.h"

namespace bh {

class UiController;

class GunController : public ComponentOf<GunController> {
public:
    std::vector<UpgradeData> allUpgrade;
    void OnStart() override;

private:
    Ref<UiController> uiController;
};

}  // namespace bh
