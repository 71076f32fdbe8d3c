// A button that shows when its action cannot be carried out now: its face takes the
// disabled colour instead of its own, or, for an action that only waits for something on
// its way, its caption says so. It looks only while its popup is open.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/node.h"
#include "platform/ui/ui.h"

namespace bh {

class AvailabilityLook : public ComponentOf<AvailabilityLook> {
public:
    Ref<Image> face;
    Ref<const Node> popup;  // closed at scale zero
    Color enabledColor;
    Color disabledColor;
    std::function<bool()> canAct;
    // With a caption: it reads `waitingText` instead of `readyText` while the action waits.
    Ref<Label> caption;
    std::string readyText;
    std::string waitingText;

    void OnFrame() override {
        if (popup && popup->scale.x == 0) return;
        bool can = canAct();
        if (caption)
            caption->text = can ? readyText : waitingText;
        else
            face->color = can ? enabledColor : disabledColor;
    }
};

// Makes `button` show whether `can_act` holds, while `popup` is open.
AvailabilityLook& ShowAvailability(Button& button, const Node& popup,
                                   std::function<bool()> can_act);

}  // namespace bh
