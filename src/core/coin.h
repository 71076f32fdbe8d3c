// One flying coin icon: it grows where it was made, then flies to the coin counter and
// goes.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class Coin : public ComponentOf<Coin> {
public:
    static constexpr const char* kPivotName = "end_pivot_coin_ico";
    static Ref<Node> ico_coin_pivot;

    float RandomDelayMove = 0.1f;

    void OnStart() override;

private:
    void FlyToCounter();
};

}  // namespace bh
