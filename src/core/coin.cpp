#include "core/coin.h"

#include "common/class_wide_state.h"
#include "core/sound_controller.h"
#include "platform/scene/engine.h"

namespace bh {

Ref<Node> Coin::ico_coin_pivot;

namespace {
const ClassWideFields kClassWide{Coin::ico_coin_pivot};
}  // namespace

void Coin::OnStart() {
    ico_coin_pivot = engine().scene().Find(kPivotName);
    // With the default spread of 0.1 this is 0.3 to 0.5 seconds.
    float grow = 0.4f + engine().random().Between(-RandomDelayMove, RandomDelayMove);
    engine().tweens().Scale(node(), Vec3::One(),
                            {grow, Ease::OutQuad, BoundCall(*this, &Coin::FlyToCounter)});
}

void Coin::FlyToCounter() {
    if (!ico_coin_pivot) return engine().scene().Destroy(node());
    float flight = engine().random().Between(0.4f, 0.7f);
    engine().tweens().MoveWorld(
        node(), ico_coin_pivot->WorldPosition(),
        {flight, Ease::OutExpo, Bound([this] {
             SoundController::Request(SoundController::SoundType::UiCoinGet);
             engine().scene().Destroy(node());
         })});
}

}  // namespace bh
