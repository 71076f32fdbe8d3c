// The hidden developer panel: it opens once three or more fingers have rested on the screen
// for 15 s in all. Lifting every finger pauses the count; one or two fingers start it over.
#pragma once

#include "platform/component.h"

namespace bh {

class Node;

class CheatPanel : public ComponentOf<CheatPanel> {
public:
    static constexpr int kFingers = 3;

    Ref<Node> CheatPanelObject;  // hidden until revealed

    double curTouchTime() const { return CurTouchTime; }
    bool shown() const;

    void OnFrame() override;

    static void DeclareOffers(OffersOf<CheatPanel>& offers);
    void WriteState(StateWriter& out) const;

private:
    // Counted in double precision: a single-precision sum of 900 frames of 1/60 s falls
    // short of 15.
    double CurTouchTime = 0;
    double MaxTouchTime = 15;
};

}  // namespace bh
