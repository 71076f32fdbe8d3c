// The question in front of the prestige popup's reset buttons: it says what a new start
// takes and what it gives, and resets only when the player confirms; Cancel keeps the game.
#pragma once

#include <string>

#include "platform/ui/ui.h"

namespace bh {

class PrestigeConfirmation : public ComponentOf<PrestigeConfirmation> {
public:
    Ref<Label> TakesLabel;
    Ref<Label> GivesLabel;
    Ref<Label> ConfirmLabel;
    Ref<Image> ConfirmButton;
    // Its own dim, over the popup it is asked from: a tap on it is the cancel.
    Ref<Image> Dim;
    Color ColorDim;
    Color ColorPlain, ColorDiamond;

    // Ask before the reset, for free or for diamonds; nothing happens when the reset would
    // be refused anyway.
    void AskPrestige();
    void AskPrestigeWithDiamond();
    void Confirm();
    void Cancel();

    // What a reset now would take, as the question says it.
    static std::string TakesText();
    static std::string GivesText();

    // While it is open its numbers follow the game: coins and levels earned meanwhile.
    void OnFrame() override;

    static void DeclareOffers(OffersOf<PrestigeConfirmation>& offers);

private:
    enum class Way { Free, WithDiamond };
    void Ask(Way way);
    void RefreshTexts();
    Way way_ = Way::Free;
};

}  // namespace bh
