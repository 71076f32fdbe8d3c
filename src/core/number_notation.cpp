#include "core/number_notation.h"

#include "core/enemy_controller.h"
#include "core/formatting_num.h"
#include "core/game_controller.h"
#include "core/player_switches.h"
#include "platform/scene/engine.h"

namespace bh {

void NumberNotation::OnCreate() {
    FormattingNum::notation = static_cast<Notation>(engine().settings().Get(kNotationChoice));
    settingsChanged_ = engine().settings().changed.Subscribe([this] { Follow(); });
}

void NumberNotation::Follow() {
    const auto chosen = static_cast<Notation>(engine().settings().Get(kNotationChoice));
    if (chosen == FormattingNum::notation) return;
    FormattingNum::notation = chosen;
    // Everything that shows an amount redraws on the money event; the enemy's hit points
    // wait for no hit.
    GameController::RefreshAllUi();
    if (EnemyController::Instance) EnemyController::Instance->RefreshHpLabels();
}

}  // namespace bh
