#include "app/sim_state.h"

#include "app/sim_json.h"
#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "core/level_controller.h"
#include "core/ui_controller.h"
#include "features/windows_controller.h"
#include "platform/engine.h"
#include "shop/upgrade_container.h"

namespace bh {

namespace {

using Json = nlohmann::ordered_json;

Json EnemyJson(const EnemyController& enemy) {
    return {{"level", EnemyController::LvlEnemy},
            {"hp", JsonNumber(enemy.curHp)},
            {"maxHp", JsonNumber(enemy.maxHp)},
            {"dying", enemy.isDie},
            {"present", enemy.isRespawn},
            {"dissolve", JsonNumber(enemy.timerDissolve)},
            {"model", enemy.CurIdEnemy}};
}

Json KicksJson(const UiController& ui) {
    Json kicks = Json::array();
    for (Container* entry : ui.allGunContainers) {
        auto* kick = dynamic_cast<UpgradeContainer*>(entry);
        if (!kick) continue;
        kicks.push_back({{"id", kick->id},
                         {"lvl", kick->lvl},
                         {"bought", kick->isBuyed},
                         {"locked", kick->IsLocked()}});
    }
    return kicks;
}

Json WindowsJson(const WindowsController& windows) {
    Json out = Json::object();
    for (size_t i = 0; i < kTypeWindowNames.size(); ++i) {
        const Window* panel = windows.PanelOf(static_cast<TypeWindow>(i));
        out[std::string(kTypeWindowNames[i])] =
            panel ? JsonNumber(panel->node().scale.x) : Json(nullptr);
    }
    return out;
}

}  // namespace

Json StateJson(Engine& engine) {
    const FrameTime& time = engine.time();
    Json state;
    state["time"] = {{"game", JsonNumber(time.gameSeconds)},
                     {"real", JsonNumber(time.realSeconds)},
                     {"scale", JsonNumber(time.scale)}};
    GameController* game = GameController::Instance;
    if (!game) return state;  // a scene without the fight
    state["coins"] = JsonNumber(GameController::curMoney);
    state["diamonds"] = GameController::curDiamond;
    state["damage"] = JsonNumber(GameController::curDamagePerSec);
    state["hit"] = JsonNumber(game->HitDamage());
    state["canAttack"] = GameController::CanAttack;
    state["mult"] = JsonNumber(game->_currentMult);
    state["openedKicks"] = game->allOpenedKickId;
    if (const EnemyController* enemy = EnemyController::Instance) state["enemy"] = EnemyJson(*enemy);
    if (const LevelController* levels = LevelController::Instance)
        state["environment"] = {{"index", levels->CurLevelLvl}, {"counter", levels->LevelLvl}};
    if (const UiController* ui = UiController::Instance) state["kicks"] = KicksJson(*ui);
    if (const WindowsController* windows = WindowsController::Instance)
        state["windows"] = WindowsJson(*windows);
    return state;
}

}  // namespace bh
