// The social network and the usage statistics of this machine: nothing leaves it, and what
// the game reports is written to the debug log, where a developer can follow it.
#pragma once

#include "platform/log.h"
#include "platform/services.h"

namespace bh {

class LocalSocial final : public SocialService {
public:
    explicit LocalSocial(Log& log) : log_(log) {}
    bool IsInitialized() const override { return initialized_; }
    // Starts at once and calls `done` before it returns.
    void Initialize(std::function<void()> done) override;
    void ReportActivation() override;
    void ReportPurchase(float price, std::string_view currency, std::string_view item) override;
    int activations() const { return activations_; }

private:
    Log& log_;
    bool initialized_ = false;
    int activations_ = 0;
};

class LocalAnalytics final : public AnalyticsService {
public:
    explicit LocalAnalytics(Log& log) : log_(log) {}
    void Initialize() override;

private:
    Log& log_;
};

}  // namespace bh
