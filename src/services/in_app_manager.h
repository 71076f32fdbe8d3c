// The shop's currency packs, bought for real money through the store: connects at start,
// starts purchases, and credits each completed one.
#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/ui/ui.h"

namespace bh {

class InAppManager : public ComponentOf<InAppManager>, public StoreListener {
public:
    static Published<InAppManager> Instance;

    // Must stay above the ids: they are built from it at static initialisation, which runs in the
    // order of definition here. A prefix of "x" gives "x.coins.pack.1".
    static inline const std::string kPrefix = BRUKHOLD_STORE_PREFIX;  // a setting of the build
    static inline const std::string coinsPack1 = kPrefix + ".coins.pack.1";
    static inline const std::string coinsPack2 = kPrefix + ".coins.pack.2";
    static inline const std::string coinsPack3 = kPrefix + ".coins.pack.3";
    static inline const std::string diamondPack1 = kPrefix + ".diamond.pack.1";
    static inline const std::string diamondPack2 = kPrefix + ".diamond.pack.2";
    static inline const std::string diamondPack3 = kPrefix + ".diamond.pack.3";
    static inline const std::string megapack = kPrefix + ".megapack";

    Ref<Node> restoreBt;
    bool canSendEvent = true;

    // False also when no manager is published, so a caller need not check Instance first.
    static bool IsInitialized();
    void InitializePurchasing();
    static void BuyCoinsPack1();
    static void BuyCoinsPack2();
    static void BuyCoinsPack3();
    static void BuyDiamondPack1();
    static void BuyDiamondPack2();
    static void BuyDiamondPack3();
    static void BuyMegapack();
    // Only starts the purchase and returns nothing to the caller; refusals go to the log, and the
    // currency arrives through OnProcessPurchase.
    static void BuyProductID(const std::string& productId);
    void RestoreClick();
    void RestorePurchases();

    void OnStart() override;
    void OnDestroyed() override;

    void StoreConnected() override;
    void StoreRefused(std::string_view reason) override;
    bool TakePurchase(const StoreProduct& product) override;
    void PurchaseFailed(const StoreProduct& product, std::string_view reason) override;

    static void DeclareOffers(OffersOf<InAppManager>& offers);
};

}  // namespace bh
