#include "shop/buy_amount.h"

#include <algorithm>

#include "common/class_wide_state.h"
#include "core/game_controller.h"
#include "platform/scene/node.h"
#include "platform/scene/state_writer.h"

namespace bh {

Published<BuyAmount> BuyAmount::Instance;

namespace {
const ClassWideFields kClassWide{BuyAmount::Instance};
}  // namespace

void BuyAmount::DeclareOffers(OffersOf<BuyAmount>& offers) {
    offers.Named("BuyAmount")
        .Operation("SelectOne", &BuyAmount::SelectOne)
        .Operation("SelectTen", &BuyAmount::SelectTen)
        .Operation("SelectMax", &BuyAmount::SelectMax)
        .State(&BuyAmount::WriteState);
}

void BuyAmount::WriteState(StateWriter& out) const {
    out.Write("buyAmount", CurAmount == Amount::Max ? int32_t{0} : int32_t{LevelsPerPress()});
}

int BuyAmount::LevelsPerPress() {
    if (!Instance) return 1;
    switch (Instance->CurAmount) {
        case Amount::One:
            return 1;
        case Amount::Ten:
            return 10;
        case Amount::Max:
            // Stands for no limit: the buyer's loop stops when the coins fall short.
            return INT_MAX;
    }
    return 1;
}

void BuyAmount::Select(Amount amount) {
    CurAmount = amount;
    for (size_t i = 0; i < Faces.size(); ++i)
        Faces[i]->color = i == size_t(amount) ? ColorSelected : ColorDeselected;
    // Every row says again what a press buys now.
    GameController::RefreshAllUi();
}

void BuyAmount::OnFrame() {
    const Node* shown = ShopList->content.get();
    bool acts = std::any_of(ListsItActsOn.begin(), ListsItActsOn.end(),
                            [shown](const Ref<Node>& list) { return list.get() == shown; });
    // The flag is touched only when it differs, not on every frame.
    if (Switch->activeFlag() != acts) Switch->SetActiveFlag(acts);
}

}  // namespace bh
