/*
 * Puts the class-wide state back by calling ResetStatics on each listed class in turn. It holds no
 * starting values of its own: those come from the classes, so a changed default needs no edit
 * here.
 */
#include "core/class_wide_state.h"

#include "core/coin.h"
#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "core/sound_controller.h"
#include "core/ui_controller.h"
#include "features/prestige_controller.h"
#include "features/windows_controller.h"
#include "services/ads_controller.h"
#include "services/pool_manager.h"

namespace bh {

void ResetClassWideState() {
    GameController::ResetStatics();
    EnemyController::ResetStatics();
    UiController::ResetStatics();
    Coin::ResetStatics();
    LevelController::ResetStatics();
    SoundController::ResetStatics();
    PoolManager::ResetStatics();
    PrestigeController::ResetStatics();
    WindowsController::ResetStatics();
    AdsController::ResetStatics();
}

}  // namespace bh
