// The screens a player sees, each reached from a fresh game by the presses a player would
// make: the fight, every shop tab, and every popup, the fortune wheel also mid-turn.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine.h"
#include "platform/scene.h"

namespace bh::test {

struct GameScreen {
    const char* name;
    std::vector<const char*> presses;  // objects pressed in turn, a second apart
    double settle = 1.5;               // seconds played after the last press
};

inline const std::vector<GameScreen>& GameScreens() {
    static const std::vector<GameScreen> screens{
        {"fight", {}, 2},
        {"shop_kicks", {"CallWindowButton_Shop"}},
        {"shop_ten_at_once", {"CallWindowButton_Shop", "BuyAmount.SelectTen"}},
        {"shop_weapons", {"CallWindowButton_Shop", "CategoryButton_1"}},
        {"shop_gear", {"CallWindowButton_Shop", "CategoryButton_2"}},
        {"shop_boosters", {"CallWindowButton_Shop", "CategoryButton_3"}},
        {"shop_packs", {"CallWindowButton_Shop", "CategoryButton_4"}},
        {"wheel", {"CallWindowButton_FortuneWheel"}},
        {"wheel_turning", {"CallWindowButton_FortuneWheel", "FortuneWheelController.Spin"}, 0.7},
        {"double_speed", {"CallWindowButton_X2_Speed"}},
        {"time_travel", {"CallWindowButton_TimeTravel"}},
        {"prestige", {"CallWindowButton_Prestige"}},
        {"offline", {"CallWindowButton_OfflineEarn"}},
        {"settings", {"CallWindowButton_Settings"}},
    };
    return screens;
}

inline void PlaySeconds(Engine& engine, double seconds) {
    for (int i = 0; i < int(seconds * 60 + 0.5); ++i) engine.RunFrame(1.0 / 60);
}

// Plays `screen`'s presses on a freshly launched game, calling `between` before each
// press; false when an object to press is missing.
inline bool ReachScreen(Engine& engine, const GameScreen& screen,
                        const std::function<void()>& between = [] {}) {
    PlaySeconds(engine, 1);
    for (const char* path : screen.presses) {
        between();
        const Node* node = engine.scene().Find(path);
        if (!node) return false;
        Vec2 at = node->WorldMatrix().Apply(node->LocalRect().Center());
        engine.input().AddPointer(PointerEvent::Kind::Press, at);
        engine.input().AddPointer(PointerEvent::Kind::Release, at);
        PlaySeconds(engine, 1);
    }
    PlaySeconds(engine, screen.settle);
    return true;
}

}  // namespace bh::test
