// Counts the kills and moves the fight on to the next environment every fifth one, for a
// bonus of five diamonds.
#pragma once

#include <vector>

#include "core/level.h"
#include "platform/drawing/camera.h"

namespace bh {

class LevelController : public ComponentOf<LevelController> {
public:
    static Published<LevelController> Instance;

    std::vector<Ref<Level>> AllLevel;
    int LevelLvl = 0;
    int CurLevelLvl = 0;
    Ref<Camera> MainCam;

    void ChangeLevel();

    void OnCreate() override;
    void OnFrame() override;

    // What scripts, buttons and clip events reach by name, and the class's part of the
    // headless state.
    static void DeclareOffers(OffersOf<LevelController>& offers);
    void WriteState(StateWriter& out) const;
};

}  // namespace bh
