// On a button of the heads-up display: opens the popup of its kind.
#pragma once

#include "features/type_window.h"
#include "platform/scene/component.h"

namespace bh {

class CallWindowButton : public ComponentOf<CallWindowButton> {
public:
    TypeWindow ItTypeCallWindow = TypeWindow::Shop;
    void CallWindow();

    // What scripts, buttons and clip events reach by name.
    static void DeclareOffers(OffersOf<CallWindowButton>& offers);
};

}  // namespace bh
