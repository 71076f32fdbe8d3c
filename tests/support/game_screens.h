// Plays a fresh game onto one of the screens a player sees.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/game_screens.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene.h"

namespace bh::test {

// Plays `seconds` of frames, calling `after_each` (when given) after every frame.
inline void PlaySeconds(Engine& engine, double seconds,
                        const std::function<void()>& after_each = {}) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) {
        engine.RunFrame(1.0 / 60);
        if (after_each) after_each();
    }
}

// Plays `screen`'s presses on a freshly launched game, calling `between` before each
// press and `after_each` (when given) after every frame; false when an object to press is
// missing.
inline bool ReachScreen(
    Engine& engine, const GameScreen& screen, const std::function<void()>& between = [] {},
    const std::function<void()>& after_each = {}) {
    PlaySeconds(engine, kFirstPressAfter, after_each);
    for (const char* path : screen.presses) {
        between();
        const Node* node = engine.scene().Find(path);
        if (!node) return false;
        Vec2 at = node->WorldMatrix().Apply(node->LocalRect().Center());
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        PlaySeconds(engine, kBetweenPresses, after_each);
    }
    PlaySeconds(engine, screen.settle, after_each);
    return true;
}

}  // namespace bh::test
