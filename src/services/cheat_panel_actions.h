// What the developer panel's buttons do: currency at will, a quick kill, a prestige level
// to bank, and closing the panel. Its popup buttons and frame-rate toggle reach their own
// components directly.
#pragma once

#include "platform/scene/component.h"

namespace bh {

class Node;

class CheatPanelActions : public ComponentOf<CheatPanelActions> {
public:
    static constexpr double kCoins = 1e9;
    static constexpr int32_t kDiamonds = 100;

    Ref<Node> panel;

    void AddCoins();
    void AddDiamonds();
    // Finishes the enemy in front of the fighter, if it stands there whole.
    void KillEnemy();
    // One more temporary prestige level, as three minutes of play would give.
    void AddTempPrestige();
    void ClosePanel();

    static void DeclareOffers(OffersOf<CheatPanelActions>& offers);
};

}  // namespace bh
