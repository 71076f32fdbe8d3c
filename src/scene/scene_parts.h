// The pieces the game scene is built from; each returns what the wiring needs.
#pragma once

#include <vector>

#include "core/enemy_data.h"
#include "core/level.h"
#include "platform/node.h"
#include "platform/ui.h"
#include "scene/art.h"

namespace bh {

class GetMoney;
class UiController;
class Window;
class WindowsController;

struct WorldParts {
    Node* root = nullptr;
    FighterRig fighter;
    std::vector<Ref<EnemyData>> enemies;
    std::vector<Ref<Level>> levels;
    Node* coinEffect = nullptr;
};
WorldParts BuildWorld(Node& scene_root);

// The fight screen's display; fills the UiController's references.
Node& BuildHud(Node& canvas, UiController& ui);

// The production band's content (`band` is the display's "Production"): the coin button and
// its upgrade; fills the GetMoney's references.
void BuildProduction(Node& band, GetMoney& producer);

// The shop popup with the kick list; fills the list references of the UiController.
Window& BuildShopPopup(Node& canvas, UiController& ui);

// The settings popup: whether `frame_rate_line` shows (`show_frame_rate` until the player
// chooses).
Window& BuildSettingsPopup(Node& canvas, Node& frame_rate_line, bool show_frame_rate);

// The kick entry template, outside the scene.
std::unique_ptr<Node> BuildKickEntryTemplate();
// The flying coin icon template.
std::unique_ptr<Node> BuildCoinIconTemplate();
// The hit effect that the pool copies.
std::unique_ptr<Node> BuildHitEffectTemplate();

}  // namespace bh
