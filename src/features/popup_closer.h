// How a player closes a popup without its ✕: the device's back action and a tap on the dim
// around it close the topmost popup that is open. Every popup's panel carries one, bound to
// the operation that closes that popup.
#pragma once

#include "platform/scene/bound_call.h"
#include "platform/scene/component.h"

namespace bh {

class PopupCloser : public ComponentOf<PopupCloser> {
public:
    // What closing this popup means: its ✕, or the cancel of a question.
    BoundCall close;

    // Open or opening: shown above scale zero and not shrinking towards it.
    bool IsOpen() const;

    // The open popup drawn over every other open one; null when none is open.
    static PopupCloser* Topmost();
    static bool AnyOpen();
    // Closes the topmost popup; false when none was open.
    static bool CloseTopmost();

    void OnCreate() override;
    void OnDestroyed() override;
    // A popup that is closing lets presses through to the game behind it.
    void OnAfterFrame() override;
};

}  // namespace bh
