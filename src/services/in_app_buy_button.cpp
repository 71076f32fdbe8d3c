#include "services/in_app_buy_button.h"

#include "platform/scene/engine.h"
#include "services/in_app_manager.h"

namespace bh {

namespace {
struct Row {
    const std::string* id;
    void (*buy)();
};
// Rows must follow ItemType's values, as with diamondPack1 = 3 in the fourth row, and kItemNames
// must keep the same order.
const Row kRows[] = {
    {&InAppManager::coinsPack1, InAppManager::BuyCoinsPack1},
    {&InAppManager::coinsPack2, InAppManager::BuyCoinsPack2},
    {&InAppManager::coinsPack3, InAppManager::BuyCoinsPack3},
    {&InAppManager::diamondPack1, InAppManager::BuyDiamondPack1},
    {&InAppManager::diamondPack2, InAppManager::BuyDiamondPack2},
    {&InAppManager::diamondPack3, InAppManager::BuyDiamondPack3},
    {&InAppManager::megapack, InAppManager::BuyMegapack},
};
}  // namespace

void InAppBuyButton::DeclareOffers(OffersOf<InAppBuyButton>& offers) {
    offers.Named("InAppBuyButton").Operation("ClickBy", &InAppBuyButton::ClickBy);
}

void InAppBuyButton::ClickBy() {
    engine().log().Debug("start buy");
    if (!InAppManager::IsInitialized()) return;
    const size_t item = size_t(curItem);
    if (item >= std::size(kRows)) return;
    engine().log().Debug("BUY:" + std::string(kItemNames[item]));
    kRows[item].buy();
}

Routine InAppBuyButton::GetPrice() {
    // A connected store keeps its products where they are: the pack is looked up once.
    const StoreProduct* product = nullptr;
    size_t productItem = std::size(kRows);
    for (;;) {
        co_await WaitSeconds{0.1f};
        if (!InAppManager::IsInitialized()) {
            product = nullptr;  // a store that connects again may list its products anew
            co_await WaitSeconds{4};
            continue;
        }
        const size_t item = size_t(curItem);
        if (item >= std::size(kRows)) co_return;
        if (!product || productItem != item) {
            product = engine().store().Find(*kRows[item].id);
            productItem = item;
        }
        if (product && priceLabel->text != product->priceText)
            priceLabel->text = product->priceText;
    }
}

}  // namespace bh
