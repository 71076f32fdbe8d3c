// Starts the social network when the game starts and tells it of every activation.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class SocialController : public ComponentOf<SocialController> {
public:
    void OnStart() override;
    // The network's answer to starting.
    void InitCallback();
};

}  // namespace bh
