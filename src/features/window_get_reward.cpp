#include "features/window_get_reward.h"

#include "common/class_wide_state.h"
#include "core/formatting_num.h"
#include "platform/scene/engine.h"

namespace bh {

Published<WindowGetReward> WindowGetReward::Instance;

namespace {
const ClassWideFields kClassWide{WindowGetReward::Instance};
constexpr float kTweenSeconds = 0.3f;
}  // namespace

void WindowGetReward::DeclareOffers(OffersOf<WindowGetReward>& offers) {
    offers.Named("WindowGetReward").Operation("CloseWindows", &WindowGetReward::CloseWindows);
}

void WindowGetReward::ShowWindow(TypeReward _curType, double _value) {
    engine().log().Debug("ShowWindow");
    engine().tweens().Scale(*WindowPanel, Vec3::One(), {kTweenSeconds, Ease::OutSine});
    struct Look {
        const Sprite* sprite;
        Color tint;
        const char* lead;
        const char* unit;
    };
    const char* lead = "You get ";
    const char* unit = "";
    auto show = [&](const Look& look) {
        IcoSprite->sprite = look.sprite;
        IcoSprite->color = look.tint;
        lead = look.lead;
        unit = look.unit;
    };
    switch (_curType) {
        case TypeReward::Coins:
            show({IcoCoins, IcoCoinsColor, "You get ", "Coins"});
            break;
        case TypeReward::Diamonds:
            show({IcoDiamonds, IcoDiamondsColor, "You get ", "Diamonds"});
            break;
        case TypeReward::Spin:
            show({IcoSpin, IcoSpinColor, "You get ", "Spin"});
            break;
        case TypeReward::TimeTrevel:
            show({IcoTimeTrevel, IcoTimeTrevelColor, "You've traveled through time and get ",
                  "Coins"});
            break;
        case TypeReward::X2Speed:
            show({IcoX2Speed, IcoX2SpeedColor, "You get ", "Seconds"});
            break;
    }
    RewardLabel->text = std::string(lead) + FormattingNum::Get(_value) + " " + unit;
}

// Only shrinks the panel; the icon and text stay as they are until the next ShowWindow sets them.
void WindowGetReward::CloseWindows() {
    engine().tweens().Scale(*WindowPanel, {0, 0, 0}, {kTweenSeconds, Ease::OutSine});
}

}  // namespace bh
