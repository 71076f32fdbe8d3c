// The hidden developer panel: it opens once three or more fingers have rested on the screen
// for 15 s in all. Lifting every finger pauses the count; one or two fingers start it over.
#pragma once

#include "platform/scene/component.h"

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
    // A single-precision sum, as the game keeps it: 900 frames of 1/60 s fall a hair short
    // of 15, so the panel opens on the 901st.
    float CurTouchTime = 0;
    float MaxTouchTime = 15;
};

}  // namespace bh
