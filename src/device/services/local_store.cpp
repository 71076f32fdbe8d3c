#include "device/services/local_store.h"

#include <algorithm>

namespace bh {

namespace {
// What the store sells under the game's identifiers, by their ending.
constexpr LocalStore::Listing kListings[] = {
    {".coins.pack.1", "100K Coins", 99},      {".coins.pack.2", "3M Coins", 499},
    {".coins.pack.3", "90M Coins", 1999},     {".diamond.pack.1", "150 Diamonds", 199},
    {".diamond.pack.2", "750 Diamonds", 799}, {".diamond.pack.3", "3500 Diamonds", 2999},
    {".megapack", "Mega Pack", 4999},
};

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}
}  // namespace

const LocalStore::Listing* LocalStore::ListingOf(std::string_view id) {
    for (const Listing& listing : kListings)
        if (EndsWith(id, listing.suffix)) return &listing;
    return nullptr;
}

std::string LocalStore::PriceText(int cents) const {
    std::string digits = std::to_string(cents / 100) + culture_.decimalSeparator +
                         (cents % 100 < 10 ? "0" : "") + std::to_string(cents % 100);
    // Where the comma is the decimal sign the symbol follows the amount.
    return culture_.decimalSeparator == ',' ? digits + " $" : "$" + digits;
}

void LocalStore::Initialize(const std::vector<std::string>& consumable_ids) {
    if (initialized_ || connecting_) return;
    connecting_ = true;
    products_.clear();
    for (const std::string& id : consumable_ids) {
        const Listing* listing = ListingOf(id);
        products_.push_back({id, listing ? "local:" + id : "", listing != nullptr,
                             listing ? PriceText(listing->cents) : ""});
    }
}

const StoreProduct* LocalStore::Find(std::string_view id) const {
    if (!initialized_) return nullptr;
    for (const StoreProduct& p : products_)
        if (p.id == id && !p.storeCode.empty()) return &p;
    return nullptr;
}

void LocalStore::AskToBuy(const StoreProduct& product) {
    auto it = std::find_if(products_.begin(), products_.end(),
                           [&](const StoreProduct& p) { return p.id == product.id; });
    if (it == products_.end() || !listener_) return;
    if (asking_) {
        listener_->PurchaseFailed(*it, "ExistingPurchasePending");
        return;
    }
    asking_ = size_t(it - products_.begin());
    confirmer_.Ask(ListingOf(it->id)->title, it->priceText);
}

void LocalStore::Update(double real_seconds) {
    if (!listener_) return;
    if (connecting_) {
        connecting_ = false;
        initialized_ = connects_;
        if (connects_)
            listener_->StoreConnected();
        else
            listener_->StoreRefused("PurchasingUnavailable");
    }
    if (asking_) {
        if (std::optional<PurchaseAnswer> answer = confirmer_.Step(real_seconds)) {
            size_t product = *asking_;
            asking_.reset();
            if (*answer == PurchaseAnswer::Buy)
                bought_.push_back(product);
            else
                listener_->PurchaseFailed(products_[product], *answer == PurchaseAnswer::Cancel
                                                                  ? "UserCancelled"
                                                                  : "PaymentDeclined");
        }
    }
    // A purchase the game has not taken in is reported again, as a real store does.
    std::erase_if(bought_, [&](size_t product) {
        return listener_ && listener_->TakePurchase(products_[product]);
    });
}

}  // namespace bh
