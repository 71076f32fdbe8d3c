// The shop's buy-amount switch: a press of a kick or booster entry buys one level, ten, or
// as many as the coins pay for. Every level is bought as a single press would buy it, at its
// own price and counted as a press towards interstitials; the press is kept with one save.
#pragma once

#include <climits>
#include <cstdint>
#include <vector>

#include "platform/scene/published.h"
#include "platform/ui/ui.h"

namespace bh {

class BuyAmount : public ComponentOf<BuyAmount> {
public:
    enum class Amount : int32_t { One = 0, Ten = 1, Max = 2 };
    static Published<BuyAmount> Instance;

    Amount CurAmount = Amount::One;
    // The switch, shown while one of `ListsItActsOn` is the shop's list, and its buttons'
    // faces in switch order.
    Ref<Node> Switch;
    Ref<ScrollView> ShopList;
    std::vector<Ref<Node>> ListsItActsOn;
    std::vector<Ref<Image>> Faces;
    Color ColorSelected, ColorDeselected;

    // The most levels a press buys now; with no switch in the scene, one.
    static int LevelsPerPress();

    void SelectOne() { Select(Amount::One); }
    void SelectTen() { Select(Amount::Ten); }
    void SelectMax() { Select(Amount::Max); }

    void OnStart() override { Select(CurAmount); }
    void OnFrame() override;

    // What scripts and buttons reach by name, and its part of the headless state: the
    // levels a press buys (0 for as many as the coins pay for).
    static void DeclareOffers(OffersOf<BuyAmount>& offers);
    void WriteState(StateWriter& out) const;

private:
    void Select(Amount amount);
};

}  // namespace bh
