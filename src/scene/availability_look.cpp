/*
 * Attaches an AvailabilityLook to a button and fills it in; after that its OnFrame asks can_act
 * each frame while the popup is open.
 */
#include "scene/availability_look.h"

#include "scene/palette.h"

namespace bh {

AvailabilityLook& ShowAvailability(Button& button, const Node& popup,
                                   std::function<bool()> can_act) {
    auto& look = button.node().Attach<AvailabilityLook>();
    look.face = button.node().FindComponent<Image>();
    look.popup = &popup;
    // The face's present colour becomes the enabled one, so colour the button before this call.
    look.enabledColor = look.face->color;
    look.disabledColor = palette::kDisabled;
    look.canAct = std::move(can_act);
    return look;
}

}  // namespace bh
