#include "core/level_controller.h"

#include "core/sound_controller.h"
#include "core/vibration.h"

#include "common/class_wide_state.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<LevelController> LevelController::Instance;

namespace {
const ClassWideFields kClassWide{LevelController::Instance};
}  // namespace

void LevelController::DeclareOffers(OffersOf<LevelController>& offers) {
    offers.Named("LevelController")
        .Operation("ChangeLevel", &LevelController::ChangeLevel)
        .State(&LevelController::WriteState);
}

void LevelController::WriteState(StateWriter& out) const {
    out.Object("environment", [&] {
        out.Write("index", CurLevelLvl);
        out.Write("counter", LevelLvl);
    });
}

void LevelController::ChangeLevel() {
    LevelLvl += 1;
    if (LevelLvl < 5) return;
    GameController::AddDiamond(5);
    SoundController::Request(SoundController::SoundType::UiDiamondGet);
    LevelLvl = 0;
    CurLevelLvl += 1;
    // The list is circular: with three environments, index 2 steps to 3 and wraps to 0.
    if (CurLevelLvl >= int(AllLevel.size())) CurLevelLvl = 0;
    // All go off before one goes on, so a single environment stays active whichever was showing
    // before.
    for (Level* level : AllLevel) level->node().SetActiveFlag(false);
    Level& current = *AllLevel[size_t(CurLevelLvl)];
    current.node().SetActiveFlag(true);
    Atmosphere& render = engine().atmosphere();
    render.fogColor = current.EnvColor;
    render.fogDensity = current.DensityFog;
    if (MainCam) MainCam->backgroundColor = current.EnvColor;
    MediumTap(engine());
    if (SoundController::Instance) SoundController::Instance->PlayMusicOf(CurLevelLvl);
}

void LevelController::OnCreate() {
    // The camera is looked up first because ChangeLevel may already colour it.
    MainCam = engine().scene().root().FindComponentBelow<Camera>();
    ChangeLevel();
}

void LevelController::OnFrame() {
    if (engine().input().DeveloperWentDown(Key::Digit3)) ChangeLevel();
}

}  // namespace bh
