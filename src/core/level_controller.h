// Counts the kills and moves the fight on to the next environment every fifth one, for a
// bonus of five diamonds.
#pragma once

#include <vector>

#include "core/level.h"
#include "platform/camera.h"

namespace bh {

class LevelController : public ComponentOf<LevelController> {
public:
    static LevelController* Instance;
    static void ResetStatics() { Instance = nullptr; }

    std::vector<Level*> AllLevel;
    int LevelLvl = 0;
    int CurLevelLvl = 0;
    Camera* MainCam = nullptr;

    void ChangeLevel();

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void RemapReferences(const ReferenceMap& map) override {
        for (auto*& level : AllLevel) map.Remap(level);
    }
};

}  // namespace bh
