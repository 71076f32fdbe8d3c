// How the window asks the player to confirm a purchase of the local store: a dialog over
// the game with the pack, its price, and the buy and cancel buttons.
#pragma once

#include <optional>
#include <string>

#include "device/services/local_store.h"
#include "platform/drawing/painter.h"
#include "platform/ui/input.h"

namespace bh {

class PurchaseDialog final : public PurchaseConfirmer {
public:
    void Ask(std::string_view title, std::string_view price) override;
    std::optional<PurchaseAnswer> Step(double real_seconds) override;

    bool showing() const { return showing_; }
    // A press or release at a point of the reference frame.
    // A tap beside the dialog and the back action cancel.
    void Pointer(const PointerEvent& event);
    void Back();
    // Its Buy, pressed from a keyboard or a game controller.
    void Confirm();
    void Draw(Painter& painter) const;

private:
    bool showing_ = false;
    std::string title_;
    std::string price_;
    std::optional<PurchaseAnswer> pressed_;
    std::optional<PurchaseAnswer> answer_;
};

}  // namespace bh
