// One enemy model of the scene: its animator, its renderer and its scene object.
#pragma once

#include "core/sound_controller.h"
#include "platform/clip_player.h"
#include "platform/component.h"
#include "platform/material.h"

namespace bh {

class EnemyData : public ComponentOf<EnemyData> {
public:
    Ref<ClipPlayer> _Animator;
    Ref<Renderer> _CurSkinnedMeshRenderer;
    Ref<Node> CurEnemyGO;
    // The sound of its fall.
    SoundController::SoundType deathSound = SoundController::SoundType::EnemyDeadHuman;
};

}  // namespace bh
