#include "shop/buy_button.h"

#include "platform/scene/bound_call.h"
#include "platform/scene/engine.h"

namespace bh {

void ShowAffordable(Image& button, Label& label, BuyButtonColors colors, bool affordable) {
    button.color = affordable ? colors.active : colors.nonActive;
    label.color = affordable ? Color::White() : Color::Bytes(255, 255, 255, 100);
}

void PlayPressAnimation(Component& owner, Node& button) {
    Tweens& tweens = owner.engine().tweens();
    // Captures the button by reference, so the button must live at least as long as the owner.
    auto settle = [&tweens, &button] { tweens.Scale(button, Vec3::One(), {0.1f}); };
    tweens.Scale(button, {1.2f, 1.2f, 1.2f}, {0.35f, Ease::OutQuad, BoundCall(owner, settle)});
}

}  // namespace bh
