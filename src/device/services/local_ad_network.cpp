#include "device/services/local_ad_network.h"

namespace bh {

void LocalAdNetwork::Initialize(std::string_view game_id, bool /*test_mode*/) {
    if (initialized_) return;
    initialized_ = true;
    gameId_ = std::string(game_id);
    for (Placement& p : placements_) p.loadLeft = loadSeconds_;
    interstitialHeld_ = kFirstInterstitialAfter;
}

LocalAdNetwork::Placement* LocalAdNetwork::Find(std::string_view name) {
    for (Placement& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

const LocalAdNetwork::Placement* LocalAdNetwork::Find(std::string_view name) const {
    for (const Placement& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

bool LocalAdNetwork::IsReady(std::string_view placement) const {
    const Placement* p = Find(placement);
    if (!p || !initialized_ || showing_) return false;
    if (readyOverride_) return *readyOverride_;
    return p->loaded && (p->rewarded || interstitialHeld_ <= 0);
}

void LocalAdNetwork::Show(std::string_view placement) {
    if (!IsReady(placement)) {
        reports_.push_back({Report::Kind::Error,
                            "the placement '" + std::string(placement) + "' has nothing to show"});
        return;
    }
    Placement& p = *Find(placement);
    p.loaded = false;
    if (!p.rewarded) interstitialHeld_ = kInterstitialsApart;
    showing_ = p.name;
    reports_.push_back({Report::Kind::Started, p.name});
    presenter_.Begin(p.name, p.rewarded);
}

void LocalAdNetwork::Update(double real_seconds) {
    if (showing_) {
        if (std::optional<AdResult> ended = presenter_.Step(real_seconds)) {
            reports_.push_back({Report::Kind::Finished, *showing_, *ended});
            Find(*showing_)->loadLeft = loadSeconds_;  // the next one loads
            showing_.reset();
        }
    }
    if (initialized_) {
        interstitialHeld_ -= real_seconds;
        for (Placement& p : placements_) {
            if (p.loaded || (showing_ && *showing_ == p.name)) continue;
            p.loadLeft -= real_seconds;
            if (p.loadLeft <= 0) {
                p.loaded = true;
                reports_.push_back({Report::Kind::Ready, p.name});
            }
        }
    }
    Deliver();
}

void LocalAdNetwork::Deliver() {
    // A report may lead the game to ask for another showing, which queues more.
    std::vector<Report> due;
    due.swap(reports_);
    if (!listener_) return;
    for (const Report& r : due) {
        switch (r.kind) {
            case Report::Kind::Ready:
                listener_->AdReady(r.text);
                break;
            case Report::Kind::Started:
                listener_->AdShowing(r.text);
                break;
            case Report::Kind::Error:
                listener_->AdError(r.text);
                break;
            case Report::Kind::Finished:
                listener_->AdClosed(r.text, r.result);
                break;
        }
        if (!listener_) return;
    }
}

}  // namespace bh
