// A second prize popup with its own dim: an icon sized and tinted by the kind of prize and a
// short amount. A tap anywhere on it dismisses it.
#pragma once

#include <cstdint>

#include "platform/ui/ui.h"

namespace bh {

enum class TypePrize : int32_t { Money = 0, Diamond = 1, TimeTravel = 2, FreeSpin = 3 };

class GetPrize : public ComponentOf<GetPrize> {
public:
    Ref<Image> Blackscreen;
    Color ColorBlackscreen = Color{0, 0, 0, 0.7f};
    Ref<Image> MainWindow;
    Ref<Image> MainIco;
    Ref<Label> MainLabel;
    const Sprite* MoneyIco = nullptr;
    Color ColorMoneyIco = Color::White();
    Vec2 MoneyIcoSize{160, 160};
    const Sprite* DiamondIco = nullptr;
    Color ColorDiamondIco = Color::White();
    Vec2 DiamondIcoSize{160, 160};
    const Sprite* TimeTravelIco = nullptr;
    const Sprite* FreeSpinIco = nullptr;
    Color ColorOtherIco = Color::White();
    Vec2 OtherIcoSize{140, 140};

    void OpenWindow(TypePrize typePrize, int32_t _count);
    // Shrinks the panel and fades the dim out again.
    void Dismiss();

    static void DeclareOffers(OffersOf<GetPrize>& offers);
};

}  // namespace bh
