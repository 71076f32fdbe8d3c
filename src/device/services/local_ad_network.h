// The ad network of this machine: a rewarded and an interstitial placement that load for a
// while after the network starts and again after each showing. As real networks cap how
// often a player sees an interstitial, one is ready at most once per three minutes of play
// and never in the first minute. How a showing looks and how it ends is up to its
// presenter: a card in the window, or a scripted ending headless.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace bh {

// Shows one advertisement at a time and says when and how it ended.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Begin(std::string_view placement, bool rewarded) = 0;
    // The ending, once the showing is over; nothing while it goes on.
    virtual std::optional<AdResult> Step(double real_seconds) = 0;
};

class LocalAdNetwork final : public AdsService {
public:
    static constexpr const char* kRewarded = "rewardedVideo";
    static constexpr const char* kInterstitial = "Interstitial";
    static constexpr double kFirstInterstitialAfter = 60;
    static constexpr double kInterstitialsApart = 180;

    LocalAdNetwork(AdPresenter& presenter, double load_seconds)
        : presenter_(presenter), loadSeconds_(load_seconds) {}

    // Headless runs say outright whether the placements are ready, the cap included.
    void SetReadyOverride(std::optional<bool> ready) { readyOverride_ = ready; }
    bool showing() const { return showing_.has_value(); }
    const std::string& gameId() const { return gameId_; }

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::string_view game_id, bool test_mode) override;
    void SetListener(AdsListener* listener) override { listener_ = listener; }
    bool IsReady(std::string_view placement) const override;
    void Show(std::string_view placement) override;
    void Update(double real_seconds) override;

private:
    struct Placement {
        std::string name;
        bool rewarded;
        double loadLeft = 0;
        bool loaded = false;
    };
    struct Report {
        enum class Kind { Ready, Started, Error, Finished } kind;
        std::string text;  // the placement, or the error's message
        AdResult result = AdResult::Finished;
    };
    Placement* Find(std::string_view name);
    const Placement* Find(std::string_view name) const;
    void Deliver();

    AdPresenter& presenter_;
    double loadSeconds_;
    std::optional<bool> readyOverride_;
    bool initialized_ = false;
    std::string gameId_;
    AdsListener* listener_ = nullptr;
    std::vector<Placement> placements_{{kRewarded, true}, {kInterstitial, false}};
    double interstitialHeld_ = 0;  // seconds of play before the next interstitial may show
    std::optional<std::string> showing_;
    std::vector<Report> reports_;
};

// A presenter whose showings end at once, as the run's script says.
class ScriptedAdPresenter final : public AdPresenter {
public:
    AdResult result = AdResult::Finished;
    void Begin(std::string_view, bool) override { begun_ = true; }
    std::optional<AdResult> Step(double) override {
        if (!begun_) return std::nullopt;
        begun_ = false;
        return result;
    }

private:
    bool begun_ = false;
};

}  // namespace bh
