// Switches the usage statistics on when the game starts; the game sends none of its own.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class AnalyticsController : public ComponentOf<AnalyticsController> {
public:
    void OnStart() override;
};

}  // namespace bh
