// The game's scene: the fight with its heads-up display, the shop popup and the managers.
#pragma once

namespace bh {

class Scene;

struct GameSceneOptions {
    bool showDeveloperLine =
        false;  // the frame-rate line, until the developer panel says otherwise
};

void BuildGameScene(Scene& scene, const GameSceneOptions& options = {});

}  // namespace bh
