// The device services the game talks to, as small interfaces; the device layer supplies
// local implementations and the headless runner scriptable ones.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bh {

// Short vibrations.
class Haptics {
public:
    virtual ~Haptics() = default;
    // A light tap, as on a hit landing.
    virtual void LightTap() = 0;
    // A firmer tap, as on a change of scenery.
    virtual void MediumTap() = 0;
};

// A device without a vibration motor.
class NoHaptics final : public Haptics {
public:
    void LightTap() override {}
    void MediumTap() override {}
};

// How a showing of an advertisement ended.
enum class AdResult { Failed, Skipped, Finished };

// What the ad network reports. Reports come on the main thread, between frames.
class AdsListener {
public:
    virtual ~AdsListener() = default;
    virtual void AdReady(std::string_view placement) = 0;
    virtual void AdShowing(std::string_view placement) = 0;
    virtual void AdError(std::string_view message) = 0;
    // Once per showing.
    virtual void AdClosed(std::string_view placement, AdResult result) = 0;
};

// The advertising network: named placements that become ready and show full screen.
class AdsService {
public:
    virtual ~AdsService() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(std::string_view game_id, bool test_mode) = 0;
    // Where the reports go; one listener at a time, null for none.
    virtual void SetListener(AdsListener* listener) = 0;
    // Whether the placement has an advertisement ready to show.
    virtual bool IsReady(std::string_view placement) const = 0;
    // Shows the placement's advertisement full screen; a finished report follows.
    virtual void Show(std::string_view placement) = 0;
    // Called by the engine before each frame: the network loads and reports.
    virtual void Update(double real_seconds) = 0;
};

// A device without an ad network: nothing is ever ready.
class NoAds final : public AdsService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize(std::string_view, bool) override {}
    void SetListener(AdsListener*) override {}
    bool IsReady(std::string_view) const override { return false; }
    void Show(std::string_view) override {}
    void Update(double) override {}
};

// Reminders the device shows at their time, even while the game is closed.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    // Readies the service; with `cancel_pending`, every reminder not shown yet is dropped.
    virtual void Initialize(bool cancel_pending) = 0;
    // One reminder, `delay_seconds` from now. Empty icons are the device's own.
    virtual void Schedule(std::string_view title, std::string_view body, double delay_seconds,
                          std::string_view small_icon, std::string_view large_icon,
                          std::string_view custom_data) = 0;
    // What was scheduled or cancelled since the last call is kept by the device from now
    // on. The engine calls it once the game has heard of a launch, a pause, a focus change
    // or a quit, and after each frame: the reminders of one focus loss are kept together.
    virtual void Commit() {}
};

// A device that shows no reminders.
class NoNotifications final : public NotificationService {
public:
    void Initialize(bool) override {}
    void Schedule(std::string_view, std::string_view, double, std::string_view, std::string_view,
                  std::string_view) override {}
};

// The social network the game reports its activations (and purchases) to.
class SocialService {
public:
    virtual ~SocialService() = default;
    virtual bool IsInitialized() const = 0;
    // Starts the service; `done` is called once, on the main thread, when it has tried.
    virtual void Initialize(std::function<void()> done) = 0;
    // The game came to the front.
    virtual void ReportActivation() = 0;
    // A purchase of `price` in `currency`; `item` names what was bought.
    virtual void ReportPurchase(float price, std::string_view currency, std::string_view item) = 0;
};

// A device without a social network: it never starts.
class NoSocial final : public SocialService {
public:
    bool IsInitialized() const override { return false; }
    void Initialize(std::function<void()> done) override {
        if (done) done();
    }
    void ReportActivation() override {}
    void ReportPurchase(float, std::string_view, std::string_view) override {}
};

// Usage statistics; the game only switches them on.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
};

class NoAnalytics final : public AnalyticsService {
public:
    void Initialize() override {}
};

// A product of the in-app store, as the store describes it.
struct StoreProduct {
    std::string id;         // the game's identifier of the product
    std::string storeCode;  // the store's own identifier of it, as its reports name it
    bool onSale = false;    // whether the store sells it now
    std::string priceText;  // the price in the player's currency, as the store writes it
};

// What the store reports. Reports come on the main thread, between frames.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void StoreConnected() = 0;
    virtual void StoreRefused(std::string_view reason) = 0;
    // A purchase went through; true when the game has taken it in, so the store may forget
    // it. A purchase not taken in is reported again.
    virtual bool TakePurchase(const StoreProduct& product) = 0;
    virtual void PurchaseFailed(const StoreProduct& product, std::string_view reason) = 0;
};

// The in-app store: consumable products bought for real money.
class StoreService {
public:
    virtual ~StoreService() = default;
    // Connects, offering these consumable products; the outcome is reported.
    virtual void Initialize(const std::vector<std::string>& consumable_ids) = 0;
    virtual bool IsInitialized() const = 0;
    // Where the reports go; one listener at a time, null for none.
    virtual void SetListener(StoreListener* listener) = 0;
    // The product of that identifier, or null. Once connected, a store keeps its products
    // where they are: what is found stays valid.
    virtual const StoreProduct* Find(std::string_view id) const = 0;
    // Asks the player to buy it; the outcome is reported.
    virtual void AskToBuy(const StoreProduct& product) = 0;
    // The platform's name, as the restore of earlier purchases needs to know it.
    virtual std::string_view PlatformName() const = 0;
    // Called by the engine before each frame: the store answers and reports.
    virtual void Update(double real_seconds) = 0;
};

// A device without a store: it never connects.
class NoStore final : public StoreService {
public:
    void Initialize(const std::vector<std::string>&) override {}
    bool IsInitialized() const override { return false; }
    void SetListener(StoreListener*) override {}
    const StoreProduct* Find(std::string_view) const override { return nullptr; }
    void AskToBuy(const StoreProduct&) override {}
    std::string_view PlatformName() const override { return "none"; }
    void Update(double) override {}
};

}  // namespace bh
