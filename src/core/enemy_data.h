// One enemy model of the scene: its animator, its renderer and its scene object.
#pragma once

#include "core/sound_controller.h"
#include "platform/drawing/material.h"
#include "platform/motion/clip_player.h"
#include "platform/scene/component.h"

namespace bh {

class EnemyData : public ComponentOf<EnemyData> {
public:
    Ref<ClipPlayer> animator;
    Ref<Renderer> CurSkinnedMeshRenderer;
    Ref<Node> CurEnemyGO;
    // The sound of its fall.
    SoundController::SoundType deathSound = SoundController::SoundType::EnemyDeadHuman;
};

}  // namespace bh
