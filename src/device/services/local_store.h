// The in-app store of this machine: the game's consumable packs at fixed prices written in
// the player's culture, a connection that can be refused, and a purchase that the player
// confirms or cancels through its confirmer: a dialog in the window, a script headless.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/locale/culture.h"
#include "platform/services.h"

namespace bh {

enum class PurchaseAnswer { Buy, Cancel, Fail };

// Asks the player about one purchase at a time and says how they answered.
class PurchaseConfirmer {
public:
    virtual ~PurchaseConfirmer() = default;
    virtual void Ask(std::string_view title, std::string_view price) = 0;
    // The answer, once given; nothing while the player has not answered.
    virtual std::optional<PurchaseAnswer> Step(double real_seconds) = 0;
};

// The platform this game runs on, as its services name it.
inline constexpr const char* kPlatformName = "LinuxPlayer";

class LocalStore final : public StoreService {
public:
    LocalStore(PurchaseConfirmer& confirmer, const Culture& culture, std::string platform)
        : confirmer_(confirmer), culture_(culture), platform_(std::move(platform)) {}

    // Whether connecting succeeds; headless runs choose before their first frame.
    void SetConnects(bool connects) { connects_ = connects; }

    void Initialize(const std::vector<std::string>& consumable_ids) override;
    bool IsInitialized() const override { return initialized_; }
    void SetListener(StoreListener* listener) override { listener_ = listener; }
    const StoreProduct* Find(std::string_view id) const override;
    void AskToBuy(const StoreProduct& product) override;
    std::string_view PlatformName() const override { return platform_; }
    void Update(double real_seconds) override;

    // The price of a product in US cents and its title, by identifier; none for products
    // this store does not sell.
    struct Listing {
        const char* suffix;
        const char* title;
        int cents;
    };
    static const Listing* ListingOf(std::string_view id);

private:
    std::string PriceText(int cents) const;

    PurchaseConfirmer& confirmer_;
    Culture culture_;
    std::string platform_;
    bool connects_ = true;
    bool connecting_ = false;
    bool initialized_ = false;
    StoreListener* listener_ = nullptr;
    std::vector<StoreProduct> products_;
    std::optional<size_t> asking_;  // the product the player is asked about
    std::vector<size_t> bought_;    // bought, not yet taken in by the game
};

// A confirmer that answers at once, as the run's script says.
class ScriptedPurchaseConfirmer final : public PurchaseConfirmer {
public:
    PurchaseAnswer answer = PurchaseAnswer::Buy;
    void Ask(std::string_view, std::string_view) override { asked_ = true; }
    std::optional<PurchaseAnswer> Step(double) override {
        if (!asked_) return std::nullopt;
        asked_ = false;
        return answer;
    }

private:
    bool asked_ = false;
};

}  // namespace bh
