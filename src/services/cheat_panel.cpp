#include "services/cheat_panel.h"

#include <string>

#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

void CheatPanel::DeclareOffers(OffersOf<CheatPanel>& offers) {
    offers.Named("CheatPanel").State(&CheatPanel::WriteState);
}

void CheatPanel::WriteState(StateWriter& out) const {
    out.Write("cheatPanel", shown());
}

bool CheatPanel::shown() const {
    return CheatPanelObject && CheatPanelObject->activeInScene();
}

void CheatPanel::OnFrame() {
    int touches = engine().input().touchCount();
    if (touches == 0) return;
    engine().log().Debug(std::to_string(touches));
    if (touches >= kFingers)
        CurTouchTime += engine().time().gameDelta;
    else
        CurTouchTime = 0;
    if (CurTouchTime >= MaxTouchTime && CheatPanelObject) CheatPanelObject->SetActiveFlag(true);
}

}  // namespace bh
