// What a busy fight gives the next frame: a tap on the fight, and a hit's number.
#pragma once

#include "core/fight_feedback.h"
#include "platform/scene/engine.h"

namespace bh {

inline void TapAndHit(Engine& engine) {
    engine.input().AddPointer(PointerEvent::Kind::Press, {200, 520});
    engine.input().AddPointer(PointerEvent::Kind::Release, {200, 520});
    FightFeedback::Instance->ShowHit(1234, FightFeedback::HitKind::Kick);
}

}  // namespace bh
