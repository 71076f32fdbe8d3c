// The double-speed badge at the top right of the fight zone: shown while double speed runs,
// with the real time it has left.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

class SpeedBadge : public ComponentOf<SpeedBadge> {
public:
    Ref<Node> badge;  // hidden while the game runs at its own pace
    Ref<Image> fill;
    Ref<Label> timeLeft;
    void OnFrame() override;

private:
    std::optional<int64_t> shownSeconds_;  // what timeLeft shows, once it shows any
};

// Builds the badge under `hud`, hidden, with the component that shows it.
void BuildSpeedBadge(Node& hud);

}  // namespace bh
