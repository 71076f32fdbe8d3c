#include "services/cheat_panel_actions.h"

#include <algorithm>

#include "core/enemy_controller.h"
#include "core/game_controller.h"
#include "features/prestige_controller.h"
#include "platform/scene/node.h"

namespace bh {

void CheatPanelActions::DeclareOffers(OffersOf<CheatPanelActions>& offers) {
    offers.Named("CheatPanelActions")
        .Operation("AddCoins", &CheatPanelActions::AddCoins)
        .Operation("AddDiamonds", &CheatPanelActions::AddDiamonds)
        .Operation("KillEnemy", &CheatPanelActions::KillEnemy)
        .Operation("AddTempPrestige", &CheatPanelActions::AddTempPrestige)
        .Operation("ClosePanel", &CheatPanelActions::ClosePanel);
}

void CheatPanelActions::AddCoins() {
    GameController::AddMoney(kCoins);
}

void CheatPanelActions::AddDiamonds() {
    GameController::AddDiamond(kDiamonds);
}

void CheatPanelActions::KillEnemy() {
    EnemyController* enemy = EnemyController::Instance;
    if (!enemy || !enemy->isRespawn || enemy->isDie) return;
    // Damage equal to the remaining health goes through the ordinary hit path, so the kill is
    // handled as a hit and not by setting fields here.
    enemy->TakeDamage(enemy->curHp);
}

void CheatPanelActions::AddTempPrestige() {
    PrestigeController* prestige = PrestigeController::Instance;
    if (!prestige) return;
    // The cap holds the level at kHighestLevel however often the button is pressed.
    prestige->TempPrestigeLvl =
        std::min(prestige->TempPrestigeLvl + 1, PrestigeController::kHighestLevel);
    // The level was written straight into the field, so the display has to be refreshed by hand.
    prestige->RefreshUI();
}

void CheatPanelActions::ClosePanel() {
    if (panel) panel->SetActiveFlag(false);
}

}  // namespace bh
