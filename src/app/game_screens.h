// The screens a player sees, each reached from a fresh game by the presses a player would
// make, the first after a second of play and each next a second later: the fight, every shop
// tab, and every popup, the fortune wheel also mid-turn. The screens' look test and the
// window's measurements both go through this list.
#pragma once

#include <string_view>
#include <vector>

namespace bh {

struct GameScreen {
    std::string_view name;
    std::vector<const char*> presses;  // objects pressed in turn
    double settle = 1.5;               // seconds played after the last press
    // Called before every frame once the presses are done, while the screen is measured:
    // it keeps a moving screen moving.
    const char* keepCalling = nullptr;
};

inline constexpr double kFirstPressAfter = 1;
inline constexpr double kBetweenPresses = 1;

inline const std::vector<GameScreen>& GameScreens() {
    static const std::vector<GameScreen> screens{
        {"fight", {}, 2},
        {"shop_kicks", {"CallWindowButton_Shop"}},
        {"shop_ten_at_once", {"CallWindowButton_Shop", "BuyAmount.SelectTen"}},
        {"shop_max_at_once", {"CallWindowButton_Shop", "BuyAmount.SelectMax"}},
        {"shop_weapons", {"CallWindowButton_Shop", "CategoryButton_1"}},
        {"shop_gear", {"CallWindowButton_Shop", "CategoryButton_2"}},
        {"shop_boosters", {"CallWindowButton_Shop", "CategoryButton_3"}},
        {"shop_packs", {"CallWindowButton_Shop", "CategoryButton_4"}},
        {"wheel", {"CallWindowButton_FortuneWheel"}},
        // A turn starts again as soon as one ends, its prize shown meanwhile.
        {"wheel_turning",
         {"CallWindowButton_FortuneWheel", "FortuneWheelController.Spin"},
         0.7,
         "FortuneWheelController.TurnWheel"},
        {"double_speed", {"CallWindowButton_X2_Speed"}},
        {"time_travel", {"CallWindowButton_TimeTravel"}},
        {"prestige", {"CallWindowButton_Prestige"}},
        {"offline", {"CallWindowButton_OfflineEarn"}},
        {"settings", {"CallWindowButton_Settings"}},
        {"statistics", {"CallWindowButton_Statistics"}},
    };
    return screens;
}

}  // namespace bh
