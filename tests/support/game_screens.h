// Plays a fresh game onto one of the screens a player sees.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/game_screens.h"
#include "platform/engine.h"
#include "platform/scene.h"

namespace bh::test {

inline void PlaySeconds(Engine& engine, double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) engine.RunFrame(1.0 / 60);
}

// Plays `screen`'s presses on a freshly launched game, calling `between` before each
// press; false when an object to press is missing.
inline bool ReachScreen(Engine& engine, const GameScreen& screen,
                        const std::function<void()>& between = [] {}) {
    PlaySeconds(engine, kFirstPressAfter);
    for (const char* path : screen.presses) {
        between();
        const Node* node = engine.scene().Find(path);
        if (!node) return false;
        Vec2 at = node->WorldMatrix().Apply(node->LocalRect().Center());
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        PlaySeconds(engine, kBetweenPresses);
    }
    PlaySeconds(engine, screen.settle);
    return true;
}

}  // namespace bh::test
