// One enemy model of the scene: its animator, its renderer and its scene object.
#pragma once

#include "platform/clip_player.h"
#include "platform/component.h"
#include "platform/material.h"

namespace bh {

class EnemyData : public ComponentOf<EnemyData> {
public:
    ClipPlayer* _Animator = nullptr;
    Renderer* _CurSkinnedMeshRenderer = nullptr;
    Node* CurEnemyGO = nullptr;

    void RemapReferences(const ReferenceMap& map) override {
        map.Remap(_Animator);
        map.Remap(_CurSkinnedMeshRenderer);
        map.Remap(CurEnemyGO);
    }
};

}  // namespace bh
