#include "features/get_prize.h"

#include <string>

#include "core/formatting_num.h"
#include "platform/scene/engine.h"

namespace bh {

namespace {
constexpr float kPanelSeconds = 0.3f;
constexpr float kDimSeconds = 1.0f;
constexpr float kUndimSeconds = 0.4f;
}  // namespace

void GetPrize::DeclareOffers(OffersOf<GetPrize>& offers) {
    offers.Named("GetPrize").Operation("Dismiss", &GetPrize::Dismiss);
}

void GetPrize::OpenWindow(TypePrize typePrize, int32_t _count) {
    Tweens& tweens = engine().tweens();
    Blackscreen->takesTouches = true;  // the tap that dismisses it
    tweens.Colour(*Blackscreen, ColorBlackscreen, {kDimSeconds});
    tweens.Scale(MainWindow->node(), Vec3::One(), {kPanelSeconds, Ease::OutSine});
    auto show = [this](const Sprite* sprite, Color tint, Vec2 size, std::string text) {
        MainIco->sprite = sprite;
        MainIco->color = tint;
        MainIco->node().size = size;
        MainLabel->text = std::move(text);
    };
    const std::string count = std::to_string(_count);
    switch (typePrize) {
        case TypePrize::Money:
            show(MoneyIco, ColorMoneyIco, MoneyIcoSize, FormattingNum::Get(double(_count)));
            break;
        case TypePrize::Diamond:
            show(DiamondIco, ColorDiamondIco, DiamondIcoSize, "+" + count);
            break;
        case TypePrize::TimeTravel:
            show(TimeTravelIco, ColorOtherIco, OtherIcoSize, "+" + count + " sec.");
            break;
        case TypePrize::FreeSpin:
            show(FreeSpinIco, ColorOtherIco, OtherIcoSize, "+" + count);
            break;
    }
}

void GetPrize::Dismiss() {
    Tweens& tweens = engine().tweens();
    Blackscreen->takesTouches = false;
    tweens.Scale(MainWindow->node(), {0, 0, 0}, {kPanelSeconds, Ease::OutSine});
    tweens.Colour(*Blackscreen, Color::Clear(), {kUndimSeconds});
}

}  // namespace bh
