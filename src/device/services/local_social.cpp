#include "device/services/local_social.h"

#include <string>

#include "platform/locale/float_text.h"

namespace bh {

void LocalSocial::Initialize(std::function<void()> done) {
    if (!initialized_) log_.Info("Social network: connected");
    initialized_ = true;
    if (done) done();
}

void LocalSocial::ReportActivation() {
    ++activations_;
    log_.Info("Social network: app activation " + std::to_string(activations_));
}

void LocalSocial::ReportPurchase(float price, std::string_view currency, std::string_view item) {
    log_.Info("Social network: purchase of '" + std::string(item) + "' for " + FloatText(price) +
              " " + std::string(currency));
}

void LocalAnalytics::Initialize() {
    log_.Info("Analytics: started");
}

}  // namespace bh
