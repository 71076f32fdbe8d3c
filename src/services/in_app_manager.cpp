#include "services/in_app_manager.h"

#include <cstdint>

#include "common/class_wide_state.h"
#include "core/game_controller.h"
#include "platform/scene/engine.h"

namespace bh {

Published<InAppManager> InAppManager::Instance;

namespace {
const ClassWideFields kClassWide{InAppManager::Instance};

// What each pack credits, in the order the store is told of them.
struct Pack {
    // An address rather than a copy, so a row follows the class's own id string and is read only
    // when used.
    const std::string* id;
    const char* logLine;
    int32_t diamonds;
    double coins;
};
// A pack needs a row here both to be registered with the store and to be credited; a zero amount
// leaves that currency alone.
const Pack kPacks[] = {
    {&InAppManager::coinsPack1, "coinsPack1 ", 0, 100000},
    {&InAppManager::coinsPack2, "coinsPack2 ", 0, 3000000},
    {&InAppManager::coinsPack3, "coinsPack3 ", 0, 90000000},
    {&InAppManager::diamondPack1, "diamondPack1 ", 150, 0},
    {&InAppManager::diamondPack2, "diamondPack2 ", 750, 0},
    {&InAppManager::diamondPack3, "diamondPack3 ", 3500, 0},
    {&InAppManager::megapack, "megapack ", 3500, 100000000},
};

// Gives the static methods an engine without an object at hand; null while no manager is
// published, which each caller must check.
Engine* StoreEngine() {
    return InAppManager::Instance ? &InAppManager::Instance->engine() : nullptr;
}
}  // namespace

void InAppManager::DeclareOffers(OffersOf<InAppManager>& offers) {
    offers.Named("InAppManager")
        .Operation("InitializePurchasing", &InAppManager::InitializePurchasing)
        .Operation("RestoreClick", &InAppManager::RestoreClick)
        .Operation("RestorePurchases", &InAppManager::RestorePurchases)
        .Operation("BuyCoinsPack1", &InAppManager::BuyCoinsPack1)
        .Operation("BuyCoinsPack2", &InAppManager::BuyCoinsPack2)
        .Operation("BuyCoinsPack3", &InAppManager::BuyCoinsPack3)
        .Operation("BuyDiamondPack1", &InAppManager::BuyDiamondPack1)
        .Operation("BuyDiamondPack2", &InAppManager::BuyDiamondPack2)
        .Operation("BuyDiamondPack3", &InAppManager::BuyDiamondPack3)
        .Operation("BuyMegapack", &InAppManager::BuyMegapack)
        .TextOperation("BuyProductID", &InAppManager::BuyProductID);
}

bool InAppManager::IsInitialized() {
    Engine* engine = StoreEngine();
    return engine && engine->store().IsInitialized();
}

void InAppManager::InitializePurchasing() {
    // Keeps a second call, from a script or a reloaded scene, from registering the products again.
    if (IsInitialized()) return;
    std::vector<std::string> ids;
    for (const Pack& pack : kPacks) ids.push_back(*pack.id);
    engine().store().Initialize(ids);
}

void InAppManager::BuyCoinsPack1() {
    BuyProductID(coinsPack1);
}
void InAppManager::BuyCoinsPack2() {
    BuyProductID(coinsPack2);
}
void InAppManager::BuyCoinsPack3() {
    BuyProductID(coinsPack3);
}
void InAppManager::BuyDiamondPack1() {
    BuyProductID(diamondPack1);
}
void InAppManager::BuyDiamondPack2() {
    BuyProductID(diamondPack2);
}
void InAppManager::BuyDiamondPack3() {
    BuyProductID(diamondPack3);
}
void InAppManager::BuyMegapack() {
    BuyProductID(megapack);
}

void InAppManager::BuyProductID(const std::string& productId) {
    Engine* engine = StoreEngine();
    if (!engine) return;
    Log& log = engine->log();
    if (!IsInitialized()) {
        log.Debug("BuyProductID FAIL. Not initialized.");
        return;
    }
    const StoreProduct* product = engine->store().Find(productId);
    if (!product || !product->onSale) {
        log.Debug(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not "
            "available for purchase");
        return;
    }
    log.Debug("Purchasing product asychronously: '" + product->id + "'");
    engine->store().AskToBuy(*product);
}

void InAppManager::RestoreClick() {
    RestorePurchases();
}

void InAppManager::RestorePurchases() {
    if (!IsInitialized()) {
        engine().log().Debug("RestorePurchases FAIL. Not initialized.");
        return;
    }
    // Only Apple's stores restore; this is never one of them.
    engine().log().Debug("RestorePurchases FAIL. Not supported on this platform. Current = " +
                         std::string(engine().store().PlatformName()));
}

void InAppManager::OnStart() {
    // The store outlives the scene: after a reload it is connected already, and only the new
    // manager takes its reports.
    engine().store().SetListener(this);
    // The listener is already set here, so the outcome of connecting has a receiver however soon
    // it comes.
    if (!IsInitialized()) InitializePurchasing();
}

void InAppManager::OnDestroyed() {
    // The store lives longer than this object and would otherwise keep a pointer to it.
    engine().store().SetListener(nullptr);
}

void InAppManager::StoreConnected() {
    engine().log().Debug("OnInitialized: PASS");
}

void InAppManager::StoreRefused(std::string_view reason) {
    engine().log().Debug("OnInitializeFailed InitializationFailureReason:" + std::string(reason));
}

bool InAppManager::TakePurchase(const StoreProduct& product) {
    for (const Pack& pack : kPacks) {
        if (product.id != *pack.id) continue;
        engine().log().Debug(pack.logLine);
        if (pack.diamonds) GameController::AddDiamond(pack.diamonds);
        if (pack.coins) GameController::AddMoney(pack.coins);
        // Kept before the store is told: a crash now must not lose what was paid for.
        engine().prefs().Save();
        break;
    }
    return true;
}

void InAppManager::PurchaseFailed(const StoreProduct& product, std::string_view reason) {
    engine().log().Debug("OnPurchaseFailed: FAIL. Product: '" + product.storeCode +
                         "', PurchaseFailureReason: " + std::string(reason));
}

}  // namespace bh
