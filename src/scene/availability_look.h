// A button that shows when its action cannot be carried out now: its face takes the
// disabled colour instead of its own. It looks only while its popup is open.
#pragma once

#include <functional>

#include "platform/node.h"
#include "platform/ui.h"

namespace bh {

class AvailabilityLook : public ComponentOf<AvailabilityLook> {
public:
    Ref<Image> face;
    Ref<const Node> popup;  // closed at scale zero
    Color enabledColor;
    Color disabledColor;
    std::function<bool()> canAct;

    void OnFrame() override {
        if (popup && popup->scale.x == 0) return;
        face->color = canAct() ? enabledColor : disabledColor;
    }
};

// Makes `button` show whether `can_act` holds, while `popup` is open.
void ShowAvailability(Button& button, const Node& popup, std::function<bool()> can_act);

}  // namespace bh
