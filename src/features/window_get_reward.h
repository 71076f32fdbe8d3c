// The reward popup: one icon, tinted by the kind of reward, and one sentence saying what
// the player just received. It grants nothing itself.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/scene/offers.h"
#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

// The values run from 0 without gaps, in step with kTypeRewardNames. A new kind needs a name there
// and a case in WindowGetReward::ShowWindow.
enum class TypeReward : int32_t { Coins = 0, Diamonds = 1, Spin = 2, TimeTrevel = 3, X2Speed = 4 };

// In the order of the enum's values: TimeTrevel is 3 and so stands fourth. The size is written out
// and has to grow with the enum.
inline constexpr std::array<std::string_view, 5> kTypeRewardNames = {"Coins", "Diamonds", "Spin",
                                                                     "TimeTrevel", "X2Speed"};
// The argument's value is not used; its type alone picks this overload.
inline ChoiceNames ChoicesOf(TypeReward) {
    return {"TypeReward", kTypeRewardNames};
}

class WindowGetReward : public ComponentOf<WindowGetReward> {
public:
    static Published<WindowGetReward> Instance;

    Ref<Label> RewardLabel;
    Ref<Node> WindowPanel;
    Ref<Image> IcoSprite;
    // The sprites are borrowed and never freed here; ShowWindow sets each together with the tint
    // declared beside it.
    const Sprite* IcoCoins = nullptr;
    Color IcoCoinsColor = Color::White();
    const Sprite* IcoDiamonds = nullptr;
    Color IcoDiamondsColor = Color::White();
    const Sprite* IcoSpin = nullptr;
    Color IcoSpinColor = Color::White();
    const Sprite* IcoTimeTrevel = nullptr;
    Color IcoTimeTrevelColor = Color::White();
    const Sprite* IcoX2Speed = nullptr;
    Color IcoX2SpeedColor = Color::White();

    // What _value counts depends on the kind: coins, diamonds, spins or seconds.
    void ShowWindow(TypeReward _curType, double _value);
    void CloseWindows();

    static void DeclareOffers(OffersOf<WindowGetReward>& offers);
};

}  // namespace bh
