// Keeps every amount on screen in the notation the player chose: the choice is read when
// the scene is made, before any text is, and a new choice redraws what shows amounts.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace bh {

class NumberNotation : public ComponentOf<NumberNotation> {
public:
    void OnCreate() override;

private:
    void Follow();
    Subscription settingsChanged_;
};

}  // namespace bh
